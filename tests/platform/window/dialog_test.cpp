#include "platform/window/dialog.h"
#include "tests/platform/window/sample_dialog_ids.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

constexpr UINT kRunScript = WM_APP;

// Keeps the Tab key for itself.
class TabEater : public wnd::Window {
public:
    bool PreTranslateMessage(MSG& message) override
    {
        return message.message == WM_KEYDOWN && message.wParam == VK_TAB;
    }
};

class SampleDialog : public wnd::Dialog {
public:
    explicit SampleDialog(HWND parent, int templateId = IDD_SAMPLE) : Dialog(templateId, parent) {}

    int Run(std::function<void()> script)
    {
        script_ = std::move(script);
        return DoModal();
    }

    int Number = 7;
    int Changes = 0;

private:
    void DoDataExchange(wnd::DataExchange& exchange) override
    {
        exchange.Control(IDC_SAMPLE_SECOND, second_);
    }

    bool OnInitDialog() override
    {
        const auto quiet = IgnoreControls();
        Item<wnd::Edit>(IDC_SAMPLE_FIRST).SetSigned(Number);
        Post(kRunScript);
        return true;
    }

    void OnOK() override
    {
        const auto typed = Item<wnd::Edit>(IDC_SAMPLE_FIRST).NumberIn({0, 99});
        Number = typed.value_or(Number);
        if (typed) Dialog::OnOK();
    }

    bool HandleMessage(wnd::Message& message) override
    {
        return wnd::Dispatch(*this, message, wnd::On<kRunScript>(&SampleDialog::OnRunScript),
                             wnd::OnCommand(IDC_SAMPLE_FIRST, EN_CHANGE, &SampleDialog::OnChange)) ||
               Dialog::HandleMessage(message);
    }

    void OnRunScript() { script_(); }
    void OnChange() { ++Changes; }

    std::function<void()> script_;
    TabEater second_;
};

class ModalDialog : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.Create("Static", {.Bounds = {100, 100, 700, 500}, .Style = WS_POPUP | WS_VISIBLE}));
        ASSERT_TRUE(child.Create("Static", {.Parent = owner.Handle()}));
    }

    wnd::Window owner;
    wnd::Window child;
};

TEST_F(ModalDialog, DisablesItsParentsTopLevelWindowWhileItRuns)
{
    SampleDialog dialog(child.Handle());
    const int result = dialog.Run([&] {
        EXPECT_FALSE(owner.IsEnabled());
        EXPECT_TRUE(child.IsEnabled());
        const RECT bounds = dialog.ScreenRect();
        EXPECT_NEAR(bounds.left + bounds.right, 800, 1);
        EXPECT_NEAR(bounds.top + bounds.bottom, 600, 1);
        dialog.End(42);
    });
    EXPECT_EQ(result, 42);
    EXPECT_FALSE(dialog);
    EXPECT_TRUE(owner.IsEnabled());
    EXPECT_EQ(GetActiveWindow(), owner.Handle());

    owner.Enable(false);
    EXPECT_EQ(dialog.Run([&] { dialog.Post(WM_CLOSE); }), IDCANCEL);
    EXPECT_FALSE(owner.IsEnabled());
}

