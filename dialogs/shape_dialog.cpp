/*
 * Runs the Shape dialog on a copy of the host's record, so that nothing the user edits reaches the
 * host before OK. RunModal sets the record and the copy, InitControls fills and binds the controls
 * from the tables, and ShowRecord brings them in line with the copy. Edits change the copy, from
 * which DrawPreview paints. StoreOnOK then moves a newly chosen image into the host's bitmap and
 * copies back the settings whose controls are shown.
 */
#include "dialogs/shape_dialog.h"

#include "dialogs/frame/fill_image.h"
#include "dialogs/frame/preview_backdrop.h"
#include "dialogs/shape_controls.h"
#include "engine/shape_painter.h"
#include "platform/gdi/geometry.h"

#include <algorithm>
#include <array>
#include <cstring>

using namespace shape_controls;

namespace {

constexpr OptionDialogTraits kTraits{
    .TemplateId = IDD_SHAPE,
    .DlgFrom = DLG_FROM_SHAPE,
    .PreviewId = IDC_SHAPE_PREVIEW,
    .PreviewButtonId = IDC_SHAPE_PREVIEW_BUTTON,
    .ContextHelpFlag = SHAPE_SHOW_CONTEXTHELP,
    .ShowPreviewFlag = SHAPE_SHOW_PREVIEW,
    .AutoPreviewFlag = SHAPE_AUTOPREVIEW,
};

bool HasInnerBevel(UINT shapeStyle)
{
    // The answer only enables or disables controls. For other shapes the inner settings stay in
    // the copy and still go to the painter.
    return shapeStyle == SHAPE_STYLE_SQUARE || shapeStyle == SHAPE_STYLE_ROUNDED_SQUARE ||
           shapeStyle == SHAPE_STYLE_RECTANGLE || shapeStyle == SHAPE_STYLE_ROUNDED_RECTANGLE;
}

} // namespace

CQXShapeDlg::CQXShapeDlg(HWND parent) : OptionDialog(kTraits, parent) {}

int CQXShapeDlg::RunModal(ShapeDlgParams& params)
{
    // Both are set before Run, because InitControls already reads the image from the record and
    // binds the controls to the copy. The record must live until Run returns.
    record_ = &params;
    settings_ = params;
    return Run(params);
}

void CQXShapeDlg::LoadKitTexts() { SetKitTexts(*this, IDS_SHAPE_CAPTION, kTexts); }

int CQXShapeDlg::InitControls()
{
    // With the tree hidden, WriteBackShown leaves the host's ShapeStyle as it is.
    if (HasFlag(SHAPE_NO_TREEVIEW)) {
        Item(IDC_SHAPE_TREE_LABEL).Show(false);
        Item(IDC_SHAPE_TREE).Show(false);
    } else if (!FillShapeTree()) {
        return RESULT_INVALID_PARAMETER;
    }
    ShowControlGroups(*this, kGroups, UiFlags());
    // Browsing needs both flags and a bitmap of the host's, since that is where StoreOnOK puts the
    // chosen image.
    Item(IDC_SHAPE_BROWSE)
        .Show(HasFlag(SHAPE_BACKSTYLE) && HasFlag(SHAPE_BROWSEIMAGE) && record_->BackgroundBitmap);
    ArrangePreview({IDOK, IDCANCEL, IDHELP});
    BindControls();
    return RESULT_SUCCESS;
}

bool CQXShapeDlg::FillShapeTree()
{
    return FillStyleTree(Item<wnd::TreeView>(IDC_SHAPE_TREE), ShapeClassTable, UiFlags(),
                         settings_.ShapeStyle);
}

void CQXShapeDlg::BindControls()
{
    for (const List& list : kLists) {
        // The tiled styles, which come last, are no use without a record for their image.
        const bool untiledOnly = list.Id == IDC_SHAPE_BACK_STYLE && !record_->BackgroundBitmap;
        FillList(Item<wnd::ComboBox>(list.Id), untiledOnly ? list.Items.first(SHAPE_BACK_TILED) : list.Items);
    }
    for (const Number& number : kNumbers)
        Numbers().Bind(number.Id, settings_.*number.Field, number.Range);
    for (const Color& color : kColors)
        BindColorButton(color.Id, settings_.*color.Field);
}

void CQXShapeDlg::ShowRecord()
{
    // As unsigned, a negative style fails the same test: -1 becomes 4294967295. The replacement is
    // made in the copy, so OK writes it back if the list is shown.
    if (static_cast<UINT>(settings_.BackgroundStyle) > SHAPE_BACK_TILED_DITHERED)
        settings_.BackgroundStyle = SHAPE_BACK_SEE_THROUGH;
    SelectStyle(Item<wnd::TreeView>(IDC_SHAPE_TREE), settings_.ShapeStyle);
    // A style that a list lacks, such as a tiled one without its image, leaves it without a selection.
    for (const List& list : kLists) {
        const auto box = Item<wnd::ComboBox>(list.Id);
        // The field keeps its number, so OK returns it unchanged unless the user picks a style.
        if (!box.SelectData(settings_.*list.Field)) box.Select(CB_ERR);
    }
    for (const Number& number : kNumbers)
        Numbers().ShowHeld(number.Id);
    ReloadColorButtons();
    EnableControls();
}

