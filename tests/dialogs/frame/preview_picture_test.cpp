/*
 * Compares previews, painted by a PreviewPicture directly or by the dialogs, with the same image
 * painted whole. The first tests change the record between two paints, to tell a picture that is
 * kept from one that is read again. The later ones open dialogs over a large photograph and take
 * snapshots of the preview control, which they compare with a backdrop drawn anew or sample at one
 * pixel near the corner. In the last test a help handler and a browse button change the image
 * while the dialog holds the same record.
 */
#include "dialogs/frame/preview_backdrop.h"
#include "dialogs/frame/preview_picture.h"
#include "dialogs/start/entry_points.h"
#include "resources/effect_dialog_ids.h"
#include "resources/gradient_dialog_ids.h"
#include "resources/shape_dialog_ids.h"
#include "resources/text_dialog_ids.h"
#include "resources/transition_dialog_ids.h"
#include "tests/dialogs/image_browsing.h"
#include "tests/dialogs/preview/during_preview.h"
#include "tests/support/kernel_pictures.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr SIZE kPhotograph{4000, 3000};
constexpr int kSampleInset = 20; // where the Shape, Gradient and Text dialogs draw their sample

// What painting all of the image into `to` shows on a canvas of that size.
std::vector<COLORREF> PaintedWhole(SIZE canvasSize, const KernelBitmap& image, const RECT& to)
{
    const Canvas canvas(canvasSize);
    EXPECT_EQ(KrnPaintToDc(canvas.Dc(), &image, nullptr, nullptr, &to, nullptr, SRCCOPY), RESULT_SUCCESS);
    return canvas.Pixels();
}

TEST(PreviewPicture, PaintsWhatTheWholeImageShowsWhereverItLands)
{
    // Every level moves towards the middle, 0 to 64 and 255 to 191, so a paint that ignored the
    // table would differ from one that used it.
    std::array<BYTE, 256> levels{};
    for (int level = 0; level < 256; ++level)
        levels[level] = static_cast<BYTE>(level / 2 + 64);
    struct Case {
        SIZE Size;
        int Depth;
        int View;
        bool Levels;
        RECT To;
    };
    // The cases shrink and enlarge, run from 1 to 32 bits, turn the view and stretch out of
    // proportion, such as 31 by 17 to 119 by 88.
    for (const Case& c : {Case{{400, 300}, 24, KRN_VIEW_TOP_LEFT, false, {13, 7, 110, 68}},
                          Case{{31, 17}, 24, KRN_VIEW_TOP_LEFT, false, {1, 2, 120, 90}},
                          Case{{300, 200}, 8, KRN_VIEW_RIGHT_TOP, false, {40, 3, 101, 90}},
                          Case{{257, 190}, 32, KRN_VIEW_BOTTOM_RIGHT, true, {0, 0, 119, 77}},
                          Case{{200, 150}, 1, KRN_VIEW_TOP_LEFT, false, {9, 9, 90, 70}}}) {
        SCOPED_TRACE(testing::Message() << c.Depth << " bits, view " << c.View);
        krn::OwnedBitmap image;
        MakePatternedPicture(image.get(), c.Size, c.Depth, c.View);
        if (c.Levels) {
            image.get()->Flags |= KRN_BITMAP_USES_LUT;
            // The record borrows the table, which has to live for as long as the record is
            // painted.
            image.get()->Lut = levels.data();
        }
        const auto expected = PaintedWhole({130, 100}, *image.get(), c.To);

        PreviewPicture picture;
        // As large as the canvas in PaintedWhole, so the comparison also covers the pixels around
        // the target, which no paint may touch.
        const Canvas canvas({130, 100});
        EXPECT_NE(picture.ScaledFor(canvas.Dc(), image.get(), gdi::SizeOf(c.To)), nullptr);
        EXPECT_EQ(picture.Paint(canvas.Dc(), *image.get(), c.To), RESULT_SUCCESS);
        EXPECT_TRUE(canvas.Pixels() == expected);
    }
}

