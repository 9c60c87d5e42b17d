/*
 * Creates the server, gives its settings objects their first values, and runs its dialogs on
 * request. CreateServer lends the server the picture and passes each settings object to a Preset
 * overload or to PresetEffect. Each AskFor function chooses its flags and hands Ask two server
 * methods that belong together: the one that shows the dialog and the one that fetches its
 * settings. No state is kept here between calls; it lives in the server. Failures that go through
 * Check leave as exceptions.
 */
#include "examples/option_dialogs.h"

#include "examples/automation_text.h"
#include "platform/com/bstr.h"

#include <stdexcept>

namespace {

using Server = IVELMRasterDlgEfx;

constexpr OLE_COLOR kAmber = RGB(255, 190, 60);
constexpr OLE_COLOR kNavy = RGB(20, 40, 100);
constexpr OLE_COLOR kWhite = RGB(255, 255, 255);

// Style numbers, from docs/styles.md.
constexpr short kSunburst = 9003;
constexpr short kSolidBorder = 1;
constexpr short kDropShadow = 5;
constexpr short kCentred = 4;
constexpr short kWipeFromEdge = 2000;
constexpr short kEllipticalGradient = 4001;
constexpr short kDiagonalGradient = 1004;

// The flags of a dialog are consecutive bits.
constexpr long AllUpTo(long lastFlag) { return lastFlag | (lastFlag - 1); }

// Lets the compiler deduce Settings from the getter alone: &Server::get_Shape makes it
// IVELMRasterShapeEfx, so callers of SettingsOf and Ask need not name the type.
template <typename Settings>
using Getter = HRESULT (STDMETHODCALLTYPE Server::*)(Settings**);
using ShowMethod = HRESULT (STDMETHODCALLTYPE Server::*)(long parent, short* result);

template <typename Settings>
com::Ptr<Settings> SettingsOf(Server& server, Getter<Settings> get)
{
    com::Ptr<Settings> settings;
    Check((server.*get)(settings.put()));
    return settings;
}

// Sets the flags before the dialog opens and reads the status after the show method has returned.
// The status alone decides the answer: the value in result is not used, and any status but
// DIALOG_STATUS_OK counts as cancelled.
template <typename Settings>
std::string Ask(Server& server, HWND parent, ShowMethod show, long uiFlags, Getter<Settings> get)
{
    short result = 0;
    DialogStatusConstants status{};
    Check(server.put_UIFlags(uiFlags));
    // The interface takes the parent as a long. Window handles have only 32 significant bits, so
    // nothing is lost in a 64-bit process.
    Check((server.*show)(HandleToLong(parent), &result));
    Check(server.get_DialogStatus(&status));
    // The settings are fetched only after an OK. The temporary Ptr lives until the whole
    // expression is done, so the reference stays valid while DescribeProperties works.
    return status == DIALOG_STATUS_OK ? DescribeProperties(*SettingsOf(server, get).get()) : "cancelled";
}

// Numbers and plain colours are never refused, so these puts go unchecked.
void Preset(const com::Ptr<IVELMRasterShapeEfx>& shape)
{
    shape->put_ShapeStyle(kSunburst);
    shape->put_ForeColor(kAmber);
    shape->put_BackColor(kWhite);
    shape->put_BorderStyle(kSolidBorder);
    shape->put_BorderThickness(2);
    shape->put_BorderColor(kWhite);
    shape->put_InnerHiliteColor(kWhite);
    shape->put_OuterHiliteColor(kWhite);
    shape->put_ShadowXDepth(4);
    shape->put_ShadowYDepth(4);
    shape->put_ShadowColor(kNavy);
}

void Preset(const com::Ptr<IVELMRasterTextEfx>& text)
{
    // Unlike a number, a string needs memory and can fail, so this put is checked. The temporary
    // string lives until the call has returned.
    Check(text->put_SampleText(com::MakeBstr(L"Good evening").get()));
    text->put_TextStyle(kDropShadow);
    text->put_Align(kCentred);
    text->put_WordWrap(VARIANT_TRUE);
    text->put_Color(kWhite);
    text->put_HiliteColor(kAmber);
    text->put_ShadowXDepth(2);
    text->put_ShadowYDepth(2);
    text->put_ShadowColor(kNavy);

    constexpr CY kFontSize{.int64 = 30 * 10'000}; // ten-thousandths of a point
    com::Ptr<IFontDisp> font;
    // IFontDisp offers its properties only through Invoke, so the same object is asked for IFont,
    // which has direct methods. No put_Font follows: the change takes effect only because it is
    // made on the font object that the text settings hand out.
    Check(text->get_Font(font.put()));
    font.As<IFont>()->put_Size(kFontSize);
    font.As<IFont>()->put_Bold(TRUE);
}

// The Paint Effect and the Transition settings have these in common.
template <typename Settings>
void PresetEffect(const com::Ptr<Settings>& effect)
{
    effect->put_EffectStyle(kWipeFromEdge);
    effect->put_Grain(4);
    effect->put_Delay(10);
    effect->put_MaxPass(1);
    effect->put_WandThickness(3);
    effect->put_WandColor(kAmber);
}

void Preset(const com::Ptr<IVELMRasterTransitionEfx>& transition)
{
    PresetEffect(transition);
    transition->put_TransitionStyle(kDiagonalGradient);
    transition->put_ForeColor(kAmber);
    transition->put_BackColor(kNavy);
    // A new object's Steps is 0, which the Gradient... dialog's edit refuses: its OK would wait for a number.
    transition->put_Steps(64);
}

void Preset(const com::Ptr<IVELMRasterGradientEfx>& gradient)
{
    gradient->put_GradientStyle(kEllipticalGradient);
    gradient->put_StartColor(kAmber);
    gradient->put_EndColor(kNavy);
    gradient->put_Steps(64); // as for the transition's gradient
}

} // namespace

com::Ptr<Server> CreateServer(long picture)
{
    auto server = com::CreateInstance<Server>(CLSID_VELMRasterDlgEfx);
    // An empty Ptr becomes an exception, so the callers never receive a null server.
    if (!server)
        throw std::runtime_error("The server cannot be created. Register QXRDE14N.dll with regsvr32.");
    Check(server->put_Bitmap(picture));
    Check(server->put_ShowHelpButton(VARIANT_TRUE));

    Preset(SettingsOf(*server.get(), &Server::get_Shape));
    Preset(SettingsOf(*server.get(), &Server::get_Text));
    // PresetEffect is called directly because the Paint Effect gets nothing beyond the shared
    // values.
    PresetEffect(SettingsOf(*server.get(), &Server::get_Effect));
    Preset(SettingsOf(*server.get(), &Server::get_Transition));
    Preset(SettingsOf(*server.get(), &Server::get_Gradient));
    return server;
}

std::string AskForShape(Server& server, HWND parent)
{
    // AllUpTo needs a single bit: 0x10 gives 0x10 | 0x0F = 0x1F, but a mix such as 0x14 would give
    // 0x17 and miss 0x08. The run includes the NO_TREEVIEW bit, which is cleared again because it
    // takes a control away.
    const long flags = AllUpTo(SHAPE_CLASS_ARROW) & ~SHAPE_NO_TREEVIEW;
    return "Shape: " + Ask(server, parent, &Server::ShowShapeDlg, flags, &Server::get_Shape);
}

std::string AskForText(Server& server, HWND parent)
{
    const long flags = AllUpTo(TEXT_SHADOW_X_Y);
    return "Text: " + Ask(server, parent, &Server::ShowTextDlg, flags, &Server::get_Text);
}

std::string AskForEffect(Server& server, HWND parent)
{
    const long flags = AllUpTo(EFFECT_CLASS_ELLIPSE) & ~EFFECT_NO_TREEVIEW;
    return "Paint Effect: " + Ask(server, parent, &Server::ShowEffectDlg, flags, &Server::get_Effect);
}

std::string AskForTransition(Server& server, HWND parent)
{
    const long flags = AllUpTo(TRANSITION_GRADIENT);
    return "Transition: " + Ask(server, parent, &Server::ShowTransitionDlg, flags, &Server::get_Transition);
}

std::string AskForGradient(Server& server, HWND parent)
{
    // As in the other AskFor functions, the flag named here has to be the highest. A higher one
    // added later would stay unset until it is named instead.
    const long flags = AllUpTo(GRADIENT_CLASS_CONICAL) & ~GRADIENT_NO_TREEVIEW;
    return "Gradient: " + Ask(server, parent, &Server::ShowGradientDlg, flags, &Server::get_Gradient);
}
