// Kernel bitmaps with known pixels, and what a bitmap looks like when it is painted.
#pragma once

#include "libraries/kernel/owners.h"
#include "tests/support/canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

// A picture as text: rows parted by '/', and a letter for each pixel.
inline constexpr std::string_view kColorLetters = "kwrgby.";
inline constexpr COLORREF kLetterColors[] = {kBlack, kWhite, kRed, kGreen, kBlue, kRed | kGreen, kMarker};

inline void MakePicture(KernelBitmap* bitmap, std::string_view text, int bitsPerPixel = 24,
                        int viewPerspective = KRN_VIEW_TOP_LEFT)
{
    const int width = std::min(text.find('/'), text.size());
    const int height = (text.size() + 1) / (width + 1);
    ASSERT_EQ(KrnNewBitmap(bitmap, sizeof *bitmap, KRN_MEMORY_CONVENTIONAL, width, height, bitsPerPixel,
                           KRN_ORDER_BGR, nullptr, viewPerspective, nullptr, 0),
              RESULT_SUCCESS);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            KrnStorePixel(bitmap, y, x, kLetterColors[kColorLetters.find(text[y * (width + 1) + x])]);
}

// A colour without a letter shows as '?'.
inline std::string TextOf(const Canvas& canvas)
{
    std::string text;
    for (int y = 0; y < canvas.Size().cy; ++y) {
        if (y > 0) text += '/';
        for (int x = 0; x < canvas.Size().cx; ++x) {
            const auto* found = std::ranges::find(kLetterColors, canvas.Pixel(x, y));
            text += found != std::end(kLetterColors) ? kColorLetters[found - kLetterColors] : '?';
        }
    }
    return text;
}

// As stored, every pixel differs from its neighbours, so that a stretch that takes other pixels shows. Depths
// of 1, 8, 24 and 32 bits.
inline void MakePatternedPicture(KernelBitmap* bitmap, SIZE size, int bitsPerPixel = 24,
                                 int viewPerspective = KRN_VIEW_TOP_LEFT)
{
    ASSERT_EQ(KrnNewBitmap(bitmap, sizeof *bitmap, KRN_MEMORY_CONVENTIONAL, size.cx, size.cy, bitsPerPixel,
                           KRN_ORDER_BGR, nullptr, viewPerspective, nullptr, 0),
              RESULT_SUCCESS);
    const int channels = bitsPerPixel / 8;
    for (int y = 0; y < size.cy; ++y) {
        BYTE* const row = bitmap->Pixels + y * bitmap->BytesPerRow;
        for (int x = 0; x < size.cx; ++x) {
            const BYTE value[] = {static_cast<BYTE>(x * 7 + y * 3), static_cast<BYTE>((x * 13) ^ (y * 5)),
                                  static_cast<BYTE>(x / 3 + y / 2), 0};
            if (bitsPerPixel == 1)
                row[x / 8] |= ((x + y) % 3 == 0 ? 0x80 : 0) >> (x % 8);
            else
                std::copy_n(value, channels, row + x * channels);
        }
    }
}

inline Canvas Painted(const KernelBitmap* bitmap)
{
    Canvas canvas(krn::ViewSize(*bitmap));
    const RECT whole = canvas.Bounds();
    EXPECT_EQ(KrnPaintToDc(canvas.Dc(), bitmap, nullptr, nullptr, &whole, nullptr, SRCCOPY), RESULT_SUCCESS);
    return canvas;
}

inline std::string Shown(const KernelBitmap* bitmap) { return TextOf(Painted(bitmap)); }
