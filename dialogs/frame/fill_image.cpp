#include "dialogs/frame/fill_image.h"

#include "dialogs/kit/kit_texts.h"
#include "libraries/file_dialog/owners.h"

#include <string>
#include <utility>

namespace {

constexpr int kPathCapacity = 264;
constexpr int kStandInDepth = 24;

} // namespace

void BrowseForImage(CQXBaseDialog& owner, UINT titleId, krn::OwnedBitmap& image)
{
    const std::string title = DlgLoadKitString(titleId);
    char path[kPathCapacity] = "";
    OPENFILENAMEA file{.lStructSize = OPENFILENAME_SIZE_VERSION_400A,
                       .lpstrFilter = "ALL\0*.*\0",
                       .lpstrFile = path,
                       .nMaxFile = sizeof path,
                       .lpstrTitle = title.c_str()};
    DfOpenRequest request{.Flags = DF_OPEN_ALL,
                          .HelpProc = owner.RelayedHelpCallback(),
                          .HelpUserData = owner.RelayedHelpUserData()};
    const int status = DfOpenImageFile(owner.Handle(), &file, &request);
    const df::OpenResult chosen(request.Result);
    if (status == RESULT_DIALOG_CANCEL || owner.HasEnded()) return;

    if (status == RESULT_DIALOG_OK && chosen && krn::HasPixels(chosen->Bitmap))
        MoveImage(*image.get(), *chosen->Bitmap);
    else
        MessageBoxA(owner.Handle(), "Error loading file!", "Error", MB_OK);
}

void MoveImage(KernelBitmap& target, KernelBitmap& source)
{
    std::swap(target, source);
    KrnDisposeBitmap(&source);
}

krn::BitmapDc FillImageDc(KernelBitmap& image, SIZE standInSize)
{
    if (!krn::HasPixels(&image)) {
        // A record can hold a region although it has no pixels.
        KrnDisposeBitmap(&image);
        KrnNewBitmap(&image, sizeof image, KRN_MEMORY_CONVENTIONAL, standInSize.cx, standInSize.cy,
                     kStandInDepth, KRN_ORDER_BGR, nullptr, KRN_VIEW_TOP_LEFT, nullptr, 0);
    }
    return krn::BitmapDc(KrnGetBitmapDc(&image));
}
