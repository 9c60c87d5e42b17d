/*
 * Checks the colour models of the picker as live child windows: they are opened in a host window,
 * driven by mouse messages, and judged by the colour they hold, the notification codes the host
 * collects and the pixels they show. The fixture takes the places of picture and bar from the
 * model's layout, so that tests can speak in percentages of them. One group of tests runs over a
 * table of models, and the others open the models they need. Codes pile up until a test takes
 * them, so a check sees everything since the last take.
 */
#include "dialogs/color_picker/models/cmy_model.h"
#include "dialogs/color_picker/models/cmyk_model.h"
#include "dialogs/color_picker/models/hsb_brightness_model.h"
#include "dialogs/color_picker/models/hsb_hue_model.h"
#include "dialogs/color_picker/models/hsb_wheel_model.h"
#include "dialogs/color_picker/models/lab_model.h"
#include "dialogs/color_picker/models/rgb_model.h"
#include "platform/gdi/frames.h"
#include "platform/scope_exit.h"
#include "tests/dialogs/controls/control_host.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/live_objects.h"
#include "tests/support/printers.h"

#include <gmock/gmock.h>

#include <array>
#include <memory>
#include <new>
#include <type_traits>

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

constexpr SIZE kUnits{135, 125};
constexpr int kId = 5000;
// Worked out as 60 * (102 - 51) / (204 - 51) = 20, (204 - 51) / 204 = 75 % and 204 / 255 = 80 %.
constexpr COLORREF kOrange = RGB(204, 102, 51); // hue 20, saturation 75, brightness 80

using Maker = std::unique_ptr<CQXColorModel> (*)(const CQXBitmap* prepared);

// Hands the prepared picture to a model whose constructor takes one, and drops it for the others.
// The common signature lets tests keep the makers in tables.
template <typename Model>
std::unique_ptr<CQXColorModel> Make([[maybe_unused]] const CQXBitmap* prepared = nullptr)
{
    if constexpr (std::is_constructible_v<Model, int, int, const CQXBitmap*>)
        return std::make_unique<Model>(kUnits.cx, kUnits.cy, prepared);
    else
        return std::make_unique<Model>(kUnits.cx, kUnits.cy);
}

class ColorModel : public testing::Test {
protected:
    void Open(Maker make, COLORREF color = kOrange, const CQXBitmap* prepared = nullptr)
    {
        // The new model is built before the assignment destroys the old one, so for a moment both
        // exist.
        model = make(prepared);
        ASSERT_TRUE(model->CreateCtrlWindow({10, 10, 11, 11}, host.Handle(), kId, color));
        // The layout follows the bounds that the model ends up with, since the rectangle passed
        // above is only one pixel in size.
        const ModelLayout layout = ComputeLayout(gdi::SizeOf(model->Bounds()), PictureShape::Field);
        picture = layout.PictureRect;
        bar = layout.BarRect;
        UpdateWindow(model->Handle());
    }

    // The coordinates travel as signed 16-bit numbers, so points left of or above the window
    // arrive as negative ones.
    void Mouse(UINT message, POINT point) const { model->Send(message, 0, POINTTOPOINTS(point)); }

    void Drag(POINT from, std::initializer_list<POINT> path = {}) const
    {
        Mouse(WM_LBUTTONDOWN, from);
        for (const POINT point : path)
            Mouse(WM_MOUSEMOVE, point);
        // Released where the drag began, not where it ended. Tests that expect the colour of the
        // last point thus also show that a release picks nothing.
        Mouse(WM_LBUTTONUP, from);
    }

    // Of the way across and down the picture, and down the bar.
    POINT InPicture(int acrossPercent, int downPercent) const
    {
        // Percentages below 0 or above 100 give points outside the picture, which tests use to
        // drag past its ends.
        return {picture.left + MulDiv(acrossPercent, gdi::Width(picture), 100),
                picture.top + MulDiv(downPercent, gdi::Height(picture), 100)};
    }
    // The height is borrowed from the picture, so this counts on bar and picture standing level.
    POINT InBar(int downPercent) const { return {gdi::Centre(bar).x, InPicture(0, downPercent).y}; }

