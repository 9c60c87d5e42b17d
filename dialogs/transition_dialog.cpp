/*
 * Edits a TransitionDlgParams record in place through a dialog with an animated preview. RunModal
 * keeps a pointer to the caller's record, LoadControlValues shows its fields, and the handlers
 * write changes back to it. The Effect and Gradient buttons open nested dialogs on records of
 * their own, whose shared fields return to this record only on OK. For a play, EffectPasses takes
 * a snapshot of the record, so changes made later do not reach the passes already handed out.
 */
#include "dialogs/transition_dialog.h"

#include "dialogs/effect_dialog.h"
#include "dialogs/frame/preview_backdrop.h"
#include "dialogs/gradient_dialog.h"
#include "dialogs/kit/control_layout.h"
#include "dialogs/kit/kit_texts.h"
#include "engine/effect_front_ends.h"
#include "engine/gradient_painter.h"
#include "libraries/dialog_kit/dialog_kit.h"
#include "platform/gdi/geometry.h"
#include "resources/transition_dialog_ids.h"

#include <array>
#include <span>
#include <tuple>
#include <vector>

namespace {

// Used by both the traits and the right column, so that the two cannot name different controls for
// this row.
constexpr ControlGroup kWandRow{
    TRANSITION_WAND,
    {IDC_TRANSITION_WAND_LABEL, IDC_TRANSITION_WAND, IDC_TRANSITION_WAND_BAR, IDC_TRANSITION_WAND_COLOR}};

constexpr AnimatedDialogTraits kTraits{
    .Dialog = {.TemplateId = IDD_TRANSITION,
               .DlgFrom = DLG_FROM_TRANSITION,
               .PreviewId = IDC_TRANSITION_PREVIEW,
               .PreviewButtonId = IDC_TRANSITION_PREVIEW_BUTTON,
               .ContextHelpFlag = TRANSITION_SHOW_CONTEXTHELP,
               .ShowPreviewFlag = TRANSITION_SHOW_PREVIEW,
               .AutoPreviewFlag = TRANSITION_AUTOPREVIEW,
               .PaintsNeutral = true},
    .StyleId = IDC_TRANSITION_FILL,
    .Delay = {IDC_TRANSITION_DELAY, IDC_TRANSITION_DELAY_BAR},
    .Grain = {IDC_TRANSITION_GRAIN, IDC_TRANSITION_GRAIN_BAR},
    .Passes = {IDC_TRANSITION_PASSES, IDC_TRANSITION_PASSES_BAR},
    .Wand = {IDC_TRANSITION_WAND, IDC_TRANSITION_WAND_BAR},
    .WandRow = kWandRow,
    .TransparentId = IDC_TRANSITION_TRANSPARENT,
    .TransparentColorId = IDC_TRANSITION_TRANSPARENT_COLOR,
};

constexpr ControlText kTexts[] = {
    {IDC_TRANSITION_FILL_LABEL, IDS_TRANSITION_FILL_STYLE},
    {IDC_TRANSITION_GRADIENT, IDS_TRANSITION_GRADIENT},
    {IDC_TRANSITION_FORE_COLOR_LABEL, IDS_TRANSITION_FORE_COLOR},
    {IDC_TRANSITION_BACK_COLOR_LABEL, IDS_TRANSITION_BACK_COLOR},
    {IDC_TRANSITION_DELAY_LABEL, IDS_TRANSITION_DELAY},
    {IDC_TRANSITION_GRAIN_LABEL, IDS_TRANSITION_GRAIN},
    {IDC_TRANSITION_EFFECT, IDS_TRANSITION_EFFECT},
    {IDC_TRANSITION_TRANSPARENT, IDS_TRANSITION_TRANSPARENT},
    {IDC_TRANSITION_PASSES_LABEL, IDS_TRANSITION_PASSES},
    {IDC_TRANSITION_WAND_LABEL, IDS_TRANSITION_WAND},
    {IDC_TRANSITION_PREVIEW_BUTTON, IDS_TRANSITION_PREVIEW},
};

// Pairs a flag with the controls of its row. InitControls passes the table on with the dialog's
// flags, and HeldDuringPlay takes its ids from here, so a row added to the table is held during a
// play as well.
constexpr ControlGroup kLeftColumn[] = {
    {TRANSITION_FORECOLOR, {IDC_TRANSITION_FORE_COLOR_LABEL, IDC_TRANSITION_FORE_COLOR}},
    {TRANSITION_BACKCOLOR, {IDC_TRANSITION_BACK_COLOR_LABEL, IDC_TRANSITION_BACK_COLOR}},
    {TRANSITION_DELAY, {IDC_TRANSITION_DELAY_LABEL, IDC_TRANSITION_DELAY, IDC_TRANSITION_DELAY_BAR}},
    {TRANSITION_GRAIN, {IDC_TRANSITION_GRAIN_LABEL, IDC_TRANSITION_GRAIN, IDC_TRANSITION_GRAIN_BAR}},
};

constexpr ControlGroup kRightColumn[] = {
    {TRANSITION_EFFECT, {IDC_TRANSITION_EFFECT}},
    {TRANSITION_TRANSPARENT, {IDC_TRANSITION_TRANSPARENT, IDC_TRANSITION_TRANSPARENT_COLOR}},
    {TRANSITION_PASSES, {IDC_TRANSITION_PASSES_LABEL, IDC_TRANSITION_PASSES, IDC_TRANSITION_PASSES_BAR}},
    kWandRow,
};

// All but the fill's label, the Gradient button, OK, Cancel and Help.
std::vector<int> HeldDuringPlay()
{
    std::vector<int> ids = IdsOf(kLeftColumn);
    const std::vector<int> right = IdsOf(kRightColumn);
    ids.insert(ids.end(), right.begin(), right.end());
    // These two stand in neither column, so they are added by hand.
    ids.insert(ids.end(), {IDC_TRANSITION_PREVIEW_BUTTON, IDC_TRANSITION_FILL});
    return ids;
}

// The last entry stands for every gradient, and carries the style that was chosen for it.
constexpr StyleItem TransitionStyleItems[] = {
    {IDS_TRANSITION_FILL_FIRST, 0},     {IDS_TRANSITION_FILL_FIRST + 1, 1},
    {IDS_TRANSITION_FILL_FIRST + 2, 2}, {IDS_TRANSITION_FILL_FIRST + 3, 3},
    {IDS_TRANSITION_FILL_FIRST + 4, 4}, {IDS_TRANSITION_FILL_FIRST + 5, 5},
    {IDS_TRANSITION_FILL_FIRST + 6, 6}, {IDS_TRANSITION_FILL_FIRST + 7, GRADIENT_FIRST_STYLE},
};
// With eight entries this is 7, the index whose data LoadControlValues replaces with the record's
// gradient style. It holds only while the gradient entry stays last and the list keeps the order
// of the table.
constexpr int kGradientEntry = std::size(TransitionStyleItems) - 1;

// A flag of this dialog, and the one that it stands for in a dialog opened from it.
struct PassedFlag {
    UINT Own;
    UINT Nested;
};

// A feature reaches the Effect dialog only if the host asked for it here: without
// TRANSITION_DELAY, this table does not add EFFECT_DELAY.
constexpr PassedFlag kEffectFlags[] = {
    {TRANSITION_SHOW_PREVIEW, EFFECT_SHOW_PREVIEW},
    {TRANSITION_AUTOPREVIEW, EFFECT_AUTOPREVIEW},
    {TRANSITION_DELAY, EFFECT_DELAY},
    {TRANSITION_GRAIN, EFFECT_GRAIN},
    {TRANSITION_PASSES, EFFECT_PASSES},
    {TRANSITION_WAND, EFFECT_WAND},
    {TRANSITION_TRANSPARENT, EFFECT_TRANSPARENT},
};

constexpr PassedFlag kGradientFlags[] = {
    {TRANSITION_SHOW_PREVIEW, GRADIENT_SHOW_PREVIEW},
    {TRANSITION_AUTOPREVIEW, GRADIENT_AUTOPREVIEW},
};

// The Gradient dialog is given all of these whatever the host has set; only the two preview flags
// above depend on the host.
constexpr UINT kAllGradientSettings =
    GRADIENT_STARTCOLOR | GRADIENT_ENDCOLOR | GRADIENT_STEPS | GRADIENT_CLASS_LINEAR |
    GRADIENT_CLASS_ANGULAR | GRADIENT_CLASS_RECTANGULAR | GRADIENT_CLASS_ELLIPTICAL | GRADIENT_CLASS_CONICAL;

// The sample shows the fill that the effect brings in, and takes the place of the host's bitmap in
// the Effect dialog.
constexpr SIZE kSwatchSize{50, 50};
constexpr int kSwatchDepth = 24;

// Its requests for help come through the owner, which then shows what the host has put into its own record.
template <typename Params>
Params NestedRecord(CQXBaseDialog& owner, const TransitionDlgParams& own, KernelBitmap* image, UINT uiFlags,
                    std::span<const PassedFlag> passedFlags)
{
    // The bits passed in are kept and the matching ones added. With TRANSITION_DELAY and
    // TRANSITION_WAND set, the Effect dialog gets EFFECT_DELAY and EFFECT_WAND on top of
    // kAllEffectClasses.
    for (const PassedFlag& flag : passedFlags)
        if (own.UIFlags & flag.Own) uiFlags |= flag.Nested;
    // The members not named here start at their defaults, and EditInNested fills those that the
    // two records share.
    return {.Size = sizeof(Params),
            .Bitmap = image,
            .UIFlags = uiFlags,
            .HelpProc = owner.RelayedHelpCallback(),
            .HelpUserData = owner.RelayedHelpUserData()};
}

// Ties references in the same order as the overload below, so that one tie can be assigned to the
// other. The order is the whole mapping: BackColor pairs with StartColor and ForeColor with
// EndColor, and swapping two of them in one overload alone would exchange the colours without an
// error. The style has to stay first, because EditInNested compares it with std::get<0>.
auto GradientFieldsOf(TransitionDlgParams& params)
{
    return std::tie(params.TransitionStyle, params.BackColor, params.ForeColor, params.Steps);
}

auto GradientFieldsOf(GradientDlgParams& params)
{
    return std::tie(params.GradientStyle, params.StartColor, params.EndColor, params.Steps);
}

// What a dialog opened from this one edits, and the button that opens it.
struct NestedEffect {
    using Dialog = CQXEffectDlg;
    using Params = EffectDlgParams;
    static constexpr int ButtonId = IDC_TRANSITION_EFFECT;
    // Called for this dialog's record and for the nested one, so EffectFieldsOf must tie matching
    // fields in the same order for both types, with the style first.
    static auto FieldsOf(auto& params) { return EffectFieldsOf(params); }
};

struct NestedGradient {
    using Dialog = CQXGradientDlg;
    using Params = GradientDlgParams;
    static constexpr int ButtonId = IDC_TRANSITION_GRADIENT;
    static auto FieldsOf(auto& params) { return GradientFieldsOf(params); }
};

} // namespace

