/*
 * Edits a text's settings directly in the host's record, while the sample text stays in a string
 * of the dialog's own until OK. RunModal checks the record and sees to a font before it calls Run,
 * because the overrides reach everything through record_. The handlers write a choice to the
 * record and, where other controls depend on it, enable or disable those. DrawPreview paints from
 * the same record and string, so it shows choices that have not been confirmed.
 */
#include "dialogs/text_dialog.h"

#include "dialogs/frame/angle_text.h"
#include "dialogs/frame/fill_image.h"
#include "dialogs/frame/preview_backdrop.h"
#include "dialogs/text_controls.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/handles.h"

#include <commdlg.h>

#include <array>
#include <cstring>
#include <utility>

using namespace text_controls;

namespace {

constexpr OptionDialogTraits kTraits{
    .TemplateId = IDD_TEXT,
    .DlgFrom = DLG_FROM_TEXT,
    .PreviewId = IDC_TEXT_PREVIEW,
    .PreviewButtonId = IDC_TEXT_PREVIEW_BUTTON,
    .ContextHelpFlag = TEXT_SHOW_CONTEXTHELP,
    .ShowPreviewFlag = TEXT_SHOW_PREVIEW,
    .AutoPreviewFlag = TEXT_AUTOPREVIEW,
    .PaintsNeutral = true,
};

// Also the test for an angle from the host: one outside a full turn either way becomes 0, in
// RunModal and, when the angle is on offer, in ShowRecord.
constexpr wnd::Range kAngles{-kFullTurn, kFullTurn};
constexpr wnd::Range kShadowDepths{-5000, 5000};

LOGFONTA DefaultFont()
{
    return {.lfHeight = -12,
            .lfWeight = FW_NORMAL,
            .lfCharSet = DEFAULT_CHARSET,
            .lfOutPrecision = OUT_STROKE_PRECIS,
            .lfClipPrecision = CLIP_STROKE_PRECIS,
            .lfQuality = DRAFT_QUALITY,
            .lfFaceName = "Tahoma"};
}

// Hands the font over to the record. The old handle moves into a local owner, which deletes it on
// return, when the record already holds the new one. An empty font just clears the field.
void StoreFont(TextDlgParams& record, gdi::Font font)
{
    const gdi::Font replaced(std::exchange(record.Font, font.release()));
}

// Without the terminator.
UINT MaxSampleLength(const TextDlgParams& record)
{
    // A capacity of 32 gives 31, and a capacity of 1 gives 0. The capacity is tested first because
    // 0 less 1 would become a huge UINT.
    return record.SampleText && record.SampleTextCapacity > 0 ? record.SampleTextCapacity - 1 : 0;
}

// Reading stops one short of the capacity, so a buffer that lacks a terminator is not read past
// its end: "abcd" in a capacity of 4 gives "abc".
std::string SampleTextOf(const TextDlgParams& record)
{
    return record.SampleText
               ? std::string(record.SampleText, strnlen(record.SampleText, MaxSampleLength(record)))
               : std::string();
}

// Selects the first entry for a value that the list lacks, and answers the value selected.
LPARAM SelectOrFirst(wnd::ComboBox list, LPARAM value)
{
    if (!list.SelectData(value)) list.Select(0);
    return list.SelectedData();
}

} // namespace

CQXTextDlg::CQXTextDlg(HWND parent) : OptionDialog(kTraits, parent) {}

int CQXTextDlg::RunModal(TextDlgParams& params)
{
    // Both refusals come before the first change to the record, so a refused record is left as it
    // was.
    if ((params.UIFlags & TEXT_SAMPLETEXT) && !params.SampleText) return RESULT_INVALID_PARAMETER;
    if ((params.UIFlags & TEXT_FOREIMAGE) && !params.ForegroundBitmap) return RESULT_INVALID_BITMAP;
    record_ = &params;
    // Corrected before a font is made, since ReplaceFont copies the angle into the font's
    // orientation.
    if (!kAngles.Contains(params.Angle)) params.Angle = 0;
    // Both copies start equal. sampleText_ then follows the user, while hostSample_ remains the
    // baseline by which TakeHostChanges recognises a change from the host.
    hostSample_ = sampleText_ = SampleTextOf(params);

    // Noted now, because ReplaceFont fills the field and it could not be told after Run whose font
    // it was.
    const bool makesFont = !params.Font;
    if (!makesFont)
        GetObjectA(params.Font, sizeof fontDescription_, &fontDescription_);
    else if (!ReplaceFont(DefaultFont()))
        return RESULT_NO_MEMORY;

    const int result = Run(params);
    // That font was nobody's choice and only served the preview.
    if (result == RESULT_DIALOG_OK && makesFont && !HasFlag(TEXT_FONT)) StoreFont(params, nullptr);
    return result;
}

