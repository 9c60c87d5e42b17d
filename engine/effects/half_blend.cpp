#include "engine/effects/half_blend.h"

#include "libraries/result_codes.h"
#include "platform/gdi/dib_layout.h"
#include "platform/gdi/dib_picture.h"

#include <algorithm>

namespace {

constexpr int kDepth = 24;

int Transfer(HDC to, HDC from, SIZE size)
{
    return BitBlt(to, 0, 0, size.cx, size.cy, from, 0, 0, SRCCOPY) ? RESULT_SUCCESS : 0;
}

} // namespace

UINT RowBytesOf(SIZE size) { return gdi::DibRowBytes(size.cx, kDepth) * size.cy; }

int EfxReadDcBits(HDC dc, SIZE size, std::span<BYTE> rows)
{
    const auto section = gdi::DibPicture::Make(size, kDepth);
    if (!section) return RESULT_NO_MEMORY;
    const int result = Transfer(section->Dc(), dc, size);
    std::ranges::copy(section->Bytes(), rows.begin());
    return result;
}

int EfxWriteDcBits(HDC dc, SIZE size, std::span<const BYTE> rows)
{
    const auto section = gdi::DibPicture::Make(size, kDepth);
    if (!section) return RESULT_NO_MEMORY;
    std::ranges::copy(rows, section->Bytes().begin());
    return Transfer(dc, section->Dc(), size);
}

int EfxBlendHalf(HDC dc, SIZE size, std::span<BYTE> workRows, std::span<const BYTE> savedRows)
{
    if (const int result = EfxReadDcBits(dc, size, workRows); result != RESULT_SUCCESS) return result;
    std::ranges::transform(workRows, savedRows, workRows.begin(), [](int a, int b) { return (a + b) / 2; });
    return EfxWriteDcBits(dc, size, workRows);
}
