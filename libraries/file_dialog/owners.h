// The owner of what the file-open dialog hands out, for its C++ callers.
#pragma once

#include "libraries/file_dialog/file_dialog.h"
#include "platform/unique_handle.h"

namespace df {

inline void FreeResult(DfOpenResult* result)
{
    if (result->Bitmap) KrnDisposeBitmap(result->Bitmap);
    GlobalFree(result->Bitmap);
    GlobalFree(result->FileInfo);
    GlobalFree(result->FileName);
    GlobalFree(result);
}

// From DfOpenRequest::Result.
using OpenResult = UniqueHandle<DfOpenResult*, FreeResult>;

} // namespace df
