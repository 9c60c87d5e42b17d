// The styles that the dialog templates share.
#pragma once

#include <windows.h>

#include <commctrl.h>

#define MODAL_DIALOG DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
#define HIDDEN NOT WS_VISIBLE
#define STYLE_TREE                                                                                           \
    TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP
#define COLOR_BUTTON BS_OWNERDRAW | WS_TABSTOP
#define DROP_DOWN_LIST CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
#define PREVIEW_AREA BS_OWNERDRAW | WS_DISABLED
// A label is as high as its row, so that rows move up by whole rows when one above them is hidden.
#define ROW_LABEL SS_CENTERIMAGE | HIDDEN
#define VALUE_EDIT ES_AUTOHSCROLL | ES_NUMBER
#define VALUE_BAR SBS_HORZ | WS_TABSTOP
