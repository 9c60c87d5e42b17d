// An off-screen picture whose pixels can be reached in memory as well as through GDI.
#pragma once

#include "platform/gdi/work_picture.h"

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <utility>

namespace gdi {

class DibPicture {
public:
    // Of 24 or 32 bits per pixel, with its rows from the top down; nothing when GDI cannot make it.
    static std::optional<DibPicture> Make(SIZE size, int bitsPerPixel);

    HDC Dc() const { return picture_.Dc(); }

    // Ask again after drawing: GDI may not have finished until then.
    std::span<BYTE> Bytes() const
    {
        GdiFlush();
        return bytes_;
    }

    // At 32 bits per pixel, each 0x00RRGGBB.
    std::uint32_t* Pixels() const { return reinterpret_cast<std::uint32_t*>(Bytes().data()); }

private:
    DibPicture(WorkPicture picture, std::span<BYTE> bytes) : picture_(std::move(picture)), bytes_(bytes) {}

    WorkPicture picture_;
    std::span<BYTE> bytes_;
};

} // namespace gdi
