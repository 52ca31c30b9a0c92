// The Polar Graph's section of the chart state, behind PGraph::Serialize:
// the stream recognised by its identifier, the 2D section cut after the
// automatic exponent, the polar row list walked by the chart state's one
// row transfer, and what loading sets beyond the rows read.
#include "charts/pgraph/pgraph.h"
#include "frame/chart_state.h"
#include "frame/member_defaults.h"
#include "frame/state_rows.h"
#include "frame/table_annotation_state.h"

namespace {

// States older than this knew no custom-set switch of their own and no
// choice whether exponents rescale the data, which they always did.
constexpr int kExponentChoiceVersion = 3009;
// From this version on the state names the bitmaps it was drawn with.
constexpr int kBitmapNamesVersion = 3029;

// The polar chart draws the X axis and the first Y axes alone.
bool AnyPolarExponent(const BaseGrph& chart) {
    return chart.m_nXExponent != 0 || chart.m_anYExponent[0] != 0 || chart.m_anRightYExponent[0] != 0;
}

void ApplyLoadRules(PGraph& chart, int version, const vx::state::RBaseEntDefaults& defaults) {
    if (version < kExponentChoiceVersion) {
        if (AnyPolarExponent(chart)) chart.m_bExponentScalesData = TRUE;
        chart.m_bNoCustomSet = defaults.m_bNoCustomSet;
    }
    // The host's own degree and radius labels are not part of the state.
    chart.m_abCustomYGridNumbers.fill(FALSE);
    chart.m_abCustomRightYGridNumbers.fill(FALSE);
    chart.m_bCustomXGridNumbers = chart.m_bCustomTopXGridNumbers = FALSE;
    if (version >= kBitmapNamesVersion) chart.DeleteNamedBitmaps();
    chart.DropStaleCursors();
}

}  // namespace

// A stream without identifier carries the chart-base section twice: once
// read here, once by the 2D section.
void PGraph::Serialize(CArchive& ar, BOOL bPartial) {
    if (ar.IsLoading() && !vx::StartsWithStateHeader(ar)) RBaseEnt::Serialize(ar, bPartial);
    BaseGrph::Serialize(ar, bPartial);
    if (vx::LoadsEmptyState(ar)) return;
    vx::state::RowTransfer rows(ar, bPartial);
    PGraph& chart = *this;
    static const vx::state::RBaseEntDefaults defaults;
#include "frame/state_row_macros.h"
#include "charts/pgraph/pgraph_state_rows.h"
    if (rows.Loading()) ApplyLoadRules(chart, rows.Version(), defaults);
}
