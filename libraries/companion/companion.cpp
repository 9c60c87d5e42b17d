// QXRasterKrnDlgn.dll: a COM server with one small class. Its type library defines the dialogs' status.
#include "QXRasterKrnDlgn.h"
#include "platform/com/dual.h"
#include "platform/com/server.h"
#include "resources/server_ids.h"

#include <olectl.h>

namespace {

constexpr short kVersion = 14;

class Companion final : public com::Object<com::Dual<IKernelDialogCompanion>> {
public:
    STDMETHODIMP get_Version(short* version) override { return com::Return(version, kVersion); }
};

// Class lookup, registration and unregistration all read this table, so an entry added here takes
// part in all three.
constexpr com::ClassEntry kClasses[] = {
    {CLSID_KernelDialogCompanion,
     com::CreateAlone<Companion>,
     IDR_COMPANION_CLASS,
     {"VELMRasterKrnDlg.VELMRasterKrnDlg.140", "VELMRasterKrnDlg.VELMRasterKrnDlg",
      "VELM Raster Kernel Dialog Object (14.0)"}},
};

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/)
{
    // Runs before any exported function can be called, so those find the module started. The
    // loader holds its lock meanwhile, so keep the work here small. The other reasons need
    // nothing.
    if (reason == DLL_PROCESS_ATTACH) com::StartModule(instance);
    return TRUE;
}

STDAPI DllCanUnloadNow() { return com::CanUnloadModule(); }
STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv)
{
    return com::GetClassObject(kClasses, rclsid, riid, ppv);
}
// Takes the same table as DllUnregisterServer, so that what one enters the other can remove.
STDAPI DllRegisterServer() { return com::RegisterServer(kClasses); }
STDAPI DllUnregisterServer() { return com::UnregisterServer(kClasses); }
