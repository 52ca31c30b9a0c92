// VXvset and VXvget: scalars of float and double, records, the growable
// arrays and the text lists, whole; and scroll-append into the data.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "api/array_values.h"
#include "api/property_frame.h"
#include "api/property_rules_2d.h"
#include "api/property_rules_3d.h"
#include "api/text_values.h"
#include "frame/chart_guard.h"
#include "graph2d/model/base_grph.h"

namespace vx::props {
namespace {

// VXvset and VXvget both test the table row with this, so a shape left out here is an unknown
// property to both exports. Integers are not listed because their own exports handle them.
bool IsVectorShape(Shape shape) {
    return shape == Shape::Float || shape == Shape::Double || shape == Shape::Record || shape == Shape::Labels ||
           shape == Shape::Rects || IsNumericArray(shape);
}

// Bytes that Store and Read copy for a value held directly in the chart. Float and Double have
// fixed widths, and a record takes the size in its table row, so that size must match the host's
// structure exactly.
size_t ScalarSize(const PropertyRow& row) {
    return row.shape == Shape::Float ? 4 : row.shape == Shape::Double ? 8 : row.size;
}

// The data rows that scroll: one per subset, but the Graph has one row of X values.
int AppendRows(const RBaseEnt& chart, UINT id) {
    // The result tells ScrollAppend how many rows the source holds. With 3 subsets, Y values
    // appended to a Graph come in 3 rows, but its X values in 1.
    return (chart.m_wObjectType == VXOT_GRAPH && (id == VXP_afAPPENDXDATA || id == VXP_adAPPENDXDATA))
               ? 1
               : chart.m_nSubsets;
}

void ScrollAppend(RBaseEnt& chart, const Property& property, const void* source, int n) {
    // The field is looked up by the id in the table row, not by the id the host passed.
    void* field = FieldOf(chart, property, property.row->id);
    if (!field) return;
    // When new values enter at the end, the old ones must move towards the start to make room,
    // hence the name of the flag.
    const bool towardsStart = AppendsAtEnd(chart);
    if (property.row->shape == Shape::Labels) {
        static_cast<NCLabelArray*>(field)->ScrollAppend(static_cast<LPCSTR>(source), n, towardsStart);
        return;
    }
    const int rows = AppendRows(chart, property.row->id);
    // The lambda is compiled for each array type, so the test on NCUIntArray has to be made at
    // compile time. An append to an array of that type changes nothing.
    VisitNumericArray(property.row->shape, field, [&](auto& array, auto element) {
        using T = decltype(element);
        // Only the data and colour arrays scroll.
        if constexpr (!std::is_same_v<std::remove_reference_t<decltype(array)>, NCUIntArray>) {
            array.ScrollAppend(static_cast<const T*>(source), rows, chart.m_nPoints, n, towardsStart,
                               RowsFollowOneAnother(chart));
        }
    });
}

// A Graph shows Y values appended in a scrolling fashion at once: the
// data and overlay layers are drawn again from the kept layout.
void RedrawGraphYAppend(RBaseEnt& chart, UINT id) {
    // Runs after Store, so the new values are already in the arrays when the layers are reset.
    // With m_bNoAppendRedraw set the data is stored all the same and only the drawing is skipped.
    if (chart.m_wObjectType != VXOT_GRAPH || (id != VXP_afAPPENDYDATA && id != VXP_adAPPENDYDATA)) return;
    auto& graph = static_cast<BaseGrph&>(chart);
    if (graph.m_bNoAppendRedraw) return;
    // Resetting the image can reach the host, which may destroy the chart there. The guard must
    // exist before that call, and Alive must be asked before graph is touched again.
    const ChartBusy busy(graph);
    graph.ResetImage(VXRI_OVERLAY, 0, 0);
    if (!busy.Alive()) return;
    graph.InvalidatePlotArea(TRUE);
    graph.InvalidateTableArea();
}

void Store(RBaseEnt& chart, const Property& property, UINT id, const void* source, int n) {
    // Scroll-append and host polygons leave before the general field lookup because each finds its
    // own target. The other shapes are replaced whole.
    if (property.Has(kScrollAppend)) {
        ScrollAppend(chart, property, source, n);
        return;
    }
    if (property.rule.action == Action::HostPolygons) {
        StoreHostPolygons(chart, source, n);
        return;
    }
    void* field = FieldOf(chart, property, id);
    if (!field) return;
    const Shape shape = property.row->shape;
    if (shape == Shape::Labels) {
        ReplaceLabels(*static_cast<NCLabelArray*>(field), static_cast<LPCSTR>(source), n);
    } else if (IsNumericArray(shape)) {
        // A count of 0 empties the array and a negative count leaves it as it was, both decided in
        // ReplaceArray.
        VisitNumericArray(shape, field, [&](auto& array, auto element) {
            ReplaceArray(array, static_cast<const decltype(element)*>(source), n);
        });
    } else {
        std::memcpy(field, source, ScalarSize(*property.row));
        // Both follow-up steps work on the stored field, so they must come after the copy.
        if (property.rule.action == Action::ExtraAxisRecord) TerminateExtraAxis(field);
        if (property.rule.action == Action::MissingValue) {
            SpreadMissingValue(chart, id, *static_cast<double*>(field));
            SpreadSurfaceMissingValue(chart, id, *static_cast<double*>(field));
        }
    }
}

// The size of the value (bytes; text lists the exported length; rectangle
// lists their count), and its copy when a destination is given.
int Read(RBaseEnt& chart, const Property& property, UINT id, void* destination) {
    void* field = FieldOf(chart, property, id);
    if (!field) return 0;
    const Shape shape = property.row->shape;
    int size = 0;
    if (shape == Shape::Labels) {
        const auto& labels = *static_cast<const NCLabelArray*>(field);
        size = labels.GetTextLength();
        if (destination) labels.ExportText(static_cast<LPSTR>(destination), size);
    } else if (shape == Shape::Rects) {
        // The rectangles come cell by cell: a destination gets nothing.
        size = static_cast<const CRectArray*>(field)->GetSize();
    } else if (IsNumericArray(shape)) {
        // The byte count is formed in 64 bits and capped: 10 doubles give 80, while 300 million
        // doubles would be 2,400,000,000 bytes and are reported as INT_MAX.
        size = VisitNumericArray(shape, field, [&](auto& array, auto element) {
            array.CopyToBuffer(static_cast<decltype(element)*>(destination));
            return int(std::min<int64_t>(int64_t(array.GetSize()) * ElementSize(shape), INT_MAX));
        });
    } else {
        size = int(ScalarSize(*property.row));
        if (destination) std::memcpy(destination, field, size_t(size));
    }
    // A host calls once with a null destination to learn the size and again with a buffer. The
    // copying call answers 0, not the number of bytes written.
    return destination ? 0 : size;
}

}  // namespace
}  // namespace vx::props

