#include "dialogs/controls/button_base.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/frames.h"

#include <commctrl.h>

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr POINT kDownOffset{1, 1};
constexpr POINT kHotOffset{-1, -1};
constexpr int kFocusInset = 4;
constexpr SIZE kFocusDot{7, 6};
constexpr int kAnimationBorder = 1;
constexpr int kArrowRightMargin = 2;
constexpr int kArrowVerticalMargin = 5;
constexpr int kSeparatorWidth = 2;

// Glyphs of the Marlett font.
constexpr char kDownArrow[] = "6";
constexpr char kRightArrow[] = "8";
constexpr char kScrollRightArrow[] = "4";

enum ImageIndex { kNormalImage, kSubduedImage, kDisabledImage };

gdi::Font MakeArrowFont()
{
    const LOGFONTA font{.lfHeight = GetSystemMetrics(SM_CYMENUCHECK),
                        .lfWeight = FW_NORMAL,
                        .lfCharSet = SYMBOL_CHARSET,
                        .lfFaceName = "Marlett"};
    return gdi::Font(CreateFontIndirectA(&font));
}

// Some systems' Marlett has a square placeholder for each glyph that their window frames do not use.
const char* RightArrowOf(HDC dc)
{
    constexpr MAT2 kIdentity{.eM11 = {.value = 1}, .eM22 = {.value = 1}};
    GLYPHMETRICS glyph{};
    GetGlyphOutlineA(dc, kRightArrow[0], GGO_METRICS, &glyph, 0, nullptr, &kIdentity);
    return glyph.gmBlackBoxY > glyph.gmBlackBoxX + 1 ? kRightArrow : kScrollRightArrow;
}

UINT CaptionFormat(DWORD style)
{
    const UINT format = DT_VCENTER | (style & BS_MULTILINE ? DT_WORDBREAK : DT_SINGLELINE);
    switch (style & BS_CENTER) {
    case BS_LEFT: return format | DT_LEFT;
    case BS_RIGHT: return format | DT_RIGHT;
    default: return format | DT_CENTER;
    }
}

void DrawPlainText(HDC dc, const char* text, RECT rect, UINT format, COLORREF color)
{
    const gdi::ScopedBkMode mode(dc, TRANSPARENT);
    const gdi::ScopedTextColor textColor(dc, color);
    DrawTextA(dc, text, -1, &rect, format);
}

BOOL CALLBACK DrawTextForState(HDC dc, LPARAM text, WPARAM format, int width, int height)
{
    DrawPlainText(dc, reinterpret_cast<const char*>(text), gdi::RectOf({width, height}), format, kBlack);
    return TRUE;
}

void DrawEmbossedText(HDC dc, const char* text, const RECT& rect, UINT format)
{
    const auto draw = [&](UINT effect) {
        return DrawStateA(dc, nullptr, DrawTextForState, reinterpret_cast<LPARAM>(text), format, rect.left,
                          rect.top, gdi::Width(rect), gdi::Height(rect), DST_COMPLEX | effect);
    };
    if (!draw(DSS_DISABLED)) draw(DSS_NORMAL);
}

void DrawFocusDot(HDC dc, const RECT& around)
{
    const gdi::ScopedSelection pen(dc, GetStockObject(BLACK_PEN));
    const gdi::ScopedSelection brush(dc, GetStockObject(NULL_BRUSH));
    const int left = around.left + (gdi::Width(around) - kFocusDot.cx) / 2;
    const int top = around.top + (gdi::Height(around) - kFocusDot.cy) / 2;
    Ellipse(dc, left, top, left + kFocusDot.cx, top + kFocusDot.cy);
}

} // namespace

void CQXButtonBase::DrawItem(const DRAWITEMSTRUCT& item)
{
    const auto picture = gdi::WorkPicture::CompatibleWith(item.hDC, gdi::SizeOf(item.rcItem));
    if (!picture) return;
    const HDC dc = picture->Dc();
    const gdi::ScopedSelection font(dc, Font());
    const auto picturePalette = SelectButtonPalette(dc);
    const auto windowPalette = SelectButtonPalette(item.hDC);

    const UINT state = IsInputEnabled() ? item.itemState & ~ODS_DISABLED : item.itemState | ODS_DISABLED;
    PaintFace(dc, state, gdi::RectOf(gdi::SizeOf(item.rcItem)));
    gdi::Blit(item.hDC, item.rcItem, dc, {});
}

