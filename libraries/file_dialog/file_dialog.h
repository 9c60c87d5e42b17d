// The file-open dialog library, QXRDF14N.dll: it lets the user choose an image file, and loads it.
#pragma once

#include "libraries/file/file.h"
#include "libraries/kernel/kernel.h"
#include "libraries/result_codes.h"

#include <windows.h>

#include <commdlg.h>

#include <cstddef>

// DfOpenRequest::Flags: what the result is to hold.
inline constexpr UINT DF_OPEN_BITMAP = 0x000020;
inline constexpr UINT DF_OPEN_FILE_INFO = 0x000040;
inline constexpr UINT DF_OPEN_FILE_NAME = 0x200000;
inline constexpr UINT DF_OPEN_ALL = DF_OPEN_BITMAP | DF_OPEN_FILE_INFO | DF_OPEN_FILE_NAME;

// What the help callback is told when the Help button or F1 is pressed.
inline constexpr UINT DF_HELP_DIALOG = 1;
inline constexpr int DF_HELP_BUTTON = -1;

using DfHelpCallback = void(CALLBACK*)(UINT dialog, int controlId, void* userData);

// This record and each block that it points to are the caller's to free with GlobalFree, the bitmap after
// KrnDisposeBitmap; df::OpenResult does all of it. What was not asked for is null.
struct DfOpenResult {
    KernelBitmap* Bitmap;
    IoFileInfo* FileInfo;
    char* FileName; // the full path
};

struct DfOpenRequest {
    UINT Size = sizeof(DfOpenRequest);
    DfOpenResult* Result = nullptr; // set by the call; null unless it answers RESULT_DIALOG_OK
    UINT Reserved[5] = {};
    UINT Flags = 0;
    DfHelpCallback HelpProc = nullptr; // with one, the dialog has a Help button
    void* HelpUserData = nullptr;
};
static_assert(sizeof(DfOpenRequest) == 40);
static_assert(offsetof(DfOpenRequest, Result) == 4 && offsetof(DfOpenRequest, Flags) == 28);

extern "C" {

// Runs the system's dialog with the file buffer, filter, folder, default extension, title and flags of
// `file`, which may be the short record of 76 bytes. Only one file can be chosen, and no hook or template is
// taken over. Answers RESULT_DIALOG_OK, RESULT_DIALOG_CANCEL or a failure code, such as the file library's
// for a file that is no image.
int WINAPI DfOpenImageFile(HWND owner, OPENFILENAMEA* file, DfOpenRequest* request);

} // extern "C"
