/*
 * Follows KernelBitmap records from creation to disposal: bad requests, damaged or empty records,
 * copies that share and copies that own, borrowed device contexts and failing allocations.
 * OwnedBitmap disposes of its record by itself, while a bare KernelBitmap is used where a test
 * needs to see the status of a call or spoil the record. The last test covers settings that are
 * kept per thread and not in a record.
 */
#include "libraries/kernel/owners.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/handles.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/kernel_pictures.h"
#include "tests/support/live_objects.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <functional>
#include <thread>
#include <utility>

namespace {

// Callers pass the size they were built with, which lets the kernel refuse a record of another
// layout.
constexpr UINT kSize = sizeof(KernelBitmap);

// Works on a bare record, so the caller must dispose of it after a success.
int NewBitmap(KernelBitmap* bitmap, UINT size, int width, int height, int depth, int view = KRN_VIEW_TOP_LEFT)
{
    return KrnNewBitmap(bitmap, size, KRN_MEMORY_CONVENTIONAL, width, height, depth, KRN_ORDER_BGR, nullptr,
                        view, nullptr, 0);
}

TEST(KernelRecords, EveryDepthIsDrawnIntoByCodeAndByGdiAlike)
{
    // Depth 0 asks for the default, which is 24 bits.
    for (const int depth : {0, 1, 4, 8, 24, 32}) {
        SCOPED_TRACE(depth);
        krn::OwnedBitmap bitmap;
        MakePicture(bitmap.get(), "wkkwkkkkkw/kwkkkkkkwk", depth);
        EXPECT_EQ(bitmap.get()->BitsPerPixel, depth != 0 ? depth : 24);

        const krn::BitmapDc dc(KrnGetBitmapDc(bitmap.get()));
        // Whitens columns 5 and 6 of the top row through GDI. Both the kernel's reading and a copy
        // through the context must then show it, since they look at the same pixels. At 4 bits the
        // two columns lie in different bytes.
        gdi::PatternBlit(dc.get(), {5, 0, 7, 1}, WHITENESS);
        EXPECT_EQ(Shown(bitmap.get()), "wkkwkwwkkw/kwkkkkkkwk");
        EXPECT_EQ(TextOf(Canvas::CopyOf(dc.get(), {0, 0, 10, 2})), "wkkwkwwkkw/kwkkkkkkwk");
    }
}

TEST(KernelRecords, BadRequestsLeaveTheRecordAlone)
{
    KernelBitmap record;
    // A record may hold garbage before its first use. Refusals must leave these bytes as they are,
    // and the later success must not rely on zeros.
    std::memset(&record, 0xCD, sizeof record);
    const KernelBitmap before = record;

    EXPECT_EQ(NewBitmap(nullptr, kSize, 2, 2, 24), RESULT_INVALID_PARAMETER);
    EXPECT_EQ(NewBitmap(&record, kSize - 4, 2, 2, 24), RESULT_INVALID_STRUCT_SIZE);
    EXPECT_EQ(NewBitmap(&record, kSize, 2, 2, 7), RESULT_INVALID_PARAMETER);
    EXPECT_EQ(NewBitmap(&record, kSize, 2, 2, 24, 9), RESULT_INVALID_PARAMETER);
    // Sizes whose byte count would wrap in 32 bits are refused like negative ones: 65536 times
    // 65536 is 2^32, which would wrap to 0 and pass for a tiny block.
    for (const SIZE size : {SIZE{0, 2}, {-1, 2}, {2, -1}, {65536, 65536}, {INT_MAX, 1}, {INT_MAX, INT_MAX}})
        EXPECT_EQ(NewBitmap(&record, kSize, size.cx, size.cy, 32), RESULT_INVALID_PARAMETER) << size;
    EXPECT_EQ(KrnDisposeBitmap(&record), RESULT_INVALID_BITMAP);
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);

    ASSERT_EQ(NewBitmap(&record, kSize, 2, 1, 24), RESULT_SUCCESS);
    // The image is two wide and one high, so column 2 and row 1 are the first ones outside.
    // KrnStorePixel takes the row before the column.
    for (const POINT outside : {POINT{-1, 0}, {2, 0}, {0, -1}, {0, 1}})
        EXPECT_EQ(KrnStorePixel(&record, outside.y, outside.x, kRed), RESULT_INVALID_PARAMETER);
    EXPECT_EQ(Shown(&record), "kk");
    EXPECT_EQ(KrnDisposeBitmap(&record), RESULT_SUCCESS);
}

