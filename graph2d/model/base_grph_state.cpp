// The 2D section of the chart state, behind BaseGrph::Serialize: the row
// lists of the 2D graphs walked by the chart state's one row transfer, and
// what loading sets beyond the rows read.
#include <algorithm>
#include <type_traits>

#include "frame/chart_state.h"
#include "frame/member_defaults.h"
#include "frame/state_rows.h"
#include "frame/table_annotation_state.h"
#include "graph2d/model/base_grph.h"

namespace {

// The starting values of both member tables, which the rows that an older
// state lacks take.
struct BaseGrphDefaults : vx::state::RBaseEntDefaults {
#include "frame/member_declarations.h"
#undef VX_OBJECT
#define VX_OBJECT(type, name, property)
#include "graph2d/model/base_grph_members.h"
};
static_assert(std::is_trivially_destructible_v<BaseGrphDefaults>);

const BaseGrphDefaults& Defaults() {
    static const BaseGrphDefaults defaults;
    return defaults;
}

// States older than this knew no custom-set switch of their own and no
// choice whether exponents rescale the data, which they always did.
constexpr int kExponentChoiceVersion = 3009;
// From this version on the state names the bitmaps it was drawn with.
constexpr int kBitmapNamesVersion = 3029;
constexpr int kLargestAxisGap = 300;

bool AnyExponent(const BaseGrph& chart) {
    const auto nonZero = [](int exponent) { return exponent != 0; };
    return chart.m_nXExponent != 0 || chart.m_nTopXExponent != 0 ||
           std::any_of(chart.m_anYExponent.begin(), chart.m_anYExponent.end(), nonZero) ||
           std::any_of(chart.m_anRightYExponent.begin(), chart.m_anRightYExponent.end(), nonZero);
}

// Only the value read is checked: the axis gap sizes the gaps of the
// multi-axis layout.
void ApplyLoadRules(BaseGrph& chart, int version, const BaseGrphDefaults& defaults) {
    if (version < kExponentChoiceVersion) {
        chart.m_bNoCustomSet = defaults.m_bNoCustomSet;
        if (AnyExponent(chart)) chart.m_bExponentScalesData = TRUE;
    }
    if (chart.m_nAxisGapPercent < 0 || chart.m_nAxisGapPercent > kLargestAxisGap)
        chart.m_nAxisGapPercent = defaults.m_nAxisGapPercent;
    chart.m_bLegendLayoutStale = TRUE;
    // The host's own grid-number labels are not part of the state.
    chart.m_abCustomYGridNumbers = defaults.m_abCustomYGridNumbers;
    chart.m_abCustomRightYGridNumbers = defaults.m_abCustomRightYGridNumbers;
    chart.m_bCustomXGridNumbers = defaults.m_bCustomXGridNumbers;
    chart.m_bCustomTopXGridNumbers = defaults.m_bCustomTopXGridNumbers;
    if (version >= kBitmapNamesVersion) chart.DeleteNamedBitmaps();
    chart.DropStaleCursors();
}

}  // namespace

void BaseGrph::Serialize(CArchive& ar, BOOL bPartial) {
    RBaseEnt::Serialize(ar, bPartial);
    if (vx::LoadsEmptyState(ar)) return;
    vx::state::RowTransfer rows(ar, bPartial);
    BaseGrph& chart = *this;
    const BaseGrphDefaults& defaults = Defaults();
#include "frame/state_row_macros.h"
#include "graph2d/model/base_grph_common_state_rows.h"
    if (m_wObjectType == VXOT_PGRAPH || (rows.Loading() && m_nStateVersion == 0)) return;
#include "frame/state_row_macros.h"
#include "graph2d/model/base_grph_state_rows.h"
    if (rows.Loading()) ApplyLoadRules(chart, rows.Version(), defaults);
}
