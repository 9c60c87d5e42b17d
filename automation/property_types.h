// How each type of property is kept in a 32-bit field of a settings record.
#pragma once

#include "engine/text_painter.h"

#include <windows.h>

#include <olectl.h>

#include <algorithm>
#include <optional>

// Each has the automation Type, Read from a field, and Store, which gives nothing for a value it refuses.
namespace property {

template <typename Integer>
struct Number {
    using Type = Integer;
    static Type Read(int field) { return static_cast<Type>(field); }
    static std::optional<int> Store(Type value) { return value; }
};
using Short = Number<short>;
using Long = Number<long>;

struct Boolean {
    using Type = VARIANT_BOOL;
    static Type Read(BOOL field) { return field ? VARIANT_TRUE : VARIANT_FALSE; }
    static std::optional<BOOL> Store(Type value) { return Read(value); }
};

struct Color {
    using Type = OLE_COLOR;
    static Type Read(COLORREF field) { return field; }
    static std::optional<COLORREF> Store(Type value)
    {
        COLORREF color = 0;
        if (FAILED(OleTranslateColor(value, nullptr, &color))) return std::nullopt;
        return color;
    }
};

// Nine positions, numbered down each column from the top left. Anything else is that first one.
struct Alignment {
    using Type = short;
    static constexpr UINT kFlags[] = {
        EFX_TEXT_LEFT | EFX_TEXT_TOP,        EFX_TEXT_LEFT | EFX_TEXT_VCENTER,
        EFX_TEXT_LEFT | EFX_TEXT_BOTTOM,     EFX_TEXT_HCENTER | EFX_TEXT_TOP,
        EFX_TEXT_HCENTER | EFX_TEXT_VCENTER, EFX_TEXT_HCENTER | EFX_TEXT_BOTTOM,
        EFX_TEXT_RIGHT | EFX_TEXT_TOP,       EFX_TEXT_RIGHT | EFX_TEXT_VCENTER,
        EFX_TEXT_RIGHT | EFX_TEXT_BOTTOM,
    };

    static Type Read(UINT field)
    {
        const UINT* const found = std::ranges::find(kFlags, field);
        return found == std::end(kFlags) ? 0 : found - kFlags;
    }
    static std::optional<UINT> Store(Type value)
    {
        return kFlags[value >= 0 && value < std::ssize(kFlags) ? value : 0];
    }
};

} // namespace property
