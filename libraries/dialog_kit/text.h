// A text of the kit, and the two places that texts come from.
#pragma once

#include "libraries/result_codes.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace kit {

// Holds its characters itself, so that a name can be put together without allocating.
class Text {
public:
    Text() = default;
    explicit Text(std::string_view text) { Append(text); }

    void Append(std::string_view more)
    {
        length_ += more.copy(chars_.data() + length_, chars_.size() - length_);
    }

    bool IsEmpty() const { return length_ == 0; }
    int Length() const { return static_cast<int>(length_); }

    // Adds the terminating zero and answers a status code: an empty text is one that the kit does not have.
    int CopyTo(char* buffer) const
    {
        if (!buffer || IsEmpty()) return RESULT_INVALID_PARAMETER;
        *std::copy_n(chars_.data(), length_, buffer) = '\0';
        return RESULT_SUCCESS;
    }

private:
    std::array<char, 64> chars_{};
    std::size_t length_ = 0;
};

// Each is empty for a number that is not its own.
Text DialogText(UINT id);
Text EffectStyleName(UINT id);

} // namespace kit
