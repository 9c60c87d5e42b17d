// Points and rectangles between an image's stored orientation and another.
#include "libraries/kernel/image.h"
#include "libraries/kernel/kernel.h"
#include "libraries/kernel/orientation.h"

using namespace imaging;

namespace {

template <typename Place>
int Convert(const KernelBitmap* bitmap, int viewPerspective, bool toStored, Place* place)
{
    if (!IsRecord(bitmap)) return RESULT_INVALID_BITMAP;
    if (!place || !IsPerspective(viewPerspective)) return RESULT_INVALID_PARAMETER;
    if (viewPerspective == bitmap->ViewPerspective) return RESULT_SUCCESS;

    const Orientation outward = BetweenPerspectives(bitmap->ViewPerspective, viewPerspective);
    const SIZE stored = SizeOf(*bitmap);
    *place =
        toStored ? outward.Inverse().Apply(*place, outward.Apply(stored)) : outward.Apply(*place, stored);
    return RESULT_SUCCESS;
}

} // namespace

int WINAPI KrnPointDisplayToBitmap(const KernelBitmap* bitmap, int viewPerspective, int* row, int* column)
{
    if (!row || !column) return RESULT_INVALID_PARAMETER;
    POINT point{*column, *row};
    const int result = Convert(bitmap, viewPerspective, /*toStored=*/true, &point);
    *column = point.x;
    *row = point.y;
    return result;
}

int WINAPI KrnRectDisplayToBitmap(const KernelBitmap* bitmap, int viewPerspective, RECT* rect)
{
    return Convert(bitmap, viewPerspective, /*toStored=*/true, rect);
}

int WINAPI KrnRectBitmapToDisplay(const KernelBitmap* bitmap, int viewPerspective, RECT* rect)
{
    return Convert(bitmap, viewPerspective, /*toStored=*/false, rect);
}
