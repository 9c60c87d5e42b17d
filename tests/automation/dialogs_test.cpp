// The five dialogs through the main object, and what a host may do while one is open.
#include "engine/gradient_painter.h"
#include "engine/shape_settings.h"
#include "platform/com/bstr.h"
#include "resources/effect_dialog_ids.h"
#include "resources/gradient_dialog_ids.h"
#include "resources/shape_dialog_ids.h"
#include "resources/text_dialog_ids.h"
#include "resources/transition_dialog_ids.h"
#include "tests/automation/client.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/import_hook.h"

#include <dlgs.h>
#include <olectl.h>

namespace {

using testing::ElementsAre;
using testing::Pair;

using ShowMethod = decltype(&IVELMRasterDlgEfx::ShowTextDlg);
using Script = std::function<void(DialogDriver&)>;

// Gives each test a server and an image of its own. The image is declared first and so is
// destroyed last, because the server may still hold the handle that it was lent.
class Dialogs : public testing::Test {
protected:
    // Answers the method's short result.
    short Show(ShowMethod method, long flags, const Script& script)
    {
        server_->put_UIFlags(flags);
        // No expected answer is -1, so a method that never writes its result is noticed.
        short result = -1;
        DriveDialog([&] { return (server_.get()->*method)(0, &result); }, script);
        return result;
    }

    // The script must leave the dialog open, because OK is clicked after it. Both the method's
    // result and the status that the server keeps have to report success.
    void Confirm(ShowMethod method, long flags, const Script& script)
    {
        const auto scriptAndOk = [&](DialogDriver& dialog) {
            script(dialog);
            dialog.Click(IDOK);
        };
        EXPECT_EQ(Show(method, flags, scriptAndOk), 0);
        EXPECT_EQ(Status(), RESULT_DIALOG_OK);
    }

    void ShowGradientWithHelp(const Script& script)
    {
        server_->put_ShowHelpButton(VARIANT_TRUE);
        Confirm(&IVELMRasterDlgEfx::ShowGradientDlg, GRADIENT_CLASS_LINEAR, script);
    }

    long Status() const { return Read(server_, &IVELMRasterDlgEfx::get_DialogStatus); }
    // Fetches the settings object anew for each reading, so a value is found only if it reached
    // what the main object keeps.
    long Setting(const wchar_t* object, const wchar_t* name) const
    {
        return GetByName(ObjectByName(server_.get(), object).get(), name);
    }
    com::Ptr<IVELMRasterTextEfx> Text() const { return Read(server_, &IVELMRasterDlgEfx::get_Text); }
    com::Ptr<IFont> Font() const { return Read(Text(), &IVELMRasterTextEfx::get_Font).As<IFont>(); }

