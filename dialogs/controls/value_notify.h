// The notification of a control that has a value to report.
#pragma once

#include <windows.h>

struct ValueNotify {
    NMHDR Header;
    DWORD Value;
};
static_assert(sizeof(ValueNotify) == 16);
