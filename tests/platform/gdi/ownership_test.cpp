#include "platform/gdi/handles.h"
#include "platform/gdi/work_picture.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/canvas.h"
#include "tests/support/live_objects.h"

#include <gtest/gtest.h>

#include <new>
#include <string>

namespace {

TEST(LiveObjects, ALeakedBrushIsCounted)
{
    const int before = LiveGdiObjects();
    const HBRUSH leaked = CreateSolidBrush(kRed);
    EXPECT_EQ(LiveGdiObjects(), before + 1);

    gdi::Brush{leaked}.reset();
    EXPECT_EQ(LiveGdiObjects(), before);
}

TEST(LiveObjects, ALeakedBlockIsCounted)
{
    const int before = LiveHeapBlocks();
    const HGLOBAL leaked = GlobalAlloc(GMEM_FIXED, 1000);
    const int whileLeaked = LiveHeapBlocks();
    GlobalFree(leaked);
    const int after = LiveHeapBlocks();

    EXPECT_EQ(whileLeaked, before + 1);
    EXPECT_EQ(after, before);
}

TEST(AllocationFailure, ReachesOperatorNew)
{
    std::string text;
    const auto grow = [&] { return text.append(1000, 'x').size(); };
    EXPECT_THROW(AllocationFailure::During(0, grow), std::bad_alloc);
    EXPECT_FALSE(AllocationFailure::During(1, grow));
}

TEST(WorkPicture, LeavesNothingBehindWhenReplacedOrOnlyHalfMade)
{
    const Canvas canvas({4, 4});
    const auto make = [&] { return gdi::WorkPicture::CompatibleWith(canvas.Dc(), {3, 2}); };
    const int before = LiveGdiObjects();
    {
        auto picture = make();
        picture = make();
        EXPECT_EQ(LiveGdiObjects(), before + 2);
    }
    for (const int skipped : {0, 1})
        EXPECT_EQ(AllocationFailure::During(skipped, [&] { return make().has_value(); }), false);
    EXPECT_EQ(LiveGdiObjects(), before);
}

} // namespace
