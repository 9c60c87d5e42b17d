#include "dialogs/kit/dialog_units.h"

#include "libraries/result_codes.h"
#include "platform/gdi/geometry.h"
#include "platform/per_thread.h"
#include "platform/unique_handle.h"
#include "platform/window/module.h"
#include "resources/dlu_probe_ids.h"

#include <windows.h>

namespace {

constexpr int kProbeUnits = DluMeasurement::kProbeUnits;
constexpr SIZE kUnitsPerCharacter{4, 8};

// A dialog that never shows. Having no procedure, it does not take the focus either. Owned by no window of
// the screen, it costs no round trip to the window server, which a hidden dialog of its own did.
class CQXDluProbeDlg {
public:
    // Of a square of kProbeUnits. The system font stands in when the dialog could not be made.
    SIZE PixelSize() const
    {
        RECT square{0, 0, kProbeUnits, kProbeUnits};
        if (window_ && MapDialogRect(window_.get(), &square)) return gdi::SizeOf(square);
        const LONG character = GetDialogBaseUnits();
        return {MulDiv(kProbeUnits, LOWORD(character), kUnitsPerCharacter.cx),
                MulDiv(kProbeUnits, HIWORD(character), kUnitsPerCharacter.cy)};
    }

private:
    UniqueHandle<HWND, DestroyWindow> window_{
        CreateDialogParamA(wnd::Module(), MAKEINTRESOURCEA(IDD_DLU_PROBE), HWND_MESSAGE, nullptr, 0)};
};

PerThread<DluMeasurement*> threadsMeasurement;

} // namespace

DluMeasurement::DluMeasurement()
    : pixels_(CQXDluProbeDlg().PixelSize()), outer_(threadsMeasurement.Exchange(this))
{
}

DluMeasurement::~DluMeasurement() { threadsMeasurement.Exchange(outer_); }

int DlgDluToPixels(int* x, int* y)
{
    const DluMeasurement* const measurement = threadsMeasurement.Get();
    const SIZE pixels = measurement ? measurement->Pixels() : CQXDluProbeDlg().PixelSize();
    *x = MulDiv(*x, pixels.cx, kProbeUnits);
    *y = MulDiv(*y, pixels.cy, kProbeUnits);
    return RESULT_SUCCESS;
}
