/*
 * Loads small pictures from disk in several formats and checks size, depth and corner colors. Load
 * wraps the library call with the arguments that the tests share. LoadBytes writes altered bytes
 * to a temporary file and sends them through Load, which is how cut and oversized pictures are
 * tried. Another test checks that loading leaves the calling thread's COM state alone.
 */
#include "libraries/file/file.h"
#include "tests/support/kernel_pictures.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

// All are 30 by 16 pixels and were written by another program. The "colors" have quarters of red and green
// above blue and white; the "gray" ones have a dark left half and a white right half.
std::string PathOf(const char* name) { return std::string(PICTURES_FOLDER "/") + name; }

// A depth of 0 keeps the depth chosen for the file, while the apartment test passes 8 to force
// one.
int Load(const std::string& path, krn::OwnedBitmap& bitmap, int bitsPerPixel = 0)
{
    return IoLoadFile(path.c_str(), bitmap.get(), sizeof(KernelBitmap), bitsPerPixel, KRN_ORDER_AS_STORED,
                      nullptr, nullptr);
}

std::string BytesOf(const char* name)
{
    std::ifstream file(PathOf(name), std::ios::binary);
    // The empty braces become the end-of-stream iterator, so the whole file is read.
    return {std::istreambuf_iterator<char>(file), {}};
}

int LoadBytes(const std::string& bytes)
{
    const std::string path = testing::TempDir() + "damaged_picture";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(path, std::ios::binary) << bytes;
    krn::OwnedBitmap bitmap;
    const int result = Load(path, bitmap);
    // Pixels must be there exactly when the load succeeds, so a failure may not leave a
    // half-filled bitmap.
    EXPECT_EQ(krn::HasPixels(bitmap.get()), result == RESULT_SUCCESS);
    // Windows refuses to delete a file that is open without delete sharing, so this reveals a
    // handle kept by the loader.
    EXPECT_TRUE(DeleteFileA(path.c_str())) << "the file is still open";
    return result;
}

void ExpectNear(COLORREF actual, COLORREF expected)
{
    constexpr int kJpegLoss = 2;
    EXPECT_NEAR(GetRValue(actual), GetRValue(expected), kJpegLoss);
    EXPECT_NEAR(GetGValue(actual), GetGValue(expected), kJpegLoss);
    EXPECT_NEAR(GetBValue(actual), GetBValue(expected), kJpegLoss);
}

TEST(ImageFiles, EachFormatLoadsWithItsDepthAndColors)
{
    using Corners = std::array<COLORREF, 4>;
    constexpr Corners kColors{kRed, kGreen, kBlue, kWhite};
    constexpr COLORREF kGray = RGB(100, 100, 100);
    // Expected depth can differ from the one in the file name: colors_2.png must arrive with 24
    // bits. Corners are listed top left, top right, bottom left, bottom right.
    constexpr struct {
        const char* Name;
        int Depth;
        Corners Expected;
    } kFiles[] = {
        {"colors_4.bmp", 4, kColors},
        {"colors_24.bmp", 24, kColors},
        {"colors_8.gif", 8, kColors},
        {"colors_24.jpg", 24, kColors},
        {"colors_2.png", 24, kColors},
        {"colors_24.png", 24, kColors},
        {"colors_32.png", 32, kColors},
        {"colors_24.tif", 24, kColors},
        {"gray_8.jpg", 8, {kGray, kWhite, kGray, kWhite}},
        {"gray_1.tif", 1, {kBlack, kWhite, kBlack, kWhite}},
    };
    for (const auto& file : kFiles) {
        SCOPED_TRACE(file.Name);
        IoFileInfo info;
        EXPECT_EQ(IoGetFileInfo(PathOf(file.Name).c_str(), &info, sizeof info, 0, nullptr), RESULT_SUCCESS);
        EXPECT_EQ((SIZE{info.Width, info.Height}), (SIZE{30, 16}));

        krn::OwnedBitmap bitmap;
        ASSERT_EQ(Load(PathOf(file.Name), bitmap), RESULT_SUCCESS);
        EXPECT_EQ(bitmap.get()->BitsPerPixel, file.Depth);
        const Canvas canvas = Painted(bitmap.get());
        for (int corner = 0; corner < 4; ++corner)
            ExpectNear(canvas.Pixel(corner % 2 * 29, corner / 2 * 15), file.Expected[corner]);
    }
}

TEST(ImageFiles, LoadInEitherKindOfApartmentAndLeaveItAsItWas)
{
    for (const DWORD model : {COINIT_APARTMENTTHREADED, COINIT_MULTITHREADED}) {
        // Each model gets a new thread, as a thread cannot change its apartment kind while COM is
        // initialized on it.
        std::thread([model] {
            CoInitializeEx(nullptr, model);
            krn::OwnedBitmap bitmap;
            EXPECT_EQ(Load(PathOf("colors_24.png"), bitmap, 8), RESULT_SUCCESS);
            EXPECT_EQ(bitmap.get()->BitsPerPixel, 8);
            // S_FALSE means that COM is still initialized here with the same model. S_OK would
            // show that the load had undone the first call. Both successful calls need their own
            // CoUninitialize.
            EXPECT_EQ(CoInitializeEx(nullptr, model), S_FALSE);
            CoUninitialize();
            CoUninitialize();
        }).join();
    }
}

TEST(ImageFiles, MissingAndDamagedFilesGiveAnEmptyRecord)
{
    krn::OwnedBitmap bitmap;
    EXPECT_EQ(Load(PathOf("missing.png"), bitmap), RESULT_FILE_NOT_FOUND);
    EXPECT_EQ(LoadBytes("This is no picture at all."), RESULT_FILE_UNREADABLE);

    for (const char* name :
         {"colors_24.bmp", "colors_8.gif", "colors_24.jpg", "colors_24.png", "colors_24.tif"}) {
        const std::string bytes = BytesOf(name);
        // Loading the untouched bytes first shows that later failures come from the cut and not
        // from the copying.
        EXPECT_EQ(LoadBytes(bytes), RESULT_SUCCESS) << name;
        // 0 percent tries an empty file.
        for (const size_t percent : {0, 30, 70})
            EXPECT_LT(LoadBytes(bytes.substr(0, bytes.size() * percent / 100)), 0) << name << ", " << percent;
    }

    std::string huge = BytesOf("colors_24.bmp");
    constexpr SIZE kHuge{30000, 30000};
    // Height follows width directly in the header, so one copy of the SIZE replaces both. At 24
    // bits such a picture needs 30000 * 30000 * 3 = 2,700,000,000 bytes, more than a signed 32-bit
    // number can hold.
    std::memcpy(&huge[sizeof(BITMAPFILEHEADER) + offsetof(BITMAPINFOHEADER, biWidth)], &kHuge, sizeof kHuge);
    EXPECT_LT(LoadBytes(huge), 0);
}

} // namespace
