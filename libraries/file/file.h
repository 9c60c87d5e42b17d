// The file library, QXRIO14N.dll: it reads BMP, GIF, JPEG, PNG and TIFF files, of which it takes the first
// picture. The calling thread need not have initialised COM.
#pragma once

#include "libraries/kernel/kernel.h"
#include "libraries/result_codes.h"

#include <windows.h>

struct IoFileInfo {
    UINT Size = sizeof(IoFileInfo);
    int Width = 0;
    int Height = 0;
    int BitsPerPixel = 0; // the depth that loading "as stored" gives
    UINT Reserved[282] = {};
};
static_assert(sizeof(IoFileInfo) == 1144);

// No option is defined, so none is ever read.
struct IoLoadOptions;

extern "C" {

int WINAPI IoGetFileInfo(const char* path, IoFileInfo* info, UINT size, UINT flags,
                         const IoLoadOptions* options);

// Fills a record of `size` bytes without freeing what it held; after a failure it has no pixels. A depth of
// 0 keeps the file's, or the nearest that the kernel holds. `info` may be null.
int WINAPI IoLoadFile(const char* path, KernelBitmap* bitmap, UINT size, int bitsPerPixel, int order,
                      const IoLoadOptions* options, IoFileInfo* info);

} // extern "C"
