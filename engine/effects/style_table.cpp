/*
 * Maps a style number to the function that plays it. The table is built at compile time, and each
 * row pairs a range of numbers with an Effect, which takes nothing but the context. Functions with
 * further parameters are wrapped to fit: WithoutReserved supplies a zero, and QuadrantStyles works
 * out four directions from the style number. A lookup answers only the function, so one that
 * serves several numbers reads EffectStyle from the context again when it runs. The caller must
 * therefore play the effect with the same number in the context that it looked up.
 */
#include "engine/effects/style_table.h"

#include "engine/effects/centred_wipes.h"
#include "engine/effects/checker_and_blocks.h"
#include "engine/effects/circle_wipes.h"
#include "engine/effects/corner_peel.h"
#include "engine/effects/cross_fade.h"
#include "engine/effects/dissolves.h"
#include "engine/effects/drip_and_blind.h"
#include "engine/effects/fold_back.h"
#include "engine/effects/page_turn.h"
#include "engine/effects/plain_copy.h"
#include "engine/effects/push.h"
#include "engine/effects/quadrants.h"
#include "engine/effects/radial_wipes.h"
#include "engine/effects/rectangular_wipes.h"
#include "engine/effects/roll.h"
#include "engine/effects/rotate_and_zoom.h"
#include "engine/effects/slide.h"
#include "engine/effects/spiral_away.h"
#include "engine/effects/straight_wipes.h"
#include "engine/effects/swap.h"

#include <algorithm>
#include <iterator>