void CQXTextDlg::LoadKitTexts() { SetKitTexts(*this, IDS_TEXT_CAPTION, kTexts); }

int CQXTextDlg::InitControls()
{
    ShowControlGroups(*this, kGroups, UiFlags());
    // The button shares a group with the image's check box, so it can only be hidden after the
    // groups have been shown.
    if (!HasFlag(TEXT_BROWSEIMAGE)) Item(IDC_TEXT_BROWSE).Show(false);
    ArrangePreview();
    FillControls();
    return RESULT_SUCCESS;
}

// Sets up limits, lists and bindings. ShowRecord selects entries by value, so the lists must be
// filled before it runs.
void CQXTextDlg::FillControls()
{
    const auto sample = Item<wnd::Edit>(IDC_TEXT_SAMPLE);
    // The edit takes no more than the record keeps. A limit of 0 would lift it, and a buffer with room for
    // its terminator only keeps no text at all.
    if (const UINT length = MaxSampleLength(*record_); length > 0)
        sample.LimitText(static_cast<int>(length));
    else
        sample.Send(EM_SETREADONLY, TRUE);
    FillList(Item<wnd::ComboBox>(IDC_TEXT_STYLE), kStyleItems);
    FillList(Item<wnd::ComboBox>(IDC_TEXT_HORIZONTAL), kHorizontalItems);
    FillList(Item<wnd::ComboBox>(IDC_TEXT_VERTICAL), kVerticalItems);
    Item<wnd::Edit>(IDC_TEXT_ANGLE).LimitText(kMaxAngleLength);
    Numbers().Bind(IDC_TEXT_ANGLE, record_->Angle, kAngles, kAngleNumber);
    Numbers().Bind(IDC_TEXT_SHADOW_X, record_->ShadowXDepth, kShadowDepths);
    Numbers().Bind(IDC_TEXT_SHADOW_Y, record_->ShadowYDepth, kShadowDepths);
    BindColorButton(IDC_TEXT_COLOR, record_->Color);
    BindColorButton(IDC_TEXT_BORDER_COLOR, record_->HiliteColor);
    BindColorButton(IDC_TEXT_SHADOW_COLOR, record_->ShadowColor);
}

void CQXTextDlg::ShowRecord()
{
    // Set again only when it differs, so that the caret of a user typing in it stays.
    if (const auto sample = Item(IDC_TEXT_SAMPLE); sample.Text() != sampleText_) sample.SetText(sampleText_);
    // A value that a list lacks gives way to the entry shown, so that the host is not left one that the user
    // never saw. Where the list is not shown, the record's value stays.
    const auto style = SelectOrFirst(Item<wnd::ComboBox>(IDC_TEXT_STYLE), record_->TextStyle);
    if (HasFlag(TEXT_STYLE)) record_->TextStyle = static_cast<int>(style);
    constexpr UINT kAlignMask = EFX_TEXT_HORIZONTAL_MASK | EFX_TEXT_VERTICAL_MASK;
    const auto horizontal =
        SelectOrFirst(Item<wnd::ComboBox>(IDC_TEXT_HORIZONTAL), record_->Align & EFX_TEXT_HORIZONTAL_MASK);
    const auto vertical =
        SelectOrFirst(Item<wnd::ComboBox>(IDC_TEXT_VERTICAL), record_->Align & EFX_TEXT_VERTICAL_MASK);
    // Bits of Align outside the two masks are kept; those inside give way to the entries now
    // selected.
    if (HasFlag(TEXT_ALIGN)) record_->Align = (record_->Align & ~kAlignMask) | horizontal | vertical;
    if (HasFlag(TEXT_ANGLE) && !kAngles.Contains(record_->Angle)) record_->Angle = 0;
    Item<wnd::Button>(IDC_TEXT_WORD_WRAP).SetChecked(record_->WordWrap);
    Item<wnd::Button>(IDC_TEXT_USE_IMAGE).SetChecked(record_->EnableUseForegroundImage);
    for (const int id : {IDC_TEXT_ANGLE, IDC_TEXT_SHADOW_X, IDC_TEXT_SHADOW_Y})
        Numbers().ShowHeld(id);
    ReloadColorButtons();
    // Comes last because it reads the style and the angle, which may just have been corrected
    // above.
    EnableControls();
}

