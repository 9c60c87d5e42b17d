#include "automation/registration.h"

#include "QXRDE14N.h"
#include "platform/com/apartment.h"
#include "platform/library.h"

#include <comcat.h>
#include <objsafe.h>

#include <array>

namespace {

constexpr LCID kUsEnglish = 1033;

std::array<CATEGORYINFO, 2> Categories()
{
    return {{{CATID_SafeForInitializing, kUsEnglish, L"Controls safely initializable from persistent data!"},
             {CATID_SafeForScripting, kUsEnglish, L"Controls safely scriptable!"}}};
}

// Calls use(manager, category) for each category until one fails.
template <typename Use>
HRESULT ForEachCategory(Use use)
{
    const com::ScopedApartment apartment;
    const auto manager = com::CreateInstance<ICatRegister>(CLSID_StdComponentCategoriesMgr);
    if (!manager) return REGDB_E_CLASSNOTREG;
    for (CATEGORYINFO& category : Categories())
        if (const HRESULT result = use(*manager.get(), category); FAILED(result)) return result;
    return S_OK;
}

HRESULT JoinCategory(ICatRegister& manager, CATEGORYINFO& category)
{
    const HRESULT result = manager.RegisterCategories(1, &category);
    return FAILED(result) ? result
                          : manager.RegisterClassImplCategories(CLSID_VELMRasterDlgEfx, 1, &category.catid);
}

HRESULT LeaveCategory(ICatRegister& manager, CATEGORYINFO& category)
{
    return manager.UnRegisterClassImplCategories(CLSID_VELMRasterDlgEfx, 1, &category.catid);
}

// The dialogs work without the companion, so its absence from the server's folder is no failure.
HRESULT CallCompanion(const char* function) noexcept
{
    return Guarded(com::kInterfaceAnswers, [&] {
        std::wstring path = com::ModulePath();
        path.erase(path.rfind(L'\\') + 1);
        const Library companion(LoadLibraryW((path + L"QXRasterKrnDlgn.dll").c_str()));
        const auto call = FunctionIn<HRESULT(WINAPI*)()>(companion, function);
        return call ? call() : S_OK;
    });
}

} // namespace

HRESULT RegisterAll(std::span<const com::ClassEntry> classes) noexcept
{
    HRESULT result = CallCompanion("DllRegisterServer");
    if (SUCCEEDED(result)) result = com::RegisterServer(classes);
    return FAILED(result) ? result : ForEachCategory(JoinCategory);
}

HRESULT UnregisterAll(std::span<const com::ClassEntry> classes) noexcept
{
    const HRESULT categories = ForEachCategory(LeaveCategory);
    const HRESULT server = com::UnregisterServer(classes);
    return com::FirstFailure(com::FirstFailure(server, categories), CallCompanion("DllUnregisterServer"));
}
