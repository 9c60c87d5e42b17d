/*
 * Routes drags through ChangeColor to the derived model's TakePoint and TakeBarValue, and finds
 * which mark lies under a point.
 */
#include "dialogs/color_picker/models/flat_model.h"

#include "platform/gdi/geometry.h"

void CQXFlatModel::DragPicture(POINT point)
{
    ChangeColor([&] { return TakePoint(point); });
}

void CQXFlatModel::DragBar(int value)
{
    if (value != BarValue()) ChangeColor([&] { return TakeBarValue(value); });
}

// Where the two marks overlap, the picture's mark wins.
CQXColorModel::Part CQXFlatModel::HitTestMarkers(POINT point)
{
    if (gdi::Contains(MarkerRect(), point)) return Part::Picture;
    return gdi::Contains(BarMarkerRect(), point) ? Part::Bar : Part::None;
}
