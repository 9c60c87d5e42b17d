// The kernel's painting, and the per-pixel work that the colour picker depends on.
#include "benchmarks/measure.h"
#include "libraries/kernel/owners.h"
#include "platform/gdi/blit.h"
#include "tests/support/canvas.h"

namespace {

// RGB keeps the low byte of each part, so the colours repeat every 256 rows and columns: row 300
// stores a red of 44.
void StoreEveryPixel(KernelBitmap* bitmap)
{
    for (int row = 0; row < bitmap->Height; ++row)
        for (int column = 0; column < bitmap->Width; ++column)
            KrnStorePixel(bitmap, row, column, RGB(row, column, 0));
}

void MeasureImaging()
{
    const Canvas canvas(kPictureSize);
    const RECT whole = canvas.Bounds();
    krn::OwnedBitmap owner;
    owner.Allocate(kPictureSize, 24);
    KernelBitmap* bitmap = owner.get();

    const Work paint = [&] { KrnPaintToDc(canvas.Dc(), bitmap, nullptr, nullptr, &whole, nullptr, SRCCOPY); };
    // A DC on the very bitmap that is painted, so subject and yardstick move the same pixels to
    // the same canvas.
    const krn::BitmapDc dc(KrnGetBitmapDc(bitmap));
    const Work blit = [&] { gdi::Blit(canvas.Dc(), whole, dc.get(), {}); };
    const auto report = [&](const char* what, const Work& work) {
        Report(what, Ratio(work, blit), "24-bit blits");
    };

    report("storing every pixel", [&] { StoreEveryPixel(bitmap); });
    report("a region from a colour", [&] { KrnRegionFromColor(bitmap, kBlack, KRN_REGION_SET_INVERSE); });
    report("painting", paint);
    // The brightness stays with the bitmap, so the plain painting has to be measured before this
    // line. The same work then runs again and differs by this setting alone.
    KrnSetPaintBrightness(bitmap, -500);
    report("painting darkened", paint);
}

const BenchmarkGroup kGroup("imaging", MeasureImaging);

} // namespace
