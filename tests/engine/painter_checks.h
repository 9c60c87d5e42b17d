// What is asked of every painter alike. `paint` draws on the context it is given and answers its result.
#pragma once

#include "tests/support/canvas.h"

#include <windows.h>

#include <functional>
#include <string>

using Painting = std::function<int(HDC)>;

// Says where the first difference is.
void ExpectSamePicture(const Canvas& actual, const Canvas& expected);

// The smallest rectangle round the pixels of a colour; empty when there are none.
RECT BoundsOf(const Canvas& canvas, COLORREF color);

// The ways in which lines of a colour cross the 16 by 16 pixels at `corner`: some of "-|/\", in that order.
std::string HatchLines(const Canvas& canvas, POINT corner, COLORREF color);

// On a context with a moved origin, a clip and unusual settings, the picture is the same but for the move
// and the clip, and the context is afterwards as it was.
void ExpectRespectForTheContext(SIZE size, const Painting& paint);

enum class OnFailure { Untouched, PartlyPainted };

// Whichever allocation fails, the result is a failure or the usual picture, and nothing is leaked.
void ExpectSoundFailures(SIZE size, OnFailure picture, const Painting& paint);
