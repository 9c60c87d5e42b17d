/*
 * Recognises a property put that hands null or nothing to a member expecting an object. The cheap
 * checks on the call come first, and only then is the type info searched for the member's put
 * function and the type of its value. When the type info cannot be read the answer is false.
 */
#include "platform/com/dual.h"

namespace com {

namespace {

// Through any aliases, as the type library names an interface of another library.
bool IsInterface(ITypeInfo& info, const TYPEDESC& type)
{
    if (type.vt == VT_DISPATCH || type.vt == VT_UNKNOWN) return true;
    // An interface parameter is often a pointer to a user-defined type, so the pointee decides. A
    // pointer to a VT_I4 ends as false.
    if (type.vt == VT_PTR) return IsInterface(info, *type.lptdesc);
    if (type.vt != VT_USERDEFINED) return false;
    Ptr<ITypeInfo> named;
    TYPEATTR* attributes = nullptr;
    if (FAILED(info.GetRefTypeInfo(type.hreftype, named.put())) || FAILED(named->GetTypeAttr(&attributes)))
        return false;
    const TYPEKIND kind = attributes->typekind;
    // An alias is followed while the attributes are still held, because tdescAlias lies inside
    // them.
    const bool isInterface = kind == TKIND_DISPATCH || kind == TKIND_INTERFACE ||
                             (kind == TKIND_ALIAS && IsInterface(*named.get(), attributes->tdescAlias));
    named->ReleaseTypeAttr(attributes);
    return isInterface;
}

bool TakesObject(ITypeInfo& info, DISPID member)
{
    TYPEATTR* attributes = nullptr;
    if (FAILED(info.GetTypeAttr(&attributes))) return false;
    // Copied out, as the attributes are gone once released.
    const UINT count = attributes->cFuncs;
    info.ReleaseTypeAttr(attributes);

    bool takesObject = false;
    // A property's get and put share one member id, so the id alone does not find the put
    // function.
    for (UINT index = 0; index < count && !takesObject; ++index) {
        FUNCDESC* function = nullptr;
        if (FAILED(info.GetFuncDesc(index, &function))) continue;
        // The value put is the last parameter.
        takesObject = function->memid == member && (function->invkind & INVOKE_PROPERTYPUT) &&
                      function->cParams > 0 &&
                      IsInterface(info, function->lprgelemdescParam[function->cParams - 1].tdesc);
        info.ReleaseFuncDesc(function);
    }
    return takesObject;
}

} // namespace

bool PutsNoObject(ITypeInfo& info, DISPID member, WORD flags, const DISPPARAMS* arguments)
{
    if (!(flags & DISPATCH_PROPERTYPUT) || !arguments || arguments->cArgs != 1 || !arguments->rgvarg)
        return false;
    const VARTYPE type = V_VT(&arguments->rgvarg[0]);
    return (type == VT_NULL || type == VT_EMPTY) && TakesObject(info, member);
}

} // namespace com