// Each field that the host has changed takes the place of the copy's, and the user's other edits stay. The
// record is all 32-bit fields.
bool CQXShapeDlg::TakeHostChanges(std::span<const std::byte> before)
{
    const std::span<const std::byte> now = Record();
    const std::span<std::byte> copy = std::as_writable_bytes(std::span(&settings_, 1));
    bool changed = false;
    for (std::size_t at = 0; at + sizeof(UINT) <= now.size(); at += sizeof(UINT)) {
        // Compares the record with its own earlier bytes and not with the copy, which is what
        // saves the user's edits. Say a width was 5 and the user made it 8: if the host leaves 5,
        // the copy keeps 8, and if it writes 6, the copy takes 6. `before` must be as long as the
        // record, whose size alone bounds the loop.
        if (std::memcmp(&now[at], &before[at], sizeof(UINT)) == 0) continue;
        std::memcpy(&copy[at], &now[at], sizeof(UINT));
        changed = true;
    }
    return changed;
}

void CQXShapeDlg::EnableControls() const
{
    EnableGroup(std::array{IDC_SHAPE_BROWSE}, HasTiledBackground());
    // Goes by the first and last id, so an inner bevel control is covered only if its id lies
    // between them.
    DlgEnableControlRange(*this, IDC_SHAPE_INNER_STYLE_LABEL, IDC_SHAPE_INNER_SHADOW,
                          HasInnerBevel(settings_.ShapeStyle));
}

bool CQXShapeDlg::HandleMessage(wnd::Message& message)
{
    return wnd::Dispatch(*this, message, wnd::OnNotify(IDC_SHAPE_TREE, NM_CUSTOMDRAW, &DrawStyleTreeItem),
                         wnd::OnTreeSelection(IDC_SHAPE_TREE, &CQXShapeDlg::OnSelChangedShapeTree),
                         wnd::OnCommand(wnd::kAnyId, CBN_SELCHANGE, &CQXShapeDlg::OnSelChangeList),
                         wnd::OnClicked(IDC_SHAPE_BROWSE, &CQXShapeDlg::OnClickedBrowseImage)) ||
           OptionDialog::HandleMessage(message);
}

void CQXShapeDlg::DrawPreview(HDC dc, const RECT& area)
{
    const RECT sample = PaintPreviewBackdrop(dc, area, settings_.Bitmap, Picture());
    // Declared outside the branch so that it lives until the painter has used it.
    krn::BitmapDc tileDc;
    RECT tile{};
    if (HasTiledBackground()) {
        KernelBitmap& image = BackgroundImage();
        tileDc = FillImageDc(image, gdi::SizeOf(sample));
        tile = gdi::RectOf(krn::ViewSize(image));
    }
    // Settings that the painter refuses leave just the backdrop.
    const ShapeDlgParams& shape = settings_;
    // The arguments go by position and many are plain numbers, so two that are swapped would still
    // compile.
    EfxDrawShape(dc, shape.ShapeStyle, &sample, shape.BackColor, tileDc.get(), &tile, shape.BackgroundStyle,
                 shape.ForeColor, shape.FillStyle, shape.BorderColor, shape.BorderStyle,
                 shape.BorderThickness, shape.InnerHiliteColor, shape.InnerShadowColor, shape.InnerStyle,
                 shape.InnerThickness, shape.OuterHiliteColor, shape.OuterShadowColor, shape.OuterStyle,
                 shape.OuterThickness, shape.ShadowXDepth, shape.ShadowYDepth, shape.ShadowColor, nullptr);
}

void CQXShapeDlg::StoreOnOK()
{
    KernelBitmap* const stored = record_->BackgroundBitmap;
    KernelBitmap& image = BackgroundImage();
    if (stored && stored != &image && krn::HasPixels(&image)) MoveImage(*stored, image);
    WriteBackShown();
}

// Only what the user was shown and could change: the host may have changed the rest while it was asked for
// help, and the dialog does not show it.
void CQXShapeDlg::WriteBackShown() const
{
    const auto copy = [&](int id, auto ShapeDlgParams::*field) {
        if (Item(id).IsShown()) record_->*field = settings_.*field;
    };
    copy(IDC_SHAPE_TREE, &ShapeDlgParams::ShapeStyle);
    for (const List& list : kLists)
        copy(list.Id, list.Field);
    for (const Number& number : kNumbers)
        copy(number.Id, number.Field);
    for (const Color& color : kColors)
        copy(color.Id, color.Field);
}

void CQXShapeDlg::OnSelChangedShapeTree(const NMTREEVIEWA& change)
{
    if (const auto style = SelectedStyle(change)) Change(settings_.ShapeStyle, *style);
    // The new shape may gain or lose the inner bevel.
    EnableControls();
}

void CQXShapeDlg::OnSelChangeList(int id)
{
    const auto* const list = std::ranges::find(kLists, id, &List::Id);
    const int selection = Item<wnd::ComboBox>(id).Selection();
    // The handler is bound to any id, so one that is not in the table ends here, as does a list
    // without a selection.
    if (list == std::end(kLists) || selection == CB_ERR) return;
    Change(settings_.*list->Field, selection);
    EnableControls();
}

void CQXShapeDlg::OnClickedBrowseImage()
{
    // The choice is held apart from the host's bitmap until OK, so Cancel leaves that one as it
    // was.
    BrowseForImage(*this, IDS_OPEN_BACKGROUND_IMAGE, browsedImage_);
    RequestPreview();
}

bool CQXShapeDlg::HasTiledBackground() const
{
    const UINT style = settings_.BackgroundStyle;
    return style == SHAPE_BACK_TILED || style == SHAPE_BACK_TILED_DITHERED;
}

KernelBitmap& CQXShapeDlg::BackgroundImage()
{
    if (krn::HasPixels(browsedImage_.get())) return *browsedImage_.get();
    if (krn::HasPixels(record_->BackgroundBitmap)) return *record_->BackgroundBitmap;
    return *standIn_.get();
}
