#include "benchmarks/cancel_when_shown.h"
#include "benchmarks/measure.h"
#include "benchmarks/tree_yardstick.h"
#include "dialogs/controls/color_button.h"
#include "dialogs/effect_dialog.h"
#include "dialogs/start/entry_points.h"
#include "libraries/kernel/owners.h"
#include "platform/gdi/handles.h"
#include "platform/window/module.h"
#include "resources/gradient_dialog_ids.h"
#include "tests/support/dialog_driver.h"

#include <chrono>
#include <stdexcept>

namespace {

constexpr double kOpeningLimit = 3;
constexpr double kPickerLimit = 5;
constexpr COLORREF kOrange = RGB(230, 120, 40);
constexpr COLORREF kDeepBlue = RGB(20, 60, 200);

// Every group of controls and every class of styles, with a preview but without playing it on every change.
constexpr UINT kAllEffectRows =
    EFFECT_SHOW_PREVIEW | EFFECT_DELAY | EFFECT_GRAIN | EFFECT_PASSES | EFFECT_WAND | EFFECT_TRANSPARENT;
constexpr UINT kAllGradientRows =
    GRADIENT_SHOW_PREVIEW | GRADIENT_STARTCOLOR | GRADIENT_ENDCOLOR | GRADIENT_STEPS;
constexpr UINT kAllGradientClasses = 0xF80;
constexpr UINT kAllShapeRows = 0x3FFF8;
constexpr UINT kAllShapeClasses = 0x3FF80000;
constexpr UINT kAllTextRows = 0x7FF8;
constexpr UINT kAllTransitionRows = 0xFF8;

// From the call until the dialog has painted itself, and its closing as well.
template <typename Params>
void MeasureOpening(const char* what, int (*show)(HWND, Params*), Params& params)
{
    const auto open = [&] {
        const CancelWhenShown cancel;
        show(nullptr, &params);
    };
    Report(what, Ratio(open, FillBareTree), kBareTreesUnit, kOpeningLimit);
}

void MeasureOptionDialogs()
{
    krn::OwnedBitmap image;
    image.Allocate(kPictureSize, 24);
    krn::OwnedBitmap second;
    second.Allocate(kPictureSize, 24);

    EffectDlgParams effect{.Size = sizeof effect,
                           .Bitmap = image.get(),
                           .EffectStyle = 2000,
                           .UIFlags = kAllEffectClasses | kAllEffectRows};
    MeasureOpening("Paint Effect dialog, every class", DlgShowEffect, effect);

    TransitionDlgParams transition{.Size = sizeof transition,
                                   .Bitmap = image.get(),
                                   .BackColor = kOrange,
                                   .ForeColor = kDeepBlue,
                                   .Steps = 16,
                                   .EffectStyle = 2000,
                                   .Grain = 40,
                                   .MaxPass = 1,
                                   .UIFlags = kAllTransitionRows | TRANSITION_SHOW_PREVIEW};
    MeasureOpening("Transition dialog, every group", DlgShowTransition, transition);

    GradientDlgParams gradient{.Size = sizeof gradient,
                               .Bitmap = image.get(),
                               .StartColor = kOrange,
                               .EndColor = kDeepBlue,
                               .Steps = 64,
                               .UIFlags = kAllGradientClasses | kAllGradientRows};
    MeasureOpening("Gradient dialog, every class", DlgShowGradient, gradient);

    ShapeDlgParams shape{.Size = sizeof shape,
                         .Bitmap = image.get(),
                         .BackgroundBitmap = second.get(),
                         .ShapeStyle = 2000,
                         .FillStyle = 1,
                         .UIFlags = kAllShapeClasses | kAllShapeRows | SHAPE_SHOW_PREVIEW};
    MeasureOpening("Shape dialog, every class", DlgShowShape, shape);

    char sample[64] = "Sample";
    const gdi::Font font(CreateFontA(-24, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Tahoma"));
    TextDlgParams text{.Size = sizeof text,
                       .Bitmap = image.get(),
                       .ForegroundBitmap = second.get(),
                       .SampleText = sample,
                       .SampleTextCapacity = sizeof sample,
                       .TextStyle = 7,
                       .Font = font.get(),
                       .Color = kOrange,
                       .UIFlags = kAllTextRows | TEXT_SHOW_PREVIEW};
    MeasureOpening("Text dialog, every group", DlgShowText, text);
}

// From the click on a colour button, likewise.
void MeasureColorPicker()
{
    wnd::Start(wnd::Module());
    wnd::Window owner;
    owner.Create("Static", {.Bounds = {0, 0, 400, 500}, .Style = WS_POPUP | WS_VISIBLE});
    CQXColorPickerCtrl button;
    button.Create("Button", {.Parent = owner.Handle(), .Bounds = {0, 0, 60, 24}});
    button.SetColor(kOrange, true);
    const auto open = [&] {
        const CancelWhenShown cancel;
        button.Send(BM_CLICK);
    };
    Report("colour picker, all seven models", Ratio(open, FillBareTree), kBareTreesUnit, kPickerLimit);
}

// As a host's user opens it: from the click on the Gradient dialog's start colour until the picker has
// painted itself and waits for input. Its closing does not count.
void MeasurePickerFromGradientDialog()
{
    krn::OwnedBitmap image;
    image.Allocate(kPictureSize, 24);
    GradientDlgParams params{.Size = sizeof params,
                             .Bitmap = image.get(),
                             .StartColor = kOrange,
                             .EndColor = kDeepBlue,
                             .Steps = 64,
                             .UIFlags = 0xFBE};
    double ratio = 0;
    const auto measure = [&](DialogDriver& dialog) {
        const auto open = [&] {
            const CancelWhenShown cancel;
            const auto click = CancelWhenShown::Clock::now();
            dialog.Click(IDC_GRADIENT_START_COLOR);
            if (!cancel.ShownAt()) throw std::runtime_error("The colour picker did not show");
            return std::chrono::duration<double>(*cancel.ShownAt() - click).count();
        };
        ratio = RatioOfPart(open, FillBareTree);
        dialog.Send(WM_COMMAND, IDCANCEL);
    };
    DriveDialog([&] { return DlgShowGradient(nullptr, &params); }, measure);
    Report("colour picker, from the Gradient dialog", ratio, kBareTreesUnit, kPickerLimit);
}

const BenchmarkGroup kDialogs("dialogs", [] {
    MeasureOptionDialogs();
    MeasureColorPicker();
    MeasurePickerFromGradientDialog();
});

} // namespace
