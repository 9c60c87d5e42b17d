/*
 * Draws settings and images from the dice, hands them over and returns a text that tells what was
 * drawn. A table pairs property names with functions that draw a likely value, and PutNumbers
 * offers the whole table to the settings object that the dialog kind names. PutRandomSettings adds
 * the flags and, for an object with text, the sample and font. The order of the draws decides what
 * a seed gives, so a new draw shifts those after it.
 */
#include "tests/soak/random_settings.h"

#include "platform/ansi_text.h"
#include "platform/com/bstr.h"

#include <ocidl.h>

#include <climits>
#include <string_view>

namespace {

using Draw = long (*)(Dice&);

// The bounds are template arguments so that each range is a plain function that fits Draw, which
// carries no other data.
template <int First, int Last>
long Between(Dice& dice)
{
    return dice.Between(First, Last);
}

// Styles are numbered from the thousand of their class.
template <int LastClass>
long Style(Dice& dice)
{
    constexpr int kClassSizes[] = {2, 2, 8, 36, 555};
    // Class and size are drawn apart: class 3 with size 36 gives 3000 to 3035, and size 555 may
    // follow any class. Low offsets are the likeliest, since each size allows them.
    const int first = 1000 * dice.Between(1, LastClass);
    return first + dice.Between(0, dice.OneOf(kClassSizes) - 1);
}

long Color(Dice& dice) { return dice.OneIn(10) ? dice.Bits() : dice.Color(); }
long Fill(Dice& dice) { return dice.OneIn(2) ? dice.Between(0, 6) : Style<5>(dice); }

struct Property {
    const wchar_t* Name;
    Draw Plausible;
};

// Of all five settings objects; each takes those that it knows.
constexpr Property kProperties[] = {
    {L"Align", Between<0, 8>},
    {L"Angle", Between<-3600, 3600>},
    {L"BackColor", Color},
    {L"BackgroundStyle", Between<0, 4>},
    {L"BorderColor", Color},
    {L"BorderStyle", Between<0, 5>},
    {L"BorderThickness", Between<0, 12>},
    {L"Color", Color},
    {L"Delay", Between<0, 50>},
    {L"EffectStyle", Style<24>},
    {L"EnableUseForegroundImage", Between<0, 1>},
    {L"EndColor", Color},
    {L"FillStyle", Between<0, 7>},
    {L"ForeColor", Color},
    {L"GradientStyle", Style<5>},
    {L"Grain", Between<1, 60>},
    {L"HiliteColor", Color},
    {L"InnerHiliteColor", Color},
    {L"InnerShadowColor", Color},
    {L"InnerStyle", Between<0, 2>},
    {L"InnerThickness", Between<0, 12>},
    {L"MaxPass", Between<1, 3>},
    {L"OuterHiliteColor", Color},
    {L"OuterShadowColor", Color},
    {L"OuterStyle", Between<0, 2>},
    {L"OuterThickness", Between<0, 12>},
    {L"ShadowColor", Color},
    {L"ShadowXDepth", Between<-20, 20>},
    {L"ShadowYDepth", Between<-20, 20>},
    {L"ShapeStyle", Style<11>},
    {L"StartColor", Color},
    {L"Steps", Between<2, 256>},
    {L"TextStyle", Between<0, 11>},
    {L"TransitionStyle", Fill},
    {L"Transparent", Between<0, 1>},
    {L"TransparentColor", Color},
    {L"WandColor", Color},
    {L"WandThickness", Between<0, 8>},
    {L"WordWrap", Between<0, 1>},
};

// Values listed twice have twice the share of the draws.
constexpr long kExtremes[] = {LONG_MIN, SHRT_MIN, SHRT_MIN, -5000,    -1,       0,       0,
                              1,        257,      5000,     SHRT_MAX, SHRT_MAX, LONG_MAX};

std::string PutNumbers(IDispatch* object, Dice& dice)
{
    std::string description;
    for (const Property& property : kProperties) {
        // Drawn before it is known whether the object takes the property, so the dice move on even
        // when the put fails. A failed put is only left out of the description.
        const long value = dice.OneIn(6) ? dice.OneOf(kExtremes) : property.Plausible(dice);
        if (SUCCEEDED(PutByName(object, property.Name, value)))
            description += ' ' + Narrowed(property.Name) + '=' + std::to_string(value);
    }
    return description;
}

std::string PutTextAndFont(const com::Ptr<IVELMRasterTextEfx>& text, Dice& dice)
{
    constexpr int kLengths[] = {0, 1, 12, 12, 80, 263, 264, 5000};
    constexpr int kPointSizes[] = {0, 1, 8, 12, 12, 24, 72, 500};
    constexpr int kCurrencyUnit = 10'000;
    // The last is half of a surrogate pair, which alone is not valid UTF-16.
    constexpr std::wstring_view kLetters = L"Wavy jig   &%\t\r\n\xE9\x20AC\x4E2D\xD800";

    std::wstring sample(dice.OneOf(kLengths), L' ');
    for (wchar_t& letter : sample)
        letter = dice.OneOf(kLetters);
    text->put_SampleText(com::MakeBstr(sample).get());
    const int points = dice.OneOf(kPointSizes);
    // A currency value counts ten-thousandths, so 12 points are stored as 120,000. The size is set
    // on the font object that the text hands out.
    Read(text, &IVELMRasterTextEfx::get_Font).As<IFont>()->put_Size({.int64 = points * kCurrencyUnit});
    return " SampleText=" + std::to_string(sample.size()) + " letters, Font=" + std::to_string(points) + "pt";
}

// Three bits in four are set, or few dialogs would have much to show.
long RandomFlags(Dice& dice)
{
    // One time in ten the flags are uniform: none set, or with -1 all of them.
    if (dice.OneIn(10)) return dice.OneIn(2) ? 0 : -1;
    const auto some = dice.Bits();
    return some | dice.Bits();
}

} // namespace

