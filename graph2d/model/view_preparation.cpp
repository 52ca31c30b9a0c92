// ReinitializeCustoms of the 2D graphs: the settings that depend on the chart
// kind and the axes, the active set put in use with its selections, and the
// view built from them (paging, axes in view, proportions), ending with the
// host's VXWN_REINITIALIZED.
#include <algorithm>
#include <span>

#include "frame/chart_guard.h"
#include "frame/rbase_ent_triples.h"
#include "graph2d/model/axis_table_rules.h"
#include "graph2d/model/base_grph.h"
#include "graph2d/model/base_grph_triples.h"
#include "graph2d/model/view_steps.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

constexpr int kLegendRowsBetweenBands = 3;
constexpr int kLegendRowsInBands = 2;
constexpr int kMethodHistogram = 10;
constexpr int kMethodHighLow = 11;
constexpr int kFirstStackedMethod = 4;
constexpr int kLastStackedMethod = 7;
constexpr int kFirstHorizontalBarMethod = 18;
constexpr int kLastHorizontalBarMethod = 20;
constexpr int kTableOnly = 1;
constexpr int kTableAllSubsets = 1;
constexpr int kZoomHorizontal = 1;
constexpr int kZoomHorizontalAndVertical = 3;
constexpr UINT kInvalidSubsetIndex = 50028;
constexpr UINT kInvalidPointIndex = 50029;

// The active set's selections and the values that choose its lists.
struct ActiveSet {
    NCUIntArray& subsets;
    NCUIntArray& points;
    BOOL pointSelection;
    int subsetsPerPage;
    int pointsPerPage;
    int tableSubsets;
    int firstAxisMethod;
};

ActiveSet ActiveSetOf(BaseGrph& g) {
    if (g.m_bUseCustomSet)
        return {g.m_aCustomSubsetSelection, g.m_aCustomPointSelection, g.m_bCustomPointSelection,
                g.m_nSubsetsPerPageCustom,  g.m_nCustomPointsPerPage,  g.m_nCustomTableSubsets,
                g.m_anCustomPlottingMethod[0]};
    return {g.m_aSubsetSelection, g.m_aPointSelection,  g.m_bPointSelection,      g.m_nSubsetsPerPageOrig,
            g.m_nPointsPerPage,   g.m_nTableSubsets,    g.m_anPlottingMethod[0]};
}

void RepairManualIntervals(BaseGrph& g) {
    auto repair = [](double& interval) {
        if (!(interval > 0)) interval = 1.0;
    };
    for (auto* intervals : {&g.m_adYManualMinorInterval, &g.m_adYManualMajorInterval,
                            &g.m_adRightYManualMinorInterval, &g.m_adRightYManualMajorInterval})
        for (double& interval : *intervals) repair(interval);
    for (double* interval : {&g.m_dXManualMinorInterval, &g.m_dXManualMajorInterval, &g.m_dTopXManualMinorInterval,
                             &g.m_dTopXManualMajorInterval})
        repair(*interval);
}

// What the settings of the chart kind and the axis table allow, before the
// guarded part.
void SettleChartSettings(BaseGrph& g) {
    if (g.m_nLegendStyle == kLegendRowsBetweenBands && g.m_nMultiAxisStyle == 0)
        g.m_nLegendStyle = kLegendRowsInBands;
    g.m_nWorkingAxis = 0;
    g.m_nColorCounter = 0;
    g.GenerateDateXValues();
    RepairManualIntervals(g);
    // A negative X minimum has no date to show.
    if (g.m_wObjectType == VXOT_SGRAPH && g.m_nDateMode != 0 && g.m_dXDataMin < 0) g.m_nDateMode = 0;
    if (vx::HasSeveralAxes(g)) vx::SwitchOffSingleAxisFeatures(g);
    if (!g.m_bSubsetMajor) g.m_aStatSubsetCodes.RemoveAll();
}

