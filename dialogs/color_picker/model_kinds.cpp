/*
 * Ties each colour model to its flag, control, string, commands and factory, and picks the model
 * to start with. The table holds function pointers, so no model exists until a caller invokes a
 * row's Make. Five rows start from a picture of the dialog kit, and the other two let the model
 * render its own.
 */
#include "dialogs/color_picker/model_kinds.h"

#include "dialogs/color_picker/models/cmy_model.h"
#include "dialogs/color_picker/models/cmyk_model.h"
#include "dialogs/color_picker/models/hsb_brightness_model.h"
#include "dialogs/color_picker/models/hsb_hue_model.h"
#include "dialogs/color_picker/models/hsb_wheel_model.h"
#include "dialogs/color_picker/models/lab_model.h"
#include "dialogs/color_picker/models/rgb_model.h"
#include "dialogs/color_picker/picker_params.h"
#include "platform/scope_exit.h"
#include "resources/color_picker_ids.h"

#include <bit>

namespace {

constexpr SIZE kDialogUnits{135, 125};

template <typename Model>
std::unique_ptr<CQXColorModel> Make()
{
    return std::make_unique<Model>(kDialogUnits.cx, kDialogUnits.cy);
}

// The bitmap only lends the kit's pixels to the model's constructor, which copies them. Declared
// after the bitmap, the guard runs before its destructor, so the bitmap has let go of the pixels
// by the time it is destroyed.
template <typename Model, int Picture>
std::unique_ptr<CQXColorModel> MakeWithPicture()
{
    CQXBitmap prepared;
    DkGetModelPicture(&prepared.Bitmap, Picture);
    // The pixels stay the kit's.
    const ScopeExit forget([&prepared] { prepared.HandOver(nullptr); });
    return std::make_unique<Model>(kDialogUnits.cx, kDialogUnits.cy, &prepared);
}

// The order of the rows matters: moving the last one changes which model is the fallback.
constexpr ModelKind kKinds[] = {
    {COLORPICKER_MODEL_RGB, IDC_PICKER_RGB, IDS_MODEL_RGB, IDM_MODEL_RGB, IDM_CONTEXT_RGB,
     COLORPICKER_DISPLAY_RGB, MakeWithPicture<CQXRgbModel, DK_PICTURE_RGB>},
    {COLORPICKER_MODEL_CMY, IDC_PICKER_CMY, IDS_MODEL_CMY, IDM_MODEL_CMY, IDM_CONTEXT_CMY,
     COLORPICKER_DISPLAY_CMY, MakeWithPicture<CQXCmyModel, DK_PICTURE_CMY>},
    {COLORPICKER_MODEL_HSB_BRIGHTNESS, IDC_PICKER_HSB_BRIGHTNESS, IDS_MODEL_HSB_BRIGHTNESS,
     IDM_MODEL_HSB_BRIGHTNESS, IDM_CONTEXT_HSB_BRIGHTNESS, COLORPICKER_DISPLAY_HSB,
     MakeWithPicture<CQXHsbBrightnessModel, DK_PICTURE_HSB_BRIGHTNESS>},
    {COLORPICKER_MODEL_HSB_WHEEL, IDC_PICKER_HSB_WHEEL, IDS_MODEL_HSB_WHEEL, IDM_MODEL_HSB_WHEEL,
     IDM_CONTEXT_HSB_WHEEL, COLORPICKER_DISPLAY_HSB, MakeWithPicture<CQXHsbWheelModel, DK_PICTURE_HSB_WHEEL>},
    {COLORPICKER_MODEL_CMYK, IDC_PICKER_CMYK, IDS_MODEL_CMYK, IDM_MODEL_CMYK, IDM_CONTEXT_CMYK,
     COLORPICKER_DISPLAY_CMYK, MakeWithPicture<CQXCmykModel, DK_PICTURE_CMYK>},
    {COLORPICKER_MODEL_LAB, IDC_PICKER_LAB, IDS_MODEL_LAB, IDM_MODEL_LAB, IDM_CONTEXT_LAB,
     COLORPICKER_DISPLAY_LAB, Make<CQXLabModel>},
    {COLORPICKER_MODEL_HSB_HUE, IDC_PICKER_HSB_HUE, IDS_MODEL_HSB_HUE, IDM_MODEL_HSB_HUE, IDM_CONTEXT_HSB_HUE,
     COLORPICKER_DISPLAY_RGB, Make<CQXHsbHueModel>},
};

// The order of choice, separate from that of the table. A flag missing here could not be chosen as
// a substitute.
constexpr UINT kPreference[] = {
    COLORPICKER_MODEL_HSB_HUE,   COLORPICKER_MODEL_RGB, COLORPICKER_MODEL_HSB_BRIGHTNESS,
    COLORPICKER_MODEL_HSB_WHEEL, COLORPICKER_MODEL_CMY, COLORPICKER_MODEL_CMYK,
    COLORPICKER_MODEL_LAB,
};

} // namespace

std::span<const ModelKind> ModelKinds() { return kKinds; }

UINT StartingModel(UINT wanted, UINT allowed)
{
    // A wish counts only if it is a single allowed flag. RGB and CMY together fail the one-bit
    // test, as does 0, and the choice then falls to the first allowed flag in kPreference.
    if (std::has_single_bit(wanted) && (wanted & allowed & COLORPICKER_ALL_MODELS)) return wanted;
    for (const UINT flag : kPreference)
        if (allowed & flag) return flag;
    return 0;
}
