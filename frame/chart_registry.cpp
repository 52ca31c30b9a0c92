#include "frame/chart_registry.h"

#include <algorithm>
#include <iterator>

#include "frame/handle_maps.h"
#include "frame/library_state.h"
#include "vxgraphs.h"

namespace {

constexpr uint32_t kLastWindowlessHandle = 31999;
constexpr uint32_t kOverflowWindowlessHandle = 32000;
constexpr int kObjectTypeIds[] = {VXOT_GRAPH, VXOT_PIECHART, VXOT_SGRAPH, VXOT_PGRAPH, VXOT_SGRAPH3D};

}  // namespace

namespace vx {

// Entries are stored as CObject pointers, the form the shutdown walk reads.
RBaseEnt* FindChart(HWND hChart) {
    void* entry = nullptr;
    if (!hChart || !dllChartRegistry || !dllChartRegistry->Lookup(hChart, entry)) return nullptr;
    return static_cast<RBaseEnt*>(static_cast<CObject*>(entry));
}

RBaseEnt* LookUpChart(HWND hChart) {
    RBaseEnt* chart = FindChart(hChart);
    if (!chart) VXDebugOutput(50009);
    return chart;
}

void RegisterChart(HWND hChart, RBaseEnt* chart) {
    if (!dllChartRegistry) AfxThrowMemoryException();
    dllChartRegistry->SetAt(hChart, static_cast<CObject*>(chart));
}

void UnregisterChart(HWND hChart) {
    if (dllChartRegistry) dllChartRegistry->RemoveKey(hChart);
}

HWND HandleOfChart(const RBaseEnt& chart) {
    if (!dllChartRegistry) return HWND();
    for (POSITION position = dllChartRegistry->GetStartPosition(); position;) {
        HWND handle;
        void* entry = nullptr;
        dllChartRegistry->GetNextAssoc(position, handle, entry);
        if (static_cast<CObject*>(entry) == &chart) return handle;
    }
    return HWND();
}

bool IsObjectTypeId(int value) {
    return std::find(std::begin(kObjectTypeIds), std::end(kObjectTypeIds), value) != std::end(kObjectTypeIds);
}

// Handing out 32000 while a chart holds it would replace that chart's entry
// and lose the chart for good, so then there is no number.
HWND FreeWindowlessHandle() {
    for (uint32_t number = 1; number <= kLastWindowlessHandle; ++number) {
        if (!IsObjectTypeId(int(number)) && !FindChart(HWND(number))) return HWND(number);
    }
    const HWND overflow(kOverflowWindowlessHandle);
    return FindChart(overflow) ? HWND() : overflow;
}

}  // namespace vx
