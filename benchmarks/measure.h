// Timing for the benchmarks. Only ratios are printed: a subject against a yardstick of the same run.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <vector>

inline constexpr SIZE kPictureSize{640, 480};

using Work = std::function<void()>;

// How many times as long the subject takes as the yardstick. The two take turns and the fastest run of each
// counts, so that other load on the machine matters little.
double Ratio(const Work& subject, const Work& yardstick);
// Likewise for work that times its own phases, such as a dialog's opening and its closing, and answers their
// seconds: each phase of the subject against the same phase of the yardstick.
using PhasedWork = std::function<std::vector<double>()>;
std::vector<double> PhaseRatios(const PhasedWork& subject, const PhasedWork& yardstick);

// How many copies of a whole picture of kPictureSize take as long as the subject.
double InWholeBlits(const Work& subject);

// Prints one line of results, with the limit that we hold ourselves to where there is one.
void Report(const char* what, double ratio, const char* unit, std::optional<double> limit = std::nullopt);

// A named set of measurements. Defining one at namespace scope adds it to the program.
struct BenchmarkGroup {
    BenchmarkGroup(const char* name, void (*run)());
};

// Runs the group of that name, or all for none; false when there is no such group.
bool RunGroups(const char* name);
