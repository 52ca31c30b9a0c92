// Subsets derived from the host's Y data at its request: statistics over
// all points or per point across the subsets, drawn as comparison subsets
// of the first axis, or the Pareto view, each subset sorted with its
// accumulated percentages on the right Y axis.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/data_messages.h"
#include "resources/string_table.h"
#include "vxgraphs.h"

namespace {

constexpr UINT kMsgInvalidStatCode = 50030;
constexpr UINT kAccumulatedLabel = 62085;
constexpr UINT kPercentTitle = 62086;
// The room the texts are read with.
constexpr size_t kStatLabelRoom = 39;
constexpr size_t kAccumulatedLabelRoom = 24;
constexpr size_t kPercentTitleRoom = 29;
// A little room above 100 % keeps the last point off the axis's edge.
constexpr double kPercentAxisMax = 103.0;

enum class Statistic { Sum, Min, Max, Average, Deviations };

struct StatCode {
    UINT code;
    Statistic statistic;
    int deviations;  // standard deviations added to the average
    UINT labelId;
};

constexpr StatCode kStatCodes[] = {
    {VXST_MINALL, Statistic::Min, 0, 62088},
    {VXST_MAXALL, Statistic::Max, 0, 62090},
    {VXST_AVGALL, Statistic::Average, 0, 62092},
    {VXST_AVGPLUS1SALL, Statistic::Deviations, 1, 62094},
    {VXST_AVGPLUS2SALL, Statistic::Deviations, 2, 62096},
    {VXST_AVGPLUS3SALL, Statistic::Deviations, 3, 62098},
    {VXST_AVGMINUS1SALL, Statistic::Deviations, -1, 62100},
    {VXST_AVGMINUS2SALL, Statistic::Deviations, -2, 62102},
    {VXST_AVGMINUS3SALL, Statistic::Deviations, -3, 62104},
    {VXST_SUMPERPOINT, Statistic::Sum, 0, 62087},
    {VXST_MINPERPOINT, Statistic::Min, 0, 62089},
    {VXST_MAXPERPOINT, Statistic::Max, 0, 62091},
    {VXST_AVGPERPOINT, Statistic::Average, 0, 62093},
    {VXST_AVGPLUS1SPERPOINT, Statistic::Deviations, 1, 62095},
    {VXST_AVGPLUS2SPERPOINT, Statistic::Deviations, 2, 62097},
    {VXST_AVGPLUS3SPERPOINT, Statistic::Deviations, 3, 62099},
    {VXST_AVGMINUS1SPERPOINT, Statistic::Deviations, -1, 62101},
    {VXST_AVGMINUS2SPERPOINT, Statistic::Deviations, -2, 62103},
    {VXST_AVGMINUS3SPERPOINT, Statistic::Deviations, -3, 62105},
};

const StatCode* FindStatCode(UINT code) {
    for (const StatCode& entry : kStatCodes) {
        if (entry.code == code) return &entry;
    }
    return nullptr;
}

bool IsPerPoint(const StatCode& code) { return code.code >= VXST_SUMPERPOINT; }
bool IsSortingCode(UINT code) { return code == VXST_SORTASCENDING || code == VXST_SORTDESCENDING; }

void DropInvalidCodes(NCUIntArray& codes) {
    for (int i = 0; i < codes.GetSize();) {
        const UINT code = codes.GetAt(i);
        if (FindStatCode(code) || IsSortingCode(code)) {
            ++i;
        } else {
            VXDebugOutput(kMsgInvalidStatCode);
            codes.RemoveAt(i);
        }
    }
}

// 0 when the list holds none.
UINT FirstSortingCode(const NCUIntArray& codes) {
    for (int i = 0; i < codes.GetSize(); ++i) {
        if (IsSortingCode(codes.GetAt(i))) return codes.GetAt(i);
    }
    return 0;
}

CString ResourceText(UINT id, size_t room) { return CString(vx::LoadResourceText(id).substr(0, room).c_str()); }

// Exactly `subsets` labels, the missing ones named as the chart names them.
void FitSubsetLabels(NCLabelArray& labels, int subsets) {
    labels.m_strPrefix = "Subset ";
    if (labels.GetSize() > subsets) labels.SetSize(subsets);
    while (labels.GetSize() < subsets) labels.Add(labels.GetLabel(int(labels.GetSize())));
    labels.m_nCountOverride = subsets;
}

struct Moments {
    double sum = 0.0;
    double sumOfSquares = 0.0;
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    int64_t count = 0;