// Pixels written in place are not seen until the record changes: that is what keeps a redraw cheap.
TEST(PreviewPicture, ReadsTheImageOnceAndAgainWhenItsRecordChanges)
{
    constexpr RECT kTo{0, 0, 40, 30};
    std::array<BYTE, 256> levels{};
    levels.fill(200);
    // Each change touches another part of the record: its pixels and size, its view, or its flags
    // and levels.
    const std::function<void(KernelBitmap&)> changes[] = {
        [](KernelBitmap& image) {
            // The old pixels are disposed of before the record, at the same address, is set up
            // with new ones.
            KrnDisposeBitmap(&image);
            KrnNewBitmap(&image, sizeof image, KRN_MEMORY_CONVENTIONAL, 80, 60, 24, KRN_ORDER_BGR, nullptr,
                         KRN_VIEW_TOP_LEFT, nullptr, 0);
            KrnFillColor(&image, kBlue);
        },
        [](KernelBitmap& image) { image.ViewPerspective = KRN_VIEW_BOTTOM_RIGHT; },
        [&](KernelBitmap& image) {
            image.Flags |= KRN_BITMAP_USES_LUT;
            image.Lut = levels.data();
        },
    };
    // Each change gets a fresh image and picture, so nothing kept from the round before can help
    // it pass.
    for (const auto& change : changes) {
        krn::OwnedBitmap image;
        MakePicture(image.get(), "rrrr/rrrr/gggg");
        PreviewPicture picture;
        const Canvas canvas(gdi::SizeOf(kTo));
        picture.Paint(canvas.Dc(), *image.get(), kTo);
        const auto first = PaintedWhole(canvas.Size(), *image.get(), kTo);
        EXPECT_TRUE(canvas.Pixels() == first);

        // The white pixel is written without a change to the record, so the next paint must still
        // match the first one. After the change of view, which keeps the pixels, it has to appear
        // as well.
        KrnStorePixel(image.get(), 0, 0, kWhite);
        picture.Paint(canvas.Dc(), *image.get(), kTo);
        EXPECT_TRUE(canvas.Pixels() == first);

        change(*image.get());
        picture.Paint(canvas.Dc(), *image.get(), kTo);
        EXPECT_TRUE(canvas.Pixels() == PaintedWhole(canvas.Size(), *image.get(), kTo));
    }
    // In place, the levels change what the record shows as well.
    krn::OwnedBitmap image;
    MakePicture(image.get(), "rg/bw");
    image.get()->Flags |= KRN_BITMAP_USES_LUT;
    image.get()->Lut = levels.data();
    PreviewPicture picture;
    const Canvas canvas(gdi::SizeOf(kTo));
    picture.Paint(canvas.Dc(), *image.get(), kTo);
    // Flag and pointer stay as they are, and only the 256 bytes behind the pointer go from 200 to
    // 10. The picture has to notice a change in these bytes too, or the pixel below would stay at
    // 200.
    levels.fill(10);
    picture.Paint(canvas.Dc(), *image.get(), kTo);
    EXPECT_EQ(canvas.Pixel(0, 0), RGB(10, 10, 10));
}

// Against the fitted picture drawn from all of the photograph, as the backdrop has it.
TEST(PreviewPictures, ShowAPhotographInEveryDialogAsTheWholeImageShowsIt)
{
    krn::OwnedBitmap image;
    MakePatternedPicture(image.get(), kPhotograph);
    // Draws the expected preview at the size of the snapshot, gray first and the fitted image over
    // it, and compares the parts outside the sample.
    const auto expectBackdrop = [&](const DialogDriver& dialog, int previewId, int sampleInset) {
        const auto preview = dialog.Item(previewId);
        const Canvas shown = Snapshot(preview);
        const RECT area = preview.ClientRect();
        Canvas expected(shown.Size());
        DlgFillSolidRect(expected.Dc(), area, kPreviewGray);
        DlgDrawFittedImage(expected.Dc(), area, *image.get());
        // The sample covers some of the picture.
        const RECT sample = gdi::Inflated(area, -sampleInset, -sampleInset);
        // Four strips around the sample, which overlap at the corners. With an inset of 20 each of
        // them is 20 pixels deep.
        for (const RECT part :
             {RECT{0, 0, area.right, sample.top}, RECT{0, sample.bottom, area.right, area.bottom},
              RECT{0, 0, sample.left, area.bottom}, RECT{sample.right, 0, area.right, area.bottom}})
            EXPECT_TRUE(shown.Pixels(part) == expected.Pixels(part)) << previewId;
        EXPECT_EQ(shown.Count(kMarker), 0);
    };
    // Once it shows, and again after what the script does.
    const auto check = [&](const std::function<int()>& show, int previewId, int sampleInset,
                           const std::function<void(const DialogDriver&)>& script) {
        // The checks run inside the script, while the dialog is open. The IDCANCEL at its end is
        // what lets `show` return.
        DriveDialog(show, [&](DialogDriver& dialog) {
            expectBackdrop(dialog, previewId, sampleInset);
            script(dialog);
            expectBackdrop(dialog, previewId, sampleInset);
            dialog.Send(WM_COMMAND, IDCANCEL);
        });
    };
    const auto redraw = [](int buttonId) {
        // Copies buttonId, since the function runs after the call that made it has ended. The
        // command is posted, so it reaches the dialog through its message loop, and Settle comes
        // before the next snapshot.
        return [buttonId](const DialogDriver& dialog) {
            dialog.Post(WM_COMMAND, buttonId);
            dialog.Settle();
        };
    };

    ShapeDlgParams shape{.Size = sizeof shape,
                         .Bitmap = image.get(),
                         .ShapeStyle = 2000,
                         .FillStyle = 1,
                         .UIFlags = SHAPE_SHOW_PREVIEW | 0x3FF80000};
    check([&] { return DlgShowShape(nullptr, &shape); }, IDC_SHAPE_PREVIEW, kSampleInset,
          redraw(IDC_SHAPE_PREVIEW_BUTTON));
    GradientDlgParams gradient{.Size = sizeof gradient,
                               .Bitmap = image.get(),
                               .GradientStyle = 1000,
                               .StartColor = kRed,
                               .EndColor = kBlue,
                               .Steps = 16,
                               .UIFlags = GRADIENT_SHOW_PREVIEW | 0xF80};
    check([&] { return DlgShowGradient(nullptr, &gradient); }, IDC_GRADIENT_PREVIEW, kSampleInset,
          redraw(IDC_GRADIENT_PREVIEW_BUTTON));
    TextDlgParams text{
        .Size = sizeof text, .Bitmap = image.get(), .Color = kRed, .UIFlags = TEXT_SHOW_PREVIEW};
    check([&] { return DlgShowText(nullptr, &text); }, IDC_TEXT_PREVIEW, kSampleInset,
          redraw(IDC_TEXT_PREVIEW_BUTTON));
    TransitionDlgParams transition{.Size = sizeof transition,
                                   .Bitmap = image.get(),
                                   .TransitionStyle = 3,
                                   .EffectStyle = 2000,
                                   .Grain = 40,
                                   .Delay = QueuedAction::kStepDelayMs,
                                   .MaxPass = 1,
                                   .UIFlags = TRANSITION_SHOW_PREVIEW};
    // The play begins and ends on the picture.
    check([&] { return DlgShowTransition(nullptr, &transition); }, IDC_TRANSITION_PREVIEW, 0,
          redraw(IDC_TRANSITION_PREVIEW_BUTTON));
}

