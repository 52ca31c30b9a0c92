/*
 * Turns the model's shown axes and subsets into the flags, counts and limits that an image build
 * reads around its layout. SetAxisSides clears what the last image left, lets each subset in view
 * switch on its sides, and applies the exceptions of the chart kind last. The results stay in the
 * BaseGrph passed in, where arrays taking a ShownPos go by place in view and the others by the
 * axis number AxisAt returns.
 */
#include "graph2d/layout/image_state.h"

#include "graph2d/model/data_cells.h"
#include "vxgraphs.h"

namespace vx {
namespace {

constexpr int kHotSpotGrowth = 250;
constexpr int kLowestAxisBand = 10;

int AxisAt(const BaseGrph& g, int i) { return int(g.m_aShownAxes.GetAt(i)); }

void ShowLeftY(BaseGrph& g, int i) {
    g.m_abHasLeftY[ShownPos(i)] = TRUE;
    g.m_bAnyLeftY = TRUE;
}

void ShowRightY(BaseGrph& g, int i) {
    g.m_abHasRightY[ShownPos(i)] = TRUE;
    g.m_bAnyRightY = TRUE;
}

// Only the scientific kind starts without a bottom X axis, because its subsets switch that on
// through ShowX.
void ClearAxisSides(BaseGrph& g, AxisUse use) {
    g.m_bHasBottomX = use != AxisUse::kScientific;
    g.m_bHasTopX = FALSE;
    g.m_bAnyLeftY = FALSE;
    g.m_bAnyRightY = FALSE;
    g.m_abHasLeftY = ByShownPosition<BOOL>(FALSE);
    g.m_abHasRightY = ByShownPosition<BOOL>(FALSE);
    g.m_anShownComparisonCount = ByShownPosition<int>(0);
    g.m_anShownNormalCount = ByShownPosition<int>(0);
}

void ShowX(BaseGrph& g, bool topX) {
    if (topX) g.m_bHasTopX = TRUE;
    else g.m_bHasBottomX = TRUE;
}

constexpr UINT kFirstRightYCode = 1000;

void SetSidesByCode(BaseGrph& g, int i, UINT code, AxisUse use) {
    if (use == AxisUse::kPolar) {
        if (code >= kFirstRightYCode) ShowRightY(g, i);
        else ShowLeftY(g, i);
        return;
    }
    ShowX(g, CodeOnTopX(code));
    if (CodeOnRightY(code)) ShowRightY(g, i);
    else ShowLeftY(g, i);
}

// The comparison and normal counts are raised only here, so they stay 0 when per-subset codes are
// in use.
void SetSidesByLists(BaseGrph& g, int i, UINT subset, AxisUse use) {
    const size_t axis = size_t(AxisAt(g, i));
    if (g.m_aComparisonSubsets[axis].Contains(subset)) ++g.m_anShownComparisonCount[ShownPos(i)];
    else ++g.m_anShownNormalCount[ShownPos(i)];
    if (g.m_aRightYSubsets[axis].Contains(subset)) ShowRightY(g, i);
    else ShowLeftY(g, i);
    if (use == AxisUse::kScientific) ShowX(g, g.m_aTopXSubsets.Contains(subset));
}

}  // namespace

void SetPixelClamps(BaseGrph& g) {
    const float margin = float(g.m_nClampMargin);
    // The order is lowest x, highest x, lowest y, highest y: a margin of 100 on a width of 1000
    // gives -100 and 1100.
    g.m_afPixelClamp = {-margin, float(g.m_nLogicalWidth) + margin, -margin, float(g.m_nLogicalHeight) + margin};
}

void ResetImageHotSpots(BaseGrph& g, int nAction, long long nDataCount) {
    if (nAction == VXRI_TOTAL) {
        g.m_aTitleHotSpots.RemoveAll();
        g.m_nAxisHotSpotValueCount = 0;
    }
    if (nAction == VXRI_TOTAL || !g.m_bCurGridInFront) g.m_aAxisHotSpots.RemoveAll();
    g.m_bImagePointHotSpots = nDataCount <= g.m_nHotSpotPointLimit;
    if (g.m_bImagePointHotSpots) g.m_aHotSpots.SetSize(0, kHotSpotGrowth);
}

void SetAxisSides(BaseGrph& g, AxisUse use) {
    ClearAxisSides(g, use);
    const bool perSubset = g.m_aSubsetPlottingMethod.GetSize() != 0;
    for (int i = 0; i < g.ShownAxisCount(); ++i) {
        const NCUIntArray& subsets = g.m_aShownAxisSubsets[ShownPos(i)];
        for (int k = 0; k < subsets.GetSize(); ++k) {
            const UINT s = subsets.GetAt(k);
            if (perSubset) SetSidesByCode(g, i, g.m_aSubsetPlottingMethod.GetAt(int(s)), use);
            else SetSidesByLists(g, i, s, use);
        }
        // The mirror flag goes by axis number and shows a right axis even when no subset is
        // plotted on it.
        if (g.m_abRightYMirrorsLeft[size_t(AxisAt(g, i))]) ShowRightY(g, i);
    }
    if (use == AxisUse::kScientific) {
        if (g.m_bShowTopXAxis) g.m_bHasTopX = TRUE;
    } else if (use == AxisUse::kGraph && g.m_anCurPlottingMethod[0] == VXPM_HISTOGRAM) {
        // This has to follow the loop, since a subset or the mirror flag may have switched the
        // right side on.
        g.m_abHasRightY[ShownPos(0)] = FALSE;
        g.m_bAnyRightY = FALSE;
    }
}

bool AnyAxisBandTooLow(const BaseGrph& g) {
    for (int i = 0; i < g.ShownAxisCount(); ++i)
        if (g.m_anYAxisLength[ShownPos(i)] < kLowestAxisBand) return true;
    return false;
}

}  // namespace vx
