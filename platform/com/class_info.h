// The part through which a host finds an object's coclass and its default events.
#pragma once

#include "platform/com/object.h"

#include <windows.h>

#include <ocidl.h>

namespace com {

template <typename Coclass, typename Events>
class ClassInfo : public Serves<IProvideClassInfo2, IProvideClassInfo> {
public:
    STDMETHODIMP GetClassInfo(ITypeInfo** info) final { return LoadTypeInfo(__uuidof(Coclass), info); }

    STDMETHODIMP GetGUID(DWORD kind, GUID* guid) final
    {
        if (FAILED(Return(guid, GUID_NULL))) return E_POINTER;
        return kind == GUIDKIND_DEFAULT_SOURCE_DISP_IID ? Return(guid, __uuidof(Events)) : E_INVALIDARG;
    }
};

} // namespace com