    void Add(double v) {
        sum += v;
        sumOfSquares += v * v;
        min = std::min(min, v);
        max = std::max(max, v);
        ++count;
    }
};

// Nothing where the statistic is undefined: no value to take the extreme
// or the average of, or a single value for a deviation.
std::optional<double> ValueOf(const StatCode& code, const Moments& m) {
    const double n = double(m.count);
    switch (code.statistic) {
    case Statistic::Sum: return m.sum;
    case Statistic::Min: return m.count > 0 ? std::optional(m.min) : std::nullopt;
    case Statistic::Max: return m.count > 0 ? std::optional(m.max) : std::nullopt;
    case Statistic::Average: return m.count > 0 ? std::optional(m.sum / n) : std::nullopt;
    case Statistic::Deviations: {
        if (m.count < 2) return std::nullopt;
        const double average = m.sum / n;
        // Rounding can take the variance of equal values just below 0.
        const double variance = std::max(0.0, (m.sumOfSquares - m.sum * m.sum / n) / (n - 1));
        return average + code.deviations * std::sqrt(variance);
    }
    }
    return std::nullopt;
}

// The Y data as rows of one subset each: the host's subsets first, then
// the derived ones.
template <class T>
class SubsetRows {
public:
    // Values a cell can hold: an undefined or unstorable value becomes the
    // null value, which every later step skips as a missing point.
    SubsetRows(T* cells, int64_t points, double nullValue)
        : cells_(cells), points_(points), null_(nullValue), nullCell_(Fits(nullValue) ? T(nullValue) : T(0)) {}

    T* Row(int64_t subset) const { return cells_ + subset * points_; }
    int64_t Points() const { return points_; }
    bool IsNull(T value) const { return double(value) == null_; }
    T Cell(std::optional<double> value) const { return value && Fits(*value) ? T(*value) : nullCell_; }
    T NullCell() const { return nullCell_; }

private:
    static bool Fits(double value) {
        return std::isfinite(value) && std::abs(value) <= double(std::numeric_limits<T>::max());
    }

    T* cells_;
    int64_t points_;
    double null_;
    T nullCell_;
};

// The array cut or grown to the host's subsets x points, cells it lacked
// made missing points, then room for the derived rows after them; nothing
// when that is more than an array can hold.
template <class Array, class T = std::remove_pointer_t<decltype(std::declval<Array&>().GetData())>>
std::optional<SubsetRows<T>> PrepareRows(Array& ys, int64_t subsets, int64_t points, int64_t derived,
                                         double nullValue) {
    const int64_t hostCells = subsets * points;
    const int64_t cells = hostCells + derived * points;
    if (cells > std::numeric_limits<int>::max()) return std::nullopt;
    const int64_t held = std::min<int64_t>(ys.GetSize(), hostCells);
    ys.SetSize(int(cells));
    SubsetRows<T> rows(ys.GetData(), points, nullValue);
    std::fill(ys.GetData() + held, ys.GetData() + hostCells, rows.NullCell());
    return rows;
}

class StatisticalBuild {
public:
    explicit StatisticalBuild(BaseGrph& chart) : chart_(chart), subsets_(chart.m_nSubsets), points_(chart.m_nPoints) {}

    template <class Array>
    bool Run(Array& ys) {
        const UINT sorting = FirstSortingCode(chart_.m_aStatSubsetCodes);
        const int derived = sorting ? subsets_ : chart_.m_aStatSubsetCodes.GetSize();
        auto rows = PrepareRows(ys, subsets_, points_, derived, chart_.m_dNullValue);
        if (!rows) return false;
        if (sorting) BuildPareto(*rows, sorting == VXST_SORTDESCENDING);
        else BuildStatistics(*rows);
        return true;
    }

private:
    template <class T>
    void BuildStatistics(const SubsetRows<T>& rows) {
        const std::vector<const T*> included = IncludedRows(rows);
        const int codes = chart_.m_aStatSubsetCodes.GetSize();
        for (int k = 0; k < codes; ++k) {
            const StatCode& code = *FindStatCode(chart_.m_aStatSubsetCodes.GetAt(k));
            WriteStatistic(rows, included, code, rows.Row(subsets_ + k));
            const UINT subset = UINT(subsets_ + k);
            chart_.m_aszSubsetLabels.Add(ResourceText(code.labelId, kStatLabelRoom));
            chart_.m_aComparisonSubsets[0].Add(subset);
            chart_.m_anAllSubsets.Add(subset);
        }
        chart_.m_nSubsets += codes;
        GrowFirstAxis(codes);
        chart_.m_anComparisonSubsetCount[0] += codes;
    }

    // The host's subsets less the comparison and right-Y subsets of the
    // first axis, which stay out of the statistics.
    template <class T>
    std::vector<const T*> IncludedRows(const SubsetRows<T>& rows) const {
        const NCUIntArray& comparison = chart_.m_aComparisonSubsets[0];
        std::vector<bool> excluded(static_cast<size_t>(subsets_), false);
        for (int i = 0; i < comparison.GetSize(); ++i) {
            if (comparison.GetAt(i) < UINT(subsets_)) excluded[comparison.GetAt(i)] = true;
        }
        std::vector<const T*> included;
        for (int s = 0; s < subsets_; ++s) {
            if (!excluded[size_t(s)]) included.push_back(rows.Row(s));
        }
        return included;
    }