    Canvas Shown() const
    {
        // Pending painting must be done first, or the copy could show the state before the last
        // change.
        UpdateWindow(model->Handle());
        return Canvas::CopyOf(gdi::ClientDcOf(model->Handle()).get(), model->ClientRect());
    }
    COLORREF ShownAt(POINT point) const { return Shown().Pixel(point.x, point.y); }

    template <typename Record>
    Record Color() const
    {
        // Throws if the model holds a record of another colour space, so a test that reads the
        // colour checks the space too.
        return std::get<Record>(model->GetColor());
    }

    std::vector<UINT> TakeCodes() { return std::exchange(host.Codes, {}); }

    ControlHost host;
    std::unique_ptr<CQXColorModel> model;
    RECT picture{};
    RECT bar{};
};

// A record with these components.
auto Holds(auto... components) { return FieldsAre(testing::_, components...); }

MATCHER_P(LooksLike, color, "")
{
    constexpr int kTolerance = 10;
    // The bytes become int before the subtraction, so a negative difference does not wrap. A
    // channel of 204 accepts 194 to 214.
    return std::abs(GetRValue(arg) - GetRValue(color)) <= kTolerance &&
           std::abs(GetGValue(arg) - GetGValue(color)) <= kTolerance &&
           std::abs(GetBValue(arg) - GetBValue(color)) <= kTolerance;
}

struct Kind {
    const char* ClassName;
    Maker Make;
};

class EveryColorModel : public ColorModel, public testing::WithParamInterface<Kind> {
protected:
    void SetUp() override { Open(GetParam().Make); }
};

INSTANTIATE_TEST_SUITE_P(, EveryColorModel,
                         testing::Values(Kind{"HSB Hue ClassName", Make<CQXHsbHueModel>},
                                         Kind{"HSB Brightness ClassName", Make<CQXHsbBrightnessModel>},
                                         Kind{"HSB Wheel ClassName", Make<CQXHsbWheelModel>},
                                         Kind{"LAB ClassName", Make<CQXLabModel>},
                                         Kind{"RGB ClassName", Make<CQXRgbModel>},
                                         Kind{"CMY ClassName", Make<CQXCmyModel>},
                                         Kind{"CMYK ClassName", Make<CQXCmykModel>}));

TEST_P(EveryColorModel, HoldsAColourAndReportsEachSettingUnlessMuted)
{
    EXPECT_EQ(FindWindowExA(host.Handle(), nullptr, GetParam().ClassName, nullptr), model->Handle());
    EXPECT_THAT(ColorRefOf(model->GetColor()), LooksLike(kOrange));
    EXPECT_THAT(TakeCodes(), IsEmpty());

    host.Answer = [this](const NMHDR& header) {
        EXPECT_THAT(header, FieldsAre(model->Handle(), kId, testing::_));
        return 0;
    };
    // Setting the colour already held is still reported as a change.
    model->SetColor(model->GetColor());
    Mouse(WM_RBUTTONUP, {});
    EXPECT_THAT(TakeCodes(), ElementsAre(COLORMODEL_COLORCHANGE, COLORMODEL_RBUTTONUP));

    // Muting stops the reports, not the changes: the blue given below as HLS is still taken over.
    model->SetNotifyFlags(COLORMODEL_MUTED);
    Drag(InBar(70), {InBar(80)});
    model->SetColor(HlsColor{0, 240, 50, 100});
    EXPECT_THAT(ColorRefOf(model->GetColor()), LooksLike(kBlue));
    EXPECT_THAT(TakeCodes(), IsEmpty());
}

TEST_P(EveryColorModel, ADragHoldsTheMouseUntilTheButtonIsReleasedOrTheModelHidden)
{
    // A press beside the picture starts no drag, even if the pointer then moves onto the bar.
    Drag({picture.right + 3, picture.top + 50}, {InBar(50)});
    EXPECT_THAT(TakeCodes(), IsEmpty());

    Mouse(WM_LBUTTONDOWN, InBar(60));
    EXPECT_TRUE(model->HasCapture());
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_CROSS));
    // Neither a second press during the drag nor a move to the point already chosen adds to the
    // two codes of the first press.
    Mouse(WM_LBUTTONDOWN, InBar(10));
    Mouse(WM_MOUSEMOVE, InBar(60));
    EXPECT_THAT(TakeCodes(), ElementsAre(COLORMODEL_COLORCHANGE, COLORMODEL_BEGINDRAG));
    Mouse(WM_MOUSEMOVE, InBar(40));
    Mouse(WM_LBUTTONUP, InBar(40));
    Mouse(WM_MOUSEMOVE, InBar(90));
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
    EXPECT_THAT(TakeCodes(), ElementsAre(COLORMODEL_COLORCHANGE, COLORMODEL_ENDDRAG));

    // One pixel off the mark, the press takes hold of it without a change of colour. Hiding the
    // window must then end the drag, as no button-up arrives.
    Mouse(WM_LBUTTONDOWN, InBar(40) + POINT{0, 1});
    model->Show(false);
    Mouse(WM_MOUSEMOVE, InBar(90));
    EXPECT_FALSE(model->HasCapture());
    EXPECT_THAT(TakeCodes(), ElementsAre(COLORMODEL_BEGINDRAG, COLORMODEL_ENDDRAG));
}

