/*
 * Drives the real open dialog without a user and checks what DfOpenImageFile hands back. The call
 * blocks until the dialog closes, so Open first stores an action and starts a timer on the owner
 * window. The dialog's own message loop delivers the ticks, and ActWhenShown runs the action once
 * the dialog is visible. The fixture holds the records passed in, the path of a temporary picture
 * and the result taken over afterwards. The last test calls DfOpenImageFile directly, with records
 * it expects to be refused.
 */
#include "libraries/file_dialog/file_dialog.h"
#include "libraries/file_dialog/owners.h"
#include "libraries/kernel/owners.h"
#include "platform/unique_handle.h"
#include "tests/support/canvas.h"

#include <gmock/gmock.h>

#include <dlgs.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Action = std::function<void(HWND dialog)>;

// Posted, not sent, so the action goes on before the dialog handles the click. Several presses are
// handled in the order they were posted.
void Press(HWND dialog, int id) { PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

Action Choose(const std::string& path)
{
    return [path](HWND dialog) {
        // Sent, not posted: the file name box has the text before IDOK is queued.
        SendMessageA(dialog, CDM_SETCONTROLTEXT, cmb13, reinterpret_cast<LPARAM>(path.c_str()));
        Press(dialog, IDOK);
    };
}

std::string CurrentFolder() { return std::filesystem::current_path().string(); }

class FileDialog : public testing::Test {
protected:
    ~FileDialog() override { std::filesystem::remove(path_); }

    // Opens the real dialog, and does what a user would once it shows.
    int Open(Action action)
    {
        action_ = std::move(action);
        // The timer callback is static and gets no pointer of ours, so the fixture's address
        // travels in the window's user data, set before a tick can come.
        SetWindowLongPtrA(owner_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        SetTimer(owner_.get(), 1, 20, ActWhenShown);
        const int status = DfOpenImageFile(owner_.get(), &file_, &request_);
        // Taken over whatever the status, so a failed call can be checked by an empty result_.
        result_.reset(request_.Result);
        return status;
    }

    const UniqueHandle<HWND, DestroyWindow> owner_{CreateWindowExA(
        0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr)};
    const std::string path_ = (std::filesystem::temp_directory_path() /
                               ("chosen " + std::to_string(GetCurrentProcessId()) + ".png"))
                                  .string();
    char buffer_[264] = "";
    // Points into buffer_ of the same fixture. In the filter, the literal's own terminator adds
    // the second null that ends the list.
    OPENFILENAMEA file_{.lStructSize = OPENFILENAME_SIZE_VERSION_400A,
                        .lpstrFilter = "ALL\0*.*\0",
                        .lpstrFile = buffer_,
                        .nMaxFile = sizeof buffer_,
                        .lpstrTitle = "Choose a picture"};
    DfOpenRequest request_{.Flags = DF_OPEN_ALL};
    df::OpenResult result_;

private:
    static void CALLBACK ActWhenShown(HWND owner, UINT, UINT_PTR timer, DWORD)
    {
        const auto* test = reinterpret_cast<FileDialog*>(GetWindowLongPtrA(owner, GWLP_USERDATA));
        const HWND dialog = FindWindowA(nullptr, test->file_.lpstrTitle);
        // Returning here leaves the timer running for another try. Once the dialog shows, the
        // timer stops before the action, so one Open acts once.
        if (!dialog || !IsWindowVisible(dialog)) return;
        KillTimer(owner, timer);
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), owner);
        test->action_(dialog);
    }

    Action action_;
};

