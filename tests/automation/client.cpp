/*
 * Registers the server with regsvr32 before the tests and unregisters it after them, and gives the
 * tests what a host needs: creating the server, calling it by name, lending it images and hearing
 * its events. The late-bound helpers all go through InvokeByName and differ in the arguments they
 * build and in what they make of the answer. CreateServer finds the class by its program
 * identifier, so registration has to come first.
 */
#include "tests/automation/client.h"

#include "platform/ansi_text.h"
#include "platform/com/apartment.h"
#include "platform/com/bstr.h"
#include "platform/library.h"

#include <optional>
#include <stdexcept>

namespace {

using KernelHandle = UniqueHandle<HANDLE, CloseHandle>;

// The optional lets COM start in SetUp and stop in TearDown, since the object itself is built
// during static initialisation. The apartment closes before the server is unregistered.
class RegisteredServer : public testing::Environment {
    void SetUp() override
    {
        apartment_.emplace();
        ASSERT_EQ(RunRegsvr32(""), 0U);
    }

    void TearDown() override
    {
        apartment_.reset();
        EXPECT_EQ(RunRegsvr32("/u"), 0U);
    }

    std::optional<com::ScopedApartment> apartment_;
};
const auto* const kEnvironment = testing::AddGlobalTestEnvironment(new RegisteredServer);

HRESULT InvokeByName(IDispatch* object, const wchar_t* name, WORD flags, DISPPARAMS arguments,
                     VARIANT* result, EXCEPINFO* exception = nullptr)
{
    DISPID id = 0;
    auto* names = const_cast<wchar_t*>(name);
    // A name that the object does not know ends here: the lookup's failure is returned and nothing
    // is invoked.
    const HRESULT found = object->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id);
    return FAILED(found) ? found
                         : object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &arguments, result,
                                          exception, nullptr);
}

// A property put must carry its value under the name DISPID_PROPERTYPUT. The result points into
// both reference parameters, so the caller keeps them alive until Invoke returns.
DISPPARAMS PutArguments(VARIANT& argument, DISPID& put, long value)
{
    argument.vt = VT_I4;
    argument.lVal = value;
    put = DISPID_PROPERTYPUT;
    return {&argument, &put, 1, 1};
}

VARIANT ValueByName(IDispatch* object, const wchar_t* name, VARTYPE type)
{
    VARIANT value{};
    // The conversion is done in place, which VariantChangeType allows. The variant is returned
    // uncleared, so an object in it brings a reference that the caller must take over.
    if (FAILED(InvokeByName(object, name, DISPATCH_PROPERTYGET, {}, &value)) ||
        FAILED(VariantChangeType(&value, &value, 0, type)))
        throw std::runtime_error("cannot read " + Narrowed(name));
    return value;
}

void MakeImage(KernelBitmap* bitmap, COLORREF color, SIZE size)
{
    KrnNewBitmap(bitmap, sizeof *bitmap, KRN_MEMORY_CONVENTIONAL, size.cx, size.cy, 24, KRN_ORDER_BGR,
                 nullptr, KRN_VIEW_TOP_LEFT, nullptr, 0);
    KrnFillColor(bitmap, color);
}

} // namespace

Server CreateServer()
{
    CLSID classId{};
    CLSIDFromProgID(L"VELMRasterDlgEfx.VELMRasterDlgEfx.140", &classId);
    Server server = com::CreateInstance<IVELMRasterDlgEfx>(classId);
    if (!server) throw std::runtime_error("cannot create the server");
    return server;
}

HRESULT PutByName(IDispatch* object, const wchar_t* name, VARIANT value)
{
    DISPID put = DISPID_PROPERTYPUT;
    return InvokeByName(object, name, DISPATCH_PROPERTYPUT, {&value, &put, 1, 1}, nullptr);
}

HRESULT PutByName(IDispatch* object, const wchar_t* name, long value)
{
    VARIANT argument{};
    DISPID put = 0;
    return InvokeByName(object, name, DISPATCH_PROPERTYPUT, PutArguments(argument, put, value), nullptr);
}

LateBoundFailure PutByNameFailing(IDispatch* object, const wchar_t* name, long value)
{
    VARIANT argument{};
    DISPID put = 0;
    EXCEPINFO exception{};
    LateBoundFailure failure;
    failure.Result = InvokeByName(object, name, DISPATCH_PROPERTYPUT, PutArguments(argument, put, value),
                                  nullptr, &exception);
    // The caller of Invoke owns the strings of an EXCEPINFO. Two pass to owners, and the help
    // file, which is not reported, is freed at once.
    const com::Bstr source(exception.bstrSource);
    const com::Bstr description(exception.bstrDescription);
    SysFreeString(exception.bstrHelpFile);
    failure.Code = exception.scode;
    failure.Source = source ? Narrowed(source.get()) : "";
    failure.Description = description ? Narrowed(description.get()) : "";
    return failure;
}

// Booleans come through as numbers too: VARIANT_TRUE converts to -1.
long GetByName(IDispatch* object, const wchar_t* name) { return ValueByName(object, name, VT_I4).lVal; }

