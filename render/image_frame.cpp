#include "render/image_frame.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <new>

#include "frame/rbase_ent.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "platform/afx/wnd/menu.h"
#include "platform/gdi/metafile_dc.h"

namespace {

constexpr int kSmallestRequestedSide = 75;
constexpr int kSmallestSide = 50;
constexpr int kOwnWindowFallbackSide = 500;
constexpr int kDefaultSide = 5000;
constexpr float kWidestRatio = 10.0f;
constexpr float kNarrowestRatio = 0.33f;

using LayerDC = CMetaFileDC* RBaseEntFields::*;
using LayerMeta = HMETAFILE RBaseEntFields::*;

// One layer of the image: its recording DC, its kept metafile and the
// actions that rebuild it.
struct ImageLayer {
    LayerDC dc;
    LayerMeta meta;
    bool (*rebuiltBy)(int nAction);
};

constexpr ImageLayer kFrameLayer = {&RBaseEntFields::m_pFrameDC, &RBaseEntFields::m_hFrameMeta,
                                    [](int nAction) { return nAction == VXRI_TOTAL; }};
constexpr ImageLayer kLegendLayer = {&RBaseEntFields::m_pLegendDC, &RBaseEntFields::m_hLegendMeta,
                                     [](int nAction) { return nAction <= VXRI_LEGEND; }};
constexpr ImageLayer kOverlayLayer = {&RBaseEntFields::m_pOverlayDC, &RBaseEntFields::m_hOverlayMeta,
                                      [](int nAction) { return nAction == VXRI_TOTAL || nAction == VXRI_OVERLAY; }};
constexpr ImageLayer kDataLayer = {&RBaseEntFields::m_pDataDC, &RBaseEntFields::m_hDataMeta,
                                   [](int nAction) { return nAction <= VXRI_OVERLAY; }};

// Layers are closed in this order and composed data first, so the background
// and the data lie under the axes and titles, and the legend and floating
// items on top.
constexpr ImageLayer kCloseOrder[] = {kFrameLayer, kLegendLayer, kOverlayLayer, kDataLayer};
constexpr ImageLayer kComposeOrder[] = {kDataLayer, kFrameLayer, kLegendLayer, kOverlayLayer};

// The data layer, composed first, is drawn straight into the display
// recording while nothing is drawn there yet: a dense layer's records are
// then written once, not recorded and copied, and its metafile is made of
// them only when read.  An export draws every layer there anyway.
bool DrawnIntoDisplay(const RBaseEntFields& chart, const ImageLayer& layer) {
    return !chart.m_bExporting && layer.dc == kDataLayer.dc;
}

void DeleteMeta(HMETAFILE& hMeta) {
    if (hMeta) DeleteMetaFile(hMeta);
    hMeta = HMETAFILE();
}

// Deleting an open metafile DC discards what it recorded.
template <class DC>
void DeleteDCObject(DC*& pDC) {
    delete pDC;
    pDC = nullptr;
}

bool ClientSize(HWND hWnd, SIZE& size) {
    RECT client{};
    if (!::IsWindow(hWnd) || !::GetClientRect(hWnd, &client)) return false;
    size = {client.right - client.left, client.bottom - client.top};
    return true;
}

// The ratio of the single-precision sides is taken exactly, so 33:100 lies
// below the single-precision bound 0.33 and is refused.
bool RequestUsable(int cx, int cy) {
    if (cx <= 0 || cy <= 0) return false;
    const double ratio = double(float(cx)) / double(float(cy));
    return ratio <= double(kWidestRatio) && ratio >= double(kNarrowestRatio);
}

int RaiseSmallRequest(int side) { return side > 0 && side < kSmallestRequestedSide ? kSmallestRequestedSide : side; }

// A refused request takes the host window's client size, else the chart
// window's (500 x 500 when a side is below 50), else the previous size.
SIZE FallbackSize(HWND hWndHost, HWND hWndChart, SIZE previous) {
    SIZE size{};
    if (hWndHost && ClientSize(hWndHost, size)) return size;
    if (ClientSize(hWndChart, size)) {
        if (size.cx < kSmallestSide || size.cy < kSmallestSide) size = {kOwnWindowFallbackSide, kOwnWindowFallbackSide};
        return size;
    }
    return previous;
}

SIZE SettleImageSize(int cx, int cy, HWND hWndHost, HWND hWndChart, SIZE previous) {
    SIZE size = {RaiseSmallRequest(cx), RaiseSmallRequest(cy)};
    if (!RequestUsable(cx, cy)) size = FallbackSize(hWndHost, hWndChart, previous);
    if (size.cx <= 0 || size.cy <= 0) size = {kDefaultSide, kDefaultSide};
    size.cx = std::max<LONG>(size.cx, kSmallestSide);
    size.cy = std::max<LONG>(size.cy, kSmallestSide);
    return size;
}

}  // namespace

