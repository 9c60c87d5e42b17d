/*
 * Lays out text as an upright block and then turns the position of each line, leaving the slant of
 * the letters to the font. The same walk over the runs serves twice, first to measure the block
 * and then to draw it, so both passes agree on line numbers. The angle comes from the font
 * selected in the context, so the turned font must be selected before drawing.
 */
#include "engine/text/rotated_text.h"

#include "engine/text_painter.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

// With 22/7 for pi, which moves some lines by a pixel.
constexpr double kRadiansPerTenthOfDegree = 0.001746031746031746;

int AngleOf(HGDIOBJ font)
{
    // The zeroed description makes the angle 0 when the font cannot be read.
    LOGFONTA description{};
    GetObjectA(font, sizeof description, &description);
    return description.lfEscapement;
}

SIZE ExtentOf(HDC dc, std::string_view text)
{
    // GDI measures as if the text were horizontal, even with a turned font, so these are upright
    // sizes.
    SIZE extent{};
    GetTextExtentPoint32A(dc, text.data(), text.size(), &extent);
    return extent;
}

// Visits each run of characters between line ends, with the number of its line.
template <typename Visit>
void ForEachRun(std::string_view text, Visit visit)
{
    for (int line = 0;;) {
        const std::size_t end = text.find_first_of("\r\n");
        visit(text.substr(0, end), line);
        if (end == std::string_view::npos) return;
        if (text[end] == '\r') ++line;
        text.remove_prefix(end + 1);
    }
}

SIZE BlockSize(HDC dc, std::string_view text, int lineHeight)
{
    SIZE block{};
    ForEachRun(text, [&](std::string_view run, int line) {
        // Empty runs count towards the height: "ab\r" at a line height of 16 makes a block 32
        // high.
        block = {std::max(block.cx, ExtentOf(dc, run).cx), (line + 1) * lineHeight};
    });
    return block;
}

POINT BlockCorner(const RECT& rect, SIZE block, UINT flags)
{
    const UINT horizontal = flags & EFX_TEXT_HORIZONTAL_MASK;
    const UINT vertical = flags & EFX_TEXT_VERTICAL_MASK;
    POINT corner = gdi::TopLeft(rect);
    if (horizontal == EFX_TEXT_HCENTER) corner.x = (rect.left + rect.right - block.cx) / 2;
    if (horizontal == EFX_TEXT_RIGHT) corner.x += std::abs(gdi::Width(rect)) - block.cx;
    if (vertical == EFX_TEXT_VCENTER) corner.y = (rect.top + rect.bottom - block.cy) / 2;
    if (vertical == EFX_TEXT_BOTTOM) corner.y += std::abs(gdi::Height(rect)) - block.cy;
    return corner;
}

} // namespace

HFONT EfxCreateAngledFont(HDC dc, HFONT font, int* angle)
{
    LOGFONTA description{};
    if (!GetObjectA(font ? font : GetCurrentObject(dc, OBJ_FONT), sizeof description, &description))
        return nullptr;
    description.lfEscapement = description.lfOrientation = *angle;
    const HFONT angled = CreateFontIndirectA(&description);
    // On failure the caller's angle stays as it was.
    if (angled) *angle = AngleOf(angled);
    return angled;
}

void EfxDrawRotatedTextLines(HDC dc, int dx, int dy, const RECT* rect, const char* text, UINT flags)
{
    // IntersectClipRect can only shrink the clip region, so without restoring the state, later
    // drawing would stay confined to this rectangle.
    const gdi::SavedState saved(dc);
    const RECT clip = gdi::Normalised(*rect);
    IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    // Each line hangs from the middle of its top edge. The flags therefore place the block, and
    // shorter lines are centred within it.
    SetTextAlign(dc, TA_CENTER | TA_TOP);

    const double angle = AngleOf(GetCurrentObject(dc, OBJ_FONT)) * kRadiansPerTenthOfDegree;
    const double sine = std::sin(angle);
    const double cosine = std::cos(angle);
    const int lineHeight = ExtentOf(dc, "T").cy;
    const SIZE block = BlockSize(dc, text, lineHeight);
    // This is how far the middle of the block's top edge travels in a turn about the centre. A
    // block 40 high at 300 tenths of a degree gives (-10, 2). The width plays no part, as that
    // point lies straight above the centre.
    const POINT turn{-static_cast<int>(block.cy * 0.5 * sine),
                     static_cast<int>(block.cy * 0.5 * (1 - cosine))};
    const POINT corner = BlockCorner(*rect, block, flags) + turn + POINT{dx, dy};

    ForEachRun(text, [&](std::string_view run, int line) {
        if (run.empty()) return;
        const int along = line * lineHeight;
        // Each position is computed from the block's corner, not from the previous line, so
        // rounding does not add up.
        ExtTextOutA(dc, static_cast<int>(corner.x + block.cx * 0.5 + along * sine),
                    static_cast<int>(corner.y + along * cosine), 0, nullptr, run.data(), run.size(), nullptr);
    });
}
