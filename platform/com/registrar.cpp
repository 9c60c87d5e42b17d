#include "platform/com/registrar.h"

#include "platform/com/registrar_script.h"
#include "platform/unique_handle.h"

namespace com {
namespace {

using RegistryKey = UniqueHandle<HKEY, RegCloseKey>;

LSTATUS DeleteKey(HKEY root, const std::wstring& path)
{
    const LSTATUS status = RegDeleteTreeW(root, path.c_str());
    return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
}

LSTATUS WriteKey(HKEY parent, const ScriptKey& key)
{
    LSTATUS status = key.Removal == KeyRemoval::Forced ? DeleteKey(parent, key.Name) : ERROR_SUCCESS;
    if (status != ERROR_SUCCESS) return status;
    HKEY created = nullptr;
    status = RegCreateKeyExW(parent, key.Name.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE | DELETE, nullptr,
                             &created, nullptr);
    const RegistryKey handle(created);

    for (const auto& [name, text] : key.Values) {
        if (status != ERROR_SUCCESS) break;
        status = RegSetValueExW(created, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                (text.size() + 1) * sizeof(wchar_t));
    }
    for (const ScriptKey& subkey : key.Subkeys)
        if (status == ERROR_SUCCESS) status = WriteKey(created, subkey);
    return status;
}

// Goes on after a failure, and answers the first.
LSTATUS RemoveKeys(HKEY root, const std::wstring& folder, const std::vector<ScriptKey>& keys)
{
    LSTATUS first = ERROR_SUCCESS;
    for (const ScriptKey& key : keys) {
        const std::wstring path = folder + key.Name;
        const LSTATUS status = key.Removal == KeyRemoval::Never ? RemoveKeys(root, path + L'\\', key.Subkeys)
                                                                : DeleteKey(root, path);
        if (first == ERROR_SUCCESS) first = status;
    }
    return first;
}

} // namespace

HRESULT RunRegistrarScript(std::wstring_view script, std::span<const Replacement> replacements,
                           ScriptAction action)
{
    const auto tree = ParseRegistrarScript(script, replacements);
    if (!tree || (tree->Name != L"HKCR" && tree->Name != L"HKCU")) return E_INVALIDARG;
    const HKEY root = tree->Name == L"HKCR" ? HKEY_CLASSES_ROOT : HKEY_CURRENT_USER;

    LSTATUS status = ERROR_SUCCESS;
    if (action == ScriptAction::Unregister) {
        status = RemoveKeys(root, L"", tree->Subkeys);
    } else {
        for (const ScriptKey& key : tree->Subkeys)
            if (status == ERROR_SUCCESS) status = WriteKey(root, key);
    }
    return HRESULT_FROM_WIN32(status);
}

} // namespace com
