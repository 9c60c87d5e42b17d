#include "libraries/file/file.h"

#include "libraries/file/image_file.h"
#include "libraries/kernel/owners.h"
#include "libraries/result_codes.h"

#include <utility>

namespace {

IoFileInfo InfoOf(const ImageFile& file)
{
    return {.Width = file.Size().cx, .Height = file.Size().cy, .BitsPerPixel = file.BitsPerPixel()};
}

} // namespace

int WINAPI IoGetFileInfo(const char* path, IoFileInfo* info, UINT size, UINT /*flags*/,
                         const IoLoadOptions* /*options*/)
{
    if (!path || !info) return RESULT_INVALID_PARAMETER;
    if (size != sizeof *info) return RESULT_INVALID_STRUCT_SIZE;
    *info = {};
    return Guarded(kStatusAnswers, [&] {
        ImageFile file;
        const int result = file.Open(path);
        if (result == RESULT_SUCCESS) *info = InfoOf(file);
        return result;
    });
}

int WINAPI IoLoadFile(const char* path, KernelBitmap* bitmap, UINT size, int bitsPerPixel, int order,
                      const IoLoadOptions* /*options*/, IoFileInfo* info)
{
    if (!path || !bitmap) return RESULT_INVALID_PARAMETER;
    if (size != sizeof *bitmap || (info && info->Size != sizeof *info)) return RESULT_INVALID_STRUCT_SIZE;
    *bitmap = {.Size = sizeof *bitmap};
    return Guarded(kStatusAnswers, [&] {
        ImageFile file;
        krn::OwnedBitmap loaded;
        int result = file.Open(path);
        if (result == RESULT_SUCCESS) result = file.Read(*loaded.get(), order);
        if (result == RESULT_SUCCESS && bitsPerPixel != 0)
            result = KrnChangeDepth(loaded.get(), bitsPerPixel);
        if (result != RESULT_SUCCESS) return result;

        std::swap(*bitmap, *loaded.get());
        if (info) *info = InfoOf(file);
        return RESULT_SUCCESS;
    });
}
