#include "tests/automation/client.h"
#include "tests/support/canvas.h"
#include "tests/support/live_objects.h"

#include <algorithm>
#include <random>
#include <span>

namespace {

constexpr HRESULT kInvalidBitmap = 0x800A0000 | 20002;

// One of the three bitmap properties of a server. A settings object lives only for a call, as in a script.
struct Slot {
    const char* Name;
    const char* Source;
    int Kind;
    HRESULT (*Put)(const Server&, long);
    long (*Get)(const Server&);
};

void PrintTo(const Slot& slot, std::ostream* out) { *out << slot.Name; }

const Slot kSlots[] = {
    {"Bitmap", "VELMRasterDlgEfx.VELMRasterDlgEfx.140", 0,
     [](const Server& server, long handle) { return server->put_Bitmap(handle); },
     [](const Server& server) { return Read(server, &IVELMRasterDlgEfx::get_Bitmap); }},
    {"BackgroundBitmap", "VELMRasterShapeEffectEfx.VELMRasterShapeEffectEfx.140", 7,
     [](const Server& server, long handle) {
         return Read(server, &IVELMRasterDlgEfx::get_Shape)->put_BackgroundBitmap(handle);
     },
     [](const Server& server) {
         return Read(Read(server, &IVELMRasterDlgEfx::get_Shape), &IVELMRasterShapeEfx::get_BackgroundBitmap);
     }},
    {"ForegroundBitmap", "VELMRasterTextEffectEfx.VELMRasterTextEffectEfx.140", 7,
     [](const Server& server, long handle) {
         return Read(server, &IVELMRasterDlgEfx::get_Text)->put_ForegroundBitmap(handle);
     },
     [](const Server& server) {
         return Read(Read(server, &IVELMRasterDlgEfx::get_Text), &IVELMRasterTextEfx::get_ForegroundBitmap);
     }},
};

class Bitmaps : public testing::TestWithParam<Slot> {
protected:
    void TearDown() override
    {
        server_.reset();
        EXPECT_EQ(LiveGdiObjects(), objectsBefore_);
    }

    HRESULT Put(long handle) const { return GetParam().Put(server_, handle); }
    long Get() const { return GetParam().Get(server_); }
    COLORREF HeldColor() const { return ColorOf(WrapperIn(Get()).Bitmap); }

    const int objectsBefore_ = LiveGdiObjects();
    Server server_ = CreateServer();
};
INSTANTIATE_TEST_SUITE_P(Each, Bitmaps, testing::ValuesIn(kSlots),
                         [](const auto& slot) { return std::string(slot.param.Name); });

TEST_P(Bitmaps, BorrowAHostsImageAndNeverFreeIt)
{
    HostImage first(kRed);
    HostImage second(kBlue);
    EXPECT_EQ(Get(), 0);
    ASSERT_EQ(Put(first.Handle()), S_OK);
    EXPECT_EQ(Get() == first.Handle(), GetParam().Kind == 0);
    EXPECT_EQ(WrapperIn(Get()).Bitmap, first.Bitmap.get());
    EXPECT_EQ(WrapperIn(Get()).Kind, GetParam().Kind);

    ASSERT_EQ(Put(second.Handle()), S_OK);
    server_.reset();
    EXPECT_EQ(ColorOf(first.Bitmap.get()), kRed);
    EXPECT_EQ(ColorOf(second.Bitmap.get()), kBlue);
}

TEST_P(Bitmaps, TakeABareRecordOverAndFreeItWithItsBlock)
{
    const long bare = BareImage(kGreen);
    ASSERT_EQ(Put(bare), S_OK);
    EXPECT_EQ(Put(bare), S_OK);
    EXPECT_EQ(Put(Get()), S_OK);
    EXPECT_EQ(HeldColor(), kGreen);
    EXPECT_EQ(WrapperIn(Get()).Size, 24U);

    ASSERT_EQ(Put(0), S_OK);
    EXPECT_EQ(Get(), 0);
    ASSERT_EQ(Put(BareImage(kRed)), S_OK);
}

TEST_P(Bitmaps, CopyFromAWrapperOfTheServersOwn)
{
    Server other = CreateServer();
    other->put_Bitmap(BareImage(kBlue));
    ASSERT_EQ(Put(Read(other, &IVELMRasterDlgEfx::get_Bitmap)), S_OK);
    other.reset();
    EXPECT_EQ(HeldColor(), kBlue);
}

TEST_P(Bitmaps, KeepTheirImageWhenAHandleIsBad)
{
    server_->put_EnableMethodErrors(VARIANT_FALSE);
    ASSERT_EQ(Put(BareImage(kGreen)), S_OK);
    const GlobalMemory tooShort(GlobalAlloc(GHND, sizeof(KernelBitmap) - 64));
    HostImage noRecord(kRed);
    noRecord.Wrapper->Bitmap = nullptr;
    HostImage noPixels(kRed);
    KrnDisposeBitmap(noPixels.Bitmap.get());

    for (const long handle : {0x1234L, HandleToLong(tooShort.get()), noRecord.Handle(), noPixels.Handle()}) {
        EXPECT_EQ(Put(handle), kInvalidBitmap);
        EXPECT_EQ(TakeError(), GetParam().Source + std::string(": VELM Error: Invalid bitmap handle"));
        EXPECT_EQ(HeldColor(), kGreen);
    }

    // A bare record is taken even without pixels.
    const HGLOBAL empty = GlobalAlloc(GHND, sizeof(KernelBitmap));
    static_cast<KernelBitmap*>(GlobalLock(empty))->Size = sizeof(KernelBitmap);
    GlobalUnlock(empty);
    EXPECT_EQ(Put(HandleToLong(empty)), kInvalidBitmap);
    EXPECT_EQ(Get(), 0);
}

// Records that a host may have damaged, each with a field that no longer tells the truth about its pixels.
struct Damage {
    const char* Name;
    void (*Apply)(KernelBitmap&);
};

constexpr Damage kDamages[] = {
    {"no size", [](KernelBitmap& record) { record.Size = 0; }},
    {"a huge extent", [](KernelBitmap& record) { record.Width = record.Height = 100000; }},
    {"another depth", [](KernelBitmap& record) { record.BitsPerPixel = 8; }},
    {"rows elsewhere", [](KernelBitmap& record) { record.Pixels += record.BytesPerRow; }},
    {"random bytes",
     [](KernelBitmap& record) {
         std::mt19937 bytes(164);
         std::ranges::generate(std::span(reinterpret_cast<BYTE*>(&record), sizeof record),
                               [&] { return static_cast<BYTE>(bytes()); });
     }},
};

// The host keeps such a block, bare or in its wrapper: the server could neither paint nor free it.
TEST_P(Bitmaps, RefuseARecordThatIsNoPictureAndLeaveItToTheHost)
{
    ASSERT_EQ(Put(BareImage(kGreen)), S_OK);
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.Name);
        const GlobalMemory block(LongToHandle(BareImage(kRed)));
        auto* const record = static_cast<KernelBitmap*>(GlobalLock(block.get()));
        GlobalUnlock(block.get());
        const KernelBitmap intact = *record;
        damage.Apply(*record);
        HostImage wrapped(kBlue);
        wrapped.Wrapper->Bitmap = record;

