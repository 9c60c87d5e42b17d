/*
 * Drives a modal dialog from within its own message loop. Run starts a timer and then calls
 * `show`, which blocks; the timer's Poll finds the new dialog and runs the script on it. The
 * script's methods send input and call Settle, which handles messages in place of the dialog's
 * loop while the script keeps that loop waiting. A failure in the script is stored, the dialog is
 * asked to close, and Run throws the failure again once `show` has returned.
 */
#include "tests/support/dialog_driver.h"

#include "platform/gdi/handles.h"
#include "platform/global_memory.h"
#include "platform/scope_exit.h"
#include "platform/scoped_value.h"
#include "platform/window/dialog.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <new>
#include <stdexcept>
#include <utility>

namespace {

// Only a test that has already failed waits this long.
constexpr DWORD kPatienceMs = 30'000;
// Also the longest that WaitUntil sleeps between two looks at its condition.
constexpr UINT kPollMs = 10;

BOOL CALLBACK CollectDialog(HWND window, LPARAM list)
{
    if (IsWindowVisible(window) && HasClass(window, "#32770"))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

std::vector<HWND> ShowingDialogs()
{
    std::vector<HWND> dialogs;
    EnumThreadWindows(GetCurrentThreadId(), CollectDialog, reinterpret_cast<LPARAM>(&dialogs));
    return dialogs;
}

// The state of one DriveDialog or WithoutDialog call. It lives on that call's stack, and Poll
// reaches it through innermostDrive.
struct Drive {
    std::function<void(DialogDriver&)> Script;
    std::function<bool(const DialogDriver&)> Ready;
    // Taken as the Drive is built, before `show` runs, so a dialog missing from this list is one
    // that `show` opened.
    std::vector<HWND> EarlierDialogs = ShowingDialogs();
    UINT_PTR Timer = 0;
    HWND Dialog = nullptr;
    // Empty while the script runs, so the patience is measured from the script's end and a long
    // script is not cut short.
    std::optional<DWORD> ScriptEndedAt;
    std::exception_ptr Failure;
};

// Drives nest when a script opens a further dialog. Each has its own timer, and this names the one
// whose ticks count.
Drive* innermostDrive = nullptr;

void Abandon(Drive& drive, const std::exception_ptr& failure)
{
    // The first failure is kept: a script that throws and then leaves its dialog open is reported
    // by its own exception, not by the later timeout.
    if (!drive.Failure) drive.Failure = failure;
    // Posted rather than sent, so the dialog closes from a message loop and not in the middle of
    // this call.
    PostMessageA(drive.Dialog, WM_CLOSE, 0, 0);
}

void StartScript(Drive& drive)
{
    HWND found = nullptr;
    for (const HWND dialog : ShowingDialogs())
        if (std::ranges::count(drive.EarlierDialogs, dialog) == 0) found = dialog;
    DialogDriver driver(found);
    // Leaving Dialog null here makes the next tick look again, until the dialog shows and its
    // condition holds.
    if (!found || (drive.Ready && !drive.Ready(driver))) return;
    // Set before the script runs, because a message loop within the script may dispatch further
    // ticks, and Poll would then start the script a second time.
    drive.Dialog = found;
    // An exception must not unwind through the Windows code that called Poll, so it is carried out
    // in the Drive instead.
    try {
        drive.Script(driver);
    } catch (...) {
        Abandon(drive, std::current_exception());
    }
    drive.ScriptEndedAt = GetTickCount();
}

// A timer's message comes last of all, so the dialog has painted itself by now.
void CALLBACK Poll(HWND /*window*/, UINT /*message*/, UINT_PTR timer, DWORD /*time*/)
{
    // The timer of an outer drive keeps ticking while an inner one runs. Its ticks are ignored
    // until the inner drive is over.
    if (!innermostDrive || innermostDrive->Timer != timer) return;
    Drive& drive = *innermostDrive;
    if (!drive.Dialog)
        StartScript(drive);
    else if (drive.ScriptEndedAt && IsWindow(drive.Dialog) &&
             GetTickCount() - *drive.ScriptEndedAt > kPatienceMs)
        Abandon(drive, std::make_exception_ptr(std::runtime_error("The script left the dialog open")));
}

int Run(Drive& drive, const std::function<int()>& show)
{
    const ScopedValue innermost(innermostDrive, &drive);
    drive.Timer = SetTimer(nullptr, 0, kPollMs, Poll);
    const ScopeExit stop([&] { KillTimer(nullptr, drive.Timer); });
    const int result = show();
    if (drive.Failure) std::rethrow_exception(drive.Failure);
    return result;
}

bool IsGroupBox(wnd::WindowRef control)
{
    return HasClass(control.Handle(), "Button") && (control.Style() & BS_TYPEMASK) == BS_GROUPBOX;
}

// Searches depth first: an item, then all below it, then its next sibling. The first match wins.
HTREEITEM FindItem(wnd::TreeView tree, HTREEITEM first, LPARAM data)
{
    for (HTREEITEM item = first; item; item = tree.NextSibling(item)) {
        if (tree.Data(item) == data) return item;
        if (const HTREEITEM found = FindItem(tree, tree.FirstChild(item), data)) return found;
    }
    return nullptr;
}

INPUT KeyInput(WORD key, DWORD flags = 0)
{
    return {.type = INPUT_KEYBOARD, .ki = {.wVk = key, .dwFlags = flags}};
}

// The keys that the keyboard sends for a character.
std::vector<INPUT> CharacterInput(char character)
{
    // These go as virtual keys, so that the dialog sees real presses of Tab, Enter and Esc and can
    // move the focus or close.
    constexpr std::pair<char, WORD> kKeys[] = {
        {'\b', VK_BACK}, {'\t', VK_TAB}, {'\r', VK_RETURN}, {'\x1b', VK_ESCAPE}};
    for (const auto& [control, key] : kKeys)
        if (character == control) return {KeyInput(key), KeyInput(key, KEYEVENTF_KEYUP)};
    // A Unicode key carries the character itself in wScan, whatever the keyboard layout. The cast
    // to BYTE keeps a negative char from being sign-extended: '\xE9' becomes 0x00E9, not 0xFFE9.
    const INPUT key{.type = INPUT_KEYBOARD,
                    .ki = {.wScan = static_cast<BYTE>(character), .dwFlags = KEYEVENTF_UNICODE}};
    INPUT release = key;
    release.ki.dwFlags |= KEYEVENTF_KEYUP;
    return {key, release};
}

void SendInputs(std::vector<INPUT> keys)
{
    // SendInput answers how many events it inserted, and inserts one call's events without others
    // in between.
    if (SendInput(keys.size(), keys.data(), sizeof(INPUT)) != keys.size())
        throw std::runtime_error("The keys could not be sent");
}

Canvas Capture(wnd::WindowRef dialog, const RECT& onScreen)
{
    // The window's device context starts at the dialog's top left corner, so screen places are
    // shifted by it. With the dialog at (100, 50), a control at (130, 90) is read from (30, 40).
    return Canvas::CopyOf(gdi::WholeWindowDcOf(dialog.Handle()).get(),
                          gdi::Moved(onScreen, -gdi::TopLeft(dialog.ScreenRect())));
}

} // namespace

bool HasClass(HWND window, std::string_view name)
{
    // Windows cuts a longer class name to the 31 characters that fit, so a longer `name` never
    // matches.
    char actual[32]{};
    GetClassNameA(window, actual, sizeof actual);
    return actual == name;
}

void SendKeys(std::string_view text)
{
    std::vector<INPUT> keys;
    for (const char character : text)
        std::ranges::copy(CharacterInput(character), std::back_inserter(keys));
    SendInputs(std::move(keys));
}

namespace {

// Absolute positions run from 0 to 65535 across the primary screen.
INPUT MouseAt(POINT spot, DWORD button)
{
    // Dividing by the last position rather than the size puts both edges in range: on a screen
    // 1920 wide, 0 gives 0 and 1919 gives 65535.
    const auto scaled = [](LONG position, int metric) {
        return static_cast<LONG>(MulDiv(position, 65535, GetSystemMetrics(metric) - 1));
    };
    return {.type = INPUT_MOUSE,
            .mi = {.dx = scaled(spot.x, SM_CXSCREEN),
                   .dy = scaled(spot.y, SM_CYSCREEN),
                   .dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button}};
}

INPUT MouseAt(wnd::WindowRef control, DWORD button)
{
    const RECT bounds = control.ScreenRect();
    return MouseAt(POINT{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2}, button);
}

} // namespace

void SendClick(wnd::WindowRef control)
{
    SendInputs(
        {MouseAt(control, 0), MouseAt(control, MOUSEEVENTF_LEFTDOWN), MouseAt(control, MOUSEEVENTF_LEFTUP)});
}

void SendClick(POINT spot)
{
    SendInputs({MouseAt(spot, 0), MouseAt(spot, MOUSEEVENTF_LEFTDOWN), MouseAt(spot, MOUSEEVENTF_LEFTUP)});
}

void SendRightClick(wnd::WindowRef control)
{
    SendInputs({MouseAt(control, 0), MouseAt(control, MOUSEEVENTF_RIGHTDOWN),
                MouseAt(control, MOUSEEVENTF_RIGHTUP)});
}

void SendPress(wnd::WindowRef control)
{
    SendInputs({MouseAt(control, 0), MouseAt(control, MOUSEEVENTF_LEFTDOWN)});
}

void SendRelease(wnd::WindowRef control) { SendInputs({MouseAt(control, MOUSEEVENTF_LEFTUP)}); }

void SendDrag(wnd::WindowRef from, wnd::WindowRef to)
{
    SendInputs({MouseAt(from, 0), MouseAt(from, MOUSEEVENTF_LEFTDOWN), MouseAt(to, 0),
                MouseAt(to, MOUSEEVENTF_LEFTUP)});
}

void PutOnClipboard(HWND owner, std::string_view text)
{
    GlobalMemory block(GlobalAlloc(GMEM_MOVEABLE, text.size() + 1));
    if (!block) throw std::bad_alloc();
    char* const copy = static_cast<char*>(GlobalLock(block.get()));
    std::ranges::copy(text, copy);
    copy[text.size()] = '\0';
    GlobalUnlock(block.get());
    // Another window may hold the clipboard for a moment. The block is the clipboard's only once it is put.
    if (!OpenClipboard(owner)) throw std::runtime_error("The clipboard could not be opened");
    const bool put = EmptyClipboard() && SetClipboardData(CF_TEXT, block.get());
    CloseClipboard();
    if (!put) throw std::runtime_error("The clipboard could not be filled");
    // The clipboard owns the block now, so it must not be freed here. After any throw above it is
    // still ours, and the handle's wrapper frees it.
    static_cast<void>(block.release());
}

int DriveDialog(const std::function<int()>& show, const std::function<void(DialogDriver&)>& script,
                const std::function<bool(const DialogDriver&)>& ready)
{
    Drive drive{.Script = script, .Ready = ready};
    const int result = Run(drive, show);
    if (!drive.Dialog) throw std::runtime_error("No dialog showed; the result was " + std::to_string(result));
    return result;
}

int WithoutDialog(const std::function<int()>& show)
{
    // The throw takes the usual path of a failing script: the dialog is closed, `show` returns,
    // and Run throws the error to the test.
    Drive drive{.Script = [](DialogDriver&) { throw std::runtime_error("A dialog showed"); }};
    return Run(drive, show);
}

// A message sent straight to a control could act where no user can, so the input methods look it
// up through here.
wnd::WindowRef DialogDriver::Usable(int id) const
{
    const auto control = Item(id);
    if (!control.IsShown() || !control.IsEnabled())
        throw std::runtime_error("Control " + std::to_string(id) + " is hidden or disabled");
    return control;
}

void DialogDriver::Click(int id) const
{
    Usable(id).Send(BM_CLICK);
    Settle();
}

void DialogDriver::ClickAndDrive(int id, const std::function<void(DialogDriver&)>& script) const
{
    // BM_CLICK is sent, not posted, so Click returns only after the button's handler has, and with
    // it any modal dialog that the handler ran. That lets it serve as `show`; the 0 merely fits
    // the signature.
    const auto click = [&] {
        Click(id);
        return 0;
    };
    DriveDialog(click, script);
}

void DialogDriver::Press(UINT key) const
{
    SendInputs({KeyInput(key), KeyInput(key, KEYEVENTF_KEYUP)});
    Settle();
}

void SendKeyWith(UINT key, UINT modifier)
{
    const auto pressed = static_cast<WORD>(key);
    const auto held = static_cast<WORD>(modifier);
    // The modifier goes down first and comes up last, so the key is pressed and released while it
    // is held.
    SendInputs({KeyInput(held), KeyInput(pressed), KeyInput(pressed, KEYEVENTF_KEYUP),
                KeyInput(held, KEYEVENTF_KEYUP)});
}

void SendKey(UINT key)
{
    const auto pressed = static_cast<WORD>(key);
    SendInputs({KeyInput(pressed), KeyInput(pressed, KEYEVENTF_KEYUP)});
}

void DialogDriver::Press(UINT key, UINT modifier) const
{
    SendKeyWith(key, modifier);
    Settle();
}

void DialogDriver::PressKeys(std::string_view text, Pace pace) const
{
    if (pace == Pace::Quick) SendKeys(text);
    // The loop runs for the slow pace only, settling after each character; the quick pace has
    // already queued the whole text above.
    for (std::size_t key = 0; pace == Pace::Slow && key < text.size(); ++key) {
        SendKeys(text.substr(key, 1));
        Settle();
    }
    Settle();
}

void DialogDriver::Type(int editId, std::string_view text, Pace pace) const
{
    const wnd::Edit edit(Usable(editId).Handle());
    edit.Focus();
    edit.SelectAll();
    // Typing nothing would leave the selected text standing, so an empty text becomes a Backspace
    // that deletes it.
    PressKeys(text.empty() ? "\b" : text, pace);
}

void DialogDriver::Choose(int comboBoxId, int index) const
{
    const wnd::ComboBox list(Usable(comboBoxId).Handle());
    list.Select(index);
    // Windows sends CBN_SELCHANGE when a user chooses, but not when CB_SETCURSEL does, so the
    // dialog is told by hand.
    Send(WM_COMMAND, MAKEWPARAM(comboBoxId, CBN_SELCHANGE), list.Handle());
    Settle();
}

void DialogDriver::ChooseInTree(int treeId, LPARAM data) const
{
    const wnd::TreeView tree(Usable(treeId).Handle());
    const HTREEITEM item = FindItem(tree, tree.Root(), data);
    if (!item) throw std::runtime_error("The tree has no item " + std::to_string(data));
    tree.Select(item);
    Settle();
}

// Stops when the queue is empty, the dialog has ended, the program is quitting or a thread timer's
// message turns up. That message is dropped, so this loop never calls Poll itself.
void DialogDriver::Settle() const
{
    // The dialog's own loop is further up the stack, so this one stands in for it.
    MSG message{};
    while (IsOpen() && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        // PeekMessage has removed the WM_QUIT, so it is posted again for the loops further up the
        // stack.
        if (message.message == WM_QUIT) return PostQuitMessage(static_cast<int>(message.wParam));
        // On a slow machine the driver's own timer would keep the queue from ever being empty.
        if (message.message == WM_TIMER && !message.hwnd) return;
        // Keys get their dialog meaning here first; only what neither call takes is dispatched in
        // the ordinary way.
        if (wnd::PreTranslate(Handle(), message) || IsDialogMessageA(Handle(), &message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void DialogDriver::WaitUntil(const std::function<bool()>& condition) const
{
    // The condition is tested before anything is handled, so one that already holds returns at
    // once.
    for (const DWORD start = GetTickCount(); !condition(); Settle()) {
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // is 32 ms.
        if (GetTickCount() - start > kPatienceMs) throw std::runtime_error("The condition never held");
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
    }
}

bool DialogDriver::IsOpen() const
{
    // One of the project's own dialogs can have ended while its window is still visible. For other
    // windows the cast gives null, and visibility alone decides.
    const auto* const ours = dynamic_cast<wnd::Dialog*>(wnd::Window::FromHandle(Handle()));
    return IsWindowVisible(Handle()) && !(ours && ours->HasEnded());
}

std::vector<int> DialogDriver::ShownIds() const
{
    std::vector<int> ids;
    for (HWND child = GetWindow(Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child)) ids.push_back(GetDlgCtrlID(child));
    std::ranges::sort(ids);
    return ids;
}

std::vector<std::string> DialogDriver::LayoutFaults() const
{
    std::vector<std::string> faults;
    const std::vector<int> ids = ShownIds();
    for (const int id : ids) {
        const RECT bounds = Item(id).Bounds();
        if (gdi::Intersection(bounds, ClientRect()) != bounds)
            faults.push_back(std::to_string(id) + " is cut off");
        for (const int other : ids) {
            // Skipping ids up to this one tests each pair once: 5 against 7, but not 7 against 5.
            // Controls that share an id are not compared with each other.
            if (other <= id || IsGroupBox(Item(id)) || IsGroupBox(Item(other))) continue;
            if (!gdi::IsEmpty(gdi::Intersection(bounds, Item(other).Bounds())))
                faults.push_back(std::to_string(id) + " overlaps " + std::to_string(other));
        }
    }
    return faults;
}

Canvas DialogDriver::Screenshot() const
{
    // Waiting paint messages are handled first, so that the picture shows the dialog's latest
    // state.
    Settle();
    return Capture(*this, ScreenRect());
}

Canvas DialogDriver::Screenshot(int id) const
{
    Settle();
    return Capture(*this, Item(id).ScreenRect());
}
