// The 3D chart's text export: X, Z and Y of every grid cell (only Y for
// bars), read at the cell the picture draws; and the widest X value.
#include <algorithm>
#include <string>
#include <vector>

#include "charts/graph3d/sgraph3d.h"
#include "render/export_number_text.h"
#include "render/widest_fixed_value.h"

namespace {

constexpr UINT kBarCaption = 62134;
constexpr UINT kGridCaption = 62135;
constexpr int kNoTypes = 0;
constexpr int kXAxis = 0, kYAxis = 1, kZAxis = 2;

}  // namespace

int SGraph3D::LaunchTextExport(BOOL bToFile, LPCSTR lpszFilename) {
    return LaunchTextExportWith(bToFile, lpszFilename, {m_nPolyMode == VXPD_BAR ? kBarCaption : kGridCaption},
                                kNoTypes);
}

int SGraph3D::DoTextExport(TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename, BOOL bCancelled) {
    const BOOL maxPrecision = pOptions && pOptions->nPrecision;
    const bool bars = m_nPolyMode == VXPD_BAR;
    auto text = [&](int axis, int s, int p) {
        return vx::ExportValue(*this, AxisValue(axis, s, p), Axis(axis).null, maxPrecision);
    };
    TextExportCells cells;
    cells.pointHeading = [this](int p) { return std::string(LPCSTR(m_aszPointLabels.GetLabel(p))); };
    cells.values = [&](int s, int p, std::vector<std::string>& values) {
        if (!bars) {
            values.push_back(text(kXAxis, s, p));
            values.push_back(text(kZAxis, s, p));
        }
        values.push_back(text(kYAxis, s, p));
    };
    return BuildTextExport(pOptions, bToFile, lpszFilename, bCancelled, bars ? 1 : 3, cells);
}

void SGraph3D::FindWidestValue() {
    const int stored = m_bDoubleX ? m_adXData.GetSize() : m_afXData.GetSize();
    const int64_t cells = std::min<int64_t>(int64_t(m_nSubsets) * m_nPoints, stored);
    vx::FindWidestFixedValue(*this, cells, [this](int64_t i) {
        return m_bDoubleX ? float(m_adXData.GetAt(int(i))) : m_afXData.GetAt(int(i));
    });
}
