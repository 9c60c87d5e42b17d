// The imaging kernel, QXR14N.dll: it owns bitmaps and paints them. Unless said otherwise a function
// answers RESULT_SUCCESS, or a failure code and has then changed nothing.
#pragma once

#include "libraries/result_codes.h"

#include <windows.h>

#include <cstddef>

// KernelBitmap::Flags
inline constexpr UINT KRN_BITMAP_ALLOCATED = 0x0001;
inline constexpr UINT KRN_BITMAP_REGION_ONLY = 0x0002; // a record without pixels that was given a region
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

// KernelBitmap::Order: that of the channels in the data that the image was made from.
inline constexpr int KRN_ORDER_RGB = 0;
inline constexpr int KRN_ORDER_BGR = 1;
inline constexpr int KRN_ORDER_AS_STORED = 4;

// The memory flags of KrnNewBitmap.
inline constexpr UINT KRN_MEMORY_CONVENTIONAL = 1;

// Display flags.
inline constexpr UINT KRN_DISPLAY_USE_DC_PALETTE = 0x0004;
inline constexpr UINT KRN_DISPLAY_DITHER = 0x0210; // with either bit, palette devices mix what they lack

// A new region replaces the former one, as it is or as the rest of the image.
inline constexpr UINT KRN_REGION_SET = 1;
inline constexpr UINT KRN_REGION_SET_INVERSE = 6;

// The paint adjustments that change nothing.
inline constexpr int KRN_NEUTRAL_BRIGHTNESS = 0;
inline constexpr int KRN_NEUTRAL_SHIFT = 0;
inline constexpr int KRN_NEUTRAL_PERCENT = 100;

// The pixels, palette and region behind a record.
struct KernelImage;

