// Where a button's image and caption lie, and how much room they need.
#pragma once

#include <windows.h>

#include <functional>

// A part that the button lacks has no size.
struct ButtonContent {
    SIZE Image;
    SIZE Caption;
};

struct ButtonParts {
    RECT Image;
    RECT Caption;
};

// The style's BS_LEFT, BS_TOP and their like give the placement; without them the parts are centred.
ButtonParts PlaceButtonParts(const RECT& face, const ButtonContent& content, DWORD style);
SIZE SizeForButtonParts(const ButtonContent& content, DWORD style);

// The width that a face leaves for a caption beside or under the image.
int CaptionRoom(const RECT& face, SIZE image, DWORD style);

// Wraps a caption to a well-proportioned block. measure(width) is its extent when wrapped at that width.
SIZE BalancedCaptionSize(SIZE singleLine, const std::function<SIZE(int)>& measure);
