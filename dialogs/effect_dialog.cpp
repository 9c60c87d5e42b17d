#include "dialogs/effect_dialog.h"

#include "dialogs/frame/style_tree.h"
#include "dialogs/kit/control_layout.h"
#include "dialogs/kit/kit_texts.h"
#include "engine/effect_front_ends.h"
#include "engine/effects/style_numbers.h"
#include "libraries/dialog_kit/dialog_kit.h"
#include "platform/gdi/geometry.h"
#include "resources/effect_dialog_ids.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr ControlGroup kWandRow{
    EFFECT_WAND, {IDC_EFFECT_WAND_LABEL, IDC_EFFECT_WAND, IDC_EFFECT_WAND_BAR, IDC_EFFECT_WAND_COLOR}};

constexpr AnimatedDialogTraits kTraits{
    .Dialog = {.TemplateId = IDD_EFFECT,
               .DlgFrom = DLG_FROM_EFFECT,
               .PreviewId = IDC_EFFECT_VIEWER,
               .PreviewButtonId = IDC_EFFECT_PREVIEW_BUTTON,
               .ContextHelpFlag = EFFECT_SHOW_CONTEXTHELP,
               .ShowPreviewFlag = EFFECT_SHOW_PREVIEW,
               .AutoPreviewFlag = EFFECT_AUTOPREVIEW,
               .PaintsNeutral = true},
    .StyleId = IDC_EFFECT_TREE,
    .Delay = {IDC_EFFECT_DELAY, IDC_EFFECT_DELAY_BAR},
    .Grain = {IDC_EFFECT_GRAIN, IDC_EFFECT_GRAIN_BAR},
    .Passes = {IDC_EFFECT_PASSES, IDC_EFFECT_PASSES_BAR},
    .Wand = {IDC_EFFECT_WAND, IDC_EFFECT_WAND_BAR},
    .WandRow = kWandRow,
    .TransparentId = IDC_EFFECT_TRANSPARENT,
    .TransparentColorId = IDC_EFFECT_TRANSPARENT_COLOR,
};

constexpr ControlText kTexts[] = {
    {IDC_EFFECT_TREE_LABEL, IDS_EFFECT_STYLE},        {IDC_EFFECT_PREVIEW_BUTTON, IDS_EFFECT_PREVIEW},
    {IDC_EFFECT_DELAY_LABEL, IDS_EFFECT_DELAY},       {IDC_EFFECT_GRAIN_LABEL, IDS_EFFECT_GRAIN},
    {IDC_EFFECT_PASSES_LABEL, IDS_EFFECT_PASSES},     {IDC_EFFECT_WAND_LABEL, IDS_EFFECT_WAND},
    {IDC_EFFECT_TRANSPARENT, IDS_EFFECT_TRANSPARENT},
};

constexpr ControlGroup kRows[] = {
    {EFFECT_DELAY, {IDC_EFFECT_DELAY_LABEL, IDC_EFFECT_DELAY, IDC_EFFECT_DELAY_BAR}},
    {EFFECT_GRAIN, {IDC_EFFECT_GRAIN_LABEL, IDC_EFFECT_GRAIN, IDC_EFFECT_GRAIN_BAR}},
    {EFFECT_PASSES, {IDC_EFFECT_PASSES_LABEL, IDC_EFFECT_PASSES, IDC_EFFECT_PASSES_BAR}},
    kWandRow,
    {EFFECT_TRANSPARENT, {IDC_EFFECT_TRANSPARENT, IDC_EFFECT_TRANSPARENT_COLOR}},
};

struct EffectClass {
    UINT Flag;
    StyleRange Styles;
};

constexpr EffectClass kClasses[] = {
    {EFFECT_CLASS_NONE, kNoneStyles},
    {EFFECT_CLASS_WIPE, kWipeStyles},
    {EFFECT_CLASS_WIPERECT, kRectangleWipeStyles},
    {EFFECT_CLASS_WIPECIRCLE, kCircleWipeStyles},
    {EFFECT_CLASS_PUSH, kPushStyles},
    {EFFECT_CLASS_SLIDE, kSlideStyles},
    {EFFECT_CLASS_ROLL, kRollStyles},
    {EFFECT_CLASS_ROTATE, kRotateStyles},
    {EFFECT_CLASS_ZOOM, kZoomStyles},
    {EFFECT_CLASS_DRIP, kDripStyles},
    {EFFECT_CLASS_BLIND, kBlindStyles},
    {EFFECT_CLASS_RANDOM, kRandomStyles},
    {EFFECT_CLASS_CHECK, kCheckStyles},
    {EFFECT_CLASS_BLOCKS, kBlockStyles},
    {EFFECT_CLASS_CIRCLE, kCircleStyles},
    {EFFECT_CLASS_ELLIPSE, kEllipseStyles},
};

