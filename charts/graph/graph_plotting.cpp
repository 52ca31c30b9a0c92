// The Graph's table of plotting routines: the routine and mode of each
// method, the comparison methods and the stacked ones.
#include "charts/graph/graph.h"
#include "vxgraphs.h"

namespace {

// Maps a method code to the routine that draws it, along with a small mode number that picks the
// variant inside that routine. Two filters run first: comparison subsets pass only with the
// methods listed for them, and stacked methods are dropped while stacking is ruled out. A code
// that fails a filter or has no case draws nothing and reports nothing. A new method therefore
// needs its own case, and an entry in these lists if it stacks or may draw comparison subsets.
bool IsStackedMethod(int method) {
    switch (method) {
    case VXPM_AREASTACKED: case VXPM_AREASTACKEDPERCENT: case VXPM_BARSTACKED: case VXPM_BARSTACKEDPERCENT:
    case VXPM_HORZBARSTACKED: case VXPM_HORZBARSTACKEDPERCENT: case VXPM_LINESTACKED: case VXPM_LINESTACKEDPERCENT:
        return true;
    default:
        return false;
    }
}

// The methods the comparison subsets of an axis can be drawn with.
bool IsComparisonMethod(int method) {
    switch (method) {
    case VXPM_LINE: case VXPM_POINT: case VXPM_POINTSBESTFITLINE: case VXPM_POINTSBESTFITLINE2:
    case VXPM_POINTSBESTFITCURVE: case VXPM_POINTSBESTFITCURVE2: case VXPM_POINTSSPLINE: case VXPM_SPLINE:
    case VXPM_POINTSLINE: case VXPM_STEP: case VXPM_RIBBON:
        return true;
    default:
        return false;
    }
}

}  // namespace

void Graph::PlotMethod(int i, int method, bool bComparison) {
    if (bComparison && !IsComparisonMethod(method)) return;
    if (m_bNoStacking && IsStackedMethod(method)) return;
    const bool selection = m_bCurPointSelection;
    switch (method) {
    // Only the line routine is told about comparison; for the other methods the flag has done its
    // work in the filter above.
    case VXPM_LINE: PlotLineMethod(i, bComparison); break;
    case VXPM_BAR: PlotBars(i, 0); break;
    case VXPM_POINT: PlotPoints(i, 0); break;
    case VXPM_AREA: PlotAreaFamily(i, 0); break;
    case VXPM_AREASTACKED: PlotStacked(0); break;
    case VXPM_AREASTACKEDPERCENT: PlotStacked(1); break;
    // Bar modes run plain, stacked, percent as 0, 1, 2, and the horizontal forms add 3, so
    // horizontal percent is 2 + 3 = 5.
    case VXPM_BARSTACKED: PlotBars(i, 1); break;
    case VXPM_BARSTACKEDPERCENT: PlotBars(i, 2); break;
    // While points are selected, mode 2 replaces 1, so both best-fit line methods make the same
    // call; the curve pair does likewise with 4 for 3.
    case VXPM_POINTSBESTFITLINE: PlotPoints(i, selection ? 2 : 1); break;
    case VXPM_POINTSBESTFITLINE2: PlotPoints(i, 2); break;
    case VXPM_HISTOGRAM:
        // One subset shows its bins as bars; more are compared as lines.
        if (m_paActiveSubsets && m_paActiveSubsets->GetSize() == 1)
            PlotBars(i, 0);
        else
            PlotLine(i, 0, 0);
        break;
    case VXPM_HIGHLOW: case VXPM_HIGHLOW1: case VXPM_HIGHLOW2: case VXPM_HIGHLOWCLOSE: case VXPM_OPENHIGHLOWCLOSE:
    case VXPM_CANDLESTICK:
        PlotHighLowGroup(i, method);
        break;
    case VXPM_POINTSBESTFITCURVE: PlotPoints(i, selection ? 4 : 3); break;
    case VXPM_POINTSBESTFITCURVE2: PlotPoints(i, 4); break;
    case VXPM_POINTSSPLINE: PlotPoints(i, 5); break;
    case VXPM_SPLINE: PlotPoints(i, 6); break;
    case VXPM_POINTSLINE: PlotPoints(i, 7); break;
    case VXPM_HORZBAR: PlotBars(i, 3); break;
    case VXPM_HORZBARSTACKED: PlotBars(i, 4); break;
    case VXPM_HORZBARSTACKEDPERCENT: PlotBars(i, 5); break;
    case VXPM_STEP: PlotLine(i, 0, 1); break;
    case VXPM_RIBBON: PlotAreaFamily(i, 1); break;
    case VXPM_LINESTACKED: PlotStacked(2); break;
    case VXPM_LINESTACKEDPERCENT: PlotStacked(3); break;
    default: break;  // bubbles, contours, subsets not plotted and unknown codes
    }
}

void Graph::PlotData() { PlotShownAxes(0); }
