#include "tests/soak/gestures.h"

#include "platform/gdi/geometry.h"
#include "tests/support/dialog_driver.h"

#include <algorithm>
#include <utility>

namespace {

using Burst = Gesture::Burst;

struct MouseButton {
    const char* Name;
    DWORD Down;
    DWORD Up;
};
constexpr MouseButton kLeft{"left", MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
constexpr MouseButton kRight{"right", MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};

constexpr WORD kKeys[] = {VK_TAB,  VK_TAB,  VK_TAB,    VK_SPACE, VK_SPACE, VK_UP,       VK_UP,   VK_DOWN,
                          VK_DOWN, VK_DOWN, VK_LEFT,   VK_RIGHT, VK_RIGHT, VK_PRIOR,    VK_NEXT, VK_HOME,
                          VK_END,  VK_BACK, VK_DELETE, VK_F1,    VK_ADD,   VK_SUBTRACT, VK_APPS};

constexpr std::string_view kJunk[] = {"0",           "1",
                                      "2",           "7",
                                      "64",          "100",
                                      "255",         "256",
                                      "257",         "359",
                                      "1000",        "5000",
                                      "-1",          "-128",
                                      "-5000",       "-",
                                      "+3",          " 4 ",
                                      "1.5",         "-.",
                                      "1e9",         "0x10",
                                      "65536",       "2147483647",
                                      "abc",         "%s%n",
                                      "&&",          "\xE9\xFF",
                                      "\b",          "32768",
                                      "2147483648",  "4294967296",
                                      "-2147483648", "99999999999999999999"};

INPUT Key(WORD key, DWORD flags = 0)
{
    return {.type = INPUT_KEYBOARD, .ki = {.wVk = key, .dwFlags = flags}};
}

INPUT Letter(BYTE letter, DWORD flags = 0)
{
    return {.type = INPUT_KEYBOARD, .ki = {.wScan = letter, .dwFlags = KEYEVENTF_UNICODE | flags}};
}

INPUT Mouse(DWORD flags, int data = 0)
{
    return {.type = INPUT_MOUSE, .mi = {.mouseData = static_cast<DWORD>(data), .dwFlags = flags}};
}

INPUT MoveTo(POINT point)
{
    constexpr int kWholeScreen = 0x10000;
    const auto scaled = [](int pixel, int metric) {
        const int side = GetSystemMetrics(metric);
        return (std::clamp(pixel, 0, side - 1) * kWholeScreen + kWholeScreen / 2) / side;
    };
    return {.type = INPUT_MOUSE,
            .mi = {.dx = scaled(point.x, SM_CXSCREEN),
                   .dy = scaled(point.y, SM_CYSCREEN),
                   .dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE}};
}

struct Spot {
    wnd::WindowRef Window;
    POINT OnScreen;

    std::string Text() const
    {
        const POINT at = Window.ToClient(OnScreen);
        return "control " + std::to_string(Window.Id()) + " at " + std::to_string(at.x) + ',' +
               std::to_string(at.y);
    }
};

// Edges are where hit tests go wrong.
int PlaceBetween(int first, int end, Dice& dice)
{
    if (dice.OneIn(12)) return dice.OneIn(2) ? first : end - 1;
    return dice.Between(first, std::max(first, end - 1));
}

Spot SpotIn(wnd::WindowRef window, Dice& dice)
{
    const RECT area = window.ScreenRect();
    return {window, {PlaceBetween(area.left, area.right, dice), PlaceBetween(area.top, area.bottom, dice)}};
}

bool IsOfClass(wnd::WindowRef window, std::string_view name)
{
    char actual[32]{};
    GetClassNameA(window.Handle(), actual, sizeof actual);
    return actual == name;
}

// How much attention a control draws. OK and Cancel get theirs when the user has had enough.
int WeightOf(wnd::WindowRef control)
{
    constexpr int kLargeSide = 100;
    if (!IsWindowVisible(control.Handle()) || control.Id() == IDOK || control.Id() == IDCANCEL) return 0;
    if (!control.IsEnabled() || IsOfClass(control, "Static")) return 1;
    return gdi::ShorterSide(control.ScreenRect()) >= kLargeSide ? 40 : 8;
}

BOOL CALLBACK AddTarget(HWND handle, LPARAM list)
{
    auto& targets = *reinterpret_cast<std::vector<wnd::WindowRef>*>(list);
    const wnd::WindowRef control(handle);
    targets.insert(targets.end(), WeightOf(control), control);
    return TRUE;
}

BOOL CALLBACK CountTabStop(HWND control, LPARAM count)
{
    if (IsWindowVisible(control) && IsWindowEnabled(control) &&
        (GetWindowLongA(control, GWL_STYLE) & WS_TABSTOP))
        ++*reinterpret_cast<int*>(count);
    return TRUE;
}

std::vector<wnd::WindowRef> TargetsIn(wnd::WindowRef dialog)
{
    std::vector targets{dialog};
    EnumChildWindows(dialog.Handle(), AddTarget, reinterpret_cast<LPARAM>(&targets));
    return targets;
}

Spot RandomSpot(wnd::WindowRef dialog, Dice& dice) { return SpotIn(dice.OneOf(TargetsIn(dialog)), dice); }

Gesture Then(Gesture first, const Gesture& second)
{
    first.Description += ", " + second.Description;
    first.Bursts.insert(first.Bursts.end(), second.Bursts.begin(), second.Bursts.end());
    return first;
}

Gesture Click(const Spot& spot, const MouseButton& button)
{
    return {std::string(button.Name) + " click on " + spot.Text(),
            {{MoveTo(spot.OnScreen), Mouse(button.Down), Mouse(button.Up)}}};
}

Gesture LeftClick(wnd::WindowRef dialog, Dice& dice) { return Click(RandomSpot(dialog, dice), kLeft); }
Gesture RightClick(wnd::WindowRef dialog, Dice& dice) { return Click(RandomSpot(dialog, dice), kRight); }

Gesture DoubleClick(wnd::WindowRef dialog, Dice& dice)
{
    Gesture click = LeftClick(dialog, dice);
    click.Description += " twice";
    click.Bursts.front().insert(click.Bursts.front().end(), {Mouse(kLeft.Down), Mouse(kLeft.Up)});
    return click;
}

Gesture AnyKey(wnd::WindowRef /*dialog*/, Dice& dice)
{
    constexpr WORD kModifiers[] = {0, 0, 0, 0, VK_SHIFT, VK_CONTROL};
    const WORD modifier = dice.OneOf(kModifiers);
    return KeyPress(dice.OneOf(kKeys), modifier);
}

// Mnemonics, and the clipboard's keys.
Gesture Shortcut(wnd::WindowRef /*dialog*/, Dice& dice)
{
    return dice.OneIn(2) ? KeyPress(dice.Between('A', 'Z'), VK_MENU)
                         : KeyPress(dice.OneOf(std::string_view("CVXZ")), VK_CONTROL);
}

// It may leave the control, or the dialog, and a key or the other button may come in between.
Gesture Drag(wnd::WindowRef dialog, Dice& dice)
{
    constexpr int kReaches[] = {3, 30, 30, 100, 1500};
    const Spot start = RandomSpot(dialog, dice);
    Gesture drag{"drag from " + start.Text(), {{MoveTo(start.OnScreen), Mouse(kLeft.Down)}}};
    for (int moves = dice.Between(1, 3); moves > 0; --moves) {
        const int reach = start.Window.Handle() == dialog.Handle() ? kReaches[0] : dice.OneOf(kReaches);
        const POINT by{dice.Between(-reach, reach), dice.Between(-reach, reach)};
        drag = Then(drag, {"by " + std::to_string(by.x) + ',' + std::to_string(by.y),
                           {{MoveTo(start.OnScreen + by)}}});
    }
    if (dice.OneIn(6)) drag = Then(drag, dice.OneIn(8) ? KeyPress(VK_ESCAPE) : AnyKey(dialog, dice));
    if (dice.OneIn(20)) drag = Then(drag, {"right click", {{Mouse(kRight.Down), Mouse(kRight.Up)}}});
    return Then(drag, {"release", {{Mouse(kLeft.Up)}}});
}

Gesture Wheel(wnd::WindowRef dialog, Dice& dice)
{
    const Spot spot = RandomSpot(dialog, dice);
    const int notches = dice.Between(-5, 5);
    return {"wheel by " + std::to_string(notches) + " on " + spot.Text(),
            {{MoveTo(spot.OnScreen), Mouse(MOUSEEVENTF_WHEEL, notches * WHEEL_DELTA)}}};
}

// As many times over as they draw attention.
std::vector<wnd::WindowRef> EditsIn(wnd::WindowRef dialog)
{
    auto edits = TargetsIn(dialog);
    std::erase_if(edits, [](wnd::WindowRef control) { return !IsOfClass(control, "Edit"); });
    return edits;
}

Gesture JunkText(wnd::WindowRef dialog, Dice& dice)
{
    const auto edits = EditsIn(dialog);
    const Gesture typing = Typing(dice.OneOf(kJunk));
    return edits.empty() ? typing : Then(ClickOn(dice.OneOf(edits)), typing);
}

// Characters as themselves, whatever the keyboard's layout.
Burst Letters(std::string_view text)
{
    Burst burst;
    for (const char letter : text)
        burst.insert(burst.end(), {Letter(letter), Letter(letter, KEYEVENTF_KEYUP)});
    return burst;
}

struct EditingKey {
    std::string_view Name;
    WORD Key; // none for a character, which is typed as itself
};

// Besides the digits.
constexpr EditingKey kEditingKeys[] = {{"-", 0},          {"Backspace", VK_BACK}, {"Delete", VK_DELETE},
                                       {"Left", VK_LEFT}, {"Right", VK_RIGHT},    {"Home", VK_HOME},
                                       {"End", VK_END}};

// Two in three are digits. Quickly, the program finds them all waiting; slowly, it has answered each, and
// whatever that started, before the next.
Gesture KeysAtCaret(Dice& dice)
{
    constexpr std::string_view kDigits = "0123456789";
    const bool slowly = dice.OneIn(2);
    Gesture keys{"type", {}};
    for (int count = dice.Between(1, 4); count > 0; --count) {
        const EditingKey key =
            dice.OneIn(3) ? dice.OneOf(kEditingKeys) : EditingKey{kDigits.substr(dice.Between(0, 9), 1), 0};
        const Burst burst = key.Key != 0 ? KeyPress(key.Key).Bursts.front() : Letters(key.Name);
        if (slowly || keys.Bursts.empty())
            keys.Bursts.push_back(burst);
        else
            keys.Bursts.back().insert(keys.Bursts.back().end(), burst.begin(), burst.end());
        keys.Description += ' ' + std::string(key.Name);
    }
    keys.Description += slowly ? " at the caret, a key at a time" : " at the caret, all at once";
    return keys;
}

struct Habit {
    int Percent;
    Gesture (*Make)(wnd::WindowRef dialog, Dice& dice);
};

constexpr Habit kHabits[] = {{27, AnyKey},      {22, LeftClick},  {14, Drag},      {13, JunkText},
                             {5, NumberTyping}, {5, DoubleClick}, {4, RightClick}, {4, Shortcut},
                             {3, Wheel},        {3, RandomWayOut}};

} // namespace

Gesture KeyPress(WORD key, WORD modifier)
{
    Burst burst{Key(key), Key(key, KEYEVENTF_KEYUP)};
    if (modifier == 0) return {"key " + std::to_string(key), {burst}};
    burst.insert(burst.begin(), Key(modifier));
    burst.push_back(Key(modifier, KEYEVENTF_KEYUP));
    return {"key " + std::to_string(key) + " with " + std::to_string(modifier), {burst}};
}

Gesture Typing(std::string_view text)
{
    Burst burst = KeyPress(VK_END).Bursts.front();
    const Burst selection = KeyPress(VK_HOME, VK_SHIFT).Bursts.front();
    const Burst letters = Letters(text);
    burst.insert(burst.end(), selection.begin(), selection.end());
    burst.insert(burst.end(), letters.begin(), letters.end());
    return {"type \"" + std::string(text) + '"', {burst}};
}

Gesture ClickOn(wnd::WindowRef control) { return Click({control, gdi::Centre(control.ScreenRect())}, kLeft); }

Gesture NumberTyping(wnd::WindowRef dialog, Dice& dice)
{
    Gesture keys = KeysAtCaret(dice);
    const auto edits = EditsIn(dialog);
    if (edits.empty() || !dice.OneIn(3)) return keys;
    return Then(Click(SpotIn(dice.OneOf(edits), dice), kLeft), keys);
}

Gesture RandomWayOut(wnd::WindowRef dialog, Dice& dice)
{
    const Gesture ways[] = {KeyPress(VK_ESCAPE), KeyPress(VK_RETURN), KeyPress(VK_F4, VK_MENU),
                            ClickOn(dialog.Item(IDOK)), ClickOn(dialog.Item(IDCANCEL))};
    return dice.OneOf(ways);
}

Gesture RandomGesture(wnd::WindowRef dialog, Dice& dice)
{
    const Habit* habit = kHabits;
    for (int roll = dice.Between(1, 100); roll > habit->Percent; ++habit)
        roll -= habit->Percent;
    return habit->Make(dialog, dice);
}

Gesture Paste(wnd::WindowRef dialog, Dice& dice)
{
    const std::string_view text = dice.OneOf(kJunk);
    // Another program may hold the clipboard for a moment; then the keys paste what it held before.
    try {
        PutOnClipboard(dialog.Handle(), text);
    } catch (const std::runtime_error&) {
    }
    Gesture paste = KeyPress('V', VK_CONTROL);
    paste.Description = "paste \"" + std::string(text) + '"';
    return paste;
}

Gesture TabRound(wnd::WindowRef dialog, Dice& dice)
{
    int stops = 0;
    EnumChildWindows(dialog.Handle(), CountTabStop, reinterpret_cast<LPARAM>(&stops));
    const WORD modifier = dice.OneIn(4) ? VK_SHIFT : 0;
    Gesture round{"Tab round " + std::to_string(stops) + " controls" + (modifier ? " backwards" : ""), {}};
    for (int stop = stops; stop > 0; --stop)
        round.Bursts.push_back(KeyPress(VK_TAB, modifier).Bursts.front());
    return round;
}

Gesture RandomChoice(wnd::WindowRef popup, Dice& dice)
{
    constexpr WORD kListKeys[] = {VK_DOWN, VK_UP, VK_RIGHT, VK_RETURN, VK_ESCAPE};
    return dice.OneIn(2) ? Click(SpotIn(popup, dice), kLeft) : KeyPress(dice.OneOf(kListKeys));
}
