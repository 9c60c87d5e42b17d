/*
 * Steps along a line with whole numbers only, in the manner of Bresenham. SetUp splits the travel
 * of the shorter axis into a whole part per step and a remainder, and Step gathers the remainders
 * in Error until they make up one more unit.
 */
#include "engine/effects/line_walk.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

void SetUp(EfxLineWalk& walk)
{
    const int across = std::abs(walk.X1 - walk.X0);
    const int down = std::abs(walk.Y1 - walk.Y0);
    const int xSign = walk.X1 < walk.X0 ? -1 : 1;
    const int ySign = walk.Y1 < walk.Y0 ? -1 : 1;
    const bool alongX = down < across;

    walk.MajorLength = std::max(across, down);
    // Widened to 64 bits before multiplying, as the product may not fit an int. From (0, 0) to
    // (10, 4) in steps of 3 it is 12, so y moves 1 per step with a remainder of 2.
    const std::int64_t minorTravel = std::int64_t{std::min(across, down)} * walk.StepLength;
    const int minorStep = minorTravel / walk.MajorLength;
    walk.RemainderPerStep = minorTravel % walk.MajorLength;
    walk.XStep = xSign * (alongX ? walk.StepLength : minorStep);
    walk.YStep = ySign * (alongX ? minorStep : walk.StepLength);
    walk.XCarry = alongX ? 0 : xSign;
    walk.YCarry = alongX ? ySign : 0;

    walk.Remaining = walk.MajorLength;
    // Starting at half rounds to the nearest unit: in that example y goes 1, 2, 4.
    walk.Error = walk.MajorLength / 2;
    walk.CurrentX = walk.X0;
    walk.CurrentY = walk.Y0;
}

int StepsOfMode(const EfxLineWalk& walk, int mode)
{
    if (mode != LINE_WALK_LAST_ODD_STEP) return mode == LINE_WALK_ONE_STEP ? 1 : 0;
    // The first count that passes the end: 4 for a length of 10 in steps of 3, made 3 to be odd.
    const int pastEnd = walk.MajorLength / walk.StepLength + 1;
    return pastEnd % 2 == 1 ? pastEnd : pastEnd - 1;
}

} // namespace

void EfxLineWalk::Step()
{
    CurrentX += XStep;
    CurrentY += YStep;
    Remaining -= StepLength;
    Error += RemainderPerStep;
    if (Error < MajorLength) return;
    CurrentX += XCarry;
    CurrentY += YCarry;
    Error -= MajorLength;
}

int EfxStepAlongLine(EfxLineWalk& walk, int mode)
{
    // Also keeps SetUp from dividing by a MajorLength of 0.
    if (walk.X0 == walk.X1 && walk.Y0 == walk.Y1) return 0;
    SetUp(walk);
    for (int steps = StepsOfMode(walk, mode); steps > 0; --steps)
        walk.Step();
    return 1;
}
