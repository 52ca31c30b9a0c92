// The Scientific Graph's table of plotting routines: the routine and mode
// of each method and comparison method.  The Graph's stacked, histogram
// and horizontal methods, its second best fits and undefined codes draw
// nothing here.
#include "charts/sgraph/sgraph.h"
#include "vxgraphs.h"

namespace {

// The data clip reaches this fraction of a text height below the axis area.
constexpr double kClipDropPerTextHeight = 1.0 / 12.0;

}  // namespace

void SGraph::PlotData() { PlotShownAxes(int(m_nTextHeight * kClipDropPerTextHeight)); }

void SGraph::PlotMethod(int i, int method, bool bComparison) {
    if (bComparison) {
        switch (method) {
        case VXPM_LINE: PlotLine(i, 0, 0); break;  // never the fast path
        case VXPM_POINT: PlotPoints(i, 0); break;
        case VXPM_POINTSBESTFITLINE: PlotPoints(i, 1); break;
        case VXPM_POINTSBESTFITCURVE: PlotPoints(i, 3); break;
        case VXPM_POINTSSPLINE: PlotPoints(i, 5); break;
        case VXPM_SPLINE: PlotPoints(i, 6); break;
        case VXPM_POINTSLINE: PlotPoints(i, 7); break;
        case VXPM_STEP: PlotLine(i, 0, 1); break;
        case VXPM_RIBBON: PlotAreaFamily(i, 1); break;
        default: break;
        }
        return;
    }
    switch (method) {
    case VXPM_LINE:
        if (TakesLineFastPath(i)) PlotAreaFamily(i, 2);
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
