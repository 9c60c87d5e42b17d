#include "libraries/file/image_file.h"

#include "platform/ansi_text.h"
#include "platform/gdi/dib_layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <string>

namespace {

// Half a gigabyte at 32 bits: a larger picture would leave no room in the address space to work on it.
constexpr std::uint64_t kMostPixels = 1 << 27;

int StatusOf(HRESULT result)
{
    if (SUCCEEDED(result)) return RESULT_SUCCESS;
    if (result == E_OUTOFMEMORY) return RESULT_NO_MEMORY;
    const bool missing = result == HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND) ||
                         result == HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
    return missing ? RESULT_FILE_NOT_FOUND : RESULT_FILE_UNREADABLE;
}

} // namespace

int ImageFile::Open(const char* path)
{
    factory_ = com::CreateInstance<IWICImagingFactory>(CLSID_WICImagingFactory);
    if (!factory_) return RESULT_FEATURE_UNAVAILABLE;

    UINT width = 0;
    UINT height = 0;
    HRESULT result = OpenFrame(path);
    if (SUCCEEDED(result)) result = frame_->GetSize(&width, &height);
    if (SUCCEEDED(result)) result = frame_->GetPixelFormat(&storedFormat_);
    if (FAILED(result)) return StatusOf(result);

    const std::uint64_t pixels = std::uint64_t{width} * height;
    if (pixels == 0) return RESULT_FILE_UNREADABLE;
    if (pixels > kMostPixels) return RESULT_NO_MEMORY;
    size_ = {static_cast<LONG>(width), static_cast<LONG>(height)};
    layout_ = LayoutFor(storedFormat_);
    return RESULT_SUCCESS;
}

int ImageFile::Read(KernelBitmap& bitmap, int order) const
{
    const int result = KrnNewBitmap(&bitmap, sizeof bitmap, KRN_MEMORY_CONVENTIONAL, size_.cx, size_.cy,
                                    layout_.BitsPerPixel, order, nullptr, KRN_VIEW_TOP_LEFT, nullptr, 0);
    if (result != RESULT_SUCCESS) return result;
    const HRESULT palette =
        bitmap.Palette ? ReadPalette(std::span(bitmap.Palette, bitmap.PaletteSize)) : S_OK;
    return StatusOf(FAILED(palette) ? palette : ReadPixels(bitmap));
}

ImageFile::Layout ImageFile::LayoutFor(const GUID& storedFormat)
{
    static constexpr Layout kKeptAsStored[] = {
        {&GUID_WICPixelFormatBlackWhite, 1, WICBitmapPaletteTypeFixedBW},
        {&GUID_WICPixelFormat1bppIndexed, 1},
        {&GUID_WICPixelFormat4bppGray, 4, WICBitmapPaletteTypeFixedGray16},
        {&GUID_WICPixelFormat4bppIndexed, 4},
        {&GUID_WICPixelFormat8bppGray, 8, WICBitmapPaletteTypeFixedGray256},
        {&GUID_WICPixelFormat8bppIndexed, 8},
        {&GUID_WICPixelFormat32bppBGR, 32},
        {&GUID_WICPixelFormat32bppBGRA, 32},
    };
    static constexpr Layout kTrueColor{&GUID_WICPixelFormat24bppBGR, 24};
    const auto* kept =
        std::ranges::find_if(kKeptAsStored, [&](const Layout& each) { return *each.Format == storedFormat; });
    return kept != std::end(kKeptAsStored) ? *kept : kTrueColor;
}

HRESULT ImageFile::OpenFrame(const char* path)
{
    const HRESULT result = factory_->CreateDecoderFromFilename(
        Widened(path).c_str(), nullptr, GENERIC_READ, WICDecodeMetadataCacheOnDemand, decoder_.put());
    return FAILED(result) ? result : decoder_->GetFrame(0, frame_.put());
}

HRESULT ImageFile::ReadPalette(std::span<RGBQUAD> colors) const
{
    com::Ptr<IWICPalette> palette;
    HRESULT result = factory_->CreatePalette(palette.put());
    if (FAILED(result)) return result;
    result = layout_.Palette == WICBitmapPaletteTypeCustom
                 ? frame_->CopyPalette(palette.get())
                 : palette->InitializePredefined(layout_.Palette, FALSE);
    std::array<WICColor, gdi::kMaxPaletteSize> entries{};
    UINT count = 0;
    if (SUCCEEDED(result)) result = palette->GetColors(entries.size(), entries.data(), &count);

    constexpr WICColor kWithoutAlpha = 0x00FFFFFF;
    std::ranges::transform(std::span(entries).first(colors.size()), colors.begin(),
                           [](WICColor entry) { return std::bit_cast<RGBQUAD>(entry & kWithoutAlpha); });
    return result;
}

HRESULT ImageFile::ReadPixels(const KernelBitmap& bitmap) const
{
    com::Ptr<IWICBitmapSource> source(frame_.get());
    if (storedFormat_ != *layout_.Format) {
        // Not every pair of formats has a converter, but all have one to and from this one.
        com::Ptr<IWICBitmapSource> between;
        HRESULT result = WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame_.get(), between.put());
        if (SUCCEEDED(result)) result = WICConvertBitmapSource(*layout_.Format, between.get(), source.put());
        if (FAILED(result)) return result;
    }
    return source->CopyPixels(nullptr, bitmap.BytesPerRow, bitmap.BytesPerRow * bitmap.Height, bitmap.Pixels);
}
