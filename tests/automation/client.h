// What the tests need to act as a host of the registered server.
#pragma once

#include "QXRDE14N.h"
#include "automation/bitmap_wrapper.h"
#include "libraries/kernel/owners.h"
#include "platform/com/object.h"
#include "platform/global_memory.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using Server = com::Ptr<IVELMRasterDlgEfx>;

// By its program identifier. Throws on failure.
Server CreateServer();

// What a getter writes to its out parameter; a failure fails the test.
template <typename Object, typename Interface, typename Value>
auto Read(const com::Ptr<Object>& object, HRESULT (STDMETHODCALLTYPE Interface::*getter)(Value*))
{
    if constexpr (std::is_convertible_v<Value, IUnknown*>) {
        com::Ptr<std::remove_pointer_t<Value>> value;
        EXPECT_EQ((object.get()->*getter)(value.put()), S_OK);
        return value;
    } else {
        Value value{};
        EXPECT_EQ((object.get()->*getter)(&value), S_OK);
        return value;
    }
}

// Late-bound, by the member's name.
HRESULT PutByName(IDispatch* object, const wchar_t* name, long value);
HRESULT PutByName(IDispatch* object, const wchar_t* name, VARIANT value);
long GetByName(IDispatch* object, const wchar_t* name);
// What a late-bound put answers, and the exception that it fills in.
struct LateBoundFailure {
    HRESULT Result = S_OK;
    HRESULT Code = S_OK;
    std::string Source;
    std::string Description;
};
LateBoundFailure PutByNameFailing(IDispatch* object, const wchar_t* name, long value);
com::Ptr<IDispatch> ObjectByName(IDispatch* object, const wchar_t* name);

// Takes the thread's error information, as "source: description"; empty when there is none.
std::string TakeError();

std::string ServerPath();
// The answer of DllCanUnloadNow.
bool ServerCanUnload();
// Runs a program to its end and answers its exit code. whileRunning(its process id) is called now and then.
DWORD RunProgram(std::string commandLine, const std::function<void(DWORD)>& whileRunning = {});
DWORD RunRegsvr32(const std::string& options);

inline constexpr SIZE kHostImageSize{40, 30};

// An image that the host keeps, and lends in a wrapper.
struct HostImage {
    explicit HostImage(COLORREF color);
    long Handle() const { return HandleToLong(Wrapper.Handle()); }

    krn::OwnedBitmap Bitmap;
    GlobalRecord<BitmapWrapper> Wrapper;
};

// A bare record of that colour, which goes to whoever it is put into.
long BareImage(COLORREF color, SIZE size = kHostImageSize);

// The wrapper in a handle that a property gave.
BitmapWrapper WrapperIn(long handle);
COLORREF ColorOf(KernelBitmap* bitmap);

// Connects to a server's events, and keeps them as {DlgFrom, CtlID}.
class HelpSink final : public com::Object<com::Serves<_QXRasterDlgEfxEvents, IDispatch>> {
public:
    static com::Ptr<HelpSink> On(const Server& server);

    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return com::Return(count, 0); }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID event, REFIID, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT*,
                        EXCEPINFO*, UINT*) override;

    DWORD Cookie = 0;
    std::vector<std::pair<long, long>> Events;
    std::function<void()> OnEvent;
};

com::Ptr<IConnectionPoint> EventsOf(const Server& server);