TEST(KernelRecords, RecordsWithoutPixelsAreRefused)
{
    KernelBitmap zeroed{};
    // Claims to be allocated but has no pixels behind it: the flag alone must not be believed.
    KernelBitmap forged{.Size = kSize, .Width = 2, .Height = 2, .Flags = KRN_BITMAP_ALLOCATED};
    KernelBitmap disposed{};
    MakePicture(&disposed, "r");
    KrnDisposeBitmap(&disposed);

    for (KernelBitmap* bitmap : {static_cast<KernelBitmap*>(nullptr), &zeroed, &forged, &disposed}) {
        KernelBitmap copy{};
        EXPECT_EQ(KrnFillColor(bitmap, kRed), RESULT_INVALID_BITMAP);
        EXPECT_EQ(KrnStorePixel(bitmap, 0, 0, kRed), RESULT_INVALID_BITMAP);
        EXPECT_EQ(KrnDuplicateBitmap(&copy, bitmap, kSize), RESULT_INVALID_BITMAP);
        EXPECT_EQ(KrnRotateBitmap(bitmap, 90), RESULT_INVALID_BITMAP);
        EXPECT_EQ(KrnSetPaintShift(bitmap, 1), RESULT_INVALID_BITMAP);
        // A getter has no way to report an error, so it answers with the neutral value.
        EXPECT_EQ(KrnGetPaintPercent(bitmap), 100);
        EXPECT_EQ(KrnGetBitmapDc(bitmap), nullptr);
        EXPECT_EQ(KrnDisposeBitmap(bitmap), RESULT_INVALID_BITMAP);
    }
}

// Those who read the rows through the record alone would go astray, so the kernel paints none of these. It
// still frees them.
TEST(KernelRecords, ARecordThatMisdescribesItsPixelsIsRefusedButFreed)
{
    // Every entry falsifies one part of the description and leaves the memory itself as it was.
    const std::pair<const char*, void (*)(KernelBitmap&)> damages[] = {
        {"extent", [](KernelBitmap& record) { record.Width = record.Height = 100000; }},
        {"depth", [](KernelBitmap& record) { record.BitsPerPixel = 8; }},
        {"row length", [](KernelBitmap& record) { record.BytesPerRow *= 2; }},
        {"first row", [](KernelBitmap& record) { record.Pixels += record.BytesPerRow; }},
    };
    for (const auto& [name, damage] : damages) {
        KernelBitmap record{};
        MakePicture(&record, "rk");
        EXPECT_EQ(KrnCheckBitmap(&record), RESULT_SUCCESS) << name;
        damage(record);
        EXPECT_EQ(KrnCheckBitmap(&record), RESULT_INVALID_BITMAP) << name;
        EXPECT_EQ(KrnFillColor(&record, kRed), RESULT_INVALID_BITMAP) << name;
        EXPECT_EQ(KrnGetBitmapDc(&record), nullptr) << name;
        // Freeing cannot go by the damaged fields. In the last case, for instance, Pixels no
        // longer points to where the rows begin.
        EXPECT_EQ(KrnDisposeBitmap(&record), RESULT_SUCCESS) << name;
    }
    EXPECT_EQ(KrnCheckBitmap(nullptr), RESULT_INVALID_BITMAP);
}

TEST(KernelRecords, GivenRowsAreReadInTheGivenOrder)
{
    // One 24-bit pixel takes three bytes, but rows are padded to a multiple of four, so three
    // bytes are refused as too few. The leading 255 is red in RGB order and blue in BGR order.
    constexpr BYTE kRow[] = {255, 0, 0, 0};
    const auto make = [&](krn::OwnedBitmap& bitmap, int order, UINT bytes) {
        return KrnNewBitmap(bitmap.get(), kSize, KRN_MEMORY_CONVENTIONAL, 1, 1, 24, order, nullptr,
                            KRN_VIEW_TOP_LEFT, kRow, bytes);
    };
    krn::OwnedBitmap rgb;
    krn::OwnedBitmap bgr;
    EXPECT_EQ(make(rgb, KRN_ORDER_RGB, 3), RESULT_INVALID_PARAMETER);
    make(rgb, KRN_ORDER_RGB, 4);
    make(bgr, KRN_ORDER_BGR, 4);
    EXPECT_EQ(Shown(rgb.get()) + Shown(bgr.get()), "rb");
}

TEST(KernelRecords, ADescriptorCopySharesWhatADuplicateOwns)
{
    std::array<BYTE, 256> inverting{};
    // Maps 0 to 255 and everything else to 0, so black shows as white and blue as yellow. The
    // stored kwb/wkk thus shows as wky/kww.
    inverting[0] = 255;
    krn::OwnedBitmap original;
    MakePicture(original.get(), "kwb/wkk", 4);
    original.get()->Lut = inverting.data();
    original.get()->Flags |= KRN_BITMAP_USES_LUT;
    KrnRegionFromColor(original.get(), kWhite, KRN_REGION_SET);

    KernelBitmap alias{};
    krn::OwnedBitmap part;
    ASSERT_EQ(KrnCopyDescriptor(&alias, original.get(), kSize), RESULT_SUCCESS);
    // Cut down to the image, this rectangle leaves columns 1 and 2 of both rows. It is taken
    // before the fill below, so it keeps the stored wb/kk.
    ASSERT_EQ(KrnDuplicateRect(part.get(), original.get(), kSize, 1, -3, INT_MAX, 9), RESULT_SUCCESS);
    KrnFillColor(&alias, kBlack);
    EXPECT_EQ(Shown(original.get()), "wwy/www");

    KrnDisposeBitmap(original.get());
    // Wiping the caller's table shows that the duplicate has its own. The fill after it shows the
    // same for the region, which has moved one column left with the pixels.
    inverting.fill(0);
    EXPECT_EQ(Shown(part.get()), "ky/ww");
    KrnFillColor(part.get(), kBlue);
    EXPECT_EQ(Shown(part.get()), "yy/ww");
}

