/*
 * Turns a progress count into a band that widens about a diagonal, and finds where rays from the
 * centre cross the band's two edges. The scale is worked out first because the frame multiplies
 * progress by it. The crossings need just the frame's left corner, and a last step sorts a pair of
 * them by the direction of the ray.
 */
#include "engine/effects/page_turn_geometry.h"

#include "platform/gdi/geometry.h"

#include <algorithm>
#include <utility>

// The shorter side gets 1, so both edges finish at the same progress: 400 by 200 gives {2, 1} and
// is done at 200. Neither side may be 0, or the ratio is not finite.
PageScale ScaleOfPage(SIZE size)
{
    const auto width = static_cast<float>(size.cx);
    const auto height = static_cast<float>(size.cy);
    return height < width ? PageScale{width / height, 1} : PageScale{1, height / width};
}

PageFrame EfxPageTurnGeometry(SIZE size, int progress, PageScale scale, Diagonal diagonal)
{
    const auto [width, height] = size;
    const float across = progress * scale.X;
    const float down = progress * scale.Y;
    // At progress 50 on 400 by 200 these are 100, 300, 50 and 150, so the rising left fold runs
    // from (300, 0) to (0, 150). The clamps keep the points on the sides when progress overshoots.
    const auto fromLeft = static_cast<int>(std::min<float>(across, width));
    const auto fromRight = static_cast<int>(std::max<float>(width - across, 0));
    const auto fromTop = static_cast<int>(std::min<float>(down, height));
    const auto fromBottom = static_cast<int>(std::max<float>(height - down, 0));

    if (diagonal == Diagonal::Rising) {
        return {.LeftCorner = {{{0, 0}, {fromRight, 0}, {0, fromBottom}}},
                .RightCorner = {{{width, height}, {width, fromTop}, {fromLeft, height}}},
                .Band = {{{0, height},
                          {0, fromBottom},
                          {fromRight, 0},
                          {width, 0},
                          {width, fromTop},
                          {fromLeft, height}}}};
    }
    return {.LeftCorner = {{{0, height}, {fromRight, height}, {0, fromTop}}},
            .RightCorner = {{{width, 0}, {fromLeft, 0}, {width, fromBottom}}},
            .Band = {{{0, 0},
                      {0, fromTop},
                      {fromRight, height},
                      {width, height},
                      {width, fromBottom},
                      {fromLeft, 0}}}};
}

bool EfxPageTurnIntersect(POINT centre, const std::array<POINT, 3>& leftCorner, double x, double y, Fold fold,
                          PagePoint& crossing)
{
    const POINT foldRun = leftCorner[1] - leftCorner[2];
    if (centre.x == x || foldRun.x == 0) return false;

    const auto raySlope = static_cast<float>((centre.y - y) / (centre.x - x));
    const float rayIntercept = centre.y - centre.x * raySlope;
    const float foldSlope = static_cast<float>(foldRun.y) / foldRun.x;
    // This end of the fold lies on x = 0, so its y is the intercept.
    const float foldIntercept = leftCorner[2].y;

    crossing.X = (foldIntercept - rayIntercept) / (raySlope - foldSlope);
    crossing.Y = foldSlope * crossing.X + foldIntercept;
    if (fold == Fold::Far) crossing = {2 * centre.x - crossing.X, 2 * centre.y - crossing.Y};
    return true;
}

void EfxPageTurnOrderPoints(float angle, PagePoint& a, PagePoint& b, Diagonal diagonal)
{
    const float first = diagonal == Diagonal::Rising ? 45 : 225;
    // The range is half open: when rising, 45 is exchanged and 135 is not. Angles are not wrapped,
    // so 405 would not count as 45.
    if (angle >= first && angle < first + 90) std::swap(a, b);
}
