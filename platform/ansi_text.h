// Text between the ANSI code page, which the project works in, and UTF-16, which COM wants.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

inline std::wstring Widened(std::string_view text)
{
    std::wstring wide(MultiByteToWideChar(CP_ACP, 0, text.data(), std::ssize(text), nullptr, 0), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), std::ssize(text), wide.data(), std::ssize(wide));
    return wide;
}

inline std::string Narrowed(std::wstring_view wide)
{
    const auto convert = [&](char* text, int room) {
        return WideCharToMultiByte(CP_ACP, 0, wide.data(), std::ssize(wide), text, room, nullptr, nullptr);
    };
    std::string text(convert(nullptr, 0), '\0');
    convert(text.data(), std::ssize(text));
    return text;
}