TEST(KernelRecords, AContextServesEveryBorrowerAndOutlivesItsImage)
{
    // Made before the count, so that its own GDI objects stand on both sides of the comparison.
    const Canvas foreign({1, 1});
    const int before = LiveGdiObjects();
    krn::OwnedBitmap bitmap;
    MakePicture(bitmap.get(), "r");
    krn::BitmapDc first(KrnGetBitmapDc(bitmap.get()));
    krn::BitmapDc second(KrnGetBitmapDc(bitmap.get()));
    first.reset();
    // The second borrower still holds the context, so the pixels must stay readable until it lets
    // go.
    KrnDisposeBitmap(bitmap.get());
    EXPECT_EQ(GetPixel(second.get(), 0, 0), kRed);
    second.reset();

    EXPECT_EQ(KrnReleaseBitmapDc(foreign.Dc()), RESULT_INVALID_PARAMETER);
    EXPECT_EQ(LiveGdiObjects(), before);
}

TEST(KernelRecords, WantOfMemoryChangesNothingAndLeaksNothing)
{
    const Canvas canvas({4, 4});
    const RECT whole = canvas.Bounds();
    const gdi::Region corner(CreateRectRgn(0, 0, 1, 1));
    // What an operation creates goes into a temporary owner and is freed at once, so the counts at
    // the end can be compared. KrnGetBitmapDc has no status, so its null is turned into one.
    const std::function<int(KernelBitmap*)> operations[] = {
        [](auto* bitmap) { return KrnDuplicateBitmap(krn::OwnedBitmap().get(), bitmap, kSize); },
        [](auto* bitmap) { return KrnRotateBitmap(bitmap, 90); },
        [](auto* bitmap) { return KrnConvertToGray(bitmap); },
        [](auto* bitmap) { return KrnRegionFromColor(bitmap, kBlue, KRN_REGION_SET); },
        [](auto* bitmap) {
            return krn::BitmapDc(KrnGetBitmapDc(bitmap)) ? RESULT_SUCCESS : RESULT_NO_MEMORY;
        },
        [&](auto* bitmap) {
            return KrnSetRegionFromHandle(bitmap, nullptr, corner.get(), KRN_REGION_SET_INVERSE);
        },
        [&](auto* bitmap) {
            return KrnPaintThroughRegion(canvas.Dc(), bitmap, nullptr, nullptr, &whole, nullptr, SRCCOPY);
        },
    };
    const auto failEachAllocation = [&] {
        for (const auto& operation : operations) {
            krn::OwnedBitmap bitmap;
            MakePicture(bitmap.get(), "rgb", 24, KRN_VIEW_TOP_RIGHT);
            KrnRegionFromColor(bitmap.get(), kRed, KRN_REGION_SET);
            int skipped = 0;
            // Lets one more allocation through on each pass: with 0 skipped the first one fails,
            // with 1 the second. The loop ends when the operation gets all it needs and answers
            // RESULT_SUCCESS, which is zero.
            while (const auto result =
                       AllocationFailure::During(skipped, [&] { return operation(bitmap.get()); })) {
                EXPECT_EQ(result, RESULT_NO_MEMORY);
                // Shows that pixels, view and region survived the failure: rgb seen from the top
                // right is bgr, and a fill limited to the old red region makes it bgw. Filling
                // again on later passes changes nothing more.
                KrnFillColor(bitmap.get(), kWhite);
                EXPECT_EQ(Shown(bitmap.get()), "bgw");
                ++skipped;
            }
            EXPECT_GT(skipped, 0);
        }
    };
    // The first round gets one-time allocations out of the way, so that the second must end with
    // the same counts.
    failEachAllocation();
    const std::pair before(LiveGdiObjects(), LiveHeapBlocks());
    failEachAllocation();
    EXPECT_EQ(std::pair(LiveGdiObjects(), LiveHeapBlocks()), before);
}

int CALLBACK GoOn(int /*percent*/, void* /*userData*/) { return RESULT_SUCCESS; }

TEST(KernelSettings, BelongToTheCallingThread)
{
    int data = 0;
    const krn::ScopedStatusCallback installed(GoOn, &data);
    // The first argument is a mask: 0xF0 and 0x3C leave 0x30. The call returns the earlier flags,
    // which the last line puts back while reading 0x30.
    const UINT flags = KrnSetDisplayFlags(0xF0, 0x3C);

    // Starts with no callback and no flags, and sets a flag of its own that must not reach the
    // outer thread.
    std::thread([] {
        EXPECT_EQ(KrnGetStatusCallback(nullptr), nullptr);
        EXPECT_EQ(KrnSetDisplayFlags(~0U, 1), 0U);
    }).join();

    void* userData = nullptr;
    EXPECT_EQ(KrnGetStatusCallback(&userData), &GoOn);
    EXPECT_EQ(userData, &data);
    EXPECT_EQ(KrnSetDisplayFlags(~0U, flags), 0x30U);
}

} // namespace
