// The colour that the picker holds, shows and gives back, whichever road the user takes through its displays,
// models and fields. Everything is done by the keyboard and the mouse.
#include "tests/dialogs/color_picker/picker_fixture.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace picker_test;

using Numbers = std::array<int, 4>;

COLORREF RefOf(const RgbColor& rgb) { return RGB(rgb.Red, rgb.Green, rgb.Blue); }

template <typename Record>
COLORREF Converted(int(WINAPI* toRgb)(const Record*, RgbColor*), const Record& record)
{
    RgbColor rgb{};
    toRgb(&record, &rgb);
    return RefOf(rgb);
}

// Each display with its key in the context menu, and the colour of its numbers by the kit's own conversions.
struct Display {
    char Key;
    const char* Name;
    int Count; // of fields
    COLORREF (*ColorOf)(const Numbers& numbers);
};

constexpr Display kDisplays[] = {
    {'r', "RGB", 3, [](const Numbers& n) { return RGB(n[0], n[1], n[2]); }},
    {'h', "HSB", 3,
     [](const Numbers& n) {
         return Converted<HsbColor>(DkHsbToRgb, {.Hue = n[0], .Saturation = n[1], .Brightness = n[2]});
     }},
    {'c', "CMY", 3,
     [](const Numbers& n) {
         return Converted<CmyColor>(DkCmyToRgb, {.Cyan = n[0], .Magenta = n[1], .Yellow = n[2]});
     }},
    {'k', "CMYK", 4,
     [](const Numbers& n) {
         return Converted<CmykColor>(DkCmykToRgb,
                                     {.Cyan = n[0], .Magenta = n[1], .Yellow = n[2], .Black = n[3]});
     }},
    {'l', "Lab", 3,
     [](const Numbers& n) {
         return Converted<LabColor>(DkLabToRgb, {.L = static_cast<std::uint8_t>(n[0]),
                                                 .A = static_cast<std::int8_t>(n[1]),
                                                 .B = static_cast<std::int8_t>(n[2])});
     }},
    {'s', "HLS", 3,
     [](const Numbers& n) {
         return Converted<HlsColor>(DkHlsToRgb, {.Hue = n[0], .Lightness = n[1], .Saturation = n[2]});
     }},
};
// Their places in the table.
enum { kRgb, kHsb, kCmy, kCmyk, kLab, kHls };

int DisplayWithKey(char key)
{
    for (int display = 0; display < static_cast<int>(std::size(kDisplays)); ++display)
        if (kDisplays[display].Key == key) return display;
    throw std::invalid_argument("No display has that key");
}

char RandomDisplayKey(std::mt19937& dice)
{
    return kDisplays[std::uniform_int_distribution<std::size_t>(0, std::size(kDisplays) - 1)(dice)].Key;
}

// The models in the order of the context menu, by their control ids.
constexpr int kModelIds[] = {5000, 5001, 5002, 5003, 5005, 5004, 5006};

// Keys wait in the queue behind a click, and so reach the menu that the click opens.
void SendVirtualKeys(const std::vector<WORD>& keys)
{
    std::vector<INPUT> inputs;
    for (const WORD key : keys)
        for (const DWORD flags : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}})
            inputs.push_back({.type = INPUT_KEYBOARD, .ki = {.wVk = key, .dwFlags = flags}});
    ASSERT_EQ(SendInput(inputs.size(), inputs.data(), sizeof(INPUT)), inputs.size());
}

void SendMouse(POINT onScreen, DWORD button)
{
    INPUT input{.type = INPUT_MOUSE,
                .mi = {.dx = MulDiv(onScreen.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1),
                       .dy = MulDiv(onScreen.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1),
                       .dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button}};
    ASSERT_EQ(SendInput(1, &input, sizeof input), 1U);
}

wnd::WindowRef ShownModel(const DialogDriver& picker)
{
    for (const int id : kModelIds)
        if (picker.Item(id).IsShown()) return picker.Item(id);
    throw std::runtime_error("No model shows");
}

// Through the context menu of the model shown.
void ChooseDisplay(const DialogDriver& picker, int display)
{
    SendRightClick(ShownModel(picker));
    SendKeys(std::string{'d', kDisplays[display].Key});
    picker.Settle();
}

void ChooseModel(const DialogDriver& picker, int place)
{
    SendRightClick(ShownModel(picker));
    SendKeys("m");
    std::vector<WORD> keys(place, VK_DOWN);
    keys.push_back(VK_RETURN);
    SendVirtualKeys(keys);
    picker.Settle();
}

std::string FieldText(const DialogDriver& picker, int field)
{
    return Field(picker, field).Item(1000).Text();
}

wnd::Range RangeOf(const DialogDriver& picker, int field)
{
    wnd::Range range{};
    Field(picker, field).Item(1001).Send(UDM_GETRANGE32, &range.Min, &range.Max);
    return range;
}

