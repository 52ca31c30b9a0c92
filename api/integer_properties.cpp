// VXnset and VXnget: the properties whose value is one 32-bit integer.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "api/array_values.h"
#include "api/property_frame.h"
#include "api/property_rules_2d.h"
#include "api/property_rules_3d.h"
#include "frame/chart_guard.h"
#include "graph2d/model/as_graph.h"
#include "vxgraphs_window.h"

namespace vx::props {
namespace {

static_assert(sizeof(HWND) == 4 && sizeof(HBITMAP) == 4 && sizeof(COLORREF) == 4,
              "integer fields hold the host's 32 bits as they are");

bool IsInteger(const Property& p) { return p.row->shape == Shape::Int || p.row->shape == Shape::Word; }

// Presizing stops here, so that a count cannot ask for more memory than a
// chart can sensibly hold.
constexpr int64_t kPresizeCap = int64_t(1) << 26;
constexpr int64_t kPresizeThreshold = 1000;

// One dimension of the data: the switch that keeps it in doubles, its
// double array and its float array.
struct DataDimension {
    UINT inDoubles;
    UINT doubles;
    UINT floats;
};
constexpr DataDimension kYData{VXP_bDOUBLEYDATA, VXP_adYDATA, VXP_afYDATA};
constexpr DataDimension kXData{VXP_bDOUBLEXDATA, VXP_adXDATA, VXP_afXDATA};
constexpr DataDimension kZData{VXP_bDOUBLEZDATA, VXP_adZDATA, VXP_afZDATA};

// The array id of the dimension that the chart keeps its values in.
UINT ArrayInUse(RBaseEnt& chart, const DataDimension& dimension) {
    int inDoubles = FALSE;
    return ReadIntSetting(chart, dimension.inDoubles, inDoubles) && inDoubles ? dimension.doubles : dimension.floats;
}

void GrowTo(RBaseEnt& chart, UINT id, int count) {
    const Property* property = FindProperty(id);
    void* field = property ? FieldOf(chart, *property, id) : nullptr;
    if (!field) return;
    if (property->row->shape == Shape::Labels) {
        auto& labels = *static_cast<NCLabelArray*>(field);
        if (labels.GetSize() < count) labels.SetSize(count);
        return;
    }
    VisitNumericArray(property->row->shape, field, [&](auto& array, auto) {
        if (array.GetSize() < count) array.SetSize(count);
    });
}

// A host that announces a large data set gets each data array in use
// allocated once at its final size.  Presizing is only a head start: a
// failure leaves the arrays as they were and the count stored.
void PresizeDataArrays(RBaseEnt& chart) {
    const int64_t cells = int64_t(chart.m_nSubsets) * chart.m_nPoints;
    if (cells < kPresizeThreshold || cells > kPresizeCap) return;
    try {
        GrowTo(chart, ArrayInUse(chart, kYData), int(cells));
        if (chart.m_wObjectType != VXOT_GRAPH) GrowTo(chart, ArrayInUse(chart, kXData), int(cells));
        if (chart.m_wObjectType == VXOT_GRAPH) GrowTo(chart, VXP_aszPOINTLABELS, chart.m_nPoints);
        if (chart.m_wObjectType == VXOT_SGRAPH3D) GrowTo(chart, ArrayInUse(chart, kZData), int(cells));
    } catch (CException* e) {
        e->Delete();
    }
}

// Cursor modes in which the setters store the position as given.
bool StoresCursorSubset(int mode) { return mode == 4 || mode == 5 || mode == 7; }
bool StoresCursorPoint(int mode) { return mode == 5 || mode == 6; }

// The subsets in effect: the 2D graphs' own list once they have one, else
// every subset.
const NCUIntArray& SubsetsInEffect(RBaseEnt& chart) {
    const BaseGrph* graph = AsGraph(chart);
    return graph && graph->m_paActiveSubsets ? *graph->m_paActiveSubsets : chart.m_anAllSubsets;
}

void SetCursorSubset(RBaseEnt& chart, int value) {
    if (StoresCursorSubset(chart.m_nCursorMode)) {
        chart.m_nCursorSubset = value;
        return;
    }
    // Position of the subset in the list of subsets in effect; the last
    // position holding it wins, 0 when absent.
    const NCUIntArray& subsets = SubsetsInEffect(chart);
    chart.m_nCursorSubsetIndex = 0;
    for (int k = 0; k < subsets.GetSize(); ++k) {
        if (int(subsets.GetAt(k)) == value) chart.m_nCursorSubsetIndex = k;
    }
}

// Whether the value of (subset, point) in the dimension's array in use is
// the missing value; a cell the data does not reach is not.
bool IsMissing(HWND hChart, RBaseEnt& chart, const DataDimension& dimension, int subset, int point, double missing) {
    const UINT id = ArrayInUse(chart, dimension);
    if (id == dimension.doubles) {
        double value = 0;
        return VXvgetcellEx(hChart, id, subset, point, &value) && value == missing;
    }
    float value = 0;
    return VXvgetcellEx(hChart, id, subset, point, &value) && double(value) == missing;
}

// The cursor never lands on a missing data point of a 2D graph.
bool LandsOnMissingPoint(HWND hChart, RBaseEnt& chart, int point) {
    const BaseGrph* graph = AsGraph(chart);
    if (!graph) return false;
    const int subset = chart.m_nCursorMode <= 3 ? chart.m_nCursorSubsetIndex : 0;
    if (IsMissing(hChart, chart, kYData, subset, point, graph->m_dNullValue)) return true;
    return chart.m_wObjectType != VXOT_GRAPH && IsMissing(hChart, chart, kXData, subset, point, graph->m_dNullXValue);
}

// A host that sets the position from inside the chart's own cursor move
// leaves the drawing to that move.
bool InCursorMove(RBaseEnt& chart) {
    const BaseGrph* graph = AsGraph(chart);
    return graph && graph->m_bInCursorMove;
}

// The move and the redraw tell the host, which may destroy the chart there:
// false then, and the caller touches the chart no more.
bool SetCursorPoint(HWND hChart, RBaseEnt& chart, int value) {
    const ChartBusy busy(chart);
    if (StoresCursorPoint(chart.m_nCursorMode)) {
        chart.m_nCursorPoint = value;
        if (!InCursorMove(chart)) chart.DrawCursor(HDC(), 1);
        return busy.Alive();
    }
    if (LandsOnMissingPoint(hChart, chart, value)) return false;
    chart.m_nCursorPointIndex = value;
    if (!InCursorMove(chart)) chart.MoveCursor(VXCA_NONE);
    return busy.Alive();
}

// Stores `value`; false when the value is refused and nothing changed.
bool Store(HWND hChart, RBaseEnt& chart, const Property& property, UINT id, int value) {
    void* field = FieldOf(chart, property, id);
    switch (property.rule.action) {
    case Action::CursorSubset:
        SetCursorSubset(chart, value);
        return true;
    case Action::CursorPoint:
        return SetCursorPoint(hChart, chart, value);
    case Action::QuickStyle:
        // Records the style itself, and ignores one it does not have.
        chart.ApplyQuickStyle(value);
        return true;
    case Action::WorkingTable:
        chart.SetCurrentTable(value);
        return true;
    case Action::TableLocation:
        return chart.SetTableLocation(value) != FALSE;
    case Action::HostBitmap:
        if (field) chart.TakeHostBitmap(*static_cast<HBITMAP*>(field), HBITMAP(uint32_t(value)));
        return true;
    case Action::Graph2D:
        if (!AdjustGraphValue(chart, id, value)) return true;
        break;
    case Action::IntAsDouble:
        if (field) *static_cast<double*>(field) = value;
        return true;
    case Action::LegendStyle:
        chart.m_nLegendStyleBase = -1;
        chart.m_nSavedLegendStyle = -1;
        break;
    default:
        break;
    }
    if (property.Has(kAtLeastOne)) value = std::max(value, 1);
    if (property.Has(kMaxPrecision)) value = std::min(value, chart.m_nMaxPrecision);
    // A type that lacks the field stores nothing, and the call still succeeds.
    if (field) std::memcpy(field, &value, sizeof(value));
    if (property.Has(kAtLeastOne)) PresizeDataArrays(chart);
    return true;
}

int Read(RBaseEnt& chart, const Property& property, UINT id) {
    const void* field = FieldOf(chart, property, id);
    if (!field) return 0;
    if (property.rule.action == Action::IntAsDouble) return TruncatedInt(*static_cast<const double*>(field));
    if (property.row->shape == Shape::Word) return *static_cast<const WORD*>(field);
    int value;
    std::memcpy(&value, field, sizeof(value));
    return value;
}

}  // namespace
}  // namespace vx::props

using namespace vx::props;

VX_EXTERN_C VXGRAPHS_API BOOL VXnset(HWND hChart, UINT nProperty, INT nValue) {
    return Guarded<BOOL>(FALSE, [&]() -> BOOL {
        RBaseEnt* chart = vx::LookUpChart(hChart);
        if (!chart || !Accepts(*chart, nProperty)) return FALSE;
        const Property* property = KnownProperty(nProperty, [](const Property& p) {
            return p.row->shape == Shape::Int && !p.Has(kReadOnly) && !p.Has(kSetOnly);
        });
        if (!property || !Store(hChart, *chart, *property, nProperty, nValue)) return FALSE;
        MarkForReinitialize(*chart, *property);
        return TRUE;
    });
}

VX_EXTERN_C VXGRAPHS_API INT VXnget(HWND hChart, UINT nProperty) {
    return Guarded<INT>(-1, [&]() -> INT {
        RBaseEnt* chart = vx::LookUpChart(hChart);
        if (!chart) return -1;
        if (!Accepts(*chart, nProperty)) return 0;
        const Property* property =
            KnownProperty(nProperty, [](const Property& p) { return IsInteger(p) && !p.Has(kSetOnly); });
        return property ? Read(*chart, *property, nProperty) : -1;
    });
}
