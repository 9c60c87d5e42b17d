// The dialog that the window layer is tested with.
#pragma once

#define IDD_SAMPLE 100
#define IDC_SAMPLE_FIRST 101
#define IDC_SAMPLE_SECOND 102