    HostImage image_{kRed};
    Server server_ = CreateServer();
};

void AskForHelp(DialogDriver& dialog) { dialog.Click(IDHELP); }

// Each dialog gets one or two edits and an OK, and the values are read back once all five have
// closed. A later dialog that disturbed an earlier one's settings would therefore show up too.
TEST_F(Dialogs, HandTheUsersChoicesBack)
{
    server_->put_Bitmap(image_.Handle());
    Confirm(&IVELMRasterDlgEfx::ShowGradientDlg,
            GRADIENT_SHOW_PREVIEW | GRADIENT_STEPS | GRADIENT_CLASS_CONICAL, [](DialogDriver& dialog) {
                // The lent image is solid red, so red pixels in the preview show that the dialog
                // draws the host's bitmap.
                EXPECT_GT(dialog.Screenshot(IDC_GRADIENT_PREVIEW).Count(kRed), 100);
                EXPECT_FALSE(dialog.Item(IDHELP).IsShown());
                dialog.ChooseInTree(IDC_GRADIENT_TREE, 5003);
                dialog.Type(IDC_GRADIENT_STEPS, "40");
            });
    Confirm(&IVELMRasterDlgEfx::ShowEffectDlg, EFFECT_SHOW_PREVIEW | EFFECT_TRANSPARENT | EFFECT_CLASS_DRIP,
            [](DialogDriver& dialog) {
                dialog.ChooseInTree(IDC_EFFECT_TREE, 10002);
                dialog.Click(IDC_EFFECT_TRANSPARENT);
            });
    Confirm(&IVELMRasterDlgEfx::ShowTransitionDlg, TRANSITION_GRAIN,
            [](DialogDriver& dialog) { dialog.Type(IDC_TRANSITION_GRAIN, "17"); });
    Confirm(&IVELMRasterDlgEfx::ShowShapeDlg, SHAPE_FILLSTYLE | SHAPE_CLASS_STAR, [](DialogDriver& dialog) {
        dialog.ChooseInTree(IDC_SHAPE_TREE, 9001);
        dialog.Choose(IDC_SHAPE_FILL_STYLE, 6);
    });
    // Choosing horizontal entry 2 turns 5 into 8: 3 * 1 + 2 becomes 3 * 2 + 2. The vertical part
    // has to survive an edit that touches the horizontal list alone.
    Text()->put_Align(5);
    Confirm(&IVELMRasterDlgEfx::ShowTextDlg, TEXT_SAMPLETEXT | TEXT_ALIGN, [](DialogDriver& dialog) {
        dialog.Type(IDC_TEXT_SAMPLE, "Typed");
        dialog.Choose(IDC_TEXT_HORIZONTAL, 2);
    });

    EXPECT_EQ(Setting(L"Gradient", L"GradientStyle"), 5003);
    EXPECT_EQ(Setting(L"Gradient", L"Steps"), 40);
    EXPECT_EQ(Setting(L"Effect", L"EffectStyle"), 10002);
    // One click turned the box on, and VARIANT_TRUE reads as -1 through the conversion to a long.
    EXPECT_EQ(Setting(L"Effect", L"Transparent"), -1);
    EXPECT_EQ(Setting(L"Transition", L"Grain"), 17);
    EXPECT_EQ(Setting(L"Shape", L"ShapeStyle"), 9001);
    EXPECT_EQ(Setting(L"Shape", L"FillStyle"), 6);
    EXPECT_EQ(Setting(L"Text", L"Align"), 8);
    EXPECT_STREQ(com::Bstr(Read(Text(), &IVELMRasterTextEfx::get_SampleText)).get(), L"Typed");
}

// The cancelled dialog comes first to leave a status that differs from OK. The two failures after
// it must not change that status.
TEST_F(Dialogs, ReportAFailureAndKeepTheLastStatus)
{
    EXPECT_EQ(Show(&IVELMRasterDlgEfx::ShowShapeDlg, SHAPE_CLASS_STAR,
                   [](DialogDriver& dialog) { dialog.Click(IDCANCEL); }),
              0);
    server_->put_UIFlags(TRANSITION_SHOW_PREVIEW);
    short result = 0;
    // The low word 0x4E22 is 20002, the server's own error number, under the control facility
    // 0x800A. The preview is asked for though no bitmap was ever put.
    EXPECT_EQ(server_->ShowTransitionDlg(0, &result), static_cast<HRESULT>(0x800A4E22));
    EXPECT_EQ(TakeError(), "VELMRasterDlgEfx.VELMRasterDlgEfx.140: VELM Error: Invalid bitmap handle");

    // With method errors off, the call itself succeeds and the number arrives in the short result
    // instead. UIFlags still holds the value put for the transition dialog.
    server_->put_EnableMethodErrors(VARIANT_FALSE);
    EXPECT_EQ(server_->ShowShapeDlg(0, &result), S_OK);
    EXPECT_EQ(result, 20013);
    EXPECT_EQ(Status(), RESULT_DIALOG_CANCEL);
}

TEST_F(Dialogs, ReplaceTheFontOnlyOnOk)
{
    const auto underline = [](DialogDriver& dialog) {
        dialog.ClickAndDrive(IDC_TEXT_FONT, [](DialogDriver& chooser) {
            chooser.Click(chx2);
            chooser.Click(IDOK);
        });
    };
    // Holding this reference keeps the old font alive, so a new font cannot take its address and
    // pass for it in the comparisons below.
    const auto before = Font();
    Show(&IVELMRasterDlgEfx::ShowTextDlg, TEXT_FONT, [&](DialogDriver& dialog) {
        dialog.ClickAndDrive(IDC_TEXT_FONT, [](DialogDriver& chooser) {
            const auto colors = chooser.Item<wnd::ComboBox>(cmb4);
            // The colour is looked up by its value and then chosen by its position, so the test
            // does not depend on the order of the list.
            colors.SelectData(kBlue);
            chooser.Choose(cmb4, colors.Selection());
            chooser.Click(chx2);
            chooser.Click(IDOK);
        });
        // The chooser was confirmed but the dialog around it is cancelled, so the underline must
        // be dropped with it.
        dialog.Click(IDCANCEL);
    });
    EXPECT_EQ(Font().get(), before.get());
    // The chooser's colour is an edit of the record, like any other.
    EXPECT_EQ(static_cast<COLORREF>(Read(Text(), &IVELMRasterTextEfx::get_Color)), kBlue);

    Confirm(&IVELMRasterDlgEfx::ShowTextDlg, TEXT_FONT, underline);
    EXPECT_TRUE(Read(Font(), &IFont::get_Underline));
    // OK puts a new font object in place of the old one: a host that kept the earlier font sees no
    // change in it.
    EXPECT_FALSE(Read(before, &IFont::get_Underline));
    // A font's size is a currency value, scaled by 10,000: 120,000 means 12 points, with 2 points
    // allowed either way.
    EXPECT_NEAR(Read(Font(), &IFont::get_Size).int64, 120'000, 20'000);
}

HRESULT WINAPI MakeNoFont(LPFONTDESC, REFIID, void**) { return E_OUTOFMEMORY; }

TEST_F(Dialogs, KeepTheFontWhenANewOneCannotBeMade)
{
    const auto before = Font();
    // Installed after the first font has been read, and in force until the test ends, so the
    // making of a font on OK is what fails.
    const ScopedImportHook<OleCreateFontIndirect> hook("OleCreateFontIndirect", MakeNoFont);
    EXPECT_EQ(
        Show(&IVELMRasterDlgEfx::ShowTextDlg, TEXT_FONT, [](DialogDriver& dialog) { dialog.Click(IDOK); }),
        20001);
    EXPECT_EQ(Font().get(), before.get());
}

// The first sink disconnects itself and the second from inside its own handler. The second must
// then miss even the event being sent, while the third still gets that one and the next.
TEST_F(Dialogs, TellEverySinkOfHelpThoughSomeDisconnect)
{
    const com::Ptr<HelpSink> sinks[] = {HelpSink::On(server_), HelpSink::On(server_), HelpSink::On(server_)};
    sinks[0]->OnEvent = [&] {
        EventsOf(server_)->Unadvise(sinks[0]->Cookie);
        EventsOf(server_)->Unadvise(sinks[1]->Cookie);
    };
    ShowGradientWithHelp([](DialogDriver& dialog) {
        AskForHelp(dialog);
        // This is help for one control, as F1 asks for it. It reports the control's identifier,
        // where the Help button reports -1.
        HELPINFO request{
            .cbSize = sizeof request, .iContextType = HELPINFO_WINDOW, .iCtrlId = IDC_GRADIENT_TREE};
        dialog.Send(WM_HELP, 0, &request);
    });
    EXPECT_THAT(sinks[0]->Events, ElementsAre(Pair(11, -1)));
    EXPECT_THAT(sinks[1]->Events, ElementsAre());
    EXPECT_THAT(sinks[2]->Events, ElementsAre(Pair(11, -1), Pair(11, IDC_GRADIENT_TREE)));
}

// The first number of an event names the dialog that asks, not the one that the host opened. Each
// nested dialog asks and is cancelled before the next opens, so the order of the events tells them
// apart.
TEST_F(Dialogs, TellWhichNestedDialogAsksForHelp)
{
    const auto sink = HelpSink::On(server_);
    server_->put_ShowHelpButton(VARIANT_TRUE);
    Read(server_, &IVELMRasterDlgEfx::get_Transition)->put_TransitionStyle(GRADIENT_FIRST_STYLE);
    const auto askAndCancel = [](DialogDriver& nested) {
        AskForHelp(nested);
        nested.Click(IDCANCEL);
    };
    Show(&IVELMRasterDlgEfx::ShowTransitionDlg,
         TRANSITION_EFFECT | TRANSITION_GRADIENT | TRANSITION_FORECOLOR, [&](DialogDriver& dialog) {
             dialog.ClickAndDrive(IDC_TRANSITION_EFFECT, askAndCancel);
             dialog.ClickAndDrive(IDC_TRANSITION_GRADIENT, askAndCancel);
             dialog.ClickAndDrive(IDC_TRANSITION_FORE_COLOR, askAndCancel);
             askAndCancel(dialog);
         });
    Read(server_, &IVELMRasterDlgEfx::get_Shape)->put_BackgroundStyle(SHAPE_BACK_TILED);
    Show(&IVELMRasterDlgEfx::ShowShapeDlg, SHAPE_BACKSTYLE | SHAPE_BROWSEIMAGE | SHAPE_CLASS_STAR,
         [&](DialogDriver& dialog) {
             dialog.ClickAndDrive(IDC_SHAPE_BROWSE, [](DialogDriver& chooser) {
                 // Posted messages wait in the queue and are handled in order, so help is asked
                 // for before the chooser is cancelled.
                 chooser.Post(WM_COMMAND, MAKEWPARAM(pshHelp, BN_CLICKED));
                 chooser.Post(WM_COMMAND, IDCANCEL);
             });
             dialog.Click(IDCANCEL);
         });
    // In the order of the clicks: 8 is the effect dialog, 11 the gradient, 54 the colour, 12 the
    // transition dialog itself and 1 the chooser behind Browse.
    EXPECT_THAT(sink->Events,
                ElementsAre(Pair(8, -1), Pair(11, -1), Pair(54, -1), Pair(12, -1), Pair(1, -1)));
}

// A handler of the event puts settings through a settings object: the dialog shows them once it returns, and
// the host reads them back after OK.
TEST_F(Dialogs, ShowWhatAHelpHandlerPuts)
{
    constexpr COLORREF kAmber = RGB(250, 200, 0);
    const auto sink = HelpSink::On(server_);
    server_->put_ShowHelpButton(VARIANT_TRUE);
    const auto text = Text();
    sink->OnEvent = [&] {
        text->put_TextStyle(5);
        text->put_WordWrap(VARIANT_TRUE);
        text->put_ShadowColor(kAmber);
        text->put_ShadowYDepth(33);
    };
    Confirm(&IVELMRasterDlgEfx::ShowTextDlg, TEXT_STYLE | TEXT_WORDWRAP | TEXT_SHADOWCOLOR | TEXT_SHADOW_X_Y,
            [](DialogDriver& dialog) {
                // The depth field starts disabled and must be usable after the handler's puts, so
                // the dialog has to refresh the state of its controls as well as their values.
                EXPECT_FALSE(dialog.Item(IDC_TEXT_SHADOW_Y).IsEnabled());
                AskForHelp(dialog);
                EXPECT_EQ(dialog.Item<wnd::ComboBox>(IDC_TEXT_STYLE).SelectedData(), 5);
                EXPECT_TRUE(dialog.Item(IDC_TEXT_SHADOW_Y).IsEnabled());
                EXPECT_TRUE(dialog.Item<wnd::Button>(IDC_TEXT_WORD_WRAP).IsChecked());
                EXPECT_GT(dialog.Screenshot(IDC_TEXT_SHADOW_COLOR).Count(kAmber), 0);
                EXPECT_EQ(dialog.Item(IDC_TEXT_SHADOW_Y).Text(), "33");
            });
    // OK must hand back the handler's values and not those that the dialog opened with.
    EXPECT_EQ(Read(text, &IVELMRasterTextEfx::get_TextStyle), 5);
    EXPECT_TRUE(Read(text, &IVELMRasterTextEfx::get_WordWrap));
    EXPECT_EQ(static_cast<COLORREF>(Read(text, &IVELMRasterTextEfx::get_ShadowColor)), kAmber);
    EXPECT_EQ(Read(text, &IVELMRasterTextEfx::get_ShadowYDepth), 33);
}

// While the gradient dialog is open, the handler may not replace bitmaps or open a second gradient
// dialog, but a text dialog may open and be confirmed.
TEST_F(Dialogs, RefuseWhatWouldFreeOrReopenWhatIsInUse)
{
    const auto sink = HelpSink::On(server_);
    sink->OnEvent = [&] {
        EXPECT_EQ(server_->put_Bitmap(0), static_cast<HRESULT>(0x800A0000 | 20016));
        EXPECT_EQ(Text()->put_ForegroundBitmap(0), static_cast<HRESULT>(0x800A0000 | 20016));
        short result = 0;
        EXPECT_EQ(server_->ShowGradientDlg(0, &result), static_cast<HRESULT>(0x800A0000 | 20150));
        Confirm(&IVELMRasterDlgEfx::ShowTextDlg, 0, [](DialogDriver&) {});
    };
    ShowGradientWithHelp(AskForHelp);
    // One event proves that the handler ran, and with it the expectations inside it. The put that
    // follows succeeds because the dialog has closed.
    EXPECT_EQ(sink->Events.size(), 1U);
    EXPECT_EQ(server_->put_Bitmap(0), S_OK);
}

TEST_F(Dialogs, OutliveTheHostsLastReference)
{
    const auto sink = HelpSink::On(server_);
    // Drops the fixture's reference while the method is still running, so the server has to keep
    // itself alive until the method returns.
    sink->OnEvent = [&] { server_.reset(); };
    server_->put_ShowHelpButton(VARIANT_TRUE);
    // Show is used and not Confirm, which would read the status from a server that is no longer
    // there.
    const short result =
        Show(&IVELMRasterDlgEfx::ShowGradientDlg, GRADIENT_CLASS_LINEAR, [](DialogDriver& dialog) {
            AskForHelp(dialog);
            EXPECT_FALSE(ServerCanUnload());
            dialog.Click(IDOK);
        });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(ServerCanUnload());
}

} // namespace
