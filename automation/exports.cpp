// The DLL's entry point and what it exports to COM.
#include "automation/class_names.h"
#include "automation/main_object.h"
#include "automation/registration.h"
#include "automation/settings_objects.h"
#include "dialogs/start/thread_start.h"
#include "resources/server_ids.h"

#include <olectl.h>

namespace {

constexpr com::ClassEntry kClasses[] = {
    {CLSID_VELMRasterDlgEfx, com::CreateAggregatable<MainObject>, IDR_MAIN_CLASS, kMainClass},
    {CLSID_VELMRasterShapeEfx, com::CreateAlone<ShapeObject>, IDR_SHAPE_CLASS, kShapeClass},
    {CLSID_VELMRasterGradientEfx, com::CreateAlone<GradientObject>, IDR_GRADIENT_AND_EFFECT_CLASS,
     kGradientClass},
    {CLSID_VELMRasterEffectEfx, com::CreateAlone<EffectObject>, IDR_GRADIENT_AND_EFFECT_CLASS, kEffectClass},
    {CLSID_VELMRasterTransitionEfx, com::CreateAlone<TransitionObject>, IDR_TRANSITION_CLASS,
     kTransitionClass},
    {CLSID_VELMRasterTextEfx, com::CreateAlone<TextObject>, IDR_TEXT_CLASS, kTextClass},
};

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* processIsEnding)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        com::StartModule(instance);
        // Only a wish: a module with thread-local storage, as the run time gives this one, still hears of
        // threads.
        DisableThreadLibraryCalls(instance);
        [[fallthrough]];
    case DLL_THREAD_ATTACH: DlgSetModuleHandle(instance); break;
    case DLL_THREAD_DETACH: DlgReleaseThreadSlots(false); break;
    case DLL_PROCESS_DETACH:
        // When the process ends, the other threads have been killed, perhaps while holding a lock.
        if (!processIsEnding) DlgReleaseThreadSlots(true);
        break;
    }
    return TRUE;
}

STDAPI DllCanUnloadNow() { return com::CanUnloadModule(); }
STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv)
{
    return com::GetClassObject(kClasses, rclsid, riid, ppv);
}
STDAPI DllRegisterServer() { return RegisterAll(kClasses); }
STDAPI DllUnregisterServer() { return UnregisterAll(kClasses); }
