/*
 * Plays effects and transitions onto small canvases and compares them with pictures painted by
 * hand. A 2x2 bitmap is stretched over a 16x16 target, so each of its pixels becomes an 8x8
 * quarter that PictureOf can paint with plain fills. Request carries the arguments a test changes,
 * and Play hands them to the front end. A status callback that refuses shows whether an effect was
 * reached at all, and a step wait that takes pictures records a play frame by frame. Both are
 * installed for a scope only and must not outlive it.
 */
#include "engine/effect_front_ends.h"
#include "engine/effects/step_wait.h"
#include "engine/paint_mapping.h"
#include "libraries/kernel/owners.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/handles.h"
#include "tests/engine/painter_checks.h"
#include "tests/support/canvas.h"
#include "tests/support/kernel_pictures.h"
#include "tests/support/printers.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr SIZE kSize{24, 20};
constexpr RECT kTarget{4, 2, 20, 18};
constexpr int kPlainCopy = 1000;
// Five levels off pure green in each channel, so it equals the bitmap's green only after a match
// against the palette.
constexpr COLORREF kNearlyGreen = RGB(5, 250, 5);

// Row by row.
using Quarters = std::array<COLORREF, 4>;
constexpr Quarters kQuarters{kRed, kGreen, kBlue, kWhite};

// Paints the expected result. Whatever visible cuts away keeps the canvas's initial colour, which
// is how clipped and transparent parts are expected to look.
Canvas PictureOf(const Quarters& quarters, const RECT& visible = kTarget)
{
    Canvas picture(kSize);
    for (int index = 0; index < 4; ++index) {
        // Index 3 gives column 1 and row 1, so the last quarter starts at (12, 10).
        const RECT quarter = gdi::RectAt({4 + index % 2 * 8, 2 + index / 2 * 8}, {8, 8});
        picture.Fill(quarters[index], gdi::Intersection(quarter, visible));
    }
    return picture;
}

// Ends a play at its first progress report, so RESULT_USER_ABORT proves that an effect had begun.
int CALLBACK Refuse(int /*percent*/, void* /*userData*/) { return RESULT_USER_ABORT; }

// The defaults describe a plain, complete play. Tests override single members with designated
// initializers, which must follow the order of declaration.
struct Request {
    RECT Target = kTarget;
    const RECT* TargetClip = nullptr;
    const RECT* SourceClip = nullptr;
    std::optional<COLORREF> Transparent;
    int Grain = 1;
    UINT Pass = 1;
    UINT MaxPass = 0;
};

class BitmapEffect : public testing::Test {
protected:
    BitmapEffect() { MakeBitmap(24); }

    // With a palette, the quarters are its first four entries.
    void MakeBitmap(int bitsPerPixel)
    {
        // RGBQUAD lists blue first, so {0, 0, 255} is red. The other 252 entries are black.
        const RGBQUAD palette[256] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {255, 255, 255}};
        // The constructor has already made a 24-bit bitmap when a test asks for another depth, so
        // the old pixels are released first.
        KrnDisposeBitmap(bitmap_.get());
        KrnNewBitmap(bitmap_.get(), sizeof(KernelBitmap), KRN_MEMORY_CONVENTIONAL, 2, 2, bitsPerPixel,
                     KRN_ORDER_BGR, palette, KRN_VIEW_TOP_LEFT, nullptr, 0);
        for (int index = 0; index < 4; ++index)
            KrnStorePixel(bitmap_.get(), index / 2, index % 2, kQuarters[index]);
    }

    // An absent Transparent becomes a FALSE flag with colour 0, so black can still be asked for as
    // a real transparent colour.
    int Play(HDC dc, const Request& request = {})
    {
        return EfxPaintBitmapEffect(dc, bitmap_.get(), nullptr, request.SourceClip, &request.Target,
                                    request.TargetClip, kPlainCopy, request.Grain, 0, 0, 0, request.Pass,
                                    request.MaxPass, request.Transparent.has_value(),
                                    request.Transparent.value_or(0), 0, 0, SRCCOPY);
    }

    // Uses a fresh canvas on each call, so nothing from an earlier play can hide a missing pixel.
    void ExpectPlayed(const Request& request, const Canvas& expected)
    {
        const Canvas canvas(kSize);
        EXPECT_EQ(Play(canvas.Dc(), request), RESULT_SUCCESS);
        ExpectSamePicture(canvas, expected);
    }

    krn::OwnedBitmap bitmap_;
};

