#include "libraries/file_dialog/file_dialog.h"

#include "libraries/file_dialog/owners.h"

#include <commctrl.h>
#include <dlgs.h>

#include <cstring>

namespace {

constexpr DWORD kOwnFlags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST |
                            OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
constexpr DWORD kRefusedFlags =
    OFN_ALLOWMULTISELECT | OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_ENABLETEMPLATEHANDLE | OFN_SHOWHELP;

// Watches the dialog itself, since its hook hears nothing of F1 and, under Wine, nothing of the Help button.
LRESULT CALLBACK ReportHelp(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                            DWORD_PTR data) noexcept
{
    if (message == WM_HELP || (message == WM_COMMAND && wParam == MAKEWPARAM(pshHelp, BN_CLICKED))) {
        const auto* request = reinterpret_cast<const DfOpenRequest*>(data);
        request->HelpProc(DF_HELP_DIALOG, DF_HELP_BUTTON, request->HelpUserData);
        return TRUE;
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(dialog, ReportHelp, id);
    return DefSubclassProc(dialog, message, wParam, lParam);
}

// The hook's window is a child of the dialog.
UINT_PTR CALLBACK WatchForHelp(HWND child, UINT message, WPARAM, LPARAM lParam) noexcept
{
    if (message == WM_INITDIALOG)
        SetWindowSubclass(GetParent(child), ReportHelp, 0,
                          reinterpret_cast<const OPENFILENAMEA*>(lParam)->lCustData);
    return FALSE;
}

int ChooseFile(HWND owner, OPENFILENAMEA& file, const DfOpenRequest& request)
{
    // A record of full size gets the dialog of today, with its places bar.
    OPENFILENAMEA dialog{};
    std::memcpy(&dialog, &file, OPENFILENAME_SIZE_VERSION_400A);
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.Flags = (file.Flags & ~kRefusedFlags) | kOwnFlags;
    if (request.HelpProc) {
        dialog.Flags |= OFN_SHOWHELP | OFN_ENABLEHOOK;
        dialog.lpfnHook = WatchForHelp;
        dialog.lCustData = reinterpret_cast<LPARAM>(&request);
    }
    if (!GetOpenFileNameA(&dialog))
        return CommDlgExtendedError() == 0 ? RESULT_DIALOG_CANCEL : RESULT_COMMON_DIALOG_FAILED;

    file.nFilterIndex = dialog.nFilterIndex;
    file.nFileOffset = dialog.nFileOffset;
    file.nFileExtension = dialog.nFileExtension;
    return RESULT_DIALOG_OK;
}

template <typename T>
T* AllocateZeroed(std::size_t count = 1)
{
    return static_cast<T*>(GlobalAlloc(GPTR, count * sizeof(T)));
}

int AddFileName(DfOpenResult& result, const char* path)
{
    const std::size_t size = std::strlen(path) + 1;
    result.FileName = AllocateZeroed<char>(size);
    if (!result.FileName) return RESULT_NO_MEMORY;
    std::memcpy(result.FileName, path, size);
    return RESULT_SUCCESS;
}

int AddFileInfo(DfOpenResult& result, const char* path)
{
    result.FileInfo = AllocateZeroed<IoFileInfo>();
    if (!result.FileInfo) return RESULT_NO_MEMORY;
    result.FileInfo->Size = sizeof(IoFileInfo);
    return IoGetFileInfo(path, result.FileInfo, sizeof(IoFileInfo), 0, nullptr);
}

int AddBitmap(DfOpenResult& result, const char* path)
{
    constexpr int kDepthAsStored = 0;
    result.Bitmap = AllocateZeroed<KernelBitmap>();
    if (!result.Bitmap) return RESULT_NO_MEMORY;
    return IoLoadFile(path, result.Bitmap, sizeof(KernelBitmap), kDepthAsStored, KRN_ORDER_AS_STORED, nullptr,
                      nullptr);
}

struct ResultPart {
    UINT Flag;
    int (*Add)(DfOpenResult& result, const char* path);
};

constexpr ResultPart kResultParts[] = {
    {DF_OPEN_FILE_NAME, AddFileName},
    {DF_OPEN_FILE_INFO, AddFileInfo},
    {DF_OPEN_BITMAP, AddBitmap},
};

int MakeResult(const char* path, DfOpenRequest& request)
{
    df::OpenResult result(AllocateZeroed<DfOpenResult>());
    if (!result) return RESULT_NO_MEMORY;
    for (const ResultPart& part : kResultParts) {
        if (!(request.Flags & part.Flag)) continue;
        if (const int status = part.Add(*result, path); status != RESULT_SUCCESS) return status;
    }
    request.Result = result.release();
    return RESULT_DIALOG_OK;
}

} // namespace

int WINAPI DfOpenImageFile(HWND owner, OPENFILENAMEA* file, DfOpenRequest* request)
{
    if (!request) return RESULT_INVALID_PARAMETER;
    if (request->Size != sizeof(DfOpenRequest)) return RESULT_INVALID_STRUCT_SIZE;
    request->Result = nullptr;
    if (!file) return RESULT_INVALID_PARAMETER;
    if (file->lStructSize < OPENFILENAME_SIZE_VERSION_400A) return RESULT_INVALID_STRUCT_SIZE;
    if (!file->lpstrFile || file->nMaxFile == 0) return RESULT_INVALID_PARAMETER;

    const int choice = ChooseFile(owner, *file, *request);
    return choice == RESULT_DIALOG_OK ? MakeResult(file->lpstrFile, *request) : choice;
}
