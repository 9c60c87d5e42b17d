#include "automation/status_report.h"

#include "libraries/result_codes.h"
#include "platform/com/error_info.h"

#include <array>

namespace {

constexpr int kGeneralFailure = 0;

// By minus the code. Most rows are those of other components of the toolkit, and hold no text here.
constexpr auto ErrorMessageTable = [] {
    std::array<const char*, 1362> rows{};
    rows[-kGeneralFailure] = "General failure";
    rows[-RESULT_NO_MEMORY] = "Not enough memory available";
    rows[-RESULT_INVALID_BITMAP] = "Invalid bitmap handle";
    rows[-RESULT_FILE_UNREADABLE] = "The file cannot be read as an image";
    rows[-RESULT_FILE_NOT_FOUND] = "File not found";
    rows[-RESULT_INVALID_PARAMETER] = "Invalid parameter passed";
    rows[-RESULT_FEATURE_UNAVAILABLE] = "Feature not available";
    rows[-RESULT_USER_ABORT] = "User cancelled the operation";
    rows[-RESULT_COMMON_DIALOG_FAILED] = "An error occured during creation of the common dialog";
    rows[-RESULT_DIALOGS_NOT_READY] = "You did not initialize the dialogs";
    rows[-RESULT_COLOR_NOT_READY] = "You did not initialize the dialogs with DLG_INIT_COLOR";
    rows[-RESULT_INVALID_STRUCT_SIZE] = "Invalid structure size";
    return rows;
}();

const char* MessageOf(int code)
{
    return code <= 0 && code > -std::ssize(ErrorMessageTable) ? ErrorMessageTable[-code] : nullptr;
}

} // namespace

HRESULT ReportStatus(int code, short* result, bool raise, const ErrorSource& source) noexcept
{
    const int number = code == RESULT_SUCCESS ? 0 : AUTOMATION_ERROR_BASE - code;
    if (result) *result = static_cast<short>(number);
    if (code == RESULT_SUCCESS || !raise) return S_OK;

    char description[128];
    if (const char* message = MessageOf(code))
        wsprintfA(description, "VELM Error: %s", message);
    else
        wsprintfA(description, "VELM Error: Internal Error %d - call VELM", number);
    com::DescribeError(source.ProgId, source.Interface, description);
    return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, static_cast<WORD>(number));
}
