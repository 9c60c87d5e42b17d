/*
 * Builds both menus from their resources, then removes the items that are not available and checks
 * the one in use. The model button's menu goes by the flags passed in, the context menu by what
 * the kit offers.
 */
#include "dialogs/color_picker/picker_menus.h"

#include "dialogs/color_picker/model_kinds.h"
#include "dialogs/color_picker/picker_params.h"
#include "dialogs/color_picker/value_displays.h"
#include "dialogs/kit/kit_texts.h"
#include "resources/color_picker_ids.h"

namespace {

constexpr int kSeparatorPosition = 1; // below the default model
constexpr int kModelsPosition = 1;

void AdjustItem(const wnd::PopupMenu& menu, int command, UINT flag, UINT available, UINT current)
{
    if (!(available & flag))
        menu.Delete(command);
    else if (flag == current)
        menu.Check(command);
}

} // namespace

wnd::PopupMenu ModelButtonMenu(UINT allowed, UINT modelFlag)
{
    wnd::PopupMenu menu(IDR_PICKER_MODEL_MENU);
    const UINT others = allowed & COLORPICKER_ALL_MODELS & ~COLORPICKER_MODEL_HSB_HUE;
    // The separator is needed only between the default model and others. It is deleted by
    // position, so this must come before the loop, whose deletions would shift the items.
    if (!(allowed & COLORPICKER_MODEL_HSB_HUE) || others == 0) menu.DeleteAt(kSeparatorPosition);
    for (const ModelKind& kind : ModelKinds()) {
        menu.SetText(kind.ButtonCommand, DlgLoadKitString(kind.StringId));
        AdjustItem(menu, kind.ButtonCommand, kind.Flag, allowed, modelFlag);
    }
    return menu;
}

wnd::PopupMenu ContextMenu(UINT modelFlag, UINT displayFlag)
{
    wnd::PopupMenu menu(IDR_PICKER_CONTEXT_MENU);
    const UINT offered = OfferedPickerFlags();
    for (const ValueDisplay& display : ValueDisplays())
        AdjustItem(menu, display.Command, display.Flag, offered, displayFlag);
    for (const ModelKind& kind : ModelKinds())
        AdjustItem(menu, kind.ContextCommand, kind.Flag, offered, modelFlag);
    // A flag of 0 means that no model is in use, as with a palette, so the models' entry goes.
    if (modelFlag == 0) menu.DeleteAt(kModelsPosition);
    return menu;
}