CQXTransitionDlg::CQXTransitionDlg(HWND parent) : AnimatedDialog(kTraits, RequestDuringPlay::Drop, parent) {}

int CQXTransitionDlg::RunModal(TransitionDlgParams& params)
{
    // Set before the dialog runs, since the overrides read the record through this pointer. The
    // host's record must stay alive until the dialog has ended.
    record_ = &params;
    return RunOnEffect(params);
}

void CQXTransitionDlg::LoadKitTexts() { SetKitTexts(*this, IDS_TRANSITION_CAPTION, kTexts); }

int CQXTransitionDlg::InitControls()
{
    ShowControlGroups(*this, kLeftColumn, UiFlags());
    ShowControlGroups(*this, kRightColumn, UiFlags());
    // The Gradient button is in neither column, so it is shown by its own flag here. Whether it is
    // enabled is a separate matter, decided by the chosen fill.
    Item(IDC_TRANSITION_GRADIENT).Show(HasFlag(TRANSITION_GRADIENT));
    ArrangePreview();
    FillControls();
    return RESULT_SUCCESS;
}

// Only InitControls calls this. When the record changes later, LoadControlValues refreshes the
// buttons with ReloadColorButtons and does not bind them again.
void CQXTransitionDlg::FillControls()
{
    BindColorButton(IDC_TRANSITION_FORE_COLOR, record_->ForeColor);
    BindColorButton(IDC_TRANSITION_BACK_COLOR, record_->BackColor);
    BindColorButton(IDC_TRANSITION_TRANSPARENT_COLOR, record_->TransparentColor);
    BindColorButton(IDC_TRANSITION_WAND_COLOR, record_->WandColor);
}

