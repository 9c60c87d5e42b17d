// An image with the palette that shows it and the name of its file. The imaging kernel does the pixel work.
#pragma once

#include "libraries/file/file.h"
#include "libraries/kernel/kernel.h"
#include "platform/gdi/handles.h"

#include <windows.h>

#include <string>

// Operations answer TRUE or FALSE, and throw nothing. Coordinates are those of the image as it is shown.
class CQXBitmap {
public:
    CQXBitmap() = default;
    CQXBitmap(const CQXBitmap&) = delete;
    // An empty object is not copied.
    CQXBitmap& operator=(const CQXBitmap& other);
    virtual ~CQXBitmap();

    static bool IsUsableBitmap(const KernelBitmap* bitmap);
    bool IsEmpty() const;
    int GetViewWidth() const;
    int GetViewHeight() const;

    // Each frees the former image, and leaves the object empty when it fails.
    void Clear();
    BOOL MakeBlank(int bitsPerPixel, int width, int height, int orderCode, COLORREF fill);
    virtual BOOL LoadFromFile(const char* path, const IoLoadOptions* options);
    // No instance means this module.
    virtual BOOL LoadFromResource(UINT id, HINSTANCE instance, int loadOption);

    // No area, or an empty one, means the whole image. An unusable source changes nothing, and neither does
    // a failed copy of the object's own image.
    virtual BOOL CopyFromBitmap(const KernelBitmap* source, const RECT* area);
    virtual BOOL CopyFrom(const CQXBitmap* source, const RECT* area);
    virtual BOOL Copy(const KernelBitmap* source, const RECT* area);

    // These move records without copying or freeing pixels: what the object held goes to `previous` or
    // `out`, or is forgotten. An image that belongs to someone else must be handed over before the object
    // is cleared or destroyed.
    BOOL TakeOver(const KernelBitmap* source, KernelBitmap* previous);
    BOOL HandOver(KernelBitmap* out);

    BOOL StorePixel(int row, int column, COLORREF color);
    // Leaves the image without a region. CLR_INVALID replaces nothing.
    virtual BOOL ReplaceColor(COLORREF from, COLORREF to);
    BOOL HasRegion() const;
    BOOL SetRegionFromColor(COLORREF color, int combineMode);
    BOOL SetPaintBrightness(int value);

    // The setters answer the previous value. Drawing the frame is left to whoever shows the image.
    BOOL EnableRegionPaint(BOOL enable);
    BOOL EnableRegionFrame(BOOL enable);
    BOOL IsRegionPaintEnabled() const { return PaintThroughRegion; }
    BOOL IsRegionFrameEnabled() const { return FrameRegion; }

    BOOL BuildPalette();
    // Stays the object's; null when there is none.
    HPALETTE GetPaletteObject();
    // Selects and realises the palette that the image needs on the device, if any. DlgRestorePalette undoes
    // it.
    BOOL SelectPaintPalette(HDC dc, gdi::Palette* created, HPALETTE* previous, BOOL forceBackground);

    // `src` and `srcClip` come back in stored orientation.
    BOOL RenderToDc(HDC dc, RECT* src, RECT* srcClip, const RECT* dst, const RECT* dstClip,
                    BOOL forceBackground);

    KernelBitmap Bitmap{.Size = sizeof(KernelBitmap)};
    std::string FileName;

protected:
    // A derived object brings its own copy up to date here, ahead of every read and after every change.
    virtual void Sync() const {}

private:
    BOOL Settle();
    BOOL Paint(HDC dc, RECT* src, RECT* srcClip, const RECT* dst, const RECT* dstClip) const;

    gdi::Palette Palette;
    BOOL PaintThroughRegion = FALSE;
    BOOL FrameRegion = FALSE;
};

// Selects the previous palette back, if there is one, and then deletes the created one.
void DlgRestorePalette(HDC dc, gdi::Palette created, HPALETTE previous);
