// How an image crosses the automation boundary. The properties Bitmap, BackgroundBitmap and
// ForegroundBitmap hold the handle of a block of global memory, and in that block is either this wrapper
// or a bare KernelBitmap. Hosts share this layout.
#pragma once

#include "libraries/kernel/kernel.h"

#include <windows.h>

#include <cstddef>

inline constexpr DWORD BITMAP_WRAPPER_TAG = 'v' | 'e' << 8 | 'l' << 16 | 'm' << 24;

// BitmapWrapper::Kind, as the server hands it out.
inline constexpr int BITMAP_WRAPPER_KIND_MAIN = 0;
inline constexpr int BITMAP_WRAPPER_KIND_SETTING = 7;

// The owner's record becomes a 1 x 1 image. Its former pixels are not freed: they are the caller's now.
inline constexpr int BITMAP_WRAPPER_RESET = 1;
// Acknowledged, and nothing more.
inline constexpr int BITMAP_WRAPPER_NOTIFY = 3;

using BitmapWrapperCallback = int(CALLBACK*)(int type, int unused, void* owner);

struct BitmapWrapper {
    DWORD Tag;
    UINT Size;
    KernelBitmap* Bitmap;
    BitmapWrapperCallback Callback;
    void* Owner;
    int Kind;
};
static_assert(sizeof(BitmapWrapper) == 24);
static_assert(offsetof(BitmapWrapper, Bitmap) == 8 && offsetof(BitmapWrapper, Kind) == 20);