gdi::ScopedPalette CQXButtonBase::SelectButtonPalette(HDC dc) const
{
    return {dc, Palette(), gdi::PaletteRole::Foreground};
}

void CQXButtonBase::PaintFace(HDC dc, UINT state, const RECT& rect)
{
    const ButtonParts parts = LayoutParts(state, FaceOf(rect));
    PaintBackground(dc, state, rect);
    PaintImage(dc, state, parts.Image);
    PaintCaption(dc, state, parts.Caption);
    PaintArrow(dc, state, rect);
    PaintFocusCue(dc, state, rect, parts.Image);
    if (!animation_) return;
    const POINT corner = gdi::TopLeft(parts.Image) + POINT{kAnimationBorder, kAnimationBorder};
    animation_.SetBounds(gdi::RectAt(corner, gdi::SizeOf(animation_.Bounds())));
    animation_.Invalidate();
}

int CQXButtonBase::GetArrowGlyphWidth()
{
    const auto dc = gdi::ScreenDc();
    const auto font = MakeArrowFont();
    const gdi::ScopedSelection selection(dc.get(), font.get());
    SIZE extent{};
    GetTextExtentPoint32A(dc.get(), kDownArrow, 1, &extent);
    return extent.cx;
}

SIZE CQXButtonBase::GetArrowPartSize() const
{
    return {HasArrow() ? GetArrowGlyphWidth() + kArrowRightMargin : 0, 0};
}

RECT CQXButtonBase::FaceOf(const RECT& rect) const
{
    const SIZE arrow = GetArrowPartSize();
    return {rect.left, rect.top, rect.right - arrow.cx, rect.bottom - arrow.cy};
}

SIZE CQXButtonBase::ImageSize() const
{
    if (animation_)
        return gdi::SizeOf(gdi::Inflated(animation_.Bounds(), kAnimationBorder, kAnimationBorder));
    IMAGEINFO first{};
    if (!images_ || !ImageList_GetImageInfo(images_.get(), kNormalImage, &first)) return {};
    return gdi::SizeOf(first.rcImage);
}

SIZE CQXButtonBase::CaptionSize(std::optional<int> wrapWidth) const
{
    const std::string caption = GetCaptionText();
    if (caption.empty()) return {};
    const auto dc = gdi::ScreenDc();
    const gdi::ScopedSelection font(dc.get(), Font());
    RECT extent{.right = wrapWidth.value_or(0)};
    DrawTextA(dc.get(), caption.c_str(), -1, &extent,
              DT_CALCRECT | (wrapWidth ? DT_WORDBREAK : DT_SINGLELINE));
    return gdi::SizeOf(extent);
}

SIZE CQXButtonBase::ComputeIdealSize() const
{
    SIZE caption = CaptionSize(std::nullopt);
    if (Style() & BS_MULTILINE)
        caption = BalancedCaptionSize(caption, [this](int width) { return CaptionSize(width); });
    const SIZE face = SizeForButtonParts({ImageSize(), caption}, Style());
    const SIZE arrow = GetArrowPartSize();
    return {face.cx + arrow.cx, face.cy + arrow.cy};
}

POINT CQXButtonBase::PushOffset(UINT state) const
{
    if (state & ODS_SELECTED) return kPressedOffset;
    return IsDown() ? kDownOffset : POINT{};
}

ButtonParts CQXButtonBase::LayoutParts(UINT state, const RECT& face) const
{
    const SIZE image = ImageSize();
    const SIZE caption =
        Style() & BS_MULTILINE ? CaptionSize(CaptionRoom(face, image, Style())) : CaptionSize(std::nullopt);
    const ButtonParts parts = PlaceButtonParts(face, {image, caption}, Style());

    POINT offset = PushOffset(state);
    if (offset == POINT{} && seeThrough_ && hot_ && !(state & ODS_DISABLED)) offset = kHotOffset;
    return {gdi::Moved(parts.Image, offset), gdi::Moved(parts.Caption, offset)};
}

