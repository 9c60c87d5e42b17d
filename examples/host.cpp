// example_host [PICTURE]
// A window with a picture, a button for each of the server's dialogs, and a log of what comes back.
#include "examples/help_sink.h"
#include "examples/host_ids.h"
#include "examples/option_dialogs.h"
#include "examples/picture.h"
#include "platform/com/apartment.h"

#include <cstdlib>
#include <exception>
#include <string>

namespace {

void ShowError(HWND parent, const std::exception& error)
{
    MessageBoxA(parent, error.what(), "Example Host", MB_ICONERROR);
}

// Ties the picture, the server and the event sink to one dialog box. They are built before the
// window exists, so a failure there throws out of the constructor and reaches WinMain, which
// reports it without a parent window.
class Host {
public:
    explicit Host(const char* picturePath) : picture_(picturePath) {}

    bool Run(HINSTANCE instance)
    {
        // The result is the number given to EndDialog, which here is IDCANCEL. A dialog box that
        // cannot be created gives -1 and so counts as a failure.
        return DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_HOST), nullptr, Procedure,
                               reinterpret_cast<LPARAM>(this)) == IDCANCEL;
    }

private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    try {
        // The Host pointer comes only with WM_INITDIALOG and is kept for later messages. Messages
        // such as WM_SETFONT arrive earlier, when host is still null; they take the default case,
        // which does not touch it.
        if (message == WM_INITDIALOG) SetWindowLongPtrA(window, DWLP_USER, lParam);
        auto* const host = reinterpret_cast<Host*>(GetWindowLongPtrA(window, DWLP_USER));
        switch (message) {
        case WM_INITDIALOG: host->window_ = window; return TRUE;
        case WM_DRAWITEM: host->OnDrawPicture(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return TRUE;
        case WM_COMMAND: host->OnCommand(LOWORD(wParam)); return TRUE;
        default: return FALSE;
        }
    } catch (const std::exception& error) {
        // An exception must not pass through the system code that called this procedure. It is
        // shown here, and the dialog box stays open.
        ShowError(window, error);
        return TRUE;
    }

    void OnDrawPicture(const DRAWITEMSTRUCT& item) const { picture_.Paint(item.hDC, item.rcItem); }

    void OnCommand(int id) const
    {
        switch (id) {
        case IDC_HOST_SHAPE: Log(AskForShape(*server_.get(), window_)); break;
        case IDC_HOST_TEXT: Log(AskForText(*server_.get(), window_)); break;
        case IDC_HOST_EFFECT: Log(AskForEffect(*server_.get(), window_)); break;
        case IDC_HOST_TRANSITION: Log(AskForTransition(*server_.get(), window_)); break;
        case IDC_HOST_GRADIENT: Log(AskForGradient(*server_.get(), window_)); break;
        // Esc and the window's close box also arrive as IDCANCEL, so every way of closing ends
        // here.
        case IDCANCEL: EndDialog(window_, IDCANCEL); break;
        }
    }

    void OnHelp(long dialog, long control) const
    {
        Log("Help: DlgFrom = " + std::to_string(dialog) + ", CtlID = " + std::to_string(control));
    }

    void Log(const std::string& line) const
    {
        const HWND log = GetDlgItem(window_, IDC_HOST_LOG);
        const int end = GetWindowTextLengthA(log);
        // The line break goes before the new line, so the log neither starts nor ends with an
        // empty one.
        const std::string text = end > 0 ? "\r\n" + line : line;
        // A limit of 0 raises the edit control's limit to its maximum. The empty selection at the
        // end then makes EM_REPLACESEL append instead of overwrite.
        SendMessageA(log, EM_SETLIMITTEXT, 0, 0);
        SendMessageA(log, EM_SETSEL, end, end);
        SendMessageA(log, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
    }

    // In this order, so that the picture outlives the server that borrows it.
    Picture picture_;
    com::Ptr<IVELMRasterDlgEfx> server_ = CreateServer(picture_.Handle());
    // Destroyed before server_, since members go in reverse order. The captured pointer stays
    // right because HelpSink cannot be copied, and so neither can Host.
    HelpSink helpSink_{server_, [this](long dialog, long control) { OnHelp(dialog, control); }};
    HWND window_ = nullptr;
};

} // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int)
try {
    // Outlives the temporary Host, which is destroyed when the return statement ends and releases
    // its COM objects then.
    const com::ScopedApartment apartment;
    return Host(__argc > 1 ? __argv[1] : nullptr).Run(hInstance) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    ShowError(nullptr, error);
    return EXIT_FAILURE;
}