Numbers Shown(const DialogDriver& picker)
{
    Numbers numbers{};
    for (int field = 0; field < 4; ++field)
        numbers[field] = std::stoi(FieldText(picker, field));
    return numbers;
}

// A road: a display, numbers typed there, then displays and models chosen in turn.
struct Road {
    int Display;
    Numbers Typed;
    // A letter chooses a display by its key, a digit the model at that place of the context menu.
    std::string Steps;
};

std::string Described(const Road& road)
{
    std::ostringstream text;
    text << kDisplays[road.Display].Name << " typed";
    for (int field = 0; field < kDisplays[road.Display].Count; ++field)
        text << ' ' << road.Typed[field];
    text << ", then " << road.Steps;
    return text.str();
}

class HeldColor : public ColorPicker {
protected:
    // The fields, the swatch and, on OK, the result show the typed colour at every step and at the end.
    void Follow(const Road& road)
    {
        SCOPED_TRACE(Described(road));
        const Display& typedIn = kDisplays[road.Display];
        const COLORREF expected = typedIn.ColorOf(road.Typed);
        Run([&](DialogDriver& picker) {
            ChooseDisplay(picker, road.Display);
            for (int field = 0; field < typedIn.Count; ++field)
                Type(picker, field, std::to_string(road.Typed[field]));
            EXPECT_EQ(Swatch(picker, 3317), expected);
            for (const char step : road.Steps) {
                SCOPED_TRACE(step);
                if (step >= '0' && step <= '9')
                    ChooseModel(picker, step - '0');
                else
                    ChooseDisplay(picker, DisplayWithKey(step));
                EXPECT_EQ(Swatch(picker, 3317), expected);
            }
            ChooseDisplay(picker, road.Display);
            for (int field = 0; field < typedIn.Count; ++field)
                EXPECT_EQ(FieldText(picker, field), std::to_string(road.Typed[field])) << field;
        });
        EXPECT_EQ(params.Color, expected);
    }

    // Types the text into a field of the display and then does the rest. The field then shows `shows`, and
    // the swatch and OK give the display's colour with that field at `number` and the others as they were.
    void ExpectNumber(int display, int field, std::string_view text,
                      const std::function<void(DialogDriver&)>& rest, std::string_view shows, int number)
    {
        COLORREF expected = 0;
        Run([&](DialogDriver& picker) {
            ChooseDisplay(picker, display);
            Numbers numbers = Shown(picker);
            numbers[field] = number;
            expected = kDisplays[display].ColorOf(numbers);
            Type(picker, field, text);
            rest(picker);
            EXPECT_EQ(FieldText(picker, field), shows);
            EXPECT_EQ(Swatch(picker, 3317), expected);
        });
        EXPECT_EQ(params.Color, expected);
    }
};

TEST_F(HeldColor, ADisplayOnlyShowsTheColorThatAModelThenTakesOver)
{
    const Road kRoads[] = {
        {kRgb, {1, 1, 1}, "h2"},      {kRgb, {200, 200, 200}, "h2"}, {kRgb, {10, 200, 30}, "l6c4"},
        {kHsb, {200, 3, 97}, "r3s0"}, {kLab, {50, -60, 40}, "k5r"},  {kCmyk, {10, 20, 30, 40}, "h1l"},
    };
    for (const Road& road : kRoads)
        Follow(road);
}

// The kit's spaces round each other's colours differently, so chance finds the roads that change one.
TEST_F(HeldColor, NoRandomRoadChangesTheColorTyped)
{
    constexpr int kRoads = 64;
    std::mt19937 dice(2027);
    const auto roll = [&dice](int low, int high) { return std::uniform_int_distribution(low, high)(dice); };
    std::vector<std::array<wnd::Range, 4>> ranges(std::size(kDisplays));
    Run([&](DialogDriver& picker) {
        for (int display = 0; display < static_cast<int>(std::size(kDisplays)); ++display) {
            ChooseDisplay(picker, display);
            for (int field = 0; field < 4; ++field)
                ranges[display][field] = RangeOf(picker, field);
        }
    });
    for (int count = 0; count < kRoads; ++count) {
        Road road{.Display = roll(0, static_cast<int>(std::size(kDisplays)) - 1)};
        for (int field = 0; field < kDisplays[road.Display].Count; ++field)
            road.Typed[field] = roll(ranges[road.Display][field].Min, ranges[road.Display][field].Max);
        // A display and a model, as the user who looks at the numbers first and then picks.
        road.Steps = {RandomDisplayKey(dice), char('0' + roll(0, 6))};
        if (roll(0, 1)) road.Steps += roll(0, 1) ? char('0' + roll(0, 6)) : RandomDisplayKey(dice);
        params.ModelFlag = 0x10U << roll(0, 6);
        Follow(road);
    }
}

