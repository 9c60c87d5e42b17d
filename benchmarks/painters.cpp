/*
 * Reports what the gradient, shape and text painters cost, in copies of a whole picture and
 * without limits. The three measurements draw one after another on a single canvas, which the
 * group's lambda owns; they borrow its DC, so it has to outlive them.
 */
#include "benchmarks/measure.h"
#include "engine/gradient_painter.h"
#include "engine/shape_painter.h"
#include "engine/text_painter.h"
#include "platform/gdi/handles.h"
#include "tests/support/canvas.h"

#include <utility>

namespace {

constexpr RECT kArea = gdi::RectOf(kPictureSize);
constexpr const char* kUnit = "whole blits";

void MeasureGradients(HDC dc)
{
    constexpr std::pair<const char*, UINT> kGradients[] = {
        {"linear gradient, columns", 1000}, {"linear gradient, diagonal", 1004}, {"angular gradient", 2000},
        {"rectangular gradient", 3000},     {"elliptical gradient", 4000},       {"conical gradient", 5000},
    };
    // Every style is painted over the same area with the same colours and number of steps, so the
    // lines can be compared with one another.
    for (const auto& gradient : kGradients) {
        const auto paint = [&] {
            EfxPaintGradient(dc, &kArea, gradient.second, kRed, kBlue, GRADIENT_MAX_STEPS);
        };
        Report(gradient.first, InWholeBlits(paint), kUnit);
    }
}

void MeasureShape(HDC dc)
{
    constexpr UINT kCrossHatch = 6;
    // Smaller than the area, so the tiled background has to repeat it: 10 times across and 7.5
    // times down.
    const Canvas tile({64, 64}, kGreen);
    const RECT tileRect = tile.Bounds();
    const auto paint = [&] {
        EfxDrawShape(dc, SHAPE_STYLE_RECTANGLE, &kArea, kWhite, tile.Dc(), &tileRect,
                     SHAPE_BACK_TILED_DITHERED, kRed, kCrossHatch, kBlue, SHAPE_BORDER_SOLID, 4, kWhite,
                     kBlack, SHAPE_BEVEL_INSET, 6, kWhite, kBlack, SHAPE_BEVEL_RAISED, 6, 10, 10, kBlack,
                     nullptr);
    };
    Report("shape with every layer", InWholeBlits(paint), kUnit);
}

void MeasureText(HDC dc)
{
    constexpr UINT kOutlinedAndExtruded = 7;
    // The negative height asks for characters 64 units high, without the internal leading. Fields
    // not named here are 0, which leaves them to the font mapper's defaults.
    const LOGFONTA description{.lfHeight = -64, .lfFaceName = "Tahoma"};
    const gdi::Font font(CreateFontIndirectA(&description));
    // Text, styles, depth and font are the same for each angle, so the two figures differ by the
    // rotation alone.
    const auto measure = [&](const char* what, int angle) {
        const auto paint = [&] {
            EfxDrawText(dc, "The quick brown fox\r\njumps over the dog", &kArea, angle,
                        kOutlinedAndExtruded | EFX_TEXT_HCENTER | EFX_TEXT_VCENTER, 8, 8, kRed, kBlack,
                        kWhite, font.get(), nullptr);
        };
        Report(what, InWholeBlits(paint), kUnit);
    };
    measure("outlined text 8 deep, upright", 0);
    measure("outlined text 8 deep, rotated", 300);
}

const BenchmarkGroup kPainters("painters", [] {
    const Canvas canvas(kPictureSize);
    MeasureGradients(canvas.Dc());
    MeasureShape(canvas.Dc());
    MeasureText(canvas.Dc());
});

} // namespace
