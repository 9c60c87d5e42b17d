// The registrar scripts of the COM servers.
#pragma once

#define IDR_MAIN_CLASS 101
#define IDR_SHAPE_CLASS 102
#define IDR_GRADIENT_AND_EFFECT_CLASS 103
#define IDR_TRANSITION_CLASS 105
#define IDR_TEXT_CLASS 106

#define IDR_COMPANION_CLASS 101
