#include "platform/com/server.h"

#include "platform/ansi_text.h"
#include "platform/com/registrar.h"

#include <oleauto.h>

#include <algorithm>

namespace com {
namespace {

class ClassObject final : public Object<Serves<IClassFactory>> {
public:
    explicit ClassObject(Creator create) : create_(create) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (FAILED(Return(object, nullptr))) return E_POINTER;
        if (outer && iid != IID_IUnknown) return CLASS_E_NOAGGREGATION;
        return Guarded(kInterfaceAnswers, [&] { return create_(outer, iid, object); });
    }

    STDMETHODIMP LockServer(BOOL lock) override
    {
        lock ? LockModule() : UnlockModule();
        return S_OK;
    }

private:
    Creator create_;
};

std::wstring WithoutBraces(REFGUID guid)
{
    wchar_t text[39];
    StringFromGUID2(guid, text, std::size(text));
    return {text + 1, std::size(text) - 3};
}

std::string_view ScriptResource(int id)
{
    const HRSRC resource = FindResourceA(ModuleInstance(), MAKEINTRESOURCEA(id), "REGISTRY");
    if (!resource) return {};
    return {static_cast<const char*>(LockResource(LoadResource(ModuleInstance(), resource))),
            SizeofResource(ModuleInstance(), resource)};
}

HRESULT RunScriptOf(const ClassEntry& entry, REFGUID libraryId, ScriptAction action)
{
    const Replacement replacements[] = {
        {L"MODULE", ModulePath()},
        {L"VER_OBJECT_UID", WithoutBraces(entry.Id)},
        {L"VER_OBJECT_ID", Widened(entry.Names.ProgId)},
        {L"VER_OBJECT_ID_VI", Widened(entry.Names.VersionIndependentProgId)},
        {L"VER_OBJECT_NAME", Widened(entry.Names.Description)},
        {L"VER_LIB_UID", WithoutBraces(libraryId)},
    };
    return RunRegistrarScript(Widened(ScriptResource(entry.ScriptId)), replacements, action);
}

// Calls use(library, its attributes).
template <typename Use>
HRESULT WithTypeLibrary(Use use) noexcept
{
    const ModuleLock lock;
    Ptr<ITypeLib> library;
    TLIBATTR* lent = nullptr;
    if (const HRESULT result = LoadTypeLibrary(library); FAILED(result)) return result;
    if (const HRESULT result = library->GetLibAttr(&lent); FAILED(result)) return result;
    const TLIBATTR attributes = *lent;
    library->ReleaseTLibAttr(lent);
    return Guarded(kInterfaceAnswers, [&] { return use(library.get(), attributes); });
}

} // namespace

HRESULT GetClassObject(std::span<const ClassEntry> classes, REFCLSID classId, REFIID iid,
                       void** object) noexcept
{
    if (FAILED(Return(object, nullptr))) return E_POINTER;
    const auto entry =
        std::ranges::find_if(classes, [&](const ClassEntry& each) { return each.Id == classId; });
    if (entry == classes.end()) return CLASS_E_CLASSNOTAVAILABLE;
    return Guarded(kInterfaceAnswers,
                   [&] { return Make<ClassObject>(entry->Create)->QueryInterface(iid, object); });
}

HRESULT RegisterServer(std::span<const ClassEntry> classes) noexcept
{
    return WithTypeLibrary([&](ITypeLib* library, const TLIBATTR& attributes) {
        for (const ClassEntry& entry : classes)
            if (const HRESULT result = RunScriptOf(entry, attributes.guid, ScriptAction::Register);
                FAILED(result))
                return result;
        return RegisterTypeLib(library, ModulePath().data(), nullptr);
    });
}

HRESULT UnregisterServer(std::span<const ClassEntry> classes) noexcept
{
    return WithTypeLibrary([&](ITypeLib*, const TLIBATTR& library) {
        HRESULT result = UnRegisterTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum,
                                           library.lcid, library.syskind);
        for (const ClassEntry& entry : classes)
            result = FirstFailure(result, RunScriptOf(entry, library.guid, ScriptAction::Unregister));
        return result;
    });
}

} // namespace com