namespace {

// One row may stand for a single number or for a whole family. In the second case the function
// tells the members apart by itself, as EfxSwap does when it subtracts the first number of its
// range from EffectStyle.
struct StyleRow {
    // Both ends are included. A row written with one number gets Last from First, so {2000} holds
    // 2000 alone.
    StyleRange Styles;
    Effect Play;
};

// Adapts a function that takes a second, reserved argument to the signature of Effect. As Play is
// a template argument and not a captured value, each instance is an ordinary function whose
// address can stand in the constant table.
template <auto Play>
int WithoutReserved(EfxContext& context)
{
    return Play(context, 0);
}

// A range with one style for each choice of four directions.
template <int First, auto Play, int FirstDirection>
constexpr StyleRow QuadrantStyles()
{
    // Captures nothing, since First, Play and FirstDirection are all template arguments. That lets
    // the lambda convert to an Effect inside a constant expression; a captured value would prevent
    // it.
    const Effect play = [](EfxContext& context) {
        // The offset into the range holds four choices of 0 to 3, one for each quadrant. For the
        // range that starts at 2043, style 2043 has offset 0 and gives every quadrant the first
        // direction, while style 2298 has offset 255 and gives every quadrant the fourth.
        const auto digits = QuadrantDigits(context.EffectStyle - First);
        // FirstDirection shifts the choices into the edge or the corner directions, so
        // EfxWipeQuadrants can serve two ranges. The zero fills the reserved parameter, and the
        // digits go in the order top left, top right, bottom left, bottom right.
        return Play(context, 0, FirstDirection + digits[0], FirstDirection + digits[1],
                    FirstDirection + digits[2], FirstDirection + digits[3]);
    };
    // Four choices for each of four quadrants make 256 styles, so a range that starts at 2043 ends
    // at 2298, and the next one can start at 2299.
    return {{First, First + 4 * 4 * 4 * 4 - 1}, play};
}

// No two rows overlap, so their order does not affect the result; a new row must keep clear of the
// 256 numbers that each QuadrantStyles row takes up. The ends have to agree with style_numbers.h:
// the second quadrant range of the wipes, from 2299, ends at 2554, as kWipeStyles does. Circles
// and ellipses share one row that spans the gaps too, so that a number such as 15500 reaches
// EfxCircleEllipse and not the plain copy. Style 1000 has no row, and gets the plain copy as the
// fallback.
constexpr StyleRow kStyles[] = {
    {{1001}, EfxNoneNoOp},
    {{2000}, EfxWipeLeftToRight},
    {{2001}, EfxWipeRightToLeft},
    {{2002}, EfxWipeTopToBottom},
    {{2003}, EfxWipeBottomToTop},
    {{2004}, EfxWipeDiagonalFromTopLeft},
    {{2005}, EfxWipeDiagonalFromBottomLeft},
    {{2006}, EfxWipeDiagonalFromTopRight},
    {{2007}, EfxWipeDiagonalFromBottomRight},
    {{2008}, EfxWipeAlternateRowsFromLeft},
    {{2009}, EfxWipeAlternateColumnsFromTop},
    {{2010}, EfxWipeAlternateRowsFromLeftThenRight},
    {{2011}, EfxWipeAlternateColumnsFromTopThenBottom},
    {{2012}, EfxWipeInterlacedColumnsFromLeft},
    {{2013}, EfxWipeInterlacedColumnsFromRight},
    {{2014}, EfxWipeInterlacedRowsFromTop},
    {{2015}, EfxWipeInterlacedRowsFromBottom},
    {{2016}, EfxWipeInterlacedColumnsFromLeftThenRight},
    {{2017}, EfxWipeInterlacedColumnsFromRightThenLeft},
    {{2018}, EfxWipeInterlacedRowsFromTopThenBottom},
    {{2019}, EfxWipeInterlacedRowsFromBottomThenTop},
    {{2020}, EfxWipeRowsFromLeftAndRight},
    {{2021}, EfxWipeColumnsFromTopAndBottom},
    {{2022}, EfxWipeInterlacedColumnsInward},
    {{2023}, EfxWipeInterlacedColumnsOutward},
    {{2024}, EfxWipeInterlacedRowsInward},
    {{2025}, EfxWipeInterlacedRowsOutward},
    {{2026}, EfxWipeInterlacedColumnsInwardThenOutward},
    {{2027}, EfxWipeInterlacedColumnsOutwardThenInward},
    {{2028}, EfxWipeInterlacedRowsInwardThenOutward},
    {{2029}, EfxWipeInterlacedRowsOutwardThenInward},
    {{2030}, EfxWipeDiagonalFromTopLeftAndBottomRight},
    {{2031}, EfxWipeDiagonalFromBottomLeftAndTopRight},
    {{2032}, EfxWipeDiagonalToTopLeftAndBottomRight},
    {{2033}, EfxWipeDiagonalToBottomLeftAndTopRight},
    {{2034}, EfxWipeDiagonalFromBottomCorners},
    {{2035}, EfxWipeDiagonalFromTopCorners},
    {{2036}, EfxWipeDiagonalFromRightCorners},
    {{2037}, EfxWipeDiagonalFromLeftCorners},
    {{2038}, EfxWipeLeftFromTopRightFromBottom},
    {{2039}, EfxWipeTopFromLeftBottomFromRight},
    {{2040}, EfxWipeCrossOutward},
    {{2041}, EfxWipeBandsOutward},
    {{2042}, EfxWipeBandsInward},
    QuadrantStyles<2043, EfxWipeQuadrants, kFirstEdgeDirection>(),
    QuadrantStyles<2299, EfxWipeQuadrants, kFirstCornerDirection>(),
    {{3000}, EfxWipeRectInward},
    {{3001}, EfxWipeRectOutward},
    {{3002}, EfxWipeRectInterlacedInward},
    {{3003}, EfxWipeRectInterlacedOutward},
    {{3004}, EfxWipeRectInterlacedInwardThenOutward},
    {{3005}, EfxWipeRectInterlacedOutwardThenInward},
    {{4000}, EfxRadialSweepLeftClockwise},
    {{4001}, EfxRadialSweepLeftCounterClockwise},
    {{4002}, EfxRadialSweepRightClockwise},
    {{4003}, EfxRadialSweepRightCounterClockwise},
    {{4004}, EfxRadialSweepTopClockwise},
    {{4005}, EfxRadialSweepTopCounterClockwise},
    {{4006}, EfxRadialSweepBottomClockwise},
    {{4007}, EfxRadialSweepBottomCounterClockwise},
    {{4008}, EfxRadialFanLeftDownToUp},
    {{4009}, EfxRadialFanLeftUpToDown},
    {{4010}, EfxRadialFanRightDownToUp},
    {{4011}, EfxRadialFanRightUpToDown},
    {{4012}, EfxRadialFanTopLeftToRight},
    {{4013}, EfxRadialFanTopRightToLeft},
    {{4014}, EfxRadialFanBottomLeftToRight},
    {{4015}, EfxRadialFanBottomRightToLeft},
    {{4016}, EfxRadialTwoBladesHorizontalClockwise},
    {{4017}, EfxRadialTwoBladesHorizontalCounterClockwise},
    {{4018}, EfxRadialTwoBladesVerticalClockwise},
    {{4019}, EfxRadialTwoBladesVerticalCounterClockwise},
    {{4020}, EfxRadialTwoBladesLeftVerticalToHorizontal},
    {{4021}, EfxRadialTwoBladesLeftHorizontalToVertical},
    {{4022}, EfxRadialTwoBladesRightVerticalToHorizontal},
    {{4023}, EfxRadialTwoBladesRightHorizontalToVertical},
    {{4024}, EfxRadialTwoBladesTopHorizontalToVertical},
    {{4025}, EfxRadialTwoBladesTopVerticalToHorizontal},
    {{4026}, EfxRadialTwoBladesBottomHorizontalToVertical},
    {{4027}, EfxRadialTwoBladesBottomVerticalToHorizontal},
    {{4028}, EfxRadialFourBladesHorizontalToVertical},
    {{4029}, EfxRadialFourBladesVerticalToHorizontal},
    {{5000}, EfxPushFromRight},
    {{5001}, EfxPushFromLeft},
    {{5002}, EfxPushFromBottom},
    {{5003}, EfxPushFromTop},
    {{5004}, EfxPushTopFromRightBottomFromLeft},
    {{5005}, EfxPushTopFromLeftBottomFromRight},
    {{5006}, EfxPushLeftFromBottomRightFromTop},
    {{5007}, EfxPushLeftFromTopRightFromBottom},
    QuadrantStyles<5008, EfxPushQuadrants, kFirstEdgeDirection>(),
    {{6000}, EfxSlideInFromRight},
    {{6001}, EfxSlideInFromLeft},
    {{6002}, EfxSlideInFromBottom},
    {{6003}, EfxSlideInFromTop},
    {{6004}, EfxSlideInFromTopLeft},
    {{6005}, EfxSlideInFromTopRight},
    {{6006}, EfxSlideInFromBottomLeft},
    {{6007}, EfxSlideInFromBottomRight},
    {{6008}, EfxSlideInRowsFromLeftAndRight},
    {{6009}, EfxSlideInColumnsFromTopAndBottom},
    {{6010}, EfxSlideInTopFromRightBottomFromLeft},
    {{6011}, EfxSlideInTopFromLeftBottomFromRight},
    {{6012}, EfxSlideInLeftFromBottomRightFromTop},
    {{6013}, EfxSlideInLeftFromTopRightFromBottom},
    QuadrantStyles<6014, EfxSlideInQuadrants, kFirstEdgeDirection>(),
    QuadrantStyles<6270, EfxSlideInQuadrants, kFirstCornerDirection>(),
    {{7000}, EfxRollFromLeft},
    {{7001}, EfxRollFromRight},
    {{7002}, EfxRollFromTop},
    {{7003}, EfxRollFromBottom},
    {{7004}, EfxRollTopFromRightBottomFromLeft},
    {{7005}, EfxRollTopFromLeftBottomFromRight},
    {{7006}, EfxRollLeftFromBottomRightFromTop},
    {{7007}, EfxRollLeftFromTopRightFromBottom},
    QuadrantStyles<7008, EfxRollQuadrants, kFirstEdgeDirection>(),
    {{8000}, EfxRotateFromLeft},
    {{8001}, EfxRotateFromRight},
    {{8002}, EfxRotateFromTop},
    {{8003}, EfxRotateFromBottom},
    QuadrantStyles<8004, EfxRotateQuadrants, kFirstEdgeDirection>(),
    {{9000}, EfxZoomShrinkOldToCenter},
    {{9001}, EfxZoomGrowNewFromCenter},
    {{10000}, EfxDripDown},
    {{10001}, EfxDripUp},
    {{10002}, EfxDripRight},
    {{10003}, EfxDripLeft},
    {{11000}, EfxBlindRows},
    {{11001}, EfxBlindColumns},
    {{11002}, EfxBlindColumnsStaggeredRight},
    {{11003}, EfxBlindColumnsStaggeredLeft},
    {{11004}, EfxBlindRowsStaggeredDown},
    {{11005}, EfxBlindRowsStaggeredUp},
    {{11006}, EfxBlindRowsAndColumns},
    {{12000}, EfxDissolveRowBarsFromRight},
    {{12001}, EfxDissolveRowBarsFromLeft},
    {{12002}, EfxDissolveColumnBarsFromBottom},
    {{12003}, EfxDissolveColumnBarsFromTop},
    {{12004}, EfxDissolveColumnsAndRows},
    {{12005}, EfxDissolveCells},
    {{12006}, EfxDissolveBandsFromRight},
    {{12007}, EfxDissolveBandsFromLeft},
    {{12008}, EfxDissolveBandsFromBottom},
    {{12009}, EfxDissolveBandsFromTop},
    {{13000}, EfxCheckerRowsFromTop},
    {{13001}, EfxCheckerRowsFromBottom},
    {{13002}, EfxCheckerColumnsFromLeft},
    {{13003}, EfxCheckerColumnsFromRight},
    {{13004}, EfxCheckerRowsFromTopThenBottom},
    {{13005}, EfxCheckerRowsFromBottomThenTop},
    {{13006}, EfxCheckerColumnsFromLeftThenRight},
    {{13007}, EfxCheckerColumnsFromRightThenLeft},
    {{14000}, EfxBlocksSerpentineFromTop},
    {{14001}, EfxBlocksSerpentineFromBottom},
    {{14002}, EfxBlocksSerpentineFromLeft},
    {{14003}, EfxBlocksSerpentineFromRight},
    {{14004}, EfxBlocksSpiralInClockwise},
    {{14005}, EfxBlocksSpiralOutClockwise},
    {{14006}, EfxBlocksSpiralInCounterClockwise},
    {{14007}, EfxBlocksSpiralOutCounterClockwise},
    {kCircleAndEllipseStyles, WithoutReserved<EfxCircleEllipse>},
    {kSpiralAwayStyles, WithoutReserved<EfxSpiralAway>},
    {kCornerPeelStyles, EfxPeelCorner},
    {kFoldBackStyles, EfxFoldBackCorner},
    {kSwapStyles, EfxSwap},
    {kPageTurnStyles, EfxPageTurn},
    {kCrossFadeStyles, EfxCrossFade},
};

} // namespace

// Never answers null for a number without a row, so the caller can play the result without a test.
// This also means that a wave number, such as 18000, gets the plain copy here and has to be picked
// out before the lookup.
Effect EffectOfStyle(int style)
{
    // A linear search that stops at the first row whose range holds the number.
    const auto* row =
        std::ranges::find_if(kStyles, [&](const StyleRow& each) { return each.Styles.Contains(style); });
    // The end pointer refers to no row, so it is ruled out before Play is read.
    return row != std::end(kStyles) ? row->Play : EfxNoneInstant;
}
