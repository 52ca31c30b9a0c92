// The pie's text export: each subset and point's slice value, or its
// share of the subset's pie, the total of all its points.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "charts/pie/pie_chart.h"
#include "render/export_number_text.h"

namespace {

constexpr UINT kValuesCaption = 62080;
constexpr UINT kPercentagesCaption = 62081;
constexpr int kBothTypes = 3;
constexpr int kPercentagesType = 1;
constexpr int kOneValue = 1;

}  // namespace

int PieChart::LaunchTextExport(BOOL bToFile, LPCSTR lpszFilename) {
    return LaunchTextExportWith(bToFile, lpszFilename, {kValuesCaption, kPercentagesCaption}, kBothTypes);
}

// Null options export plain values without maximum precision. The cell callbacks capture locals by
// reference, so they may only be called before this function returns.
int PieChart::DoTextExport(TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename, BOOL bCancelled) {
    const bool percentages = pOptions && pOptions->nType == kPercentagesType;
    const BOOL maxPrecision = pOptions && pOptions->nPrecision;
    // A subset's total, summed once when its first cell asks.
    std::vector<std::optional<double>> totals(size_t(std::max(m_nSubsets, 0)));
    // s counts from 0 here, while SliceValue expects a 1-based subset, hence s + 1.
    auto total = [&](int s) {
        std::optional<double>& sum = totals[size_t(s)];
        if (!sum) {
            sum = 0.0;
            // The sum covers all points, not the active slice list that ComputeSlices totals, so a
            // chart showing selected slices can have other percentages on screen than in the
            // export.
            for (int p = 0; p < m_nPoints; ++p) *sum += SliceValue(s + 1, p);
        }
        return *sum;
    };
    TextExportCells cells;
    cells.pointHeading = [this](int p) { return std::string(LPCSTR(m_aszPointLabels.GetLabel(p))); };
    cells.values = [&](int s, int p, std::vector<std::string>& values) {
        const double value = SliceValue(s + 1, p);
        if (!percentages) {
            values.push_back(vx::ExportNumber(*this, value, maxPrecision, "%f"));
            return;
        }
        const double sum = total(s);
        // A zero total leaves the number empty and writes only "%", which avoids dividing by zero.
        // A value of 3 in a total of 12 is exported as 25 followed by "%".
        values.push_back((sum == 0.0 ? std::string() : vx::ExportNumber(*this, value / sum * 100, maxPrecision, "%f")) +
                         "%");
    };
    return BuildTextExport(pOptions, bToFile, lpszFilename, bCancelled, kOneValue, cells);
}
