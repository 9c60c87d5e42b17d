/*
 * Holds a kernel bitmap record together with its file name and a palette for painting, and loads,
 * copies, edits and paints the image. The object owns the pixels: Clear disposes of them, while
 * HandOver empties the object without freeing anything, so that they can pass to another record. A
 * load from a file and a copy both end in Settle, which builds the palette that RenderToDc selects
 * later.
 */
#include "engine/bitmap_object.h"

#include "libraries/kernel/owners.h"
#include "libraries/result_codes.h"
#include "platform/gdi/dib_layout.h"
#include "platform/gdi/geometry.h"

#include <span>
#include <utility>

namespace {

constexpr int kDepthAsStored = 0;

HINSTANCE ThisModule()
{
    HMODULE module = nullptr;
    // Looks the module up by the address of this very function, so code in a DLL gets the DLL's
    // handle and not that of the process. The reference count is unchanged, so nothing has to be
    // released.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<const char*>(&ThisModule), &module);
    return module;
}

std::span<const BYTE> BitmapResource(HINSTANCE instance, UINT id)
{
    const HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(id), RT_BITMAP);
    const HGLOBAL loaded = found ? LoadResource(instance, found) : nullptr;
    if (!loaded) return {};
    return {static_cast<const BYTE*>(LockResource(loaded)), SizeofResource(instance, found)};
}

int Duplicate(KernelBitmap& copy, const KernelBitmap& source, const RECT* area)
{
    RECT part = area ? gdi::Normalised(*area) : RECT{};
    // A missing or empty area stands for the whole image.
    if (gdi::IsEmpty(part)) return KrnDuplicateBitmap(&copy, &source, sizeof copy);
    // Clipped while still in view coordinates, as ViewSize is, and only then converted to the
    // bitmap's own. In a view of 100 by 80, an area from (90, 70) to (120, 90) becomes 10 by 10
    // pixels.
    part = gdi::Intersection(part, gdi::RectOf(krn::ViewSize(source)));
    KrnRectDisplayToBitmap(&source, KRN_VIEW_TOP_LEFT, &part);
    return KrnDuplicateRect(&copy, &source, sizeof copy, part.left, part.top, gdi::Width(part),
                            gdi::Height(part));
}

} // namespace

CQXBitmap& CQXBitmap::operator=(const CQXBitmap& other)
{
    if (&other == this) return *this;
    other.Sync();
    CopyFrom(&other, nullptr);
    Sync();
    return *this;
}

CQXBitmap::~CQXBitmap() { Clear(); }

bool CQXBitmap::IsUsableBitmap(const KernelBitmap* bitmap)
{
    return !IsBadReadPtr(bitmap, sizeof *bitmap) && krn::HasPixels(bitmap);
}

bool CQXBitmap::IsEmpty() const { return !krn::HasPixels(&Bitmap); }

int CQXBitmap::GetViewWidth() const { return krn::ViewSize(Bitmap).cx; }

int CQXBitmap::GetViewHeight() const { return krn::ViewSize(Bitmap).cy; }

void CQXBitmap::Clear()
{
    if (IsEmpty()) return;
    // Has to come before HandOver, which only empties the record and would leave the pixels
    // without an owner.
    KrnDisposeBitmap(&Bitmap);
    HandOver(nullptr);
}

BOOL CQXBitmap::MakeBlank(int bitsPerPixel, int width, int height, int orderCode, COLORREF fill)
{
    Clear();
    if (KrnNewBitmap(&Bitmap, sizeof Bitmap, KRN_MEMORY_CONVENTIONAL, width, height, LOWORD(bitsPerPixel),
                     orderCode, nullptr, KRN_VIEW_TOP_LEFT, nullptr, 0) != RESULT_SUCCESS)
        return FALSE;
    KrnFillColor(&Bitmap, fill);
    Sync();
    return TRUE;
}

