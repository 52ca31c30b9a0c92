// VXnset and VXnget: the properties whose value is one 32-bit integer.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "api/property_frame.h"
#include "api/property_rules_2d.h"

namespace vx::props {
namespace {

static_assert(sizeof(HWND) == 4 && sizeof(HBITMAP) == 4 && sizeof(COLORREF) == 4,
              "integer fields hold the host's 32 bits as they are");

bool IsInteger(const Property& p) { return p.row->shape == Shape::Int || p.row->shape == Shape::Word; }

// Presizing stops here, so that a count cannot ask for more memory than a
// chart can sensibly hold.
constexpr int64_t kPresizeCap = int64_t(1) << 26;
constexpr int64_t kPresizeThreshold = 1000;

template <class A>
void GrowTo(A& array, int count) {
    if (array.GetSize() < count) array.SetSize(count);
}

// A host that announces a large data set gets each data array allocated
// once at its final size.  Presizing is only a head start: a failure
// leaves the arrays as they were and the count stored.
void PresizeDataArrays(RBaseEnt& chart) {
    const int64_t cells = int64_t(chart.m_nSubsets) * chart.m_nPoints;
    if (cells < kPresizeThreshold || cells > kPresizeCap) return;
    try {
        GrowTo(chart.m_afYData, int(cells));
        if (chart.m_wObjectType != VXOT_GRAPH) GrowTo(chart.m_afXData, int(cells));
        if (chart.m_wObjectType == VXOT_GRAPH) GrowTo(chart.m_aszPointLabels, chart.m_nPoints);
        if (chart.m_wObjectType == VXOT_SGRAPH3D) GrowTo(chart.m_afZData, int(cells));
    } catch (CException* e) {
        e->Delete();
    }
}

// Cursor modes in which the setters store the position as given.
bool StoresCursorSubset(int mode) { return mode == 4 || mode == 5 || mode == 7; }
bool StoresCursorPoint(int mode) { return mode == 5 || mode == 6; }

void SetCursorSubset(RBaseEnt& chart, int value) {
    if (StoresCursorSubset(chart.m_nCursorMode)) {
        chart.m_nCursorSubset = value;
        return;
    }
    // Position of the subset in the list of subsets in effect; the last
    // position holding it wins, 0 when absent.
    chart.m_nCursorSubsetIndex = 0;
    for (int k = 0; k < chart.m_anAllSubsets.GetSize(); ++k) {
        if (int(chart.m_anAllSubsets.GetAt(k)) == value) chart.m_nCursorSubsetIndex = k;
    }
}

void SetCursorPoint(RBaseEnt& chart, int value) {
    if (StoresCursorPoint(chart.m_nCursorMode)) {
        chart.m_nCursorPoint = value;
        chart.DrawCursor(HDC(), 1);
        return;
    }
    chart.m_nCursorPointIndex = value;
    chart.MoveCursor(-1);
}

// Stores `value`; false when the value is refused and nothing changed.
bool Store(RBaseEnt& chart, const Property& property, UINT id, int value) {
    void* field = FieldOf(chart, property, id);
    switch (property.rule.action) {
    case Action::CursorSubset:
        SetCursorSubset(chart, value);
        return true;
    case Action::CursorPoint:
        SetCursorPoint(chart, value);
        return true;
    case Action::QuickStyle:
        chart.ApplyQuickStyle(value);
        chart.m_nQuickStyle = value;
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
        if (!property || !Store(*chart, *property, nProperty, nValue)) return FALSE;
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