TEST_P(EveryColorModel, MarksLeaveNoTrailHoweverChangesAndPaintingInterleave)
{
    const std::vector<COLORREF> fresh = Shown().Pixels();
    Drag(InBar(50), {InBar(-20), InBar(120)});
    Drag(InPicture(50, 50), {InPicture(-20, 120), InPicture(30, 60)});
    model->SetColor(RgbOf(kRed));
    // Without this difference the equalities below would prove little. They compare every pixel,
    // so a single one left over from a mark fails the test.
    EXPECT_FALSE(Shown().Pixels() == fresh);
    model->SetColor(RgbOf(kOrange));
    EXPECT_TRUE(Shown().Pixels() == fresh);

    // As when the picker switches models: erased, then given its colour, and only then painted.
    model->SetColor(RgbOf(kGreen));
    // RDW_ERASENOW erases at once but leaves the painting to the UpdateWindow in Shown, so the
    // next colour arrives between the two.
    RedrawWindow(model->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
    model->SetColor(RgbOf(kOrange));
    EXPECT_TRUE(Shown().Pixels() == fresh);
}

TEST_P(EveryColorModel, SurvivesEachFailingAllocationAndLeavesNothingBehind)
{
    const auto use = [this] {
        try {
            // The null is spelled out because a default argument is lost through a function
            // pointer. The model dies inside this call, before objects are counted.
            const auto other = GetParam().Make(nullptr);
            return other->CreateCtrlWindow({}, host.Handle(), kId, kOrange) && UpdateWindow(other->Handle());
        } catch (const std::bad_alloc&) {
            return false;
        }
    };
    // One full run comes first, so that whatever is created once and then kept is already in the
    // count taken next.
    ASSERT_TRUE(use());
    const int objects = LiveGdiObjects();
    for (int skipped = 0; AllocationFailure::During(skipped, use); ++skipped)
        ASSERT_EQ(LiveGdiObjects(), objects) << skipped;
    // The run that ends the loop never reaches its body, so its count is checked here.
    EXPECT_EQ(LiveGdiObjects(), objects);
}

TEST_F(ColorModel, NeedsAParentAndDrawsNothingWithoutItsWindow)
{
    model = Make<CQXCmykModel>();
    EXPECT_FALSE(model->CreateCtrlWindow({}, nullptr, kId, kOrange));
    // The device context of a null window is that of the whole screen, so a model that drew
    // without its window could leave marks here.
    const auto screen = [] { return Canvas::CopyOf(gdi::ScreenDc().get(), {0, 0, 200, 200}).Pixels(); };
    const auto before = screen();
    model->SetColor(CmykColor{0, 10, 20, 30, 40});
    EXPECT_THAT(Color<CmykColor>(), Holds(10, 20, 30, 40));
    EXPECT_TRUE(screen() == before);
}

TEST_F(ColorModel, TheStatusCallbackIsOffMeanwhileAndComesBackInAnyOrder)
{
    struct Host {
        static int CALLBACK OnStatus(int /*percent*/, void* /*userData*/) { return RESULT_SUCCESS; }
    };
    const krn::ScopedStatusCallback hosts(Host::OnStatus, this);
    // If each model merely saved and restored what it found, destroying the first one first would
    // bring the host's callback back too early, and the second would then restore the null it had
    // saved.
    for (const int destroyedFirst : {0, 1}) {
        void* userData = nullptr;
        std::array models = {Make<CQXLabModel>(), Make<CQXHsbHueModel>()};
        EXPECT_EQ(KrnGetStatusCallback(&userData), nullptr);
        models[destroyedFirst].reset();
        models[1 - destroyedFirst].reset();
        EXPECT_EQ(KrnGetStatusCallback(&userData), &Host::OnStatus);
        EXPECT_EQ(userData, this);
    }
}

TEST_F(ColorModel, TheHueModelShowsTheSliceAtTheHueOfItsBar)
{
    Open(Make<CQXHsbHueModel>);
    // Saturation runs across and brightness upwards, so the opening colour lies 75 % across and
    // 100 - 80 = 20 % down.
    EXPECT_THAT(ShownAt(InPicture(75, 20)), LooksLike(kOrange));
    EXPECT_THAT(ShownAt(InBar(50)), LooksLike(kGreen | kBlue));

    Drag(InPicture(40, 70), {InPicture(-30, 130)});
    // Past the lower left corner both components stop at 0, while the hue stays 20 although black
    // shows none.
    EXPECT_THAT(Color<HsbColor>(), Holds(20, 0, 0));
    // The column at picture.right still counts as the picture here and gives full saturation.
    Drag({picture.right, picture.top});
    Drag(InBar(50), {InBar(-10)});
    EXPECT_THAT(Color<HsbColor>(), Holds(360, 100, 100));
    // Once the bar is held only the height matters, so x may be 0. A third of the way down is hue
    // 360 - 120 = 240, a blue that half saturation lightens to 128, 128, 255.
    Drag(InBar(50), {{0, bar.top + gdi::Height(bar) / 3}});
    EXPECT_THAT(ShownAt(InPicture(50, 0)), LooksLike(RGB(128, 128, 255)));

    model->SetColor(HsbColor{0, 120, 0, 50});
    // A grey keeps the hue it was given, which a detour through RGB would lose.
    EXPECT_THAT(Color<HsbColor>(), Holds(120, 0, 50));
}

TEST_F(ColorModel, TheBrightnessModelDimsItsFieldAndTintsItsBar)
{
    Open(Make<CQXHsbBrightnessModel>);
    // Half way across is hue 180 and the top is full saturation. Brightness 80 gives 204 for green
    // and blue; the bar at 60 % down makes it 40, and so 102.
    EXPECT_THAT(ShownAt(InPicture(50, 0)), LooksLike(RGB(0, 204, 204)));
    Drag(InBar(60));
    EXPECT_THAT(ShownAt(InPicture(50, 0)), LooksLike(RGB(0, 102, 102)));
    Drag(InPicture(50, 50), {InPicture(150, 25)});
    EXPECT_THAT(Color<HsbColor>(), Holds(360, 75, 40));
    // The bar's top shows the chosen hue and saturation at full brightness: 255 * 25 % is about
    // 64.
    EXPECT_THAT(ShownAt(InBar(0)), LooksLike(RGB(255, 64, 64)));
}

TEST_F(ColorModel, TheLabModelRunsThroughTheSignedRanges)
{
    Open(Make<CQXLabModel>);
    // Unlike in the hue model, the column at picture.right is outside the picture here.
    Drag({picture.right, picture.top + 50});
    EXPECT_THAT(TakeCodes(), IsEmpty());

    Drag(InPicture(20, 80), {InPicture(0, 0)});
    Drag(InBar(10));
    // A tenth of the way down the bar gives 90. The other two run from -128 at the left to 127 at
    // the right, and from 127 at the top to -128 at the bottom.
    EXPECT_THAT(Color<LabColor>(), Holds(90, -128, 127));
    EXPECT_THAT(ShownAt(InPicture(50, 50)), LooksLike(RGB(226, 226, 226)));
    Drag(InPicture(50, 50));
    EXPECT_THAT(ShownAt(InBar(50)), LooksLike(RGB(119, 119, 119)));
    Drag(InPicture(50, 50), {InPicture(100, 100)});
    EXPECT_THAT(Color<LabColor>(), Holds(90, 127, -128));
}

TEST_F(ColorModel, TheWheelKeepsItsMarkOnTheRim)
{
    Open(Make<CQXHsbWheelModel>);
    const POINT centre = gdi::Centre(picture);
    Drag(centre, {centre + POINT{0, 500}});
    // Straight down is hue 270. Saturation stops at 100 however far the pointer goes, and
    // brightness stays as it was.
    EXPECT_THAT(Color<HsbColor>(), Holds(270, 100, 80));

    TakeCodes();
    // This point is just beyond the rim but on the mark that the last drag left at the bottom, so
    // the press takes hold of it and changes no colour.
    Drag(centre + POINT{2, gdi::Width(picture) / 2 + 2});
    EXPECT_THAT(TakeCodes(), ElementsAre(COLORMODEL_BEGINDRAG, COLORMODEL_ENDDRAG));
}

TEST_F(ColorModel, TheCornersOfWheelAndCubesAreBackgroundAlsoInAPreparedPicture)
{
    const std::pair<Maker, COLORREF> kindsAndFills[] = {{Make<CQXHsbWheelModel>, kBlack},
                                                        {Make<CQXRgbModel>, kWhite},
                                                        {Make<CQXCmyModel>, kBlack},
                                                        {Make<CQXCmykModel>, kBlack}};
    for (const auto& [make, fill] : kindsAndFills) {
        Open(make);
        Drag(InPicture(3, 3), {InPicture(50, 50)});
        EXPECT_THAT(TakeCodes(), IsEmpty());
        EXPECT_EQ(ShownAt(InPicture(3, 3)), GetSysColor(COLOR_BTNFACE));

        CQXBitmap prepared;
        MakeModelPicture(prepared, {2, 2}, fill);
        prepared.StorePixel(1, 1, kMarker);
        Open(make, kRed, &prepared);
        // The model must live on its own copy: the source is emptied and the window painted over
        // before the redraw.
        prepared.Clear();
        gdi::FillSolid(gdi::ClientDcOf(model->Handle()).get(), picture, kGreen);
        model->RedrawNow();
        EXPECT_EQ(ShownAt(InPicture(3, 3)), GetSysColor(COLOR_BTNFACE));
        // The fill has turned into background, while the marker, stretched from pixel (1, 1) over
        // the lower right quarter, keeps its colour.
        EXPECT_EQ(ShownAt(InPicture(80, 95)), kMarker);
    }
}

TEST_F(ColorModel, AModelThatTheKitDoesNotOfferIsNotRendered)
{
    const auto offer = [](UINT models) {
        const DkSettings settings{.Models = models};
        DkConfigure(&settings);
    };
    offer(DK_MODEL_HLS);
    // The setting belongs to the kit and outlives the models, so it must be put back even if an
    // assertion leaves the test early.
    const ScopeExit restore([&] { offer(DK_MODEL_ALL); });
    Open(Make<CQXHsbBrightnessModel>);
    EXPECT_EQ(ShownAt(InPicture(30, 40)), kBlack);
    for (const Maker make :
         {Make<CQXHsbWheelModel>, Make<CQXRgbModel>, Make<CQXCmyModel>, Make<CQXCmykModel>}) {
        Open(make, kRed);
        EXPECT_EQ(ShownAt(InPicture(30, 40)), GetSysColor(COLOR_BTNFACE));
    }
}

TEST_F(ColorModel, ACubesHandlesEachMoveOneComponent)
{
    // 500 pixels lead past the end of an axis, so each drag takes its component to the limit.
    const POINT up{0, -500};
    const POINT downLeft{-500, 100};
    const POINT downRight{500, 100};
    const struct {
        Maker Make;
        COLORREF AtCentre;
        COLORREF AfterUp;
        COLORREF AfterLeft;
    } cubes[] = {{Make<CQXRgbModel>, kBlack, kRed, kRed | kGreen},
                 {Make<CQXCmyModel>, kWhite, kGreen | kBlue, kBlue},
                 {Make<CQXCmykModel>, kWhite, kGreen | kBlue, kBlue}};
    for (const auto& cube : cubes) {
        Open(cube.Make, cube.AtCentre);
        const POINT centre = gdi::Centre(picture);
        // All three handles lie at the centre, so the press cannot tell which is meant. The first
        // move stays put and must not decide; the direction of the second does.
        Drag(centre, {centre, centre + up});
        EXPECT_EQ(ColorRefOf(model->GetColor()), cube.AfterUp);
        Drag(centre, {centre + downLeft});
        EXPECT_EQ(ColorRefOf(model->GetColor()), cube.AfterLeft);
        Drag(centre, {centre + downRight});
        EXPECT_EQ(ColorRefOf(model->GetColor()), cube.AtCentre ^ kWhite);

        TakeCodes();
        // Takes the handle that now stands at the top. Moving further up changes nothing, and
        // moving down past the centre returns the component to its start, so only one change is
        // reported.
        Drag({centre.x, picture.top}, {centre + up, centre - up});
        EXPECT_EQ(ColorRefOf(model->GetColor()), cube.AtCentre ^ (kGreen | kBlue));
        EXPECT_THAT(TakeCodes(),
                    ElementsAre(COLORMODEL_BEGINDRAG, COLORMODEL_COLORCHANGE, COLORMODEL_ENDDRAG));
    }
}

TEST_F(ColorModel, ACubeDrawsTheBoxOfItsColourButNothingTwice)
{
    CQXBitmap plain;
    MakeModelPicture(plain, {1, 1}, kBlue);
    // Marks invert the picture, so a mark drawn twice over the same pixels would cancel out and
    // vanish.
    constexpr COLORREF kInverted = kBlue ^ kWhite;
    Open(Make<CQXRgbModel>, kBlack, &plain);
    const RECT aroundCentre = gdi::Inflated(gdi::RectAt(gdi::Centre(picture), {}), 10, 10);
    const int square = Shown().Count(kInverted, picture);
    EXPECT_GT(square, 0);
    // For black the box has no extent, so all the inverted pixels must lie close to the centre.
    EXPECT_EQ(Shown().Count(kInverted, aroundCentre), square);

    // A row across the upper faces meets the upright edges that do not lie on the axis.
    const RECT row{picture.left, InPicture(0, 42).y, picture.right, InPicture(0, 42).y + 1};
    const std::pair<COLORREF, int> colorsAndEdges[] = {
        {RGB(255, 0, 0), 0}, {RGB(255, 120, 0), 1}, {RGB(255, 0, 60), 1}, {RGB(255, 120, 60), 3}};
    for (const auto& [color, edges] : colorsAndEdges) {
        model->SetColor(RgbOf(color));
        // Of a full box's four upright edges one lies on the axis, which leaves three. Without
        // green or without blue the edges fall together in pairs and one is left to count; without
        // both, none is.
        EXPECT_EQ(Shown().Count(kInverted, row), edges) << color;
        EXPECT_EQ(Shown().Count(kBlack, row), 0) << "an edge on the white axis";
    }
}

TEST_F(ColorModel, APressOnAFacePicksTheColourShownThere)
{
    for (const Maker make : {Make<CQXRgbModel>, Make<CQXCmyModel>, Make<CQXCmykModel>}) {
        Open(make, kBlack);
        for (const POINT point : {InPicture(15, 35), InPicture(80, 40), InPicture(45, 85)}) {
            const COLORREF shown = ShownAt(point);
            Drag(point);
            EXPECT_THAT(ColorRefOf(model->GetColor()), LooksLike(shown)) << point;
            // A face only picks a colour: no drag begins or ends.
            EXPECT_THAT(TakeCodes(), ElementsAre(COLORMODEL_COLORCHANGE));
        }
    }
}

TEST_F(ColorModel, ACubesBarLeavesHueOrInksAlone)
{
    Open(Make<CQXRgbModel>);
    Mouse(WM_LBUTTONDOWN, InBar(50));
    Mouse(WM_MOUSEMOVE, InBar(110));
    EXPECT_THAT(Color<RgbColor>(), Holds(0, 0, 0));
    // Black alone says nothing of hue or saturation, so getting 204, 102, 51 back shows that the
    // drag remembers them.
    Mouse(WM_MOUSEMOVE, InBar(20));
    EXPECT_THAT(Color<RgbColor>(), Holds(204, 102, 51));

    Open(Make<CQXCmykModel>);
    model->SetColor(CmykColor{0, 10, 20, 30, 40});
    Drag(InBar(50), {InBar(-10)});
    // The top of the bar is full black ink, 255, and the other three inks stay as they were set.
    EXPECT_THAT(Color<CmykColor>(), Holds(10, 20, 30, 255));
    // The bar shows the black ink alone: three quarters of the way down a quarter of it is left,
    // and 255 * 75 % is about 191.
    EXPECT_THAT(ShownAt(InBar(75)), LooksLike(RGB(191, 191, 191)));
}

} // namespace