// The names of the styles run on from one class to the next.
constexpr auto kClassTable = [] {
    std::array<ClassTableEntry, std::size(kClasses)> table{};
    UINT firstName = IDS_EFFECT_STYLE_FIRST;
    for (UINT index = 0; index < table.size(); ++index) {
        const StyleRange styles = kClasses[index].Styles;
        table[index] = {IDS_EFFECT_CLASS_FIRST + index, kClasses[index].Flag, styles.First, styles.Last,
                        firstName};
        firstName += styles.Last - styles.First + 1;
    }
    return table;
}();

void MoveRows(wnd::WindowRef dialog, int dy)
{
    for (const int id : IdsOf(kRows))
        DlgMoveControl(dialog, id, 0, dy);
}

// All but OK, Cancel and Help.
std::vector<int> HeldDuringPlay()
{
    std::vector<int> ids = IdsOf(kRows);
    ids.insert(ids.end(),
               {IDC_EFFECT_PREVIEW_BUTTON, IDC_EFFECT_VIEWER, IDC_EFFECT_TREE, IDC_EFFECT_TREE_LABEL});
    return ids;
}

void Heighten(wnd::WindowRef window, int by)
{
    if (by == 0) return;
    RECT bounds = window.Bounds();
    bounds.bottom += by;
    window.SetBounds(bounds, false);
}

} // namespace

CQXEffectDlg::CQXEffectDlg(HWND parent) : AnimatedDialog(kTraits, RequestDuringPlay::Restart, parent) {}

int CQXEffectDlg::RunModal(EffectDlgParams& params)
{
    record_ = &params;
    return RunOnEffect(params);
}

void CQXEffectDlg::LoadKitTexts() { SetKitTexts(*this, IDS_EFFECT_CAPTION, kTexts); }

int CQXEffectDlg::InitControls()
{
    if (!FillEffectTree() || !CreateViewer()) return RESULT_COMMON_DIALOG_FAILED;
    ArrangeControls();
    FillControls();
    return RESULT_SUCCESS;
}

bool CQXEffectDlg::FillEffectTree()
{
    return FillStyleTree(Item<wnd::TreeView>(IDC_EFFECT_TREE), kClassTable, UiFlags(), record_->EffectStyle);
}

void CQXEffectDlg::FillControls()
{
    if (HasPreview()) {
        Viewer.SetFace(
            [this](HDC dc, const KernelBitmap& image, SIZE size) { return ShownPicture(dc, image, size); });
        Viewer.Show(PictureLoan(*record_->Bitmap), false);
    }
    BindColorButton(IDC_EFFECT_WAND_COLOR, record_->WandColor);
    BindColorButton(IDC_EFFECT_TRANSPARENT_COLOR, record_->TransparentColor);
}

void CQXEffectDlg::ShowRecord()
{
    SelectStyle(Item<wnd::TreeView>(IDC_EFFECT_TREE), record_->EffectStyle);
    ReloadColorButtons();
    LoadEffectValues();
}

bool CQXEffectDlg::CreateViewer()
{
    const auto placeholder = Item(IDC_EFFECT_VIEWER);
    const RECT bounds = placeholder.Bounds();
    DestroyWindow(placeholder.Handle());
    if (!Viewer.Create({.Parent = Handle(),
                        .Id = IDC_EFFECT_VIEWER,
                        .Bounds = bounds,
                        .Style = WS_CHILD,
                        .ExStyle = WS_EX_STATICEDGE}))
        return false;

    Viewer.SetScrollBarsVisible(SB_BOTH, false);
    Viewer.EnablePanMode(true);
    Viewer.EnableWheelScroll(false);
    Viewer.ZoomToFitMode = true;
    Viewer.RubberBandZoom = false;
    // There is nothing to scroll, and Tab has to lead out of the viewer after a click on it.
    Viewer.KeyboardScroll = false;
    Viewer.SetContentAlignment(ContentAlignment::Center);
    Viewer.SetBackgroundBrush(gdi::Brush(CreateHatchBrush(HS_DIAGCROSS, GetSysColor(COLOR_BTNFACE))).get(),
                              false);
    Viewer.SetViewOptions({.Flags = VIEWER_USE_REGION_BOUNDS | VIEWER_PAINT_IN_REGION | VIEWER_FRAME_REGION});
    return true;
}

void CQXEffectDlg::ArrangeControls()
{
    if (HasPreview())
        ArrangeWithViewer();
    else
        ArrangeWithoutViewer();
}

// Hidden rows give their height to the viewer; the shown ones close up at the foot of the dialog.
void CQXEffectDlg::ArrangeWithViewer()
{
    const int pitch = Item(IDC_EFFECT_GRAIN).Bounds().top - Item(IDC_EFFECT_DELAY).Bounds().top;
    const int freed =
        pitch * std::ranges::count_if(kRows, [this](const ControlGroup& row) { return !HasFlag(row.Flags); });
    ShowControlGroups(*this, kRows, UiFlags());
    MoveRows(*this, freed);
    DlgMoveControl(*this, IDC_EFFECT_PREVIEW_BUTTON, 0, freed);
    Heighten(Viewer, HasAutoPreview() ? freed + pitch : freed);
    ArrangePreview();
}

