#include "dialogs/start/entry_points.h"
#include "platform/scope_exit.h"
#include "tests/dialogs/option_dialog_fixture.h"

namespace {

class EntryPoint : public OptionDialogTest {
protected:
    int Refusal(GradientDlgParams* params)
    {
        return WithoutDialog([&] { return DlgShowGradient(owner.Handle(), params); });
    }
};

TEST_F(EntryPoint, ChecksTheKitThenTheRecordsMemoryThenItsSize)
{
    const DkSettings notReady{.Ready = FALSE};
    DkConfigure(&notReady);
    EXPECT_EQ(Refusal(nullptr), -152);
    const DkSettings ready;
    DkConfigure(&ready);
    EXPECT_EQ(Refusal(nullptr), -13);

    static constexpr GradientDlgParams kReadOnly{.Size = 37};
    EXPECT_EQ(Refusal(const_cast<GradientDlgParams*>(&kReadOnly)), -13);

    constexpr int kPage = 4096;
    auto* const page =
        static_cast<BYTE*>(VirtualAlloc(nullptr, kPage, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    const ScopeExit release([&] { VirtualFree(page, 0, MEM_RELEASE); });
    EXPECT_EQ(Refusal(reinterpret_cast<GradientDlgParams*>(page + kPage - 32)), -13);

    auto params = RecordWith<GradientDlgParams>(GRADIENT_CLASS_LINEAR);
    for (const UINT size : {0, 35, 37}) {
        params.Size = size;
        EXPECT_EQ(Refusal(&params), -789) << size;
    }
}

} // namespace
