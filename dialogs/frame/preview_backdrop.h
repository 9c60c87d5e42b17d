// What a preview is drawn on: the host's image, fitted into a grey area.
#pragma once

#include "dialogs/frame/preview_picture.h"
#include "libraries/kernel/kernel.h"

#include <windows.h>

inline constexpr COLORREF kPreviewGray = RGB(128, 128, 128);

// Unlike GDI's own fills, this one includes the right and bottom edges.
void DlgFillSolidRect(HDC dc, const RECT& rect, COLORREF color);

// The largest rectangle of that shape that shares the top-left corner of `rect` and lies within it.
RECT DlgFitRectToAspect(const RECT& rect, SIZE aspect);

// The image in its own proportions, with the rest of the area grey and outlined in black. With a picture the
// image is painted from its copy there.
void DlgDrawFittedImage(HDC dc, const RECT& area, const KernelBitmap& image,
                        PreviewPicture* picture = nullptr);

// Fills the area grey and draws the image if it has pixels. Answers where a sample goes on top of it.
RECT PaintPreviewBackdrop(HDC dc, const RECT& area, const KernelBitmap* image, PreviewPicture& picture);
