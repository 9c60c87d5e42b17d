// The picker's opening has been made faster; what it first shows must stay as it was. first_pictures.txt
// holds a checksum of the whole dialog and of its model as each model first showed them before that work
// began, written by this test, run on the code of that time, with the file empty.
#include "tests/dialogs/color_picker/picker_fixture.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

using namespace picker_test;

struct Opening {
    const char* Name;
    UINT ModelFlag;
    int ModelId;
};

constexpr Opening kOpenings[] = {
    {"HSB hue", COLORPICKER_MODEL_HSB_HUE, 5000},
    {"HSB brightness", COLORPICKER_MODEL_HSB_BRIGHTNESS, 5001},
    {"HSB wheel", COLORPICKER_MODEL_HSB_WHEEL, 5002},
    {"RGB", COLORPICKER_MODEL_RGB, 5003},
    {"CMY", COLORPICKER_MODEL_CMY, 5004},
    {"CMYK", COLORPICKER_MODEL_CMYK, 5005},
    {"Lab", COLORPICKER_MODEL_LAB, 5006},
};

// FNV-1a over the colours, row by row.
std::uint64_t Checksum(const Canvas& picture)
{
    std::uint64_t sum = 14695981039346656037ULL;
    for (const COLORREF color : picture.Pixels())
        for (int shift = 0; shift < 24; shift += 8)
            sum = (sum ^ (color >> shift & 0xFF)) * 1099511628211ULL;
    return sum;
}

std::map<std::string, std::string> KeptPictures()
{
    std::map<std::string, std::string> kept;
    std::ifstream file(FIRST_PICTURES_FILE);
    for (std::string line; std::getline(file, line);)
        if (const auto colon = line.find(':'); colon != std::string::npos)
            kept[line.substr(0, colon)] = line.substr(colon + 2);
    return kept;
}

TEST_F(ColorPicker, ShowsEachModelsFirstPictureAsBefore)
{
    const auto kept = KeptPictures();
    for (const Opening& opening : kOpenings) {
        params.ModelFlag = opening.ModelFlag;
        std::ostringstream sums;
        Run([&](DialogDriver& picker) {
            sums << std::hex << Checksum(picker.Screenshot()) << ' '
                 << Checksum(picker.Screenshot(opening.ModelId));
        });
        const auto found = kept.find(opening.Name);
        EXPECT_EQ(found == kept.end() ? "" : found->second, sums.str()) << opening.Name;
    }
}

} // namespace
