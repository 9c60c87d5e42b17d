// A rectangular field with one colour component to the right and another upwards.
#pragma once

#include <windows.h>

struct ComponentRange {
    int Minimum;
    int Maximum;

    int Span() const { return Maximum - Minimum; }
};

struct FieldAxes {
    ComponentRange Across;
    ComponentRange Up;
};

struct FieldValues {
    int Across;
    int Up;
};

// By the index of the component's maximum among the dialog kit's limits.
ComponentRange KitRange(int limit);

// The edges stand for the ends of the ranges, and a point outside counts as the nearest one on an edge.
POINT FieldPointOf(const RECT& field, const FieldAxes& axes, FieldValues values);
FieldValues FieldValuesAt(const RECT& field, const FieldAxes& axes, POINT point);

// The value that a picture shows so many pixels along an axis of that length.
int ValueShownAt(ComponentRange range, int pixels, int length);
