// The polar chart's text export: the X and the Y value of every subset
// and point, angle and radius or R and X, scaled by their exponents.
#include <cmath>
#include <string>
#include <vector>

#include "charts/pgraph/pgraph.h"
#include "graph2d/model/data_cells.h"
#include "graph2d/plot/polar_position.h"

namespace {

constexpr UINT kPolarCaption = 62068;
constexpr UINT kSmithCaption = 62069;
constexpr int kNoTypes = 0;
constexpr int kXAndY = 2;

// A value scaled by its exponent, the missing-value marker left as it is.
double Scaled(double value, double nullValue, int exponent) {
    return value == nullValue ? value : value * std::pow(10.0, exponent);
}

}  // namespace

int PGraph::LaunchTextExport(BOOL bToFile, LPCSTR lpszFilename) {
    return LaunchTextExportWith(bToFile, lpszFilename, {vx::IsSmithMode(m_nPolarMode) ? kSmithCaption : kPolarCaption},
                                kNoTypes);
}

int PGraph::DoTextExport(TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename, BOOL bCancelled) {
    const BOOL maxPrecision = pOptions && pOptions->nPrecision;
    const vx::CellLayout layout = vx::CellLayoutOf(*this);
    TextExportCells cells;
    cells.pointHeading = [this](int p) { return std::string(LPCSTR(m_aszPointLabels.GetLabel(p))); };
    cells.values = [&](int s, int p, std::vector<std::string>& values) {
        const auto [x, y] = vx::CellXYAt(*this, layout.Index(size_t(s), size_t(p)));
        values.push_back(ExportValueText(Scaled(x, m_dNullXValue, m_nXExponent), m_dNullXValue, maxPrecision));
        values.push_back(ExportValueText(Scaled(y, m_dNullValue, m_anYExponent[0]), m_dNullValue, maxPrecision));
    };
    return BuildTextExport(pOptions, bToFile, lpszFilename, bCancelled, kXAndY, cells);
}