        for (const long handle : {HandleToLong(block.get()), wrapped.Handle()}) {
            EXPECT_EQ(Put(handle), kInvalidBitmap);
            EXPECT_EQ(TakeError(), GetParam().Source + std::string(": VELM Error: Invalid bitmap handle"));
            EXPECT_EQ(HeldColor(), kGreen);
        }
        *record = intact;
        EXPECT_EQ(KrnDisposeBitmap(record), RESULT_SUCCESS);
    }
}

TEST_P(Bitmaps, AnswerTheirWrappersCallback)
{
    ASSERT_EQ(Put(BareImage(kGreen)), S_OK);
    const BitmapWrapper wrapper = WrapperIn(Get());
    EXPECT_EQ(wrapper.Callback(3, 0, wrapper.Owner), 1);
    EXPECT_EQ(wrapper.Callback(2, 0, wrapper.Owner), -16);

    krn::OwnedBitmap taken;
    KrnCopyDescriptor(taken.get(), wrapper.Bitmap, sizeof(KernelBitmap));
    EXPECT_EQ(wrapper.Callback(1, 0, wrapper.Owner), 1);
    const KernelBitmap& left = *wrapper.Bitmap;
    EXPECT_EQ(std::tuple(left.Width, left.Height, left.BitsPerPixel, left.ViewPerspective),
              std::tuple(1, 1, 1, 4));
    EXPECT_EQ(ColorOf(taken.get()), kGreen);
}

// Whether a property's handle holds a picture of that size in one colour, every pixel of it.
testing::AssertionResult HoldsPicture(long handle, SIZE size, COLORREF color)
{
    if (!handle) return testing::AssertionFailure() << "no image";
    KernelBitmap* const bitmap = WrapperIn(handle).Bitmap;
    if (bitmap->Width != size.cx || bitmap->Height != size.cy)
        return testing::AssertionFailure() << "an image of " << bitmap->Width << " x " << bitmap->Height;
    const krn::BitmapDc dc(KrnGetBitmapDc(bitmap));
    const int matching = Canvas::CopyOf(dc.get(), gdi::RectOf(size)).Count(color);
    if (matching != size.cx * size.cy)
        return testing::AssertionFailure() << matching << " pixels of the colour";
    return testing::AssertionSuccess();
}

// How a property comes to hold an image whose handle, or another handle of the same record, goes on to
// a second property.
enum class Holding { BareRecord, ServersOwnRecord, LentBareRecord, OwnedRecordInAHostsWrapper };

struct NamedHolding {
    Holding How;
    const char* Name;
};

constexpr NamedHolding kHoldings[] = {
    {Holding::BareRecord, "BareRecord"},
    {Holding::ServersOwnRecord, "ServersOwnRecord"},
    {Holding::LentBareRecord, "LentBareRecord"},
    {Holding::OwnedRecordInAHostsWrapper, "OwnedRecordInAHostsWrapper"},
};

struct HandOverCase {
    Slot Holder;
    Slot Taker;
    NamedHolding Holding;
};

