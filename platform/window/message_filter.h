// Drops messages as any loop of the thread takes them from the queue: the dialogs' own, those of dialogs that
// they open, and the system's, such as the colour dialog's or the one that follows a press on a close box.
#pragma once

#include "platform/unique_handle.h"

#include <windows.h>

#include <functional>

namespace wnd {

// Filters of a thread nest, and each sees every message taken while it lives. They must end in the reverse
// order of their start, as the scopes of nested dialogs do.
class [[nodiscard]] ScopedMessageFilter {
public:
    // `drops` answers whether the message is to become WM_NULL before it is handled.
    explicit ScopedMessageFilter(std::function<bool(const MSG&)> drops);
    ScopedMessageFilter(const ScopedMessageFilter&) = delete;
    ScopedMessageFilter& operator=(const ScopedMessageFilter&) = delete;
    ~ScopedMessageFilter();

private:
    static LRESULT CALLBACK OnTaken(int code, WPARAM removal, LPARAM message);

    std::function<bool(const MSG&)> drops_;
    ScopedMessageFilter* outer_;
    // Only the outermost filter of a thread hooks it.
    UniqueHandle<HHOOK, UnhookWindowsHookEx> hook_;
};

} // namespace wnd
