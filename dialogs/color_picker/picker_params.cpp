/*
 * Asks the dialog kit which models it has and joins the flags that each of them brings.
 */
#include "dialogs/color_picker/picker_params.h"

#include "libraries/dialog_kit/dialog_kit.h"

namespace {

struct KitOffer {
    BOOL(WINAPI* IsMade)();
    UINT Flags;
};

// Flags may repeat, since they are joined by OR: any one of the three HSB models is enough to
// offer the HSB display. HLS brings a display but no model.
constexpr KitOffer kOffers[] = {
    {DkHasHsbHueModel, COLORPICKER_MODEL_HSB_HUE | COLORPICKER_DISPLAY_HSB},
    {DkHasHsbBrightnessModel, COLORPICKER_MODEL_HSB_BRIGHTNESS | COLORPICKER_DISPLAY_HSB},
    {DkHasHsbWheelModel, COLORPICKER_MODEL_HSB_WHEEL | COLORPICKER_DISPLAY_HSB},
    {DkHasRgbModel, COLORPICKER_MODEL_RGB | COLORPICKER_DISPLAY_RGB},
    {DkHasCmyModel, COLORPICKER_MODEL_CMY | COLORPICKER_DISPLAY_CMY},
    {DkHasCmykModel, COLORPICKER_MODEL_CMYK | COLORPICKER_DISPLAY_CMYK},
    {DkHasLabModel, COLORPICKER_MODEL_LAB | COLORPICKER_DISPLAY_LAB},
    {DkHasHlsModel, COLORPICKER_DISPLAY_HLS},
};

} // namespace

UINT OfferedPickerFlags()
{
    UINT flags = 0;
    for (const KitOffer& offer : kOffers)
        if (offer.IsMade()) flags |= offer.Flags;
    return flags;
}
