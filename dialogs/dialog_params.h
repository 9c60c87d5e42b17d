// One record per option dialog, holding what it edits. Callers pass them as plain memory, so the layout is
// fixed. Each starts with its own length in bytes and the picture behind the preview; UIFlags takes the bits
// of that dialog's enumeration.
#pragma once

#include "dialogs/kit/help_callback.h"
#include "dialogs/ui_flags.h"

#include <windows.h>

#include <cstddef>

struct KernelBitmap;

struct GradientDlgParams {
    UINT Size;
    KernelBitmap* Bitmap;
    int GradientStyle;
    COLORREF StartColor;
    COLORREF EndColor;
    int Steps;
    UINT UIFlags;
    HelpCallback HelpProc;
    void* HelpUserData;
};
static_assert(sizeof(GradientDlgParams) == 36);
static_assert(offsetof(GradientDlgParams, GradientStyle) == 8);
static_assert(offsetof(GradientDlgParams, Steps) == 20);
static_assert(offsetof(GradientDlgParams, UIFlags) == 24);

struct EffectDlgParams {
    UINT Size;
    KernelBitmap* Bitmap;
    int EffectStyle;
    int Grain; // pixels a step
    int Delay; // milliseconds after each step
    int MaxPass;
    BOOL Transparent;
    COLORREF TransparentColor;
    int WandThickness;
    COLORREF WandColor;
    UINT UIFlags;
    HelpCallback HelpProc;
    void* HelpUserData;
};
static_assert(sizeof(EffectDlgParams) == 52);
static_assert(offsetof(EffectDlgParams, EffectStyle) == 8);
static_assert(offsetof(EffectDlgParams, Transparent) == 24);
static_assert(offsetof(EffectDlgParams, UIFlags) == 40);

struct TransitionDlgParams {
    UINT Size;
    KernelBitmap* Bitmap;
    int TransitionStyle; // a pattern below 1000, a gradient from there on
    COLORREF BackColor;
    COLORREF ForeColor;
    int Steps;
    int EffectStyle;
    int Grain; // pixels a step
    int Delay; // milliseconds after each step
    int MaxPass;
    BOOL Transparent;
    COLORREF TransparentColor;
    int WandThickness;
    COLORREF WandColor;
    UINT UIFlags;
    HelpCallback HelpProc;
    void* HelpUserData;
};
static_assert(sizeof(TransitionDlgParams) == 68);
static_assert(offsetof(TransitionDlgParams, EffectStyle) == 24);
static_assert(offsetof(TransitionDlgParams, Transparent) == 40);
static_assert(offsetof(TransitionDlgParams, UIFlags) == 56);

struct ShapeDlgParams {
    UINT Size;
    KernelBitmap* Bitmap;
    KernelBitmap* BackgroundBitmap; // for the tiled background styles
    int ShapeStyle;
    COLORREF BackColor;
    int BackgroundStyle;
    COLORREF ForeColor;
    int FillStyle;
    COLORREF BorderColor;
    int BorderStyle;
    int BorderThickness;
    COLORREF InnerHiliteColor;
    COLORREF InnerShadowColor;
    int InnerStyle;
    int InnerThickness;
    COLORREF OuterHiliteColor;
    COLORREF OuterShadowColor;
    int OuterStyle;
    int OuterThickness;
    int ShadowXDepth;
    int ShadowYDepth;
    COLORREF ShadowColor;
    UINT UIFlags;
    HelpCallback HelpProc;
    void* HelpUserData;
};
static_assert(sizeof(ShapeDlgParams) == 100);
static_assert(offsetof(ShapeDlgParams, ShapeStyle) == 12);
static_assert(offsetof(ShapeDlgParams, InnerHiliteColor) == 44);
static_assert(offsetof(ShapeDlgParams, ShadowXDepth) == 76);
static_assert(offsetof(ShapeDlgParams, UIFlags) == 88);

struct TextDlgParams {
    UINT Size;
    KernelBitmap* Bitmap;
    KernelBitmap* ForegroundBitmap; // seen through the letters
    char* SampleText;
    UINT SampleTextCapacity; // bytes, the terminator included
    int Angle;               // tenths of a degree
    int TextStyle;
    UINT Align; // horizontal in bits 4 to 7, vertical in bits 8 to 11
    BOOL WordWrap;
    HFONT Font;
    COLORREF Color;
    COLORREF HiliteColor;
    COLORREF ShadowColor;
    int ShadowXDepth;
    int ShadowYDepth;
    BOOL EnableUseForegroundImage;
    UINT UIFlags;
    HelpCallback HelpProc;
    void* HelpUserData;
};
static_assert(sizeof(TextDlgParams) == 76);
static_assert(offsetof(TextDlgParams, Angle) == 20);
static_assert(offsetof(TextDlgParams, Font) == 36);
static_assert(offsetof(TextDlgParams, UIFlags) == 64);
