/*
 * Lists the properties of an automation object as "name = value" text, taking the names from its
 * type information and the values through Invoke. Failures pass through Check, which turns a
 * failed result into an exception.
 */
#include "examples/automation_text.h"

#include "platform/ansi_text.h"
#include "platform/com/bstr.h"
#include "platform/com/ptr.h"

#include <stdexcept>

namespace {

// Owns its contents; a copy would make two destructors clear the same string or object.
struct Variant : VARIANT {
    Variant() { VariantInit(this); }
    Variant(const Variant&) = delete;
    Variant& operator=(const Variant&) = delete;
    ~Variant() { VariantClear(this); }
};

// Frees the string.
std::string TakeText(BSTR string) { return Narrowed(com::TextOf(com::Bstr(string).get())); }

std::string DescribeColor(COLORREF color)
{
    char text[sizeof "#RRGGBB"];
    // A COLORREF keeps red in its lowest byte, so the channels are taken apart: RGB(255, 128, 0)
    // gives "#FF8000".
    wsprintfA(text, "#%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

std::string DescribeProperty(IDispatch& settings, DISPID id)
{
    DISPPARAMS noArguments{};
    Variant value;
    Check(settings.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &noArguments, &value,
                          nullptr, nullptr));
    // Only colours are unsigned. A font turns into its default property, the name.
    if (value.vt == VT_UI4) return DescribeColor(value.ulVal);
    // VARIANT_ALPHABOOL makes booleans read as words instead of -1 and 0.
    Check(VariantChangeType(&value, &value, VARIANT_ALPHABOOL, VT_BSTR));
    return Narrowed(com::TextOf(value.bstrVal));
}

} // namespace

void Check(HRESULT result)
{
    if (SUCCEEDED(result)) return;
    com::Ptr<IErrorInfo> error;
    BSTR description = nullptr;
    // The object's own description comes first; the bare code serves when there is none.
    if (GetErrorInfo(0, error.put()) == S_OK && SUCCEEDED(error->GetDescription(&description)))
        throw std::runtime_error(TakeText(description));

    char text[sizeof "Error 0x12345678"];
    wsprintfA(text, "Error 0x%08lX", result);
    throw std::runtime_error(text);
}

std::string DescribeProperties(IDispatch& settings)
{
    com::Ptr<ITypeInfo> type;
    Check(settings.GetTypeInfo(0, LOCALE_USER_DEFAULT, type.put()));

    // The properties are numbered from 1, without gaps.
    std::string text;
    BSTR name = nullptr;
    // The first number without documentation ends the list, so that failure is not passed to
    // Check.
    for (DISPID id = 1; SUCCEEDED(type->GetDocumentation(id, &name, nullptr, nullptr, nullptr)); ++id) {
        text += (text.empty() ? "" : ", ") + TakeText(name);
        text += " = " + DescribeProperty(settings, id);
    }
    return text;
}
