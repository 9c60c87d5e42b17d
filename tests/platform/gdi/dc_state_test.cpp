/*
 * Checks that the helpers for device contexts put back the selected object and the clip when they
 * go out of scope, and that a new clip only narrows the caller's.
 */
#include "platform/gdi/blit.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/handles.h"
#include "tests/support/canvas.h"

#include <gtest/gtest.h>

namespace {

TEST(ScopedSelection, PutsBackWhatWasSelectedAndIgnoresNoObject)
{
    const Canvas canvas({1, 1});
    const HGDIOBJ original = GetCurrentObject(canvas.Dc(), OBJ_BRUSH);
    // Declared outside the inner scope, so the brush is no longer selected when it is deleted.
    const gdi::Brush brush(CreateSolidBrush(kRed));
    {
        const gdi::ScopedSelection selection(canvas.Dc(), brush.get());
        const gdi::ScopedSelection nothing(canvas.Dc(), nullptr);
        EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_BRUSH), brush.get());
    }
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_BRUSH), original);
}

TEST(IntersectClip, FollowsAMovedOriginAndStaysInsideTheCallersClip)
{
    const Canvas canvas({10, 10});
    const RECT everything{-20, -20, 20, 20};
    IntersectClipRect(canvas.Dc(), 0, 0, 6, 10);
    SetViewportOrgEx(canvas.Dc(), 3, 2, nullptr);
    {
        const gdi::SavedState state(canvas.Dc());
        // With the origin at (3, 2) the region covers device columns 4 to 7 and rows 3 to 5. The
        // caller's clip ends before column 6, which leaves 2 by 3, six pixels.
        gdi::IntersectClip(canvas.Dc(), gdi::Region(CreateRectRgn(1, 1, 5, 4)).get());
        gdi::PatternBlit(canvas.Dc(), everything, BLACKNESS);
    }
    EXPECT_EQ(canvas.Count(kBlack), 6);
    EXPECT_EQ(canvas.Count(kBlack, {4, 3, 6, 6}), 6);

    // The saved state is restored by now, so the fill reaches the caller's full clip again, 6 by
    // 10.
    gdi::PatternBlit(canvas.Dc(), everything, WHITENESS);
    EXPECT_EQ(canvas.Count(kWhite), 60);
}

} // namespace
