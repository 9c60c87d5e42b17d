// Random choices that the run's seed and a round's number decide.
#pragma once

#include "tests/soak/journal.h"

#include <windows.h>

#include <cstdint>
#include <iterator>
#include <random>

class Dice {
public:
    explicit Dice(unsigned round)
    {
        std::seed_seq seeds{journal::Seed(), round};
        engine_.seed(seeds);
    }

    std::uint32_t Bits() { return engine_(); }
    // Both ends included.
    int Between(int first, int last) { return std::uniform_int_distribution(first, last)(engine_); }
    bool OneIn(int count) { return Between(1, count) == 1; }
    COLORREF Color() { return Bits() & RGB(255, 255, 255); }

    template <typename Choices>
    const auto& OneOf(const Choices& choices)
    {
        return std::data(choices)[Between(0, std::ssize(choices) - 1)];
    }

private:
    std::mt19937 engine_;
};