TEST_F(BitmapEffect, StretchesTheBitmapAndPlaysOnlyWhatTheClipsLeave)
{
    // The right edge lies beyond both target and canvas, which leaves columns 7 to 19 and rows 5
    // to 12.
    constexpr RECT kClip{7, 5, 30, 13};
    // Reaches past the 2x2 bitmap, so only its pixel in row 1, column 1 is left: the white
    // quarter.
    constexpr RECT kLastPixel{1, 1, 9, 9};
    ExpectPlayed({}, PictureOf(kQuarters));
    ExpectPlayed({.TargetClip = &kClip}, PictureOf(kQuarters, kClip));
    ExpectPlayed({.SourceClip = &kLastPixel}, PictureOf({kMarker, kMarker, kMarker, kWhite}));
    ExpectRespectForTheContext(kSize, [&](HDC dc) { return Play(dc); });

    // A picture of this whole size could not be made.
    const Canvas canvas(kSize);
    // Each bitmap pixel covers 30005 canvas pixels here, so the whole canvas lies inside the first
    // one and turns red.
    EXPECT_EQ(Play(canvas.Dc(), {.Target = {-10, -10, 60000, 60000}}), RESULT_SUCCESS);
    ExpectSamePicture(canvas, Canvas(kSize, kRed));
}

TEST_F(BitmapEffect, ReachesTheEffectOnlyWithSomethingToShow)
{
    // From here on a started effect returns RESULT_USER_ABORT, so RESULT_SUCCESS below means that
    // nothing was played.
    const krn::ScopedStatusCallback callback(Refuse, nullptr);
    const Canvas canvas(kSize);
    EXPECT_EQ(Play(canvas.Dc()), RESULT_USER_ABORT);
    // One target lies right of the 24-pixel canvas, one has no width, and two have their edges the
    // wrong way round.
    for (const RECT& invisible : {RECT{30, 0, 40, 10}, {4, 2, 4, 18}, {4, 18, 20, 10}, {20, 2, 4, 18}})
        EXPECT_EQ(Play(canvas.Dc(), {.Target = invisible}), RESULT_SUCCESS) << invisible;

    EXPECT_EQ(Play(nullptr), RESULT_INVALID_PARAMETER);
    // The target is empty as well, yet the bad grain is reported: arguments are checked before
    // visibility.
    EXPECT_EQ(Play(canvas.Dc(), {.Target = {}, .Grain = 0}), RESULT_INVALID_PARAMETER);
    EXPECT_EQ(Play(canvas.Dc(), {.Pass = 3, .MaxPass = 2}), RESULT_INVALID_PARAMETER);
    KrnDisposeBitmap(bitmap_.get());
    EXPECT_EQ(Play(canvas.Dc()), RESULT_INVALID_PARAMETER);
    ExpectSamePicture(canvas, Canvas(kSize));
}

TEST_F(BitmapEffect, TransparentColorIsMatchedThroughThePaletteOnlyWhereThereIsOne)
{
    const Canvas withoutGreen = PictureOf({kRed, kMarker, kBlue, kWhite});
    ExpectPlayed({.Transparent = kGreen}, withoutGreen);
    // At 24 bits there is no palette to match against, so the near miss leaves green visible. At 8
    // bits the same colour finds entry 1.
    ExpectPlayed({.Transparent = kNearlyGreen}, PictureOf(kQuarters));
    MakeBitmap(8);
    ExpectPlayed({.Transparent = kNearlyGreen}, withoutGreen);
    ExpectPlayed({.Transparent = PALETTEINDEX(1)}, withoutGreen);

    COLORREF color = kGreen;
    // A refused match must leave the caller's colour as it was.
    EXPECT_EQ(EfxMatchPaletteIndex(nullptr, &color), RESULT_INVALID_PARAMETER);
    EXPECT_EQ(color, kGreen);
}