namespace vx {

CDC* LayerDrawingDC(const RBaseEntFields& chart, CMetaFileDC* pLayerDC) {
    return chart.m_bExporting ? chart.m_pMetaDC : pLayerDC;
}

CMetaFileDC* NewRecordingDC(size_t reservedBytes) {
    auto* pDC = new CMetaFileDC;
    if (pDC->Create()) {
        if (reservedBytes > 0) vxp::gdi::ReserveMetafileBytes(pDC->m_hDC, reservedBytes);
        return pDC;
    }
    delete pDC;
    return nullptr;
}

void SelectStockObjects(CDC* pDC) {
    pDC->SelectStockObject(BLACK_PEN);
    pDC->SelectStockObject(WHITE_BRUSH);
    pDC->SelectStockObject(SYSTEM_FONT);
}

RECT InClientPixels(const RBaseEnt& chart, const RECT& logical) {
    RECT client{0, 0, chart.m_nImageWidth, chart.m_nImageHeight};
    if (chart.m_hWnd) ::GetClientRect(chart.m_hWnd, &client);
    const double sx = double(client.right) / double(chart.m_nLogicalWidth);
    const double sy = double(client.bottom) / double(chart.m_nLogicalHeight);
    return {LONG(logical.left * sx), LONG(logical.top * sy), LONG(logical.right * sx), LONG(logical.bottom * sy)};
}

}  // namespace vx

namespace {

void SettleImageSizeFor(RBaseEntFields& chart, HWND hWndChart, int* pcx, int* pcy) {
    const SIZE size =
        SettleImageSize(*pcx, *pcy, chart.m_hWndHost, hWndChart, {chart.m_nImageWidth, chart.m_nImageHeight});
    chart.m_nImageWidth = chart.m_nLogicalWidth = *pcx = size.cx;
    chart.m_nImageHeight = chart.m_nLogicalHeight = *pcy = size.cy;
    chart.m_fAspect = chart.m_nLogicalWidth == kDefaultSide ? float(size.cx) / float(size.cy) : 1.0f;
}

size_t MetafileBytes(HMETAFILE hMeta) { return hMeta ? ::GetMetaFileBitsEx(hMeta, 0, nullptr) : 0; }

// A rebuilt layer is about as large as it was: a dense data layer redrawn
// after each append would otherwise grow through a chain of copies.
std::array<size_t, std::size(kCloseOrder)> LayerBytes(const RBaseEntFields& chart) {
    std::array<size_t, std::size(kCloseOrder)> bytes{};
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = MetafileBytes(chart.*kCloseOrder[i].meta);
    return bytes;
}

void DeleteReplacedMetafiles(RBaseEntFields& chart, int nAction) {
    DeleteMeta(chart.m_bExporting ? chart.m_hExportMeta : chart.m_hDisplayMeta);
    for (const ImageLayer& layer : kCloseOrder)
        if (layer.rebuiltBy(nAction)) DeleteMeta(chart.*layer.meta);
}

// A layer drawn into the display recording has no DC of its own.
void ForgetLayersInDisplay(RBaseEntFields& chart) {
    for (const ImageLayer& layer : kCloseOrder)
        if (chart.*layer.dc == chart.m_pMetaDC) chart.*layer.dc = nullptr;
}

// A build left unfinished keeps no DC into the next one, so no layer that
// the next action keeps is drawn into by mistake.
void DeleteBuildDCs(RBaseEntFields& chart) {
    ForgetLayersInDisplay(chart);
    for (const ImageLayer& layer : kCloseOrder) DeleteDCObject(chart.*layer.dc);
    DeleteDCObject(chart.m_pMetaDC);
    DeleteDCObject(chart.m_pMeasureDC);
}

void CreateMeasureDC(RBaseEntFields& chart) {
    chart.m_pMeasureDC = new CDC;
    chart.m_pMeasureDC->CreateCompatibleDC(nullptr);
    chart.m_pMeasureDC->SetMapMode(chart.m_nLogicalWidth == kDefaultSide ? MM_ANISOTROPIC : MM_TEXT);
    chart.m_pMeasureDC->SetWindowExt(chart.m_nLogicalWidth, chart.m_nLogicalHeight);
    chart.m_pMeasureDC->SetViewportExt(chart.m_nImageWidth, chart.m_nImageHeight);
}

void CreateMainMetaDC(RBaseEntFields& chart, size_t reservedBytes) {
    chart.m_pMetaDC = vx::NewRecordingDC(reservedBytes);
    if (!chart.m_pMetaDC) return;
    chart.m_pMetaDC->SetWindowOrg(0, 0);
    chart.m_pMetaDC->SetWindowExt(chart.m_nLogicalWidth, chart.m_nLogicalHeight);
}

void CloseLayers(RBaseEntFields& chart, int nAction) {
    for (const ImageLayer& layer : kCloseOrder) {
        CMetaFileDC*& pLayerDC = chart.*layer.dc;
        if (!layer.rebuiltBy(nAction) || !pLayerDC) continue;
        if (pLayerDC == chart.m_pMetaDC) {
            vx::SelectStockObjects(pLayerDC);
            vxp::gdi::EndLayerRecords(pLayerDC->m_hDC);
            pLayerDC = nullptr;
            continue;
        }
        const bool frameOfExport = chart.m_bExporting && layer.dc == kFrameLayer.dc;
        vx::SelectStockObjects(frameOfExport ? chart.m_pMetaDC : pLayerDC);
        chart.*layer.meta = pLayerDC->Close();
        DeleteDCObject(pLayerDC);
    }
}

void ComposeLayers(RBaseEntFields& chart) {
    for (const ImageLayer& layer : kComposeOrder)
        if (HMETAFILE hLayer = chart.*layer.meta) ::PlayMetaFile(chart.m_pMetaDC->m_hDC, hLayer);
    vx::SelectStockObjects(chart.m_pMetaDC);
}

}  // namespace

