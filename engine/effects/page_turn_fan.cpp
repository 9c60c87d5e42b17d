#include "engine/effects/page_turn_fan.h"

#include "platform/gdi/dc_state.h"
#include "platform/gdi/dib_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi_v<float>;
constexpr int kWedges = 2 * kFanDegrees;

double Radians(double degrees) { return degrees * kPi / 180; }

// A plain colour, as opposed to CLR_INVALID or an index into a palette.
bool IsPlain(COLORREF color) { return (color >> 24) == 0; }

} // namespace

Fan::Fan(const EfxContext& context, Diagonal diagonal, HDC work)
    : context_(context),
      diagonal_(diagonal),
      centre_{context.Width / 2, context.Height / 2},
      radius_(std::trunc(std::sqrt(1.0 * centre_.x * centre_.x + 1.0 * centre_.y * centre_.y))),
      firstAngle_(diagonal == Diagonal::Rising ? 45 : 135),
      // A source that is the destination itself changes as the frames are shown, so it is read as it goes.
      source_(context.SrcDc,
              context.SrcDc == context.Dc ? RECT{} : gdi::RectAt(context.SourceCorner(), context.Size()))
{
    // Elsewhere a wedge's colour changes on its way into the picture.
    if (gdi::PlainColorDepth(work) != 0) FindOwners();
}

double Fan::RimX(double angle) const { return centre_.x + radius_ * std::cos(angle); }

double Fan::RimY(double angle) const { return centre_.y + radius_ * std::sin(angle); }

Fan::Colors Fan::ColorsOf(const PageFrame& frame) const
{
    // Black beyond the picture, which is also where a crossing that is infinite or not a number lies.
    const auto newColorAt = [&](PagePoint point) {
        const bool inside =
            point.X > -1 && point.X < context_.Width && point.Y > -1 && point.Y < context_.Height;
        if (!inside) return RGB(0, 0, 0);
        return source_.At(context_.SrcX + static_cast<int>(point.X),
                          context_.SrcY + static_cast<int>(point.Y));
    };
    Colors colors{};
    for (int degree = 0; degree < kFanDegrees; ++degree) {
        const int angle = firstAngle_ + degree;
        const double from = Radians(angle);
        const double to = Radians(angle + 1);
        PagePoint ahead{};
        PagePoint behind{};
        if (!EfxPageTurnIntersect(centre_, frame.LeftCorner, RimX(from), RimY(from), Fold::Left, ahead) ||
            !EfxPageTurnIntersect(centre_, frame.LeftCorner, RimX(to), RimY(to), Fold::Far, behind))
            continue;
        EfxPageTurnOrderPoints(angle, ahead, behind, diagonal_);
        colors[degree] = {true, newColorAt(ahead), newColorAt(behind)};
    }
    return colors;
}

// Wedge by wedge, with the context's own pen and brush.
void Fan::Draw(HDC dc, const Colors& colors) const
{
    const gdi::ScopedSelection pen(dc, GetStockObject(DC_PEN));
    const gdi::ScopedSelection brush(dc, GetStockObject(DC_BRUSH));
    const auto rimPoint = [&](double angle) {
        return POINT{static_cast<int>(RimX(angle)), static_cast<int>(RimY(angle))};
    };
    const auto fill = [&](double from, double to, COLORREF color) {
        SetDCPenColor(dc, color);
        SetDCBrushColor(dc, color);
        const POINT wedge[] = {centre_, rimPoint(to), rimPoint(from), centre_};
        Polygon(dc, wedge, std::size(wedge));
    };
    for (int degree = 0; degree < kFanDegrees; ++degree) {
        if (!colors[degree].Crossed) continue;
        const double from = Radians(firstAngle_ + degree);
        const double to = Radians(firstAngle_ + degree + 1);
        fill(from, to, colors[degree].Ahead);
        fill(from + kPi, to + kPi, colors[degree].Behind);
    }
}

bool Fan::PaintsInMemory(const Colors& colors) const
{
    return !owners_.empty() && std::ranges::all_of(colors, [](const Wedges& wedges) {
        return wedges.Crossed && IsPlain(wedges.Ahead) && IsPlain(wedges.Behind);
    });
}

// Draws the wedges once in colours that number them. Without memory for it the frames draw their own.
void Fan::FindOwners()
{
    const auto picture = gdi::DibPicture::Make(context_.Size(), 32);
    if (!picture) return;
    const UINT pixels = picture->Bytes().size() / sizeof(std::uint32_t);
    ownerBlock_ = krn::AllocateBlock<std::uint16_t>(pixels);
    if (!ownerBlock_) return;
    Colors numbers{};
    for (int degree = 0; degree < kFanDegrees; ++degree) {
        const int ahead = 2 * degree + 1;
        numbers[degree] = {true, RGB(ahead & 0xFF, ahead >> 8, 0),
                           RGB((ahead + 1) & 0xFF, (ahead + 1) >> 8, 0)};
    }
    Draw(picture->Dc(), numbers);
    std::ranges::transform(std::span(picture->Pixels(), pixels), ownerBlock_.get(),
                           [](std::uint32_t pixel) { return (pixel >> 16 & 0xFF) | (pixel & 0xFF00); });
    owners_ = {ownerBlock_.get(), pixels};
    ownsAll_ = std::ranges::find(owners_, 0) == owners_.end();
}

int Fan::PaintAndMix(const PageFrame& frame, HDC work, const HalfBlend& blend,
                     std::span<const RowSpan> covered) const
{
    const Colors colors = ColorsOf(frame);
    if (!PaintsInMemory(colors)) {
        Draw(work, colors);
        return blend.Mix();
    }
    // As pixels of a DIB, numbered from 1 as the owners are.
    std::array<std::uint32_t, kWedges + 1> byOwner{};
    const auto pixelOf = [](COLORREF color) {
        return std::uint32_t{GetRValue(color)} << 16 | GetGValue(color) << 8 | GetBValue(color);
    };
    for (int degree = 0; degree < kFanDegrees; ++degree) {
        byOwner[2 * degree + 1] = pixelOf(colors[degree].Ahead);
        byOwner[2 * degree + 2] = pixelOf(colors[degree].Behind);
    }
    return blend.MixPainted(owners_, byOwner, !ownsAll_, covered);
}