// What DrawFrameControl is to show; nothing for a flat face.
std::optional<UINT> CQXButtonBase::FrameState(UINT state) const
{
    if (IsIndeterminate()) return DFCS_PUSHED;
    if (IsDown()) return (flat_ && hot_) || IsDropDownStyle() ? DFCS_PUSHED : DFCS_CHECKED;
    if (state & ODS_SELECTED) return DFCS_PUSHED;
    if (IsResting() || (flat_ && (state & ODS_DISABLED))) return std::nullopt;
    return state & ODS_DISABLED ? DFCS_INACTIVE : 0;
}

void CQXButtonBase::PaintBackground(HDC dc, UINT state, const RECT& rect) const
{
    if (seeThrough_) {
        if (parentBackground_)
            gdi::Blit(dc, rect, parentBackground_->Dc(), {});
        else
            gdi::FillSolid(dc, rect, GetSysColor(COLOR_BTNFACE));
    } else if (const auto frameState = FrameState(state)) {
        const bool insideFocusFrame = *frameState == 0 && (state & ODS_FOCUS) && !flat_;
        RECT frame = insideFocusFrame ? gdi::Inflated(rect, -1, -1) : rect;
        DrawFrameControl(dc, &frame, DFC_BUTTON, DFCS_BUTTONPUSH | *frameState);
    } else {
        PaintFlatBackground(dc, rect);
    }
}

void CQXButtonBase::PaintFlatBackground(HDC dc, const RECT& rect) const
{
    gdi::FillSolid(dc, rect, GetSysColor(COLOR_BTNFACE));
}

void CQXButtonBase::PaintImage(HDC dc, UINT state, const RECT& rect) const
{
    if (!images_ || gdi::IsEmpty(rect)) return;
    int index = IsIndeterminate() ? kSubduedImage : kNormalImage;
    if (!seeThrough_ && IsResting() && !(state & ODS_SELECTED)) index = kSubduedImage;
    if (!seeThrough_ && (state & ODS_DISABLED)) index = kDisabledImage;
    if (index >= ImageList_GetImageCount(images_.get())) index = kNormalImage;

    const gdi::SavedState saved(dc);
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    ImageList_Draw(images_.get(), index, dc, rect.left, rect.top, ILD_TRANSPARENT);
}

void CQXButtonBase::PaintCaption(HDC dc, UINT state, const RECT& rect) const
{
    if (gdi::IsEmpty(rect)) return;
    const std::string caption = GetCaptionText();
    const UINT format = CaptionFormat(Style());
    if (!seeThrough_ && (state & ODS_DISABLED)) return DrawEmbossedText(dc, caption.c_str(), rect, format);

    COLORREF color = IsIndeterminate() ? GetSysColor(COLOR_BTNSHADOW) : captionColor_;
    if (!seeThrough_ && IsResting()) color = kBlack;
    DrawPlainText(dc, caption.c_str(), rect, format, color);
}

void CQXButtonBase::PaintArrow(HDC dc, UINT state, const RECT& rect) const
{
    if (!HasArrow()) return;
    RECT arrow{FaceOf(rect).right, rect.top + kArrowVerticalMargin, rect.right - kArrowRightMargin,
               rect.bottom - kArrowVerticalMargin};
    if (separator_ && !IsResting())
        gdi::Frame3d(dc, {arrow.left - kSeparatorWidth, arrow.top, arrow.left, arrow.bottom},
                     GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
    --arrow.left;

    const auto font = MakeArrowFont();
    const gdi::ScopedSelection selection(dc, font.get());
    DrawPlainText(dc, styleFlags_ & BITMAPBUTTON_STYLE_ALTARROW ? RightArrowOf(dc) : kDownArrow,
                  gdi::Moved(arrow, PushOffset(state)), DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                  GetSysColor(state & ODS_DISABLED ? COLOR_BTNSHADOW : COLOR_BTNTEXT));
}

void CQXButtonBase::PaintFocusCue(HDC dc, UINT state, const RECT& rect, const RECT& image) const
{
    if (!(state & ODS_FOCUS)) return;
    if (seeThrough_) return DrawFocusDot(dc, gdi::IsEmpty(image) ? rect : image);

    const RECT focus = gdi::Inflated(rect, -kFocusInset, -kFocusInset);
    DrawFocusRect(dc, &focus);
    if (flat_ || IsDown() || IsIndeterminate()) return;
    gdi::Frame(dc, rect, kBlack);
    if (state & ODS_SELECTED) gdi::Frame(dc, gdi::Inflated(rect, -1, -1), GetSysColor(COLOR_BTNSHADOW));
}