com::Ptr<IDispatch> ObjectByName(IDispatch* object, const wchar_t* name)
{
    com::Ptr<IDispatch> member;
    *member.put() = ValueByName(object, name, VT_DISPATCH).pdispVal;
    return member;
}

std::string TakeError()
{
    // GetErrorInfo also clears the thread's error, so a second call in a row gives the empty
    // string.
    com::Ptr<IErrorInfo> error;
    if (GetErrorInfo(0, error.put()) != S_OK) return "";
    const com::Bstr source(Read(error, &IErrorInfo::GetSource));
    const com::Bstr description(Read(error, &IErrorInfo::GetDescription));
    return Narrowed(source.get()) + ": " + Narrowed(description.get());
}

std::string ServerPath()
{
    char program[MAX_PATH]{};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    const std::string path = program;
    // The + 1 keeps the backslash: C:\out\tests.exe gives C:\out\QXRDE14N.dll.
    return path.substr(0, path.rfind('\\') + 1) + "QXRDE14N.dll";
}

bool ServerCanUnload()
{
    const Library server(LoadLibraryA(ServerPath().c_str()));
    return FunctionIn<HRESULT(WINAPI*)()>(server, "DllCanUnloadNow")() == S_OK;
}

DWORD RunProgram(std::string commandLine, const std::function<void(DWORD)>& whileRunning)
{
    constexpr DWORD kPollMs = 50;
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    // In another folder, so that the server's own is not found by accident.
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, "C:\\", &startup,
                        &started))
        throw std::runtime_error("cannot run " + commandLine);
    const KernelHandle process(started.hProcess);
    const KernelHandle thread(started.hThread);
    // The callback runs on this thread between waits, so a program that ends within the first 50
    // ms never triggers it.
    while (WaitForSingleObject(process.get(), kPollMs) == WAIT_TIMEOUT)
        if (whileRunning) whileRunning(started.dwProcessId);
    DWORD code = 0;
    GetExitCodeProcess(process.get(), &code);
    return code;
}

DWORD RunRegsvr32(const std::string& options)
{
    // With /s a failure shows no message box and comes back as the exit code. The quotes hold a
    // path with spaces together.
    return RunProgram("regsvr32 /s " + options + " \"" + ServerPath() + '"');
}

HostImage::HostImage(COLORREF color)
{
    MakeImage(Bitmap.get(), color, kHostImageSize);
    *Wrapper = {.Size = 24, .Bitmap = Bitmap.get(), .Kind = 3};
    // Written after the assignment, which replaces the whole record and would wipe these four
    // characters. No terminator is copied.
    std::copy_n("velm", 4, reinterpret_cast<char*>(Wrapper.get()));
}

long BareImage(COLORREF color, SIZE size)
{
    // Movable memory has to be locked before it is written. Ownership leaves with the number
    // returned; handles have 32 significant bits, so the long loses nothing.
    const HGLOBAL handle = GlobalAlloc(GHND, sizeof(KernelBitmap));
    MakeImage(static_cast<KernelBitmap*>(GlobalLock(handle)), color, size);
    GlobalUnlock(handle);
    return HandleToLong(handle);
}

BitmapWrapper WrapperIn(long handle)
{
    const auto* const wrapper = static_cast<const BitmapWrapper*>(GlobalLock(LongToHandle(handle)));
    if (!wrapper) throw std::runtime_error("the handle cannot be locked");
    GlobalUnlock(LongToHandle(handle));
    return *wrapper;
}

COLORREF ColorOf(KernelBitmap* bitmap) { return GetPixel(krn::BitmapDc(KrnGetBitmapDc(bitmap)).get(), 0, 0); }

com::Ptr<HelpSink> HelpSink::On(const Server& server)
{
    auto sink = com::Make<HelpSink>();
    EXPECT_EQ(EventsOf(server)->Advise(sink.get(), &sink->Cookie), S_OK);
    return sink;
}

STDMETHODIMP HelpSink::Invoke(DISPID event, REFIID, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT*,
                              EXCEPINFO*, UINT*)
{
    EXPECT_EQ(std::tuple(event, locale, flags, arguments->cArgs), std::tuple(1, 0x400U, DISPATCH_METHOD, 2U));
    EXPECT_TRUE(arguments->rgvarg[0].vt == VT_I4 && arguments->rgvarg[1].vt == VT_I4);
    // Dispatch arguments arrive last first, so index 1 holds the first one, DlgFrom. The event is
    // stored before OnEvent runs, and OnEvent runs while the server is still inside its call to
    // this sink.
    Events.emplace_back(arguments->rgvarg[1].lVal, arguments->rgvarg[0].lVal);
    if (OnEvent) OnEvent();
    return S_OK;
}

com::Ptr<IConnectionPoint> EventsOf(const Server& server)
{
    com::Ptr<IConnectionPoint> point;
    EXPECT_EQ(
        server.As<IConnectionPointContainer>()->FindConnectionPoint(DIID__QXRasterDlgEfxEvents, point.put()),
        S_OK);
    return point;
}
