// CMY and CMYK, with ideal inks. Black replaces all the grey that the other three have in common.
#include "libraries/dialog_kit/components.h"

using namespace kit;

namespace {

// Converts between RGB and inks by taking complements, and limits each incoming ink or plain CMY
// level to the valid range first. For CMYK the strongest channel decides the black, and the other
// inks are measured relative to the light that remains.
int Complement(int level) { return kMaxLevel - ClampLevel(level); }

} // namespace

int WINAPI DkRgbToCmy(const RgbColor* rgb, CmyColor* cmy)
{
    if (!rgb || !cmy) return RESULT_INVALID_PARAMETER;
    cmy->Cyan = Complement(rgb->Red);
    cmy->Magenta = Complement(rgb->Green);
    cmy->Yellow = Complement(rgb->Blue);
    return RESULT_SUCCESS;
}

int WINAPI DkCmyToRgb(const CmyColor* cmy, RgbColor* rgb)
{
    if (!cmy || !rgb) return RESULT_INVALID_PARAMETER;
    Store({Complement(cmy->Cyan), Complement(cmy->Magenta), Complement(cmy->Yellow)}, *rgb);
    return RESULT_SUCCESS;
}

int WINAPI DkRgbToCmyk(const RgbColor* rgb, CmykColor* cmyk)
{
    if (!rgb || !cmyk) return RESULT_INVALID_PARAMETER;
    const Levels levels = LevelsOf(*rgb);
    const int light = levels.Highest();
    // Levels 200, 100 and 50 leave a light of 200, so the inks are none, half and three quarters
    // of kMaxLevel. Pure black has no light to divide by and gets black ink alone.
    const auto ink = [light](int level) {
        return light == 0 ? 0 : DivideRounded((light - level) * kMaxLevel, light);
    };
    cmyk->Cyan = ink(levels.Red);
    cmyk->Magenta = ink(levels.Green);
    cmyk->Yellow = ink(levels.Blue);
    cmyk->Black = Complement(light);
    return RESULT_SUCCESS;
}

int WINAPI DkCmykToRgb(const CmykColor* cmyk, RgbColor* rgb)
{
    if (!cmyk || !rgb) return RESULT_INVALID_PARAMETER;
    const int light = Complement(cmyk->Black);
    // Multiplies before dividing, so that only the final result is rounded. Full black makes the
    // light 0 and hides the other inks.
    const auto level = [light](int ink) { return DivideRounded(Complement(ink) * light, kMaxLevel); };
    Store({level(cmyk->Cyan), level(cmyk->Magenta), level(cmyk->Yellow)}, *rgb);
    return RESULT_SUCCESS;
}
