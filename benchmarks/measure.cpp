#include "benchmarks/measure.h"

#include "platform/gdi/blit.h"
#include "tests/support/canvas.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string_view>

namespace {

using Seconds = std::chrono::duration<double>;

Seconds Time(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    GdiFlush();
    return std::chrono::steady_clock::now() - start;
}

auto& Groups()
{
    static std::map<std::string_view, void (*)()> groups;
    return groups;
}

} // namespace

double Ratio(const Work& subject, const Work& yardstick)
{
    return RatioOfPart([&subject] { return Time(subject).count(); }, yardstick);
}

double RatioOfPart(const std::function<double()>& subject, const Work& yardstick)
{
    constexpr int kLeastRounds = 5;
    constexpr Seconds kLeastTime{1.0};

    Seconds bestSubject = Seconds::max();
    Seconds bestYardstick = Seconds::max();
    Seconds spent{};
    for (int round = 0; round < kLeastRounds || spent < kLeastTime; ++round) {
        const Seconds subjectTime{subject()};
        const Seconds yardstickTime = Time(yardstick);
        bestSubject = std::min(bestSubject, subjectTime);
        bestYardstick = std::min(bestYardstick, yardstickTime);
        spent += subjectTime + yardstickTime;
    }
    return bestSubject / bestYardstick;
}

double InWholeBlits(const Work& subject)
{
    constexpr int kBlits = 10;
    const Canvas source(kPictureSize, kRed);
    const Canvas destination(kPictureSize);
    return kBlits * Ratio(subject, [&] {
               for (int blit = 0; blit < kBlits; ++blit)
                   gdi::Blit(destination.Dc(), destination.Bounds(), source.Dc(), {});
           });
}

void Report(const char* what, double ratio, const char* unit, std::optional<double> limit)
{
    std::printf("  %-44s %8.2f %s", what, ratio, unit);
    if (limit) std::printf(" (%s %.3g)", ratio <= *limit ? "within" : "ABOVE", *limit);
    std::printf("\n");
    std::fflush(stdout);
}

BenchmarkGroup::BenchmarkGroup(const char* name, void (*run)()) { Groups().emplace(name, run); }

bool RunGroups(const char* name)
{
    for (const auto& [group, run] : Groups()) {
        if (name && group != name) continue;
        std::printf("%s\n", group.data());
        run();
    }
    return !name || Groups().contains(name);
}
