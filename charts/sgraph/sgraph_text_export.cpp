// The Scientific Graph's text export: the X and the Y value of every
// subset and point, the X value as a date for the subsets of the bottom X
// axis in date mode.
#include <string>
#include <vector>

#include "charts/sgraph/sgraph.h"
#include "graph2d/model/data_cells.h"

namespace {

constexpr UINT kValueCaption = 62051;
constexpr int kNoTypes = 0;
constexpr int kXAndY = 2;

}  // namespace

int SGraph::LaunchTextExport(BOOL bToFile, LPCSTR lpszFilename) {
    return LaunchTextExportWith(bToFile, lpszFilename, {kValueCaption}, kNoTypes);
}

int SGraph::DoTextExport(TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename, BOOL bCancelled) {
    const BOOL maxPrecision = pOptions && pOptions->nPrecision;
    const vx::CellLayout layout = vx::CellLayoutOf(*this);
    const std::vector<bool> listedTopX = vx::SubsetFlags(m_aTopXSubsets, layout.subsets);
    const auto datesOnX = [&](int s) {
        return m_nDateMode && !vx::CodeOnTopX(m_aSubsetPlottingMethod.GetAt(s)) && !listedTopX[size_t(s)];
    };
    TextExportCells cells;
    cells.pointHeading = [this](int p) { return std::string(LPCSTR(m_aszPointLabels.GetLabel(p))); };
    cells.values = [&](int s, int p, std::vector<std::string>& values) {
        const auto [x, y] = vx::CellXYAt(*this, layout.Index(size_t(s), size_t(p)));
        const bool date = datesOnX(s) && x != m_dNullXValue;
        values.push_back(date ? ExportDateText(x, maxPrecision) : ExportValueText(x, m_dNullXValue, maxPrecision));
        values.push_back(ExportValueText(y, m_dNullValue, maxPrecision));
    };
    return BuildTextExport(pOptions, bToFile, lpszFilename, bCancelled, kXAndY, cells);
}
