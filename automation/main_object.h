// The object that a host creates, the coclass VELMRasterDlgEfx: it holds the settings and shows the dialogs.
#pragma once

#include "QXRDE14N.h"
#include "automation/settings.h"
#include "platform/com/class_info.h"
#include "platform/com/dual.h"
#include "platform/com/error_info.h"
#include "platform/com/event_source.h"

// The dialogs' help requests reach the hosts' sinks here: `user` is the main object to raise DlgHelp on.
extern "C" void CALLBACK HelpEventCallback(UINT dlgFrom, int ctlId, void* user);

class MainObject final
    : public com::Object<com::Dual<IVELMRasterDlgEfx>, com::ErrorSupport<IVELMRasterDlgEfx>,
                         com::EventSource<_QXRasterDlgEfxEvents>,
                         com::ClassInfo<VELMRasterDlgEfx, _QXRasterDlgEfxEvents>> {
public:
    HRESULT FinalConstruct();
    void FireDlgHelp(UINT dlgFrom, int ctlId) noexcept;

    STDMETHODIMP get_Bitmap(long* handle) override;
    STDMETHODIMP put_Bitmap(long handle) override;
    STDMETHODIMP get_EnableMethodErrors(VARIANT_BOOL* enabled) override;
    STDMETHODIMP put_EnableMethodErrors(VARIANT_BOOL enabled) override;
    STDMETHODIMP get_ShowHelpButton(VARIANT_BOOL* shown) override;
    STDMETHODIMP put_ShowHelpButton(VARIANT_BOOL shown) override;
    STDMETHODIMP get_UIFlags(long* flags) override;
    STDMETHODIMP put_UIFlags(long flags) override;
    STDMETHODIMP get_DialogStatus(DialogStatusConstants* status) override;

    STDMETHODIMP get_Gradient(IVELMRasterGradientEfx** object) override;
    STDMETHODIMP get_Effect(IVELMRasterEffectEfx** object) override;
    STDMETHODIMP get_Transition(IVELMRasterTransitionEfx** object) override;
    STDMETHODIMP get_Shape(IVELMRasterShapeEfx** object) override;
    STDMETHODIMP get_Text(IVELMRasterTextEfx** object) override;

    STDMETHODIMP ShowGradientDlg(long parent, short* result) override;
    STDMETHODIMP ShowEffectDlg(long parent, short* result) override;
    STDMETHODIMP ShowTransitionDlg(long parent, short* result) override;
    STDMETHODIMP ShowShapeDlg(long parent, short* result) override;
    STDMETHODIMP ShowTextDlg(long parent, short* result) override;

private:
    template <typename Class, typename Interface>
    HRESULT ReturnSettingsObject(Interface** object) noexcept;
    template <typename Params, typename Entry>
    HRESULT Show(DialogRecord<Params>& record, Entry entry, long parent, short* result) noexcept;
    template <typename Params, typename Entry>
    int Run(DialogRecord<Params>& record, Entry entry, HWND parent);
    int ShowTextWithFont(HWND parent, TextDlgParams* params);

    Settings settings_;
    bool EnableMethodErrors = true;
    bool ShowHelpButton = false;
    long UIFlags = 0;
    DialogStatusConstants DialogStatus = DIALOG_STATUS_OK;
    com::Ptr<IKernelDialogCompanion> Companion;
};