TEST_F(BitmapEffect, TransparentColorGoesThroughTheColorTableWithThePixels)
{
    // Only the first level is set to 40 and the last to 200. The quarters use no levels but 0 and
    // 255, so green (0, 255, 0) is shown as (40, 200, 40).
    std::array<BYTE, 256> lut{40};
    lut.back() = 200;
    const Canvas expected = PictureOf({kMarker, RGB(40, 200, 40), RGB(40, 40, 200), RGB(200, 200, 200)});
    MakeBitmap(8);
    bitmap_.get()->Flags |= KRN_BITMAP_USES_LUT;
    bitmap_.get()->Lut = lut.data();
    // The transparent colour is named as it is before the table is applied. Red still finds its
    // quarter although the table would turn it into (200, 40, 40).
    ExpectPlayed({.Transparent = kRed}, expected);
    ExpectPlayed({.Transparent = PALETTEINDEX(0)}, expected);
}

TEST_F(BitmapEffect, BorrowedPaletteStaysWithItsContext)
{
    const Canvas canvas(kSize);
    const gdi::Palette palette(CreateHalftonePalette(canvas.Dc()));
    const gdi::ScopedPalette selection(canvas.Dc(), palette.get(), gdi::PaletteRole::Background);
    // Returns the flags as they were, for the restore below.
    const UINT flags = KrnSetDisplayFlags(KRN_DISPLAY_USE_DC_PALETTE, KRN_DISPLAY_USE_DC_PALETTE);
    MakeBitmap(8);
    EXPECT_EQ(Play(canvas.Dc(), {.Transparent = kBlue}), RESULT_SUCCESS);
    // Restores all flags and checks on the way that the play left the palette flag set.
    EXPECT_EQ(KrnSetDisplayFlags(~0U, flags), flags | KRN_DISPLAY_USE_DC_PALETTE);
    // The palette belongs to the context, so the play may use it but must not delete it.
    EXPECT_EQ(GetObjectType(palette.get()), DWORD{OBJ_PAL});
    ExpectSamePicture(canvas, PictureOf({kRed, kGreen, kMarker, kWhite}));
}

TEST_F(BitmapEffect, SurvivesFailures)
{
    // Only the palette makes this the bitmap's green.
    MakeBitmap(8);
    ExpectSoundFailures(kSize, OnFailure::Untouched,
                        [&](HDC dc) { return Play(dc, {.Transparent = kNearlyGreen}); });
}

// Receives a pointer to a std::function as user data, so that object has to live as long as the
// wait is installed.
void CALLBACK RunAtStep(UINT /*milliseconds*/, void* action)
{
    (*static_cast<std::function<void()>*>(action))();
}

// What the canvas shows after each step of a play, through the thread's own wait.
std::vector<std::vector<COLORREF>> FramesOf(const Canvas& canvas, const std::function<int()>& play)
{
    std::vector<std::vector<COLORREF>> frames;
    // Declared before the scoped wait, and so destroyed after it: the installed pointer never
    // dangles.
    std::function<void()> capture = [&] { frames.push_back(canvas.Pixels()); };
    const ScopedStepWait capturing(RunAtStep, &capture);
    EXPECT_EQ(play(), RESULT_SUCCESS);
    // A play may end without a wait after its last step, so the final picture is added by hand.
    frames.push_back(canvas.Pixels());
    return frames;
}