void SettlePagingValues(BaseGrph& g) {
    for (int* perPage : {&g.m_nPointsPerPage, &g.m_nCustomPointsPerPage}) {
        if (!g.m_bXByPointNumber || *perPage > g.m_nPoints) *perPage = g.m_nPoints;
        if (*perPage < 2) *perPage = 0;
    }
    if (vx::HasSeveralAxes(g)) {
        g.m_nSubsetsPerPageOrig = g.m_nSubsetsPerPageCustom = 0;
    } else if (g.m_anHighLowStyle[0] != 0) {
        // A high-low plot does not page its subsets.
        if (g.m_anCustomPlottingMethod[0] == kMethodHighLow) g.m_nSubsetsPerPageCustom = 0;
        if (g.m_anPlottingMethod[0] == kMethodHighLow) g.m_nSubsetsPerPageOrig = 0;
    }
    if (!g.m_bXByPointNumber || !g.m_bNoStacking) return;
    for (size_t a = 0; a < size_t(vx::AxisCount(g)); ++a)
        for (int* method : {&g.m_anPlottingMethod[a], &g.m_anCustomPlottingMethod[a]})
            if (*method >= kFirstStackedMethod && *method <= kLastStackedMethod) *method = 0;
}

// Keeps the entries below `count`, writing `message` for each other one.
void DropEntriesFrom(NCUIntArray& list, int count, UINT message) {
    int kept = 0;
    for (int i = 0; i < list.GetSize(); ++i) {
        const UINT entry = list.GetAt(i);
        if (entry < UINT(std::max(count, 0))) {
            list.SetAt(kept++, entry);
        } else {
            VXDebugOutput(message);
        }
    }
    list.SetSize(kept);
}

void ChooseActiveLists(BaseGrph& g, const ActiveSet& set) {
    DropEntriesFrom(set.subsets, g.m_nSubsets, kInvalidSubsetIndex);
    if (set.pointSelection && set.points.GetSize() != 0) DropEntriesFrom(set.points, g.m_nPoints, kInvalidPointIndex);
    if (set.subsetsPerPage > 0) {
        g.m_paActiveSubsets = &g.m_aSubsetsInView;
    } else {
        g.m_paActiveSubsets = set.subsets.GetSize() != 0 ? &set.subsets : &g.m_anAllSubsets;
    }
    const bool tableOfGraphed = set.tableSubsets == 0 || set.firstAxisMethod == kMethodHistogram;
    g.m_paTableSubsets = tableOfGraphed ? g.m_paActiveSubsets : &g.m_anAllSubsets;
    if (set.pointSelection) {
        g.m_pActivePoints = set.points.GetSize() != 0 ? &set.points : &g.m_anAllPoints;
    } else {
        const bool paged = set.pointsPerPage != 0 && set.pointsPerPage != g.m_nPoints;
        g.m_pActivePoints = paged ? &g.m_aPointsInView : &g.m_anAllPoints;
    }
}

void PutSetInUse(BaseGrph& g) {
    const bool user = g.m_bUseCustomSet;
    vx::PutInUse<BaseGrph, int>(g, vx::graph2d::kMenuViewTriples, user);
    vx::PutInUse<BaseGrph, int>(g, vx::graph2d::kOtherViewTriples, user);
    vx::PutInUse<BaseGrph, vx::graph2d::AxisMethods>(g, vx::graph2d::kMethodTriples, user);
    // Charts with X values have no data table.
    if (!g.m_bXByPointNumber) g.m_nGraphTableMode = g.m_nCustomGraphTableMode = g.m_nActiveGraphTableMode = 0;
    g.m_bScrollSubsets = g.m_nSubsetsPerPage > 0;
    g.m_bPrintSubsetPages = !(g.m_nActiveGraphTableMode == kTableOnly && g.m_nCurTableSubsets == kTableAllSubsets);
    if (g.m_bCurPointSelection) {
        g.m_nCurPointsPerPage = g.m_pActivePoints->GetSize();
        g.m_bScrollPoints = FALSE;
    } else {
        if (g.m_nCurPointsPerPage == 0) g.m_nCurPointsPerPage = g.m_nPoints;
        g.m_bScrollPoints = g.m_nCurPointsPerPage != g.m_nPoints;
    }
    const int method = g.m_anCurPlottingMethod[0];
    g.m_bAxesRotated = method >= kFirstHorizontalBarMethod && method <= kLastHorizontalBarMethod;
}

