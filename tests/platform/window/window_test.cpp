#include "platform/unique_handle.h"
#include "platform/window/module.h"
#include "platform/window/thread_windows.h"
#include "platform/window/window.h"
#include "tests/support/import_hook.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

#include <future>
#include <stdexcept>
#include <thread>

namespace {

using testing::Return;

const wnd::WindowClass kSampleClass("SampleWindow", 0, COLOR_BTNFACE);
constexpr wnd::CreateParams kTopLevel{.Bounds = {0, 0, 100, 100}, .Style = WS_POPUP};

struct SampleNotify {
    NMHDR Header;
    int Value;
};

class Base : public wnd::Window {
public:
    MOCK_METHOD(int, OnCreate, ());
    MOCK_METHOD(void, OnTimer, (UINT_PTR));
    MOCK_METHOD(void, OnHiddenMouseMove, ());

protected:
    bool HandleMessage(wnd::Message& message) override
    {
        return wnd::Dispatch(*this, message, wnd::On<WM_CREATE>(&Base::OnCreate),
                             wnd::On<WM_TIMER>(&Base::OnTimer),
                             wnd::On<WM_MOUSEMOVE>(&Base::OnHiddenMouseMove));
    }
};

class Derived : public Base {
public:
    MOCK_METHOD(void, OnMouseMove, (UINT, POINT));
    MOCK_METHOD(void, OnClicked, (int));
    int OnSampleNotify(const SampleNotify& notify) { return notify.Value + 1; }

    // Sends another message first, which Default must not mistake for this one.
    LRESULT OnSetText()
    {
        Send(WM_NULL);
        return Default();
    }

protected:
    bool HandleMessage(wnd::Message& message) override
    {
        return wnd::Dispatch(*this, message, wnd::On<WM_MOUSEMOVE>(&Derived::OnMouseMove),
                             wnd::On<WM_SETTEXT>(&Derived::OnSetText),
                             wnd::OnClicked({10, 12}, &Derived::OnClicked),
                             wnd::OnNotify(10, 3, &Derived::OnSampleNotify)) ||
               Base::HandleMessage(message);
    }
};

class SelfHandlingButton : public wnd::Window {
public:
    MOCK_METHOD(void, OnClicked, ());

protected:
    bool HandleMessage(wnd::Message& message) override
    {
        return wnd::Dispatch(*this, message,
                             wnd::OnReflectedCommand(BN_CLICKED, &SelfHandlingButton::OnClicked));
    }
};

class MessageMap : public testing::Test {
protected:
    void SetUp() override
    {
        EXPECT_CALL(window, OnCreate).WillOnce(Return(0));
        ASSERT_TRUE(window.Create(kSampleClass, kTopLevel));
    }

    testing::StrictMock<Derived> window;
};

TEST_F(MessageMap, DecodesParametersAndChainsToTheBaseAndToWindows)
{
    EXPECT_CALL(window, OnMouseMove(MK_SHIFT, POINT{-3, 40}));
    window.Send(WM_MOUSEMOVE, MK_SHIFT, MAKELPARAM(-3, 40));
    EXPECT_CALL(window, OnTimer(99));
    window.Send(WM_TIMER, 99);
    window.SetText("caption");
    EXPECT_EQ(window.Text(), "caption");
}

TEST_F(MessageMap, MatchesCommandsAndNotificationsByIdAndCode)
{
    EXPECT_CALL(window, OnClicked(10));
    EXPECT_CALL(window, OnClicked(12));
    for (const int id : {9, 10, 12, 13})
        window.Send(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED));
    window.Send(WM_COMMAND, MAKEWPARAM(10, BN_SETFOCUS));

    wnd::Window control;
    ASSERT_TRUE(control.Create("Static", {.Parent = window.Handle(), .Id = 10}));
    const SampleNotify matching{control.NotifyHeader(3), 41};
    EXPECT_EQ(control.SendToParent(matching.Header), 42);
    EXPECT_EQ(control.SendToParent(control.NotifyHeader(4)), 0);
}

