#include "automation/main_object.h"

#include "automation/class_names.h"
#include "automation/font_conversion.h"
#include "automation/settings_objects.h"
#include "automation/status_report.h"
#include "dialogs/start/entry_points.h"
#include "platform/scoped_value.h"

#include <functional>
#include <utility>

namespace {

constexpr DISPID kDlgHelpEvent = 1;
constexpr int kLastDialogResult = 104;
constexpr ErrorSource kSource{kMainClass.ProgId, IID_IVELMRasterDlgEfx};

static_assert(DIALOG_STATUS_OK == RESULT_DIALOG_OK && DIALOG_STATUS_CANCEL == RESULT_DIALOG_CANCEL);

} // namespace

void CALLBACK HelpEventCallback(UINT dlgFrom, int ctlId, void* user)
{
    if (user) static_cast<MainObject*>(user)->FireDlgHelp(dlgFrom, ctlId);
}

HRESULT MainObject::FinalConstruct()
{
    if (const HRESULT result = MakeDefaultFontObject(settings_.Font); FAILED(result)) return result;
    Companion = com::CreateInstance<IKernelDialogCompanion>(CLSID_KernelDialogCompanion);
    return S_OK;
}

void MainObject::FireDlgHelp(UINT dlgFrom, int ctlId) noexcept
{
    const com::Ptr<MainObject> alive(this);
    Guarded(com::kInterfaceAnswers, [&] {
        Fire(kDlgHelpEvent, {static_cast<long>(dlgFrom), ctlId});
        return S_OK;
    });
}

STDMETHODIMP MainObject::get_Bitmap(long* handle)
{
    return com::Return(handle, HandleToLong(settings_.Bitmap.Get()));
}

STDMETHODIMP MainObject::put_Bitmap(long handle)
{
    return ReportStatus(settings_.PutImage(settings_.Bitmap, handle), nullptr, true, kSource);
}

STDMETHODIMP MainObject::get_EnableMethodErrors(VARIANT_BOOL* enabled)
{
    return com::Return(enabled, property::Boolean::Read(EnableMethodErrors));
}

STDMETHODIMP MainObject::put_EnableMethodErrors(VARIANT_BOOL enabled)
{
    EnableMethodErrors = enabled != VARIANT_FALSE;
    return S_OK;
}

STDMETHODIMP MainObject::get_ShowHelpButton(VARIANT_BOOL* shown)
{
    return com::Return(shown, property::Boolean::Read(ShowHelpButton));
}

STDMETHODIMP MainObject::put_ShowHelpButton(VARIANT_BOOL shown)
{
    ShowHelpButton = shown != VARIANT_FALSE;
    return S_OK;
}

STDMETHODIMP MainObject::get_UIFlags(long* flags) { return com::Return(flags, UIFlags); }

STDMETHODIMP MainObject::put_UIFlags(long flags)
{
    UIFlags = flags;
    return S_OK;
}

STDMETHODIMP MainObject::get_DialogStatus(DialogStatusConstants* status)
{
    return com::Return(status, DialogStatus);
}

template <typename Class, typename Interface>
HRESULT MainObject::ReturnSettingsObject(Interface** object) noexcept
{
    const HRESULT result = com::ReturnNew<Class>(object);
    if (SUCCEEDED(result))
        static_cast<Class*>(*object)->AttachParams(static_cast<IVELMRasterDlgEfx*>(this), settings_);
    return result;
}

STDMETHODIMP MainObject::get_Gradient(IVELMRasterGradientEfx** object)
{
    return ReturnSettingsObject<GradientObject>(object);
}

STDMETHODIMP MainObject::get_Effect(IVELMRasterEffectEfx** object)
{
    return ReturnSettingsObject<EffectObject>(object);
}

STDMETHODIMP MainObject::get_Transition(IVELMRasterTransitionEfx** object)
{
    return ReturnSettingsObject<TransitionObject>(object);
}

STDMETHODIMP MainObject::get_Shape(IVELMRasterShapeEfx** object)
{
    return ReturnSettingsObject<ShapeObject>(object);
}

STDMETHODIMP MainObject::get_Text(IVELMRasterTextEfx** object)
{
    return ReturnSettingsObject<TextObject>(object);
}

template <typename Params, typename Entry>
HRESULT MainObject::Show(DialogRecord<Params>& record, Entry entry, long parent, short* result) noexcept
{
    if (!result) return E_POINTER;
    // The host's code runs while the dialog is open, and may drop its last reference.
    const com::Ptr<MainObject> alive(this);
    int code =
        Guarded(kStatusAnswers, [&] { return Run(record, entry, static_cast<HWND>(LongToHandle(parent))); });
    if (code >= RESULT_DIALOG_OK && code <= kLastDialogResult)
        DialogStatus = static_cast<DialogStatusConstants>(std::exchange(code, RESULT_SUCCESS));
    return ReportStatus(code, result, EnableMethodErrors, kSource);
}

template <typename Params, typename Entry>
int MainObject::Run(DialogRecord<Params>& record, Entry entry, HWND parent)
{
    if (record.IsShowing) return RESULT_COMMON_DIALOG_FAILED;
    const ScopedValue showing(record.IsShowing, true);
    const ScopedValue open(settings_.OpenDialogs, settings_.OpenDialogs + 1);

    record->Bitmap = settings_.Bitmap.Bitmap();
    record->UIFlags = UIFlags;
    record->HelpProc = ShowHelpButton ? HelpEventCallback : nullptr;
    record->HelpUserData = this;
    // The companion expects to be asked before each dialog, though nothing hangs on its answer.
    if (short version = 0; Companion) Companion->get_Version(&version);
    return entry(parent, record.get());
}

// The dialog works on a GDI font in the record, which it may replace by another.
int MainObject::ShowTextWithFont(HWND parent, TextDlgParams* params)
{
    params->Font = GdiFontLike(settings_.Font).release();
    if (!params->Font) return RESULT_NO_MEMORY;
    const int code = DlgShowText(parent, params);
    const gdi::Font chosen(std::exchange(params->Font, nullptr));
    if (code != RESULT_DIALOG_OK || !chosen) return code;

    auto font = FontObjectLike(chosen.get());
    if (!font) return RESULT_NO_MEMORY;
    settings_.Font = std::move(font);
    return code;
}

STDMETHODIMP MainObject::ShowGradientDlg(long parent, short* result)
{
    return Show(settings_.GradientParams, DlgShowGradient, parent, result);
}

STDMETHODIMP MainObject::ShowEffectDlg(long parent, short* result)
{
    return Show(settings_.EffectParams, DlgShowEffect, parent, result);
}

STDMETHODIMP MainObject::ShowTransitionDlg(long parent, short* result)
{
    return Show(settings_.TransitionParams, DlgShowTransition, parent, result);
}

STDMETHODIMP MainObject::ShowShapeDlg(long parent, short* result)
{
    return Show(settings_.ShapeParams, DlgShowShape, parent, result);
}

STDMETHODIMP MainObject::ShowTextDlg(long parent, short* result)
{
    return Show(settings_.TextParams, std::bind_front(&MainObject::ShowTextWithFont, this), parent, result);
}
