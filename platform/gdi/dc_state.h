// Changes to a device context that are undone at the end of their scope. Declare one after the owner of
// the object it selects: Windows does not delete an object that is still selected.
#pragma once

#include <windows.h>

namespace gdi {

// A setting whose function answers the value that it replaces.
template <typename Value, auto Exchange>
class [[nodiscard]] ScopedSetting {
public:
    ScopedSetting(HDC dc, Value value) : dc_(dc), previous_(Exchange(dc, value)) {}
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;
    ~ScopedSetting() { Exchange(dc_, previous_); }

private:
    HDC dc_;
    Value previous_;
};

// Selecting no object changes nothing, so an optional font or brush needs no branch.
using ScopedSelection = ScopedSetting<HGDIOBJ, SelectObject>;
using ScopedTextColor = ScopedSetting<COLORREF, SetTextColor>;
using ScopedBkColor = ScopedSetting<COLORREF, SetBkColor>;
using ScopedBkMode = ScopedSetting<int, SetBkMode>;
using ScopedMixMode = ScopedSetting<int, SetROP2>;
using ScopedStretchMode = ScopedSetting<int, SetStretchBltMode>;
using ScopedFillMode = ScopedSetting<int, SetPolyFillMode>;

// Selects the context's own brush in a colour. Nothing is created, so nothing can fail.
class [[nodiscard]] ScopedSolidBrush {
public:
    ScopedSolidBrush(HDC dc, COLORREF color) : color_(dc, color), selection_(dc, GetStockObject(DC_BRUSH)) {}

private:
    ScopedSetting<COLORREF, SetDCBrushColor> color_;
    ScopedSelection selection_;
};

enum class PaletteRole { Foreground, Background };

// Selects a palette and realises it; does nothing without one.
class [[nodiscard]] ScopedPalette {
public:
    ScopedPalette(HDC dc, HPALETTE palette, PaletteRole role) : dc_(dc)
    {
        if (!palette) return;
        previous_ = SelectPalette(dc, palette, role == PaletteRole::Background);
        RealizePalette(dc);
    }
    ScopedPalette(const ScopedPalette&) = delete;
    ScopedPalette& operator=(const ScopedPalette&) = delete;
    ~ScopedPalette()
    {
        if (previous_) SelectPalette(dc_, previous_, TRUE);
    }

private:
    HDC dc_;
    HPALETTE previous_ = nullptr;
};

// The whole state, the clip included.
class [[nodiscard]] SavedState {
public:
    explicit SavedState(HDC dc) : dc_(dc), level_(SaveDC(dc)) {}
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
    ~SavedState()
    {
        if (level_ != 0) RestoreDC(dc_, level_);
    }

private:
    HDC dc_;
    int level_;
};

} // namespace gdi
