// Hands out the texts by number.
#include "libraries/dialog_kit/dialog_kit.h"
#include "libraries/dialog_kit/text.h"

namespace {

kit::Text TextOf(UINT id)
{
    const kit::Text name = kit::EffectStyleName(id);
    return name.IsEmpty() ? kit::DialogText(id) : name;
}

} // namespace

int WINAPI DkGetStringLength(UINT id, int* length)
{
    if (!length) return RESULT_INVALID_PARAMETER;
    *length = TextOf(id).Length();
    return *length > 0 ? RESULT_SUCCESS : RESULT_INVALID_PARAMETER;
}

int WINAPI DkGetString(UINT id, char* buffer) { return TextOf(id).CopyTo(buffer); }
