// The fan of one-degree wedges about the centre of the page, each in the colour that the new picture shows
// where its direction crosses a fold, mixed half and half with the old picture.
#pragma once

#include "engine/effects/effect_context.h"
#include "engine/effects/half_blend.h"
#include "engine/effects/page_turn_geometry.h"
#include "libraries/kernel/owners.h"
#include "platform/gdi/pixel_reader.h"

#include <array>
#include <cstdint>
#include <span>

inline constexpr int kFanDegrees = 180; // each with its wedge ahead and the one opposite

class Fan {
public:
    // The wedges never move, only their colours change; where the work picture keeps colours as they are,
    // the wedge that each pixel shows is found once, and the frames are then painted in memory.
    Fan(const EfxContext& context, Diagonal diagonal, HDC work);

    // Answers RESULT_SUCCESS, or 0 when GDI did not transfer the rows of the blend. `covered` is as for
    // HalfBlend::MixPainted.
    int PaintAndMix(const PageFrame& frame, HDC work, const HalfBlend& blend,
                    std::span<const RowSpan> covered) const;

private:
    struct Wedges {
        bool Crossed; // false when the direction has no crossing, and its wedges are not painted
        COLORREF Ahead;
        COLORREF Behind;
    };
    using Colors = std::array<Wedges, kFanDegrees>;

    // Where the direction at that angle, in radians, meets the circle about the centre that reaches the
    // corners.
    double RimX(double angle) const;
    double RimY(double angle) const;
    Colors ColorsOf(const PageFrame& frame) const;
    void Draw(HDC dc, const Colors& colors) const;
    bool PaintsInMemory(const Colors& colors) const;
    void FindOwners();

    const EfxContext& context_;
    Diagonal diagonal_;
    POINT centre_;
    double radius_;
    int firstAngle_;
    gdi::PixelReader source_;
    // For each pixel, row by row, the last wedge drawn over it counted from 1 in the order of drawing, or 0.
    krn::Block<std::uint16_t[]> ownerBlock_;
    std::span<const std::uint16_t> owners_;
    bool ownsAll_ = false;
};
