/*
 * Checks how the server stores and converts its properties, and how it reports what it refuses. A
 * settings object such as Text or Gradient works on a record that belongs to the main object, so a
 * value put through one is seen through the next one fetched. An object created by its own class
 * has no such record and answers with an error. Early-bound getters and late-bound names are both
 * used, since a script sees failures differently from a compiled host.
 */
#include "platform/com/bstr.h"
#include "tests/automation/client.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/canvas.h"

namespace {

TEST(Properties, StartFromTheirDefaults)
{
    const Server server = CreateServer();
    // All are read as longs, so a true boolean is expected as -1.
    const std::pair<const wchar_t*, long> defaults[] = {{L"Bitmap", 0},
                                                        {L"EnableMethodErrors", -1},
                                                        {L"ShowHelpButton", 0},
                                                        {L"UIFlags", 0},
                                                        {L"DialogStatus", 100}};
    for (const auto& [name, value] : defaults)
        EXPECT_EQ(GetByName(server.get(), name), value) << name;

    const auto font =
        Read(Read(server, &IVELMRasterDlgEfx::get_Text), &IVELMRasterTextEfx::get_Font).As<IFont>();
    EXPECT_EQ(Read(font, &IFont::get_Weight), FW_NORMAL);
    // Wine answers with the size that it realised.
    EXPECT_NEAR(Read(font, &IFont::get_Size).int64, 120'000, 10'000);
}

// Every property gets a number of its own, in order: StartColor 1001, EndColor 1002, up to the
// last one of Text. Two properties that shared a field would be caught by one pass or the other.
TEST(Properties, EachHasAFieldOfItsOwnThatEverySettingsObjectSees)
{
    const std::vector<const wchar_t*> effect = {
        L"EffectStyle", L"Grain", L"Delay", L"MaxPass", L"TransparentColor", L"WandThickness", L"WandColor"};
    // Transition appears twice because it carries the effect's properties besides its own. Its
    // copies must be separate from those of Effect, which were written just before.
    const std::pair<const wchar_t*, std::vector<const wchar_t*>> objects[] = {
        {L"Gradient", {L"StartColor", L"EndColor", L"Steps", L"GradientStyle"}},
        {L"Effect", effect},
        {L"Transition", effect},
        {L"Transition", {L"TransitionStyle", L"ForeColor", L"Steps", L"BackColor"}},
        {L"Shape",
         {L"ShapeStyle", L"BackgroundStyle", L"FillStyle", L"BorderColor", L"BorderStyle", L"BorderThickness",
          L"InnerStyle", L"InnerThickness", L"InnerHiliteColor", L"InnerShadowColor", L"OuterStyle",
          L"OuterThickness", L"OuterHiliteColor", L"OuterShadowColor", L"ShadowXDepth", L"ShadowYDepth",
          L"ShadowColor", L"ForeColor", L"BackColor"}},
        {L"Text",
         {L"TextStyle", L"Color", L"HiliteColor", L"ShadowXDepth", L"ShadowYDepth", L"ShadowColor",
          L"Angle"}},
    };
    const Server server = CreateServer();
    for (long value = 1000; const auto& [object, properties] : objects) {
        for (const wchar_t* property : properties) {
            // The zero is checked just before the put, so a field that an earlier property had
            // already written shows here.
            EXPECT_EQ(GetByName(ObjectByName(server.get(), object).get(), property), 0) << object << property;
            // Each access fetches a new settings object, so the values have to live in the main
            // object.
            EXPECT_EQ(PutByName(ObjectByName(server.get(), object).get(), property, ++value), S_OK)
                << object << property;
        }
    }
    // Starts again from 1000 and walks the same lists, so each property expects the number it was
    // given. Reading after all the puts catches one that spilled into a neighbour.
    for (long value = 1000; const auto& [object, properties] : objects)
        for (const wchar_t* property : properties)
            EXPECT_EQ(GetByName(ObjectByName(server.get(), object).get(), property), ++value)
                << object << property;
}

TEST(Properties, ConvertTheirValues)
{
    const Server server = CreateServer();
    const auto effect = Read(server, &IVELMRasterDlgEfx::get_Effect);
    effect->put_Grain(-1);
    EXPECT_EQ(Read(effect, &IVELMRasterEffectEfx::get_Grain), -1);
    // Any value but zero counts as true and reads back as VARIANT_TRUE.
    effect->put_Transparent(2);
    EXPECT_EQ(Read(effect, &IVELMRasterEffectEfx::get_Transparent), VARIANT_TRUE);

    // The high bit marks an index of a system colour, and the getter gives the actual colour
    // behind it.
    effect->put_WandColor(0x80000000 | COLOR_HIGHLIGHT);
    EXPECT_EQ(Read(effect, &IVELMRasterEffectEfx::get_WandColor), GetSysColor(COLOR_HIGHLIGHT));
    // This value is no valid OLE colour. The put still succeeds, but the earlier colour stays.
    EXPECT_EQ(effect->put_WandColor(0x7F000000), S_OK);
    EXPECT_EQ(Read(effect, &IVELMRasterEffectEfx::get_WandColor), GetSysColor(COLOR_HIGHLIGHT));

    const auto text = Read(server, &IVELMRasterDlgEfx::get_Text);
    // Runs one past each end of the range 0 to 8. The 9 follows a stored 8 and must read as 0, so
    // a bad value resets the setting and does not merely leave it alone.
    for (short align = -1; align <= 9; ++align) {
        text->put_Align(align);
        EXPECT_EQ(Read(text, &IVELMRasterTextEfx::get_Align), align >= 0 && align <= 8 ? align : 0);
    }
}

TEST(Properties, KeepAsMuchSampleTextAsFits)
{
    const auto text = Read(CreateServer(), &IVELMRasterDlgEfx::get_Text);
    const auto stored = [&](BSTR given) {
        EXPECT_EQ(text->put_SampleText(given), S_OK);
        return std::wstring(com::Bstr(Read(text, &IVELMRasterTextEfx::get_SampleText)).get());
    };
    EXPECT_EQ(stored(com::MakeBstr(L"Caf\u00E9").get()), L"Caf\u00E9");
    // Longer text is cut without an error: 300 characters go in and the first 263 come back.
    EXPECT_EQ(stored(com::MakeBstr(std::wstring(300, L'x')).get()), std::wstring(263, L'x'));
    // In COM a null BSTR stands for an empty string, so it clears the text.
    EXPECT_EQ(stored(nullptr), L"");
}

TEST(Properties, AnswerAWantOfMemoryAsSuchAndLeaveTheRecordAsItWas)
{
    const auto text = Read(CreateServer(), &IVELMRasterDlgEfx::get_Text);
    const std::wstring kept(40, L'k');
    ASSERT_EQ(text->put_SampleText(com::MakeBstr(kept).get()), S_OK);

    // Made before the failure is switched on, so that the allocation that fails is not the test's
    // own.
    const auto given = com::MakeBstr(std::wstring(50, L'n'));
    EXPECT_EQ(AllocationFailure::During(0, [&] { return text->put_SampleText(given.get()); }), E_OUTOFMEMORY);
    BSTR read = nullptr;
    EXPECT_EQ(AllocationFailure::During(0, [&] { return text->get_SampleText(&read); }), E_OUTOFMEMORY);
    // The caller would free whatever it is given, so a failed get must leave no pointer behind.
    EXPECT_EQ(read, nullptr);
    // The 40 characters from before are intact, so the failed put changed nothing.
    EXPECT_EQ(std::wstring(com::Bstr(Read(text, &IVELMRasterTextEfx::get_SampleText)).get()), kept);
}

TEST(Properties, CopyAFontForEveryTextObject)
{
    const Server server = CreateServer();
    const auto earlier = Read(server, &IVELMRasterDlgEfx::get_Text);
    // This font comes from another server, whose last reference ends with the statement.
    const auto given =
        Read(Read(CreateServer(), &IVELMRasterDlgEfx::get_Text), &IVELMRasterTextEfx::get_Font);
    given.As<IFont>()->put_Underline(TRUE);
    EXPECT_EQ(Read(server, &IVELMRasterDlgEfx::get_Text)->put_Font(given.get()), S_OK);
    // Changed after the put: if the server kept the caller's object and not a copy, the underline
    // would be lost here too.
    given.As<IFont>()->put_Underline(FALSE);

    // Putting nothing succeeds and leaves the font as it is. The object was fetched before the put
    // through another one, yet it sees the new font.
    EXPECT_EQ(earlier->put_Font(nullptr), S_OK);
    EXPECT_TRUE(Read(Read(earlier, &IVELMRasterTextEfx::get_Font).As<IFont>(), &IFont::get_Underline));
}

// JScript has no Nothing, and puts null or leaves the value out. The font that a get gives is the setting's
// own.
TEST(Properties, TakeAScriptsNullOrNoValueForAFontAsNothing)
{
    const Server server = CreateServer();
    const auto text = Read(server, &IVELMRasterDlgEfx::get_Text);
    // Bold marks the present font, so a put of nothing that swapped in a default font would show.
    Read(text, &IVELMRasterTextEfx::get_Font).As<IFont>()->put_Bold(TRUE);
    for (const VARTYPE type : {VT_NULL, VT_EMPTY}) {
        VARIANT none{};
        none.vt = type;
        EXPECT_EQ(PutByName(text.As<IDispatch>().get(), L"Font", none), S_OK) << type;
        EXPECT_TRUE(Read(Read(text, &IVELMRasterTextEfx::get_Font).As<IFont>(), &IFont::get_Bold)) << type;
        // A number is no object, and stays a type mismatch.
        EXPECT_EQ(PutByName(text.As<IDispatch>().get(), L"Angle", none),
                  type == VT_NULL ? DISP_E_TYPEMISMATCH : S_OK);
    }
}

TEST(Properties, RefuseANullOutPointerAndAnObjectWithoutARecord)
{
    const Server server = CreateServer();
    EXPECT_EQ(server->get_Bitmap(nullptr), E_POINTER);
    EXPECT_EQ(server->get_Shape(nullptr), E_POINTER);
    EXPECT_EQ(server->ShowShapeDlg(0, nullptr), E_POINTER);
    EXPECT_EQ(Read(server, &IVELMRasterDlgEfx::get_Text)->get_SampleText(nullptr), E_POINTER);

    // Created by its own class and not fetched from a main object, so it has no record to read or
    // write.
    const auto alone = com::CreateInstance<IVELMRasterTextEfx>(CLSID_VELMRasterTextEfx);
    long value = 0;
    EXPECT_EQ(alone->get_Angle(&value), E_UNEXPECTED);
    EXPECT_EQ(alone->put_Color(kRed), E_UNEXPECTED);
    EXPECT_EQ(alone->put_ForegroundBitmap(0), E_UNEXPECTED);
    EXPECT_EQ(alone->put_Font(nullptr), E_UNEXPECTED);
}

// A script sees the number and the text through the exception that Invoke fills in.
TEST(Properties, AnswerALateBoundFailureWithAnException)
{
    const Server server = CreateServer();
    // The number is no handle to a bitmap. Invoke answers with the general DISP_E_EXCEPTION, and
    // the server's own error moves into the exception.
    const LateBoundFailure badImage = PutByNameFailing(server.get(), L"Bitmap", 0x1234);
    EXPECT_EQ(badImage.Result, DISP_E_EXCEPTION);
    // This is 0x800A4E22, the same code that an early-bound caller gets as the HRESULT.
    EXPECT_EQ(badImage.Code, MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, 20002));
    EXPECT_EQ(badImage.Source, "VELMRasterDlgEfx.VELMRasterDlgEfx.140");
    EXPECT_EQ(badImage.Description, "VELM Error: Invalid bitmap handle");

    const auto alone = com::CreateInstance<IVELMRasterTextEfx>(CLSID_VELMRasterTextEfx);
    const LateBoundFailure noRecord = PutByNameFailing(alone.As<IDispatch>().get(), L"Angle", 5);
    EXPECT_EQ(noRecord.Result, DISP_E_EXCEPTION);
    // An error outside the server's own numbers passes through the exception unchanged.
    EXPECT_EQ(noRecord.Code, E_UNEXPECTED);
}

} // namespace
