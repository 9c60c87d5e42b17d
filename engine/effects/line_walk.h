// A walk along a straight line in steps of a fixed length on its longer axis.
#pragma once

struct EfxLineWalk {
    int X0;
    int Y0;
    int X1;
    int Y1;
    int StepLength;
    int XStep;
    int XCarry; // the extra unit that the shorter axis takes now and then
    int YStep;
    int YCarry;
    int RemainderPerStep;
    int MajorLength;
    int Remaining; // below 0 once the walk has passed its end
    int Error;
    int CurrentX;
    int CurrentY;

    void Step();
};
static_assert(sizeof(EfxLineWalk) == 15 * 4);

inline constexpr int LINE_WALK_SET_UP = 0;
inline constexpr int LINE_WALK_ONE_STEP = 1;
// As far as an odd number of steps gets before, or with, the first step that passes the end.
inline constexpr int LINE_WALK_LAST_ODD_STEP = 2;

// Sets the walk up from its first five fields and goes as far as the mode says. Answers 0, and does
// nothing, when the ends are the same; otherwise 1.
int EfxStepAlongLine(EfxLineWalk& walk, int mode);