// Inside the picture and outside any sample.
COLORREF PictureCorner(const DialogDriver& dialog, int previewId)
{
    // The fitted image begins 4 pixels inside its area, as the backdrop tests have it from 10 to
    // 14, and the samples begin at 20, so 6 lies between the two.
    constexpr int kInside = 6;
    return Snapshot(dialog.Item(previewId)).Pixel(kInside, kInside);
}

// The user data has to point to an initialized KernelBitmap. It gets its new pixels at the same
// address, so a dialog cannot tell the change from the pointer. 80 by 60 has the photograph's
// shape of 4 to 3, which keeps the fit, and so the place of PictureCorner, as it was.
void CALLBACK PutAnotherImage(UINT /*dlgFrom*/, int /*controlId*/, void* image)
{
    auto& record = *static_cast<KernelBitmap*>(image);
    KrnDisposeBitmap(&record);
    KrnNewBitmap(&record, sizeof record, KRN_MEMORY_CONVENTIONAL, 80, 60, 24, KRN_ORDER_BGR, nullptr,
                 KRN_VIEW_TOP_LEFT, nullptr, 0);
    KrnFillColor(&record, kBlue);
}

// A host that changes the record while it is asked for help, and a record that is both backdrop and letters.
TEST(PreviewPictures, ShowAnotherImageThatTheRecordIsGiven)
{
    krn::OwnedBitmap image;
    MakePatternedPicture(image.get(), kPhotograph);
    // With one plain color, a single pixel is enough to tell which image is shown.
    KrnFillColor(image.get(), kRed);
    GradientDlgParams gradient{.Size = sizeof gradient,
                               .Bitmap = image.get(),
                               .GradientStyle = 1000,
                               .Steps = 16,
                               .UIFlags = GRADIENT_SHOW_PREVIEW | 0xF80,
                               .HelpProc = PutAnotherImage,
                               .HelpUserData = image.get()};
    DriveDialog([&] { return DlgShowGradient(nullptr, &gradient); },
                [&](DialogDriver& dialog) {
                    EXPECT_EQ(PictureCorner(dialog, IDC_GRADIENT_PREVIEW), kRed);
                    // Help puts the blue image into the record and the preview button asks for a
                    // redraw. Blue is expected only after both.
                    dialog.Click(IDHELP);
                    dialog.Click(IDC_GRADIENT_PREVIEW_BUTTON);
                    EXPECT_EQ(PictureCorner(dialog, IDC_GRADIENT_PREVIEW), kBlue);
                    dialog.Send(WM_COMMAND, IDCANCEL);
                });

    // Backdrop and letters share one record, so browsing for a letter image replaces the backdrop
    // as well. The record still holds the blue image, as ending the first dialog with IDCANCEL did
    // not bring the red one back.
    TextDlgParams text{.Size = sizeof text,
                       .Bitmap = image.get(),
                       .ForegroundBitmap = image.get(),
                       .EnableUseForegroundImage = TRUE,
                       .UIFlags = TEXT_SHOW_PREVIEW | TEXT_AUTOPREVIEW | TEXT_FOREIMAGE | TEXT_BROWSEIMAGE};
    DriveDialog([&] { return DlgShowText(nullptr, &text); },
                [&](DialogDriver& dialog) {
                    EXPECT_EQ(PictureCorner(dialog, IDC_TEXT_PREVIEW), kBlue);
                    BrowseToPicture(dialog, IDC_TEXT_BROWSE, kGreen);
                    EXPECT_EQ(PictureCorner(dialog, IDC_TEXT_PREVIEW), kGreen);
                    dialog.Send(WM_COMMAND, IDCANCEL);
                });
    // The font field started out empty, so a font in it now was put there while the dialog ran,
    // and it is deleted here.
    DeleteObject(text.Font);
}

} // namespace
