// The dialog kit, QXRDK14N.dll: the dialogs' texts, their readiness and font, the colour models on offer and
// the conversions between them. Unless said otherwise a function answers RESULT_SUCCESS, or
// RESULT_INVALID_PARAMETER when a pointer is null or a number is not one of the kit's.
#pragma once

#include "libraries/kernel/kernel.h"
#include "libraries/result_codes.h"

#include <windows.h>

#include <cstdint>

// Text numbers. One that ends in _FIRST starts a run of consecutive texts.
inline constexpr UINT IDS_OK = 0;
inline constexpr UINT IDS_CANCEL = 1;
inline constexpr UINT IDS_HELP = 2;
inline constexpr UINT IDS_VIEWER_NO_IMAGE = 11;

inline constexpr UINT IDS_MODEL_HSB_HUE = 15;
inline constexpr UINT IDS_MODEL_HSB_WHEEL = 16;
inline constexpr UINT IDS_MODEL_HSB_BRIGHTNESS = 17;
inline constexpr UINT IDS_MODEL_RGB = 18;
inline constexpr UINT IDS_MODEL_CMY = 19;
inline constexpr UINT IDS_MODEL_CMYK = 20;
inline constexpr UINT IDS_MODEL_LAB = 21;
inline constexpr UINT IDS_PICKER_CAPTION = 24;
inline constexpr UINT IDS_PICKER_NAME = 25;
inline constexpr UINT IDS_DISPLAY_RGB = 26;
inline constexpr UINT IDS_DISPLAY_HSB = 27;
inline constexpr UINT IDS_DISPLAY_HLS = 28;
inline constexpr UINT IDS_DISPLAY_CMY = 29;
inline constexpr UINT IDS_DISPLAY_CMYK = 30;
inline constexpr UINT IDS_DISPLAY_LAB = 31;

inline constexpr UINT IDS_SHAPE_CAPTION = 1441;
inline constexpr UINT IDS_SHAPE_STYLE = 1443;
inline constexpr UINT IDS_SHAPE_PREVIEW = 1444;
inline constexpr UINT IDS_SHAPE_BACK_STYLE = 1445;
inline constexpr UINT IDS_SHAPE_FILL_STYLE = 1446;
inline constexpr UINT IDS_SHAPE_FORE_COLOR = 1447;
inline constexpr UINT IDS_SHAPE_BACK_COLOR = 1448;
inline constexpr UINT IDS_SHAPE_BORDER_STYLE = 1449;
inline constexpr UINT IDS_SHAPE_BORDER_COLOR = 1450;
inline constexpr UINT IDS_SHAPE_BORDER_WIDTH = 1451;
inline constexpr UINT IDS_SHAPE_INNER_STYLE = 1452;
inline constexpr UINT IDS_SHAPE_INNER_HILITE = 1453;
inline constexpr UINT IDS_SHAPE_INNER_SHADOW = 1454;
inline constexpr UINT IDS_SHAPE_INNER_WIDTH = 1455;
inline constexpr UINT IDS_SHAPE_OUTER_STYLE = 1456;
inline constexpr UINT IDS_SHAPE_OUTER_HILITE = 1457;
inline constexpr UINT IDS_SHAPE_OUTER_SHADOW = 1458;
inline constexpr UINT IDS_SHAPE_OUTER_WIDTH = 1459;
inline constexpr UINT IDS_SHAPE_SHADOW = 1460;
inline constexpr UINT IDS_SHAPE_SHADOW_COLOR = 1461;
inline constexpr UINT IDS_SHAPE_SHADOW_X = 1462;
inline constexpr UINT IDS_SHAPE_SHADOW_Y = 1463;
inline constexpr UINT IDS_SHAPE_PLAIN = 1464;
inline constexpr UINT IDS_SHAPE_ROUNDED = 1465;
inline constexpr UINT IDS_SHAPE_DIRECTION_FIRST = 1466;   // left, right, up, down
inline constexpr UINT IDS_SHAPE_TRIANGLE_FIRST = 1470;    // styles 5000 to 5011
inline constexpr UINT IDS_SHAPE_OTHER_FIRST = 1482;       // styles 6000 to 6004
inline constexpr UINT IDS_SHAPE_PIE_FIRST = 1487;         // styles 7001 to 7012, and 8001 to 8012
inline constexpr UINT IDS_SHAPE_STAR_FIRST = 1499;        // styles 9000 to 9005
inline constexpr UINT IDS_SHAPE_CROSS_FIRST = 1505;       // styles 10000 to 10002
inline constexpr UINT IDS_SHAPE_MULTI_ARROW_FIRST = 1508; // styles 11004 to 11014
inline constexpr UINT IDS_SHAPE_CLASS_FIRST = 1519;       // 11 classes
inline constexpr UINT IDS_SHAPE_BACKGROUND_FIRST = 1530;  // background styles 0 to 4
inline constexpr UINT IDS_SHAPE_FILL_FIRST = 1535;        // fill styles 0 to 7
inline constexpr UINT IDS_SHAPE_BORDER_FIRST = 1543;      // border styles 0 to 5
inline constexpr UINT IDS_SHAPE_BEVEL_FIRST = 1549;       // inner and outer styles 0 to 2