// The sample text is the dialog's own until OK, so the record's buffer is looked at apart.
bool CQXTextDlg::TakeHostChanges(std::span<const std::byte> before)
{
    const bool changed = OptionDialog::TakeHostChanges(before);
    std::string held = SampleTextOf(*record_);
    // The comparison is with hostSample_, not sampleText_, so that typing does not count as a
    // change by the host. If the buffer held "A" and the user typed "B", the "B" stays while the
    // buffer still says "A"; once the host writes "C", that replaces it.
    if (held == hostSample_) return changed;
    sampleText_ = hostSample_ = std::move(held);
    return true;
}

void CQXTextDlg::EnableControls() const
{
    // The shadow's box is in the groups of both the colour and the offsets: every style with offsets has a
    // colour too, so the box follows the colour.
    EnableControlGroups(*this, kGroups, kStyleDependentGroups, NeedsOf(record_->TextStyle).Groups());
    // Word wrap is on offer only at angle 0. Its value in the record is not touched here, so a
    // return to 0 finds the earlier choice.
    EnableGroup(std::array{IDC_TEXT_WORD_WRAP}, record_->Angle == 0);
    EnableGroup(std::array{IDC_TEXT_BROWSE}, record_->EnableUseForegroundImage != FALSE);
}

bool CQXTextDlg::HandleMessage(wnd::Message& message)
{
    constexpr wnd::IdRange kAlignmentLists{IDC_TEXT_HORIZONTAL, IDC_TEXT_VERTICAL};
    // The dialog's own handlers are tried first, and the base class gets the message only when
    // none of them took it.
    return wnd::Dispatch(*this, message,
                         wnd::OnCommand(IDC_TEXT_SAMPLE, EN_CHANGE, &CQXTextDlg::OnChangeSampleText),
                         wnd::OnCommand(IDC_TEXT_STYLE, CBN_SELCHANGE, &CQXTextDlg::OnSelChangeStyle),
                         wnd::OnCommand(kAlignmentLists, CBN_SELCHANGE, &CQXTextDlg::OnSelChangeAlignment),
                         wnd::OnClicked(IDC_TEXT_WORD_WRAP, &CQXTextDlg::OnClickedWordWrap),
                         wnd::OnClicked(IDC_TEXT_FONT, &CQXTextDlg::OnClickedFont),
                         wnd::OnClicked(IDC_TEXT_USE_IMAGE, &CQXTextDlg::OnClickedUseImage),
                         wnd::OnClicked(IDC_TEXT_BROWSE, &CQXTextDlg::OnClickedBrowseImage)) ||
           OptionDialog::HandleMessage(message);
}

void CQXTextDlg::DrawPreview(HDC dc, const RECT& area)
{
    const TextDlgParams& text = *record_;
    const RECT sample = PaintPreviewBackdrop(dc, area, text.Bitmap, Picture());
    // Declared outside the condition because it has to live until the text is drawn. It stays
    // empty unless the image is both switched on and present.
    krn::BitmapDc foreground;
    if (text.EnableUseForegroundImage && text.ForegroundBitmap)
        foreground = FillImageDc(*text.ForegroundBitmap, gdi::SizeOf(sample));
    const UINT flags = text.TextStyle | text.Align | (text.WordWrap ? EFX_TEXT_WORD_WRAP : 0);
    // Settings that the painter refuses leave just the backdrop.
    EfxDrawText(dc, sampleText_.c_str(), &sample, text.Angle, flags, text.ShadowXDepth, text.ShadowYDepth,
                text.Color, text.ShadowColor, text.HiliteColor, text.Font, foreground.get());
}

