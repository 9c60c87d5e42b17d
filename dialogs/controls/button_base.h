// An owner-drawn push button with an image, a caption, a drop-down arrow, push states and a hover look. Its
// window text is the caption and then, after a line feed, the tooltip.
#pragma once

#include "dialogs/controls/button_layout.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/handles.h"
#include "platform/gdi/work_picture.h"
#include "platform/window/image_list.h"
#include "platform/window/tooltip.h"
#include "platform/window/window.h"

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

inline constexpr UINT BITMAPBUTTON_STYLE_DROPDOWN = 0x1;
inline constexpr UINT BITMAPBUTTON_STYLE_TOGGLE = 0x2;
inline constexpr UINT BITMAPBUTTON_STYLE_ALTARROW = 0x10000; // the arrow points right, not down
inline constexpr UINT BITMAPBUTTON_STYLE_NOARROW = 0x20000;
inline constexpr UINT BITMAPBUTTON_STYLE_TRISTATE = 0x40000; // for a toggle button

inline constexpr UINT BITMAPBUTTON_STATE_DOWN = 0x1;
inline constexpr UINT BITMAPBUTTON_STATE_INDETERMINATE = 0x2;

// Notifications of a click. A parent that answers other than 0 has dealt with it.
inline constexpr UINT BITMAPBUTTON_DROPDOWN = 0x80D2;
inline constexpr UINT BITMAPBUTTON_TOGGLE = 0x80DD;

// The button posts this to itself when the pointer may have left it.
inline constexpr UINT BITMAPBUTTON_CHECKLEAVE = 0x80C8;

// Parts count from 1; a missing one is empty.
std::string DlgExtractSubstring(std::string_view text, int part, char separator);

class CQXButtonBase : public wnd::Window {
public:
    // In the own modes the window stays enabled, so a disabled button still shows its tooltip and cursor.
    enum class EnabledMode { Window, Own, OwnWithTabStop };

    void SetStyleFlags(UINT flags, bool redraw);
    UINT GetStyleFlags() const { return styleFlags_; }
    bool IsDropDownStyle() const { return (styleFlags_ & BITMAPBUTTON_STYLE_DROPDOWN) != 0; }
    bool IsToggleStyle() const { return (styleFlags_ & BITMAPBUTTON_STYLE_TOGGLE) != 0; }
    bool HasArrow() const { return IsDropDownStyle() && !(styleFlags_ & BITMAPBUTTON_STYLE_NOARROW); }

    void SetPushState(UINT flags, bool redraw);
    UINT GetPushState() const { return pushState_; }
    bool IsDown() const { return (pushState_ & BITMAPBUTTON_STATE_DOWN) != 0; }
    bool IsIndeterminate() const { return (pushState_ & BITMAPBUTTON_STATE_INDETERMINATE) != 0; }
    // Takes a drop-down or toggle button to its next state, and answers whether that is down.
    bool ToggleState();

    void SetEnabledMode(EnabledMode mode) { enabledMode_ = mode; }
    bool IsInputEnabled() const { return enabledMode_ == EnabledMode::Window ? IsEnabled() : ownEnabled_; }
    // Answers whether it was enabled before.
    bool SetInputEnabled(bool enable);

    std::string GetCaptionText() const;
    std::string GetTooltipText() const;
    void SetTooltipActive(bool active);

    // The look. These take effect when the button is next painted.
    // The images are the normal one, the one for a flat button at rest or an indeterminate one, and the
    // disabled.
    void SetImages(wnd::ImageList images) { images_ = std::move(images); }
    void SetPalette(gdi::Palette palette) { palette_ = std::move(palette); }
    void SetCaptionColor(COLORREF color) { captionColor_ = color; }
    void SetFlat(bool flat) { flat_ = flat; }
    void SetSeeThrough(bool seeThrough) { seeThrough_ = seeThrough; }
    void SetSeparator(bool separator) { separator_ = separator; }
    // The cursors stay the caller's; null leaves the class's.
    void SetCursors(HCURSOR enabled, HCURSOR disabled);
    // An AVI file or resource that takes the image's place and plays when the pointer arrives.
    bool LoadAnimation(const char* clip);