TEST_F(MessageMap, LetsAControlKeepItsOwnCommandFromItsParent)
{
    testing::StrictMock<SelfHandlingButton> button;
    ASSERT_TRUE(button.Create("Button", {.Parent = window.Handle(), .Id = 10}));
    EXPECT_CALL(button, OnClicked);
    window.Send(WM_COMMAND, MAKEWPARAM(10, BN_CLICKED), button.Handle());
    // The same command sent to the button is a child's, not its own.
    button.Send(WM_COMMAND, MAKEWPARAM(10, BN_CLICKED));
}

// Each of the calls that could tell a window's object, all of which ask Windows; GetPropA asks the window
// server.
int windowDataReads = 0;

HANDLE WINAPI CountedGetProp(HWND window, LPCSTR name)
{
    ++windowDataReads;
    return ScopedImportHook<GetPropA>::Original(window, name);
}

LONG WINAPI CountedGetWindowLong(HWND window, int index)
{
    ++windowDataReads;
    return ScopedImportHook<GetWindowLongA>::Original(window, index);
}

DWORD WINAPI CountedThreadOf(HWND window, DWORD* process)
{
    ++windowDataReads;
    return ScopedImportHook<GetWindowThreadProcessId>::Original(window, process);
}

TEST_F(MessageMap, FindsItsObjectsWithoutAskingWindows)
{
    testing::StrictMock<SelfHandlingButton> button;
    ASSERT_TRUE(button.Create("Button", {.Parent = window.Handle(), .Id = 10}));
    const ScopedImportHook<GetPropA> properties("GetPropA", CountedGetProp);
    const ScopedImportHook<GetWindowLongA> longs("GetWindowLongA", CountedGetWindowLong);
    const ScopedImportHook<GetWindowThreadProcessId> threads("GetWindowThreadProcessId", CountedThreadOf);

    windowDataReads = 0;
    EXPECT_CALL(window, OnMouseMove);
    EXPECT_CALL(window, OnTimer);
    EXPECT_CALL(button, OnClicked);
    window.Send(WM_MOUSEMOVE);
    window.Send(WM_TIMER);
    window.Send(WM_SETTEXT, 0, "caption");
    window.Send(WM_COMMAND, MAKEWPARAM(10, BN_CLICKED), button.Handle());
    button.Send(WM_SETTEXT, 0, "button");
    EXPECT_EQ(wnd::Window::FromHandle(button.Handle()), &button);
    EXPECT_EQ(windowDataReads, 0);

    // The counter sees a call that is made.
    GetPropA(window.Handle(), "any");
    EXPECT_EQ(windowDataReads, 1);
}

// Someone else's subclass made over ours, as a host or a control of the system may make one.
struct ForeignSubclass {
    static LRESULT CALLBACK Procedure(HWND handle, UINT id, WPARAM wParam, LPARAM lParam)
    {
        ++Seen;
        return CallWindowProcA(Replaced, handle, id, wParam, lParam);
    }

    static inline WNDPROC Replaced = nullptr;
    static inline int Seen = 0;
};

// A hook of the system's that keeps a window past its object.
LRESULT CALLBACK RefuseDestruction(int code, WPARAM wParam, LPARAM lParam)
{
    return code == HCBT_DESTROYWND || CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(Window, LetsGoOfAWindowWithoutCuttingOutASubclassMadeOverIt)
{
    const HWND edit =
        CreateWindowExA(0, "Edit", "", WS_POPUP, 0, 0, 100, 20, nullptr, nullptr, nullptr, nullptr);
    {
        const UniqueHandle<HHOOK, UnhookWindowsHookEx> refusal(
            SetWindowsHookExA(WH_CBT, RefuseDestruction, nullptr, GetCurrentThreadId()));
        wnd::Window object;
        ASSERT_TRUE(object.Subclass(edit));
        ForeignSubclass::Replaced = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ForeignSubclass::Procedure)));
    }
    ASSERT_TRUE(IsWindow(edit));
    EXPECT_EQ(wnd::Window::FromHandle(edit), nullptr);
    EXPECT_FALSE(wnd::Window().Subclass(edit));

    // Both the other subclass and the edit's own procedure still hear the window's messages.
    ForeignSubclass::Seen = 0;
    SendMessageA(edit, EM_LIMITTEXT, 7, 0);
    EXPECT_EQ(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), 7);
    EXPECT_EQ(ForeignSubclass::Seen, 2);

    DestroyWindow(edit);
    EXPECT_EQ(wnd::thread_windows::Find(edit), nullptr);
}