TEST_F(HeldColor, TheSwatchShowsWhatOkGivesWhileAFieldIsPastItsRangeOrEmpty)
{
    constexpr struct {
        int Display;
        int Field;
        const char* Text;
        int Number; // what OK makes of it
    } kCases[] = {
        {kRgb, 0, "300", 255},   {kRgb, 1, "", 0},       {kHsb, 0, "999", 360}, {kHsb, 2, "150", 100},
        {kCmy, 2, "256", 255},   {kCmyk, 3, "300", 255}, {kLab, 0, "101", 100}, {kLab, 1, "", -128},
        {kLab, 2, "-200", -128}, {kLab, 1, "200", 127},  {kLab, 2, "-", 0},     {kHls, 2, "101", 100},
    };
    params.Color = RGB(90, 140, 40);
    for (const auto& typing : kCases) {
        SCOPED_TRACE(testing::Message()
                     << kDisplays[typing.Display].Name << ' ' << typing.Field << " \"" << typing.Text << '"');
        ExpectNumber(
            typing.Display, typing.Field, typing.Text, [](DialogDriver&) {}, typing.Text, typing.Number);
    }
}

TEST_F(HeldColor, ASpinStepsFromTheNumberThatLeavingTheFieldWouldGive)
{
    enum class By { Key, Arrow, Drag };
    constexpr struct {
        int Display;
        int Field;
        const char* Text;
        WORD Direction;
        By Means;
        int Stepped;
    } kCases[] = {
        {kRgb, 1, "300", VK_DOWN, By::Key, 254},
        {kRgb, 1, "300", VK_DOWN, By::Arrow, 254},
        {kRgb, 0, "300", VK_UP, By::Key, 255},
        {kLab, 1, "", VK_UP, By::Key, -127},
        {kLab, 2, "-200", VK_UP, By::Arrow, -127},
        {kHsb, 0, "999", VK_DOWN, By::Arrow, 359},
        // A press between the arrows, released where it was, keeps the number that it starts from.
        {kRgb, 2, "300", 0, By::Drag, 255},
    };
    params.Color = RGB(10, 20, 30);
    for (const auto& stepping : kCases) {
        SCOPED_TRACE(testing::Message()
                     << kDisplays[stepping.Display].Name << ' ' << stepping.Field << " \"" << stepping.Text
                     << '"' << " by " << static_cast<int>(stepping.Means));
        const auto step = [&stepping](DialogDriver& picker) {
            if (stepping.Means == By::Key) return picker.Press(stepping.Direction);
            const auto spin = Field(picker, stepping.Field).Item(1001);
            const RECT area = spin.ClientRect();
            const int along = stepping.Means == By::Drag    ? area.bottom / 2
                              : stepping.Direction == VK_UP ? 2
                                                            : area.bottom - 3;
            const POINT press = spin.ToScreen({area.right / 2, along});
            SendMouse(press, MOUSEEVENTF_LEFTDOWN);
            SendMouse(press, MOUSEEVENTF_LEFTUP);
            picker.Settle();
        };
        ExpectNumber(stepping.Display, stepping.Field, stepping.Text, step, std::to_string(stepping.Stepped),
                     stepping.Stepped);
    }
}

TEST_F(HeldColor, AColorLeftAloneComesBackAsTheHostGaveIt)
{
    // The last byte is a flag, such as that of a palette's index.
    constexpr struct {
        COLORREF Given;
        // Displays and models chosen, "t" for typing the red level that it has, "x" for another.
        const char* Road;
        COLORREF Back;
    } kCases[] = {
        {0x01000005, "", 0x01000005},
        {0x01000005, "h2l6", 0x01000005},
        {0xFF203040, "k3t", 0xFF203040},
        {0x01000005, "t", 0x01000005},
        {0x02102030, "x", RGB(0x31, 0x20, 0x10)},
    };
    for (const auto& road : kCases) {
        SCOPED_TRACE(testing::Message() << std::hex << road.Given << ' ' << road.Road);
        params.Color = road.Given;
        Run([&](DialogDriver& picker) {
            for (const char step : std::string_view(road.Road)) {
                if (step == 't' || step == 'x') {
                    ChooseDisplay(picker, kRgb);
                    Type(picker, 0, step == 't' ? std::to_string(GetRValue(road.Given)) : "49");
                } else if (step >= '0' && step <= '9') {
                    ChooseModel(picker, step - '0');
                } else {
                    ChooseDisplay(picker, DisplayWithKey(step));
                }
            }
            if (road.Back == road.Given) {
                EXPECT_EQ(Swatch(picker, 3317), Swatch(picker, 3316));
            }
        });
        EXPECT_EQ(params.Color, road.Back);
    }
}

TEST_F(HeldColor, HelpFromAFieldNamesTheField)
{
    helpProc = RecordHelpRequest;
    Run([](DialogDriver& picker) {
        ChooseDisplay(picker, kCmyk);
        for (int field = 0; field < 4; ++field) {
            Field(picker, field).Item(1000).Focus();
            picker.Press(VK_F1);
        }
    });
    EXPECT_THAT(helpRequests, testing::ElementsAre(std::pair{54U, 3312}, std::pair{54U, 3313},
                                                   std::pair{54U, 3314}, std::pair{54U, 3315}));
}

} // namespace
