// The bitmap outputs: the render on the clipboard as CF_BITMAP (also for
// VXcopyjpegtoclipboard) and as a BMP file.
#include "output/export_image.h"
#include "output/output_file.h"
#include "output/raster_render.h"

namespace {

constexpr UINT kErrorIcon = MB_ICONEXCLAMATION;

}  // namespace

BOOL RBaseEnt::CopyBitmapToClipboard(int nWidth, int nHeight) {
    if (!vx::BitmapRequestAccepted(nWidth, nHeight)) return FALSE;
    vx::RasterRender render(*this, nWidth, nHeight);
    // The render is finished before the clipboard is opened, so a failed one leaves the
    // clipboard's present contents alone. Returning here also runs the render's destructor, which
    // frees a bitmap that was not taken.
    if (!render.bitmap() || !::OpenClipboard(m_hWnd)) return FALSE;
    ::EmptyClipboard();
    // Taking the bitmap deselects it from the memory DC and keeps the render's destructor from
    // deleting what the clipboard is about to own.
    const HBITMAP bitmap = render.TakeBitmap();
    const bool placed = ::SetClipboardData(CF_BITMAP, bitmap) != HANDLE();
    ::CloseClipboard();
    // The system owns the bitmap once it is placed; a refused one is still this method's to free,
    // as the render has let go of it.
    if (!placed) ::DeleteObject(bitmap);
    return placed ? TRUE : FALSE;
}

BOOL RBaseEnt::CopyBitmapToFile(int nWidth, int nHeight, LPCSTR lpszFilename) {
    if (!vx::BitmapRequestAccepted(nWidth, nHeight, true, lpszFilename)) return FALSE;
    const vx::RasterRender render(*this, nWidth, nHeight);
    const vx::DibBlock dib(BitmapToDib(render.bitmap(), BI_RGB, 0, HPALETTE()));
    // Checked before CreateOutputFile, so a failed conversion creates no file.
    if (!dib.get()) return FALSE;
    const HANDLE file = vx::CreateOutputFile(*this, lpszFilename, kErrorIcon);
    if (file == INVALID_HANDLE_VALUE) return FALSE;
    if (!vx::WriteFromStart(*this, file, lpszFilename, [&] { return WriteDibFile(file, dib.get()) != FALSE; },
                            kErrorIcon))
        return FALSE;
    ::CloseHandle(file);
    return TRUE;
}

VX_EXTERN_C VXGRAPHS_API BOOL VXcopybitmaptoclipboard(HWND hObject, SIZE* pSize) {
    return vx::ExportWithSizePair(hObject, pSize,
                                  [](RBaseEnt& chart, int cx, int cy) { return chart.CopyBitmapToClipboard(cx, cy); });
}

VX_EXTERN_C VXGRAPHS_API BOOL VXcopyjpegtoclipboard(HWND hObject, SIZE* pSize) {
    return VXcopybitmaptoclipboard(hObject, pSize);
}

VX_EXTERN_C VXGRAPHS_API BOOL VXcopybitmaptofile(HWND hObject, SIZE* pSize, LPCSTR lpszFilename) {
    return vx::ExportWithSizePair(hObject, pSize, [&](RBaseEnt& chart, int cx, int cy) {
        return chart.CopyBitmapToFile(cx, cy, lpszFilename);
    });
}
