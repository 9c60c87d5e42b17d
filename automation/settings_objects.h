// The five settings objects: the coclasses VELMRasterGradientEfx, VELMRasterEffectEfx,
// VELMRasterTransitionEfx, VELMRasterShapeEfx and VELMRasterTextEfx.
#pragma once

#include "QXRDE14N.h"
#include "automation/class_names.h"
#include "automation/settings_object.h"

class GradientObject final
    : public SettingsObject<IVELMRasterGradientEfx, &Settings::GradientParams, kGradientClass> {
public:
    using Params = GradientDlgParams;
    FIELD_PROPERTY(Color, StartColor)
    FIELD_PROPERTY(Color, EndColor)
    FIELD_PROPERTY(Short, Steps)
    FIELD_PROPERTY(Short, GradientStyle)
};

// A transition has all the settings of a paint effect.
template <typename Base, typename Record>
class WithEffectProperties : public Base {
public:
    using Params = Record;
    FIELD_PROPERTY(Short, EffectStyle)
    FIELD_PROPERTY(Short, Grain)
    FIELD_PROPERTY(Short, Delay)
    FIELD_PROPERTY(Short, MaxPass)
    FIELD_PROPERTY(Boolean, Transparent)
    FIELD_PROPERTY(Color, TransparentColor)
    FIELD_PROPERTY(Short, WandThickness)
    FIELD_PROPERTY(Color, WandColor)
};

class EffectObject final
    : public WithEffectProperties<SettingsObject<IVELMRasterEffectEfx, &Settings::EffectParams, kEffectClass>,
                                  EffectDlgParams> {};

class TransitionObject final
    : public WithEffectProperties<
          SettingsObject<IVELMRasterTransitionEfx, &Settings::TransitionParams, kTransitionClass>,
          TransitionDlgParams> {
public:
    FIELD_PROPERTY(Short, TransitionStyle)
    FIELD_PROPERTY(Color, ForeColor)
    FIELD_PROPERTY(Short, Steps)
    FIELD_PROPERTY(Color, BackColor)
};

class ShapeObject final : public SettingsObject<IVELMRasterShapeEfx, &Settings::ShapeParams, kShapeClass> {
public:
    using Params = ShapeDlgParams;
    FIELD_PROPERTY(Short, ShapeStyle)
    FIELD_PROPERTY(Short, BackgroundStyle)
    FIELD_PROPERTY(Short, FillStyle)
    FIELD_PROPERTY(Color, BorderColor)
    FIELD_PROPERTY(Short, BorderStyle)
    FIELD_PROPERTY(Short, BorderThickness)
    FIELD_PROPERTY(Short, InnerStyle)
    FIELD_PROPERTY(Short, InnerThickness)
    FIELD_PROPERTY(Color, InnerHiliteColor)
    FIELD_PROPERTY(Color, InnerShadowColor)
    FIELD_PROPERTY(Short, OuterStyle)
    FIELD_PROPERTY(Short, OuterThickness)
    FIELD_PROPERTY(Color, OuterHiliteColor)
    FIELD_PROPERTY(Color, OuterShadowColor)
    FIELD_PROPERTY(Short, ShadowXDepth)
    FIELD_PROPERTY(Short, ShadowYDepth)
    FIELD_PROPERTY(Color, ShadowColor)
    FIELD_PROPERTY(Color, ForeColor)
    FIELD_PROPERTY(Color, BackColor)

    STDMETHODIMP get_BackgroundBitmap(long* handle) override
    {
        return GetImage(&Settings::BackgroundBitmap, handle);
    }
    STDMETHODIMP put_BackgroundBitmap(long handle) override
    {
        return PutImage(&Settings::BackgroundBitmap, handle);
    }
};

class TextObject final : public SettingsObject<IVELMRasterTextEfx, &Settings::TextParams, kTextClass> {
public:
    using Params = TextDlgParams;
    FIELD_PROPERTY(Short, TextStyle)
    FIELD_PROPERTY(Alignment, Align)
    FIELD_PROPERTY(Boolean, WordWrap)
    FIELD_PROPERTY(Color, Color)
    FIELD_PROPERTY(Color, HiliteColor)
    FIELD_PROPERTY(Boolean, EnableUseForegroundImage)
    FIELD_PROPERTY(Short, ShadowXDepth)
    FIELD_PROPERTY(Short, ShadowYDepth)
    FIELD_PROPERTY(Color, ShadowColor)
    FIELD_PROPERTY(Long, Angle)

    STDMETHODIMP get_ForegroundBitmap(long* handle) override
    {
        return GetImage(&Settings::ForegroundBitmap, handle);
    }
    STDMETHODIMP put_ForegroundBitmap(long handle) override
    {
        return PutImage(&Settings::ForegroundBitmap, handle);
    }
    STDMETHODIMP get_SampleText(BSTR* text) override;
    STDMETHODIMP put_SampleText(BSTR text) override;
    STDMETHODIMP get_Font(IFontDisp** font) override;
    STDMETHODIMP put_Font(IFontDisp* font) override;
};
