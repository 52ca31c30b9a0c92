// The Graph's image build: its guards, the preparation every action runs,
// the layout of a total rebuild, the drawing and the end of the image.
#include <new>
#include <optional>

#include "charts/graph/graph.h"
#include "charts/graph/graph_image_state.h"
#include "frame/chart_guard.h"
#include "platform/afx/wnd/wait_cursor.h"
#include "vxgraphs.h"

namespace {

constexpr UINT kForcingGraphReinitialize = 50023;

// Clears the re-entry guard on every way out of the build.
class BuildingImage {
public:
    explicit BuildingImage(BOOL& flag) : flag_(flag) { flag_ = TRUE; }
    ~BuildingImage() { flag_ = FALSE; }
    BuildingImage(const BuildingImage&) = delete;
    BuildingImage& operator=(const BuildingImage&) = delete;

private:
    BOOL& flag_;
};

// A logical rectangle of the image in the client pixels of the chart's
// window (its image size when it has none).
RECT InClientPixels(const BaseGrph& g, const RECT& logical) {
    RECT client{0, 0, g.m_nImageWidth, g.m_nImageHeight};
    if (g.m_hWnd) ::GetClientRect(g.m_hWnd, &client);
    const double sx = double(client.right) / double(g.m_nLogicalWidth);
    const double sy = double(client.bottom) / double(g.m_nLogicalHeight);
    return {LONG(logical.left * sx), LONG(logical.top * sy), LONG(logical.right * sx), LONG(logical.bottom * sy)};
}

}  // namespace

BOOL Graph::ResetImage(int nAction, int cx, int cy) {
    if (m_bBuildingImage) return FALSE;
    // Declared first, so the guard is cleared before a chart that the host
    // destroyed during the build is deleted.
    const ChartBusy busy(*this);
    const BuildingImage building(m_bBuildingImage);
    if (m_bReinitPending && m_bForceUpdate) {
        VXDebugOutput(kForcingGraphReinitialize);
        Reinitialize();
        if (!busy.Alive()) return FALSE;
    }
    m_bResetPending = FALSE;
    if (!m_bDataValid) {
        m_bCacheDirty = TRUE;
        DiscardImage();
        return FALSE;
    }
    try {
        return BuildImage(nAction, cx, cy);
    } catch (CException* e) {
        e->Delete();
    } catch (const std::bad_alloc&) {
    }
    DiscardImage();
    return FALSE;
}

BOOL Graph::BuildImage(int nAction, int cx, int cy) {
    BeginImage(&nAction, &cx, &cy);
    vx::graph::SetPixelClamps(*this);
    if (nAction < VXRI_OVERLAY && m_bScrollSubsets) ComputeVisibleSubsets();
    std::optional<CWaitCursor> waiting;
    if (1LL * SubsetsInView() * PointsInView() > m_nWaitCursorThreshold) waiting.emplace();
    vx::graph::ResetImageHotSpots(*this, nAction);
    vx::graph::SetAxisSides(*this);
    m_fPointMargin = vx::graph::XMarginInUse(*this);
    if ((nAction == VXRI_TOTAL || nAction == VXRI_OVERLAY) && (m_bScrollPoints || m_bCurPointSelection > 0))
        ComputeVisiblePoints();
    m_bFixedFontSizeWork = m_bFixedFontSize;
    m_nFontSize = m_bUseCustomSet ? m_nFontSizeCustom : m_nFontSizeOrig;
    bool laidOut = true;
    if (nAction == VXRI_TOTAL) laidOut = FitLayout(cx, cy);
    else BuildLegendEntries();
    if (laidOut) DrawImageSequence(nAction);
    waiting.reset();
    const bool exporting = m_bExporting;
    EndImage(nAction);
    m_bMetaExport = FALSE;
    if (!exporting) RecordPlotAreas();
    return TRUE;
}

void Graph::RecordPlotAreas() {
    m_rcPlotAreaOut = InClientPixels(*this, m_rcPlot);
    m_rcAxisAreaOut = RECT();
    for (int i = 0; i < ShownAxisCount(); ++i)
        if (m_aShownAxes.GetAt(i) == UINT(m_nWorkingAxis))
            m_rcAxisAreaOut = InClientPixels(*this, m_arcAxisArea[vx::ShownPos(i)]);
}
