// The 3D scatter's partial update: the appended points of every subset
// drawn by the scatter drawing into a recording of their own, played onto
// the memory bitmap the window paints from, without a rebuild.  As in the
// 2D graphs, the data layer keeps the whole data of the last image and the
// host's pending reinitialize and image reset stay pending.
#include <algorithm>

#include "charts/graph3d/sgraph3d.h"
#include "graph2d/model/data_messages.h"
#include "render/partial_recording.h"
#include "vxgraphs.h"

namespace {

constexpr int kLastScatterStyle = 3;
constexpr int kLastComparisonStyle = 2;

// While it lives, the scatter drawing draws only the listed points.
class DrawPointsScope {
public:
    DrawPointsScope(SGraph3D& chart, NCUIntArray& points) : c_(chart) {
        c_.m_bPartialImage = TRUE;
        c_.m_pDrawPoints = &points;
    }
    ~DrawPointsScope() {
        c_.m_pDrawPoints = nullptr;
        c_.m_bDrawingComparison = FALSE;
        c_.m_bPartialImage = FALSE;
    }
    DrawPointsScope(const DrawPointsScope&) = delete;
    DrawPointsScope& operator=(const DrawPointsScope&) = delete;

private:
    SGraph3D& c_;
};

}  // namespace

bool SGraph3D::ListPartialPoints(NCUIntArray& points, int nStyle, BOOL bComparison, int nFirst, int nCount) const {
    if (nStyle < 0 || nStyle > (bComparison ? kLastComparisonStyle : kLastScatterStyle)) return false;
    vx::ListRedrawnPoints(points, vx::HeldInData(nFirst, nCount, std::max(m_nPoints, 0)), nStyle != 0);
    return true;
}

bool SGraph3D::DrawPartialPoints(int nFirst, int nCount) {
    NCUIntArray points;
    const DrawPointsScope scope(*this, points);
    if (CDC* pDC = ChartDC()) SelectPlotClip(pDC);
    bool drawn = false;
    if (ListPartialPoints(points, m_nCurPlotStyle, FALSE, nFirst, nCount)) {
        DrawScatter(m_nCurPlotStyle);
        drawn = true;
    }
    if (m_aComparisonSubsets.GetSize() > 0 && ListPartialPoints(points, m_nCurComparisonStyle, TRUE, nFirst, nCount)) {
        m_bDrawingComparison = TRUE;
        DrawScatter(m_nCurComparisonStyle);
        drawn = true;
    }
    return drawn;
}

BOOL SGraph3D::PartialResetImage(int nFirstPoint, int nPoints) {
    if (!m_bDataValid) {
        VXDebugOutput(vx::kMsgDataInvalid);
        return FALSE;
    }
    // Only a scatter has points to add; a surface would get markers over it.
    if (m_nPolyMode != VXPD_SCATTER || !vx::ShowsPaintedImage(*this)) return FALSE;
    return vx::DrawOntoPaintedImage(*this, [&] { return DrawPartialPoints(nFirstPoint, nPoints); });
}
