// Receives the server's DlgHelp event for as long as it exists.
#pragma once

#include "QXRDE14N.h"
#include "examples/automation_text.h"
#include "platform/com/ptr.h"

#include <functional>
#include <utility>

// Connects one handler to the server's events for the object's whole life. Copying is forbidden
// because the server holds the address of this very object and the cookie can be given back only
// once.
class HelpSink final : public IDispatch {
public:
    using Handler = std::function<void(long dialog, long control)>;

    HelpSink(const com::Ptr<IVELMRasterDlgEfx>& server, Handler handler) : handler_(std::move(handler))
    {
        // Check throws if either step fails. A constructor that throws gets no destructor call, so
        // Unadvise runs only with a cookie that Advise has given.
        Check(server.As<IConnectionPointContainer>()->FindConnectionPoint(kEvents, point_.put()));
        Check(point_->Advise(this, &cookie_));
    }
    HelpSink(const HelpSink&) = delete;
    HelpSink& operator=(const HelpSink&) = delete;
    ~HelpSink() { point_->Unadvise(cookie_); }

    STDMETHODIMP QueryInterface(REFIID iid, void** object) override
    {
        *object = iid == IID_IUnknown || iid == IID_IDispatch || iid == kEvents ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    // No count is needed: the only reference is the server's, and the destructor takes that back.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

    // A std::exception from the handler ends here as E_FAIL, because no C++ exception may cross a
    // COM call into the server.
    STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* arguments, VARIANT*, EXCEPINFO*,
                        UINT*) override
    try {
        if (event != kDlgHelp) return DISP_E_MEMBERNOTFOUND;
        // Automation passes the last argument first.
        handler_(arguments->rgvarg[1].lVal, arguments->rgvarg[0].lVal);
        return S_OK;
    } catch (const std::exception&) {
        return E_FAIL;
    }

private:
    static constexpr const IID& kEvents = DIID__QXRasterDlgEfxEvents;
    static constexpr DISPID kDlgHelp = 1;

    // Set before the constructor's body calls Advise, so even the earliest event finds a handler.
    Handler handler_;
    com::Ptr<IConnectionPoint> point_;
    DWORD cookie_ = 0;
};
