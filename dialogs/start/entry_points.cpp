/*
 * Puts five option dialogs behind one template, so that each entry point makes the same checks in
 * the same order: start the window layer for this thread, see that the dialog kit is ready, then
 * test the record. The first check that fails decides the answer, and no dialog is constructed
 * then.
 */
#include "dialogs/start/entry_points.h"

#include "dialogs/effect_dialog.h"
#include "dialogs/gradient_dialog.h"
#include "dialogs/shape_dialog.h"
#include "dialogs/start/thread_start.h"
#include "dialogs/text_dialog.h"
#include "dialogs/transition_dialog.h"
#include "libraries/dialog_kit/dialog_kit.h"
#include "libraries/result_codes.h"

namespace {

template <typename Dialog, typename Params>
int Show(HWND parent, Params* params) noexcept
{
    return Guarded(kStatusAnswers, [&] {
        if (!DlgStartMfc()) return RESULT_COMMON_DIALOG_FAILED;
        if (DkIsInitialized() != TRUE) return RESULT_DIALOGS_NOT_READY;
        if (!params || IsBadReadPtr(params, sizeof *params) || IsBadWritePtr(params, sizeof *params))
            return RESULT_INVALID_PARAMETER;
        // Size is read only after the pointer tests and must match exactly, so a record of another
        // size is refused before a dialog works on it.
        if (params->Size != sizeof *params) return RESULT_INVALID_STRUCT_SIZE;
        return Dialog(parent).RunModal(*params);
    });
}

} // namespace

int DlgShowEffect(HWND parent, EffectDlgParams* params) noexcept
{
    return Show<CQXEffectDlg>(parent, params);
}

int DlgShowGradient(HWND parent, GradientDlgParams* params) noexcept
{
    return Show<CQXGradientDlg>(parent, params);
}

int DlgShowShape(HWND parent, ShapeDlgParams* params) noexcept { return Show<CQXShapeDlg>(parent, params); }

int DlgShowText(HWND parent, TextDlgParams* params) noexcept { return Show<CQXTextDlg>(parent, params); }

int DlgShowTransition(HWND parent, TransitionDlgParams* params) noexcept
{
    return Show<CQXTransitionDlg>(parent, params);
}
