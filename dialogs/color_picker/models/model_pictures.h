// Renders the pictures and bars of the colour models. Each function takes an image from MakeModelPicture,
// and leaves one that could not be made alone.
#pragma once

#include "dialogs/color_picker/models/color_record.h"
#include "dialogs/color_picker/models/cube_geometry.h"
#include "dialogs/color_picker/models/field_geometry.h"
#include "engine/bitmap_object.h"

#include <windows.h>

#include <functional>

// The colour at a place in a cube.
using CubeColors = ColorRecord (*)(const CubeComponents&);

void MakeModelPicture(CQXBitmap& picture, SIZE size, COLORREF fill);

void RenderBar(CQXBitmap& bar, int maximum, const std::function<ColorRecord(int value)>& colorAt);
// The colour's hue and saturation, bright at the top and black at the bottom.
void RenderBrightnessBar(CQXBitmap& bar, HsbColor color);

void RenderField(CQXBitmap& picture, const FieldAxes& axes,
                 const std::function<ColorRecord(FieldValues)>& colorAt);

// These two leave the corners of the picture as they are. The wheel has full brightness.
void RenderWheel(CQXBitmap& picture);
void RenderCube(CQXBitmap& picture, const CubeComponents& maxima, CubeColors colorAt);
