/*
 * Checks the request, shrinks the rectangle to the room for the face, and paints the style's
 * layers from the bottom up with the face last. Upright and turned text share that painting
 * routine and differ in the function that draws one copy. Each path selects its font first,
 * because measuring, the mask and the turned layout all read the font from the context. With a
 * foreground picture, the face goes through a monochrome mask instead of being drawn in a colour.
 */
#include "engine/text_painter.h"

#include "engine/masked_copy.h"
#include "engine/shadow_room.h"
#include "engine/text/rotated_text.h"
#include "engine/text/text_styles.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/handles.h"
#include "platform/gdi/work_picture.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

// Carries one call's arguments through the helpers. The pointers and handles are borrowed, so they
// must stay valid until painting ends.
struct EfxTextParams {
    HDC Dc;
    const char* Text;
    const RECT* Rect;
    int Angle;
    UINT Flags;
    POINT Depth;
    COLORREF Color;
    COLORREF ShadowColor;
    COLORREF HiliteColor;
    HFONT Font;
    HDC ForegroundDc;
};

// Nothing for an unknown alignment.
std::optional<UINT> UprightFormat(UINT flags)
{
    // The alignments rise in steps of 0x0100, so this refuses 0x0300 and above.
    if ((flags & EFX_TEXT_VERTICAL_MASK) > EFX_TEXT_BOTTOM) return std::nullopt;
    const UINT format = DT_EXPANDTABS | DT_NOPREFIX | (flags & EFX_TEXT_WORD_WRAP ? DT_WORDBREAK : 0);
    switch (flags & EFX_TEXT_HORIZONTAL_MASK) {
    case EFX_TEXT_LEFT: return format | DT_LEFT;
    case EFX_TEXT_HCENTER: return format | DT_CENTER;
    case EFX_TEXT_RIGHT: return format | DT_RIGHT;
    default: return std::nullopt;
    }
}

// The rows of the face rectangle that the text takes up: DrawText aligns only single lines vertically.
RECT AlignedVertically(const EfxTextParams& params, RECT face, UINT format)
{
    // DT_CALCRECT draws nothing but overwrites its rectangle, hence the copy.
    RECT measured = face;
    DrawTextA(params.Dc, params.Text, -1, &measured, format | DT_CALCRECT);
    // Text taller than the face is cut to the face's height and so starts at its top. With a face
    // from 10 to 50 and text 16 high, centring gives rows 22 to 38. The result runs top-down even
    // when the face came bottom-up.
    const int height = std::min(std::abs(gdi::Height(face)), std::abs(gdi::Height(measured)));
    const UINT vertical = params.Flags & EFX_TEXT_VERTICAL_MASK;
    if (vertical == EFX_TEXT_VCENTER) face.top = (face.top + face.bottom - height) / 2;
    if (vertical == EFX_TEXT_BOTTOM) face.top = face.bottom - height;
    face.bottom = face.top + height;
    return face;
}

// A face that its layers have turned inside out has no room; a rectangle that came bottom-up has.
bool HasRoom(const RECT& face, const RECT& rect)
{
    return gdi::Width(face) > 0 && (gdi::Height(face) > 0 || gdi::Height(rect) < 0);
}

