#include "engine/effects/corner_peel.h"

#include "engine/effects/corner_fold.h"
#include "engine/effects/quadrants.h"
#include "engine/effects/style_numbers.h"
#include "platform/gdi/work_picture.h"

#include <span>

namespace {

constexpr int kFirstHalvesStyle = kCornerPeelStyles.First + 4;
constexpr int kFirstQuadrantsStyle = kFirstHalvesStyle + 4 * 4;

// The greys of the flap, from the fold outward.
constexpr BYTE EfxPeelShades[] = {51,  72,  87,  100, 112, 122, 131, 139, 146, 153, 160, 166, 172, 177, 183,
                                  187, 192, 196, 201, 204, 208, 212, 215, 218, 221, 227, 229, 232, 234, 236,
                                  238, 240, 242, 244, 245, 247, 248, 249, 250, 251, 252, 253, 254, 255};
static_assert(std::size(EfxPeelShades) == 44);

// The lines that may reach the flap's slanting edge, where only its region tells which pixels are in.
constexpr int kShadesOnTheSlant = 2;

// Each line a pixel further from the fold than the one before.
void DrawShades(HDC dc, const Triangle& flap, Corner corner, int first, int end)
{
    const int outward = corner == Corner::TopLeft || corner == Corner::BottomLeft ? 1 : -1;
    for (int line = first; line < end; ++line) {
        const BYTE shade = EfxPeelShades[line];
        SetDCPenColor(dc, RGB(shade, shade, shade));
        MoveToEx(dc, flap[1].x + line * outward, flap[1].y, nullptr);
        LineTo(dc, flap[0].x + line * outward, flap[0].y);
    }
}

} // namespace

void EfxPeelDrawFlap(HDC dc, const Triangle& flap, Corner corner)
{
    const RECT box = gdi::BoundingBox(flap);
    gdi::PatternBlit(dc, box, WHITENESS);
    const gdi::ScopedSelection pen(dc, GetStockObject(DC_PEN));
    DrawShades(dc, flap, corner, 0, kShadesOnTheSlant);
    // The lines beyond run parallel to the slanting edge and inside it, so the box cuts them as the flap
    // would; a region clips a line one of its rows at a time, a rectangle at once.
    SelectClipRgn(dc, nullptr);
    IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
    DrawShades(dc, flap, corner, kShadesOnTheSlant, std::size(EfxPeelShades));
}

namespace {

int Peel(Corner corner, const EfxContext& context, const EfxPartRect& part, HDC work, int fold)
{
    return FoldCorner(context, part, work, corner, fold,
                      [&](const Triangle& flap) { EfxPeelDrawFlap(work, flap, corner); });
}

int EfxPeelStepTopLeft(const EfxContext& context, const EfxPartRect& part, HDC work, int fold)
{
    return Peel(Corner::TopLeft, context, part, work, fold);
}

int EfxPeelStepBottomLeft(const EfxContext& context, const EfxPartRect& part, HDC work, int fold)
{
    return Peel(Corner::BottomLeft, context, part, work, fold);
}

int EfxPeelStepTopRight(const EfxContext& context, const EfxPartRect& part, HDC work, int fold)
{
    return Peel(Corner::TopRight, context, part, work, fold);
}

int EfxPeelStepBottomRight(const EfxContext& context, const EfxPartRect& part, HDC work, int fold)
{
    return Peel(Corner::BottomRight, context, part, work, fold);
}

using PeelStep = int (*)(const EfxContext& context, const EfxPartRect& part, HDC work, int fold);

// The quadrant styles number the corners in another order than the rest.
constexpr PeelStep kSteps[] = {EfxPeelStepTopLeft, EfxPeelStepBottomLeft, EfxPeelStepTopRight,
                               EfxPeelStepBottomRight};
constexpr PeelStep kQuadrantSteps[] = {EfxPeelStepTopLeft, EfxPeelStepTopRight, EfxPeelStepBottomRight,
                                       EfxPeelStepBottomLeft};

struct Sheet {
    EfxPartRect Part;
    PeelStep Step;
};

// The first sheet is the smallest, and the frames end when it is off.
int PeelSheets(const EfxContext& context, std::span<const Sheet> sheets)
{
    const auto work = gdi::WorkPicture::CompatibleWith(context.Dc, context.Size());
    if (!work) return RESULT_NO_MEMORY;
    CopyOldPicture(context, work->Dc());
    return PlayFolds(context, sheets.front().Part, work->Dc(), [&](int fold) {
        for (const Sheet& sheet : sheets)
            if (const int result = sheet.Step(context, sheet.Part, work->Dc(), fold);
                result != RESULT_SUCCESS)
                return result;
        return RESULT_SUCCESS;
    });
}

int PeelWhole(const EfxContext& context, int place)
{
    const Sheet sheets[] = {{EfxPartRect::At(context.Bounds()), kSteps[place]}};
    return PeelSheets(context, sheets);
}

int PeelHalves(const EfxContext& context, int place)
{
    const auto [left, right] = Lane(context.Bounds(), Edge::Top).OpposedHalves();
    const Sheet sheets[] = {{EfxPartRect::At(left.Area()), kSteps[place / 4]},
                            {EfxPartRect::At(right.Area()), kSteps[place % 4]}};
    return PeelSheets(context, sheets);
}

int PeelQuadrants(const EfxContext& context, int place)
{
    const auto digits = QuadrantDigits(place);
    EfxQuadrantLayout layout;
    EfxSplitQuadrants(context, digits[0], digits[1], digits[2], digits[3], layout);
    Sheet sheets[kQuadrantCount];
    for (int index = 0; index < kQuadrantCount; ++index)
        sheets[index] = {EfxPartRect::At(layout.AreaOf(index)), kQuadrantSteps[layout.Direction[index]]};
    return PeelSheets(context, sheets);
}

} // namespace

int EfxPeelCorner(EfxContext& context)
{
    const int style = context.EffectStyle;
    if (style < kFirstHalvesStyle) return PeelWhole(context, style - kCornerPeelStyles.First);
    if (style < kFirstQuadrantsStyle) return PeelHalves(context, style - kFirstHalvesStyle);
    return PeelQuadrants(context, style - kFirstQuadrantsStyle);
}
