/*
 * Reports how long the Paint Effect and Transition dialogs take to answer Esc while a preview
 * waits between steps, counted in delays and held to kAnswerLimit. Both use one small bitmap, and
 * each passes its own preview button and the flags that show the preview and delay controls.
 */
#include "benchmarks/preview_answer.h"

#include "benchmarks/measure.h"
#include "dialogs/start/entry_points.h"
#include "libraries/kernel/owners.h"
#include "resources/effect_dialog_ids.h"
#include "resources/transition_dialog_ids.h"

namespace {

void MeasureAnswers()
{
    krn::OwnedBitmap image;
    image.Allocate(kPictureSize, 24);
    Report("answer to Esc in a step's wait, Paint Effect",
           AnswerInDelays(DlgShowEffect, image.get(), EFFECT_SHOW_PREVIEW | EFFECT_DELAY | EFFECT_CLASS_WIPE,
                          IDC_EFFECT_PREVIEW_BUTTON),
           "delays", kAnswerLimit);
    Report("answer to Esc in a step's wait, Transition",
           AnswerInDelays(DlgShowTransition, image.get(), TRANSITION_SHOW_PREVIEW | TRANSITION_DELAY,
                          IDC_TRANSITION_PREVIEW_BUTTON),
           "delays", kAnswerLimit);
}

const BenchmarkGroup kPreviews("previews", MeasureAnswers);

} // namespace
