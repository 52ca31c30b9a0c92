// The Scientific Graph's table of plotting routines: the routine and mode
// of each method and comparison method.  The Graph's stacked, histogram
// and horizontal methods, its second best fits and undefined codes draw
// nothing here.
#include "charts/sgraph/sgraph.h"
#include "vxgraphs.h"

namespace {

// The data clip reaches this fraction of a text height below the axis area.
constexpr double kClipDropPerTextHeight = 1.0 / 12.0;

// The methods the comparison subsets of an axis can be drawn with.
bool IsComparisonMethod(int method) {
    switch (method) {
    case VXPM_LINE: case VXPM_POINT: case VXPM_POINTSBESTFITLINE: case VXPM_POINTSBESTFITCURVE:
    case VXPM_POINTSSPLINE: case VXPM_SPLINE: case VXPM_POINTSLINE: case VXPM_STEP: case VXPM_RIBBON:
        return true;
    default:
        return false;
    }
}

}  // namespace

void SGraph::PlotData() { PlotShownAxes(int(m_nTextHeight * kClipDropPerTextHeight)); }

void SGraph::PlotMethod(int i, int method, bool bComparison) {
    if (bComparison && !IsComparisonMethod(method)) return;
    switch (method) {
    case VXPM_LINE:
        // The comparison subsets never take the fast path.
        if (!bComparison && TakesLineFastPath(i)) PlotAreaFamily(i, 2);
        else PlotLine(i, 0, 0);
        break;
    case VXPM_BAR: PlotBars(i, 0); break;
    case VXPM_POINT: case VXPM_BUBBLE: PlotPoints(i, 0); break;
    case VXPM_AREA: PlotAreaFamily(i, 0); break;
    case VXPM_STICK: PlotLine(i, 1, 0); break;
    case VXPM_POINTSBESTFITLINE: PlotPoints(i, 1); break;
    case VXPM_HIGHLOW: case VXPM_HIGHLOW1: case VXPM_HIGHLOW2: case VXPM_HIGHLOWCLOSE: case VXPM_OPENHIGHLOWCLOSE:
    case VXPM_CANDLESTICK:
        PlotHighLowGroup(i, method);
        break;
    case VXPM_POINTSBESTFITCURVE: PlotPoints(i, 3); break;
    case VXPM_POINTSSPLINE: PlotPoints(i, 5); break;
    case VXPM_SPLINE: PlotPoints(i, 6); break;
    case VXPM_POINTSLINE: PlotPoints(i, 7); break;
    case VXPM_STEP: PlotLine(i, 0, 1); break;
    case VXPM_RIBBON: PlotAreaFamily(i, 1); break;
    case VXPM_CONTOURLINES: PlotContour(0); break;
    case VXPM_CONTOURCOLORS: PlotContour(1); break;
    default: break;  // the Graph's own codes draw nothing
    }
}
