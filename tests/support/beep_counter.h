// Counts, and silences, this program's calls of MessageBeep while it lives.
#pragma once

class BeepCounter {
public:
    BeepCounter();
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;
    ~BeepCounter();

    // The beeps since the last call.
    int Take();

private:
    void* original_;
    int taken_;
};