    SIZE ComputeIdealSize() const;
    void FitToIdealSize();

    bool PreTranslateMessage(MSG& message) override;

protected:
    static constexpr POINT kPressedOffset{2, 2};

    bool HandleMessage(wnd::Message& message) override;
    void PreCreateWindow(wnd::CreateParams& params) override { params.Style |= BS_OWNERDRAW; }

    virtual void OnKeyDown(UINT key);
    virtual void OnKeyUp(UINT key);
    virtual void ToggleForClick() { ToggleState(); }
    virtual void HandleClick();
    virtual void HandleDropDown() {}
    virtual void HandleToggle() {}
    // Tells the parent of a click, and answers whether it is left to the button.
    bool ParentLeavesClick(UINT code) const { return SendToParent(NotifyHeader(code)) == 0; }
    void EndHover();

    // Painting goes to an off-screen picture whose corner is the button's. A state holds ODS_ bits.
    virtual gdi::ScopedPalette SelectButtonPalette(HDC dc) const;
    virtual void PaintFace(HDC dc, UINT state, const RECT& rect);
    virtual void PaintFlatBackground(HDC dc, const RECT& rect) const;
    virtual SIZE GetArrowPartSize() const;
    // The rectangle less the arrow's part.
    RECT FaceOf(const RECT& rect) const;
    ButtonParts LayoutParts(UINT state, const RECT& face) const;
    void PaintBackground(HDC dc, UINT state, const RECT& rect) const;
    void PaintArrow(HDC dc, UINT state, const RECT& rect) const;
    void PaintFocusCue(HDC dc, UINT state, const RECT& rect, const RECT& image) const;
    HPALETTE Palette() const { return palette_.get(); }
    // Answers whether the button is see-through.
    bool CaptureBackgroundOnce();

private:
    void OnMouseMove(UINT keys, POINT point);
    void OnLeftButtonDown();
    void OnLeftButtonUp(UINT keys, POINT point);
    void OnSimulatedClick();
    void OnHoverInterrupted();
    bool OnCheckLeave();
    LRESULT OnSetText();
    LRESULT OnSetCursor();
    LRESULT OnEraseBackground();
    void OnMovedOrSized();
    void OnSysColorChange();

    void TrackHover(POINT screenPoint);
    void BeginHover();
    void LeaveHover();
    void RenewTool();
    void CaptureParentBackground();

    void DrawItem(const DRAWITEMSTRUCT& item);
    void PaintImage(HDC dc, UINT state, const RECT& rect) const;
    void PaintCaption(HDC dc, UINT state, const RECT& rect) const;
    std::optional<UINT> FrameState(UINT state) const;
    POINT PushOffset(UINT state) const;
    bool IsResting() const { return flat_ && !hot_; }
    SIZE ImageSize() const;
    SIZE CaptionSize(std::optional<int> wrapWidth) const;
    static int GetArrowGlyphWidth();

    UINT styleFlags_ = 0;
    UINT pushState_ = 0;
    EnabledMode enabledMode_ = EnabledMode::Window;
    bool ownEnabled_ = true;

    bool flat_ = false;
    bool seeThrough_ = false;
    bool separator_ = true;
    COLORREF captionColor_ = RGB(0, 0, 0);
    HCURSOR enabledCursor_ = nullptr;
    HCURSOR disabledCursor_ = nullptr;
    wnd::ImageList images_;
    gdi::Palette palette_;
    std::optional<gdi::WorkPicture> parentBackground_;
    wnd::Window animation_;
    wnd::Tooltip tooltip_;

    bool hot_ = false;
    bool animationPlaying_ = false;
    bool leftButtonHeld_ = false;
    bool simulatingClick_ = false;
};
