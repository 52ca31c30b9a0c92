// What every property export does around its own work: find the chart of
// a handle (vx::LookUpChart, with message 50009), check the id against the
// chart's type, reach the addressed field, keep framework exceptions inside
// the export, mark the chart for a reinitialize.  The debug messages are
// those of the string table.
#pragma once

#include <new>

#include "api/property_table.h"
#include "frame/chart_registry.h"
#include "frame/rbase_ent.h"

namespace vx::props {

inline constexpr UINT kMsgInvalidHandle = 50009;
inline constexpr UINT kMsgNullSource = 50010;
inline constexpr UINT kMsgNullDestination = 50011;
inline constexpr UINT kMsgUnknownId = 50012;
inline constexpr UINT kMsgMemory = 50013;

// The id check of VXValidateProperty for the chart's type.
bool Accepts(const RBaseEnt& chart, UINT id);

// Whether the data cells of a subset lie together (cell = subset x points
// + point): the chart's own setting, always on the 3D chart.
bool RowsFollowOneAnother(const RBaseEnt& chart);

// An integer setting that a chart kind keeps in its own part, read
// through its id; false when this chart has no such field.
bool ReadIntSetting(RBaseEnt& chart, UINT id, int& value);

// The working axis that per-axis ids address: the Graph's and the
// Scientific Graph's own setting (VXP_nWORKINGAXIS), element 0 on every
// other type.
int WorkingAxis(RBaseEnt& chart);
// Whether scroll-append drops the oldest points (VXP_bAPPENDATEND, kept by
// the chart kinds; set until a kind says otherwise).
bool AppendsAtEnd(RBaseEnt& chart);

// The field (or element) that `id` addresses on this chart; null when the
// chart type has no such field.
void* FieldOf(RBaseEnt& chart, const Property& property, UINT id);

template <class T>
T* TypedField(RBaseEnt& chart, const Property& property, UINT id) {
    return static_cast<T*>(FieldOf(chart, property, id));
}

// The property of `id` when its shape is one the export handles; null,
// with message 50012, otherwise.
template <class Pred>
const Property* KnownProperty(UINT id, Pred handles) {
    const Property* property = FindProperty(id);
    if (property && handles(*property)) return property;
    VXDebugOutput(kMsgUnknownId);
    return nullptr;
}

// Runs `body` so that no exception leaves the export: a framework or
// allocation failure writes message 50013 and gives `failure`.
template <class R, class F>
R Guarded(R failure, F&& body) {
    try {
        return body();
    } catch (CException* e) {
        e->Delete();
    } catch (const std::bad_alloc&) {
    } catch (...) {
    }
    VXDebugOutput(kMsgMemory);
    return failure;
}

void MarkForReinitialize(RBaseEnt& chart, const Property& property);

}  // namespace vx::props
