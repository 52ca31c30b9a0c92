/*
 * Resolves a property id on a given chart to the address of the field behind it. FieldOf tries the
 * id's rows one after another, and FieldOfRow takes the element from the chart's working table,
 * its working axis or the id itself. The setting readers go the same way.
 */
#include "api/property_frame.h"

#include <algorithm>
#include <cstring>


namespace vx::props {

bool Accepts(const RBaseEnt& chart, UINT id) { return VXValidateProperty(int(chart.m_wObjectType), id) != 0; }

bool RowsFollowOneAnother(const RBaseEnt& chart) {
    return chart.m_wObjectType == VXOT_SGRAPH3D || chart.m_bSubsetMajor != FALSE;
}

bool ReadIntSetting(RBaseEnt& chart, UINT id, int& value) {
    const Property* property = FindProperty(id);
    // The copy below takes sizeof(int) bytes, so other shapes are refused. On false, value stays
    // untouched and the callers' initial values act as defaults.
    if (!property || property->row->shape != Shape::Int) return false;
    const void* field = FieldOf(chart, *property, id);
    if (!field) return false;
    std::memcpy(&value, field, sizeof(value));
    return true;
}

int WorkingAxis(RBaseEnt& chart) {
    if (chart.m_wObjectType != VXOT_GRAPH && chart.m_wObjectType != VXOT_SGRAPH) return 0;
    int axis = 0;
    // FieldOf calls WorkingAxis for rows selected by axis, so this id's own row must not use that
    // selection, or the two would recurse without end.
    ReadIntSetting(chart, VXP_nWORKINGAXIS, axis);
    return std::clamp(axis, 0, vx::kAxisAreaCount - 1);
}

bool AppendsAtEnd(RBaseEnt& chart) {
    int atEnd = TRUE;
    ReadIntSetting(chart, VXP_bAPPENDATEND, atEnd);
    return atEnd != 0;
}

namespace {

void* FieldOfRow(RBaseEnt& chart, const PropertyRow& row, UINT id) {
    int element = 0;
    switch (row.select) {
    case Select::Whole:
        break;
    case Select::WorkingTable:
        element = chart.m_nCurrentTable;
        break;
    case Select::WorkingAxis:
        element = WorkingAxis(chart);
        break;
    case Select::ByIdStep:
        // The ids of a set lie five apart: with firstId 100, id 115 gives element 3.
        element = int((id - row.firstId) / 5);
        break;
    }
    return row.field(chart, element);
}

}  // namespace

void* FieldOf(RBaseEnt& chart, const Property& property, UINT id) {
    if (void* field = FieldOfRow(chart, *property.row, id)) return field;
    for (const PropertyRow* other : property.others) {
        if (!other) break;
        if (void* field = FieldOfRow(chart, *other, id)) return field;
    }
    return nullptr;
}

void MarkForReinitialize(RBaseEnt& chart, const Property& property) {
    if (!property.Has(kKeepsMark)) chart.m_bReinitPending = TRUE;
}

}  // namespace vx::props
