// The first picture of a file, as the Windows Imaging Component decodes it.
#pragma once

#include "libraries/kernel/kernel.h"
#include "platform/com/apartment.h"
#include "platform/com/ptr.h"

#include <windows.h>

#include <wincodec.h>

#include <span>

class ImageFile {
public:
    // Each answers a status code. The other members are for a file that was opened.
    int Open(const char* path);
    // The record is the caller's to dispose of, even after a failure.
    int Read(KernelBitmap& bitmap, int order) const;

    SIZE Size() const { return size_; }
    int BitsPerPixel() const { return layout_.BitsPerPixel; }

private:
    struct Layout {
        const GUID* Format = nullptr;
        int BitsPerPixel = 0;
        // Custom stands for the file's own.
        WICBitmapPaletteType Palette = WICBitmapPaletteTypeCustom;
    };

    static Layout LayoutFor(const GUID& storedFormat);
    HRESULT OpenFrame(const char* path);
    HRESULT ReadPalette(std::span<RGBQUAD> colors) const;
    HRESULT ReadPixels(const KernelBitmap& bitmap) const;

    com::ScopedApartment apartment_;
    com::Ptr<IWICImagingFactory> factory_;
    com::Ptr<IWICBitmapDecoder> decoder_;
    com::Ptr<IWICBitmapFrameDecode> frame_;
    SIZE size_{};
    GUID storedFormat_{};
    Layout layout_;
};
