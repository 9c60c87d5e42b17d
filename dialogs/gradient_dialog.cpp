/*
 * Lets the user choose a gradient's style, colours and steps, and writes each choice straight into
 * the caller's record. RunModal keeps the record and starts the modal run, during which
 * InitControls fills the tree and binds the other controls to fields, and ShowRecord then displays
 * them. Later changes reach the same fields and ask for a preview, which DrawPreview paints from
 * the record as it stands.
 */
#include "dialogs/gradient_dialog.h"

#include "dialogs/frame/preview_backdrop.h"
#include "dialogs/frame/style_tree.h"
#include "dialogs/kit/control_layout.h"
#include "dialogs/kit/kit_texts.h"
#include "engine/gradient_painter.h"
#include "libraries/dialog_kit/dialog_kit.h"
#include "resources/gradient_dialog_ids.h"

namespace {

constexpr OptionDialogTraits kTraits{
    .TemplateId = IDD_GRADIENT,
    .DlgFrom = DLG_FROM_GRADIENT,
    .PreviewId = IDC_GRADIENT_PREVIEW,
    .PreviewButtonId = IDC_GRADIENT_PREVIEW_BUTTON,
    .ContextHelpFlag = GRADIENT_SHOW_CONTEXTHELP,
    .ShowPreviewFlag = GRADIENT_SHOW_PREVIEW,
    .AutoPreviewFlag = GRADIENT_AUTOPREVIEW,
    .PaintsNeutral = true,
};

constexpr ControlText kTexts[] = {
    {IDC_GRADIENT_TREE_LABEL, IDS_GRADIENT_STYLE},
    {IDC_GRADIENT_START_COLOR_LABEL, IDS_GRADIENT_START_COLOR},
    {IDC_GRADIENT_END_COLOR_LABEL, IDS_GRADIENT_END_COLOR},
    {IDC_GRADIENT_STEPS_LABEL, IDS_GRADIENT_STEPS},
    {IDC_GRADIENT_PREVIEW_BUTTON, IDS_GRADIENT_PREVIEW},
};

constexpr ControlGroup kGroups[] = {
    {GRADIENT_STARTCOLOR, {IDC_GRADIENT_START_COLOR_LABEL, IDC_GRADIENT_START_COLOR}},
    {GRADIENT_ENDCOLOR, {IDC_GRADIENT_END_COLOR_LABEL, IDC_GRADIENT_END_COLOR}},
    {GRADIENT_STEPS, {IDC_GRADIENT_STEPS_LABEL, IDC_GRADIENT_STEPS}},
};

// Text offsets add up the sizes of the classes before: 1000 to 1015 are 16 styles, so the second
// class starts at 16, and its 8 styles put the third at 24. Style 2003 thus takes text 16 + 3 =
// 19. A style added to one class moves the offsets of all later ones.
constexpr ClassTableEntry GradientClassTable[] = {
    {IDS_GRADIENT_CLASS_FIRST, GRADIENT_CLASS_LINEAR, 1000, 1015, IDS_GRADIENT_STYLE_FIRST},
    {IDS_GRADIENT_CLASS_FIRST + 1, GRADIENT_CLASS_ANGULAR, 2000, 2007, IDS_GRADIENT_STYLE_FIRST + 16},
    {IDS_GRADIENT_CLASS_FIRST + 2, GRADIENT_CLASS_RECTANGULAR, 3000, 3001, IDS_GRADIENT_STYLE_FIRST + 24},
    {IDS_GRADIENT_CLASS_FIRST + 3, GRADIENT_CLASS_ELLIPTICAL, 4000, 4001, IDS_GRADIENT_STYLE_FIRST + 26},
    {IDS_GRADIENT_CLASS_FIRST + 4, GRADIENT_CLASS_CONICAL, 5000, 5007, IDS_GRADIENT_STYLE_FIRST + 28},
};

constexpr wnd::Range kSteps{GRADIENT_MIN_STEPS, GRADIENT_MAX_STEPS};

} // namespace

CQXGradientDlg::CQXGradientDlg(HWND parent) : OptionDialog(kTraits, parent) {}

int CQXGradientDlg::RunModal(GradientDlgParams& params)
{
    // Set before Run, since the controls are filled and bound through this pointer while Run is
    // still going. The base class keeps its own view of the same record as bytes, to notice what a
    // help handler changes.
    record_ = &params;
    return Run(params);
}

void CQXGradientDlg::LoadKitTexts() { SetKitTexts(*this, IDS_GRADIENT_CAPTION, kTexts); }

int CQXGradientDlg::InitControls()
{
    // Comes first because an empty tree fails the dialog. Filling may also change the record: with
    // only the linear class on offer, a style of 2003 becomes 1000.
    if (!FillGradientTree()) return RESULT_INVALID_PARAMETER;
    ShowControlGroups(*this, kGroups, UiFlags());
    ArrangePreview();
    BindControls();
    return RESULT_SUCCESS;
}

bool CQXGradientDlg::FillGradientTree()
{
    return FillStyleTree(Item<wnd::TreeView>(IDC_GRADIENT_TREE), GradientClassTable, UiFlags(),
                         record_->GradientStyle);
}

void CQXGradientDlg::BindControls()
{
    BindColorButton(IDC_GRADIENT_START_COLOR, record_->StartColor);
    BindColorButton(IDC_GRADIENT_END_COLOR, record_->EndColor);
    // Too few as it stands, but the way to 10 and to 128 leads through a lone 1.
    Numbers().Bind(IDC_GRADIENT_STEPS, record_->Steps, kSteps, kPatientWholeNumber);
}

void CQXGradientDlg::ShowRecord()
{
    // A help handler may have put in a style that is not on offer, which is replaced here as at
    // the start.
    SelectStyle(Item<wnd::TreeView>(IDC_GRADIENT_TREE), record_->GradientStyle);
    ReloadColorButtons();
    Numbers().ShowHeld(IDC_GRADIENT_STEPS);
}

bool CQXGradientDlg::HandleMessage(wnd::Message& message)
{
    return wnd::Dispatch(
               *this, message, wnd::OnNotify(IDC_GRADIENT_TREE, NM_CUSTOMDRAW, &DrawStyleTreeItem),
               wnd::OnTreeSelection(IDC_GRADIENT_TREE, &CQXGradientDlg::OnSelChangedGradientTree)) ||
           OptionDialog::HandleMessage(message);
}

void CQXGradientDlg::DrawPreview(HDC dc, const RECT& area)
{
    // The backdrop has to come first, as the gradient goes on top of it. In a 200 by 150 area the
    // sample is 160 by 110, which leaves a 20-pixel border of backdrop.
    const RECT sample = PaintPreviewBackdrop(dc, area, record_->Bitmap, Picture());
    // Settings that the painter refuses leave just the backdrop.
    EfxPaintGradient(dc, &sample, record_->GradientStyle, record_->StartColor, record_->EndColor,
                     record_->Steps);
}

void CQXGradientDlg::OnSelChangedGradientTree(const NMTREEVIEWA& change)
{
    // Selecting a class heading yields no style, so the record keeps the last one chosen.
    if (const auto style = SelectedStyle(change)) Change(record_->GradientStyle, *style);
}
