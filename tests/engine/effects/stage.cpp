/*
 * Builds two pictures whose pixels carry their own coordinates, plays an effect from one to the
 * other, and turns what the destination shows into text that tests can compare. Record puts a copy
 * hook, a wait hook and a status callback around one play; all three append to the same file-wide
 * recording and read the destination through recordedStage. Both have to be set up before the
 * effect starts, and one act has to finish before the next is recorded.
 */
#include "tests/engine/effects/stage.h"

#include "engine/paint_effect.h"
#include "libraries/kernel/owners.h"
#include "tests/support/import_hook.h"

#include <algorithm>
#include <ostream>

namespace {

constexpr int kFarMargin = 3;

template <typename ColorAt>
Canvas PictureAt(POINT corner, SIZE size, ColorAt colorAt)
{
    // The corner itself is the near margin: an 11 by 4 picture at {3, 2} gets a 17 by 9 canvas.
    Canvas canvas({corner.x + size.cx + kFarMargin, corner.y + size.cy + kFarMargin});
    const RECT picture = gdi::RectAt(corner, size);
    canvas.Paint([&](int x, int y) {
        return gdi::Contains(picture, {x, y}) ? colorAt(x - corner.x, y - corner.y) : kMarker;
    });
    return canvas;
}

template <typename LetterAt>
std::string Grid(SIZE size, LetterAt letterAt)
{
    std::string text;
    for (int y = 0; y < size.cy; ++y) {
        if (y > 0) text += '/';
        for (int x = 0; x < size.cx; ++x)
            text += letterAt(x, y);
    }
    return text;
}

// The hooks below have no argument through which to find these.
const Stage* recordedStage = nullptr;
Recording recording;

using CopyHook = ScopedImportHook<BitBlt>;
using WaitHook = ScopedImportHook<QueryPerformanceFrequency>;

BOOL WINAPI RecordCopy(HDC dc, int x, int y, int cx, int cy, HDC source, int sourceX, int sourceY, DWORD rop)
{
    // The copy runs first, so that the snapshot holds its result. Copies onto other contexts are
    // passed on but not recorded.
    const BOOL copied = CopyHook::Original(dc, x, y, cx, cy, source, sourceX, sourceY, rop);
    if (dc == recordedStage->Dc()) {
        recording.AtCopies.push_back(recordedStage->Shown());
        if (!recording.Rhythm.ends_with('c')) recording.Rhythm += 'c';
    }
    return copied;
}

// Every wait begins by asking for the counter's frequency.
BOOL WINAPI RecordWait(LARGE_INTEGER* frequency)
{
    recording.AtWaits.push_back(recordedStage->Shown());
    recording.Rhythm += 'w';
    return WaitHook::Original(frequency);
}

int CALLBACK RecordReport(int percent, void*)
{
    // The first report brings no frame, so AtReports[i] belongs to Reports[i + 1].
    if (!recording.Reports.empty()) recording.AtReports.push_back(recordedStage->Shown());
    recording.Reports.push_back(percent);
    recording.Rhythm += 'r';
    return RESULT_SUCCESS;
}

} // namespace

std::string Frame::Text() const
{
    return Grid(Size, [&](int x, int y) -> char {
        const COLORREF pixel = At(x, y);
        const int column = GetRValue(pixel);
        // Red and green are put back unchanged, so this tests only the blue part that tells the
        // pictures apart. A pixel from a wrong row still gets its column's letter, and column 26
        // is 'a' again.
        if (pixel == OldPixel(column, GetGValue(pixel))) return 'a' + column % 26;
        if (pixel == NewPixel(column, GetGValue(pixel))) return 'A' + column % 26;
        return '#';
    });
}

void PrintTo(const Frame& frame, std::ostream* out) { *out << frame.Text(); }

Stage::Stage(const Act& act)
    : act_(act),
      screen_(PictureAt(act.Corner, act.Size, OldPixel)),
      source_(PictureAt(act.SourceCorner, act.Size, NewPixel))
{
}

bool Stage::MarginIsUntouched() const
{
    const int margin = screen_.Size().cx * screen_.Size().cy - act_.Size.cx * act_.Size.cy;
    return screen_.Count(kMarker) - screen_.Count(kMarker, Rectangle()) == margin;
}

int Stage::PlayOn(HDC dc, const Act& act) const { return ::PlayOn(dc, source_.Dc(), act); }

int PlayOn(HDC dc, HDC source, const Act& act)
{
    // The flag goes separately from the colour, so black can be the transparent colour too.
    return EfxPaintEffect(dc, act.Corner.x, act.Corner.y, act.Size.cx, act.Size.cy, source,
                          act.SourceCorner.x, act.SourceCorner.y, act.Style, act.Grain, act.Delay,
                          act.Amplitude, act.Cycles, act.Pass, act.MaxPass, act.Transparent.has_value(),
                          act.Transparent.value_or(0), act.WandThickness, act.WandColor, act.Rop);
}

Recording Record(Act act)
{
    act.Delay = std::max(act.Delay, 1U);
    const Stage stage(act);
    recordedStage = &stage;
    recording = {};
    const CopyHook copies("BitBlt", RecordCopy);
    const WaitHook waits("QueryPerformanceFrequency", RecordWait);
    const krn::ScopedStatusCallback reports(RecordReport, nullptr);
    recording.Result = stage.Play();
    return recording;
}

std::string Arrivals(const std::vector<Frame>& frames)
{
    return Grid(frames.at(0).Size, [&](int x, int y) {
        // A pixel that arrives and is covered again later keeps its first index. The lookup below
        // throws for an arrival after the 36th frame.
        const auto first = std::ranges::find_if(
            frames, [&](const Frame& frame) { return frame.At(x, y) == NewPixel(x, y); });
        return first == frames.end()
                   ? '.'
                   : std::string_view("0123456789abcdefghijklmnopqrstuvwxyz").at(first - frames.begin());
    });
}
