/*
 * Checks the colour that a closing picker hands to the button that opened it against what the
 * picker showed. Three thread hooks feed one object in order: a sent IDOK stores the swatch, the
 * window's destruction gathers swatches, labels and fields into closing_, and the button's
 * notification compares that record with its value and uses it up. If a message is taken from the
 * queue first, the record is dropped and nothing is compared.
 */
#include "tests/soak/picked_colors.h"

#include "dialogs/controls/value_notify.h"
#include "platform/gdi/geometry.h"
#include "platform/gdi/handles.h"
#include "resources/color_picker_ids.h"
#include "tests/support/dialog_driver.h"

#include <array>
#include <charconv>
#include <string_view>
#include <utility>

namespace {

// What a colour button tells its dialog.
constexpr UINT kColorChanged = 1;
constexpr int kFieldEditId = 1000;
constexpr int kMostLevel = 255;
constexpr COLORREF kReadBytes = 0xFFFFFF; // of red, green and blue

constexpr std::array kLabelIds{IDC_PICKER_LABEL_1, IDC_PICKER_LABEL_2, IDC_PICKER_LABEL_3,
                               IDC_PICKER_LABEL_4};
constexpr std::array kFieldIds{IDC_PICKER_FIELD_1, IDC_PICKER_FIELD_2, IDC_PICKER_FIELD_3,
                               IDC_PICKER_FIELD_4};

// Hook procedures get no pointer of their own, so they find the object here. There is room for
// one: a second would take the place of the first.
PickedColors* watching = nullptr;

bool IsPicker(wnd::WindowRef window)
{
    return HasClass(window.Handle(), "#32770") && window.Item(IDC_PICKER_NEW_COLOR) &&
           window.Item(IDC_PICKER_FIELD_1);
}

// Plain digits, as the user is shown them.
std::optional<int> LevelIn(std::string_view text)
{
    // Parsing must use up the whole text: "12a" stops at the a and is refused, as are an empty
    // text, "-5" and "256".
    int level = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (error != std::errc{} || end != text.data() + text.size() || level < 0 || level > kMostLevel)
        return std::nullopt;
    return level;
}

COLORREF MiddleOf(wnd::WindowRef swatch)
{
    const POINT middle = gdi::Centre(swatch.ClientRect());
    return GetPixel(gdi::ClientDcOf(swatch.Handle()).get(), middle.x, middle.y);
}

std::string Described(COLORREF color)
{
    // 0x010000FF becomes "flags 1 on 255, 0, 0". The masked colour has no high byte, so the
    // recursion ends after one step.
    if (color > kReadBytes)
        return "flags " + std::to_string(color >> 24) + " on " + Described(color & kReadBytes);
    return std::to_string(GetRValue(color)) + ", " + std::to_string(GetGValue(color)) + ", " +
           std::to_string(GetBValue(color));
}

} // namespace

PickedColors::PickedColors()
    : windowEvents_(SetWindowsHookExA(WH_CBT, OnWindowEvent, nullptr, GetCurrentThreadId())),
      sentMessages_(SetWindowsHookExA(WH_CALLWNDPROC, OnSentMessage, nullptr, GetCurrentThreadId())),
      takenMessages_(SetWindowsHookExA(WH_GETMESSAGE, OnTakenMessage, nullptr, GetCurrentThreadId()))
{
    watching = this;
}

PickedColors::~PickedColors() { watching = nullptr; }

