// The part for a dual interface: its IDispatch half, served from the module's type library.
#pragma once

#include "platform/com/object.h"

#include <windows.h>

#include <oaidl.h>

namespace com {

// Whether the call puts no value at all, or a null one, into a member that takes an interface pointer.
bool PutsNoObject(ITypeInfo& info, DISPID member, WORD flags, const DISPPARAMS* arguments);

template <typename Interface>
class Dual : public Serves<Interface, IDispatch> {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) final { return Return(count, 1); }

    STDMETHODIMP GetTypeInfo(UINT index, LCID /*locale*/, ITypeInfo** info) final
    {
        if (FAILED(Return(info, nullptr))) return E_POINTER;
        return index == 0 ? LoadTypeInfo(__uuidof(Interface), info) : DISP_E_BADINDEX;
    }

    STDMETHODIMP GetIDsOfNames(REFIID reserved, LPOLESTR* names, UINT count, LCID /*locale*/,
                               DISPID* ids) final
    {
        if (!names || !ids) return E_POINTER;
        const HRESULT result = Prepare(reserved);
        return FAILED(result) ? result : info_->GetIDsOfNames(names, count, ids);
    }

    STDMETHODIMP Invoke(DISPID member, REFIID reserved, LCID /*locale*/, WORD flags, DISPPARAMS* arguments,
                        VARIANT* value, EXCEPINFO* exception, UINT* badArgument) final
    {
        if (const HRESULT result = Prepare(reserved); FAILED(result)) return result;
        // A script assigns an object with Set, which asks for a put by reference. A plain put serves for
        // both.
        if (flags & DISPATCH_PROPERTYPUTREF) flags = DISPATCH_PROPERTYPUT;
        // The member may run a host's code, which may release this object while the type info is at work.
        const Ptr<ITypeInfo> info = info_;
        // JScript has no Nothing: its null, or no value at all, put into an object property stands for it.
        VARIANT nothing{};
        nothing.vt = VT_DISPATCH;
        DISPPARAMS withNothing{};
        if (PutsNoObject(*info.get(), member, flags, arguments)) {
            withNothing = {&nothing, arguments->rgdispidNamedArgs, 1, arguments->cNamedArgs};
            arguments = &withNothing;
        }
        return info->Invoke(static_cast<Interface*>(this), member, flags, arguments, value, exception,
                            badArgument);
    }

private:
    HRESULT Prepare(REFIID reserved)
    {
        if (reserved != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
        return info_ ? S_OK : LoadTypeInfo(__uuidof(Interface), info_.put());
    }

    Ptr<ITypeInfo> info_;
};

} // namespace com