void PrintTo(const HandOverCase& handOver, std::ostream* out)
{
    *out << handOver.Holding.Name << "_From" << handOver.Holder.Name << "_To" << handOver.Taker.Name;
}

std::vector<HandOverCase> HandOverCases()
{
    std::vector<HandOverCase> cases;
    for (const NamedHolding& holding : kHoldings)
        for (const Slot& holder : kSlots)
            for (const Slot& taker : kSlots)
                if (&holder != &taker) cases.push_back({holder, taker, holding});
    return cases;
}

constexpr SIZE kLaterSize{200, 150};

class HandOver : public testing::TestWithParam<HandOverCase> {
protected:
    void TearDown() override
    {
        server_.reset();
        // A block that the server took over by mistake would be gone already.
        for (const HGLOBAL block : hostsBlocks_) {
            if (GlobalSize(block) == sizeof(KernelBitmap)) {
                KrnDisposeBitmap(static_cast<KernelBitmap*>(GlobalLock(block)));
                GlobalUnlock(block);
            }
            EXPECT_EQ(GlobalFree(block), nullptr);
        }
        EXPECT_TRUE(HeapsAreSound());
    }

    const Slot& Holder() const { return GetParam().Holder; }
    const Slot& Taker() const { return GetParam().Taker; }

    // Lets the holder hold a green image of the host's size, and answers the handle to put into the taker.
    long GiveHeldImage()
    {
        switch (GetParam().Holding.How) {
        case Holding::BareRecord: {
            const long bare = BareImage(kGreen);
            EXPECT_EQ(Holder().Put(server_, bare), S_OK);
            return bare;
        }
        case Holding::ServersOwnRecord: {
            const Server other = CreateServer();
            other->put_Bitmap(BareImage(kGreen));
            EXPECT_EQ(Holder().Put(server_, Read(other, &IVELMRasterDlgEfx::get_Bitmap)), S_OK);
            return HandleToLong(GlobalHandle(WrapperIn(Holder().Get(server_)).Bitmap));
        }
        case Holding::LentBareRecord: {
            const long bare = KeptByHost(BareImage(kGreen));
            EXPECT_EQ(Holder().Put(server_, WrapperAround(bare)), S_OK);
            return bare;
        }
        case Holding::OwnedRecordInAHostsWrapper: {
            const long bare = BareImage(kGreen);
            EXPECT_EQ(Holder().Put(server_, bare), S_OK);
            return WrapperAround(bare);
        }
        }
        return 0;
    }

    long KeptByHost(long handle)
    {
        hostsBlocks_.push_back(LongToHandle(handle));
        return handle;
    }

    // A host's wrapper of the record in that block.
    long WrapperAround(long bare)
    {
        const HGLOBAL wrapper = GlobalAlloc(GHND, sizeof(BitmapWrapper));
        auto* const record = static_cast<KernelBitmap*>(GlobalLock(LongToHandle(bare)));
        GlobalUnlock(LongToHandle(bare));
        *static_cast<BitmapWrapper*>(GlobalLock(wrapper)) = {
            .Tag = BITMAP_WRAPPER_TAG, .Size = 24, .Bitmap = record};
        GlobalUnlock(wrapper);
        return KeptByHost(HandleToLong(wrapper));
    }

    Server server_ = CreateServer();
    std::vector<HGLOBAL> hostsBlocks_;
};
INSTANTIATE_TEST_SUITE_P(EachPair, HandOver, testing::ValuesIn(HandOverCases()), [](const auto& handOver) {
    std::ostringstream name;
    PrintTo(handOver.param, &name);
    return name.str();
});

TEST_P(HandOver, LeavesEveryBlockWithOneOwner)
{
    ASSERT_EQ(Taker().Put(server_, GiveHeldImage()), S_OK);
    EXPECT_NE(WrapperIn(Taker().Get(server_)).Bitmap, WrapperIn(Holder().Get(server_)).Bitmap);

    ASSERT_EQ(Holder().Put(server_, 0), S_OK);
    EXPECT_TRUE(HoldsPicture(Taker().Get(server_), kHostImageSize, kGreen));

    // A block that was just freed may come back with the same handle.
    ASSERT_EQ(Holder().Put(server_, BareImage(kBlue, kLaterSize)), S_OK);
    ASSERT_EQ(Taker().Put(server_, 0), S_OK);
    EXPECT_TRUE(HoldsPicture(Holder().Get(server_), kLaterSize, kBlue));
    EXPECT_TRUE(HeapsAreSound());
}

TEST(HandOverBetweenServers, LeavesEveryBlockWithOneOwner)
{
    const long bare = BareImage(kGreen);
    Server first = CreateServer();
    const Server second = CreateServer();
    ASSERT_EQ(first->put_Bitmap(bare), S_OK);
    ASSERT_EQ(second->put_Bitmap(bare), S_OK);
    first.reset();
    EXPECT_TRUE(HoldsPicture(Read(second, &IVELMRasterDlgEfx::get_Bitmap), kHostImageSize, kGreen));
    EXPECT_TRUE(HeapsAreSound());
}

} // namespace
