// How long a preview takes to answer an Esc, for the benchmarks.
#pragma once

#include "libraries/kernel/kernel.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/later_input.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <vector>

// A slow preview: at a grain of 1 it plays for minutes.
inline constexpr int kStepDelayMs = 200;
// A user is to be answered within a few tens of milliseconds, however long the steps wait: here 50.
inline constexpr double kAnswerLimit = 0.25;

// From an Esc that comes while the preview waits between two steps until the preview has stopped, in steps'
// delays; the median of some rounds.
template <typename Params>
double AnswerInDelays(int (*show)(HWND, Params*), KernelBitmap* image, UINT uiFlags, int previewId)
{
    constexpr int kRounds = 7;
    // Enough for the first step to be drawn, so that the key comes early in the wait after it.
    constexpr DWORD kPauseMs = 50;
    Params params{.Size = sizeof(Params),
                  .Bitmap = image,
                  .EffectStyle = 2000,
                  .Grain = 1,
                  .Delay = kStepDelayMs,
                  .MaxPass = 1,
                  .UIFlags = uiFlags};
    std::vector<double> answers;
    DriveDialog([&] { return show(nullptr, &params); },
                [&](DialogDriver& dialog) {
                    for (int round = 0; round < kRounds; ++round) {
                        dialog.Post(WM_COMMAND, previewId);
                        LaterInput escape(kPauseMs, [] { SendKeys("\x1b"); });
                        dialog.Settle();
                        const auto answer = LaterInput::Clock::now() - escape.SentAt();
                        answers.push_back(std::chrono::duration<double, std::milli>(answer).count() /
                                          kStepDelayMs);
                    }
                    dialog.Send(WM_COMMAND, IDCANCEL);
                });
    std::ranges::nth_element(answers, answers.begin() + kRounds / 2);
    return answers[kRounds / 2];
}
