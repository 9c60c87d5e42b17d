// The colour models that the picker can show.
#pragma once

#include "dialogs/color_picker/models/color_model.h"

#include <windows.h>

#include <memory>
#include <span>

struct ModelKind {
    UINT Flag;
    int ControlId;
    UINT StringId;
    int ButtonCommand;
    int ContextCommand;
    UINT DisplayFlag; // the display that goes with it when the caller allows none
    std::unique_ptr<CQXColorModel> (*Make)();
};

// Of those that the dialog kit offers, the last is shown when the caller allows none.
std::span<const ModelKind> ModelKinds();

// The flag of the wanted model if it is allowed, or else of the allowed one that we prefer; 0 if none is.
UINT StartingModel(UINT wanted, UINT allowed);
