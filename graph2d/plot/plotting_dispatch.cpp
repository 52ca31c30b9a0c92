// The plotting dispatch of the Graph and the Scientific Graph: every shown
// axis inside its clip, its subsets in draw order, each through the chart
// kind's routine of its method, then its comparison subsets.
#include <algorithm>

#include "graph2d/model/base_grph.h"
#include "graph2d/plot/plot_clips.h"
#include "graph2d/plot/plotting_passes.h"
#include "platform/afx/gdi/cdc.h"
#include "render/image_frame.h"
#include "vxgraphs.h"

namespace {

// Above these many points in view a Line subset is drawn point by point;
// the lower limit holds while a wide line is in view.
constexpr int kFastPathPoints = 32000;
constexpr int kFastPathWidePoints = 1000;
// Below this a maximum X gap breaks lines, which the fast path cannot.
constexpr double kNoXGap = double(1e30f);

// The clip of an axis area, its bottom lowered by nDrop logical units.
CRect AxisClip(const BaseGrph& g, int nPos, int nDrop) {
    CRect area = g.m_arcAxisArea[vx::ShownPos(nPos)];
    area.bottom += nDrop;
    return vx::BorderedClip(g, area);
}

// Line types 5 and above are wide, but for the thin ones.
bool WideLineInView(const BaseGrph& g, int nPos) {
    const NCUIntArray& subsets = g.m_aShownAxisSubsets[vx::ShownPos(nPos)];
    for (int k = 0; k < subsets.GetSize(); ++k) {
        const int type = int(g.m_anSubsetLineTypes.GetAt(int(subsets.GetAt(k))));
        if (type >= VXLT_MEDIUMSOLID && type != VXLT_THIN && type != VXLT_EXTRATHIN) return true;
    }
    return false;
}

int SubsetWeight(const BaseGrph& g, UINT subset) {
    return BaseGrph::GetDrawOrderWeight(int(g.m_aSubsetPlottingMethod.GetAt(int(subset))));
}

// Higher weights first, equal weights in their order; the list stays sorted.
void SortByDrawOrder(const BaseGrph& g, NCUIntArray& subsets) {
    UINT* first = subsets.GetData();
    std::stable_sort(first, first + subsets.GetSize(),
                     [&g](UINT a, UINT b) { return SubsetWeight(g, a) > SubsetWeight(g, b); });
}

}  // namespace

bool BaseGrph::PlainLinesInView() const {
    return !m_bCompressedDateAxis && m_acrPointColors.GetSize() == 0 && !m_bHistogram && !NullDataGaps() &&
           m_dMaxXGap >= kNoXGap;
}

bool BaseGrph::TakesLineFastPath(int nPos) const {
    if (!PlainLinesInView()) return false;
    const int limit = WideLineInView(*this, nPos) ? kFastPathWidePoints : kFastPathPoints;
    return m_bWin9xPlatform != 1 && m_nTargetWidth == 0 && PointsInView() <= limit;
}

void BaseGrph::PlotLineMethod(int nPos, bool bComparison) {
    if (bComparison ? PlainLinesInView() : TakesLineFastPath(nPos))
        PlotAreaFamily(nPos, 2);
    else
        PlotLine(nPos, 0, 0);
}

int BaseGrph::ExtraHighLowSubsets(int nMethod) {
    switch (nMethod) {
    case VXPM_HIGHLOW1: case VXPM_HIGHLOW2: return 1;
    case VXPM_HIGHLOWCLOSE: return 2;
    case VXPM_OPENHIGHLOWCLOSE: case VXPM_CANDLESTICK: return 3;
    default: return 0;
    }
}

void BaseGrph::PlotHighLowGroup(int nPos, int nMethod) {
    PlotHighLow(nPos);
    m_nGroupSubsets += ExtraHighLowSubsets(nMethod);
}

void BaseGrph::PlotShownAxes(int nClipDrop) {
    CDC* clipDC = m_bMetaExport || m_bNoDataClip ? nullptr : vx::LayerDrawingDC(*this, m_pDataDC);
    for (int i = 0; i < ShownAxisCount(); ++i) {
        if (clipDC) vx::SelectClip(clipDC, AxisClip(*this, i, nClipDrop));
        PlotAxis(i);
    }
    if (clipDC) vx::SelectClip(clipDC, vx::WholePicture(*this));
}

void BaseGrph::PlotAxis(int nPos) {
    NCUIntArray& subsets = m_aShownAxisSubsets[vx::ShownPos(nPos)];
    if (m_aSubsetPlottingMethod.GetSize() > 0 && !KeepSubsetOrder()) SortByDrawOrder(*this, subsets);
    vx::ForEachPlottingPass(*this, nPos,
                            [this, nPos](int method, bool comparison) { PlotMethod(nPos, method, comparison); });
}

void BaseGrph::PlotData() {}

void BaseGrph::PlotMethod(int, int, bool) {}
