#include "platform/window/module.h"
#include "platform/window/window.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

#include <stdexcept>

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

TEST(Window, IsNotMadeWhenItsCreationThrows)
{
    Base window;
    EXPECT_CALL(window, OnCreate).WillOnce(testing::Throw(std::runtime_error("handler")));
    EXPECT_FALSE(window.Create(kSampleClass, kTopLevel));
    EXPECT_FALSE(window);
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