TEST(Window, OutlivesItsWindowDestroyedInItsOwnHandler)
{
    Base window;
    EXPECT_CALL(window, OnCreate).WillRepeatedly(Return(0));
    ASSERT_TRUE(window.Create(kSampleClass, kTopLevel));
    const HWND handle = window.Handle();
    EXPECT_CALL(window, OnTimer).WillOnce([&] { DestroyWindow(window.Handle()); });
    window.Send(WM_TIMER);
    EXPECT_FALSE(window);
    EXPECT_EQ(wnd::thread_windows::Find(handle), nullptr);
    EXPECT_TRUE(window.Create(kSampleClass, kTopLevel));
}

TEST(Window, TakesNoWindowOfAnotherThread)
{
    std::promise<HWND> made;
    std::promise<void> tried;
    std::thread other([&] {
        const HWND handle =
            CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        made.set_value(handle);
        tried.get_future().wait();
        DestroyWindow(handle);
    });
    wnd::Window window;
    EXPECT_FALSE(window.Subclass(made.get_future().get()));
    tried.set_value();
    other.join();
}

TEST(Window, AndItsObjectMayEndInEitherOrder)
{
    HWND handle = nullptr;
    {
        wnd::Window window;
        ASSERT_TRUE(window.Create("Static", kTopLevel));
        EXPECT_EQ(wnd::Window::FromHandle(window.Handle()), &window);
        EXPECT_FALSE(wnd::Window().Subclass(window.Handle()));
        DestroyWindow(window.Handle());
        EXPECT_FALSE(window);

        ASSERT_TRUE(window.Create(kSampleClass, kTopLevel));
        handle = window.Handle();
    }
    EXPECT_FALSE(IsWindow(handle));
}

// Throws from the handler of the one message it is made with.
class FailingCreation : public wnd::Window {
public:
    explicit FailingCreation(UINT failing) : failing_(failing) {}

    HWND Failed = nullptr;

protected:
    bool HandleMessage(wnd::Message& message) override
    {
        if (message.Id != failing_) return false;
        Failed = Handle();
        throw std::runtime_error("handler");
    }

private:
    UINT failing_;
};

TEST(Window, IsNotMadeWhenItsCreationThrows)
{
    for (const UINT failing : {WM_NCCREATE, WM_CREATE}) {
        FailingCreation window(failing);
        EXPECT_FALSE(window.Create(kSampleClass, kTopLevel)) << failing;
        EXPECT_FALSE(window) << failing;
        ASSERT_NE(window.Failed, nullptr) << failing;
        EXPECT_EQ(wnd::thread_windows::Find(window.Failed), nullptr) << failing;
    }
}

TEST(WindowClass, IsUnregisteredAtItsEnd)
{
    WNDCLASSA found{};
    {
        const wnd::WindowClass windowClass("ShortLived", 0, wnd::WindowClass::kNoBackground);
        ASSERT_TRUE(wnd::Window().Create(windowClass, kTopLevel));
        EXPECT_TRUE(GetClassInfoA(wnd::Module(), "ShortLived", &found));
    }
    EXPECT_FALSE(GetClassInfoA(wnd::Module(), "ShortLived", &found));
}

} // namespace