inline constexpr UINT IDS_TEXT_CAPTION = 1552;
inline constexpr UINT IDS_TEXT_PREVIEW = 1553;
inline constexpr UINT IDS_TEXT_SAMPLE = 1554;
inline constexpr UINT IDS_TEXT_STYLE = 1555;
inline constexpr UINT IDS_TEXT_COLOR = 1556;
inline constexpr UINT IDS_TEXT_BORDER_COLOR = 1557;
inline constexpr UINT IDS_TEXT_ALIGNMENT = 1558;
inline constexpr UINT IDS_TEXT_ANGLE = 1559;
inline constexpr UINT IDS_TEXT_WORD_WRAP = 1560;
inline constexpr UINT IDS_TEXT_FONT = 1561;
inline constexpr UINT IDS_TEXT_FOREGROUND_IMAGE = 1562;
inline constexpr UINT IDS_TEXT_SHADOW = 1563;
inline constexpr UINT IDS_TEXT_SHADOW_COLOR = 1564;
inline constexpr UINT IDS_TEXT_SHADOW_X = 1565;
inline constexpr UINT IDS_TEXT_SHADOW_Y = 1566;
inline constexpr UINT IDS_TEXT_STYLE_FIRST = 1567;      // styles 0, 1, 8, 2, 9, 3, 10, 4, 11, 5, 6, 7
inline constexpr UINT IDS_TEXT_HORIZONTAL_FIRST = 1579; // left, centre, right
inline constexpr UINT IDS_TEXT_VERTICAL_FIRST = 1582;   // top, centre, bottom

inline constexpr UINT IDS_EFFECT_CAPTION = 1585;
inline constexpr UINT IDS_EFFECT_STYLE = 1587;
inline constexpr UINT IDS_EFFECT_PREVIEW = 1588;
inline constexpr UINT IDS_EFFECT_DELAY = 1589;
inline constexpr UINT IDS_EFFECT_GRAIN = 1590;
inline constexpr UINT IDS_EFFECT_PASSES = 1591;
inline constexpr UINT IDS_EFFECT_WAND = 1592;
inline constexpr UINT IDS_EFFECT_TRANSPARENT = 1593;
inline constexpr UINT IDS_EFFECT_CLASS_FIRST = 1594; // 16 classes
inline constexpr UINT IDS_EFFECT_STYLE_FIRST = 1610; // their 2,018 styles, ascending

