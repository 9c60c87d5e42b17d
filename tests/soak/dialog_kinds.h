// The five dialogs, as a host asks for them.
#pragma once

#include "resources/effect_dialog_ids.h"
#include "resources/gradient_dialog_ids.h"
#include "resources/shape_dialog_ids.h"
#include "resources/text_dialog_ids.h"
#include "resources/transition_dialog_ids.h"
#include "tests/automation/client.h"

#include <span>

// An edit that shows a number property of the dialog's settings object.
struct NumberEdit {
    // The property's own, or degrees for a property in tenths of one.
    enum class Unit { Held, Degrees };

    int Id;
    const wchar_t* Property;
    Unit Shows = Unit::Held;
};

struct DialogKind {
    const char* Name;
    const wchar_t* SettingsObject;
    decltype(&IVELMRasterDlgEfx::ShowTextDlg) Method;
    // For all its controls, an automatic preview and a short list of styles.
    long Flags;
    int ColorButtonId;
    std::span<const NumberEdit> NumberEdits;
    // So that Cancel leaves the host what the edits showed, as OK does.
    bool EditsInPlace = true;

    // With those flags, and settings with which the colour button is enabled and OK is accepted.
    Server ReadyServer(const HostImage& image) const
    {
        Server server = CreateServer();
        server->put_Bitmap(image.Handle());
        server->put_UIFlags(Flags);
        server->put_ShowHelpButton(VARIANT_TRUE);
        Read(server, &IVELMRasterDlgEfx::get_Effect)->put_Transparent(VARIANT_TRUE);
        Read(server, &IVELMRasterDlgEfx::get_Gradient)->put_Steps(4);
        return server;
    }

    // The method's short result.
    short Show(const Server& server, HWND owner = nullptr) const
    {
        short result = -1;
        (server.get()->*Method)(HandleToLong(owner), &result);
        return result;
    }
};

inline constexpr NumberEdit kShapeNumbers[] = {
    {IDC_SHAPE_BORDER_WIDTH, L"BorderThickness"}, {IDC_SHAPE_INNER_WIDTH, L"InnerThickness"},
    {IDC_SHAPE_OUTER_WIDTH, L"OuterThickness"},   {IDC_SHAPE_SHADOW_X, L"ShadowXDepth"},
    {IDC_SHAPE_SHADOW_Y, L"ShadowYDepth"},
};
inline constexpr NumberEdit kTextNumbers[] = {
    {IDC_TEXT_ANGLE, L"Angle", NumberEdit::Unit::Degrees},
    {IDC_TEXT_SHADOW_X, L"ShadowXDepth"},
    {IDC_TEXT_SHADOW_Y, L"ShadowYDepth"},
};
inline constexpr NumberEdit kEffectNumbers[] = {
    {IDC_EFFECT_DELAY, L"Delay"},
    {IDC_EFFECT_GRAIN, L"Grain"},
    {IDC_EFFECT_PASSES, L"MaxPass"},
    {IDC_EFFECT_WAND, L"WandThickness"},
};
inline constexpr NumberEdit kTransitionNumbers[] = {
    {IDC_TRANSITION_DELAY, L"Delay"},
    {IDC_TRANSITION_GRAIN, L"Grain"},
    {IDC_TRANSITION_PASSES, L"MaxPass"},
    {IDC_TRANSITION_WAND, L"WandThickness"},
};
inline constexpr NumberEdit kGradientNumbers[] = {{IDC_GRADIENT_STEPS, L"Steps"}};

// In each dialog's flags, those of the controls lie below the one that would hide the tree.
inline constexpr DialogKind kDialogKinds[] = {
    {"Shape", L"Shape", &IVELMRasterDlgEfx::ShowShapeDlg, (SHAPE_NO_TREEVIEW - 1) | SHAPE_CLASS_CROSS,
     IDC_SHAPE_FORE_COLOR, kShapeNumbers, false},
    {"Text", L"Text", &IVELMRasterDlgEfx::ShowTextDlg, ~0, IDC_TEXT_COLOR, kTextNumbers},
    {"Paint Effect", L"Effect", &IVELMRasterDlgEfx::ShowEffectDlg,
     (EFFECT_NO_TREEVIEW - 1) | EFFECT_CLASS_NONE, IDC_EFFECT_TRANSPARENT_COLOR, kEffectNumbers},
    {"Transition", L"Transition", &IVELMRasterDlgEfx::ShowTransitionDlg, ~0, IDC_TRANSITION_FORE_COLOR,
     kTransitionNumbers},
    {"Gradient", L"Gradient", &IVELMRasterDlgEfx::ShowGradientDlg,
     (GRADIENT_NO_TREEVIEW - 1) | GRADIENT_CLASS_ELLIPTICAL, IDC_GRADIENT_START_COLOR, kGradientNumbers},
};