LRESULT CALLBACK PickedColors::OnWindowEvent(int code, WPARAM wParam, LPARAM lParam)
{
    // The hook runs before the window is destroyed, while its controls can still be read.
    if (code == HCBT_DESTROYWND && watching)
        watching->OnDestroy(wnd::WindowRef(reinterpret_cast<HWND>(wParam)));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK PickedColors::OnSentMessage(int code, WPARAM wParam, LPARAM lParam)
{
    const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
    // OnColorChanged dereferences closing_, so it may be called only while that is set.
    if (code == HC_ACTION && watching && watching->closing_ && sent.message == WM_NOTIFY)
        watching->OnColorChanged(*reinterpret_cast<const NMHDR*>(sent.lParam));
    // This hook runs before the window procedure, so the swatch is read before the picker acts on
    // OK.
    if (code == HC_ACTION && watching && sent.message == WM_COMMAND && LOWORD(sent.wParam) == IDOK)
        watching->OnOk(wnd::WindowRef(sent.hwnd));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK PickedColors::OnTakenMessage(int code, WPARAM wParam, LPARAM lParam)
{
    // A message that is only peeked at stays in the queue and leaves the record alone.
    if (code == HC_ACTION && wParam == PM_REMOVE && watching) watching->closing_.reset();
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// A held spin keeps its change back until it is released, and OK then takes it.
void PickedColors::OnOk(wnd::WindowRef window)
{
    if (IsPicker(window) && !GetCapture()) swatchAtOk_ = MiddleOf(window.Item(IDC_PICKER_NEW_COLOR));
}

// It still shows, above its owner, as it was when it closed.
void PickedColors::OnDestroy(wnd::WindowRef window)
{
    if (!IsPicker(window)) return;
    const wnd::WindowRef swatch = window.Item(IDC_PICKER_NEW_COLOR);
    // The swatch from OK is taken out even if the next line returns, so that it is not held
    // against a later picker.
    Shown shown{.Swatch = MiddleOf(swatch), .SwatchAtOk = std::exchange(swatchAtOk_, std::nullopt)};
    if (shown.Swatch == CLR_INVALID || !swatch.IsShown()) return;
    if (const wnd::WindowRef old = window.Item(IDC_PICKER_OLD_COLOR); old.IsShown())
        shown.OldSwatch = MiddleOf(old);

    constexpr std::array<std::string_view, kFieldIds.size()> kRgbLabels{"&R:", "&G:", "&B:", ""};
    std::array<std::optional<int>, kFieldIds.size()> levels;
    shown.InRgb = window.Item(kFieldIds[0]).IsShown();
    for (std::size_t index = 0; index < kFieldIds.size(); ++index) {
        const std::string label = window.Item(kLabelIds[index]).Text();
        const std::string text = window.Item(kFieldIds[index]).Item(kFieldEditId).Text();
        shown.Fields += label + text + ' ';
        levels[index] = LevelIn(text);
        // One label that differs settles it: InRgb then stays false for the remaining fields.
        shown.InRgb = shown.InRgb && label == kRgbLabels[index];
    }
    if (levels[0] && levels[1] && levels[2]) shown.Numbers = RGB(*levels[0], *levels[1], *levels[2]);
    closing_ = shown;
}

void PickedColors::OnColorChanged(const NMHDR& header)
{
    if (header.code != kColorChanged || !HasClass(header.hwndFrom, "Button")) return;
    const Shown shown = *std::exchange(closing_, std::nullopt);
    const COLORREF given = reinterpret_cast<const ValueNotify&>(header).Value;
    // A flag in the high byte, such as that of a palette's index, stays only on a colour left as it came.
    const COLORREF read = given & kReadBytes;
    // With 0x01000005 given, read is 5: the flag passes if the old swatch showed 5 or was hidden,
    // and is reported if it showed another colour.
    const bool flagKept = read == given || !shown.OldSwatch || shown.OldSwatch == read;
    ++count_;
    const bool okAsShown = !shown.SwatchAtOk || shown.SwatchAtOk == read;
    // Empty Numbers never equal a colour, so an RGB display with an unreadable field is reported
    // too.
    if (read == shown.Swatch && okAsShown && flagKept && (!shown.InRgb || shown.Numbers == read)) return;
    differences_.push_back("The picker gave back " + Described(given) + ", its swatch showed " +
                           Described(shown.Swatch) +
                           (okAsShown ? "" : " and before OK " + Described(*shown.SwatchAtOk)) +
                           " and its fields " + shown.Fields);
}