inline constexpr UINT IDS_TRANSITION_CAPTION = 3628;
inline constexpr UINT IDS_TRANSITION_PREVIEW = 3629;
inline constexpr UINT IDS_TRANSITION_FILL_STYLE = 3630;
inline constexpr UINT IDS_TRANSITION_GRADIENT = 3631;
inline constexpr UINT IDS_TRANSITION_FORE_COLOR = 3632;
inline constexpr UINT IDS_TRANSITION_BACK_COLOR = 3633;
inline constexpr UINT IDS_TRANSITION_DELAY = 3634;
inline constexpr UINT IDS_TRANSITION_GRAIN = 3635;
inline constexpr UINT IDS_TRANSITION_EFFECT = 3636;
inline constexpr UINT IDS_TRANSITION_TRANSPARENT = 3637;
inline constexpr UINT IDS_TRANSITION_PASSES = 3638;
inline constexpr UINT IDS_TRANSITION_WAND = 3639;
inline constexpr UINT IDS_TRANSITION_FILL_FIRST = 3640; // fills 0 to 6, then the gradient

inline constexpr UINT IDS_GRADIENT_CAPTION = 3648;
inline constexpr UINT IDS_GRADIENT_PREVIEW = 3649;
inline constexpr UINT IDS_GRADIENT_STYLE = 3651;
inline constexpr UINT IDS_GRADIENT_START_COLOR = 3652;
inline constexpr UINT IDS_GRADIENT_END_COLOR = 3653;
inline constexpr UINT IDS_GRADIENT_STEPS = 3654;
inline constexpr UINT IDS_GRADIENT_CLASS_FIRST = 3655; // 5 classes
inline constexpr UINT IDS_GRADIENT_STYLE_FIRST = 3660; // their 36 styles, ascending

inline constexpr UINT IDS_OPEN_BACKGROUND_IMAGE = 4426;
inline constexpr UINT IDS_OPEN_FOREGROUND_IMAGE = 4427;

// DkSettings::Models
inline constexpr UINT DK_MODEL_RGB = 0x01;
inline constexpr UINT DK_MODEL_CMY = 0x02;
inline constexpr UINT DK_MODEL_CMYK = 0x04;
inline constexpr UINT DK_MODEL_HSB_HUE = 0x08;
inline constexpr UINT DK_MODEL_HSB_WHEEL = 0x10;
inline constexpr UINT DK_MODEL_HSB_BRIGHTNESS = 0x20;
inline constexpr UINT DK_MODEL_HLS = 0x40;
inline constexpr UINT DK_MODEL_LAB = 0x80;
inline constexpr UINT DK_MODEL_ALL = 0xFF;

// The indices of DkGetModelPicture and DkSettings::Pictures.
inline constexpr int DK_PICTURE_CMY = 0;
inline constexpr int DK_PICTURE_CMYK = 1;
inline constexpr int DK_PICTURE_HSB_BRIGHTNESS = 2;
inline constexpr int DK_PICTURE_HSB_WHEEL = 3;
inline constexpr int DK_PICTURE_RGB = 4;
inline constexpr int DK_PICTURE_COUNT = 5;

// The indices of DkGetComponentLimit. Each minimum follows its maximum; those without a name are 0.
inline constexpr int DK_LIMIT_HUE_MAX = 6;
inline constexpr int DK_LIMIT_SATURATION_MAX = 8;
inline constexpr int DK_LIMIT_BRIGHTNESS_MAX = 10;
inline constexpr int DK_LIMIT_LIGHTNESS_MAX = 12;
inline constexpr int DK_LIMIT_CYAN_MAX = 14;
inline constexpr int DK_LIMIT_MAGENTA_MAX = 16;
inline constexpr int DK_LIMIT_YELLOW_MAX = 18;
inline constexpr int DK_LIMIT_BLACK_MAX = 20;
inline constexpr int DK_LIMIT_LAB_L_MAX = 22;
inline constexpr int DK_LIMIT_LAB_L_MIN = 23;
inline constexpr int DK_LIMIT_LAB_A_MAX = 24;
inline constexpr int DK_LIMIT_LAB_A_MIN = 25;
inline constexpr int DK_LIMIT_LAB_B_MAX = 26;
inline constexpr int DK_LIMIT_LAB_B_MIN = 27;

