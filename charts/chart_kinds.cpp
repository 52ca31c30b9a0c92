// VXcreate: the five chart kinds, the one place below the exports that knows
// them all.
#include "charts/graph/graph.h"
#include "charts/graph3d/sgraph3d.h"
#include "charts/pgraph/pgraph.h"
#include "charts/pie/pie_chart.h"
#include "charts/sgraph/sgraph.h"
#include "frame/chart_create.h"
#include "frame/chart_registry.h"
#include "frame/export_guard.h"
#include "vxgraphs.h"

namespace {

// The table is a function-local static, so it is filled on the first call and the returned pointer
// stays valid afterwards. A number that matches no entry gives null, which both callers check.
const vx::ChartKind* FindKind(int objectType) {
    static const vx::ChartKind kKinds[] = {
        {VXOT_GRAPH, RUNTIME_CLASS(Graph), "VXGraphClass"},
        {VXOT_PIECHART, RUNTIME_CLASS(PieChart), "VXPieClass"},
        {VXOT_SGRAPH, RUNTIME_CLASS(SGraph), "VXSGraphClass"},
        {VXOT_PGRAPH, RUNTIME_CLASS(PGraph), "VXPGraphClass"},
        {VXOT_SGRAPH3D, RUNTIME_CLASS(SGraph3D), "VXPGraphClass"},
    };
    for (const vx::ChartKind& kind : kKinds) {
        if (kind.objectType == objectType) return &kind;
    }
    return nullptr;
}

// An unknown object type is reported through VXDebugOutput and gives an empty handle.
HWND CreateChart(int objectType, const vx::ChartPlacement& placement) {
    const vx::ChartKind* kind = FindKind(objectType);
    if (!kind) {
        VXDebugOutput(50015);
        return HWND();
    }
    return vx::CreateChart(*kind, placement);
}

// The kind comes from the old window's own object type, because in this case the caller's
// nObjectType carried the handle and not a kind number.
HWND RecreateChart(RBaseEnt& chart, HWND oldHandle, const vx::ChartPlacement& placement) {
    const vx::ChartKind* kind = FindKind(VXnget(oldHandle, VXP_nOBJECTTYPE));
    return kind ? vx::RecreateChart(chart, oldHandle, *kind, placement) : HWND();
}

}  // namespace

// nObjectType has two meanings: the handle of an existing chart, which is then recreated, or the
// number of a kind to create. The handle is tried first.
VX_EXTERN_C VXGRAPHS_API HWND VXcreate(int nObjectType, DWORD dwStyle, const RECT* pRect, HWND hWndParent,
                                       UINT nID) {
    return vx::GuardedExport(HWND(), [&] {
        // This check has to come before the placement is built, which dereferences pRect.
        if (!pRect || nID == 0) {
            VXDebugOutput(50014);
            return HWND();
        }
        const vx::ChartPlacement placement{dwStyle, *pRect, hWndParent, nID};
        const HWND existing(static_cast<uint32_t>(nObjectType));
        if (RBaseEnt* chart = vx::FindChart(existing)) return RecreateChart(*chart, existing, placement);
        return CreateChart(nObjectType, placement);
    });
}