std::string PutRandomSettings(const Server& server, const DialogKind& kind, Dice& dice)
{
    const long flags = RandomFlags(dice);
    server->put_UIFlags(flags);
    server->put_ShowHelpButton(dice.OneIn(4) ? VARIANT_FALSE : VARIANT_TRUE);
    server->put_EnableMethodErrors(dice.OneIn(2) ? VARIANT_FALSE : VARIANT_TRUE);

    const auto object = ObjectByName(server.get(), kind.SettingsObject);
    std::string description = "UIFlags=" + std::to_string(flags) + PutNumbers(object.get(), dice);
    // Null for a settings object without the text interface, which then gets numbers only.
    if (const auto text = object.As<IVELMRasterTextEfx>()) description += PutTextAndFont(text, dice);
    return description;
}

std::string MakeRandomImage(KernelBitmap* bitmap, Dice& dice)
{
    constexpr int kSides[] = {1, 2, 7, 40, 40, 97, 97, 160, 700};
    constexpr int kDepths[] = {1, 4, 8, 24, 24, 32};
    constexpr int kViews[] = {KRN_VIEW_TOP_LEFT, KRN_VIEW_BOTTOM_LEFT, KRN_VIEW_LEFT_TOP,
                              KRN_VIEW_LEFT_BOTTOM};

    // Braces evaluate from left to right, so width is drawn before height under every compiler.
    // The two are independent, so 1 by 700 can come up.
    const SIZE size{dice.OneOf(kSides), dice.OneOf(kSides)};
    const int depth = dice.OneOf(kDepths);
    const int view = dice.OneOf(kViews);
    // The record is disposed of before it is filled again, so it must come in a state that
    // KrnDisposeBitmap accepts, never as raw memory.
    KrnDisposeBitmap(bitmap);
    EXPECT_EQ(KrnNewBitmap(bitmap, sizeof *bitmap, KRN_MEMORY_CONVENTIONAL, size.cx, size.cy, depth,
                           KRN_ORDER_BGR, nullptr, view, nullptr, 0),
              RESULT_SUCCESS);
    KrnFillColor(bitmap, dice.Color());
    return std::to_string(size.cx) + 'x' + std::to_string(size.cy) + 'x' + std::to_string(depth) + " view " +
           std::to_string(view);
}
