#include "benchmarks/measure.h"
#include "benchmarks/tree_yardstick.h"
#include "dialogs/controls/color_button.h"
#include "dialogs/effect_dialog.h"
#include "dialogs/entry_points.h"
#include "libraries/kernel/owners.h"
#include "resources/gradient_dialog_ids.h"
#include "tests/support/dialog_driver.h"

#include <chrono>

namespace {

constexpr double kOpeningLimit = 3;
constexpr double kPickerLimit = 5;

// From the call until the dialog has painted itself, and its closing as well.
void MeasureEffectDialog()
{
    krn::OwnedBitmap image;
    image.Allocate(kPictureSize, 24);
    EffectDlgParams params{.Size = sizeof params,
                           .Bitmap = image.get(),
                           .EffectStyle = 2000,
                           .UIFlags = kAllEffectClasses | EFFECT_SHOW_PREVIEW | EFFECT_DELAY | EFFECT_GRAIN |
                                      EFFECT_PASSES | EFFECT_WAND | EFFECT_TRANSPARENT};
    const auto open = [&] {
        DriveDialog([&] { return DlgShowEffect(nullptr, &params); },
                    [](DialogDriver& dialog) { dialog.Send(WM_COMMAND, IDCANCEL); });
    };
    Report("Paint Effect dialog, every class", Ratio(open, FillBareTree), kBareTreesUnit, kOpeningLimit);
}

// From the click on a colour button, likewise.
void MeasureColorPicker()
{
    wnd::Start(wnd::Module());
    wnd::Window owner;
    owner.Create("Static", {.Bounds = {0, 0, 400, 500}, .Style = WS_POPUP | WS_VISIBLE});
    CQXColorPickerCtrl button;
    button.Create("Button", {.Parent = owner.Handle(), .Bounds = {0, 0, 60, 24}});
    button.SetColor(RGB(230, 120, 40), true);
    const auto open = [&] {
        DriveDialog([&] { return button.Send(BM_CLICK); },
                    [](DialogDriver& dialog) { dialog.Send(WM_COMMAND, IDCANCEL); });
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
                             .StartColor = RGB(230, 120, 40),
                             .EndColor = RGB(20, 60, 200),
                             .Steps = 64,
                             .UIFlags = 0xFBE};
    double ratio = 0;
    const auto measure = [&](DialogDriver& dialog) {
        const auto open = [&] {
            const auto click = std::chrono::steady_clock::now();
            std::chrono::duration<double> shown{};
            dialog.ClickAndDrive(IDC_GRADIENT_START_COLOR, [&](DialogDriver& picker) {
                shown = std::chrono::steady_clock::now() - click;
                picker.Send(WM_COMMAND, IDCANCEL);
            });
            return shown.count();
        };
        ratio = RatioOfPart(open, FillBareTree);
        dialog.Send(WM_COMMAND, IDCANCEL);
    };
    DriveDialog([&] { return DlgShowGradient(nullptr, &params); }, measure);
    Report("colour picker, from the Gradient dialog", ratio, kBareTreesUnit, kPickerLimit);
}

const BenchmarkGroup kDialogs("dialogs", [] {
    MeasureEffectDialog();
    MeasureColorPicker();
    MeasurePickerFromGradientDialog();
});

} // namespace
