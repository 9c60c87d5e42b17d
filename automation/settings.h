// All that a main object holds for its dialogs, which its settings objects read and write.
#pragma once

#include "automation/image_slot.h"
#include "dialogs/dialog_params.h"
#include "libraries/result_codes.h"
#include "platform/com/ptr.h"
#include "platform/global_memory.h"

#include <ocidl.h>

#include <array>

// One dialog's record, zero but for its size.
template <typename Params>
struct DialogRecord : GlobalRecord<Params> {
    DialogRecord() { this->get()->Size = sizeof(Params); }

    bool IsShowing = false;
};

struct Settings {
    Settings()
    {
        ShapeParams->BackgroundBitmap = BackgroundBitmap.Bitmap();
        TextParams->ForegroundBitmap = ForegroundBitmap.Bitmap();
        TextParams->SampleText = SampleText->data();
        TextParams->SampleTextCapacity = SampleText->size();
    }

    // Answers a status code. A host's code can run while a dialog is open and painting these images.
    int PutImage(ImageSlot& slot, long handle) noexcept
    {
        if (OpenDialogs > 0) return RESULT_FEATURE_UNAVAILABLE;
        const int result = Guarded(kStatusAnswers, [&] { return slot.Put(LongToHandle(handle)); });
        ShapeParams->BackgroundBitmap = BackgroundBitmap.Bitmap();
        TextParams->ForegroundBitmap = ForegroundBitmap.Bitmap();
        return result;
    }

    DialogRecord<GradientDlgParams> GradientParams;
    DialogRecord<EffectDlgParams> EffectParams;
    DialogRecord<TransitionDlgParams> TransitionParams;
    DialogRecord<ShapeDlgParams> ShapeParams;
    DialogRecord<TextDlgParams> TextParams;
    int OpenDialogs = 0;

    ImageSlot Bitmap{BITMAP_WRAPPER_KIND_MAIN};
    ImageSlot BackgroundBitmap{BITMAP_WRAPPER_KIND_SETTING};
    ImageSlot ForegroundBitmap{BITMAP_WRAPPER_KIND_SETTING};
    GlobalRecord<std::array<char, 264>> SampleText;
    com::Ptr<IFontDisp> Font;
};
