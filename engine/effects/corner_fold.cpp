/*
 * Works out the geometry of a 45-degree fold in one part of the picture. The sums are done as if
 * the corner were the top left, and a Lane turns the points to the real one.
 */
#include "engine/effects/corner_fold.h"

#include <algorithm>
#include <span>

// Starts as a triangle and gains a point for each side the fold has run past: in 100 by 60, a fold
// of 30 gives 3 points, 80 gives 4 and 120 gives 5.
int EfxPeelRevealPolygon(int width, int height, RevealPolygon& points, Corner corner, int fold)
{
    const Lane lane({0, 0, width, height}, corner);
    int count = 0;
    points[count++] = lane.PointAt(0, 0);
    points[count++] = lane.PointAt(std::min(fold, width), 0);
    if (fold > width) points[count++] = lane.PointAt(width, fold - width);
    if (fold > height) points[count++] = lane.PointAt(fold - height, height);
    points[count++] = lane.PointAt(0, std::min(fold, height));
    return count;
}

void EfxPeelFlapTriangle(int width, int height, Triangle& points, Corner corner, int fold)
{
    const Lane lane({0, 0, width, height}, corner);
    const int along = std::min(fold, width);
    const int across = std::min(fold, height);
    // In 100 by 60, a fold of 80 gives the ends (80, 0) and (20, 60) and the tip (80, 60).
    points = {lane.PointAt(along, fold - along), lane.PointAt(fold - across, across),
              lane.PointAt(along, across)};
}

void EfxOffsetTriangle(Triangle& points, const EfxPartRect& part, bool add)
{
    const POINT corner{part.X, part.Y};
    for (POINT& point : points)
        point = add ? point + corner : point - corner;
}

void RevealBehindFold(const EfxContext& context, const EfxPartRect& part, HDC work, Corner corner, int fold)
{
    RevealPolygon outline;
    const int count = EfxPeelRevealPolygon(part.Width, part.Height, outline, corner, fold);
    const RECT box = gdi::Moved(gdi::BoundingBox(std::span(outline).first(count)), {part.X, part.Y});
    gdi::Blit(work, box, context.SrcDc, context.SourceCorner() + part.InSource(gdi::TopLeft(box)));
}
