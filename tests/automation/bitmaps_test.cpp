#include "tests/automation/client.h"
#include "tests/support/canvas.h"
#include "tests/support/live_objects.h"

namespace {

constexpr HRESULT kInvalidBitmap = 0x800A0000 | 20002;

// One of the three bitmap properties of a server. A settings object lives only for a call, as in a script.
struct Slot {
    const char* Source;
    int Kind;
    HRESULT (*Put)(const Server&, long);
    long (*Get)(const Server&);
};

void PrintTo(const Slot& slot, std::ostream* out) { *out << slot.Source; }

const Slot kSlots[] = {
    {"VELMRasterDlgEfx.VELMRasterDlgEfx.140", 0,
     [](const Server& server, long handle) { return server->put_Bitmap(handle); },
     [](const Server& server) { return Read(server, &IVELMRasterDlgEfx::get_Bitmap); }},
    {"VELMRasterShapeEffectEfx.VELMRasterShapeEffectEfx.140", 7,
     [](const Server& server, long handle) {
         return Read(server, &IVELMRasterDlgEfx::get_Shape)->put_BackgroundBitmap(handle);
     },
     [](const Server& server) {
         return Read(Read(server, &IVELMRasterDlgEfx::get_Shape), &IVELMRasterShapeEfx::get_BackgroundBitmap);
     }},
    {"VELMRasterTextEffectEfx.VELMRasterTextEffectEfx.140", 7,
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
INSTANTIATE_TEST_SUITE_P(Each, Bitmaps, testing::ValuesIn(kSlots));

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
    EXPECT_EQ(Put(HandleToLong(GlobalAlloc(GHND, sizeof(KernelBitmap)))), kInvalidBitmap);
    EXPECT_EQ(Get(), 0);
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

} // namespace
