#include "tests/support/png_file.h"

#include "platform/com/apartment.h"
#include "platform/com/ptr.h"

#include <wincodec.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

void WritePngFile(const std::string& path, SIZE size, std::span<const COLORREF> pixels)
{
    const auto check = [&](HRESULT result) {
        if (FAILED(result)) throw std::runtime_error("cannot write " + path);
    };

    std::vector<BYTE> bytes;
    bytes.reserve(3 * pixels.size());
    for (const COLORREF pixel : pixels)
        bytes.insert(bytes.end(), {GetBValue(pixel), GetGValue(pixel), GetRValue(pixel)});

    const com::ScopedApartment apartment;
    const auto factory = com::CreateInstance<IWICImagingFactory>(CLSID_WICImagingFactory);
    check(factory ? S_OK : E_FAIL);

    com::Ptr<IWICStream> file;
    check(factory->CreateStream(file.put()));
    check(file->InitializeFromFilename(std::filesystem::path(path).c_str(), GENERIC_WRITE));

    com::Ptr<IWICBitmapEncoder> encoder;
    check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.put()));
    check(encoder->Initialize(file.get(), WICBitmapEncoderNoCache));

    com::Ptr<IWICBitmapFrameEncode> frame;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    check(encoder->CreateNewFrame(frame.put(), nullptr));
    check(frame->Initialize(nullptr));
    check(frame->SetSize(size.cx, size.cy));
    check(frame->SetPixelFormat(&format));
    check(frame->WritePixels(size.cy, 3 * size.cx, bytes.size(), bytes.data()));
    check(frame->Commit());
    check(encoder->Commit());
}
