/*
 * Draws a chart into an off-screen bitmap in the constructor and cleans up in the destructor. The
 * VXRI_EXPORT build leaves a metafile in m_hExportMeta, which is played over the painted
 * background and then deleted. The bitmap stays selected in the memory DC until TakeBitmap hands
 * it out or the destructor frees it.
 */
#include "output/raster_render.h"

#include "output/export_image.h"
#include "render/backgrounds.h"

namespace {

constexpr int kScaledLogicalSide = 5000;

}  // namespace

namespace vx {

void RestoreShownImage(RBaseEnt& chart) {
    if (!chart.m_hWnd) return;
    const HWND shown = chart.m_hWndHost ? chart.m_hWndHost : chart.m_hWnd;
    if (::IsWindowVisible(shown)) chart.ResetImage(VXRI_TOTAL, 0, 0);
}

void PlayExportImage(RBaseEntFields& chart, HDC hTarget, int cx, int cy) {
    // SetViewportExtEx counts only under MM_ANISOTROPIC, so an image with a logical width of 5000
    // is scaled by cx and cy, while MM_TEXT keeps one unit per pixel.
    const int oldMode = ::SetMapMode(hTarget, chart.m_nLogicalWidth == kScaledLogicalSide ? MM_ANISOTROPIC : MM_TEXT);
    ::SetViewportExtEx(hTarget, cx, cy, nullptr);
    if (chart.m_hExportMeta) ::PlayMetaFile(hTarget, chart.m_hExportMeta);
    ::SetMapMode(hTarget, oldMode);
    ExportImageScope(chart).DeleteExportImage();
}

RasterRender::RasterRender(RBaseEnt& chart, int cx, int cy) : chart_(chart) {
    const ExportImageScope image(chart);
    chart.ResetImage(VXRI_EXPORT, cx, cy);
    if (!chart.m_hExportMeta) return;  // no picture: no bitmap of the background alone
    const HDC reference = ::GetDC(chart.m_hWnd);
    if (!reference) return;
    memoryDC_ = ::CreateCompatibleDC(reference);
    bitmap_ = memoryDC_ ? ::CreateCompatibleBitmap(reference, cx, cy) : HBITMAP();
    if (bitmap_) {
        oldBitmap_ = ::SelectObject(memoryDC_, bitmap_);
        const RECT area = {0, 0, cx, cy};
        PaintBackground(chart, reference, memoryDC_, &area);
        PlayExportImage(chart, memoryDC_, cx, cy);
    }
    ::ReleaseDC(chart.m_hWnd, reference);
}

RasterRender::~RasterRender() {
    // GDI will not delete a bitmap still selected into a DC, so TakeBitmap deselects it first.
    if (bitmap_) ::DeleteObject(TakeBitmap());
    if (memoryDC_) ::DeleteDC(memoryDC_);
    RestoreShownImage(chart_);
}

HBITMAP RasterRender::TakeBitmap() {
    if (oldBitmap_) ::SelectObject(memoryDC_, oldBitmap_);
    oldBitmap_ = HGDIOBJ();
    const HBITMAP taken = bitmap_;
    bitmap_ = HBITMAP();
    return taken;
}

}  // namespace vx