TEST_F(ModalDialog, ReadsOnlyNumbersInRangeAndIgnoresItsOwnFilling)
{
    SampleDialog dialog(owner.Handle());
    const int result = dialog.Run([&] {
        const auto edit = dialog.Item(IDC_SAMPLE_FIRST);
        EXPECT_EQ(edit.Text(), "7");
        EXPECT_EQ(dialog.Changes, 0);
        for (const char* refused : {"100", "-1", "", "x", "4294967297"}) {
            edit.SetText(refused);
            dialog.Send(WM_COMMAND, IDOK);
            EXPECT_FALSE(dialog.HasEnded()) << refused;
            EXPECT_EQ(dialog.Number, 7) << refused;
        }
        EXPECT_EQ(dialog.Changes, 5);
        edit.SetText("99");
        edit.Post(WM_KEYDOWN, VK_RETURN);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.Number, 99);
}

TEST_F(ModalDialog, OffersAKeyToTheControlBeforeTheDialog)
{
    SampleDialog dialog(owner.Handle());
    int round = 0;
    dialog.Run([&] {
        if (round > 0) {
            EXPECT_TRUE(dialog.Item(IDC_SAMPLE_SECOND).HasFocus()) << round;
        }
        PostMessageA(GetFocus(), WM_KEYDOWN, ++round < 3 ? VK_TAB : VK_ESCAPE, 0);
        dialog.Post(kRunScript);
    });
    EXPECT_EQ(round, 3);
}

// Counts the focus changes that the thread's windows hear while it lives.
class FocusChanges {
public:
    FocusChanges()
        : hook_(SetWindowsHookExA(WH_CALLWNDPROC, &FocusChanges::Hear, nullptr, GetCurrentThreadId()))
    {
        counted_ = this;
    }
    ~FocusChanges()
    {
        UnhookWindowsHookEx(hook_);
        counted_ = nullptr;
    }
    FocusChanges(const FocusChanges&) = delete;
    FocusChanges& operator=(const FocusChanges&) = delete;

    int Gained = 0;
    int Lost = 0;

private:
    static LRESULT CALLBACK Hear(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto& message = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && message.message == WM_SETFOCUS) ++counted_->Gained;
        if (code == HC_ACTION && message.message == WM_KILLFOCUS) ++counted_->Lost;
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline FocusChanges* counted_ = nullptr;
    HHOOK hook_;
};

// Each control disabled with the focus hands it to the next that can take it; the last, to the dialog. One
// without the focus leaves it where it is.
TEST_F(ModalDialog, HandsTheFocusOnFromAControlThatItDisables)
{
    SampleDialog dialog(owner.Handle());
    dialog.Run([&] {
        const auto first = dialog.Item(IDC_SAMPLE_FIRST);
        const auto second = dialog.Item(IDC_SAMPLE_SECOND);
        first.Focus();
        dialog.EnableGroup(std::array{IDC_SAMPLE_SECOND}, false);
        EXPECT_TRUE(first.HasFocus());
        dialog.EnableGroup(std::array{IDC_SAMPLE_SECOND}, true);
        EXPECT_TRUE(second.IsEnabled());
        const std::pair<int, HWND> steps[] = {{IDC_SAMPLE_FIRST, second.Handle()},
                                              {IDC_SAMPLE_SECOND, dialog.Item(IDOK).Handle()},
                                              {IDOK, dialog.Handle()}};
        for (const auto& [id, focus] : steps) {
            dialog.EnableGroup(std::array{id}, false);
            EXPECT_FALSE(dialog.Item(id).IsEnabled()) << id;
            EXPECT_EQ(GetFocus(), focus) << id;
        }
        dialog.End(IDCANCEL);
    });
}

// Control by control, the focus would run through every control of the set before it left it.
TEST_F(ModalDialog, MovesTheFocusOnceOutOfASetThatItDisables)
{
    SampleDialog dialog(owner.Handle());
    dialog.Run([&] {
        const std::pair<std::vector<int>, HWND> cases[] = {
            {{IDC_SAMPLE_FIRST, IDC_SAMPLE_SECOND}, dialog.Item(IDOK).Handle()},
            {{IDC_SAMPLE_FIRST, IDC_SAMPLE_SECOND, IDOK}, dialog.Handle()},
            {{IDOK, IDC_SAMPLE_FIRST}, dialog.Item(IDC_SAMPLE_SECOND).Handle()},
        };
        for (const auto& [ids, focus] : cases) {
            dialog.EnableGroup(std::array{IDC_SAMPLE_FIRST, IDC_SAMPLE_SECOND, IDOK}, true);
            dialog.Item(IDC_SAMPLE_FIRST).Focus();
            const FocusChanges changes;
            dialog.EnableGroup(ids, false);
            EXPECT_EQ(GetFocus(), focus) << ids.size();
            EXPECT_EQ(changes.Gained, 1) << ids.size();
            EXPECT_EQ(changes.Lost, 1) << ids.size();
        }
        dialog.End(IDCANCEL);
    });
}

TEST_F(ModalDialog, PassesTheQuitMessageOn)
{
    SampleDialog dialog(owner.Handle());
    EXPECT_EQ(dialog.Run([] { PostQuitMessage(5); }), wnd::Dialog::kAborted);
    EXPECT_TRUE(owner.IsEnabled());
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        DispatchMessageA(&message);
    EXPECT_EQ(message.message, UINT{WM_QUIT});
    EXPECT_EQ(message.wParam, 5U);
}

TEST_F(ModalDialog, IsAbortedByAMissingTemplateAnExceptionOrTheLossOfItsOwner)
{
    EXPECT_EQ(SampleDialog(owner.Handle(), IDD_SAMPLE + 1).DoModal(), wnd::Dialog::kAborted);
    EXPECT_TRUE(owner.IsEnabled());

    SampleDialog dialog(owner.Handle());
    EXPECT_EQ(dialog.Run([] { throw std::runtime_error("handler"); }), wnd::Dialog::kAborted);
    EXPECT_TRUE(owner.IsEnabled());
    EXPECT_EQ(dialog.Run([&] { owner.Destroy(); }), wnd::Dialog::kAborted);
}

TEST_F(ModalDialog, RunsOnTwoThreadsAtOnce)
{
    SampleDialog dialog(owner.Handle());
    const int result = dialog.Run([&] {
        int otherResult = 0;
        std::thread other([&] {
            SampleDialog second(nullptr);
            otherResult = second.Run([&] { second.End(11); });
            dialog.Post(WM_APP + 1);
        });
        // The other thread's activation sends this one messages, so it must not simply wait.
        MSG done{};
        GetMessageA(&done, dialog.Handle(), WM_APP + 1, WM_APP + 1);
        other.join();
        dialog.End(otherResult + 1);
    });
    EXPECT_EQ(result, 12);
}

TEST(Centering, KeepsTheWindowInTheWorkAreaAndAboveAllItsCaption)
{
    constexpr RECT kWorkArea{0, 20, 800, 600};
    EXPECT_EQ(wnd::CenteredOn({700, 500, 900, 700}, {200, 100}, kWorkArea), (RECT{600, 500, 800, 600}));
    EXPECT_EQ(wnd::CenteredOn({0, 0, 100, 100}, {900, 700}, kWorkArea), (RECT{0, 20, 900, 720}));
}

} // namespace
