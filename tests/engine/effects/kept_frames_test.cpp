// The effects whose frames cost the most to draw have been made faster more than once. Their frames must stay
// exactly as they were: kept_frames.txt holds a checksum of every frame that each play below showed before
// that work began, written by a program of the moment, run on the code of that time and not kept.
#include "platform/gdi/dib_layout.h"
#include "platform/gdi/work_picture.h"
#include "tests/engine/effects/stage.h"
#include "tests/support/import_hook.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kMargin = 5;

// A picture of any depth whose bytes a test can read; at 8 bits per pixel with colours spread over the cube.
class Picture {
public:
    Picture(SIZE size, int bitsPerPixel) : size_(size), depth_(bitsPerPixel)
    {
        struct {
            BITMAPINFOHEADER Header;
            RGBQUAD Colors[gdi::kMaxPaletteSize];
        } info{{.biSize = sizeof(BITMAPINFOHEADER),
                .biWidth = size.cx,
                .biHeight = -size.cy,
                .biPlanes = 1,
                .biBitCount = static_cast<WORD>(bitsPerPixel)}};
        for (int index = 0; index < gdi::kMaxPaletteSize; ++index)
            info.Colors[index] = {static_cast<BYTE>(index % 6 * 51), static_cast<BYTE>(index / 6 % 7 * 42),
                                  static_cast<BYTE>(index / 42 % 6 * 51)};
        void* bits = nullptr;
        picture_ = gdi::WorkPicture::Holding(
            gdi::Bitmap(CreateDIBSection(nullptr, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                         &bits, nullptr, 0)),
            nullptr);
        bits_ = static_cast<BYTE*>(bits);
    }

    HDC Dc() const { return picture_->Dc(); }

    // Paints every pixel inside `area` with colorAt(x, y), counted from the area's corner. At 32 bits per
    // pixel the byte that no colour uses is set as well, since GDI copies it along.
    template <typename ColorAt>
    void Paint(POINT corner, SIZE size, ColorAt colorAt) const
    {
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                SetPixelV(Dc(), corner.x + x, corner.y + y, colorAt(x, y));
        if (depth_ != 32) return;
        GdiFlush();
        const auto stride = gdi::DibRowBytes(size_.cx, depth_);
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                bits_[(corner.y + y) * stride + (corner.x + x) * 4 + 3] = static_cast<BYTE>(x * 11 + y);
    }

    // FNV-1a over the bytes of the area, the ones that no colour uses included.
    std::uint64_t Checksum(POINT corner, SIZE size) const
    {
        GdiFlush();
        const auto stride = gdi::DibRowBytes(size_.cx, depth_);
        const int pixelBytes = depth_ / 8;
        std::uint64_t sum = 14695981039346656037ULL;
        for (int y = corner.y; y < corner.y + size.cy; ++y)
            for (const BYTE byte :
                 std::span(bits_ + y * stride + corner.x * pixelBytes, size.cx * pixelBytes))
                sum = (sum ^ byte) * 1099511628211ULL;
        return sum;
    }

private:
    SIZE size_;
    int depth_;
    std::optional<gdi::WorkPicture> picture_;
    BYTE* bits_ = nullptr;
};

struct Play {
    const char* Name;
    Act Effect;
    int DestinationDepth = 32;
    int SourceDepth = 32;
    // Smaller than the rectangle, where GetPixel has no colour for some places.
    std::optional<SIZE> SourceSize;
    // The new picture taken from the destination itself, which changes as the frames are shown.
    bool FromDestination = false;
};

// Transparency makes the dispatcher play from a copy of its own, which is no DIB section.
constexpr Act Slow(int style, SIZE size, std::optional<COLORREF> transparent = std::nullopt)
{
    return {
        .Style = style, .Size = size, .Grain = 16, .Amplitude = 20, .Cycles = 1, .Transparent = transparent};
}

const Picture* recorded = nullptr;
const Play* playing = nullptr;
std::vector<std::uint64_t> shown;

using CopyHook = ScopedImportHook<BitBlt>;

BOOL WINAPI RecordCopy(HDC dc, int x, int y, int cx, int cy, HDC source, int sourceX, int sourceY, DWORD rop)
{
    const BOOL copied = CopyHook::Original(dc, x, y, cx, cy, source, sourceX, sourceY, rop);
    // A frame may be shown a strip at a time; it is whole once its last row is there.
    const Act& act = playing->Effect;
    if (dc == recorded->Dc() && y + cy == act.Corner.y + act.Size.cy)
        shown.push_back(recorded->Checksum(act.Corner, act.Size));
    return copied;
}

using SectionHook = ScopedImportHook<CreateDIBSection>;
int refusals = 0;

HBITMAP WINAPI RefuseSections(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                              DWORD offset)
{
    if (refusals > 0) {
        --refusals;
        return nullptr;
    }
    return SectionHook::Original(dc, info, usage, bits, section, offset);
}