// A picture of what the bitmap shows stretched into the area stands in for it, frame by frame, whatever the
// bitmap's depth, orientation and levels, and the transparent colour keeps its meaning.
TEST(ShownBitmapEffect, PlaysTheFramesOfTheBitmapItself)
{
    // 97 by 61 pixels, no whole fraction of the 400x300 bitmap, so a different choice of pixels
    // while stretching would show up in the frames.
    constexpr RECT kArea{5, 7, 102, 68};
    std::array<BYTE, 256> inverted{};
    for (int level = 0; level < 256; ++level)
        inverted[level] = static_cast<BYTE>(255 - level);
    struct Case {
        int Depth;
        int View;
        bool Levels;
        std::optional<COLORREF> Transparent;
    };
    // Between them the cases cover depths with and without a palette, turned and flipped views,
    // levels, and a transparent colour given both as RGB and as a palette index.
    for (const Case& c :
         {Case{24, KRN_VIEW_TOP_LEFT, false, {}}, Case{8, KRN_VIEW_RIGHT_TOP, false, RGB(3, 5, 2)},
          Case{8, KRN_VIEW_TOP_LEFT, true, PALETTEINDEX(7)}, Case{32, KRN_VIEW_BOTTOM_LEFT, true, {}},
          Case{1, KRN_VIEW_TOP_LEFT, false, {}}}) {
        SCOPED_TRACE(testing::Message() << c.Depth << " bits, view " << c.View);
        krn::OwnedBitmap image;
        MakePatternedPicture(image.get(), {400, 300}, c.Depth, c.View);
        if (c.Levels) {
            image.get()->Flags |= KRN_BITMAP_USES_LUT;
            image.get()->Lut = inverted.data();
        }
        krn::OwnedBitmap shown;
        ASSERT_EQ(shown.Allocate(gdi::SizeOf(kArea), 24), RESULT_SUCCESS);
        {
            // The inner scope releases the context before the picture is handed to an effect.
            const krn::BitmapDc dc(KrnGetBitmapDc(shown.get()));
            const RECT whole = gdi::RectOf(gdi::SizeOf(kArea));
            ASSERT_EQ(KrnPaintToDc(dc.get(), image.get(), nullptr, nullptr, &whole, nullptr, SRCCOPY),
                      RESULT_SUCCESS);
        }
        for (const int style : {2000, 5000, 8000, 13002}) {
            SCOPED_TRACE(style);
            // With nullptr the effect works from the bitmap itself, which gives the reference.
            // With a picture, the bitmap is still passed along.
            const auto frames = [&](const KernelBitmap* from) {
                const Canvas canvas({110, 80});
                return FramesOf(canvas, [&] {
                    return EfxPaintShownBitmapEffect(canvas.Dc(), image.get(), from, &kArea, style, 16, 1, 0,
                                                     0, 1, 1, c.Transparent.has_value(),
                                                     c.Transparent.value_or(0), 0, 0, SRCCOPY);
                });
            };
            const auto expected = frames(nullptr);
            // Guards the comparison below: two plays that both showed next to nothing would be
            // equal too.
            ASSERT_GT(expected.size(), 3U);
            EXPECT_TRUE(frames(shown.get()) == expected);
        }
    }
}