using namespace vx::props;

VX_EXTERN_C VXGRAPHS_API int VXvset(HWND hChart, UINT nProperty, const void* lpData, int nItems) {
    return Guarded<int>(0, [&]() -> int {
        const Property* known = FindProperty(nProperty);
        // A null source is accepted with a count of 0, which empties an array, and for a
        // scroll-append. This test runs before the chart is looked up, so the message appears even
        // for a bad handle.
        if (!lpData && nItems != 0 && !(known && known->Has(kScrollAppend))) {
            VXDebugOutput(kMsgNullSource);
            return 0;
        }
        RBaseEnt* chart = vx::LookUpChart(hChart);
        if (!chart || !Accepts(*chart, nProperty)) return 0;
        const Property* property = KnownProperty(nProperty, [](const Property& p) {
            return IsVectorShape(p.row->shape) && !p.Has(kReadOnly);
        });
        if (!property) return 0;
        // A record or scalar needs its bytes whatever the count says.
        if (!lpData && !IsNumericArray(property->row->shape) && property->row->shape != Shape::Labels &&
            !property->Has(kScrollAppend)) {
            VXDebugOutput(kMsgNullSource);
            return 0;
        }
        Store(*chart, *property, nProperty, lpData, nItems);
        // The mark must come before the redraw, since the redraw may end with the chart destroyed.
        // Nothing after RedrawGraphYAppend may use chart.
        MarkForReinitialize(*chart, *property);
        RedrawGraphYAppend(*chart, nProperty);
        return 1;
    });
}

// A result of -1 means an unknown chart or property. A result of 0 covers a finished copy, a
// property this chart does not accept, a missing field and an empty array, so the host cannot tell
// these apart.
VX_EXTERN_C VXGRAPHS_API int VXvget(HWND hChart, UINT nProperty, void* lpDest) {
    return Guarded<int>(-1, [&]() -> int {
        RBaseEnt* chart = vx::LookUpChart(hChart);
        if (!chart) return -1;
        if (!Accepts(*chart, nProperty)) return 0;
        const Property* property = KnownProperty(nProperty, [](const Property& p) {
            return IsVectorShape(p.row->shape) && !p.Has(kSetOnly);
        });
        return property ? Read(*chart, *property, nProperty, lpDest) : -1;
    });
}
