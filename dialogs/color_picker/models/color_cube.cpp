/*
 * Shows a colour as a box inside a cube and turns mouse input into components. Project supplies
 * the box's points for drawing and for hit-testing, CubeDrag settles which axis a drag follows,
 * and derived classes store the result. The box is drawn in an inverting mode, so no edge or
 * outline may be drawn twice.
 */
#include "dialogs/color_picker/models/color_cube.h"

#include "platform/gdi/dc_state.h"
#include "platform/gdi/geometry.h"

namespace {

void DrawLine(HDC dc, POINT from, POINT to)
{
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
}

// In a flat box some edges fall on an axis, and others on each other, where inverting twice would undo them.
void DrawEdges(HDC dc, const CubeBox& box)
{
    // A handle at the centre belongs to a component that is 0 or too small to show. With only
    // Handle2 there, Corner12 falls on Handle1 and ColorPoint on Corner13, so the edge from
    // Handle1 to Corner13 would retrace the one from ColorPoint to Corner12; its test of has2
    // prevents that.
    const bool has1 = box.Handle1 != box.CentrePoint;
    const bool has2 = box.Handle2 != box.CentrePoint;
    const bool has3 = box.Handle3 != box.CentrePoint;

    if (has1) DrawLine(dc, box.Handle1, box.Corner12);
    if (has2) DrawLine(dc, box.Corner12, box.Handle2);
    if (has2) DrawLine(dc, box.Handle2, box.Corner23);
    if (has3) DrawLine(dc, box.Corner23, box.ColorPoint);
    if (has1) DrawLine(dc, box.ColorPoint, box.Corner12);
    if (has1 && has3) DrawLine(dc, box.ColorPoint, box.Corner13);
    if (has2 && has3) DrawLine(dc, box.Corner13, box.Handle3);
    if (has3) DrawLine(dc, box.Handle3, box.Corner23);
    if (has1 && has2) DrawLine(dc, box.Handle1, box.Corner13);
}

} // namespace

CQXColorCube::CQXColorCube(int width, int height, const Description& description, const CubeSpace& space,
                           const CQXBitmap* prepared)
    : CQXColorModel(width, height, description, prepared),
      ColorAt(space.ColorAt),
      cube_(Layout.PictureRect, space.Maxima)
{
    // The rendering runs later, when the space argument may be gone, so the maxima are copied into
    // the lambda.
    if (!HasPreparedPicture() && space.IsOffered)
        RenderPictureLater([this, maxima = space.Maxima] { RenderCube(Picture, maxima, ColorAt); });
}

void CQXColorCube::PressPicture(POINT point)
{
    // ComponentsAt leaves the axis that is not on the face at 0, so a press picks a colour from
    // the face itself.
    if (const auto face = cube_.HitTestFace(point)) SetColor(ColorAt(cube_.ComponentsAt(*face, point)));
}

void CQXColorCube::DragPicture(POINT point)
{
    const std::optional<int> axis = DragState.AxisFor(point);
    if (!axis) return;
    CubeComponents components = Components();
    components[*axis] = cube_.DraggedComponent(*axis, cube_.HandleAt(*axis, components[*axis]), point);
    if (components == Components()) return;
    ChangeColor([&] {
        TakeComponents(components);
        return Repaint{};
    });
}

CQXColorModel::Part CQXColorCube::HitTestMarkers(POINT point)
{
    if (gdi::Contains(BarMarkerRect(), point)) return Part::Bar;
    const auto [up, left, right] = HandleRects(cube_.Project(Components()));
    // Built anew whenever the point misses the bar's mark, so an axis settled in an earlier drag
    // does not carry over.
    DragState = {point, {gdi::Contains(up, point), gdi::Contains(left, point), gdi::Contains(right, point)}};
    return DragState.HasHandle() ? Part::Picture : Part::None;
}

void CQXColorCube::PaintParts(HDC dc)
{
    CQXColorModel::PaintParts(dc);
    DrawAxes(dc);
}

void CQXColorCube::DrawAxes(HDC dc) const
{
    const gdi::ScopedSelection pen(dc, GetStockObject(WHITE_PEN));
    const gdi::ScopedMixMode mode(dc, R2_WHITE);
    for (const POINT end : cube_.AxisEnds())
        DrawLine(dc, cube_.Centre(), end);
}

void CQXColorCube::DrawPictureMarks(HDC dc) const
{
    const CubeBox box = cube_.Project(Components());
    DrawEdges(dc, box);
    const auto [up, left, right] = HandleRects(box);
    DrawOutline(dc, up);
    // Handles share a place when their components are 0, and a second outline there would erase
    // the first.
    if (left != up) DrawOutline(dc, left);
    if (right != left && right != up) DrawOutline(dc, right);
}

PerAxis<RECT> CQXColorCube::HandleRects(const CubeBox& box) const
{
    return {MarkerAround(Layout, box.Handle1), MarkerAround(Layout, box.Handle2),
            MarkerAround(Layout, box.Handle3)};
}