// Paints the layers and then the face with the selected font; drawCopy(dc, face, offset) draws the text once.
template <typename DrawCopy>
int PaintLayers(const EfxTextParams& params, const TextStyle& style, const RECT& face, DrawCopy drawCopy)
{
    const SIZE size{gdi::Width(face), std::abs(gdi::Height(face))};
    if (size.cy == 0) return RESULT_SUCCESS;
    std::optional<gdi::WorkPicture> mask;
    if (params.ForegroundDc) {
        // The mask is made before anything is painted, so a shortage of memory leaves the target
        // untouched.
        mask = gdi::WorkPicture::Monochrome(params.Dc, size);
        if (!mask) return RESULT_NO_MEMORY;
        gdi::PatternBlit(mask->Dc(), gdi::RectOf(size), WHITENESS);
        SetBkMode(mask->Dc(), TRANSPARENT);
        // A font is selected per context, so the mask needs the target's own font for its letters
        // to match the layers. The selection ends with this block, before the mask is used.
        const gdi::ScopedSelection font(mask->Dc(), GetCurrentObject(params.Dc, OBJ_FONT));
        drawCopy(mask->Dc(), gdi::RectOf(size), POINT{});
    }

    const gdi::ScopedBkMode transparent(params.Dc, TRANSPARENT);
    // The layers below change the text colour freely; this puts the caller's colour back on
    // return.
    const gdi::ScopedTextColor callersColor(params.Dc, params.Color);
    ForEachTextLayer(style, params.Depth, [&](const TextLayer& layer) {
        SetTextColor(params.Dc, layer.Ink == TextInk::Shadow ? params.ShadowColor : params.HiliteColor);
        drawCopy(params.Dc, face, layer.Offset);
    });

    if (mask) {
        // A face that starts 2 pixels inside the rectangle also reads the picture from 2 pixels
        // in, so the picture stays fixed to the rectangle whatever room the style takes.
        const POINT from = gdi::TopLeft(face) - gdi::TopLeft(*params.Rect);
        return EfxMaskedBlit(params.Dc, face.left, face.top, size.cx, size.cy, params.ForegroundDc, from.x,
                             from.y, mask->Dc(), 0, 0, SRCCOPY);
    }
    // The last layer has left its own ink selected.
    SetTextColor(params.Dc, params.Color);
    drawCopy(params.Dc, face, POINT{});
    return RESULT_SUCCESS;
}

int PaintUpright(const EfxTextParams& params, const TextStyle& style, const RECT& face, UINT format)
{
    const gdi::ScopedSelection font(params.Dc, params.Font);
    // The rectangle passed on is already cut to the text's rows, so the format needs no vertical
    // alignment.
    return PaintLayers(params, style, AlignedVertically(params, face, format),
                       [&](HDC dc, const RECT& rect, POINT offset) {
                           RECT moved = gdi::Moved(rect, offset);
                           DrawTextA(dc, params.Text, -1, &moved, format);
                       });
}

// When the turned font cannot be made, the context's own draws the text.
int PaintRotated(const EfxTextParams& params, const TextStyle& style, const RECT& face)
{
    int angle = params.Angle;
    // Declared before the selection, the font outlives it; GDI does not delete a font that is
    // still selected.
    const gdi::Font angled(EfxCreateAngledFont(params.Dc, params.Font, &angle));
    const gdi::ScopedSelection font(params.Dc, angled.get());
    return PaintLayers(params, style, face, [&](HDC dc, const RECT& rect, POINT offset) {
        // The offset moves the text but not the rectangle, so each layer is clipped to the same
        // bounds as the face.
        EfxDrawRotatedTextLines(dc, offset.x, offset.y, &rect, params.Text, params.Flags);
    });
}

int PaintText(const EfxTextParams& params)
{
    // The mask lets through 0 to 15, and 12 to 15 find no style, which makes the call invalid.
    const TextStyle* style = FindTextStyle(params.Flags & EFX_TEXT_STYLE_MASK);
    const std::optional<UINT> format = UprightFormat(params.Flags);
    const bool upright = params.Angle == 0;
    if (!params.Dc || !params.Text || !params.Rect || !style || (upright && !format))
        return RESULT_INVALID_PARAMETER;
    const RECT face = FaceRect(*style, *params.Rect, params.Depth);
    // Having no room for the text is not an error: nothing is painted and the call succeeds.
    if (!HasRoom(face, *params.Rect)) return RESULT_SUCCESS;
    return upright ? PaintUpright(params, *style, face, *format) : PaintRotated(params, *style, face);
}

} // namespace

int EfxDrawText(HDC dc, const char* text, const RECT* rect, int angle, UINT flags, int shadowXDepth,
                int shadowYDepth, COLORREF color, COLORREF shadowColor, COLORREF hiliteColor, HFONT font,
                HDC foregroundDc)
{
    // The depth is clamped here, once, so the face's room and the shadow are worked out from the
    // same values.
    return PaintText({dc, text, rect, angle, flags, ClampedDepth({shadowXDepth, shadowYDepth}), color,
                      shadowColor, hiliteColor, font, foregroundDc});
}

int EfxDrawTextUpright(HDC dc, const char* text, const RECT* rect, UINT flags, int shadowXDepth,
                       int shadowYDepth, COLORREF color, COLORREF shadowColor, COLORREF hiliteColor,
                       HFONT font, HDC foregroundDc)
{
    return EfxDrawText(dc, text, rect, 0, flags, shadowXDepth, shadowYDepth, color, shadowColor, hiliteColor,
                       font, foregroundDc);
}
