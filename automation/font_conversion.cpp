#include "automation/font_conversion.h"

#include "platform/ansi_text.h"
#include "platform/com/bstr.h"

#include <olectl.h>

#include <cstring>

namespace {

constexpr int kPointsPerInch = 72;

// A currency value counts in ten-thousandths.
CY SizeInPoints(int points) { return {.int64 = points * 10'000LL}; }

int PointsOf(const LOGFONTA& font)
{
    if (font.lfHeight > 0) return font.lfHeight;
    return MulDiv(-font.lfHeight, kPointsPerInch, GetDeviceCaps(gdi::ScreenDc().get(), LOGPIXELSY));
}

} // namespace

HRESULT MakeDefaultFontObject(com::Ptr<IFontDisp>& font)
{
    wchar_t face[] = L"Times New Roman";
    FONTDESC description{.cbSizeofstruct = sizeof description,
                         .lpstrName = face,
                         .cySize = SizeInPoints(12),
                         .sWeight = FW_NORMAL,
                         .sCharset = DEFAULT_CHARSET};
    return OleCreateFontIndirect(&description, IID_IFontDisp, reinterpret_cast<void**>(font.put()));
}

gdi::Font GdiFontLike(const com::Ptr<IFontDisp>& font)
{
    const auto object = font.As<IFont>();
    HFONT lent = nullptr;
    LOGFONTA description{};
    if (!object || FAILED(object->get_hFont(&lent)) || !GetObjectA(lent, sizeof description, &description))
        return nullptr;
    return gdi::Font(CreateFontIndirectA(&description));
}

com::Ptr<IFontDisp> FontObjectLike(HFONT font)
{
    LOGFONTA description{};
    com::Ptr<IFontDisp> made;
    if (!GetObjectA(font, sizeof description, &description) || FAILED(MakeDefaultFontObject(made))) return {};

    const auto object = made.As<IFont>();
    const std::string_view face(description.lfFaceName, strnlen(description.lfFaceName, LF_FACESIZE));
    if (FAILED(object->put_Name(com::MakeBstr(Widened(face)).get()))) return {};
    object->put_Size(SizeInPoints(PointsOf(description)));
    // Bold first: it sets a weight of its own, which the true one then replaces.
    object->put_Bold(description.lfWeight > FW_BOLD);
    object->put_Italic(description.lfItalic != 0);
    object->put_Underline(description.lfUnderline != 0);
    object->put_Strikethrough(description.lfStrikeOut != 0);
    object->put_Weight(static_cast<short>(description.lfWeight));
    object->put_Charset(description.lfCharSet);
    return made;
}
