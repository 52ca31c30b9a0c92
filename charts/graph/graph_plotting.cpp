#include <algorithm>

#include "charts/graph/graph.h"
#include "graph2d/model/data_cells.h"
#include "platform/afx/gdi/cdc.h"
#include "platform/afx/gdi/gdi_objects.h"
#include "render/backgrounds.h"
#include "render/image_frame.h"
#include "vxgraphs.h"

namespace {

// Above these many points in view a Line subset is drawn point by point;
// the lower limit holds while a wide line is in view.
constexpr int kFastPathPoints = 32000;
constexpr int kFastPathWidePoints = 1000;
// Below this a maximum X gap breaks lines, which the fast path cannot.
constexpr double kNoXGap = double(1e30f);
constexpr int kSunkenBorder = 3;

// A rectangle of logical units in pixels of the image, or of the target
// area when the image is drawn into one.
CRect TargetPixels(const Graph& g, const CRect& rc) {
    CRect pixels(vx::LogicalToTarget(g, rc));
    if (g.m_nTargetWidth) pixels.OffsetRect(g.m_nTargetX, g.m_nTargetY);
    return pixels;
}

// The clip of an axis area; a sunken border covers the area's top-left
// edges, any other border its bottom-right ones.
CRect AxisClip(const Graph& g, int nPos) {
    CRect clip = TargetPixels(g, g.m_arcAxisArea[vx::ShownPos(nPos)]);
    if (g.m_nBorderStyle == kSunkenBorder) {
        ++clip.left;
        ++clip.top;
    } else {
        ++clip.right;
        ++clip.bottom;
    }
    return clip;
}

CRect WholePicture(const Graph& g) {
    if (g.m_nTargetWidth)
        return CRect(g.m_nTargetX, g.m_nTargetY, g.m_nTargetX + g.m_nTargetWidth, g.m_nTargetY + g.m_nTargetHeight);
    return CRect(0, 0, g.m_nImageWidth, g.m_nImageHeight);
}

void SelectClip(CDC* pDC, const CRect& rc) {
    CRgn region;
    if (region.CreateRectRgnIndirect(&rc)) pDC->SelectClipRgn(&region);
}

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

// The subsets beyond the first that a high-low code takes: low, close, open.
int ExtraHighLowSubsets(int method) {
    switch (method) {
    case VXPM_HIGHLOW1: case VXPM_HIGHLOW2: return 1;
    case VXPM_HIGHLOWCLOSE: return 2;
    case VXPM_OPENHIGHLOWCLOSE: case VXPM_CANDLESTICK: return 3;
    default: return 0;
    }
}

// Line types 5 and above are wide, but for the thin ones.
bool WideLineInView(const Graph& g, int nPos) {
    const NCUIntArray& subsets = g.m_aShownAxisSubsets[vx::ShownPos(nPos)];
    for (int k = 0; k < subsets.GetSize(); ++k) {
        const int type = int(g.m_anSubsetLineTypes.GetAt(int(subsets.GetAt(k))));
        if (type >= VXLT_MEDIUMSOLID && type != VXLT_THIN && type != VXLT_EXTRATHIN) return true;
    }
    return false;
}

bool TakesLineFastPath(const Graph& g, int nPos, bool bComparison) {
    const bool plainLines = !g.m_bCompressedDateAxis && g.m_acrPointColors.GetSize() == 0 && !g.m_bHistogram &&
                            !g.NullDataGaps() && g.m_dMaxXGap >= kNoXGap;
    if (bComparison || !plainLines) return plainLines;
    const int limit = WideLineInView(g, nPos) ? kFastPathWidePoints : kFastPathPoints;
    return g.m_bWin9xPlatform != 1 && g.m_nTargetWidth == 0 && g.PointsInView() <= limit;
}

void PlotByMethod(Graph& g, int i, int method, bool bComparison) {
    if (bComparison && !IsComparisonMethod(method)) return;
    if (g.m_bNoStacking && IsStackedMethod(method)) return;
    const bool selection = g.m_bCurPointSelection;
    switch (method) {
    case VXPM_LINE:
        if (TakesLineFastPath(g, i, bComparison))
            g.PlotAreaFamily(i, 2);
        else
            g.PlotLine(i, 0, 0);
        break;
    case VXPM_BAR: g.PlotBars(i, 0); break;
    case VXPM_POINT: g.PlotPoints(i, 0); break;
    case VXPM_AREA: g.PlotAreaFamily(i, 0); break;
    case VXPM_AREASTACKED: g.PlotStacked(0); break;
    case VXPM_AREASTACKEDPERCENT: g.PlotStacked(1); break;
    case VXPM_BARSTACKED: g.PlotBars(i, 1); break;
    case VXPM_BARSTACKEDPERCENT: g.PlotBars(i, 2); break;
    case VXPM_POINTSBESTFITLINE: g.PlotPoints(i, selection ? 2 : 1); break;
    case VXPM_POINTSBESTFITLINE2: g.PlotPoints(i, 2); break;
    case VXPM_HISTOGRAM:
        // One subset shows its bins as bars; more are compared as lines.
        if (g.m_paActiveSubsets && g.m_paActiveSubsets->GetSize() == 1)
            g.PlotBars(i, 0);
        else
            g.PlotLine(i, 0, 0);
        break;
    case VXPM_HIGHLOW: case VXPM_HIGHLOW1: case VXPM_HIGHLOW2: case VXPM_HIGHLOWCLOSE: case VXPM_OPENHIGHLOWCLOSE:
    case VXPM_CANDLESTICK:
        g.PlotHighLow(i);
        g.m_nGroupSubsets += ExtraHighLowSubsets(method);
        break;
    case VXPM_POINTSBESTFITCURVE: g.PlotPoints(i, selection ? 4 : 3); break;
    case VXPM_POINTSBESTFITCURVE2: g.PlotPoints(i, 4); break;
    case VXPM_POINTSSPLINE: g.PlotPoints(i, 5); break;
    case VXPM_SPLINE: g.PlotPoints(i, 6); break;
    case VXPM_POINTSLINE: g.PlotPoints(i, 7); break;
    case VXPM_HORZBAR: g.PlotBars(i, 3); break;
    case VXPM_HORZBARSTACKED: g.PlotBars(i, 4); break;
    case VXPM_HORZBARSTACKEDPERCENT: g.PlotBars(i, 5); break;
    case VXPM_STEP: g.PlotLine(i, 0, 1); break;
    case VXPM_RIBBON: g.PlotAreaFamily(i, 1); break;
    case VXPM_LINESTACKED: g.PlotStacked(2); break;
    case VXPM_LINESTACKEDPERCENT: g.PlotStacked(3); break;
    default: break;  // bubbles, contours, subsets not plotted and unknown codes
    }
}

int SubsetWeight(const Graph& g, UINT subset) {
    return Graph::GetDrawOrderWeight(int(g.m_aSubsetPlottingMethod.GetAt(int(subset))));
}

// Higher weights first, equal weights in their order; the list stays sorted.
void SortByDrawOrder(const Graph& g, NCUIntArray& subsets) {
    UINT* first = subsets.GetData();
    std::stable_sort(first, first + subsets.GetSize(),
                     [&g](UINT a, UINT b) { return SubsetWeight(g, a) > SubsetWeight(g, b); });
}

void PlotAxis(Graph& g, int i) {
    const size_t axis = g.m_aShownAxes.GetAt(i);
    const bool perSubset = g.m_aSubsetPlottingMethod.GetSize() > 0;
    NCUIntArray& subsets = g.m_aShownAxisSubsets[vx::ShownPos(i)];
    if (perSubset && !g.KeepSubsetOrder()) SortByDrawOrder(g, subsets);
    const int count = perSubset ? subsets.GetSize() : 1;
    // A routine that reports no subsets consumed still moves the loop on.
    for (int k = 0; k < count; k += std::max(g.m_nGroupSubsets, 1)) {
        g.m_nColorCounter = 0;
        // A subset's code carries its axes, which the image build has placed.
        const UINT code = perSubset ? g.m_aSubsetPlottingMethod.GetAt(int(subsets.GetAt(k))) : 0;
        g.m_nPlottedSubsetPos = perSubset ? k : -1;
        g.m_nGroupMethod = perSubset ? int(vx::MethodOfCode(code)) : g.m_anCurPlottingMethod[axis];
        g.m_nGroupSubsets = 1;
        PlotByMethod(g, i, g.m_nGroupMethod, false);
        if (!g.m_bCurComparisonAsNormal && !perSubset) {
            g.m_bPlottingComparison = TRUE;
            PlotByMethod(g, i, g.m_anCurComparisonMethod[axis], true);
            g.m_bPlottingComparison = FALSE;
        }
    }
}

}  // namespace

void Graph::PlotData() {
    CDC* clipDC = m_bMetaExport || m_bNoDataClip ? nullptr : vx::LayerDrawingDC(*this, m_pDataDC);
    for (int i = 0; i < ShownAxisCount(); ++i) {
        if (clipDC) SelectClip(clipDC, AxisClip(*this, i));
        PlotAxis(*this, i);
    }
    if (clipDC) SelectClip(clipDC, WholePicture(*this));
}
