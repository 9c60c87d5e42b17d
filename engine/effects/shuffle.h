// A fixed shuffle of the numbers below a count, which needs no table: a linear-feedback shift register
// meets every non-zero number of its width once.
#pragma once

#include <windows.h>

#include <bit>

constexpr int EfxBitLength(UINT value) { return std::bit_width(value); }

class Shuffle {
public:
    explicit Shuffle(UINT count) : count_(count), taps_(kTaps[EfxBitLength(count - 1)]) {}

    // 0, which the register cannot hold, comes last.
    UINT Next()
    {
        while (state_ != kFinished) {
            const UINT number = state_;
            state_ = (state_ >> 1) ^ (state_ & 1 ? taps_ : 0);
            if (state_ == kFirstState) state_ = kFinished;
            if (number < count_) return number;
        }
        return 0;
    }

private:
    // By the register's width in bits.
    static constexpr UINT kTaps[33] = {
        0x1,       0x1,       0x3,        0x6,        0xC,        0x14,       0x30,     0x60,      0xB8,
        0x110,     0x240,     0x500,      0xCA0,      0x1B00,     0x3500,     0x6000,   0xB400,    0x12000,
        0x20400,   0x72000,   0x90000,    0x140000,   0x300000,   0x420000,   0xD80000, 0x1200000, 0x3880000,
        0x7200000, 0x9000000, 0x14000000, 0x32800000, 0x48000000, 0xA3000000,
    };
    static constexpr UINT kFirstState = 1;
    static constexpr UINT kFinished = 0;

    UINT count_;
    UINT taps_;
    UINT state_ = kFirstState;
};
