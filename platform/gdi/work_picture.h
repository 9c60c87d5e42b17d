// An off-screen picture: a memory device context that holds a bitmap of its own.
#pragma once

#include "platform/gdi/handles.h"

#include <windows.h>

#include <optional>

namespace gdi {

class WorkPicture {
public:
    // Each gives nothing when GDI cannot make the context or the bitmap.
    static std::optional<WorkPicture> CompatibleWith(HDC dc, SIZE size);
    static std::optional<WorkPicture> Monochrome(HDC dc, SIZE size);
    static std::optional<WorkPicture> Holding(Bitmap bitmap, HDC dc);

    WorkPicture(WorkPicture&&) noexcept = default;
    WorkPicture& operator=(WorkPicture&& other) noexcept;
    ~WorkPicture();

    HDC Dc() const { return dc_.get(); }

private:
    WorkPicture(OwnedDc dc, Bitmap bitmap);

    OwnedDc dc_;
    Bitmap bitmap_;
    HGDIOBJ replaced_;
};

} // namespace gdi
