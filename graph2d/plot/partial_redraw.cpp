// The partial redraw of appended points: the plotting routines draw only the
// points to redraw, into a recording of its own that is played onto the
// memory bitmap the window paints from.  The data layer keeps the whole
// data of the last image, so a later composition of the kept layers lacks
// nothing.
#include <algorithm>
#include <cstdint>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/data_messages.h"
#include "graph2d/plot/plotting_passes.h"
#include "render/partial_recording.h"
#include "vxgraphs.h"

namespace {

// What a partial redraw draws for one plotting method: its routine, and
// whether the point before the range goes first, so that the new segment
// joins the line already on screen.
struct PartialForm {
    void (*plot)(BaseGrph& g, int nPos, int nMethod);  // null: the method has none
    bool pointBefore;
};

PartialForm PartialFormOf(int method) {
    switch (method) {
    case VXPM_LINE: return {[](BaseGrph& g, int i, int) { g.PlotLine(i, 0, 0); }, true};
    case VXPM_BAR: return {[](BaseGrph& g, int i, int) { g.PlotBars(i, 0); }, false};
    case VXPM_POINT: return {[](BaseGrph& g, int i, int) { g.PlotPoints(i, 0); }, false};
    case VXPM_BARSTACKED: return {[](BaseGrph& g, int i, int) { g.PlotBars(i, 1); }, false};
    case VXPM_BARSTACKEDPERCENT: return {[](BaseGrph& g, int i, int) { g.PlotBars(i, 2); }, false};
    case VXPM_HIGHLOW: case VXPM_HIGHLOW1: case VXPM_HIGHLOW2: case VXPM_HIGHLOWCLOSE: case VXPM_OPENHIGHLOWCLOSE:
    case VXPM_CANDLESTICK:
        return {[](BaseGrph& g, int i, int m) { g.PlotHighLowGroup(i, m); }, false};
    case VXPM_POINTSLINE: return {[](BaseGrph& g, int i, int) { g.PlotPoints(i, 7); }, true};
    case VXPM_STEP: return {[](BaseGrph& g, int i, int) { g.PlotLine(i, 0, 1); }, true};
    case VXPM_RIBBON: return {[](BaseGrph& g, int i, int) { g.PlotAreaFamily(i, 1); }, true};
    default: return {nullptr, false};
    }
}

// The comparison subsets of an axis are redrawn only as lines, points,
// points + line, steps and ribbons; an axis without them draws nothing.
bool ComparisonRedrawn(const BaseGrph& g, int nPos, int method) {
    const size_t axis = g.m_aShownAxes.GetAt(nPos);
    if (axis >= g.m_aComparisonSubsets.size() || g.m_aComparisonSubsets[axis].GetSize() == 0) return false;
    switch (method) {
    case VXPM_LINE: case VXPM_POINT: case VXPM_POINTSLINE: case VXPM_STEP: case VXPM_RIBBON: return true;
    default: return false;
    }
}

// While it lives, the routines see the points to redraw in view and the
// points of the last image as the full list.
class PartialImageScope {
public:
    PartialImageScope(BaseGrph& g, NCUIntArray& points) : g_(g) {
        g_.m_bPartialImage = TRUE;
        g_.m_pSavedActivePoints = g_.m_pActivePoints;
        g_.m_pActivePoints = &points;
    }
    ~PartialImageScope() {
        g_.m_pActivePoints = g_.m_pSavedActivePoints;
        g_.m_pSavedActivePoints = nullptr;
        g_.m_bPartialImage = FALSE;
    }
    PartialImageScope(const PartialImageScope&) = delete;
    PartialImageScope& operator=(const PartialImageScope&) = delete;

private:
    BaseGrph& g_;
};

}  // namespace

BOOL BaseGrph::PlotPartialPasses(int nFirstPoint, int nPoints) {
    const vx::PointRange range = vx::HeldInData(nFirstPoint, nPoints, std::max(m_nPoints, 0));
    NCUIntArray points;
    const PartialImageScope scope(*this, points);
    bool drawn = false;
    const auto redraw = [&](int nPos, int method) {
        const PartialForm form = PartialFormOf(method);
        if (!form.plot) return;
        vx::ListRedrawnPoints(points, range, form.pointBefore);
        form.plot(*this, nPos, method);
        drawn = true;
    };
    for (int i = 0; i < ShownAxisCount(); ++i) {
        vx::ForEachPlottingPass(*this, i, [&](int method, bool comparison) {
            if (!comparison || ComparisonRedrawn(*this, i, method)) redraw(i, method);
        });
    }
    return drawn ? TRUE : FALSE;
}

BOOL BaseGrph::PartialResetImage(int nFirstPoint, int nPoints) {
    if (!m_bDataValid) {
        VXDebugOutput(vx::kMsgDataInvalid);
        return FALSE;
    }
    // The memory bitmap shows this image's points in view.
    if (!vx::ShowsPaintedImage(*this) || !m_pActivePoints) return FALSE;
    return vx::DrawOntoPaintedImage(*this, [&] { return PlotPartialPasses(nFirstPoint, nPoints) != FALSE; });
}
