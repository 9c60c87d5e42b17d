/*
 * Measures how long each option dialog and the colour picker take to open and to close, as
 * multiples of the time that plain copies of the same windows take. Every measurement first shows
 * the dialog once, untimed, to copy its windows, then lets dialog and copy take turns under the
 * clock and reports two lines, one for each phase. The callables passed along must therefore be
 * repeatable, and the bitmaps, fonts and records that they refer to stay in the measuring
 * function's frame until the last run is over.
 */
#include "benchmarks/bare_copy.h"
#include "benchmarks/cancel_when_shown.h"
#include "benchmarks/measure.h"
#include "dialogs/color_picker/color_button.h"
#include "dialogs/effect_dialog.h"
#include "dialogs/start/entry_points.h"
#include "libraries/kernel/owners.h"
#include "platform/gdi/handles.h"
#include "platform/window/module.h"
#include "resources/gradient_dialog_ids.h"
#include "tests/support/dialog_driver.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace {

// What the platform takes for the same windows is the most that a dialog of ours may cost.
constexpr double kBareCopyLimit = 1.15;
constexpr const char* kBareCopiesUnit = "bare copies";
constexpr COLORREF kOrange = RGB(230, 120, 40);
constexpr COLORREF kDeepBlue = RGB(20, 60, 200);

// Every group of controls and every class of styles, with a preview but without playing it on every change.
constexpr UINT kAllEffectRows =
    EFFECT_SHOW_PREVIEW | EFFECT_DELAY | EFFECT_GRAIN | EFFECT_PASSES | EFFECT_WAND | EFFECT_TRANSPARENT;
constexpr UINT kAllGradientRows =
    GRADIENT_SHOW_PREVIEW | GRADIENT_STARTCOLOR | GRADIENT_ENDCOLOR | GRADIENT_STEPS;
constexpr UINT kAllGradientClasses = 0xF80;
// Bits 3 to 17; the classes below take bits 19 to 29, so bit 18 is in neither mask.
constexpr UINT kAllShapeRows = 0x3FFF8;
constexpr UINT kAllShapeClasses = 0x3FF80000;
constexpr UINT kAllTextRows = 0x7FF8;
constexpr UINT kAllTransitionRows = 0xFF8;

// The dialog that the call shows, against a bare copy of it over the same owner, in turns.
void MeasureAgainstBareCopy(const std::string& what, const std::function<void()>& show, HWND owner = nullptr)
{
    // Stays empty until the callback below has seen a dialog, which is how a call that shows
    // nothing is noticed.
    std::optional<BareCopy> bare;
    {
        // The block ends this object's life before the timed runs start, so the copy is taken in
        // this one showing and its cost enters no figure.
        const CancelWhenShown cancel([&bare](HWND dialog) { bare = BareCopy::Of(dialog); });
        show();
    }
    // Without this check the yardstick would dereference an empty optional.
    if (!bare) throw std::runtime_error("No dialog showed to be copied");
    // Both sides answer their phases in the same order, opening first and closing second, and the
    // ratios keep that order. The show callable runs again in every round, so it must leave things
    // fit for another showing.
    const auto ratios = PhaseRatios([&] { return OpeningAndClosing(show); },
                                    [&] { return OpeningAndClosing([&] { bare->Show(owner); }); });
    // A dialog that opens in 55 ms where its copy takes 50 ms gives 1.1 and is within the limit of
    // 1.15; at 60 ms it gives 1.2 and is reported as above it.
    Report((what + ", opening").c_str(), ratios[0], kBareCopiesUnit, kBareCopyLimit);
    Report((what + ", closing").c_str(), ratios[1], kBareCopiesUnit, kBareCopyLimit);
}

// Params is deduced from both the entry point and the record, so a record of the wrong type does
// not compile. The record is taken by reference: every run passes the same one, with whatever the
// dialog may have written to it in the run before.
template <typename Params>
void MeasureOpening(const char* what, int (*show)(HWND, Params*), Params& params)
{
    MeasureAgainstBareCopy(what, [&] { show(nullptr, &params); });
}

void MeasureOptionDialogs()
{
    krn::OwnedBitmap image;
    image.Allocate(kPictureSize, 24);
    krn::OwnedBitmap second;
    second.Allocate(kPictureSize, 24);

    // Naming the record inside its own initializer is allowed here, because sizeof does not
    // evaluate its operand. The records below do the same.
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

    // A writable array and not a literal, since the record takes a buffer together with its
    // capacity, here 64 bytes.
    char sample[64] = "Sample";
    // The record below gets the bare handle, so this object has to live until the measurement is
    // over. The negative height asks for characters 24 units high, without the internal leading.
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

// From the click on a colour button.
void MeasureColorPicker()
{
    wnd::Start(wnd::Module());
    // Declared before the button that is its child, and so destroyed after it.
    wnd::Window owner;
    owner.Create("Static", {.Bounds = {0, 0, 400, 500}, .Style = WS_POPUP | WS_VISIBLE});
    CQXColorPickerCtrl button;
    button.Create("Button", {.Parent = owner.Handle(), .Bounds = {0, 0, 60, 24}});
    button.SetColor(kOrange, true);
    // BM_CLICK is sent and not posted, so the call lasts until the button has handled the click,
    // and the picker's opening and closing both fall inside it. The copy is shown over the same
    // owner, to put both sides on equal terms.
    MeasureAgainstBareCopy(
        "colour picker, all seven models", [&] { button.Send(BM_CLICK); }, owner.Handle());
}

// As a host's user opens it: from the click on the Gradient dialog's start colour.
void MeasurePickerFromGradientDialog()
{
    krn::OwnedBitmap image;
    image.Allocate(kPictureSize, 24);
    // 0xFBE is kAllGradientClasses (0xF80) with bits 1 to 5 added.
    GradientDlgParams params{.Size = sizeof params,
                             .Bitmap = image.get(),
                             .StartColor = kOrange,
                             .EndColor = kDeepBlue,
                             .Steps = 64,
                             .UIFlags = 0xFBE};
    // The Gradient dialog stays open around the whole measurement and the picker opens and closes
    // over it in every round, so the Gradient dialog's own opening is not in the figures. The
    // closing IDCANCEL is what lets DlgShowGradient return; it must come after the measurement,
    // which needs the dialog's handle and its colour button.
    DriveDialog([&] { return DlgShowGradient(nullptr, &params); },
                [&](DialogDriver& dialog) {
                    MeasureAgainstBareCopy(
                        "colour picker, from the Gradient dialog",
                        [&] { dialog.Click(IDC_GRADIENT_START_COLOR); }, dialog.Handle());
                    dialog.Send(WM_COMMAND, IDCANCEL);
                });
}

// The lambda captures nothing, so it converts to the plain function pointer that a group takes.
const BenchmarkGroup kDialogs("dialogs", [] {
    MeasureOptionDialogs();
    MeasureColorPicker();
    MeasurePickerFromGradientDialog();
});

} // namespace
