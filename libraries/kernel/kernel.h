// The imaging kernel, QXR14N.dll: it owns bitmaps and paints them. Unless said otherwise a function
// answers RESULT_SUCCESS, or a failure code and has then changed nothing.
#pragma once

#include "libraries/result_codes.h"

#include <windows.h>

#include <cstddef>

// KernelBitmap::Flags
inline constexpr UINT KRN_BITMAP_ALLOCATED = 0x0001;
inline constexpr UINT KRN_BITMAP_USES_LUT = 0x2000;

// KernelBitmap::ViewPerspective: where the first stored pixel is shown. From 5 on, rows show as columns.
inline constexpr int KRN_VIEW_TOP_LEFT = 1;
inline constexpr int KRN_VIEW_TOP_RIGHT = 2;
inline constexpr int KRN_VIEW_BOTTOM_RIGHT = 3;
inline constexpr int KRN_VIEW_BOTTOM_LEFT = 4;
inline constexpr int KRN_VIEW_LEFT_TOP = 5;
inline constexpr int KRN_VIEW_RIGHT_TOP = 6;
inline constexpr int KRN_VIEW_RIGHT_BOTTOM = 7;
inline constexpr int KRN_VIEW_LEFT_BOTTOM = 8;

// KernelBitmap::Order
inline constexpr int KRN_ORDER_RGB = 0;
inline constexpr int KRN_ORDER_BGR = 1;
inline constexpr int KRN_ORDER_AS_STORED = 4;

// The memory flags of KrnNewBitmap.
inline constexpr UINT KRN_MEMORY_CONVENTIONAL = 1;

// Display flags.
inline constexpr UINT KRN_DISPLAY_USE_DC_PALETTE = 0x0004;

// How a new region is combined with a bitmap.
inline constexpr UINT KRN_REGION_SET = 1;
inline constexpr UINT KRN_REGION_SET_INVERSE = 6;

struct KernelBitmap {
    UINT Size;
    UINT Reserved1[2];
    int Width;
    int Height;
    int BitsPerPixel;
    UINT Reserved2[3];
    UINT Flags;
    UINT Reserved3[2];
    int ViewPerspective;
    int Order;
    UINT Reserved4[24];
    BYTE* Lut; // 256 levels that replace those of each channel when the bitmap is shown; the host's memory
    UINT Reserved5[2];
};
static_assert(sizeof(KernelBitmap) == 164);
static_assert(offsetof(KernelBitmap, Width) == 12 && offsetof(KernelBitmap, Height) == 16);
static_assert(offsetof(KernelBitmap, BitsPerPixel) == 20 && offsetof(KernelBitmap, Flags) == 36);
static_assert(offsetof(KernelBitmap, ViewPerspective) == 48 && offsetof(KernelBitmap, Order) == 52);
static_assert(offsetof(KernelBitmap, Lut) == 152);

// A region is moved by the offsets first and then scaled.
struct EfxRegionTransform {
    int ViewPerspective = KRN_VIEW_TOP_LEFT;
    int XScaleNumerator = 1;
    int XScaleDenominator = 1;
    int YScaleNumerator = 1;
    int YScaleDenominator = 1;
    int XOffset = 0;
    int YOffset = 0;
};
static_assert(sizeof(EfxRegionTransform) == 28);

// Answers RESULT_SUCCESS to go on; any other value stops the operation and becomes its result.
using StatusCallback = int(CALLBACK*)(int percent, void* userData);

extern "C" {

// Settings of the calling thread. The last two setters answer the previous value.
StatusCallback WINAPI KrnGetStatusCallback(void** userData);
void WINAPI KrnSwapStatusCallback(StatusCallback callback, void* userData, StatusCallback* previous,
                                  void** previousUserData);
UINT WINAPI KrnGetDisplayFlags();
UINT WINAPI KrnSetDisplayFlags(UINT mask, UINT values);
int WINAPI KrnGetLoadOption();
int WINAPI KrnSetLoadOption(int option);

// Plain memory.
void* WINAPI KrnAllocZeroed(UINT count, UINT size);
void WINAPI KrnFreeBlock(void* block);

// Making, copying and freeing. `size` is that of the record to be filled.
int WINAPI KrnInitDescriptor(KernelBitmap* bitmap, UINT size, int width, int height, int bitsPerPixel);
int WINAPI KrnNewBitmap(KernelBitmap* bitmap, UINT size, UINT memoryFlags, int width, int height,
                        int bitsPerPixel, int order, const RGBQUAD* palette, int viewPerspective,
                        const void* data, UINT dataSize);
int WINAPI KrnDuplicateBitmap(KernelBitmap* copy, const KernelBitmap* source, UINT size);
int WINAPI KrnDisposeBitmap(KernelBitmap* bitmap);

// Pixels, in stored orientation.
int WINAPI KrnFillColor(KernelBitmap* bitmap, COLORREF color);
int WINAPI KrnStorePixel(KernelBitmap* bitmap, int row, int column, COLORREF color);
HDC WINAPI KrnGetBitmapDc(KernelBitmap* bitmap);
int WINAPI KrnReleaseBitmapDc(HDC dc);

// Painting.
HPALETTE WINAPI KrnMakePaintPalette(HDC dc, const KernelBitmap* bitmap);
int WINAPI KrnPaintToDc(HDC dc, const KernelBitmap* bitmap, const RECT* source, const RECT* sourceClip,
                        const RECT* destination, const RECT* destinationClip, DWORD rop);

} // extern "C"