BOOL CQXBitmap::LoadFromFile(const char* path, const IoLoadOptions* options)
{
    // The path may be FileName itself, so it is copied before the object is cleared.
    std::string name;
    int result = Guarded(kStatusAnswers, [&] {
        if (!path) return RESULT_INVALID_PARAMETER;
        name = path;
        return RESULT_SUCCESS;
    });
    // The old image goes even if the path was null or could not be copied; the file is looked at
    // only after this.
    Clear();

    IoFileInfo info;
    if (result == RESULT_SUCCESS) result = IoGetFileInfo(name.c_str(), &info, sizeof info, 0, nullptr);
    if (result == RESULT_SUCCESS)
        result = IoLoadFile(name.c_str(), &Bitmap, sizeof Bitmap, kDepthAsStored, KRN_ORDER_AS_STORED,
                            options, nullptr);
    if (result != RESULT_SUCCESS) return FALSE;
    // Stored only after the load has succeeded, so the path of a failed one is never kept.
    FileName = std::move(name);
    return Settle();
}

BOOL CQXBitmap::LoadFromResource(UINT id, HINSTANCE instance, int loadOption)
{
    Clear();
    const std::span dib = BitmapResource(instance ? instance : ThisModule(), id);
    const BYTE* pixels = gdi::PackedDibPixels(dib);
    if (!pixels) return FALSE;

    const int savedOption = KrnSetLoadOption(loadOption);
    const int result = KrnBitmapFromPackedDib(&Bitmap, sizeof Bitmap,
                                              reinterpret_cast<const BITMAPINFOHEADER*>(dib.data()), pixels);
    // The option stays set in the kernel beyond the call, so the former one is put back before the
    // result is looked at, whether the load succeeded or not.
    KrnSetLoadOption(savedOption);
    return result == RESULT_SUCCESS;
}

BOOL CQXBitmap::CopyFromBitmap(const KernelBitmap* source, const RECT* area)
{
    if (!IsUsableBitmap(source)) return FALSE;
    // Frees the old image before the copy is made, so that both need not be in memory at once. If
    // the source shares this object's pixels, they must survive until they have been duplicated,
    // and a failed copy then leaves the object as it was.
    if (source->Image != Bitmap.Image) Clear();
    KernelBitmap copy{};
    if (Duplicate(copy, *source, area) != RESULT_SUCCESS) return FALSE;
    // Disposes of the old image when the object was copied from itself; otherwise it is already
    // gone and this does nothing.
    Clear();
    Bitmap = copy;
    return Settle();
}

BOOL CQXBitmap::CopyFrom(const CQXBitmap* source, const RECT* area)
{
    return source && CopyFromBitmap(&source->Bitmap, area);
}

BOOL CQXBitmap::Copy(const KernelBitmap* source, const RECT* area) { return CopyFromBitmap(source, area); }

BOOL CQXBitmap::TakeOver(const KernelBitmap* source, KernelBitmap* previous)
{
    // The source is read first, since it may be the object's own record or `previous`.
    KernelBitmap taken{};
    if (KrnCopyDescriptor(&taken, source, sizeof taken) != RESULT_SUCCESS) return FALSE;
    HandOver(previous);
    Bitmap = taken;
    // Taking over an empty record succeeds too, and builds no palette.
    return IsEmpty() || BuildPalette();
}

BOOL CQXBitmap::HandOver(KernelBitmap* out)
{
    FileName.clear();
    Palette.reset();
    if (out) KrnCopyDescriptor(out, &Bitmap, sizeof *out);
    // Emptied without disposal: from here on the pixels belong to whoever holds `out`.
    Bitmap = {};
    return TRUE;
}

BOOL CQXBitmap::StorePixel(int row, int column, COLORREF color)
{
    // Row and column are given as seen from the top left, and are converted here to the bitmap's
    // own orientation. They are passed by value, so the caller's numbers stay as they are.
    KrnPointDisplayToBitmap(&Bitmap, KRN_VIEW_TOP_LEFT, &row, &column);
    return KrnStorePixel(&Bitmap, row, column, color) == RESULT_SUCCESS;
}

BOOL CQXBitmap::ReplaceColor(COLORREF from, COLORREF to)
{
    if (IsEmpty()) return FALSE;
    // CLR_INVALID is not a colour that a pixel can have, so there is nothing to replace and that
    // counts as success.
    if (from == CLR_INVALID) return TRUE;
    if (!SetRegionFromColor(from, KRN_REGION_SET)) return FALSE;
    KrnFillColor(&Bitmap, to);
    // The region served to confine the fill to the pixels of the old colour. It is taken away
    // here, and one that the bitmap had before is not brought back.
    KrnSetRegionFromHandle(&Bitmap, nullptr, nullptr, KRN_REGION_SET);
    return TRUE;
}