    template <class T>
    static void WriteStatistic(const SubsetRows<T>& rows, const std::vector<const T*>& included, const StatCode& code,
                               T* out) {
        const int64_t points = rows.Points();
        Moments moments;
        for (int64_t p = 0; p < points; ++p) {
            if (IsPerPoint(code)) moments = Moments();
            for (const T* row : included) {
                if (!rows.IsNull(row[p])) moments.Add(double(row[p]));
            }
            if (IsPerPoint(code)) out[p] = rows.Cell(ValueOf(code, moments));
        }
        if (!IsPerPoint(code)) std::fill(out, out + points, rows.Cell(ValueOf(code, moments)));
    }

    template <class T>
    void BuildPareto(const SubsetRows<T>& rows, bool descending) {
        const CString accumulated = ResourceText(kAccumulatedLabel, kAccumulatedLabelRoom);
        for (int s = 0; s < subsets_; ++s) {
            const std::vector<int> order = SortRow(rows.Row(s), rows.Points(), descending);
            PermutePointLabels(order);
            WriteAccumulatedPercent(rows, rows.Row(s), rows.Row(subsets_ + s));
            chart_.m_aszSubsetLabels.Add("* " + chart_.m_aszSubsetLabels.GetAt(s) + accumulated);
            chart_.m_anAllSubsets.Add(UINT(subsets_ + s));
        }
        chart_.m_astrRightYLabel[0] = ResourceText(kPercentTitle, kPercentTitleRoom);
        chart_.m_anRightYRangeMode[0] = VXRM_MINMAX;
        chart_.m_adRightYManualMin[0] = 0.0;
        chart_.m_adRightYManualMax[0] = kPercentAxisMax;
        GrowFirstAxis(subsets_);
        chart_.m_anRightYSubsetCount[0] += subsets_;
        chart_.m_nSubsets = 2 * subsets_;
    }

    // Sorts the row in place, equal values keeping their order; entry i of
    // the result is the point whose value moved to i.
    template <class T>
    static std::vector<int> SortRow(T* row, int64_t points, bool descending) {
        std::vector<std::pair<T, int>> keyed(static_cast<size_t>(points));
        for (int p = 0; p < int(points); ++p) keyed[size_t(p)] = {row[p], p};
        if (descending) {
            std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        } else {
            std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        }
        std::vector<int> order(keyed.size());
        for (size_t i = 0; i < keyed.size(); ++i) {
            row[i] = keyed[i].first;
            order[i] = keyed[i].second;
        }
        return order;
    }

    // The point labels are shared by every subset, so each subset's sort
    // moves them again.  Positions without a stored label are never written:
    // a label moved there is lost, and one moved out of there is the list's
    // default text.
    void PermutePointLabels(const std::vector<int>& order) {
        NCLabelArray& labels = chart_.m_aszPointLabels;
        const int moved = std::min(int(labels.GetSize()), int(order.size()));
        std::vector<CString> permuted(static_cast<size_t>(moved));
        for (int i = 0; i < moved; ++i) permuted[size_t(i)] = labels.GetAt(order[size_t(i)]);
        for (int i = 0; i < moved; ++i) labels.SetAt(i, std::move(permuted[size_t(i)]));
    }

    // Null values count neither in the total nor in the running sum; with
    // a total of 0 the percentages are undefined and the points missing.
    template <class T>
    static void WriteAccumulatedPercent(const SubsetRows<T>& rows, const T* row, T* out) {
        const int64_t points = rows.Points();
        double total = 0.0;
        for (int64_t p = 0; p < points; ++p) {
            if (!rows.IsNull(row[p])) total += double(row[p]);
        }
        if (total == 0.0) {
            std::fill(out, out + points, rows.NullCell());
            return;
        }
        double running = 0.0;
        for (int64_t p = 0; p < points; ++p) {
            if (!rows.IsNull(row[p])) running += double(row[p]) / total * 100.0;
            out[p] = rows.Cell(running);
        }
    }

    void GrowFirstAxis(int subsets) {
        chart_.m_aSubsetsPerAxis.SetAt(0, chart_.m_aSubsetsPerAxis.GetAt(0) + UINT(subsets));
    }

    BaseGrph& chart_;
    const int subsets_;
    const int points_;
};

}  // namespace

void BaseGrph::BuildStatisticalSubsets() {
    DropInvalidCodes(m_aStatSubsetCodes);
    if (m_aStatSubsetCodes.GetSize() == 0 || !m_bXByPointNumber) return;
    bool built = false;
    if (m_nSubsets >= 1 && m_nPoints >= 1) {
        FitSubsetLabels(m_aszSubsetLabels, m_nSubsets);
        StatisticalBuild build(*this);
        built = m_bYDouble ? build.Run(m_adYData) : build.Run(m_afYData);
    }
    if (!built) VXDebugOutput(vx::kMsgDataInvalid);
    m_aStatSubsetCodes.RemoveAll();
}
