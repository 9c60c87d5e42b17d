// The device contexts that are lent for drawing into images.
#include "libraries/kernel/image.h"
#include "libraries/kernel/kernel.h"
#include "libraries/result_codes.h"
#include "platform/gdi/dc_state.h"
#include "platform/slim_lock.h"

#include <algorithm>
#include <list>
#include <mutex>
#include <utility>

using namespace imaging;

namespace {

// GDI lets a bitmap be selected into one context at a time, so borrowers share it.
struct Loan {
    Loan(std::shared_ptr<Surface> pixels, gdi::OwnedDc dc)
        : Pixels(std::move(pixels)), Dc(std::move(dc)), Selection(Dc.get(), Pixels->Handle())
    {
    }

    std::shared_ptr<Surface> Pixels;
    gdi::OwnedDc Dc;
    gdi::ScopedSelection Selection;
    int Borrowers = 0;
};

std::list<Loan> loans;
SlimLock loansLock;

HDC Lend(const std::shared_ptr<Surface>& pixels)
{
    const std::lock_guard lock(loansLock);
    auto loan = std::ranges::find(loans, pixels, &Loan::Pixels);
    if (loan == loans.end()) {
        gdi::OwnedDc dc(CreateCompatibleDC(nullptr));
        if (!dc) return nullptr;
        loan = loans.emplace(loans.end(), pixels, std::move(dc));
    }
    // The palette can be changed through the record, which GDI does not notice.
    if (const auto palette = pixels->Palette(); !palette.empty())
        SetDIBColorTable(loan->Dc.get(), 0, palette.size(), palette.data());
    ++loan->Borrowers;
    return loan->Dc.get();
}

} // namespace

HDC WINAPI KrnGetBitmapDc(KernelBitmap* bitmap)
{
    HDC dc = nullptr;
    Guarded(kStatusAnswers, [&] {
        if (SurfaceOf(bitmap)) dc = Lend(bitmap->Image->Surface);
        return RESULT_SUCCESS;
    });
    return dc;
}

int WINAPI KrnReleaseBitmapDc(HDC dc)
{
    GdiFlush();
    const std::lock_guard lock(loansLock);
    const auto loan = std::ranges::find(loans, dc, [](const Loan& each) { return each.Dc.get(); });
    if (loan == loans.end()) return RESULT_INVALID_PARAMETER;
    if (--loan->Borrowers == 0) loans.erase(loan);
    return RESULT_SUCCESS;
}
