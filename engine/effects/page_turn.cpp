/*
 * Plays a page turn in frames drawn on a work picture and then shown whole. EfxPageTurn copies the
 * old picture there, lets HalfBlend save it, and hands both to Turn. In each frame that is drawn,
 * the fan is painted and mixed with the saved pixels, the new picture is copied into the band, and
 * the result goes to the destination. That order matters, because the mix may leave out pixels
 * that the band covers.
 */
#include "engine/effects/page_turn.h"

#include "engine/effects/half_blend.h"
#include "engine/effects/page_turn_fan.h"
#include "engine/effects/steps.h"
#include "engine/effects/style_numbers.h"
#include "libraries/kernel/owners.h"
#include "platform/gdi/clipping.h"
#include "platform/gdi/dc_state.h"
#include "platform/gdi/dib_picture.h"
#include "platform/gdi/pixel_reader.h"
#include "platform/gdi/work_picture.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>

namespace {

constexpr int kProgressPerFrame = 10;

struct Page {
    HDC Work;
    const HalfBlend& Blend;
};

// Room for the rows of the band, which the frame need not mix as the new picture covers them next.
class BandRows {
public:
    explicit BandRows(SIZE size)
        : size_(size),
          // A band is convex: it has no more rectangles than rows.
          bytes_(sizeof(RGNDATAHEADER) + size.cy * sizeof(RECT)),
          data_(krn::AllocateBlock<BYTE>(bytes_)),
          rows_(krn::AllocateBlock<RowSpan>(size.cy))
    {
    }

    // Nothing, when there is no room.
    std::span<const RowSpan> Of(HRGN band) const
    {
        // Called without a buffer, GetRegionData answers the size it needs. A band that needs more
        // yields no rows, and the frame is then mixed in full.
        if (!data_ || !rows_ || GetRegionData(band, 0, nullptr) > bytes_) return {};
        auto* data = reinterpret_cast<RGNDATA*>(data_.get());
        if (!GetRegionData(band, bytes_, data)) return {};
        const std::span rows(rows_.get(), size_.cy);
        std::ranges::fill(rows, RowSpan{});
        const std::span rects(reinterpret_cast<const RECT*>(data->Buffer), data->rdh.nCount);
        for (const RECT& rect : rects) {
            // The band may reach outside the picture, and its rows there would have no entry in
            // the array.
            const RECT inside = gdi::Intersection(rect, gdi::RectOf(size_));
            // A Right of 0 marks a row without a span yet. Should a row have several rectangles,
            // the first stays and the others are simply mixed as well.
            for (int y = inside.top; y < inside.bottom; ++y)
                if (rows[y].Right == 0) rows[y] = {inside.left, inside.right};
        }
        // The span points into this object's own block, so the next call overwrites it.
        return rows;
    }

private:
    SIZE size_;
    // Must stay ahead of data_, whose allocation uses it: members are initialised in the order of
    // their declaration.
    DWORD bytes_;
    krn::Block<BYTE[]> data_;
    krn::Block<RowSpan[]> rows_;
};

// The work picture. Where the one compatible with the destination keeps plain 32-bit pixels, a DIB section of
// that kind takes its place, so that the frames can be mixed in memory.
class PageWork {
public:
    static std::optional<PageWork> For(HDC dc, SIZE size)
    {
        auto compatible = gdi::WorkPicture::CompatibleWith(dc, size);
        if (!compatible) return std::nullopt;
        if (gdi::PlainColorDepth(compatible->Dc()) != 32)
            return PageWork(std::move(compatible), std::nullopt);
        // Both at once might not fit where one does.
        compatible.reset();
        if (auto inMemory = gdi::DibPicture::Make(size, 32))
            return PageWork(std::nullopt, std::move(inMemory));
        // The DIB section could not be made, so the picture given up above is made once more.
        compatible = gdi::WorkPicture::CompatibleWith(dc, size);
        if (!compatible) return std::nullopt;
        return PageWork(std::move(compatible), std::nullopt);
    }

