// Sleeps for a time given to a tenth of a microsecond, or until the thread has a message to handle, without
// polling: for waits that are to keep their length yet cost no processor time.
#pragma once

#include "platform/unique_handle.h"

#include <windows.h>

namespace wnd {

class MessageWait {
public:
    // With a timer of high resolution where the system has one; otherwise the system's timer runs at its
    // finest period while this lives, which costs the whole machine some power.
    MessageWait();
    MessageWait(const MessageWait&) = delete;
    MessageWait& operator=(const MessageWait&) = delete;
    ~MessageWait();

    // True when a message waits to be handled, also one that was looked at before; false when the time has
    // passed. A timer's time may end a little before a reading of the performance counter says it has.
    bool Sleep(LONGLONG hundredNs) const;

private:
    UniqueHandle<HANDLE, CloseHandle> timer_;
    bool finePeriod_ = false;
};

} // namespace wnd
