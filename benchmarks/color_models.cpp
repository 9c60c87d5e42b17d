#include "benchmarks/measure.h"
#include "dialogs/color_picker/models/cmy_model.h"
#include "dialogs/color_picker/models/cmyk_model.h"
#include "dialogs/color_picker/models/hsb_brightness_model.h"
#include "dialogs/color_picker/models/hsb_hue_model.h"
#include "dialogs/color_picker/models/hsb_wheel_model.h"
#include "dialogs/color_picker/models/lab_model.h"
#include "dialogs/color_picker/models/rgb_model.h"
#include "platform/gdi/geometry.h"

namespace {

constexpr COLORREF kOrange = RGB(230, 120, 40);
constexpr const char* kWholeBlitsUnit = "whole-picture copies";

// In dialog units, as the colour picker has them.
constexpr SIZE kModelSize{135, 125};

template <typename... Models>
void CreateEach(HWND parent)
{
    (Models(kModelSize.cx, kModelSize.cy).CreateCtrlWindow({}, parent, 1, kOrange), ...);
}

template <typename Model>
void MeasureBarDrag(const char* what, HWND parent)
{
    Model model(kModelSize.cx, kModelSize.cy);
    model.CreateCtrlWindow({}, parent, 1, kOrange);
    UpdateWindow(model.Handle());
    POINT pointer = gdi::Centre(ComputeLayout(gdi::SizeOf(model.Bounds()), PictureShape::Field).BarRect);
    model.Send(WM_LBUTTONDOWN, MK_LBUTTON, POINTTOPOINTS(pointer));
    int stride = 10;
    const auto step = [&] {
        pointer.y += stride;
        stride = -stride;
        model.Send(WM_MOUSEMOVE, MK_LBUTTON, POINTTOPOINTS(pointer));
    };
    Report(what, InWholeBlits(step), kWholeBlitsUnit);
}

const BenchmarkGroup kColorModels("color_models", [] {
    wnd::Window host;
    host.Create("Static", {.Bounds = {0, 0, 400, 400}, .Style = WS_POPUP | WS_VISIBLE});
    const auto createAll = [&host] {
        CreateEach<CQXRgbModel, CQXCmyModel, CQXHsbBrightnessModel, CQXHsbWheelModel, CQXCmykModel,
                   CQXLabModel, CQXHsbHueModel>(host.Handle());
    };
    Report("creating all seven models", InWholeBlits(createAll), kWholeBlitsUnit);
    MeasureBarDrag<CQXHsbHueModel>("one step of a hue drag", host.Handle());
    MeasureBarDrag<CQXLabModel>("one step of a lightness drag", host.Handle());
});

} // namespace
