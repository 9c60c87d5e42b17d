#include "platform/window/message_filter.h"

#include "platform/per_thread.h"

#include <utility>

namespace wnd {
namespace {

PerThread<ScopedMessageFilter*> innermost;

} // namespace

ScopedMessageFilter::ScopedMessageFilter(std::function<bool(const MSG&)> drops)
    : drops_(std::move(drops)), outer_(innermost.Exchange(this))
{
    if (!outer_) hook_.reset(SetWindowsHookExA(WH_GETMESSAGE, OnTaken, nullptr, GetCurrentThreadId()));
}

ScopedMessageFilter::~ScopedMessageFilter() { innermost.Exchange(outer_); }

// A look without taking leaves the message as it is: the loop that looks decides for itself.
LRESULT CALLBACK ScopedMessageFilter::OnTaken(int code, WPARAM removal, LPARAM message)
{
    if (code == HC_ACTION && removal == PM_REMOVE) {
        auto& taken = *reinterpret_cast<MSG*>(message);
        for (const ScopedMessageFilter* filter = innermost.Get(); filter && taken.message != WM_NULL;
             filter = filter->outer_)
            if (filter->drops_(taken)) taken.message = WM_NULL;
    }
    return CallNextHookEx(nullptr, code, removal, message);
}

} // namespace wnd
