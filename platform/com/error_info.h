// Rich errors: the description that a script or a debugger shows beside a failed HRESULT.
#pragma once

#include "platform/com/object.h"

#include <windows.h>

#include <oaidl.h>

#include <string_view>

namespace com {

// Sets the calling thread's error information. `source` is the program identifier of the failing class.
void DescribeError(std::string_view source, REFIID iid, std::string_view description) noexcept;

// The part that tells a host to look for that information after a failure of `Interface`.
template <typename Interface>
class ErrorSupport : public Serves<ISupportErrorInfo> {
public:
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) final
    {
        return iid == __uuidof(Interface) ? S_OK : S_FALSE;
    }
};

} // namespace com
