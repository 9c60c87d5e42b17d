// A DLL that costs its loader what one of ours would with the platform alone: the same compiler, run-time
// start-up and link options, a constructor run at load, and the platform's DLLs that ours import. Seven
// copies of it stand for our seven DLLs.
#include <windows.h>

#include <commctrl.h>
#include <commdlg.h>
#include <mmsystem.h>
#include <oleauto.h>

#include <string>

namespace {

const std::string kName = "bare library";

} // namespace

// Never called: it only makes the linker import from each platform DLL.
extern "C" __declspec(dllexport) int BareLibraryImports()
{
    RegCloseKey(nullptr);
    InitCommonControls();
    SysFreeString(nullptr);
    CoTaskMemFree(nullptr);
    return static_cast<int>(kName.size() + CommDlgExtendedError() + timeGetTime()) +
           (GetStockObject(WHITE_BRUSH) != nullptr) + (GetDC(nullptr) != nullptr);
}