// Bytewise copies of a record share its image. Exactly one of them is disposed of, after which the others
// must not be used.
struct KernelBitmap {
    UINT Size;
    KernelImage* Image;
    BYTE* Pixels; // rows from the first stored one, each laid out as in a DIB
    int Width;
    int Height;
    int BitsPerPixel;
    int BytesPerRow;
    RGBQUAD* Palette;
    int PaletteSize; // 0 above 8 bits per pixel
    UINT Flags;
    UINT Reserved1[2];
    int ViewPerspective;
    int Order;
    int PaintBrightness;
    int PaintShift;
    int PaintPercent;
    UINT Reserved2[21];
    BYTE* Lut; // 256 levels that replace those of each channel when the bitmap is shown; the host's memory
    UINT Reserved3[2];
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

// RESULT_SUCCESS lets the work continue; anything else ends it, and the work then answers that value.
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

// Making, copying and freeing. `size` is that of the record to be filled, whose former contents are neither
// read nor freed. The depths are 1, 4, 8, 24 and 32; 0 leaves the choice to the kernel. A new image is black
// unless `data` gives its rows, and has a general palette unless `palette` gives every entry.
int WINAPI KrnInitDescriptor(KernelBitmap* bitmap, UINT size, int width, int height, int bitsPerPixel);
int WINAPI KrnNewBitmap(KernelBitmap* bitmap, UINT size, UINT memoryFlags, int width, int height,
                        int bitsPerPixel, int order, const RGBQUAD* palette, int viewPerspective,
                        const void* data, UINT dataSize);
int WINAPI KrnBitmapFromPackedDib(KernelBitmap* bitmap, UINT size, const BITMAPINFOHEADER* header,
                                  const void* pixels);
int WINAPI KrnDuplicateBitmap(KernelBitmap* copy, const KernelBitmap* source, UINT size);
// Copies as much of the rectangle, in stored orientation, as lies in the image.
int WINAPI KrnDuplicateRect(KernelBitmap* copy, const KernelBitmap* source, UINT size, int left, int top,
                            int width, int height);
// Copies the record alone, whatever it holds.
int WINAPI KrnCopyDescriptor(KernelBitmap* copy, const KernelBitmap* source, UINT size);
int WINAPI KrnDisposeBitmap(KernelBitmap* bitmap);
// RESULT_SUCCESS for a record with pixels that it describes truly, which the kernel thus paints and frees;
// RESULT_INVALID_BITMAP for anything else, a record without pixels included.
int WINAPI KrnCheckBitmap(const KernelBitmap* bitmap);

// Pixels, in stored orientation. A palette image takes the nearest entry, or a PALETTEINDEX.
int WINAPI KrnFillColor(KernelBitmap* bitmap, COLORREF color);
// Makes no GDI call: after drawing through a context that is still held, call GdiFlush first.
int WINAPI KrnStorePixel(KernelBitmap* bitmap, int row, int column, COLORREF color);
// Those who hold a bitmap's context at the same time share one, and each releases it.
HDC WINAPI KrnGetBitmapDc(KernelBitmap* bitmap);
int WINAPI KrnReleaseBitmapDc(HDC dc);

// Conversions. Each replaces the pixels, so a context taken before still draws into the former ones.
// Turns the image as shown clockwise, by a multiple of 90 degrees.
int WINAPI KrnRotateBitmap(KernelBitmap* bitmap, int degrees);
// Exchanges top and bottom of the image as shown.
int WINAPI KrnFlipBitmap(KernelBitmap* bitmap);
// To 8 bits per pixel with a palette of 256 greys.
int WINAPI KrnConvertToGray(KernelBitmap* bitmap);
int WINAPI KrnChangeDepth(KernelBitmap* bitmap, int bitsPerPixel);

// Between the stored orientation and that of `viewPerspective`; KRN_VIEW_TOP_LEFT is the image as shown.
int WINAPI KrnPointDisplayToBitmap(const KernelBitmap* bitmap, int viewPerspective, int* row, int* column);
int WINAPI KrnRectDisplayToBitmap(const KernelBitmap* bitmap, int viewPerspective, RECT* rect);
int WINAPI KrnRectBitmapToDisplay(const KernelBitmap* bitmap, int viewPerspective, RECT* rect);

// Palettes. The first two answer the number of entries read, the third an index or a failure code.
int WINAPI KrnGetPaletteColor(const KernelBitmap* bitmap, int index, int count, RGBQUAD* colors);
int WINAPI KrnReadPaletteEntries(HPALETTE palette, int first, int count, PALETTEENTRY* entries);
int WINAPI KrnNearestColorIndex(const PALETTEENTRY* entries, int count, int red, int green, int blue);

// A region lies inside its image and may be empty. Without a transform its coordinates are the stored ones.
BOOL WINAPI KrnHasRegion(const KernelBitmap* bitmap);
int WINAPI KrnRegionFromColor(KernelBitmap* bitmap, COLORREF color, UINT combineMode);
// The handle stays the caller's; none removes the region. The record needs no pixels.
int WINAPI KrnSetRegionFromHandle(KernelBitmap* bitmap, const EfxRegionTransform* transform, HRGN region,
                                  UINT combineMode);
// The caller deletes the new handle.
int WINAPI KrnGetRegionHandle(const KernelBitmap* bitmap, const EfxRegionTransform* transform, HRGN* region);
int WINAPI KrnGetRegionBounds(const KernelBitmap* bitmap, const EfxRegionTransform* transform, RECT* bounds);

// Adjustments of how an image is painted; a getter answers the neutral value for a record without one.
// Brightness is the way to black (-1000) or white (1000), in thousandths.
int WINAPI KrnGetPaintBrightness(const KernelBitmap* bitmap);
int WINAPI KrnSetPaintBrightness(KernelBitmap* bitmap, int brightness);
// The shift is added to every level, in thousandths of the full range (-1000 to 1000).
int WINAPI KrnGetPaintShift(const KernelBitmap* bitmap);
int WINAPI KrnSetPaintShift(KernelBitmap* bitmap, int shift);
// The percentage, from 0, scales the contrast about middle grey.
int WINAPI KrnGetPaintPercent(const KernelBitmap* bitmap);
int WINAPI KrnSetPaintPercent(KernelBitmap* bitmap, int percent);

// Painting. A palette image has a paint palette on every device, a deeper one only on a palette device.
HPALETTE WINAPI KrnMakePaintPalette(HDC dc, const KernelBitmap* bitmap);
// The source rectangles are in stored orientation. Only `destination` is required.
int WINAPI KrnPaintToDc(HDC dc, const KernelBitmap* bitmap, const RECT* source, const RECT* sourceClip,
                        const RECT* destination, const RECT* destinationClip, DWORD rop);
// The same for the pixels of the region only, where there is one.
int WINAPI KrnPaintThroughRegion(HDC dc, const KernelBitmap* bitmap, const RECT* source,
                                 const RECT* sourceClip, const RECT* destination, const RECT* destinationClip,
                                 DWORD rop);

} // extern "C"
