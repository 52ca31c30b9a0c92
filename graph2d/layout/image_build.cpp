// The image build of the Graph and the Scientific Graph: its guards, the
// preparation every action runs, the layout of a total rebuild, the chart
// kind's drawing sequence and the end of the image.
#include <new>
#include <optional>

#include "frame/chart_guard.h"
#include "graph2d/layout/image_state.h"
#include "graph2d/model/base_grph.h"
#include "platform/afx/wnd/wait_cursor.h"
#include "render/image_frame.h"
#include "vxgraphs.h"

namespace {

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

}  // namespace

BOOL BaseGrph::BuildGuardedImage(int nAction, int cx, int cy, UINT nForcingMessage) {
    if (m_bBuildingImage) return FALSE;
    // Declared first, so the guard is cleared before a chart that the host
    // destroyed during the build is deleted.
    const ChartBusy busy(*this);
    const BuildingImage building(m_bBuildingImage);
    if (m_bReinitPending && m_bForceUpdate) {
        if (nForcingMessage) VXDebugOutput(nForcingMessage);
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

BOOL BaseGrph::BuildImage(int nAction, int cx, int cy) {
    BeginImage(&nAction, &cx, &cy);
    vx::SetPixelClamps(*this);
    if (nAction < VXRI_OVERLAY && m_bScrollSubsets) ComputeVisibleSubsets();
    const long long dataCount = ImageDataCount();
    std::optional<CWaitCursor> waiting;
    if (dataCount > m_nWaitCursorThreshold) waiting.emplace();
    vx::ResetImageHotSpots(*this, nAction, dataCount);
    PrepareImageView(nAction);
    m_bFixedFontSizeWork = m_bFixedFontSize;
    m_nFontSize = m_bUseCustomSet ? m_nFontSizeCustom : m_nFontSizeOrig;
    bool laidOut = true;
    // The entries serve the legend's layout and drawing alone, so an action
    // that keeps the legend layer keeps them as they are.
    if (nAction == VXRI_TOTAL) laidOut = FitLayout(cx, cy);
    else if (nAction < VXRI_OVERLAY) BuildLegendEntries();
    if (laidOut) DrawImageSequence(nAction);
    waiting.reset();
    const bool exporting = m_bExporting;
    EndImage(nAction);
    m_bMetaExport = FALSE;
    if (!exporting) RecordPlotAreas();
    return TRUE;
}

void BaseGrph::RecordPlotAreas() {
    m_rcPlotAreaOut = vx::InClientPixels(*this, m_rcPlot);
    m_rcAxisAreaOut = RECT();
    for (int i = 0; i < ShownAxisCount(); ++i)
        if (m_aShownAxes.GetAt(i) == UINT(m_nWorkingAxis))
            m_rcAxisAreaOut = vx::InClientPixels(*this, m_arcAxisArea[vx::ShownPos(i)]);
}

long long BaseGrph::ImageDataCount() const { return 1LL * SubsetsInView() * PointsInView(); }

void BaseGrph::PrepareImageView(int) {}

void BaseGrph::PrepareLayoutAttempt() {
    m_bHistogram = FALSE;
    m_bStacked = FALSE;
    m_nStackedPercent = 0;
}

void BaseGrph::DrawImageSequence(int) {}
