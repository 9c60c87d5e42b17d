// What the process has set: readiness, the dialog font, the models on offer and their prepared pictures.
#include "libraries/dialog_kit/dialog_kit.h"

#include <atomic>

namespace {

// Keeps the settings of the whole process in atomics, which start from a default DkSettings.
// DkConfigure replaces them, and the other functions only read them, from whatever thread they are
// called on.
constexpr DkSettings kDefaults;

std::atomic<bool> ready = kDefaults.Ready != FALSE;
std::atomic<UINT> models = kDefaults.Models;
std::atomic<HFONT> font = kDefaults.Font;
// Null until configured. Only the addresses are kept, so the caller's bitmaps must outlive their
// use here.
std::atomic<const KernelBitmap*> pictures[DK_PICTURE_COUNT];

BOOL Offers(UINT model) { return (models & model) != 0; }

} // namespace

int WINAPI DkConfigure(const DkSettings* settings)
{
    if (!settings) return RESULT_INVALID_PARAMETER;
    models = settings->Models;
    font = settings->Font;
    for (int index = 0; index < DK_PICTURE_COUNT; ++index)
        pictures[index] = settings->Pictures[index];
    // Stored last, so a thread that sees this value also finds the models, font and pictures
    // stored before it.
    ready = settings->Ready != FALSE;
    return RESULT_SUCCESS;
}

BOOL WINAPI DkIsInitialized() { return ready; }
HFONT WINAPI DkGetDialogFont() { return font; }

BOOL WINAPI DkHasRgbModel() { return Offers(DK_MODEL_RGB); }
BOOL WINAPI DkHasCmyModel() { return Offers(DK_MODEL_CMY); }
BOOL WINAPI DkHasCmykModel() { return Offers(DK_MODEL_CMYK); }
BOOL WINAPI DkHasHsbHueModel() { return Offers(DK_MODEL_HSB_HUE); }
BOOL WINAPI DkHasHsbWheelModel() { return Offers(DK_MODEL_HSB_WHEEL); }
BOOL WINAPI DkHasHsbBrightnessModel() { return Offers(DK_MODEL_HSB_BRIGHTNESS); }
BOOL WINAPI DkHasHlsModel() { return Offers(DK_MODEL_HLS); }
BOOL WINAPI DkHasLabModel() { return Offers(DK_MODEL_LAB); }

int WINAPI DkGetModelPicture(KernelBitmap* picture, int index)
{
    if (!picture || index < 0 || index >= DK_PICTURE_COUNT) return RESULT_INVALID_PARAMETER;
    // Loaded once, so the test and the copy use the same pointer even if DkConfigure runs in
    // between. An empty slot still succeeds, with a bitmap that has only its Size set.
    const KernelBitmap* const prepared = pictures[index];
    *picture = prepared ? *prepared : KernelBitmap{.Size = sizeof(KernelBitmap)};
    return RESULT_SUCCESS;
}