void CQXTextDlg::StoreOnOK()
{
    // copy() answers the number of characters copied, which is where the terminator belongs. With
    // a capacity of 4, "hello" puts "hel" in the buffer and the terminator at index 3, its last
    // byte.
    if (record_->SampleText && record_->SampleTextCapacity > 0)
        record_->SampleText[sampleText_.copy(record_->SampleText, MaxSampleLength(*record_))] = '\0';
}

void CQXTextDlg::OnChangeSampleText()
{
    // Cut again although the edit has a limit: an edit's limit holds back typing but not text set
    // by a program, and a record without room for text sets no limit at all.
    Change(sampleText_, Item(IDC_TEXT_SAMPLE).Text().substr(0, MaxSampleLength(*record_)));
}

void CQXTextDlg::OnSelChangeStyle()
{
    Change(record_->TextStyle, Item<wnd::ComboBox>(IDC_TEXT_STYLE).SelectedData());
    EnableControls();
}

// Both lists are read whichever one changed, since Align holds the two choices in one value.
void CQXTextDlg::OnSelChangeAlignment()
{
    Change(record_->Align, Item<wnd::ComboBox>(IDC_TEXT_HORIZONTAL).SelectedData() |
                               Item<wnd::ComboBox>(IDC_TEXT_VERTICAL).SelectedData());
}

void CQXTextDlg::OnClickedWordWrap()
{
    Change(record_->WordWrap, Item<wnd::Button>(IDC_TEXT_WORD_WRAP).IsChecked());
}

void CQXTextDlg::OnNumberChanged(int editId)
{
    // Of the numbers, only the angle decides whether another control is enabled, namely word wrap.
    // The base class is told of every number.
    if (editId == IDC_TEXT_ANGLE) EnableControls();
    OptionDialog::OnNumberChanged(editId);
}

void CQXTextDlg::OnClickedFont()
{
    // The chooser writes into a copy, so cancelling it, or failing to make the font, leaves
    // fontDescription_ as it was.
    LOGFONTA description = fontDescription_;
    CHOOSEFONTA chooser{.lStructSize = sizeof chooser,
                        .hwndOwner = Handle(),
                        .lpLogFont = &description,
                        .Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS | CF_TTONLY,
                        .rgbColors = record_->Color};
    if (!ChooseFontA(&chooser) || !ReplaceFont(description)) return;
    // CF_EFFECTS lets the user pick a colour along with the font, so the text's colour changes
    // here too and its button has to be loaded again.
    record_->Color = chooser.rgbColors;
    ReloadColorButtons();
    RequestPreview();
}

void CQXTextDlg::OnClickedUseImage()
{
    Change(record_->EnableUseForegroundImage, Item<wnd::Button>(IDC_TEXT_USE_IMAGE).IsChecked());
    EnableControls();
}

void CQXTextDlg::OnClickedBrowseImage()
{
    // The host can exchange the record while it is asked for help, so it is looked up only afterwards.
    krn::OwnedBitmap browsed;
    BrowseForImage(*this, IDS_OPEN_FOREGROUND_IMAGE, browsed);
    // RunModal tested ForegroundBitmap only in the record it was given, and only with
    // TEXT_FOREIMAGE, hence the second test. When browsing brings no pixels, the present image
    // stays.
    if (krn::HasPixels(browsed.get()) && record_->ForegroundBitmap)
        MoveImage(*record_->ForegroundBitmap, *browsed.get());
    RequestPreview();
}

bool CQXTextDlg::ReplaceFont(LOGFONTA description)
{
    // Only this function's own copy gets the angle until the font exists. An angle changed later
    // does not remake the font; DrawPreview passes it to the painter separately.
    description.lfOrientation = record_->Angle;
    gdi::Font font(CreateFontIndirectA(&description));
    if (!font) return false;
    // The record and fontDescription_ change together, and only after the font was made, so the
    // chooser next opens on the font in use.
    StoreFont(*record_, std::move(font));
    fontDescription_ = description;
    return true;
}
