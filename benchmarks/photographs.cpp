/*
 * Checks that dialogs stay about as quick with a photograph as with the 640 x 480 picture. For
 * each photograph size it compares the opening of five dialogs, then the Transition dialog's
 * opening right after the other four, and last how soon a playing preview answers Esc. All figures
 * are ratios of the same action on the two pictures, and the small picture and the table of
 * openings are shared by all sizes.
 */
#include "benchmarks/cancel_when_shown.h"
#include "benchmarks/measure.h"
#include "benchmarks/preview_answer.h"
#include "dialogs/start/entry_points.h"
#include "libraries/kernel/owners.h"
#include "resources/effect_dialog_ids.h"
#include "resources/transition_dialog_ids.h"
#include "tests/support/dialog_driver.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace {

// A host's photographs, against the picture that the other figures use.
constexpr SIZE kPhotographs[] = {{4000, 3000}, {8000, 6000}};
constexpr double kPhotographLimit = 1.5;
constexpr double kTransitionAfterOthersLimit = 1.15;
constexpr const char* kSmallUnit = "640 x 480 figures";

// Gives "4000 x 3000", for example.
std::string SizeName(SIZE size) { return std::to_string(size.cx) + " x " + std::to_string(size.cy); }

// The dialog opened with a record that is given the picture, from the call until it has painted itself, and
// closed.
using Opening = std::function<void(KernelBitmap* image)>;

template <typename Params>
Opening OpeningOf(int (*show)(HWND, Params*), Params params)
{
    // The record is copied into the lambda, which is mutable because it puts the picture into its
    // copy. That copy lasts from one call to the next, so whatever a dialog writes to its record
    // is there at the next opening.
    return [show, params](KernelBitmap* image) mutable {
        params.Bitmap = image;
        // The dialog is cancelled as soon as the driver has it, which lets the modal call return.
        // The time of an Opening thus covers showing and closing together.
        DriveDialog([&] { return show(nullptr, &params); },
                    [](DialogDriver& dialog) { dialog.Send(WM_COMMAND, IDCANCEL); });
    };
}

struct DialogOpening {
    // Also the key by which the Transition dialog is told from the others, so it must match the
    // text compared below.
    const char* Name;
    Opening Open;
};

// As a host meets it: every control, after the other four dialogs have been shown, from the call until it
// has painted itself and waits.
void MeasureTransitionAfterTheOthers(std::span<const DialogOpening> openings, KernelBitmap* small,
                                     KernelBitmap* photograph, SIZE size)
{
    // Not timed. The four are opened on the small picture, whichever picture is measured
    // afterwards.
    for (const DialogOpening& opening : openings)
        if (std::string_view(opening.Name) != "Transition") opening.Open(small);
    TransitionDlgParams params{
        .Size = sizeof params, .EffectStyle = 2000, .Grain = 40, .MaxPass = 1, .UIFlags = 0xFFB};
    // Makes the work for one picture. Both works share a single record and take turns, so the
    // bitmap has to be set at every run; set just once, both would show the picture that was set
    // last.
    const auto openingOn = [&params](KernelBitmap* image) {
        return [&params, image] {
            params.Bitmap = image;
            return OpeningAndClosing([&params] { DlgShowTransition(nullptr, &params); });
        };
    };
    // The first phase is the opening; the ratio of the closings is dropped.
    const double ratio = PhaseRatios(openingOn(photograph), openingOn(small)).front();
    Report(("Transition after the other four, " + SizeName(size)).c_str(), ratio, kSmallUnit,
           kTransitionAfterOthersLimit);
}

void MeasurePhotographs()
{
    krn::OwnedBitmap small;
    small.Allocate(kPictureSize, 24);
    // The records carry no bitmap, since each Opening fills it in when called. OpeningOf copies
    // them, so temporaries will do.
    const DialogOpening openings[] = {
        {"Shape", OpeningOf(DlgShowShape, ShapeDlgParams{.Size = sizeof(ShapeDlgParams),
                                                         .ShapeStyle = 2000,
                                                         .FillStyle = 1,
                                                         .UIFlags = SHAPE_SHOW_PREVIEW | 0x3FFFFFF8})},
        {"Gradient", OpeningOf(DlgShowGradient, GradientDlgParams{.Size = sizeof(GradientDlgParams),
                                                                  .GradientStyle = 1000,
                                                                  .Steps = 64,
                                                                  .UIFlags = 0xFBE})},
        {"Text", OpeningOf(DlgShowText, TextDlgParams{.Size = sizeof(TextDlgParams),
                                                      .UIFlags = TEXT_SHOW_PREVIEW | 0x67F0})},
        {"Transition", OpeningOf(DlgShowTransition, TransitionDlgParams{.Size = sizeof(TransitionDlgParams),
                                                                        .EffectStyle = 2000,
                                                                        .Grain = 40,
                                                                        .MaxPass = 1,
                                                                        .UIFlags = 0xFFA})},
        {"Paint Effect", OpeningOf(DlgShowEffect, EffectDlgParams{.Size = sizeof(EffectDlgParams),
                                                                  .EffectStyle = 2000,
                                                                  .Grain = 40,
                                                                  .MaxPass = 1,
                                                                  .UIFlags = 0x1FFFEFA})},
    };
    for (const SIZE size : kPhotographs) {
        krn::OwnedBitmap photograph;
        // At three bytes a pixel the larger photograph takes 144 MB. It belongs to this pass of
        // the loop, so the two sizes are not held at once.
        photograph.Allocate(size, 24);
        for (const DialogOpening& opening : openings) {
            // 4000 x 3000 has 39 times the pixels of the small picture, and 8000 x 6000 has 156
            // times. A limit of 1.5 therefore leaves little room for work that grows with the
            // picture.
            const double ratio =
                Ratio([&] { opening.Open(photograph.get()); }, [&] { opening.Open(small.get()); });
            Report(("opening " + std::string(opening.Name) + ", " + SizeName(size)).c_str(), ratio,
                   kSmallUnit, kPhotographLimit);
        }
        MeasureTransitionAfterTheOthers(openings, small.get(), photograph.get(), size);
        // Both answers are counted in delays, so the unit cancels out: 1.2 delays against 1.0
        // gives 1.2. Unlike the openings, the two pictures do not take turns here; one is measured
        // after the other. The entry point is taken as auto because the two dialogs have records
        // of different types.
        const auto answerRatio = [&](auto show, UINT uiFlags, int previewId) {
            return AnswerInDelays(show, photograph.get(), uiFlags, previewId) /
                   AnswerInDelays(show, small.get(), uiFlags, previewId);
        };
        Report(("answer to Esc, Paint Effect, " + SizeName(size)).c_str(),
               answerRatio(DlgShowEffect, EFFECT_SHOW_PREVIEW | EFFECT_DELAY | EFFECT_CLASS_WIPE,
                           IDC_EFFECT_PREVIEW_BUTTON),
               kSmallUnit, kPhotographLimit);
        Report(("answer to Esc, Transition, " + SizeName(size)).c_str(),
               answerRatio(DlgShowTransition, TRANSITION_SHOW_PREVIEW | TRANSITION_DELAY,
                           IDC_TRANSITION_PREVIEW_BUTTON),
               kSmallUnit, kPhotographLimit);
    }
}

const BenchmarkGroup kPhotographGroup("photographs", MeasurePhotographs);

} // namespace
