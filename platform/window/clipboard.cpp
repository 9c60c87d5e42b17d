#include "platform/window/clipboard.h"

#include "platform/scope_exit.h"

#include <cstring>

namespace wnd {

std::string ClipboardText(HWND reader)
{
    if (!OpenClipboard(reader)) return {};
    const ScopeExit close([] { CloseClipboard(); });

    const HANDLE block = GetClipboardData(CF_TEXT);
    const auto* const text = block ? static_cast<const char*>(GlobalLock(block)) : nullptr;
    if (!text) return {};
    const ScopeExit unlock([block] { GlobalUnlock(block); });
    // Whoever put the text there may have left its terminator out.
    return {text, strnlen(text, GlobalSize(block))};
}

} // namespace wnd
