// A modal dialog made from a template, which must not have WS_VISIBLE.
#pragma once

#include "platform/window/controls.h"
#include "platform/window/data_exchange.h"
#include "platform/window/window.h"

#include <windows.h>

#include <optional>
#include <span>

namespace wnd {

class Dialog : public Window {
public:
    // The dialog could not be made, a handler threw, its window was destroyed, or the thread is quitting.
    static constexpr int kAborted = -1;

    // The owner is the parent's top-level window; without a parent, the thread's active window.
    Dialog(int templateId, HWND parent) : templateId_(templateId), parent_(parent) {}

    // Shows the dialog centred on its disabled owner until it ends, and answers what End was given.
    int DoModal();

    // Takes effect once the handlers under way have returned. The first result stands.
    void End(int result) noexcept;
    bool HasEnded() const { return result_.has_value(); }

    bool PreTranslateMessage(MSG& message) override;

    // Disabling the control with the focus would leave the dialog with none, deaf to every key, Esc too. So a
    // focus inside the set first moves once, to the next tab stop outside it as Tab would, or to the dialog.
    void EnableGroup(std::span<const int> ids, bool enable) const;

protected:
    // Runs after the data exchange. True lets Windows give the focus to the first control.
    virtual bool OnInitDialog() { return true; }
    virtual void DoDataExchange(DataExchange& /*exchange*/) {}
    virtual void OnOK() { End(IDOK); }
    virtual void OnCancel() { End(IDCANCEL); }

    bool HandleMessage(Message& message) override;
    // A closing dialog's controls lose the focus and their items, which is none of the user's doing.
    bool IgnoresControls() const override { return HasEnded() || Window::IgnoresControls(); }
    void OnHandlerFailed() noexcept override { End(kAborted); }

private:
    static INT_PTR CALLBACK DialogProcedure(HWND handle, UINT id, WPARAM wParam, LPARAM lParam);

    bool Initialise() noexcept;
    void RunLoop();
    void Process(MSG& message) noexcept;

    int templateId_;
    HWND parent_;
    std::optional<int> result_;
};

// Where a window of that size lies when centred on another, but with its caption inside the work area.
RECT CenteredOn(const RECT& anchor, SIZE size, const RECT& workArea);

} // namespace wnd
