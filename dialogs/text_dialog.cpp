#include "dialogs/text_dialog.h"

#include "dialogs/angle_text.h"
#include "dialogs/fill_image.h"
#include "dialogs/neutral_paint.h"
#include "dialogs/preview_backdrop.h"
#include "dialogs/text_controls.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/handles.h"

#include <commdlg.h>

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
};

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

void StoreFont(TextDlgParams& record, gdi::Font font)
{
    const gdi::Font replaced(std::exchange(record.Font, font.release()));
}

// Without the terminator.
UINT MaxSampleLength(const TextDlgParams& record)
{
    return record.SampleText && record.SampleTextCapacity > 0 ? record.SampleTextCapacity - 1 : 0;
}

// Selects the first entry for a value that the list lacks.
void FillAndSelect(wnd::ComboBox list, std::span<const StyleItem> items, LPARAM value)
{
    FillList(list, items);
    if (!list.SelectData(value)) list.Select(0);
}

} // namespace

CQXTextDlg::CQXTextDlg(HWND parent) : OptionDialog(kTraits, parent) {}

int CQXTextDlg::RunModal(TextDlgParams* params)
{
    if (!params || ((params->UIFlags & TEXT_SAMPLETEXT) && !params->SampleText))
        return RESULT_INVALID_PARAMETER;
    if ((params->UIFlags & TEXT_FOREIMAGE) && !params->ForegroundBitmap) return RESULT_INVALID_BITMAP;
    record_ = params;
    if (!kAngles.Contains(params->Angle)) params->Angle = 0;
    if (params->SampleText)
        sampleText_.assign(params->SampleText, strnlen(params->SampleText, MaxSampleLength(*params)));

    const bool makesFont = !params->Font;
    if (!makesFont)
        GetObjectA(params->Font, sizeof fontDescription_, &fontDescription_);
    else if (!ReplaceFont(DefaultFont()))
        return RESULT_NO_MEMORY;

    const ScopedNeutralPaint neutral(params->Bitmap);
    const int result = Run(*params);
    // That font was nobody's choice and only served the preview.
    if (result == RESULT_DIALOG_OK && makesFont && !HasFlag(TEXT_FONT)) StoreFont(*params, nullptr);
    return result;
}

void CQXTextDlg::LoadKitTexts() { SetKitTexts(*this, IDS_TEXT_CAPTION, kTexts); }

int CQXTextDlg::InitControls()
{
    ShowControlGroups(*this, kGroups, UiFlags());
    if (!HasFlag(TEXT_BROWSEIMAGE)) Item(IDC_TEXT_BROWSE).Show(false);
    ArrangePreview();
    FillControls();
    EnableControls();
    return RESULT_SUCCESS;
}

void CQXTextDlg::FillControls()
{
    Item(IDC_TEXT_SAMPLE).SetText(sampleText_);
    FillAndSelect(Item<wnd::ComboBox>(IDC_TEXT_STYLE), kStyleItems, record_->TextStyle);
    FillAndSelect(Item<wnd::ComboBox>(IDC_TEXT_HORIZONTAL), kHorizontalItems,
                  record_->Align & EFX_TEXT_HORIZONTAL_MASK);
    FillAndSelect(Item<wnd::ComboBox>(IDC_TEXT_VERTICAL), kVerticalItems,
                  record_->Align & EFX_TEXT_VERTICAL_MASK);
    Item<wnd::Button>(IDC_TEXT_WORD_WRAP).SetChecked(record_->WordWrap);
    Item<wnd::Edit>(IDC_TEXT_ANGLE).LimitText(kMaxAngleLength);
    Item(IDC_TEXT_ANGLE).SetText(FormatAngle(record_->Angle));
    Item<wnd::Button>(IDC_TEXT_USE_IMAGE).SetChecked(record_->EnableUseForegroundImage);
    BindNumberEdit(IDC_TEXT_SHADOW_X, record_->ShadowXDepth, kShadowDepths);
    BindNumberEdit(IDC_TEXT_SHADOW_Y, record_->ShadowYDepth, kShadowDepths);
    ShowHeldNumber(IDC_TEXT_SHADOW_X);
    ShowHeldNumber(IDC_TEXT_SHADOW_Y);
    BindColorButton(IDC_TEXT_COLOR, record_->Color);
    BindColorButton(IDC_TEXT_BORDER_COLOR, record_->HiliteColor);
    BindColorButton(IDC_TEXT_SHADOW_COLOR, record_->ShadowColor);
}

