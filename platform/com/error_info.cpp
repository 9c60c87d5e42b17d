#include "platform/com/error_info.h"

#include "platform/ansi_text.h"

#include <oleauto.h>

namespace com {

void DescribeError(std::string_view source, REFIID iid, std::string_view description) noexcept
{
    // Should this fail, no description is better than an earlier error's.
    SetErrorInfo(0, nullptr);
    Guarded(kInterfaceAnswers, [&] {
        Ptr<ICreateErrorInfo> error;
        if (const HRESULT result = CreateErrorInfo(error.put()); FAILED(result)) return result;
        error->SetGUID(iid);
        error->SetSource(Widened(source).data());
        error->SetDescription(Widened(description).data());
        return SetErrorInfo(0, error.As<IErrorInfo>().get());
    });
}

} // namespace com
