// Has a bitmap painted as it is stored until the end of the scope, whatever adjustments its owner has set.
#pragma once

#include "libraries/kernel/kernel.h"

class [[nodiscard]] ScopedNeutralPaint {
public:
    // Does nothing without a bitmap.
    explicit ScopedNeutralPaint(KernelBitmap* bitmap) : bitmap_(bitmap)
    {
        if (!bitmap) return;
        saved_ = {KrnGetPaintPercent(bitmap), KrnGetPaintShift(bitmap), KrnGetPaintBrightness(bitmap)};
        Apply({});
    }
    ScopedNeutralPaint(const ScopedNeutralPaint&) = delete;
    ScopedNeutralPaint& operator=(const ScopedNeutralPaint&) = delete;
    ~ScopedNeutralPaint()
    {
        if (bitmap_) Apply(saved_);
    }

private:
    struct Adjustments {
        int Percent = KRN_NEUTRAL_PERCENT;
        int Shift = KRN_NEUTRAL_SHIFT;
        int Brightness = KRN_NEUTRAL_BRIGHTNESS;
    };

    void Apply(const Adjustments& adjustments) const
    {
        KrnSetPaintPercent(bitmap_, adjustments.Percent);
        KrnSetPaintShift(bitmap_, adjustments.Shift);
        KrnSetPaintBrightness(bitmap_, adjustments.Brightness);
    }

    KernelBitmap* bitmap_;
    Adjustments saved_;
};