// In the first case the scale is one half. Columns 3 and 7 land on 1.5 and 3.5 and become 2 and 4.
// Rows are measured from the bottom: 20 - 3 = 17 gives 8.5, rounded to 9, so the top is 10 - 9 =
// 1, and 20 - 7 = 13 gives 7, so the bottom is 3.
TEST(PaintMapping, SourceClipLandsRoundedUpFromTheLeftAndTheBottom)
{
    const struct {
        SIZE Size;
        int View;
        RECT SourceClip, Target, Visible;
    } cases[] = {
        {{20, 20}, KRN_VIEW_TOP_LEFT, {3, 3, 7, 7}, {0, 0, 10, 10}, {2, 1, 4, 3}},
        {{20, 10}, KRN_VIEW_BOTTOM_LEFT, {0, 0, 20, 2}, {5, 5, 25, 15}, {5, 13, 25, 15}},
        {{20, 10}, KRN_VIEW_LEFT_TOP, {0, 0, 4, 10}, {0, 0, 10, 20}, {0, 0, 10, 4}},
        {{90000, 90000},
         KRN_VIEW_TOP_LEFT,
         {45000, 0, 90000, 30000},
         {0, 0, 60000, 60000},
         {30000, 0, 60000, 20000}},
    };
    // The flipped case puts stored rows 0 to 2 at the bottom of the target, and the turned one
    // makes rows out of stored columns. In the last, 45000 * 60000 is 2,700,000,000, more than a
    // signed 32-bit product can hold.
    for (const auto& [size, view, sourceClip, target, expected] : cases) {
        const KernelBitmap bitmap{
            .Size = sizeof bitmap, .Width = size.cx, .Height = size.cy, .ViewPerspective = view};
        RECT visible{};
        EfxMapPaintRect(&bitmap, nullptr, &sourceClip, &target, nullptr, &visible);
        EXPECT_EQ(visible, expected);
    }
}

// Goes from red to blue. With transparent set, red is the colour left out.
int PlayTransition(HDC dc, UINT fillStyle, UINT steps = 4, const RECT* rect = &kTarget,
                   BOOL transparent = FALSE)
{
    return EfxPaintTransition(dc, fillStyle, kRed, kBlue, steps, rect, kPlainCopy, 1, 0, 0, 0, 1, 0,
                              transparent, kRed, 0, 0, SRCCOPY);
}

TEST(Transition, BringsInASolidColorAHatchOrAGradient)
{
    const Canvas canvas(kSize);
    // Red is transparent here, so only the blue hatch lines may reach the canvas.
    EXPECT_EQ(PlayTransition(canvas.Dc(), 3, 0, &kTarget, TRUE), RESULT_SUCCESS);
    EXPECT_EQ(HatchLines(canvas, gdi::TopLeft(kTarget), kBlue), "/");
    EXPECT_EQ(canvas.Count(kRed), 0);
    // The solid fill must also cover the lines left by the hatch, since the canvas is used again.
    EXPECT_EQ(PlayTransition(canvas.Dc(), 0), RESULT_SUCCESS);
    ExpectSamePicture(canvas, PictureOf({kRed, kRed, kRed, kRed}));
    // Two steps split the target into a red left half and a blue right half.
    EXPECT_EQ(PlayTransition(canvas.Dc(), 1000, 2), RESULT_SUCCESS);
    ExpectSamePicture(canvas, PictureOf({kRed, kBlue, kRed, kBlue}));
}

TEST(Transition, PassesOnRefusalsAndSurvivesFailures)
{
    // Comes before the callback is installed, because Refuse would turn each of these plays into
    // an abort.
    ExpectSoundFailures(kSize, OnFailure::Untouched, [](HDC dc) { return PlayTransition(dc, 3000); });

    const krn::ScopedStatusCallback callback(Refuse, nullptr);
    const Canvas canvas(kSize);
    const RECT bottomUp{4, 18, 20, 2};
    EXPECT_EQ(PlayTransition(canvas.Dc(), 0), RESULT_USER_ABORT);
    // An upside-down rectangle shows nothing, so the play succeeds without reaching the callback.
    EXPECT_EQ(PlayTransition(canvas.Dc(), 0, 4, &bottomUp), RESULT_SUCCESS);
    EXPECT_EQ(PlayTransition(canvas.Dc(), 0, 4, nullptr), RESULT_INVALID_PARAMETER);
    EXPECT_EQ(PlayTransition(canvas.Dc(), 7), RESULT_INVALID_PARAMETER);
    EXPECT_EQ(PlayTransition(canvas.Dc(), 1000, 257), RESULT_INVALID_PARAMETER);
    ExpectSamePicture(canvas, Canvas(kSize));
}

} // namespace
