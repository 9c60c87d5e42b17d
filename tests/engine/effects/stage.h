// Plays effects between two pictures in which every pixel tells which picture and which place it comes from,
// and records what the destination shows on the way.
#pragma once

#include "libraries/result_codes.h"
#include "tests/support/canvas.h"

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// The arguments of EfxPaintEffect that tests vary.
struct Act {
    int Style;
    SIZE Size;
    int Grain = 1;
    int WandThickness = 0;
    COLORREF WandColor = kGreen;
    int Amplitude = 2;
    int Cycles = 0;
    UINT Delay = 0;
    UINT Pass = 1;
    UINT MaxPass = 1;
    std::optional<COLORREF> Transparent;
    DWORD Rop = SRCCOPY;
    POINT Corner{3, 2};
    POINT SourceCorner{1, 4};
};

constexpr COLORREF OldPixel(int x, int y) { return RGB(x, y, 0x20); }
constexpr COLORREF NewPixel(int x, int y) { return RGB(x, y, 0xE0); }

// Plays an act from a source of one's own.
int PlayOn(HDC dc, HDC source, const Act& act);

// The rectangle at one moment.
struct Frame {
    SIZE Size;
    std::vector<COLORREF> Pixels;

    template <typename ColorAt>
    static Frame Of(SIZE size, ColorAt colorAt)
    {
        Frame frame{size};
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                frame.Pixels.push_back(colorAt(x, y));
        return frame;
    }

    COLORREF At(int x, int y) const { return Pixels.at(y * Size.cx + x); }
    bool operator==(const Frame&) const = default;

    // Rows between slashes. A letter names the column that a pixel comes from: small for the old picture,
    // capital for the new one. Any other colour is a '#'.
    std::string Text() const;
};

void PrintTo(const Frame& frame, std::ostream* out);

struct Recording {
    int Result = 0;
    std::vector<int> Reports;
    std::vector<Frame> AtReports; // without the report of 0
    std::vector<Frame> AtWaits;
    std::vector<Frame> AtCopies; // after each BitBlt onto the destination
    // What happened, in order: 'c' for one or more copies, 'r' for a report and 'w' for a wait.
    std::string Rhythm;
};

// A destination that shows the old picture and a source that shows the new one, both with a margin.
class Stage {
public:
    explicit Stage(const Act& act);

    HDC Dc() const { return screen_.Dc(); }
    RECT Rectangle() const { return gdi::RectAt(act_.Corner, act_.Size); }
    Frame Shown() const { return {act_.Size, screen_.Pixels(Rectangle())}; }
    bool MarginIsUntouched() const;

    int Play() const { return Play(act_); }
    int Play(const Act& act) const { return PlayOn(Dc(), act); }
    int PlayOn(HDC dc, const Act& act) const;

private:
    Act act_;
    Canvas screen_;
    Canvas source_;
};

// Waits for a millisecond where the act has no delay, so that the waits show.
Recording Record(Act act);

// For each pixel, the index of the first frame that has the new picture's pixel there, in base 36 and with
// rows between slashes; '.' where none has.
std::string Arrivals(const std::vector<Frame>& frames);
