// The pie's section of the chart state, behind PieChart::Serialize: the
// pie's row list walked by the chart state's one row transfer, and what
// loading sets beyond the rows read.
#include <type_traits>

#include "charts/pie/pie_chart.h"
#include "frame/chart_state.h"
#include "frame/member_defaults.h"
#include "frame/state_rows.h"
#include "frame/table_annotation_state.h"

namespace {

// The starting values of both member tables, which the rows that an older
// state lacks take.
struct PieDefaults : vx::state::RBaseEntDefaults {
#include "frame/member_declarations.h"
#undef VX_OBJECT
#define VX_OBJECT(type, name, property)
#include "charts/pie/pie_chart_members.h"
};
static_assert(std::is_trivially_destructible_v<PieDefaults>);

const PieDefaults& Defaults() {
    static const PieDefaults defaults;
    return defaults;
}

// States older than this knew no custom-set switch of their own.
constexpr int kCustomSetSwitchVersion = 3009;
// From this version on the state names the bitmaps it was drawn with.
constexpr int kBitmapNamesVersion = 3029;

// A stored list of slices is the state's word, not the chart's: only the
// chart's points are kept, each once at most as many as it has.
void KeepChartPoints(NCUIntArray& list, int nPoints) {
    for (int i = list.GetSize() - 1; i >= 0; --i)
        if (list.GetAt(i) >= UINT(nPoints)) list.RemoveAt(i);
    if (list.GetSize() > nPoints) list.SetSize(nPoints);
}

void ApplyLoadRules(PieChart& chart, int version, const PieDefaults& defaults) {
    if (version < kCustomSetSwitchVersion) chart.m_bNoCustomSet = defaults.m_bNoCustomSet;
    if (version >= kBitmapNamesVersion) chart.DeleteNamedBitmaps();
    KeepChartPoints(chart.m_aChartSlices, chart.m_nPoints);
    KeepChartPoints(chart.m_aExplodedSlices, chart.m_nPoints);
    chart.DropStaleCursors();
}

}  // namespace

void PieChart::Serialize(CArchive& ar, BOOL bPartial) {
    RBaseEnt::Serialize(ar, bPartial);
    if (vx::LoadsEmptyState(ar)) return;
    vx::state::RowTransfer rows(ar, bPartial);
    PieChart& chart = *this;
    const PieDefaults& defaults = Defaults();
#include "frame/state_row_macros.h"
#include "charts/pie/pie_state_rows.h"
    if (rows.Loading()) ApplyLoadRules(chart, rows.Version(), defaults);
}
