/*
 * Changes the kit's settings through DkConfigure and reads them back through its query functions.
 * The settings outlive a single test, so the fixture restores the defaults after each one. Model
 * queries are driven by one table, which pairs a model flag with the function that reports it.
 */
#include "libraries/dialog_kit/dialog_kit.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

const std::pair<UINT, BOOL(WINAPI*)()> kModelQueries[] = {{DK_MODEL_RGB, DkHasRgbModel},
                                                          {DK_MODEL_CMY, DkHasCmyModel},
                                                          {DK_MODEL_CMYK, DkHasCmykModel},
                                                          {DK_MODEL_HSB_HUE, DkHasHsbHueModel},
                                                          {DK_MODEL_HSB_WHEEL, DkHasHsbWheelModel},
                                                          {DK_MODEL_HSB_BRIGHTNESS, DkHasHsbBrightnessModel},
                                                          {DK_MODEL_HLS, DkHasHlsModel},
                                                          {DK_MODEL_LAB, DkHasLabModel}};

class KitSettings : public testing::Test {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it.
    static void Configure(const DkSettings& settings) { ASSERT_EQ(DkConfigure(&settings), RESULT_SUCCESS); }
    void TearDown() override { Configure({}); }
};

TEST_F(KitSettings, StartReadyWithEveryModel)
{
    EXPECT_EQ(DkIsInitialized(), 1);
    EXPECT_EQ(DkGetDialogFont(), nullptr);
    for (const auto& [model, has] : kModelQueries)
        EXPECT_TRUE(has()) << model;
}

TEST_F(KitSettings, ChangeReadinessFontAndEachModel)
{
    const auto font = static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
    Configure({.Ready = FALSE, .Font = font});
    // A null pointer must be refused without disturbing the settings made just before, which the
    // next two checks read.
    EXPECT_EQ(DkConfigure(nullptr), RESULT_INVALID_PARAMETER);
    EXPECT_EQ(DkIsInitialized(), 0);
    EXPECT_EQ(DkGetDialogFont(), font);

    for (const auto& offered : kModelQueries) {
        // Any nonzero Ready counts as ready, and -1 must be reported as exactly 1.
        Configure({.Ready = -1, .Models = offered.first});
        EXPECT_EQ(DkIsInitialized(), 1);
        for (const auto& [model, has] : kModelQueries)
            EXPECT_EQ(has() != FALSE, has == offered.second) << model;
    }
}

TEST_F(KitSettings, HandOutLentPicturesUntilTheyAreTakenBack)
{
    // Width 7 serves only to recognize this record among the pictures handed out.
    const KernelBitmap wheel{.Size = sizeof wheel, .Width = 7, .Flags = KRN_BITMAP_ALLOCATED};
    DkSettings settings;
    settings.Pictures[DK_PICTURE_HSB_WHEEL] = &wheel;
    Configure(settings);

    KernelBitmap picture{};
    // A slot that was lent nothing still succeeds, but gives a record with zero width and flags.
    for (int index = 0; index < DK_PICTURE_COUNT; ++index) {
        ASSERT_EQ(DkGetModelPicture(&picture, index), RESULT_SUCCESS);
        EXPECT_EQ(picture.Width, index == DK_PICTURE_HSB_WHEEL ? 7 : 0);
        EXPECT_EQ(picture.Flags, index == DK_PICTURE_HSB_WHEEL ? KRN_BITMAP_ALLOCATED : 0);
    }
    EXPECT_EQ(DkGetModelPicture(&picture, -1), RESULT_INVALID_PARAMETER);
    EXPECT_EQ(DkGetModelPicture(&picture, DK_PICTURE_COUNT), RESULT_INVALID_PARAMETER);

    Configure({});
    DkGetModelPicture(&picture, DK_PICTURE_HSB_WHEEL);
    EXPECT_EQ(picture.Flags, 0U);
}

} // namespace