// A freshly loaded kit has these defaults. The font and the pictures, records included, are only lent: they
// must last until the kit has been given others and no dialog uses them.
struct DkSettings {
    BOOL Ready = TRUE;
    UINT Models = DK_MODEL_ALL;
    HFONT Font = nullptr; // none leaves each dialog the font of its template
    const KernelBitmap* Pictures[DK_PICTURE_COUNT] = {};
};

// The colour records. The kit neither reads nor writes their Reserved word.
struct RgbColor {
    UINT Reserved;
    int Red; // each 0 to 255
    int Green;
    int Blue;
};

struct HsbColor {
    UINT Reserved;
    int Hue;        // degrees
    int Saturation; // percent
    int Brightness; // percent
};

struct HlsColor {
    UINT Reserved;
    int Hue;        // degrees
    int Lightness;  // percent
    int Saturation; // percent
};

struct CmyColor {
    UINT Reserved;
    int Cyan; // each 0 to 255
    int Magenta;
    int Yellow;
};

struct CmykColor {
    UINT Reserved;
    int Cyan; // each 0 to 255
    int Magenta;
    int Yellow;
    int Black;
};

// CIE L*a*b* under the illuminant D65.
struct LabColor {
    UINT Reserved;
    std::uint8_t L; // 0 to 100
    std::int8_t A;
    std::int8_t B;
};

static_assert(sizeof(RgbColor) == 16 && sizeof(HsbColor) == 16 && sizeof(HlsColor) == 16);
static_assert(sizeof(CmyColor) == 16 && sizeof(CmykColor) == 20 && sizeof(LabColor) == 8);

extern "C" {

// Replaces all settings, for every thread of the process.
int WINAPI DkConfigure(const DkSettings* settings);

BOOL WINAPI DkIsInitialized();
HFONT WINAPI DkGetDialogFont();
BOOL WINAPI DkHasRgbModel();
BOOL WINAPI DkHasCmyModel();
BOOL WINAPI DkHasCmykModel();
BOOL WINAPI DkHasHsbHueModel();
BOOL WINAPI DkHasHsbWheelModel();
BOOL WINAPI DkHasHsbBrightnessModel();
BOOL WINAPI DkHasHlsModel();
BOOL WINAPI DkHasLabModel();

// Fills in an empty record, or one that shares the pixels of the prepared picture and must not be disposed.
int WINAPI DkGetModelPicture(KernelBitmap* picture, int index);

// A buffer has room for the length and a terminating zero.
int WINAPI DkGetStringLength(UINT id, int* length);
int WINAPI DkGetString(UINT id, char* buffer);

// The names of CSS. The length is 0 for a colour that has none.
int WINAPI DkGetColorNameLength(COLORREF color);
int WINAPI DkGetColorName(COLORREF color, char* buffer);

// Answers the limit itself.
int WINAPI DkGetComponentLimit(int index);

// Results are rounded. A component beyond its limits counts as the nearer limit, and a Lab colour that sRGB
// cannot show is clipped channel by channel.
int WINAPI DkRgbToHsb(const RgbColor* rgb, HsbColor* hsb);
int WINAPI DkRgbToHls(const RgbColor* rgb, HlsColor* hls);
int WINAPI DkRgbToCmy(const RgbColor* rgb, CmyColor* cmy);
int WINAPI DkRgbToCmyk(const RgbColor* rgb, CmykColor* cmyk);
int WINAPI DkRgbToLab(const RgbColor* rgb, LabColor* lab);
int WINAPI DkHsbToRgb(const HsbColor* hsb, RgbColor* rgb);
int WINAPI DkHlsToRgb(const HlsColor* hls, RgbColor* rgb);
int WINAPI DkCmyToRgb(const CmyColor* cmy, RgbColor* rgb);
int WINAPI DkCmykToRgb(const CmykColor* cmyk, RgbColor* rgb);
int WINAPI DkLabToRgb(const LabColor* lab, RgbColor* rgb);

} // extern "C"