// The view that a zoom of style 1 or 3 replaced comes back when it is undone.
void RestoreUnzoomedView(BaseGrph& g) {
    if (g.m_nZoomStyle != kZoomHorizontal && g.m_nZoomStyle != kZoomHorizontalAndVertical) return;
    g.m_nFirstPointInView = g.m_nUndoFirstPoint;
    g.m_nPointsPerPage = g.m_nUndoPointsPerPage;
    g.m_nCustomPointsPerPage = g.m_nUndoCustomPointsPerPage;
}

}  // namespace

NCUIntArray& vx::view::ActiveSubsetSelection(BaseGrph& g) { return ActiveSetOf(g).subsets; }

void BaseGrph::StoreShownAsUserSet(bool bPageWritesSubsetSelection, bool bPageWritesPointSelection) {
    using namespace vx::graph2d;
    if (!m_bUseCustomSet) {
        if (!bPageWritesSubsetSelection) m_aCustomSubsetSelection.Copy(m_aSubsetSelection);
        if (!bPageWritesPointSelection) m_aCustomPointSelection.Copy(m_aPointSelection);
    }
    vx::WriteBack<BaseGrph, int>(*this, kMenuViewTriples, false);
    vx::WriteBack<BaseGrph, int>(*this, kOtherViewTriples, false);
    vx::WriteBack<BaseGrph, AxisMethods>(*this, kMethodTriples, false);
    vx::WriteBack<RBaseEntFields, int>(*this, vx::rbase::kOtherIntTriples, false);
    RBaseEnt::StoreShownAsUserSet(bPageWritesSubsetSelection, bPageWritesPointSelection);
}

BOOL BaseGrph::ReinitializeCustoms() {
    // A host may destroy the chart in either notification: it is deleted
    // when this returns.
    const ChartBusy busy(*this);
    TRY {
        // Under the guard too: the generated dates take memory.
        SettleChartSettings(*this);
        m_bInReinitCustoms = TRUE;
        RBaseEnt::ReinitializeCustoms();
        // A zoom that lost every axis in view is cancelled and the view
        // built again; the second pass is not zoomed.
        for (;;) {
            SettlePagingValues(*this);
            ChooseActiveLists(*this, ActiveSetOf(*this));
            PutSetInUse(*this);
            vx::view::SetUpSubsetPaging(*this);
            vx::view::SetUpPointPaging(*this);
            vx::view::SetUpXZoomPanning(*this);
            vx::view::SetUpSubsetsInView(*this);
            vx::view::BuildZoomAxes(*this);
            if (vx::view::BuildShownAxes(*this)) break;
            m_bZoomed = FALSE;
            if (!Notify(VXWN_ZOOMOUT)) {
                m_bInReinitCustoms = FALSE;
                return FALSE;
            }
            RestoreUnzoomedView(*this);
        }
        vx::view::BuildShownGroups(*this);
        vx::view::SettleProportions(*this);
    }
    CATCH_ALL(e) {
        e->Delete();
        // Resizing must go on working after a failed call.
        m_bInReinitCustoms = FALSE;
        m_bDataValid = FALSE;
        return FALSE;
    }
    END_CATCH_ALL
    m_bInReinitCustoms = FALSE;
    if (reportingReinitialized_) return TRUE;
    reportingReinitialized_ = true;
    const BOOL stays = Notify(VXWN_REINITIALIZED);
    reportingReinitialized_ = false;
    return stays;
}
