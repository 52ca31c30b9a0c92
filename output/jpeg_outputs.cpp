// The JPEG outputs: the render as a packed DIB handed to the JPEG writer,
// into a named file or a file object (VXcopyjpegtohglobal's memory block).
#include "output/export_image.h"
#include "output/jpeg_writer.h"
#include "output/output_file.h"
#include "output/raster_render.h"

namespace {

constexpr UINT kOpenFailed = 61735;
constexpr UINT kErrorIcon = MB_ICONEXCLAMATION;

// Whether a file of that name can be made: created once and closed again,
// with the user asked to retry after a failure.
bool FileCanBeMade(RBaseEnt& chart, LPCSTR lpszFilename) {
    for (;;) {
        try {
            CFile file(lpszFilename, CFile::modeCreate | CFile::modeReadWrite);
            file.Close();
            return true;
        } catch (CFileException* e) {
            e->Delete();
        }
        if (!vx::AskRetryAfterFileError(chart, kOpenFailed, kErrorIcon)) return false;
    }
}

}  // namespace

BOOL RBaseEnt::CopyJpegToFile(int nWidth, int nHeight, LPCSTR lpszFilename) {
    if (!vx::BitmapRequestAccepted(nWidth, nHeight, true, lpszFilename)) return FALSE;
    const vx::RasterRender render(*this, nWidth, nHeight);
    const vx::DibBlock dib(BitmapToDib(render.bitmap(), BI_RGB, 0, HPALETTE()));
    if (!dib.get() || !FileCanBeMade(*this, lpszFilename)) return FALSE;
    if (vx::WriteJpeg(lpszFilename, dib.get(), nullptr, m_nJpegQuality)) return TRUE;
    vx::ReportWriteError(*this);
    return FALSE;
}

BOOL RBaseEnt::CopyJpegToStream(int nWidth, int nHeight, CFile* pFile) {
    if (!vx::BitmapRequestAccepted(nWidth, nHeight, true, pFile ? "" : nullptr)) return FALSE;
    const vx::RasterRender render(*this, nWidth, nHeight);
    const vx::DibBlock dib(BitmapToDib(render.bitmap(), BI_RGB, 0, HPALETTE()));
    return dib.get() ? vx::WriteJpeg(nullptr, dib.get(), pFile, m_nJpegQuality) : FALSE;
}

VX_EXTERN_C VXGRAPHS_API BOOL VXcopyjpegtofile(HWND hObject, SIZE* pSize, LPCSTR lpszFilename) {
    return vx::ExportWithSizePair(hObject, pSize, [&](RBaseEnt& chart, int cx, int cy) {
        return chart.CopyJpegToFile(cx, cy, lpszFilename);
    });
}

VX_EXTERN_C VXGRAPHS_API int VXcopyjpegtohglobal(HWND hObject, SIZE* pSize, HGLOBAL* phGlobal) {
    return vx::ExportToBlock(hObject, pSize, phGlobal, [](RBaseEnt& chart, int cx, int cy, CFile* file) {
        return chart.CopyJpegToStream(cx, cy, file);
    });
}
