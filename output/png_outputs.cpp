// The PNG outputs: the export image drawn into the PNG writer's DC, saved
// to a file, into a file object, a memory block or the clipboard's "PNG".
#include <cstring>

#include "output/export_image.h"
#include "output/output_file.h"
#include "output/encoded_image.h"
#include "output/png_writer.h"
#include "output/raster_render.h"
#include "output/state_transfer.h"
#include "render/backgrounds.h"

namespace {

constexpr size_t kLongestFileName = 511;

// The fourth option, timeAndText, is left out here and so keeps its default of true: two exports
// of one unchanged chart made at different seconds differ in their bytes.
vx::PngOptions OptionsOf(const RBaseEntFields& chart) {
    return {chart.m_bPngInterlaced != FALSE, chart.m_bPngTransparent != FALSE, chart.m_crPngTransparent};
}

// The export image over the background (when the chart paints one) in the
// writer's surface of cx by cy.
void DrawInto(RBaseEnt& chart, vx::PngWriter& writer, int cx, int cy) {
    // The background goes down first because the image is then played on top of it. When no screen
    // DC can be had, the image is still played, without a background.
    if (chart.m_bBitmapGradients) {
        const HDC screen = ::GetDC(HWND());
        if (screen) {
            const RECT area = {0, 0, cx, cy};
            vx::PaintBackground(chart, screen, writer.dc(), &area);
            ::ReleaseDC(HWND(), screen);
        }
    }
    vx::PlayExportImage(chart, writer.dc(), cx, cy);
}

}  // namespace

// The two scope objects are declared before the writer, so on any return the writer's bitmap and
// DC go first and the shown image is put back after that. ResetImage has to come before the test
// of m_hExportMeta, the metafile that DrawInto's image comes from.
BOOL RBaseEnt::CopyPngToStream(int nWidth, int nHeight, CFile* pFile) {
    if (!vx::PngRequestAccepted(nWidth, nHeight)) return FALSE;
    const vx::ExportImageScope image(*this);
    const vx::RestoresShownImage restore(*this);
    vx::PngWriter writer;
    ResetImage(VXRI_EXPORT, nWidth, nHeight);
    if (!m_hExportMeta || !writer.Create(nWidth, nHeight)) return FALSE;
    DrawInto(*this, writer, nWidth, nHeight);
    std::vector<uint8_t> bytes;
    // The picture is encoded whole in memory first, so a failed encoding leaves pFile without a
    // single byte written.
    return writer.Encode(OptionsOf(*this), bytes) && vx::WriteEncoded(nullptr, pFile, bytes) ? TRUE : FALSE;
}

// A palette display is refused here, as the stream and clipboard outputs
// take it.
BOOL RBaseEnt::CopyPngToFile(int nWidth, int nHeight, LPCSTR lpszFilename) {
    if (!vx::PngRequestAccepted(nWidth, nHeight)) return FALSE;
    const vx::ExportImageScope image(*this);
    const vx::RestoresShownImage restore(*this);
    vx::PngWriter writer;
    ResetImage(VXRI_EXPORT, nWidth, nHeight);
    // Create is taken apart here so that the palette test falls between its two halves, before a
    // surface is made.
    if (!m_hExportMeta || !writer.CreateDC() || writer.PaletteScreen() || !writer.CreateSurface(nWidth, nHeight)) return FALSE;
    DrawInto(*this, writer, nWidth, nHeight);
    // A null name, or one of 512 characters or more, returns FALSE without a message; the error
    // box is kept for a write that failed.
    if (!lpszFilename || std::strlen(lpszFilename) > kLongestFileName) return FALSE;
    std::vector<uint8_t> bytes;
    if (!writer.Encode(OptionsOf(*this), bytes)) return FALSE;
    if (vx::WriteEncoded(lpszFilename, nullptr, bytes)) return TRUE;
    vx::ReportWriteError(*this);
    return FALSE;
}

BOOL RBaseEnt::CopyPngToClipboard(int nWidth, int nHeight) {
    // A clipboard request has to pass this check and also the one CopyPngToStream makes itself.
    if (!vx::BitmapRequestAccepted(nWidth, nHeight)) return FALSE;
    CMemFile file(vx::kEncodedGrowBytes);
    if (!CopyPngToStream(nWidth, nHeight, &file)) return FALSE;
    const HGLOBAL block = vx::CopyToBlock(file);
    if (!block) return FALSE;
    // Until the clipboard accepts the block it is still ours, so a clipboard that cannot be opened
    // means freeing it here.
    if (!::OpenClipboard(m_hWnd)) {
        ::GlobalFree(block);
        return FALSE;
    }
    ::EmptyClipboard();
    const UINT format = ::RegisterClipboardFormat("PNG");
    // After a successful SetClipboardData the system owns the block and it must not be freed. A
    // format of 0, from a failed registration, skips the call and leaves the block to be freed
    // below.
    const bool placed = format && ::SetClipboardData(format, block);
    ::CloseClipboard();
    if (!placed) ::GlobalFree(block);
    return placed ? TRUE : FALSE;
}

VX_EXTERN_C VXGRAPHS_API BOOL VXcopypngtoclipboard(HWND hObject, SIZE* pSize) {
    return vx::ExportWithSizePair(hObject, pSize,
                                  [](RBaseEnt& chart, int cx, int cy) { return chart.CopyPngToClipboard(cx, cy); });
}

VX_EXTERN_C VXGRAPHS_API BOOL VXcopypngtofile(HWND hObject, SIZE* pSize, LPCSTR lpszFilename) {
    return vx::ExportWithSizePair(hObject, pSize, [&](RBaseEnt& chart, int cx, int cy) {
        return chart.CopyPngToFile(cx, cy, lpszFilename);
    });
}

// The PNG goes through CopyPngToStream, as for the clipboard, so a palette display is accepted
// here too.
VX_EXTERN_C VXGRAPHS_API int VXcopypngtohglobal(HWND hObject, SIZE* pSize, HGLOBAL* phGlobal) {
    return vx::ExportToBlock(hObject, pSize, phGlobal, [](RBaseEnt& chart, int cx, int cy, CFile* file) {
        return chart.CopyPngToStream(cx, cy, file);
    });
}
