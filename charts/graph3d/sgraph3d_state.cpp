// The 3D chart's section of the chart state, behind SGraph3D::Serialize:
// the 3D row list walked by the chart state's one row transfer, and what
// loading sets beyond the rows read.
#include "charts/graph3d/sgraph3d_state.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "charts/graph3d/sgraph3d.h"
#include "frame/chart_state.h"
#include "frame/member_defaults.h"
#include "frame/table_annotation_state.h"

namespace {

// The starting values of both member tables, which the rows that an older
// state lacks take.
struct SGraph3DDefaults : vx::state::RBaseEntDefaults {
#include "frame/member_declarations.h"
#undef VX_OBJECT
#define VX_OBJECT(type, name, property)
#include "charts/graph3d/sgraph3d_members.h"
};
static_assert(std::is_trivially_destructible_v<SGraph3DDefaults>);

const SGraph3DDefaults& Defaults() {
    static const SGraph3DDefaults defaults;
    return defaults;
}

// States older than this knew no custom-set switch of their own and no
// choice whether exponents rescale the data, which they always did.
constexpr int kExponentChoiceVersion = 3009;
// From this version on the state names the bitmaps it was drawn with.
constexpr int kBitmapNamesVersion = 3029;

// The mode's integer, cut toward zero; a value no integer holds stores
// as 0, the automatic mode.
int StoredRangeMode(double mode) {
    constexpr double kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
    if (!(mode >= kLowest && mode <= kHighest)) return 0;
    return int(mode);
}

void ApplyLoadRules(SGraph3D& chart, int version, const SGraph3DDefaults& defaults) {
    // The polygons are built, and turned to the loaded rotation, afresh.
    chart.m_nAppliedRotation = 0;
    chart.m_dRotationDegrees = 0.0;
    chart.m_dRotationRadians = 0.0;
    chart.m_nBuiltPolyMode = defaults.m_nBuiltPolyMode;
    if (version < kExponentChoiceVersion) {
        chart.m_bNoCustomSet = defaults.m_bNoCustomSet;
        if (chart.m_nXExponent != 0 || chart.m_nYExponent != 0 || chart.m_nZExponent != 0)
            chart.m_bExponentScalesData = TRUE;
    }
    // The host's own grid-number labels are not part of the state.
    chart.m_bCustomXGridNumbers = defaults.m_bCustomXGridNumbers;
    chart.m_bCustomYGridNumbers = defaults.m_bCustomYGridNumbers;
    chart.m_bCustomZGridNumbers = defaults.m_bCustomZGridNumbers;
    if (version >= kBitmapNamesVersion) chart.DeleteNamedBitmaps();
    chart.DropStaleCursors();
}

}  // namespace

namespace vx::state {

void TransferHostPolygons(RowTransfer& rows, SGraph3D& chart, int, int since) {
    if (chart.m_nPolyMode != VXPD_POLYGONS) return;
    // A chart that could not have its list still keeps the stream whole.
    CPolygonArray none;
    rows.Full(since, chart.m_pPolygons ? *chart.m_pPolygons : none);
}

void TransferContourRangeMode(RowTransfer& rows, SGraph3D& chart, int, int since) {
    int mode = StoredRangeMode(chart.m_dContourRangeMode);
    rows.Value(since, mode);
    if (rows.Loading() && rows.Has(since)) chart.m_dContourRangeMode = double(mode);
}

}  // namespace vx::state

void SGraph3D::Serialize(CArchive& ar, BOOL bPartial) {
    RBaseEnt::Serialize(ar, bPartial);
    if (vx::LoadsEmptyState(ar)) return;
    vx::state::RowTransfer rows(ar, bPartial);
    SGraph3D& chart = *this;
    const SGraph3DDefaults& defaults = Defaults();
#include "frame/state_row_macros.h"
#include "charts/graph3d/sgraph3d_state_rows.h"
    if (rows.Loading()) ApplyLoadRules(chart, rows.Version(), defaults);
}