TEST_F(FileDialog, LoadsTheChosenImageAndLeavesTheCurrentFolder)
{
    Canvas picture({5, 3});
    // Red follows the column and green the row, so the 15 pixels all differ; (4, 2) is RGB(200,
    // 200, 7). A swapped row, column or channel would show.
    picture.Paint([](int x, int y) { return RGB(50 * x, 100 * y, 7); });
    picture.SavePng(path_);
    // Noted before the dialog opens, because a common file dialog may change the folder of the
    // whole process.
    const std::string folder = CurrentFolder();

    ASSERT_EQ(Open(Choose(path_)), RESULT_DIALOG_OK);
    ASSERT_TRUE(result_ && krn::HasPixels(result_->Bitmap) && result_->FileInfo);
    Canvas loaded(picture.Size());
    const RECT bounds = loaded.Bounds();
    KrnPaintToDc(loaded.Dc(), result_->Bitmap, nullptr, nullptr, &bounds, nullptr, SRCCOPY);
    EXPECT_EQ(loaded.Pixels(), picture.Pixels());
    EXPECT_EQ(result_->FileInfo->Width, 5);
    EXPECT_STREQ(result_->FileName, path_.c_str());
    EXPECT_THAT(buffer_ + file_.nFileOffset, testing::StartsWith("chosen"));
    EXPECT_EQ(CurrentFolder(), folder);
}

TEST_F(FileDialog, FailsForAFileThatIsNoImageUnlessOnlyItsNameIsWanted)
{
    std::ofstream(path_) << "no picture";
    EXPECT_LT(Open(Choose(path_)), 0);
    EXPECT_FALSE(result_);

    request_.Flags = DF_OPEN_FILE_NAME;
    ASSERT_EQ(Open(Choose(path_)), RESULT_DIALOG_OK);
    EXPECT_STREQ(result_->FileName, path_.c_str());
    EXPECT_FALSE(result_->Bitmap || result_->FileInfo);
}

TEST_F(FileDialog, CancelGivesNoResult)
{
    const auto cancel = [](HWND dialog) {
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, pshHelp)));
        Press(dialog, IDCANCEL);
    };
    EXPECT_EQ(Open(cancel), RESULT_DIALOG_CANCEL);
    EXPECT_FALSE(result_);
}

TEST_F(FileDialog, ReportsItsHelpButtonAndF1)
{
    using Calls = std::vector<std::pair<UINT, int>>;
    struct Listener {
        static void CALLBACK Note(UINT dialog, int controlId, void* calls)
        {
            static_cast<Calls*>(calls)->emplace_back(dialog, controlId);
        }
    };
    Calls calls;
    request_.HelpProc = Listener::Note;
    request_.HelpUserData = &calls;
    const auto askForHelp = [](HWND dialog) {
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, pshHelp)));
        HELPINFO help{.cbSize = sizeof help, .iContextType = HELPINFO_WINDOW};
        SendMessageA(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&help));
        Press(dialog, pshHelp);
        Press(dialog, IDCANCEL);
    };
    EXPECT_EQ(Open(askForHelp), RESULT_DIALOG_CANCEL);
    // One call stems from WM_HELP and one from the button, with equal arguments. Cancel was posted
    // last, so both came before the dialog closed.
    EXPECT_EQ(calls, Calls(2, {DF_HELP_DIALOG, -1}));
}

TEST_F(FileDialog, RefusesBadRecordsAndClearsAStaleResult)
{
    DfOpenResult stale{};
    request_.Result = &stale;
    // No timer runs in this test: a record that was accepted would open a dialog that nobody
    // closes.
    EXPECT_EQ(DfOpenImageFile(nullptr, nullptr, &request_), RESULT_INVALID_PARAMETER);
    EXPECT_EQ(request_.Result, nullptr);
    EXPECT_EQ(DfOpenImageFile(nullptr, &file_, nullptr), RESULT_INVALID_PARAMETER);

    DfOpenRequest shortRequest{.Size = 36};
    EXPECT_EQ(DfOpenImageFile(nullptr, &file_, &shortRequest), RESULT_INVALID_STRUCT_SIZE);
    file_.lpstrFile = nullptr;
    EXPECT_EQ(DfOpenImageFile(nullptr, &file_, &request_), RESULT_INVALID_PARAMETER);
    // The buffer is still null here, so this answer also shows that the size is judged before the
    // buffer.
    file_.lStructSize = 72;
    EXPECT_EQ(DfOpenImageFile(nullptr, &file_, &request_), RESULT_INVALID_STRUCT_SIZE);
}

} // namespace
