// The image that fills a shape's background or a text's letters. Its record may be the host's own, and may be
// all zeros while it has no pixels, so it is always filled in place.
#pragma once

#include "dialogs/kit/base_dialog.h"
#include "libraries/kernel/owners.h"

#include <windows.h>

// Lets the user choose a file to replace the image. If it cannot be loaded they are told, and the image
// stays.
void BrowseForImage(CQXBaseDialog& owner, UINT titleId, krn::OwnedBitmap& image);

// Frees the target's pixels and gives it those of the source, which is left empty. It cannot fail.
void MoveImage(KernelBitmap& target, KernelBitmap& source);

// An image without pixels first becomes a black stand-in of that size. Nothing if that fails.
krn::BitmapDc FillImageDc(KernelBitmap& image, SIZE standInSize);
