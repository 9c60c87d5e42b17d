// The image viewer's cursors and icon.
#pragma once

#define IDC_VIEWER_DRAG 901
#define IDC_VIEWER_PAN 902
#define IDI_VIEWER_PICK_MARKER 903
