#include "platform/window/message_wait.h"

#include <mmsystem.h>

namespace wnd {
namespace {

// Windows 10 from version 1803 on; older systems refuse the flag.
constexpr DWORD kHighResolution = 0x2;
constexpr UINT kFinestPeriodMs = 1;

HANDLE MakeTimer(DWORD flags)
{
    return CreateWaitableTimerExW(nullptr, nullptr, flags, TIMER_MODIFY_STATE | SYNCHRONIZE);
}

} // namespace

MessageWait::MessageWait() : timer_(MakeTimer(kHighResolution))
{
    if (timer_) return;
    timer_.reset(MakeTimer(0));
    finePeriod_ = timeBeginPeriod(kFinestPeriodMs) == TIMERR_NOERROR;
}

MessageWait::~MessageWait()
{
    if (finePeriod_) timeEndPeriod(kFinestPeriodMs);
}

bool MessageWait::Sleep(LONGLONG hundredNs) const
{
    // A negative time counts from now.
    const LARGE_INTEGER due{.QuadPart = -hundredNs};
    if (timer_ && SetWaitableTimer(timer_.get(), &due, 0, nullptr, nullptr, FALSE)) {
        const HANDLE timer = timer_.get();
        return MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE) ==
               WAIT_OBJECT_0 + 1;
    }
    // Without a timer, whole milliseconds, rounded up so as not to wake before the time.
    const auto milliseconds = static_cast<DWORD>((hundredNs + 9'999) / 10'000);
    return MsgWaitForMultipleObjectsEx(0, nullptr, milliseconds, QS_ALLINPUT, MWMO_INPUTAVAILABLE) ==
           WAIT_OBJECT_0;
}

} // namespace wnd
