// The Graph's text export: one value per subset and point, with its point
// number for type 2; the subsets of a percent-stacked axis as percentages
// of their point's total.
#include <string>
#include <vector>

#include "charts/graph/graph.h"
#include "graph2d/model/data_cells.h"

namespace {

constexpr UINT kValueCaption = 62051;
constexpr UINT kPointNumberCaption = 62052;
constexpr int kBothTypes = 3;

// Area, bar and the other stacked-percent methods.
bool IsPercentStackingMethod(int method) { return method == 5 || method == 7 || method == 20 || method == 31; }

// The subsets of the percent axis that stack, its comparison subsets left out.
std::vector<bool> PercentAxisStackedSubsets(const BaseGrph& g, size_t subsets) {
    const int axis = g.m_nPercentAxis;
    if (axis < 0 || axis >= vx::kAxisAreaCount) return std::vector<bool>(subsets);
    std::vector<bool> stacked = vx::SubsetFlags(g.m_aAxisSubsets[size_t(axis)], subsets);
    const std::vector<bool> comparison = vx::SubsetFlags(g.m_aComparisonSubsets[size_t(axis)], subsets);
    for (size_t s = 0; s < subsets; ++s) stacked[s] = stacked[s] && !comparison[s];
    return stacked;
}

}  // namespace

int Graph::LaunchTextExport(BOOL bToFile, LPCSTR lpszFilename) {
    return LaunchTextExportWith(bToFile, lpszFilename, {kValueCaption, kPointNumberCaption}, kBothTypes);
}

int Graph::DoTextExport(TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename, BOOL bCancelled) {
    const bool withPointNumber = pOptions && pOptions->nType != 0;
    const BOOL maxPrecision = pOptions && pOptions->nPrecision;
    const vx::CellLayout layout = vx::CellLayoutOf(*this);
    const std::vector<bool> stacked = PercentAxisStackedSubsets(*this, layout.subsets);
    const int axis = m_nPercentAxis;
    const bool converts = !stacked.empty() && axis >= 0 && axis < vx::kAxisAreaCount &&
                          IsPercentStackingMethod(m_anCurPlottingMethod[size_t(axis)]) && m_pdPointBuffer;
    const bool marksPercent = m_nStackedPercent != 0;
    TextExportCells cells;
    cells.pointHeading = [this](int p) { return PointHeading(p); };
    cells.values = [&](int s, int p, std::vector<std::string>& values) {
        if (withPointNumber) values.push_back(ExportNumberText(p + 1, TRUE));
        double v = 0;
        vx::WithYCells(*this, [&](auto y) { v = double(y.At(layout.Index(size_t(s), size_t(p)))); });
        const bool onPercentAxis = size_t(s) < stacked.size() && stacked[size_t(s)];
        if (converts && onPercentAxis && v != m_dNullValue) {
            const double total = m_pdPointBuffer[p];
            v = total == 0 ? 0.0 : v / total * 100;
        }
        std::string text = ExportValueText(v, m_dNullValue, maxPrecision);
        if (marksPercent && onPercentAxis) text += '%';
        values.push_back(std::move(text));
    };
    return BuildTextExport(pOptions, bToFile, lpszFilename, bCancelled, withPointNumber ? 2 : 1, cells);
}

// The date of the point's X value in date mode, else its label.
std::string Graph::PointHeading(int nPoint) const {
    if (!m_nDateMode) return std::string(LPCSTR(m_aszPointLabels.GetLabel(nPoint)));
    double x = 0;
    vx::WithXCells(*this, [&](auto cells) { x = double(cells.At(size_t(nPoint))); });
    return ExportDateText(x, TRUE);
}
