// Reads a registrar script into the tree of keys that it describes.
#pragma once

#include "platform/com/registrar.h"

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace com {

enum class KeyRemoval { Usual, Forced, Never };

struct ScriptKey {
    KeyRemoval Removal = KeyRemoval::Usual;
    std::wstring Name;
    std::vector<std::pair<std::wstring, std::wstring>> Values; // the default value has no name
    std::vector<ScriptKey> Subkeys;
};

// The root key; nothing for a script with a mistake in it.
std::optional<ScriptKey> ParseRegistrarScript(std::wstring_view script,
                                              std::span<const Replacement> replacements);

} // namespace com