    // Exactly one of the two pictures is set, as For passes one and leaves the other empty.
    HDC Dc() const { return inMemory_ ? inMemory_->Dc() : compatible_->Dc(); }

    // An empty span makes HalfBlend work through rows.
    std::span<std::uint32_t> Pixels() const
    {
        if (!inMemory_) return {};
        return {inMemory_->Pixels(), inMemory_->Bytes().size() / sizeof(std::uint32_t)};
    }

private:
    PageWork(std::optional<gdi::WorkPicture> compatible, std::optional<gdi::DibPicture> inMemory)
        : compatible_(std::move(compatible)), inMemory_(std::move(inMemory))
    {
    }

    std::optional<gdi::WorkPicture> compatible_;
    std::optional<gdi::DibPicture> inMemory_;
};

void PaintBand(const EfxContext& context, HDC work, HRGN band)
{
    // The clip has to end with this copy. If it stayed, the painting of the next frame would be
    // confined to the old band.
    const gdi::SavedState state(work);
    gdi::IntersectClip(work, band);
    CopyNewPicture(context, work, context.Bounds());
}

int Turn(Diagonal diagonal, const EfxContext& context, const Page& page)
{
    const Fan fan(context, diagonal, page.Work);
    const BandRows bandRows(context.Size());
    const PageScale scale = ScaleOfPage(context.Size());
    // A picture whose shorter side is 95 gets progress 0 to 90, ten frames at most. None of them
    // is the finished picture; EfxPageTurn reveals that afterwards.
    for (int progress = 0; progress < std::min(context.Width, context.Height);
         progress += kProgressPerFrame) {
        const PageFrame frame = EfxPageTurnGeometry(context.Size(), progress, scale, diagonal);
        const gdi::Region band(CreatePolygonRgn(frame.Band.data(), frame.Band.size(), WINDING));
        // Without a region the play ends early but still counts as a success, as the whole new
        // picture is revealed next.
        if (!band) break;
        if (frame.LeftCorner[1].x == context.Width / 2) continue;

        // Another raster operation would let what lies under the band show through.
        const auto covered = context.Rop == SRCCOPY ? bandRows.Of(band.get()) : std::span<const RowSpan>{};
        if (fan.PaintAndMix(frame, page.Work, page.Blend, covered) == 0) return 0;
        // Must follow the mix: pixels in the covered spans were left unmixed, and this copy fills
        // them.
        PaintBand(context, page.Work, band.get());
        ShowFrame(context, page.Work);
        EfxDelay(context.Delay);
    }
    return RESULT_SUCCESS;
}

int EfxPageTurnRisingDiagonal(const EfxContext& context, const Page& page)
{
    return Turn(Diagonal::Rising, context, page);
}

int EfxPageTurnFallingDiagonal(const EfxContext& context, const Page& page)
{
    return Turn(Diagonal::Falling, context, page);
}

} // namespace

int EfxPageTurn(EfxContext& context)
{
    // Besides having nothing to show, an empty picture would make HalfBlend divide by a height of
    // 0.
    if (gdi::IsEmpty(context.Bounds())) return 0;
    const auto work = PageWork::For(context.Dc, context.Size());
    if (!work) return RESULT_NO_MEMORY;
    // The blend refers to the pixels of the work picture, which is declared first and so outlives
    // it.
    auto blend = HalfBlend::Make(work->Dc(), context.Size(), work->Pixels());
    if (!blend) return RESULT_NO_MEMORY;

    CopyOldPicture(context, work->Dc());
    // Saved once, before any frame is drawn, so that every mix is with the old picture and not
    // with an earlier frame.
    if (const int read = blend->Save(); read != RESULT_SUCCESS) return read;

    const Page page{work->Dc(), *blend};
    const int result = context.EffectStyle == kPageTurnStyles.First
                           ? EfxPageTurnRisingDiagonal(context, page)
                           : EfxPageTurnFallingDiagonal(context, page);
    // Runs whatever the result, so that a turn broken off halfway also ends with the new picture
    // in full.
    RevealAll(context);
    return result;
}