// Pictures with no large patch of one colour, so that a colour taken from the wrong place shows.
COLORREF OldColor(int x, int y) { return RGB(x * 3, y * 5, (x ^ y) * 7); }
COLORREF NewColor(int x, int y) { return RGB(255 - x, y * 2 + x / 3, (x * y) >> 3); }

// The result, then a checksum for every frame shown. `refusedSections` is how many of the DIB sections that
// the play asks for GDI refuses first.
std::vector<std::uint64_t> Record(const Play& play, int refusedSections = 0)
{
    const Act& act = play.Effect;
    const SIZE whole{kMargin + act.Size.cx + kMargin, kMargin + act.Size.cy + kMargin};
    const Picture destination(whole, play.DestinationDepth);
    const Picture source(play.SourceSize.value_or(whole), play.SourceDepth);
    destination.Paint(act.Corner, act.Size, OldColor);
    const SIZE painted = play.SourceSize ? SIZE{play.SourceSize->cx - act.SourceCorner.x,
                                                play.SourceSize->cy - act.SourceCorner.y}
                                         : act.Size;
    source.Paint(act.SourceCorner, painted, NewColor);

    recorded = &destination;
    playing = &play;
    shown.clear();
    const CopyHook copies("BitBlt", RecordCopy);
    const SectionHook sections("CreateDIBSection", RefuseSections);
    refusals = refusedSections;
    const int result = PlayOn(destination.Dc(), play.FromDestination ? destination.Dc() : source.Dc(), act);
    shown.insert(shown.begin(), static_cast<std::uint64_t>(result));
    return shown;
}

constexpr Play kPlays[] = {
    {"page turn rising", Slow(22000, {203, 157})},
    {"page turn falling", Slow(22001, {203, 157})},
    {"page turn rising, larger", Slow(22000, {320, 240})},
    {"page turn falling, larger", Slow(22001, {320, 240})},
    {"page turn tall", Slow(22001, {90, 131})},
    {"page turn onto a palette", Slow(22000, {203, 157}), 8},
    {"page turn onto a palette, falling", Slow(22001, {203, 157}), 8},
    {"page turn from 24 bits", Slow(22000, {203, 157}), 32, 24},
    {"page turn from 8 bits", Slow(22001, {203, 157}), 32, 8},
    {"page turn composed", Slow(22001, {203, 157}, RGB(1, 2, 3))},
    {"page turn onto 24 bits", Slow(22001, {203, 157}), 24},
    {.Name = "page turn from a smaller picture",
     .Effect = Slow(22000, {203, 157}),
     .SourceSize = SIZE{90, 120}},
    {.Name = "page turn within one picture", .Effect = Slow(22001, {203, 157}), .FromDestination = true},
    {"wave rows", Slow(18000, {203, 157})},
    {"wave rows from the bottom", Slow(18001, {203, 157})},
    {"wave columns", Slow(18002, {203, 157})},
    {"wave columns from the right", Slow(18003, {203, 157})},
    {"wave columns onto a palette", Slow(18002, {203, 157}), 8},
    {"wave rows, tall", Slow(18001, {150, 600})},
    {"wave columns, tall", Slow(18003, {150, 600})},
    {"fold-back top left", Slow(20000, {203, 157})},
    {"fold-back bottom right", Slow(20003, {203, 157})},
    {"fold-back onto a palette", Slow(20001, {203, 157}), 8},
};

std::map<std::string, std::vector<std::uint64_t>> KeptFrames()
{
    std::map<std::string, std::vector<std::uint64_t>> kept;
    std::ifstream file(KEPT_FRAMES_FILE);
    for (std::string line; std::getline(file, line);) {
        const auto colon = line.find(':');
        std::istringstream sums(line.substr(colon + 1));
        std::vector<std::uint64_t>& frames = kept[line.substr(0, colon)];
        for (std::uint64_t sum = 0; sums >> std::hex >> sum;)
            frames.push_back(sum);
    }
    return kept;
}

TEST(KeptFrames, ShowEveryFrameAsBefore)
{
    const auto kept = KeptFrames();
    ASSERT_FALSE(kept.empty()) << "nothing in " << KEPT_FRAMES_FILE;
    for (const Play& play : kPlays) {
        const std::vector<std::uint64_t> frames = Record(play);
        const auto& expected = kept.at(play.Name);
        ASSERT_EQ(frames.size(), expected.size()) << play.Name;
        ASSERT_EQ(frames[0], expected[0]) << play.Name << ": the result";
        for (std::size_t frame = 1; frame < frames.size(); ++frame)
            EXPECT_EQ(frames[frame], expected[frame]) << play.Name << ", copy " << frame;
    }
}

// Without room for its own picture in memory, the page turn mixes its frames through GDI instead.
TEST(KeptFrames, ShowTheSameWithoutRoomForAPictureInMemory)
{
    const auto kept = KeptFrames();
    for (const Play& play : kPlays) {
        if (play.Effect.Style != 22000 || play.DestinationDepth != 32 || play.SourceDepth != 32) continue;
        EXPECT_EQ(Record(play, 1), kept.at(play.Name)) << play.Name;
    }
}

} // namespace
