// The example host's window and its controls.
#pragma once

#define IDD_HOST 100
#define IDC_HOST_PICTURE 101
#define IDC_HOST_LOG 102
#define IDC_HOST_SHAPE 103
#define IDC_HOST_TEXT 104
#define IDC_HOST_EFFECT 105
#define IDC_HOST_TRANSITION 106
#define IDC_HOST_GRADIENT 107
