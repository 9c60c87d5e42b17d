/*
 * Runs each listed effect from an "Old" card to a "New" one, films the canvas while the effect
 * paints, and lays six of the frames out as a strip on its family's sheet. The filming is done by
 * hooks on QueryPerformanceFrequency and BitBlt, which are in place only while EfxPaintEffect
 * runs. The hooks and AddStrip share `filmed` and `film`, so strips have to be made one at a time.
 * Each family is saved as one PNG file.
 */
#include "docs/illustrator/effect_strips.h"

#include "docs/illustrator/sheet.h"
#include "engine/gradient_painter.h"
#include "engine/paint_effect.h"
#include "engine/text_painter.h"
#include "platform/gdi/blit.h"
#include "tests/support/import_hook.h"

#include <vector>

namespace {

constexpr SIZE kFrameSize{120, 80};
constexpr int kFramesPerStrip = 6;

struct Strip {
    int Style;
    int Grain;
    int WandThickness = 0;
};

struct Family {
    const char* File;
    std::vector<Strip> Strips;
};

const Family kFamilies[] = {
    {"wipes", {{2000, 4, 3}, {2004, 8}, {2040, 4}, {2326, 5}}},
    {"rectangular_wipes", {{3004, 3}}},
    {"radial_wipes", {{4000, 2}, {4028, 2}}},
    {"push", {{5000, 4}, {5035, 4}}},
    {"slide", {{6004, 4}, {6008, 8}}},
    {"roll", {{7000, 2, 12}}},
    {"rotate_and_zoom", {{8000, 4}, {9000, 4}}},
    {"drip_and_blind", {{10000, 2}, {11002, 8}}},
    {"dissolves", {{12000, 4}, {12005, 4}}},
    {"checker_and_blocks", {{13000, 10}, {14004, 10}}},
    {"circle_wipes", {{15001, 4}, {15010, 6}, {16032, 4}}},
    {"spiral_away", {{17000, 4}}},
    {"wave", {{18000, 6}, {18002, 6}}},
    {"corner_peel", {{19000, 4}, {19050, 4}}},
    {"fold_back", {{20003, 4}}},
    {"swap", {{21000, 4}}},
    {"page_turn", {{22000, 1}, {22001, 1}}},
    {"cross_fade", {{24000, 1}, {24002, 1}}},
};

Canvas Card(const char* text, COLORREF from, COLORREF to)
{
    constexpr UINT kFromCorner = 1004;
    Canvas card(kFrameSize);
    const RECT bounds = card.Bounds();
    Require(EfxPaintGradient(card.Dc(), &bounds, kFromCorner, from, to, 12));
    Require(EfxDrawText(card.Dc(), text, &bounds, 0, EFX_TEXT_HCENTER | EFX_TEXT_VCENTER, 0, 0, kWhite, 0, 0,
                        MakeFont(44, FW_BOLD).get(), nullptr));
    return card;
}

// The hooks below have no argument through which to find these.
const Canvas* filmed = nullptr;
std::vector<std::vector<COLORREF>> film;

void TakeFrame()
{
    std::vector<COLORREF> frame = filmed->Pixels();
    // The two hooks can meet the same picture, so a frame equal to the last one is dropped.
    // Otherwise repeated frames would crowd the moving ones out of the strip.
    if (film.empty() || frame != film.back()) film.push_back(std::move(frame));
}

using WaitHook = ScopedImportHook<QueryPerformanceFrequency>;
using CopyHook = ScopedImportHook<BitBlt>;

BOOL WINAPI FilmWait(LARGE_INTEGER* frequency)
{
    TakeFrame();
    return WaitHook::Original(frequency);
}

// A wave never waits, so frames that arrive in a single copy are taken too.
BOOL WINAPI FilmCopy(HDC dc, int x, int y, int cx, int cy, HDC source, int sourceX, int sourceY, DWORD rop)
{
    // The copy runs before the frame is taken, since its result is what is to be filmed.
    const BOOL copied = CopyHook::Original(dc, x, y, cx, cy, source, sourceX, sourceY, rop);
    // Only copies of a whole frame, 120 by 80, count here; an effect that paints in smaller blocks
    // is filmed at its waits.
    if (SIZE{cx, cy} == kFrameSize) TakeFrame();
    return copied;
}

void AddStrip(Sheet& sheet, const Strip& strip)
{
    constexpr UINT kDelay = 1;
    constexpr int kAmplitude = 5;
    constexpr COLORREF kWandColor = RGB(60, 220, 120);
    Canvas screen = Card("Old", RGB(20, 50, 110), RGB(110, 160, 210));
    const Canvas source = Card("New", RGB(250, 190, 60), RGB(200, 50, 40));
    SetStretchBltMode(screen.Dc(), COLORONCOLOR);
    // Set before the hooks go in, because TakeFrame uses the pointer without a test. The film is
    // emptied so that no frame of the previous strip remains.
    filmed = &screen;
    film.clear();
    {
        // Both hooks end with this block, so the painting and blitting of the sheet below are not
        // filmed.
        const WaitHook waits("QueryPerformanceFrequency", FilmWait);
        const CopyHook copies("BitBlt", FilmCopy);
        Require(EfxPaintEffect(screen.Dc(), 0, 0, kFrameSize.cx, kFrameSize.cy, source.Dc(), 0, 0,
                               strip.Style, strip.Grain, kDelay, kAmplitude, 1, 1, 1, FALSE, 0,
                               strip.WandThickness, kWandColor, SRCCOPY));
    }
    for (int index = 1; index <= kFramesPerStrip; ++index) {
        // Takes frames at even distances and leaves out the start: 70 frames give 10, 20 and so on
        // up to 60. With fewer than seven some may repeat, and an empty film makes at() throw.
        const std::vector<COLORREF>& frame = film.at(index * film.size() / (kFramesPerStrip + 1));
        screen.Paint([&](int x, int y) { return frame[y * kFrameSize.cx + x]; });
        gdi::Blit(sheet.Dc(), sheet.AddCell(index == 1 ? std::to_string(strip.Style) : ""), screen.Dc(), {});
    }
}

} // namespace

void DrawEffectStrips(const std::string& folder)
{
    for (const Family& family : kFamilies) {
        // As many columns as frames, so each strip fills one row: the four strips of "wipes" make
        // 24 cells in 4 rows.
        Sheet sheet(family.Strips.size() * kFramesPerStrip, kFramesPerStrip, kFrameSize);
        for (const Strip& strip : family.Strips)
            AddStrip(sheet, strip);
        sheet.Save(folder + family.File + ".png");
    }
}