void CQXTextDlg::EnableControls() const
{
    const StyleNeeds needs = NeedsOf(record_->TextStyle);
    DlgEnableControlRange(*this, IDC_TEXT_BORDER_COLOR_LABEL, IDC_TEXT_BORDER_COLOR, needs.HiliteColor);
    DlgEnableControlRange(*this, IDC_TEXT_SHADOW_BOX, IDC_TEXT_SHADOW_COLOR, needs.ShadowColor);
    DlgEnableControlRange(*this, IDC_TEXT_SHADOW_X_LABEL, IDC_TEXT_SHADOW_Y, needs.ShadowDepth);
    Item(IDC_TEXT_WORD_WRAP).Enable(record_->Angle == 0);
    Item(IDC_TEXT_BROWSE).Enable(record_->EnableUseForegroundImage);
}

bool CQXTextDlg::HandleMessage(wnd::Message& message)
{
    constexpr wnd::IdRange kAlignmentLists{IDC_TEXT_HORIZONTAL, IDC_TEXT_VERTICAL};
    constexpr wnd::IdRange kDepthEdits{IDC_TEXT_SHADOW_X, IDC_TEXT_SHADOW_Y};
    return wnd::Dispatch(*this, message,
                         wnd::OnCommand(IDC_TEXT_SAMPLE, EN_CHANGE, &CQXTextDlg::OnChangeSampleText),
                         wnd::OnCommand(IDC_TEXT_STYLE, CBN_SELCHANGE, &CQXTextDlg::OnSelChangeStyle),
                         wnd::OnCommand(kAlignmentLists, CBN_SELCHANGE, &CQXTextDlg::OnSelChangeAlignment),
                         wnd::OnClicked(IDC_TEXT_WORD_WRAP, &CQXTextDlg::OnClickedWordWrap),
                         wnd::OnCommand(IDC_TEXT_ANGLE, EN_CHANGE, &CQXTextDlg::OnChangeAngle),
                         wnd::OnCommand(IDC_TEXT_ANGLE, EN_KILLFOCUS, &CQXTextDlg::OnKillFocusAngle),
                         wnd::OnClicked(IDC_TEXT_FONT, &CQXTextDlg::OnClickedFont),
                         wnd::OnClicked(IDC_TEXT_USE_IMAGE, &CQXTextDlg::OnClickedUseImage),
                         wnd::OnClicked(IDC_TEXT_BROWSE, &CQXTextDlg::OnClickedBrowseImage),
                         wnd::OnCommand(kDepthEdits, EN_CHANGE, &CQXTextDlg::OnChangeShadowDepth),
                         wnd::OnCommand(kDepthEdits, EN_KILLFOCUS, &CQXTextDlg::OnKillFocusShadowDepth)) ||
           OptionDialog::HandleMessage(message);
}

void CQXTextDlg::DrawPreview(HDC dc, const RECT& area)
{
    const TextDlgParams& text = *record_;
    const RECT sample = PaintPreviewBackdrop(dc, area, text.Bitmap);
    krn::BitmapDc foreground;
    if (text.EnableUseForegroundImage && text.ForegroundBitmap)
        foreground = FillImageDc(*text.ForegroundBitmap, gdi::SizeOf(sample));
    const UINT flags = text.TextStyle | text.Align | (text.WordWrap ? EFX_TEXT_WORD_WRAP : 0);
    // Settings that the painter refuses leave just the backdrop.
    EfxDrawText(dc, sampleText_.c_str(), &sample, text.Angle, flags, text.ShadowXDepth, text.ShadowYDepth,
                text.Color, text.ShadowColor, text.HiliteColor, text.Font, foreground.get());
}

