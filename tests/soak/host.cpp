#include "tests/soak/host.h"

#include "tests/soak/random_settings.h"

#include <algorithm>
#include <filesystem>

namespace {

using ClockHook = ScopedImportHook<QueryPerformanceFrequency>;

BOOL WINAPI HurriedFrequency(LARGE_INTEGER* frequency)
{
    const BOOL known = ClockHook::Original(frequency);
    frequency->QuadPart /= 1000;
    return known;
}

} // namespace

std::vector<std::string> FilesToBrowse()
{
    std::vector files{ServerPath()};
    for (const auto& file : std::filesystem::directory_iterator(PICTURES_FOLDER))
        files.push_back(std::filesystem::absolute(file).make_preferred().string());
    std::ranges::sort(files);
    return files;
}

std::string LentImages::Lend(const Server& server, Dice& dice)
{
    std::string description = " Bitmap=" + MakeRandomImage(Main.Bitmap.get(), dice);
    description += " Fill=" + MakeRandomImage(Fill.Bitmap.get(), dice);
    const long main = dice.OneIn(10) ? 0 : Main.Handle();
    const long fill = dice.OneIn(3) ? 0 : Fill.Handle();
    EXPECT_EQ(server->put_Bitmap(main), S_OK);
    EXPECT_EQ(Read(server, &IVELMRasterDlgEfx::get_Shape)->put_BackgroundBitmap(fill), S_OK);
    EXPECT_EQ(Read(server, &IVELMRasterDlgEfx::get_Text)->put_ForegroundBitmap(fill), S_OK);
    return description + (main ? "" : " (no Bitmap)") + (fill ? "" : " (no Fill)");
}

// The hook reaches only the modules loaded when it is made, so the server is loaded first.
HurriedClock::HurriedClock()
    : server_(LoadLibraryA(ServerPath().c_str())), hook_("QueryPerformanceFrequency", HurriedFrequency)
{
}
