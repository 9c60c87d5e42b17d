// What the colour picker is given, and what it gives back.
#pragma once

#include <windows.h>

inline constexpr UINT COLORPICKER_SHOW_CONTEXTHELP = 0x1;
inline constexpr UINT COLORPICKER_SHOW_OLDCOLOR = 0x2;
inline constexpr UINT COLORPICKER_SHOW_NEWCOLOR = 0x4;
inline constexpr UINT COLORPICKER_SHOW_NAME = 0x8;

inline constexpr UINT COLORPICKER_MODEL_HSB_HUE = 0x10;
inline constexpr UINT COLORPICKER_MODEL_HSB_BRIGHTNESS = 0x20;
inline constexpr UINT COLORPICKER_MODEL_HSB_WHEEL = 0x40;
inline constexpr UINT COLORPICKER_MODEL_RGB = 0x80;
inline constexpr UINT COLORPICKER_MODEL_CMY = 0x100;
inline constexpr UINT COLORPICKER_MODEL_CMYK = 0x200;
inline constexpr UINT COLORPICKER_MODEL_LAB = 0x400;
inline constexpr UINT COLORPICKER_ALL_MODELS = 0x7F0;

inline constexpr UINT COLORPICKER_DISPLAY_RGB = 0x800;
inline constexpr UINT COLORPICKER_DISPLAY_HSB = 0x1000;
inline constexpr UINT COLORPICKER_DISPLAY_HLS = 0x2000;
inline constexpr UINT COLORPICKER_DISPLAY_CMY = 0x4000;
inline constexpr UINT COLORPICKER_DISPLAY_CMYK = 0x8000;
inline constexpr UINT COLORPICKER_DISPLAY_LAB = 0x10000;
inline constexpr UINT COLORPICKER_ALL_DISPLAYS = 0x1F800;

// The ModelFlag of a colour that was taken from the palette.
inline constexpr UINT COLORPICKER_FROM_PALETTE = 0xFFFFFFFF;

struct ColorPickerParams {
    UINT StructSize = sizeof(ColorPickerParams);
    // These three are what the picker starts with, and then what the user ended with.
    COLORREF Color = 0;
    UINT ModelFlag = 0;
    UINT DisplayFlag = 0;
    HPALETTE Palette = nullptr; // one with entries takes the place of the models
    UINT Flags = 0;             // the parts shown, and the models and displays allowed
    UINT Reserved[2] = {};
};
static_assert(sizeof(ColorPickerParams) == 32);

// The flags of the models and displays that the dialog kit offers.
UINT OfferedPickerFlags();
