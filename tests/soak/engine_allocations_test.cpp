// Every style of the engine and the painters, under random settings, with the first, the second, the
// third... allocation failing: a failure code or the right picture, and nothing leaked.
#include "engine/effect_front_ends.h"
#include "engine/gradient_painter.h"
#include "engine/shape_painter.h"
#include "engine/text_painter.h"
#include "platform/gdi/handles.h"
#include "tests/engine/effects/all_styles.h"
#include "tests/soak/holdings.h"
#include "tests/soak/random_settings.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/canvas.h"

#include <iostream>
#include <span>

namespace {

constexpr SIZE kSize{44, 36};
constexpr RECT kArea{3, 2, 41, 33};
// An effect may allocate at every step, and each of those failures plays it again.
constexpr RECT kEffectArea{3, 2, 12, 9};

constexpr StyleRange kShapeStyles[] = {{1000, 1001}, {2000, 2001},   {3000, 3003},  {4000, 4003},
                                       {5000, 5011}, {6000, 6005},   {7000, 7012},  {8000, 8012},
                                       {9000, 9005}, {10000, 10002}, {11000, 11014}};
constexpr StyleRange kGradientStyles[] = {
    {1000, 1015}, {2000, 2007}, {3000, 3001}, {4000, 4001}, {5000, 5007}};
constexpr StyleRange kPatternStyles{0, 6};
constexpr StyleRange kTextStyles{0, 11};

class EngineAllocations : public testing::Test {
protected:
    using Painting = std::function<int(HDC)>;
    using MakePainting = std::function<Painting(int style, Dice& dice)>;

    EngineAllocations()
    {
        picture_.Paint([](int x, int y) { return RGB(x * 5, y * 7, 0); });
    }

    ~EngineAllocations() override
    {
        std::cout << testing::UnitTest::GetInstance()->current_test_info()->name() << ": " << failures_
                  << " failed allocations in " << paintings_ << " paintings\n";
    }

    void Sweep(std::span<const StyleRange> ranges, int variants, const MakePainting& make)
    {
        for (const StyleRange& range : ranges) {
            for (int style = range.First; style <= range.Last; ++style) {
                journal::BeginRound("style " + std::to_string(style));
                Dice dice(style);
                for (int variant = 0; variant < variants; ++variant)
                    Check(make(style, dice));
            }
        }
        EXPECT_GT(failures_, 0);
        EXPECT_TRUE(HeapsAreSound());
    }

    // The painters go on without this many of their first allocations, and draw something else.
    int dispensable_ = 0;
    Canvas picture_{kSize};

private:
    void Check(const Painting& paint)
    {
        journal::Note("painting " + std::to_string(++paintings_));
        Canvas canvas(kSize);
        ASSERT_EQ(paint(canvas.Dc()), RESULT_SUCCESS);
        const std::vector<COLORREF> usual = canvas.Pixels();
        int allocations = 0;
        EXPECT_EQ(LeftBehindBy([&] { allocations = FailEachAllocation(paint, canvas, usual); }), Holdings{});
        failures_ += allocations;
    }

    // Answers how many there are.
    int FailEachAllocation(const Painting& paint, Canvas& canvas, const std::vector<COLORREF>& usual) const
    {
        for (int skipped = 0;; ++skipped) {
            canvas.Fill(kMarker);
            const auto result = AllocationFailure::During(skipped, [&] { return paint(canvas.Dc()); });
            if (!result) return skipped;
            if (*result != RESULT_SUCCESS)
                EXPECT_EQ(*result, RESULT_NO_MEMORY) << "allocation " << skipped;
            else
                EXPECT_TRUE(skipped < dispensable_ || canvas.Pixels() == usual) << "allocation " << skipped;
        }
    }

    int paintings_ = 0;
    int failures_ = 0;
};

// What EfxPaintBitmapEffect and EfxPaintTransition take from `effectStyle` on.
auto RandomEffect(int style, Dice& dice)
{
    // Wine shifts a copy's dither pattern with the clip, so one pass of these depends on the rings it drew.
    const int passes = !kCircleAndEllipseStyles.Contains(style) && dice.OneIn(4) ? 3 : 1;
    const std::tuple effect{style,
                            dice.Between(2, 6),
                            0U,
                            dice.Between(1, 4),
                            dice.Between(0, 2),
                            dice.Between(1, passes),
                            passes,
                            dice.OneIn(4),
                            kRed,
                            dice.Between(0, 2),
                            kGreen,
                            dice.OneIn(8) ? SRCAND : SRCCOPY};
    journal::Note(testing::PrintToString(effect));
    return effect;
}

TEST_F(EngineAllocations, Effects)
{
    krn::OwnedBitmap image;
    Sweep(kStyleRanges, 1, [&](int style, Dice& dice) -> Painting {
        journal::Note(MakeRandomImage(image.get(), dice));
        return [&image, effect = RandomEffect(style, dice)](HDC dc) {
            const std::tuple where{dc, image.get(), nullptr, nullptr, &kEffectArea, nullptr};
            return std::apply(EfxPaintBitmapEffect, std::tuple_cat(where, effect));
        };
    });
}

TEST_F(EngineAllocations, Transitions)
{
    const auto make = [styles = AllStyles()](int fill, Dice& dice) -> Painting {
        return [fill, effect = RandomEffect(dice.OneOf(styles), dice)](HDC dc) {
            const std::tuple what{dc, fill, kRed, kBlue, 4, &kEffectArea};
            return std::apply(EfxPaintTransition, std::tuple_cat(what, effect));
        };
    };
    Sweep({&kPatternStyles, 1}, 3, make);
    Sweep(kGradientStyles, 3, make);
}

TEST_F(EngineAllocations, Gradients)
{
    Sweep(kGradientStyles, 3, [](int style, Dice& dice) -> Painting {
        return [style, steps = dice.Between(2, 40)](HDC dc) {
            return EfxPaintGradient(dc, &kArea, style, kRed, kBlue, steps);
        };
    });
}

TEST_F(EngineAllocations, Shapes)
{
    const gdi::Region region(CreateEllipticRgnIndirect(&kArea));
    Sweep(kShapeStyles, 6, [&](int style, Dice& dice) -> Painting {
        // Each painting draws the same settings from its own copy of the dice.
        return [&, style, start = Dice(dice.Bits())](HDC dc) {
            Dice own = start;
            const auto upTo = [&](int last) { return own.Between(0, last); };
            return EfxDrawShape(dc, style, &kArea, own.Color(), picture_.Dc(), &kEffectArea, upTo(4),
                                own.Color(), upTo(7), own.Color(), upTo(5), upTo(3), own.Color(), own.Color(),
                                upTo(2), upTo(3), own.Color(), own.Color(), upTo(2), upTo(3),
                                own.Between(-3, 3), own.Between(-3, 3), own.Color(), region.get());
        };
    });
}

TEST_F(EngineAllocations, Texts)
{
    Sweep({&kTextStyles, 1}, 8, [&](int style, Dice& dice) -> Painting {
        const int angle = dice.OneIn(2) ? 0 : dice.Between(1, 3599);
        const HDC foreground = dice.OneIn(4) ? nullptr : picture_.Dc();
        // Without the turned font the text is drawn unturned.
        dispensable_ = angle != 0 ? 1 : 0;
        return [=](HDC dc) {
            return EfxDrawText(dc, "Two\r\nlines", &kArea, angle, style | EFX_TEXT_WORD_WRAP, 2, -2, kRed,
                               kBlack, kWhite, nullptr, foreground);
        };
    });
}

} // namespace
