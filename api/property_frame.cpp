#include "api/property_frame.h"

#include "frame/handle_maps.h"

namespace vx::props {

RBaseEnt* FindChart(HWND hChart) {
    void* found = nullptr;
    if (dllChartRegistry && dllChartRegistry->Lookup(hChart, found) && found) {
        auto* object = static_cast<CObject*>(found);
        if (object->IsKindOf(RUNTIME_CLASS(RBaseEnt))) return static_cast<RBaseEnt*>(object);
    }
    VXDebugOutput(kMsgInvalidHandle);
    return nullptr;
}

bool Accepts(const RBaseEnt& chart, UINT id) { return VXValidateProperty(int(chart.m_wObjectType), id) != 0; }

int WorkingAxis(const RBaseEnt& chart) {
    // The 2D graphs keep the working axis in their own part; until it is
    // there, element 0 is the only one addressed.
    (void)chart;
    return 0;
}

void* FieldOf(RBaseEnt& chart, const Property& property, UINT id) {
    const PropertyRow& row = *property.row;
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
        element = int((id - row.firstId) / 5);
        break;
    }
    return row.field(chart, element);
}

void MarkForReinitialize(RBaseEnt& chart, const Property& property) {
    if (!property.Has(kKeepsMark)) chart.m_bReinitPending = TRUE;
}

}  // namespace vx::props
