// Input that a user gives while the program is busy: sent from another thread after a pause.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

class LaterInput {
public:
    using Clock = std::chrono::steady_clock;

    LaterInput(DWORD pauseMs, std::function<void()> send)
        : thread_([this, pauseMs, send = std::move(send)] {
              Sleep(pauseMs);
              sentAt_ = Clock::now();
              send();
          })
    {
    }
    LaterInput(const LaterInput&) = delete;
    LaterInput& operator=(const LaterInput&) = delete;
    ~LaterInput() { Join(); }

    // Waits until it has been sent.
    Clock::time_point SentAt()
    {
        Join();
        return sentAt_;
    }

private:
    void Join()
    {
        if (thread_.joinable()) thread_.join();
    }

    Clock::time_point sentAt_;
    std::thread thread_; // last, since it uses the rest
};