void CQXTextDlg::OnOK()
{
    if (!TakeShownNumbers()) return;
    if (record_->SampleText && record_->SampleTextCapacity > 0)
        record_->SampleText[sampleText_.copy(record_->SampleText, MaxSampleLength(*record_))] = '\0';
    End(IDOK);
}

void CQXTextDlg::OnChangeSampleText()
{
    Change(sampleText_, Item(IDC_TEXT_SAMPLE).Text().substr(0, MaxSampleLength(*record_)));
}

void CQXTextDlg::OnSelChangeStyle()
{
    Change(record_->TextStyle, Item<wnd::ComboBox>(IDC_TEXT_STYLE).SelectedData());
    EnableControls();
}

void CQXTextDlg::OnSelChangeAlignment()
{
    Change(record_->Align, Item<wnd::ComboBox>(IDC_TEXT_HORIZONTAL).SelectedData() |
                               Item<wnd::ComboBox>(IDC_TEXT_VERTICAL).SelectedData());
}

void CQXTextDlg::OnClickedWordWrap()
{
    Change(record_->WordWrap, Item<wnd::Button>(IDC_TEXT_WORD_WRAP).IsChecked());
}

void CQXTextDlg::OnChangeAngle()
{
    const std::string text = Item(IDC_TEXT_ANGLE).Text();
    // A full turn that came with the record stays one for as long as the edit says so.
    if (const auto angle = ReadAngle(text); angle && *angle != record_->Angle)
        StoreAngle(*angle);
    else if (!angle && !IsUnfinishedAngle(text))
        Refuse(IDC_TEXT_ANGLE);
    EnableControls();
}

// The edit is then to show what it was taken for.
void CQXTextDlg::OnKillFocusAngle()
{
    const auto angle = ReadAngle(Item(IDC_TEXT_ANGLE).Text());
    if (!angle) return RequireNumber(IDC_TEXT_ANGLE);
    if (*angle != record_->Angle || *angle == 0) StoreAngle(*angle);
    EnableControls();
    const auto quiet = IgnoreControls();
    Item(IDC_TEXT_ANGLE).SetText(FormatAngle(record_->Angle));
}

void CQXTextDlg::StoreAngle(std::int64_t angle)
{
    Change(record_->Angle, static_cast<int>(angle % kFullTurn));
}

bool CQXTextDlg::ShowsAcceptedText(int editId) const
{
    if (editId == IDC_TEXT_ANGLE) return ReadAngle(Item(IDC_TEXT_ANGLE).Text()).has_value();
    return OptionDialog::ShowsAcceptedText(editId);
}

bool CQXTextDlg::TakeShownNumbers()
{
    if (!OptionDialog::TakeShownNumbers()) return false;
    const auto edit = Item(IDC_TEXT_ANGLE);
    if (!edit.IsShown()) return true;
    const auto angle = ReadAngle(edit.Text());
    if (!angle) {
        Refuse(IDC_TEXT_ANGLE);
        return false;
    }
    if (*angle != record_->Angle) StoreAngle(*angle);
    return true;
}

void CQXTextDlg::OnClickedFont()
{
    LOGFONTA description = fontDescription_;
    CHOOSEFONTA chooser{.lStructSize = sizeof chooser,
                        .hwndOwner = Handle(),
                        .lpLogFont = &description,
                        .Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_EFFECTS | CF_TTONLY,
                        .rgbColors = record_->Color};
    if (!ChooseFontA(&chooser) || !ReplaceFont(description)) return;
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
    if (krn::HasPixels(browsed.get()) && record_->ForegroundBitmap)
        MoveImage(*record_->ForegroundBitmap, *browsed.get());
    RequestPreview();
}

void CQXTextDlg::OnChangeShadowDepth(int id)
{
    if (const auto depth = TypedNumber(id))
        Change(id == IDC_TEXT_SHADOW_X ? record_->ShadowXDepth : record_->ShadowYDepth, *depth);
}

bool CQXTextDlg::ReplaceFont(LOGFONTA description)
{
    description.lfOrientation = record_->Angle;
    gdi::Font font(CreateFontIndirectA(&description));
    if (!font) return false;
    StoreFont(*record_, std::move(font));
    fontDescription_ = description;
    return true;
}
