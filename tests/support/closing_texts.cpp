/*
 * A hook on the current thread hears of each window about to be destroyed. When that is a dialog
 * of the given owner, the texts of its shown children are copied into last_ while they still
 * exist.
 */
#include "tests/support/closing_texts.h"

#include "platform/window/window_ref.h"
#include "tests/support/dialog_driver.h"

#include <stdexcept>

namespace {

// A hook carries no data of its own.
ClosingTexts* watching = nullptr;

} // namespace

ClosingTexts::ClosingTexts(HWND owner)
    : owner_(owner), hook_(SetWindowsHookExA(WH_CBT, OnWindowEvent, nullptr, GetCurrentThreadId()))
{
    // On this throw hook_ is already built and unhooks itself, but the destructor does not run, so
    // the first watcher stays in place.
    if (watching) throw std::logic_error("Only one dialog's end is watched at a time");
    watching = this;
}

ClosingTexts::~ClosingTexts() { watching = nullptr; }

std::string ClosingTexts::Of(int id) const
{
    if (!last_) return "(no dialog closed)";
    const auto text = last_->find(id);
    return text != last_->end() ? text->second : "(not shown)";
}

LRESULT CALLBACK ClosingTexts::OnWindowEvent(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_DESTROYWND && watching) watching->OnDestroy(reinterpret_cast<HWND>(wParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void ClosingTexts::OnDestroy(HWND window)
{
    if (GetWindow(window, GW_OWNER) != owner_ || !HasClass(window, "#32770")) return;
    // This drops the texts of any earlier dialog. Where controls share an id, the last one walked
    // wins.
    auto& texts = last_.emplace();
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (const wnd::WindowRef control(child); control.IsShown()) texts[control.Id()] = control.Text();
}
