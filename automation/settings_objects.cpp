#include "automation/settings_objects.h"

#include "platform/ansi_text.h"
#include "platform/com/bstr.h"

#include <algorithm>
#include <span>

namespace {

// Cuts the text short if need be, though never in the middle of a double-byte character.
void CopyText(const std::string& text, std::span<char> buffer)
{
    const char* end = text.c_str();
    while (*end != '\0' && CharNextA(end) - text.c_str() < std::ssize(buffer))
        end = CharNextA(end);
    *std::copy(text.c_str(), end, buffer.begin()) = '\0';
}

} // namespace

STDMETHODIMP TextObject::get_SampleText(BSTR* text)
{
    return ReturnRead(text, [](Settings& settings) {
        return com::MakeBstr(Widened(settings.SampleText->data())).release();
    });
}

STDMETHODIMP TextObject::put_SampleText(BSTR text)
{
    return UseSettings([&](Settings& settings) {
        CopyText(Narrowed(com::TextOf(text)), *settings.SampleText);
        return S_OK;
    });
}

STDMETHODIMP TextObject::get_Font(IFontDisp** font)
{
    return ReturnRead(font, [](Settings& settings) { return com::Ptr(settings.Font).release(); });
}

STDMETHODIMP TextObject::put_Font(IFontDisp* font)
{
    return UseSettings([&](Settings& settings) {
        if (!font) return S_OK;
        const auto given = com::Ptr(font).As<IFont>();
        com::Ptr<IFont> clone;
        if (const HRESULT result = given ? given->Clone(clone.put()) : E_NOINTERFACE; FAILED(result))
            return result;
        const auto copy = clone.As<IFontDisp>();
        if (!copy) return E_NOINTERFACE;
        settings.Font = copy;
        return S_OK;
    });
}