void RBaseEnt::BeginImage(int* pnAction, int* pcx, int* pcy) {
    m_bExporting = FALSE;
    m_anShadedBarSeries.RemoveAll();
    m_anBarSeriesState.RemoveAll();
    DeleteHotSpotRegions();
    if (m_bBitmapGradients) m_bUseMemoryBitmap = TRUE;
    m_aBackAreas.fill(BACKAREA());
    m_nBackAreas = 0;
    if (*pnAction == VXRI_EXPORT) {
        m_bExporting = TRUE;
        *pnAction = VXRI_TOTAL;
    } else {
        m_bCacheDirty = TRUE;
        // The kept legend would show the state the chart had before a load.
        if (m_bLegendLayoutStale) *pnAction = VXRI_TOTAL;
        m_bLegendLayoutStale = FALSE;
    }
    SettleImageSizeFor(*this, m_hWnd, pcx, pcy);
    const auto lastBytes = LayerBytes(*this);
    const size_t lastImageBytes = MetafileBytes(m_bExporting ? m_hExportMeta : m_hDisplayMeta);
    DeleteReplacedMetafiles(*this, *pnAction);
    DeleteBuildDCs(*this);
    CreateMeasureDC(*this);
    CreateMainMetaDC(*this, lastImageBytes);
    for (size_t i = 0; i < std::size(kCloseOrder); ++i) {
        const ImageLayer& layer = kCloseOrder[i];
        if (!layer.rebuiltBy(*pnAction)) continue;
        const bool intoDisplay =
            DrawnIntoDisplay(*this, layer) && m_pMetaDC && vxp::gdi::BeginLayerRecords(m_pMetaDC->m_hDC);
        this->*layer.dc = intoDisplay ? m_pMetaDC : vx::NewRecordingDC(lastBytes[i]);
    }
}

// Whatever the action, no DC outlives the build: a layer DC that the
// action does not close (a caller passing another action than BeginImage
// returned) or a build whose main recording could not be opened is
// discarded with the measuring DC.
void RBaseEnt::EndImage(int nAction) {
    if (!m_pMetaDC && !m_pMeasureDC) return;  // no build in progress
    if (m_pMetaDC) {
        CloseLayers(*this, nAction);
        ForgetLayersInDisplay(*this);
        if (!m_bExporting) ComposeLayers(*this);
        (m_bExporting ? m_hExportMeta : m_hDisplayMeta) = m_pMetaDC->Close();
        if (!m_bExporting)
            if (const HMETAFILE hData = vxp::gdi::LayerOf(m_hDisplayMeta)) m_hDataMeta = hData;
        DeleteDCObject(m_pMetaDC);
    }
    CDC::DeleteTempMap();
    CGdiObject::DeleteTempMap();
    CMenu::DeleteTempMap();
    DeleteBuildDCs(*this);
    m_bStopDrawing = FALSE;
}

// A failed export drops only the export image: the display image and the
// data stay valid, so the export path's rebuild of the display succeeds.
// An export is in progress from BeginImage on, even where its main
// recording could not be opened; the measuring DC tells.
void RBaseEnt::DiscardImage() {
    const bool exportFailed = m_bExporting && (m_pMetaDC || m_pMeasureDC);
    DeleteMeta(m_hExportMeta);
    if (!exportFailed) {
        DeleteMeta(m_hDisplayMeta);
        m_bDataValid = FALSE;
    }
    DeleteBuildDCs(*this);
}

namespace vx {

BOOL BuildImageIfValid(RBaseEnt& chart, const std::function<BOOL()>& build) {
    chart.m_bResetPending = FALSE;
    if (chart.m_bDataValid) {
        try {
            if (build()) return TRUE;
        } catch (CException* e) {
            e->Delete();
        } catch (const std::bad_alloc&) {
        }
    }
    chart.m_bCacheDirty = TRUE;
    chart.DiscardImage();
    return FALSE;
}

}  // namespace vx
