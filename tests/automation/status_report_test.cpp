/*
 * Checks how ReportStatus maps a status code to a number, an HRESULT and an error text: 1 gives 0,
 * and the other codes here give 20000 minus the code.
 */
#include "automation/status_report.h"
#include "tests/automation/client.h"

namespace {

TEST(ReportStatus, TurnsACodeIntoANumberAndAMessage)
{
    const struct {
        int Code;
        bool Raise;
        short Number;
        const char* Error;
    } cases[] = {
        {1, true, 0, ""},
        {-13, false, 20013, ""},
        {-13, true, 20013, "A.B: VELM Error: Invalid parameter passed"},
        {0, true, 20000, "A.B: VELM Error: General failure"},
        {-3, true, 20003, "A.B: VELM Error: Internal Error 20003 - call VELM"},
        {-1362, true, 21362, "A.B: VELM Error: Internal Error 21362 - call VELM"},
        {105, true, 19895, "A.B: VELM Error: Internal Error 19895 - call VELM"},
    };
    // Clears an error left on the thread by earlier work.
    TakeError();
    for (const auto& [code, raise, number, error] : cases) {
        short result = -1;
        // With an error text, 20013 (0x4E2D) becomes 0x800A4E2D.
        const HRESULT expected = *error ? 0x800A0000 | number : S_OK;
        EXPECT_EQ(ReportStatus(code, &result, raise, {"A.B", IID_IDispatch}), expected) << code;
        EXPECT_EQ(result, number);
        EXPECT_EQ(TakeError(), error);
    }
}

} // namespace
