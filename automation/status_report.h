// How a status code reaches a host: as a method's short result, and as an automation error.
#pragma once

#include <windows.h>

// The error number of a failure is this less its code.
inline constexpr int AUTOMATION_ERROR_BASE = 20000;

// Who fails: the class by its program identifier, and the interface.
struct ErrorSource {
    const char* ProgId;
    const IID& Interface;
};

// Writes 0 or the error number to `result`, where there is one. A failure is an automation error, with the
// thread's error information set, only when `raise` says so; otherwise the answer is S_OK.
HRESULT ReportStatus(int code, short* result, bool raise, const ErrorSource& source) noexcept;