// Runs for ShowRecord and again after a nested dialog ends with OK, so it must be able to repeat
// itself on controls that are already filled.
void CQXTransitionDlg::LoadControlValues()
{
    const auto fills = Item<wnd::ComboBox>(IDC_TRANSITION_FILL);
    FillList(fills, TransitionStyleItems);
    // The table gives the gradient entry GRADIENT_FIRST_STYLE as its data. If the record holds
    // GRADIENT_FIRST_STYLE + 3, the entry has to carry that number before the selection by data
    // below, or no entry would match it.
    if (HasGradientFill()) fills.SetData(kGradientEntry, record_->TransitionStyle);
    fills.SelectData(record_->TransitionStyle);
    // The host may change the fill while it is asked for help during a play, which disables the button.
    EnableGroup(std::array{IDC_TRANSITION_GRADIENT}, HasGradientFill() && !IsPlaying());
    ReloadColorButtons();
    LoadEffectValues();
}

bool CQXTransitionDlg::HasGradientFill() const
{
    // Entries 0 to 6 of the list lie below the limit and are plain fills; GRADIENT_FIRST_STYLE and
    // all numbers above it count as gradients.
    return static_cast<UINT>(record_->TransitionStyle) >= GRADIENT_FIRST_STYLE;
}

bool CQXTransitionDlg::HandleMessage(wnd::Message& message)
{
    // The base class sees a message only when Dispatch answers false, so the handlers listed here
    // come before its own.
    return wnd::Dispatch(
               *this, message,
               wnd::OnCommand(IDC_TRANSITION_FILL, CBN_SELCHANGE, &CQXTransitionDlg::OnSelChangeFill),
               wnd::OnClicked(IDC_TRANSITION_EFFECT, &CQXTransitionDlg::OnClickedEffect),
               wnd::OnClicked(IDC_TRANSITION_GRADIENT, &CQXTransitionDlg::OnClickedGradient)) ||
           AnimatedDialog::HandleMessage(message);
}

