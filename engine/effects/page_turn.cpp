#include "engine/effects/page_turn.h"

#include "engine/effects/half_blend.h"
#include "engine/effects/page_turn_geometry.h"
#include "engine/effects/steps.h"
#include "engine/effects/style_numbers.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/work_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kProgressPerFrame = 10;
constexpr double kPi = std::numbers::pi_v<float>;

struct Page {
    HDC Work;
    const HalfBlend& Blend;
};

// Black beyond the picture, which is also where a crossing that is infinite or not a number lies.
COLORREF NewColorAt(const EfxContext& context, PagePoint point)
{
    const bool inside = point.X > -1 && point.X < context.Width && point.Y > -1 && point.Y < context.Height;
    if (!inside) return RGB(0, 0, 0);
    return GetPixel(context.SrcDc, context.SrcX + static_cast<int>(point.X),
                    context.SrcY + static_cast<int>(point.Y));
}

// The circle about the centre that reaches the corners.
class Rim {
public:
    explicit Rim(POINT centre)
        : centre_(centre),
          radius_(std::trunc(std::sqrt(1.0 * centre.x * centre.x + 1.0 * centre.y * centre.y)))
    {
    }

    double X(double angle) const { return centre_.x + radius_ * std::cos(angle); }
    double Y(double angle) const { return centre_.y + radius_ * std::sin(angle); }

    // With the context's own pen and brush selected.
    void FillWedge(HDC dc, double from, double to, COLORREF color) const
    {
        SetDCPenColor(dc, color);
        SetDCBrushColor(dc, color);
        const POINT wedge[] = {centre_, PointAt(to), PointAt(from), centre_};
        Polygon(dc, wedge, std::size(wedge));
    }

private:
    POINT PointAt(double angle) const { return {static_cast<int>(X(angle)), static_cast<int>(Y(angle))}; }

    POINT centre_;
    double radius_;
};

// Gives every direction from the centre the colour that the new picture has where it crosses a fold.
void PaintFan(const EfxContext& context, HDC work, POINT centre, const PageFrame& frame, Diagonal diagonal)
{
    const gdi::ScopedSelection pen(work, GetStockObject(DC_PEN));
    const gdi::ScopedSelection brush(work, GetStockObject(DC_BRUSH));
    const Rim rim(centre);
    const int firstAngle = diagonal == Diagonal::Rising ? 45 : 135;
    for (int angle = firstAngle; angle < firstAngle + 180; ++angle) {
        const double from = angle * kPi / 180;
        const double to = (angle + 1) * kPi / 180;
        PagePoint ahead{};
        PagePoint behind{};
        if (!EfxPageTurnIntersect(centre, frame.LeftCorner, rim.X(from), rim.Y(from), Fold::Left, ahead) ||
            !EfxPageTurnIntersect(centre, frame.LeftCorner, rim.X(to), rim.Y(to), Fold::Far, behind))
            continue;
        EfxPageTurnOrderPoints(angle, ahead, behind, diagonal);
        rim.FillWedge(work, from, to, NewColorAt(context, ahead));
        rim.FillWedge(work, from + kPi, to + kPi, NewColorAt(context, behind));
    }
}

void PaintBand(const EfxContext& context, HDC work, HRGN band)
{
    const gdi::SavedState state(work);
    gdi::IntersectClip(work, band);
    CopyNewPicture(context, work, context.Bounds());
}

int Turn(Diagonal diagonal, const EfxContext& context, const Page& page)
{
    const POINT centre{context.Width / 2, context.Height / 2};
    const PageScale scale = ScaleOfPage(context.Size());
    for (int progress = 0; progress < std::min(context.Width, context.Height);
         progress += kProgressPerFrame) {
        const PageFrame frame = EfxPageTurnGeometry(context.Size(), progress, scale, diagonal);
        const gdi::Region band(CreatePolygonRgn(frame.Band.data(), frame.Band.size(), WINDING));
        if (!band) break;
        if (frame.LeftCorner[1].x == centre.x) continue;

        PaintFan(context, page.Work, centre, frame, diagonal);
        if (page.Blend.Mix(page.Work) == 0) return 0;
        PaintBand(context, page.Work, band.get());
        ShowFrame(context, page.Work);
        EfxDelay(context.Delay);
    }
    return RESULT_SUCCESS;
}

int EfxPageTurnRisingDiagonal(const EfxContext& context, const Page& page)
{
    return Turn(Diagonal::Rising, context, page);
}

int EfxPageTurnFallingDiagonal(const EfxContext& context, const Page& page)
{
    return Turn(Diagonal::Falling, context, page);
}

} // namespace

int EfxPageTurn(EfxContext& context)
{
    if (gdi::IsEmpty(context.Bounds())) return 0;
    const auto work = gdi::WorkPicture::CompatibleWith(context.Dc, context.Size());
    if (!work) return RESULT_NO_MEMORY;
    auto blend = HalfBlend::Make(context.Size());
    if (!blend) return RESULT_NO_MEMORY;

    CopyOldPicture(context, work->Dc());
    if (const int read = blend->Save(work->Dc()); read != RESULT_SUCCESS) return read;

    const Page page{work->Dc(), *blend};
    const int result = context.EffectStyle == kPageTurnStyles.First
                           ? EfxPageTurnRisingDiagonal(context, page)
                           : EfxPageTurnFallingDiagonal(context, page);
    RevealAll(context);
    return result;
}
