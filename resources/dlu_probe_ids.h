// The template of the hidden dialog that measures dialog units.
#pragma once

#define IDD_DLU_PROBE 751
#define IDC_DLU_PROBE_SQUARE 1000
