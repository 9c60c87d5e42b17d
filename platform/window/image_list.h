// The owner of an image list.
#pragma once

#include "platform/unique_handle.h"

#include <windows.h>

#include <commctrl.h>

namespace wnd {

using ImageList = UniqueHandle<HIMAGELIST, ImageList_Destroy>;

} // namespace wnd
