// demo_tour FOLDER HOST_COMMAND
// Takes the example host through its five dialogs and the colour picker, and saves a picture of each.
#include "examples/host_ids.h"
#include "resources/gradient_dialog_ids.h"
#include "tests/demo/other_program.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

// One dialog of the host: the button that opens it, the caption to wait for, the picture's file
// name and a text expected in the log.
struct Stop {
    int Button;
    const char* Caption;
    const char* File;
    const char* Logged; // by the host, after OK
};

constexpr Stop kStops[] = {
    {IDC_HOST_SHAPE, "Shape Options", "shape.png", "Shape: ShapeStyle = 9003"},
    {IDC_HOST_TEXT, "Text Options", "text.png", "Text: SampleText = Good evening"},
    {IDC_HOST_EFFECT, "Paint Effect Options", "paint_effect.png", "Paint Effect: EffectStyle = 2000"},
    {IDC_HOST_TRANSITION, "Transition Options", "transition.png", "TransitionStyle = 1004"},
    {IDC_HOST_GRADIENT, "Gradient Options", "gradient.png", "Gradient: StartColor = #FFBE3C"},
};

void VisitPickerAndHelp(HWND gradient, HWND log, const std::string& folder)
{
    Press(gradient, IDC_GRADIENT_START_COLOR);
    const HWND picker = WaitForDialog("Color Picker");
    SavePicture(picker, folder + "color_picker.png");
    // The picker has to close before the gradient dialog can take the next press. Cancel leaves
    // the start color alone, which the log is later expected to show as #FFBE3C.
    CloseWith(picker, IDCANCEL);

    Press(gradient, IDHELP);
    WaitForText(log, "Help: DlgFrom = 11, CtlID = -1");
}

void Tour(const std::string& folder, const std::string& hostCommand)
{
    // If a later step throws, the destructor ends the host, so no window is left on the screen.
    const OtherProgram program(hostCommand);
    const HWND host = WaitForDialog("Example Host");
    const HWND log = GetDlgItem(host, IDC_HOST_LOG);
    for (const Stop& stop : kStops) {
        Press(host, stop.Button);
        const HWND dialog = WaitForDialog(stop.Caption);
        SavePicture(dialog, folder + stop.File);
        // Picker and help belong to the gradient dialog, so the visit comes while that is still
        // open.
        if (stop.Button == IDC_HOST_GRADIENT) VisitPickerAndHelp(dialog, log, folder);
        CloseWith(dialog, IDOK);
        // Waiting here keeps the next press from overtaking the host, and makes sure that host.png
        // shows the complete log.
        WaitForText(log, stop.Logged);
    }
    SavePicture(host, folder + "host.png");
    CloseWith(host, IDCANCEL);
    if (program.WaitForExitCode() != EXIT_SUCCESS) throw std::runtime_error("the host ended with a failure");
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc != 3) throw std::invalid_argument("usage: demo_tour FOLDER HOST_COMMAND");
    // The host's command line is one argument, so it needs quotes if it contains spaces.
    Tour(std::string(argv[1]) + '/', argv[2]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "demo_tour: %s\n", error.what());
    return EXIT_FAILURE;
}
