#include "platform/gdi/palettes.h"

#include <algorithm>

namespace gdi {

Palette PaletteOf(std::span<const COLORREF> colors)
{
    constexpr WORD kVersion = 0x300;

    // A LOGPALETTE's header has the size of an entry, and an entry the layout of a COLORREF.
    std::vector<DWORD> record{static_cast<DWORD>(MAKELONG(kVersion, colors.size()))};
    record.insert(record.end(), colors.begin(), colors.end());
    return Palette(CreatePalette(reinterpret_cast<const LOGPALETTE*>(record.data())));
}

std::vector<COLORREF> ColorsOf(HPALETTE palette)
{
    std::vector<PALETTEENTRY> entries(GetPaletteEntries(palette, 0, 0, nullptr));
    entries.resize(GetPaletteEntries(palette, 0, entries.size(), entries.data()));
    std::vector<COLORREF> colors(entries.size());
    std::ranges::transform(entries, colors.begin(),
                           [](PALETTEENTRY entry) { return RGB(entry.peRed, entry.peGreen, entry.peBlue); });
    return colors;
}

} // namespace gdi