void CQXTransitionDlg::OnSelChangeFill()
{
    const auto fills = Item<wnd::ComboBox>(IDC_TRANSITION_FILL);
    // Without a selection there is no data to read, and the record keeps its style.
    if (fills.Selection() == CB_ERR) return;
    // The data is the style itself. The last entry still carries the gradient style stored by
    // LoadControlValues, so going from a gradient to a plain fill and back finds the same
    // gradient, until the list is filled again.
    Change(record_->TransitionStyle, fills.SelectedData());
    // The fill list is itself among the controls held during a play, so this needs no test for
    // one, unlike LoadControlValues.
    EnableGroup(std::array{IDC_TRANSITION_GRADIENT}, HasGradientFill());
}

void CQXTransitionDlg::OnClickedEffect()
{
    // Owned here and lent to the nested record as a plain pointer, so it has to live until
    // EditInNested returns. If it cannot be made, the Effect dialog is not opened and Fail gets
    // the code.
    krn::OwnedBitmap swatch;
    if (const int made = MakeSwatch(swatch); made != RESULT_SUCCESS) return Fail(made);
    EditInNested<NestedEffect>(
        NestedRecord<EffectDlgParams>(*this, *record_, swatch.get(), kAllEffectClasses, kEffectFlags));
}

void CQXTransitionDlg::OnClickedGradient()
{
    // This dialog works on the host's own bitmap, so unlike the Effect dialog it needs no sample
    // and has no failure to handle before it opens.
    EditInNested<NestedGradient>(NestedRecord<GradientDlgParams>(*this, *record_, record_->Bitmap,
                                                                 kAllGradientSettings, kGradientFlags));
}