BOOL CQXBitmap::HasRegion() const { return KrnHasRegion(&Bitmap); }

BOOL CQXBitmap::SetRegionFromColor(COLORREF color, int combineMode)
{
    return KrnRegionFromColor(&Bitmap, color, combineMode) == RESULT_SUCCESS;
}

BOOL CQXBitmap::SetPaintBrightness(int value)
{
    return KrnSetPaintBrightness(&Bitmap, value) == RESULT_SUCCESS;
}

// Answers the former setting, with which a caller can restore it afterwards.
BOOL CQXBitmap::EnableRegionPaint(BOOL enable) { return std::exchange(PaintThroughRegion, enable); }

BOOL CQXBitmap::EnableRegionFrame(BOOL enable) { return std::exchange(FrameRegion, enable); }

BOOL CQXBitmap::BuildPalette()
{
    Sync();
    // If no palette can be made, the present one stays and the answer is still TRUE.
    if (gdi::Palette made{KrnMakePaintPalette(gdi::ScreenDc().get(), &Bitmap)}) Palette = std::move(made);
    return TRUE;
}

HPALETTE CQXBitmap::GetPaletteObject()
{
    Sync();
    return Palette.get();
}

BOOL CQXBitmap::SelectPaintPalette(HDC dc, gdi::Palette* created, HPALETTE* previous, BOOL forceBackground)
{
    HPALETTE chosen = Palette.get();
    // An image of one bit per pixel gets a palette made for this DC even if the object has its
    // own. Any other gets one only when the object has none and the device's depth is within
    // kMaxPaletteDepth. `created` owns it, so the caller must keep that until the painting is
    // done.
    if (Bitmap.BitsPerPixel == 1 || (!chosen && GetDeviceCaps(dc, BITSPIXEL) <= gdi::kMaxPaletteDepth)) {
        created->reset(KrnMakePaintPalette(dc, &Bitmap));
        chosen = created->get();
    }
    // `previous` then stays null, which tells DlgRestorePalette that there is nothing to select
    // back.
    if (!chosen) return TRUE;
    *previous = SelectPalette(dc, chosen, forceBackground);
    RealizePalette(dc);
    return TRUE;
}

BOOL CQXBitmap::RenderToDc(HDC dc, RECT* src, RECT* srcClip, const RECT* dst, const RECT* dstClip,
                           BOOL forceBackground)
{
    Sync();
    if (IsEmpty()) return FALSE;

    KrnSetDisplayFlags(KRN_DISPLAY_DITHER, KRN_DISPLAY_DITHER);
    gdi::Palette created;
    HPALETTE previous = nullptr;
    SelectPaintPalette(dc, &created, &previous, forceBackground);
    const BOOL painted = Paint(dc, src, srcClip, dst, dstClip);
    // Follows the painting, which needs the palette still selected and realised.
    DlgRestorePalette(dc, std::move(created), previous);
    KrnSetDisplayFlags(KRN_DISPLAY_DITHER, 0);
    return painted;
}

// Completes the arrival of a new image.
BOOL CQXBitmap::Settle()
{
    const BOOL built = BuildPalette();
    Sync();
    return built;
}

BOOL CQXBitmap::Paint(HDC dc, RECT* src, RECT* srcClip, const RECT* dst, const RECT* dstClip) const
{
    // Both source rectangles are converted in place, so after the call the caller's own hold
    // bitmap coordinates and must be set again before another paint.
    if (src) KrnRectDisplayToBitmap(&Bitmap, KRN_VIEW_TOP_LEFT, src);
    if (srcClip) KrnRectDisplayToBitmap(&Bitmap, KRN_VIEW_TOP_LEFT, srcClip);
    // Painting goes through the region only if that is enabled and the bitmap has one; otherwise
    // the whole image is painted.
    const auto paint = PaintThroughRegion && HasRegion() ? KrnPaintThroughRegion : KrnPaintToDc;
    return paint(dc, &Bitmap, src, srcClip, dst, dstClip, SRCCOPY) == RESULT_SUCCESS;
}

void DlgRestorePalette(HDC dc, gdi::Palette created, HPALETTE previous)
{
    // The former palette goes back first, so that `created` is no longer selected in the DC when
    // it is deleted.
    if (previous) SelectPalette(dc, previous, TRUE);
    created.reset();
}
