/*
 * Times work, turns the times into ratios, prints them and keeps the list of benchmark groups.
 * Ratio and InWholeBlits both end in PhaseRatios, which alternates the two sides and keeps the
 * fastest time of each phase. Groups enter the list from the constructors of static objects,
 * before main asks RunGroups to run them.
 */
#include "benchmarks/measure.h"

#include "platform/gdi/blit.h"
#include "tests/support/canvas.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <numeric>
#include <string_view>

namespace {

using Seconds = std::chrono::duration<double>;

Seconds Time(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    // GDI may hold calls back in a batch; without the flush their cost could fall into the next
    // measurement.
    GdiFlush();
    return std::chrono::steady_clock::now() - start;
}

auto& Groups()
{
    // Made on first use, because the groups of other source files register during static
    // initialization, whose order across files is not fixed. The map also makes the groups run in
    // alphabetical order.
    static std::map<std::string_view, void (*)()> groups;
    return groups;
}

} // namespace

double Ratio(const Work& subject, const Work& yardstick)
{
    const auto timed = [](const Work& work) { return [&work] { return std::vector{Time(work).count()}; }; };
    return PhaseRatios(timed(subject), timed(yardstick)).front();
}

std::vector<double> PhaseRatios(const PhasedWork& subject, const PhasedWork& yardstick)
{
    constexpr int kLeastRounds = 5;
    constexpr Seconds kLeastTime{1.0};

    std::vector<double> bestSubject;
    std::vector<double> bestYardstick;
    const auto keepBest = [](std::vector<double>& best, const std::vector<double>& times) {
        // Adds elements in the first round alone, filled with the largest value so that the first
        // real times replace them.
        best.resize(times.size(), Seconds::max().count());
        std::ranges::transform(best, times, best.begin(), [](double a, double b) { return std::min(a, b); });
        return std::accumulate(times.begin(), times.end(), 0.0);
    };
    Seconds spent{};
    // Goes on until there have been five rounds and one second of measured time: slow work stops
    // after five, while rounds of 1 ms go on for about a thousand.
    for (int round = 0; round < kLeastRounds || spent < kLeastTime; ++round) {
        spent += Seconds(keepBest(bestSubject, subject()));
        spent += Seconds(keepBest(bestYardstick, yardstick()));
    }
    std::ranges::transform(bestSubject, bestYardstick, bestSubject.begin(), std::divides<>());
    return bestSubject;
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

// A second group under a name already taken is ignored. The list keeps a view of the name and no
// copy, so a string literal is the right thing to pass.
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