// The nested dialog starts from this one's fields, and what it chose on OK becomes theirs. Its button takes
// the focus back however it ends.
template <typename Nested>
void CQXTransitionDlg::EditInNested(typename Nested::Params nested)
{
    // Assigns through the ties, so only the shared fields change; the size, bitmap, flags and help
    // callback set by NestedRecord stay as they are.
    Nested::FieldsOf(nested) = Nested::FieldsOf(*record_);
    // The nested dialog edits its own record, so any other result leaves this dialog's fields
    // untouched.
    if (typename Nested::Dialog(Handle()).RunModal(nested) == RESULT_DIALOG_OK) {
        // The style comes first among the fields.
        const bool restyled =
            std::get<0>(Nested::FieldsOf(*record_)) != std::get<0>(Nested::FieldsOf(nested));
        // Has to follow the comparison above: once the fields are copied the two styles are equal,
        // and a new style would never be noticed.
        Nested::FieldsOf(*record_) = Nested::FieldsOf(nested);
        LoadControlValues();
        // A change of colours or steps alone refreshes the controls without asking for a preview;
        // a new style asks for one.
        if (restyled) RequestPreview();
    }
    Item(Nested::ButtonId).Focus();
}

int CQXTransitionDlg::MakeSwatch(krn::OwnedBitmap& swatch) const
{
    // On failure nothing is painted and the kernel's code goes back to OnClickedEffect.
    if (const int made = swatch.Allocate(kSwatchSize, kSwatchDepth); made != RESULT_SUCCESS) return made;
    // A fill that the painters refuse leaves the grey.
    KrnFillColor(swatch.get(), kPreviewGray);
    const krn::BitmapDc dc(KrnGetBitmapDc(swatch.get()));
    EfxPaintTransitionFill(dc.get(), gdi::RectOf(kSwatchSize), record_->TransitionStyle, record_->BackColor,
                           record_->ForeColor, record_->Steps);
    return RESULT_SUCCESS;
}

void CQXTransitionDlg::EnableEffectControls(bool enable)
{
    EnableGroup(HeldDuringPlay(), enable);
    EnableGroup(std::array{IDC_TRANSITION_TRANSPARENT_COLOR}, record_->Transparent != FALSE);
    // Not part of HeldDuringPlay, because it depends on the fill too: when the controls are
    // enabled again after a play, this button comes back only for a gradient.
    EnableGroup(std::array{IDC_TRANSITION_GRADIENT}, enable && HasGradientFill());
}

void CQXTransitionDlg::DrawPreview(HDC dc, const RECT& area)
{
    PaintPreviewBackdrop(dc, area, record_->Bitmap, Picture());
}

AnimatedPreview::Passes CQXTransitionDlg::EffectPasses()
{
    // A local copy, captured by value in PaintPass. If the host changes the record while it is
    // asked for help during a play, the remaining passes still use the style, colours and pass
    // count with which the play began.
    const TransitionDlgParams fill = Playable(*record_);
    const auto preview = Item(IDC_TRANSITION_PREVIEW);
    const RECT area = preview.ClientRect();
    auto dc = gdi::ClientDcOf(preview.Handle());
    // Made while dc is still held here, as the return statement moves it into the answer.
    gdi::Palette palette(KrnMakePaintPalette(dc.get(), fill.Bitmap));
    return {.Dc = std::move(dc),
            .Palette = std::move(palette),
            .MaxPass = fill.MaxPass,
            .PaintPass = [fill, area](HDC target, int pass) {
                // The passes run after this method has returned, so the rectangle is captured by
                // value as well; its address points into the closure and holds as long as that
                // does. The pass count given here is the same MaxPass that is handed out above.
                return EfxPaintTransition(target, fill.TransitionStyle, fill.BackColor, fill.ForeColor,
                                          fill.Steps, &area, fill.EffectStyle, fill.Grain, fill.Delay, 0, 0,
                                          pass, fill.MaxPass, fill.Transparent, fill.TransparentColor,
                                          fill.WandThickness, fill.WandColor, SRCCOPY);
            }};
}
