// Runs registrar scripts, which describe a tree of registry keys below HKCR or HKCU:
//
//     HKCR {
//         NoRemove CLSID {
//             ForceRemove {%ID%} = s 'The default value' {
//                 val Name = s 'A named value'
//             }
//         }
//     }
//
// A ForceRemove key is emptied before it is written. Unregistering removes each key with all that is in it,
// except that a NoRemove key loses only the subkeys that the script names.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <string_view>

namespace com {

// Stands for %Key% in a name or a value. Whatever the text holds, it is never read as script.
struct Replacement {
    std::wstring_view Key;
    std::wstring Text;
};

enum class ScriptAction { Register, Unregister };

// E_INVALIDARG, and no change, for a script with a mistake in it.
HRESULT RunRegistrarScript(std::wstring_view script, std::span<const Replacement> replacements,
                           ScriptAction action);

} // namespace com