// The rows take the viewer's place, and the tree and the dialog give up a third of the tree's height.
void CQXEffectDlg::ArrangeWithoutViewer()
{
    MoveRows(*this, Viewer.Bounds().top - Item(IDC_EFFECT_DELAY_LABEL).Bounds().top);
    ShowControlGroups(*this, kRows, UiFlags());

    const auto tree = Item<wnd::TreeView>(IDC_EFFECT_TREE);
    const int cut = MulDiv(gdi::Height(tree.Bounds()), 1, 3);
    Heighten(tree, -cut);
    tree.Send(TVM_ENSUREVISIBLE, 0, tree.Selection());
    Heighten(*this, -cut);
    for (const int id : {IDOK, IDCANCEL, IDHELP})
        DlgMoveControl(*this, id, 0, -cut);
}

bool CQXEffectDlg::HandleMessage(wnd::Message& message)
{
    return wnd::Dispatch(*this, message, wnd::On<WM_SHOWWINDOW>(&CQXEffectDlg::OnShowWindow),
                         wnd::OnNotify(IDC_EFFECT_TREE, NM_CUSTOMDRAW, &DrawStyleTreeItem),
                         wnd::OnTreeSelection(IDC_EFFECT_TREE, &CQXEffectDlg::OnSelChangedEffectTree)) ||
           AnimatedDialog::HandleMessage(message);
}

void CQXEffectDlg::OnShowWindow(bool showing)
{
    Default();
    if (showing && HasAutoPreview()) WantPreviewSoon();
}

void CQXEffectDlg::OnSelChangedEffectTree(const NMTREEVIEWA& change)
{
    const auto style = SelectedStyle(change);
    if (!style) return;
    record_->EffectStyle = *style;
    UpdateEffectControls();
    RequestPreview();
}

void CQXEffectDlg::EnableEffectControls(bool enable) { EnableGroup(HeldDuringPlay(), enable); }

void CQXEffectDlg::OnColorChanged(int id)
{
    if (id != IDC_EFFECT_TRANSPARENT_COLOR || record_->Transparent) RequestPreview();
}

void CQXEffectDlg::ShowStartPicture()
{
    // A push would have nothing to show for itself with a blank picture to push out.
    ShowInViewer(!kPushStyles.Contains(record_->EffectStyle));
}

void CQXEffectDlg::PutPictureBack() { ShowInViewer(false); }

// The viewer goes on laying out the record's image, so that both pictures show at the same place.
void CQXEffectDlg::ShowInViewer(bool blank)
{
    startShown_ = blank;
    Viewer.Show(PictureLoan(*record_->Bitmap), true);
}

// What the viewer shows in place of its image: the image, or a blank picture of its depth and order in the
// colour of a button's face.
const KernelBitmap* CQXEffectDlg::ShownPicture(HDC dc, const KernelBitmap& image, SIZE size)
{
    if (!startShown_) return Picture().ScaledFor(dc, &image, size);
    const KernelBitmap& blank = StartPicture.Bitmap;
    const bool fits = !StartPicture.IsEmpty() && blank.Width == size.cx && blank.Height == size.cy &&
                      blank.BitsPerPixel == image.BitsPerPixel && blank.Order == image.Order;
    if (!fits && !StartPicture.MakeBlank(image.BitsPerPixel, size.cx, size.cy, image.Order,
                                         GetSysColor(COLOR_BTNFACE)))
        return nullptr;
    return &blank;
}

AnimatedPreview::Passes CQXEffectDlg::EffectPasses()
{
    const EffectDlgParams effect = Playable(*record_);
    const RECT area = Viewer.GetImageClientRect();
    auto dc = gdi::ClientDcOf(Viewer.Handle());
    const KernelBitmap* const shown = Picture().ScaledFor(dc.get(), effect.Bitmap, gdi::SizeOf(area));
    gdi::Palette palette(KrnMakePaintPalette(dc.get(), effect.Bitmap));
    return {.Dc = std::move(dc),
            .Palette = std::move(palette),
            .MaxPass = effect.MaxPass,
            .PaintPass = [effect, area, shown](HDC target, int pass) {
                return EfxPaintShownBitmapEffect(target, effect.Bitmap, shown, &area, effect.EffectStyle,
                                                 effect.Grain, effect.Delay, 0, 0, pass, effect.MaxPass,
                                                 effect.Transparent, effect.TransparentColor,
                                                 effect.WandThickness, effect.WandColor, SRCCOPY);
            }};
}
