// The data range scan of the 2D graphs: one pass per entry of the multi-axis
// table.  X, top X and Z belong to the whole graph: they collect the subsets
// of every axis and are finished in the last pass.  Y, right Y and the
// stacked sums belong to the pass's axis.
#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/compressed_dates.h"
#include "graph2d/model/data_cells.h"
#include "graph2d/model/data_messages.h"
#include "graph2d/model/range_rules.h"
#include "graph2d/model/run_range.h"
#include "graph2d/model/serial_date.h"
#include "render/truncated_product.h"
#include "vxgraphs.h"

namespace {

using vx::DataRange;
using vx::ZRange;

constexpr double kDefaultRangeMax = 100.0;
// Whole days added to a time of day so that it decodes as a date.
constexpr double kTimeOfDayDays = 35000.0;
constexpr int kSunday = 0;
constexpr vx::MarginRule kMarginKeepsZero = {true, 0.0};

bool IsStackedMethod(int method) { return method >= 4 && method <= 7; }
bool IsUsableSpan(double span) { return std::isfinite(span) && span != 0; }

// What the scan reads and writes of one axis: X, top X, and the left and
// right Y of each axis alike.
struct AxisFields {
    int& rangeMode;
    double& manualMin;
    double& manualMax;
    int& scaleControl;
    BOOL& logComputed;
    int& exponent;
    int& manualExponent;
    double& dataMin;
    double& dataMax;
    double& span;
};

AxisFields XFields(BaseGrph& g) {
    return {g.m_nXRangeMode, g.m_dXManualMin,      g.m_dXManualMax, g.m_nXScaleControl, g.m_bXLogComputed,
            g.m_nXExponent,  g.m_nXManualExponent, g.m_dXDataMin,   g.m_dXDataMax,      g.m_dXSpan};
}

AxisFields TopXFields(BaseGrph& g) {
    return {g.m_nTopXRangeMode,   g.m_dTopXManualMin, g.m_dTopXManualMax,      g.m_nTopXScaleControl,
            g.m_bTopXLogComputed, g.m_nTopXExponent,  g.m_nTopXManualExponent, g.m_dTopXDataMin,
            g.m_dTopXDataMax,     g.m_dTopXSpan};
}

AxisFields YFields(BaseGrph& g, size_t a) {
    return {g.m_anYRangeMode[a],   g.m_adYManualMin[a], g.m_adYManualMax[a],      g.m_anYScaleControl[a],
            g.m_abYLogComputed[a], g.m_anYExponent[a],  g.m_anYManualExponent[a], g.m_adYDataMin[a],
            g.m_adYDataMax[a],     g.m_adYSpan[a]};
}

AxisFields RightYFields(BaseGrph& g, size_t a) {
    return {g.m_anRightYRangeMode[a],      g.m_adRightYManualMin[a],
            g.m_adRightYManualMax[a],      g.m_anRightYScaleControl[a],
            g.m_abRightYLogComputed[a],    g.m_anRightYExponent[a],
            g.m_anRightYManualExponent[a], g.m_adRightYDataMin[a],
            g.m_adRightYDataMax[a],        g.m_adRightYSpan[a]};
}

void CopyManualExponent(const AxisFields& axis) {
    if (axis.manualExponent != 0) axis.exponent = axis.manualExponent;
}

void RepairManualPair(const AxisFields& axis) { vx::RepairManualPair(axis.manualMin, axis.manualMax); }

void ApplyRangeMode(DataRange& range, const AxisFields& axis) {
    if (vx::TakesManualMin(axis.rangeMode)) range.min = axis.manualMin;
    if (vx::TakesManualMax(axis.rangeMode)) range.max = axis.manualMax;
}

void OrderEnds(DataRange& range) {
    if (range.max < range.min) std::swap(range.min, range.max);
}

void ToDecades(DataRange& range) { range.Set(std::log10(range.min), std::log10(range.max)); }

double PowerOfTen(double exponent) { return std::pow(10.0, exponent); }

// Adds a shift to an exponent in effect that the host may have set to any value.
int ShiftedExponent(int exponent, int shift) {
    return int(std::clamp<int64_t>(int64_t(exponent) + shift, INT_MIN, INT_MAX));
}

void StoreRange(const DataRange& range, const AxisFields& axis) {
    axis.dataMin = range.min;
    axis.dataMax = range.max;
}

// An axis without subsets of its own shows the range of the one it follows.
void FollowAxis(const AxisFields& from, const AxisFields& to) {
    to.dataMin = from.dataMin;
    to.dataMax = from.dataMax;
    to.logComputed = from.logComputed;
    to.exponent = from.exponent;
}

// The hour and minute of a serial's time of day.
void DecodeTimeOfDay(double serial, int mode, int& hour, int& minute) {
    VXDATEPARTS parts{};
    vx::DecipherSerialDate(serial + kTimeOfDayDays, parts, mode);
    hour = parts.nHour;
    minute = parts.nMinute;
}

// The first Sunday among the whole days first..last, found without walking
// a range of any length.
std::optional<double> FirstSunday(double first, double last, int mode) {
    const double start = std::max(first, 1.0);
    VXDATEPARTS parts{};
    if (!(start <= last) || !vx::DecipherSerialDate(start, parts, mode)) return std::nullopt;
    const double sunday = start + (7 - parts.nWeekday + kSunday) % 7;
    if (sunday > last) return std::nullopt;
    return sunday;
}

// A value as its part of 0 or more and its negative part, one of them 0.
// By the sign bit rather than a comparison, which the compiler turns into a
// branch that data of mixed signs keep mispredicting.
struct SignedParts {
    double positive;
    double negative;
};

SignedParts SplitBySign(double value) {
    const uint64_t bits = std::bit_cast<uint64_t>(value);
    const uint64_t negativeMask = uint64_t(int64_t(bits) >> 63);
    return {std::bit_cast<double>(bits & ~negativeMask), std::bit_cast<double>(bits & negativeMask)};
}

// The subset roles of one pass, by subset number.
enum : uint8_t { kOnAxis = 1, kRightYListed = 2, kRightYCoded = 4, kTopXListed = 8, kTopXCoded = 16 };

class RangeScan {
public:
    explicit RangeScan(BaseGrph& graph)
        : g_(graph),
          layout_(vx::CellLayoutOf(graph)),
          axes_(size_t(std::clamp(graph.m_aSubsetsPerAxis.GetSize(), 1, vx::kAxisAreaCount))),
          rescales_(graph.m_bExponentScalesData != 0) {}

    BOOL Run() {
        g_.m_nWidestValueLen = 0;
        g_.m_dWidestValue = 100.0;
        for (a_ = 0; a_ < axes_; ++a_) {
            if (!RunPass()) return FALSE;
        }
        return TRUE;
    }

private:
    bool RunPass() {
        StartPass();
        ScanCells();
        if (first_ && g_.m_wObjectType == VXOT_SGRAPH) SetAutoBarHalfWidth();
        if (g_.m_bFloatingBars && z_.HasData()) {
            y_.Extend(z_.min);
            y_.Extend(z_.max);
        }
        SumStackedSubsets();
        ApplyRangeModes();
        FillRangesWithoutData();
        if (!OrderAndWiden()) return Fail();
        ApplyAutoExponents();
        DecideLogScales();
        if (g_.m_wObjectType == VXOT_GRAPH) NoteWidestValues();
        StoreRawRanges();
        if (last_) MakeBoundZoneRoom();
        AddMargins();
        StoreAndWriteBack();
        return CheckSpans() || Fail();
    }

    AxisFields X() { return XFields(g_); }
    AxisFields TopX() { return TopXFields(g_); }
    AxisFields Y() { return YFields(g_, a_); }
    AxisFields RightY() { return RightYFields(g_, a_); }

    bool TopXHasSubsets() const { return g_.m_aTopXSubsets.GetSize() > 0 || topXByCodes_; }
    bool TopXUsed() const { return TopXHasSubsets() || g_.m_bShowTopXAxis; }
    bool RightYHasSubsets() const { return g_.m_aRightYSubsets[a_].GetSize() > 0 || rightYByCodes_; }
    bool RightYMirrors() const { return g_.m_abRightYMirrorsLeft[a_] && !RightYHasSubsets(); }
    bool RightYUsed() const { return RightYHasSubsets() || RightYMirrors(); }
    bool IsPercentAxis() const { return int(a_) == g_.m_nPercentAxis; }
    bool AllowsContours() const { return g_.m_bAllowContourLines || g_.m_bAllowContourColors; }
    bool ShowsZ() const { return !g_.m_bXByPointNumber && (g_.m_bAllowBubble || AllowsContours()); }

    static bool Fail() {
        VXDebugOutput(vx::kMsgDataInvalid);
        return false;
    }

    // Exponents, start values, scan switches and manual range repair.
    void StartPass() {
        first_ = a_ == 0;
        last_ = a_ + 1 == axes_;
        if (first_) {
            CopyManualExponent(X());
            CopyManualExponent(TopX());
            x_ = {};
            topX_ = {};
            z_ = {};
            if (g_.m_bXByPointNumber) x_.Set(1.0, double(layout_.points));
            RepairManualPair(X());
            RepairManualPair(TopX());
            vx::RepairManualPair(g_.m_dZManualMin, g_.m_dZManualMax);
        }
        CopyManualExponent(Y());
        CopyManualExponent(RightY());
        y_ = {};
        rightY_ = {};
        stacked_ = {};
        rightYByCodes_ = false;
        fromSettings_ = false;
        RepairManualPair(Y());
        RepairManualPair(RightY());
        if (!g_.m_bXByPointNumber) g_.m_bNoStacking = TRUE;
        stacking_ = g_.m_bXByPointNumber && !g_.m_bNoStacking;
        scanZ_ = (first_ && ShowsZ()) || g_.m_bFloatingBars;
    }

    std::vector<uint8_t> SubsetRoles() const {
        std::vector<uint8_t> roles(layout_.subsets);
        const auto mark = [&](const NCUIntArray& list, uint8_t role) {
            for (int k = 0; k < list.GetSize(); ++k) {
                if (list.GetAt(k) < layout_.subsets) roles[list.GetAt(k)] |= role;
            }
        };
        mark(g_.m_aAxisSubsets[a_], kOnAxis);
        mark(g_.m_aRightYSubsets[a_], kRightYListed);
        mark(g_.m_aTopXSubsets, kTopXListed);
        if (g_.m_aSubsetPlottingMethod.GetSize() > 0) {
            for (size_t s = 0; s < layout_.subsets; ++s) {
                const UINT code = g_.m_aSubsetPlottingMethod.GetAt(int(s));
                if (vx::CodeOnRightY(code)) roles[s] |= kRightYCoded;
                if (vx::CodeOnTopX(code)) roles[s] |= kTopXCoded;
            }
        }
        return roles;
    }

    // The subsets, then the points, that the scan visits: all of them, or
    // those in view when the ranges follow the view.
    template <class Visit>
    void ForEachScannedSubset(Visit visit) const {
        ForEachOf(g_.m_bScaleToPointsInView ? g_.m_paActiveSubsets : nullptr, layout_.subsets, visit);
    }
    template <class Visit>
    void ForEachScannedPoint(Visit visit) const {
        ForEachOf(g_.m_bScaleToPointsInView ? g_.m_pActivePoints : nullptr, layout_.points, visit);
    }
    template <class Visit>
    static void ForEachOf(const NCUIntArray* list, size_t count, Visit visit) {
        if (!list) {
            for (size_t k = 0; k < count; ++k) visit(k);
            return;
        }
        for (int k = 0; k < list->GetSize(); ++k) {
            if (list->GetAt(k) < count) visit(size_t(list->GetAt(k)));
        }
    }

    // The zoom window a zoomed Scientific Graph keeps the Y values of.
    struct ZoomWindow {
        double min;
        double max;
        double nullX;
        bool Keeps(double x) const { return x == nullX || (x > min && x < max); }
    };

    void ScanCells() {
        const std::vector<uint8_t> roles = SubsetRoles();
        const bool zoomed = g_.m_wObjectType == VXOT_SGRAPH && g_.m_bZoomed && g_.m_bScaleToPointsInView;
        const ZoomWindow bottom = {g_.m_dXZoomMin, g_.m_dXZoomMax, g_.m_dNullXValue};
        const ZoomWindow top = {g_.m_dTopXZoomMin, g_.m_dTopXZoomMax, g_.m_dNullXValue};
        const vx::Cells z(std::as_const(g_.m_afZData));
        vx::WithYCells(std::as_const(g_), [&](auto y) {
            vx::WithXCells(std::as_const(g_), [&](auto x) {
                ForEachScannedSubset([&](size_t s) {
                    const uint8_t role = roles[s];
                    if (!(role & kOnAxis)) return;
                    rightYByCodes_ = rightYByCodes_ || (role & kRightYCoded);
                    topXByCodes_ = topXByCodes_ || (role & kTopXCoded);
                    const bool onTopX = role & (kTopXListed | kTopXCoded);
                    DataRange& yRange = role & (kRightYListed | kRightYCoded) ? rightY_ : y_;
                    if (zoomed) {
                        const ZoomWindow& zoom = onTopX ? top : bottom;
                        ExtendBySubset(y, s, g_.m_dNullValue, yRange, [&](size_t i) { return zoom.Keeps(x.At(i)); });
                    } else {
                        ExtendBySubset(y, s, g_.m_dNullValue, yRange);
                    }
                    if (!g_.m_bXByPointNumber) ExtendBySubset(x, s, g_.m_dNullXValue, onTopX ? topX_ : x_);
                    if (g_.m_bNoStackedArea && s == 0) scanZ_ = true;
                    if (scanZ_) ExtendBySubset(z, s, g_.m_dNullValue, z_);
                });
            });
        });
        zScanned_ = zScanned_ || scanZ_;
    }

    // Extends a range by every scanned cell of the subset that is neither
    // null nor infinite; a subset whose points follow one another inside
    // the array in one pass over the run.
    template <class Range, class Cells>
    void ExtendBySubset(const Cells& cells, size_t s, double nullValue, Range& target) const {
        const bool everyPoint = !(g_.m_bScaleToPointsInView && g_.m_pActivePoints);
        const auto* run = everyPoint && layout_.subsetMajor ? cells.Run(layout_.Index(s, 0), layout_.points) : nullptr;
        if (run) {
            vx::ExtendByRun(target, run, layout_.points, nullValue);
        } else {
            ExtendBySubset(cells, s, nullValue, target, [](size_t) { return true; });
        }
    }

    // Extends a range by the subset's scanned cells that are neither null
    // nor infinite and that `keeps` (given the cell's index) lets through.
    // The range runs in a local so that the loop keeps it in registers.
    template <class Range, class Cells, class Keeps>
    void ExtendBySubset(const Cells& cells, size_t s, double nullValue, Range& target, Keeps keeps) const {
        Range range = target;
        const size_t first = layout_.Index(s, 0);
        const size_t stride = layout_.subsetMajor ? 1 : layout_.subsets;
        ForEachScannedPoint([&](size_t p) {
            const size_t i = first + p * stride;
            const auto value = cells.At(i);
            if (double(value) != nullValue && std::isfinite(value) && keeps(i)) range.Extend(value);
        });
        target = range;
    }

    // Half the spacing of subset 0's first two X values.
    void SetAutoBarHalfWidth() {
        vx::WithXCells(std::as_const(g_), [&](auto x) {
            const double half = (double(x.At(layout_.Index(0, 1))) - double(x.At(0))) / 2;
            g_.m_dAutoBarHalfWidth = (half > 0 && std::isfinite(half)) ? half : 1.0;
        });
    }

    // The subsets whose values stack, and the axis they stack on.
    std::vector<size_t> StackedSubsets() {
        std::vector<size_t> subsets;
        if (g_.m_aSubsetPlottingMethod.GetSize() > 0) {
            for (size_t s = 0; s < layout_.subsets; ++s) {
                if (IsStackedMethod(int(vx::MethodOfCode(g_.m_aSubsetPlottingMethod.GetAt(int(s)))))) {
                    subsets.push_back(s);
                }
            }
            if (!subsets.empty()) g_.m_nPercentAxis = AxisHolding(subsets.front());
            return subsets;
        }
        if (axes_ == 1) {
            for (size_t s = 0; s < layout_.subsets; ++s) subsets.push_back(s);
            return subsets;
        }
        int64_t first = 0;
        for (size_t b = 0; b < axes_; ++b) {
            if (IsStackedMethod(g_.m_anPlottingMethod[b])) {
                if (first >= int64_t(layout_.subsets)) break;
                g_.m_nPercentAxis = int(b);
                const int64_t last = first + int64_t(g_.m_aSubsetsPerAxis.GetAt(int(b))) -
                                     g_.m_anComparisonSubsetCount[b] - g_.m_anRightYSubsetCount[b] - 1;
                for (int64_t s = first; s <= std::min(last, int64_t(layout_.subsets) - 1); ++s) {
                    subsets.push_back(size_t(s));
                }
                return subsets;
            }
            first += g_.m_aSubsetsPerAxis.GetAt(int(b));
        }
        if (layout_.subsets > 0) subsets.push_back(0);
        return subsets;
    }

    int AxisHolding(size_t subset) const {
        for (size_t b = 0; b < axes_; ++b) {
            if (g_.m_aAxisSubsets[b].Contains(UINT(subset))) return int(b);
        }
        return 0;
    }

    // The points a block at a time, and within a block subset after subset,
    // so that every subset is read in its own order and the sums of a point
    // still add its subsets in order.
    template <class YCells>
    void SumStackedBlocks(const YCells& y, const std::vector<size_t>& subsets) {
        constexpr size_t kBlock = 1024;
        std::array<double, kBlock> positive;
        std::array<double, kBlock> negative;
        const double nullY = g_.m_dNullValue;
        const size_t stride = layout_.subsetMajor ? 1 : layout_.subsets;
        DataRange sums = stacked_;
        for (size_t start = 0; start < layout_.points; start += kBlock) {
            const size_t count = std::min(kBlock, layout_.points - start);
            std::fill_n(positive.begin(), count, 0.0);
            std::fill_n(negative.begin(), count, 0.0);
            for (size_t s : subsets) {
                const size_t first = layout_.Index(s, start);
                for (size_t k = 0; k < count; ++k) {
                    const double value = y.At(first + k * stride);
                    const SignedParts parts = SplitBySign((value != nullY && std::isfinite(value)) ? value : 0.0);
                    positive[k] += parts.positive;
                    negative[k] += parts.negative;
                }
            }
            for (size_t k = 0; k < count; ++k) {
                g_.m_pdPointBuffer[start + k] = positive[k] - negative[k];
                sums.max = std::max(sums.max, positive[k]);
                sums.min = std::min(sums.min, negative[k]);
            }
        }
        // The minimum starts at 0: any negative sum rules out percent stacking.
        if (sums.min < stacked_.min) g_.m_bNoPercentStacking = TRUE;
        stacked_ = sums;
    }

    // Per point, the positive and the negative values of the stacked
    // subsets; the point buffer keeps the sum of their sizes.
    void SumStackedSubsets() {
        g_.m_nPercentAxis = 0;
        g_.m_bNoPercentStacking = FALSE;
        if (!stacking_) return;
        delete[] g_.m_pdPointBuffer;
        g_.m_pdPointBuffer = new (std::nothrow) double[layout_.points];
        if (!g_.m_pdPointBuffer) AfxThrowMemoryException();
        std::vector<size_t> subsets = StackedSubsets();
        const std::vector<bool> comparison =
            vx::SubsetFlags(g_.m_aComparisonSubsets[size_t(g_.m_nPercentAxis)], layout_.subsets);
        std::erase_if(subsets, [&](size_t s) { return comparison[s]; });
        stacked_.min = 0;
        vx::WithYCells(std::as_const(g_), [&](auto y) { SumStackedBlocks(y, subsets); });
        if (g_.m_bNoStackedArea && z_.HasData()) {
            stacked_.max += z_.max;
            stacked_.min = z_.min;
        }
    }

    // The manual ends the range modes ask for, and the mirror.
    void ApplyRangeModes() {
        if (last_) {
            if (axes_ == 1 && AllowsContours()) {
                if (vx::TakesManualMin(g_.m_nZRangeMode)) z_.min = float(g_.m_dZManualMin);
                if (vx::TakesManualMax(g_.m_nZRangeMode)) z_.max = float(g_.m_dZManualMax);
            }
            ApplyRangeMode(x_, X());
            if (TopXUsed()) ApplyRangeMode(topX_, TopX());
        }
        const AxisFields y = Y();
        ApplyRangeMode(y_, y);
        if (IsPercentAxis()) {
            if (vx::TakesManualMin(y.rangeMode) && g_.m_dStackedAxisMin != 0) stacked_.min = g_.m_dStackedAxisMin;
            if (vx::TakesManualMax(y.rangeMode) && g_.m_dStackedAxisMax != 0) stacked_.max = g_.m_dStackedAxisMax;
        }
        if (RightYMirrors()) rightY_ = y_;
        if (RightYUsed()) ApplyRangeMode(rightY_, RightY());
    }

    void TakeManualPair(DataRange& range, const AxisFields& axis) {
        range.Set(axis.manualMin, axis.manualMax);
        fromSettings_ = true;
    }

    void FillRangesWithoutData() {
        if (last_) {
            if (!x_.HasData()) TakeManualPair(x_, X());
            if (TopXUsed() && !topX_.HasData()) TakeManualPair(topX_, TopX());
            if (zScanned_ && !z_.HasData()) z_.Set(0.0, kDefaultRangeMax);
        }
        if (!y_.HasData()) {
            TakeManualPair(y_, Y());
            // A zoomed graph keeps the range of the previous scan.
            if (g_.m_bZoomed) y_.Set(g_.m_adYRawMin[a_], g_.m_adYRawMax[a_]);
        }
        if (IsPercentAxis() &&
            (!stacked_.MaxHasData() || (stacking_ && (!stacked_.MinHasData() || stacked_.min == stacked_.max)))) {
            const double max = g_.m_dStackedAxisMax > 0 ? g_.m_dStackedAxisMax : kDefaultRangeMax;
            stacked_.Set(g_.m_dStackedAxisMin, max);
        }
        if (RightYUsed() && !rightY_.HasData()) TakeManualPair(rightY_, RightY());
    }

    // Ends in order and apart; an X, top-X or right-Y range that still has
    // no usable span ends the scan.
    bool OrderAndWiden() {
        if (last_) {
            OrderEnds(x_);
            OrderEnds(topX_);
            vx::WidenEqualEnds(x_);
            if (TopXUsed()) vx::WidenEqualEnds(topX_);
            if (zScanned_) vx::WidenEqualEnds(z_);
        }
        OrderEnds(y_);
        vx::WidenEqualEnds(y_);
        if (RightYUsed()) {
            OrderEnds(rightY_);
            vx::WidenEqualEnds(rightY_);
        }
        if (last_ && !IsUsableSpan(x_.max - x_.min)) return false;
        if (last_ && TopXUsed() && !IsUsableSpan(topX_.max - topX_.min)) return false;
        return !RightYUsed() || IsUsableSpan(rightY_.max - rightY_.min);
    }

    void ApplyAutoExponents() {
        if (!g_.m_bAutoExponent || (g_.m_wObjectType == VXOT_PGRAPH && g_.m_nPolarMode != 0)) return;
        if (last_) {
            const bool graphX = g_.m_wObjectType == VXOT_GRAPH || g_.m_wObjectType == VXOT_PGRAPH;
            if (!graphX && g_.m_nDateMode == 0) {
                ApplyAutoExponent(x_, X(), vx::kBottomXData, !g_.m_bXByPointNumber, nullptr);
            }
            if (TopXHasSubsets()) ApplyAutoExponent(topX_, TopX(), vx::kTopXData, true, nullptr);
        }
        ApplyAutoExponent(y_, Y(), vx::kLeftYData, true, stacking_ ? &stacked_ : nullptr);
        // A mirror has no data of its own: rescaling "its" subsets would
        // rescale the left ones a second time.
        if (RightYUsed()) {
            ApplyAutoExponent(rightY_, RightY(), RightYHasSubsets() ? vx::kRightYData : -1, true, nullptr);
        }
    }

    // While the data are rescaled the exponent accumulates with them;
    // otherwise it only follows the range.  `kind` -1 rescales no data.
    void ApplyAutoExponent(DataRange& range, const AxisFields& axis, int kind, bool smallValuesCount,
                           DataRange* stacked) {
        if (rescales_ && axis.rangeMode != VXRM_AUTO) return;
        const std::optional<int> shift = vx::AutoExponentShift(range.min, range.max, smallValuesCount);
        if (!shift) return;
        if (!rescales_) {
            axis.exponent = *shift;
            return;
        }
        const double factor = PowerOfTen(-*shift);
        const float dataFactor = float(factor);
        // Beyond single precision the factor would wipe out or blow up the data.
        if (!std::isnormal(dataFactor)) return;
        if (kind >= 0) g_.ScaleDataByExponent(int(a_), kind, dataFactor);
        range.Set(range.min * factor, range.max * factor);
        if (stacked) {
            stacked->Set(stacked->min * factor, stacked->max * factor);
            g_.ScaleDataByExponent(int(a_), vx::kStackedTotals, dataFactor);
        }
        axis.exponent = ShiftedExponent(axis.exponent, *shift);
    }

    void DecideLogScales() {
        const AxisFields y = Y();
        const AxisFields right = RightY();
        y.logComputed = vx::DecidesLogarithmic(y.scaleControl, y_.min, y_.max);
        right.logComputed = RightYUsed() && vx::DecidesLogarithmic(right.scaleControl, rightY_.min, rightY_.max);
        if (last_) {
            const AxisFields x = X();
            const AxisFields top = TopX();
            x.logComputed = g_.m_wObjectType == VXOT_SGRAPH && vx::DecidesLogarithmic(x.scaleControl, x_.min, x_.max);
            top.logComputed = TopXUsed() && vx::DecidesLogarithmic(top.scaleControl, topX_.min, topX_.max);
            // Zones need positive limits on a logarithmic axis.
            if (g_.m_nBoundZoneMode >= 1 && !(g_.m_dUpperBound > 0 && g_.m_dLowerBound > 0)) y.logComputed = FALSE;
            if (x.logComputed) ToDecades(x_);
            if (top.logComputed) ToDecades(topX_);
        }
        if (y.logComputed) ToDecades(y_);
        if (right.logComputed) ToDecades(rightY_);
    }

    // The widest "%.3f" text of the Y and right-Y ends, as the labels show them.
    void NoteWidestValues() {
        const auto note = [&](double end, int exponent) {
            const double value = rescales_ ? end : end * PowerOfTen(-double(exponent));
            const int length = vx::ThreeDecimalsLength(value);
            if (length > g_.m_nWidestValueLen) {
                g_.m_nWidestValueLen = length;
                g_.m_dWidestValue = value;
            }
        };
        const int yExponent = Y().exponent;
        const int rightExponent = RightY().exponent;
        if (y_.MaxHasData()) note(y_.max, yExponent);
        if (rightY_.MaxHasData()) note(rightY_.max, rightExponent);
        if (y_.MinHasData()) note(y_.min, yExponent);
        if (rightY_.MinHasData()) note(rightY_.min, rightExponent);
    }

    void StoreRawRanges() {
        if (last_) {
            StoreRange(x_, X());
            StoreRange(topX_, TopX());
            if (g_.m_bCompressedDateAxis) KeepCompressedDates();
            if (ShowsZ()) {
                g_.m_dZMin = z_.min;
                g_.m_dZMax = z_.max;
            }
        }
        g_.m_adYRawMin[a_] = y_.min;
        g_.m_adYRawMax[a_] = y_.max;
    }

    // The trading-day bookkeeping of a compressed date axis, in the chart's
    // own serial-date mode.
    void KeepCompressedDates() {
        const int mode = vx::IsSerialDateMode(g_.m_nDateMode) ? g_.m_nDateMode : VXSD_EPOCH1899;
        const double first = std::floor(x_.min);
        const double last = std::floor(x_.max);
        const std::optional<double> sunday = FirstSunday(first, last, mode);
        g_.m_nFirstWeekendDay = sunday ? int(*sunday) : 0;
        const double dayStart = g_.DayStartTime();
        g_.m_dDayGap = 1 - (g_.m_dDateDayEnd - dayStart);
        DecodeTimeOfDay(dayStart, mode, g_.m_nDayStartHour, g_.m_nDayStartMinute);
        DecodeTimeOfDay(g_.m_dDateDayEnd, mode, g_.m_nDayEndHour, g_.m_nDayEndMinute);
        const double days = last - first;
        g_.m_dCompressedXDataMax = sunday ? x_.max - (days - vx::kWeekendDays) * g_.m_dDayGap - vx::kWeekendDays
                                           : x_.max - days * g_.m_dDayGap;
    }

    // Which bound zones are in view, and room for them on the Y range.  The
    // host's limits stay as set; while the data are rescaled, the limits in
    // use follow the data by the exponent the scan gave them.
    void MakeBoundZoneRoom() {
        const AxisFields y = Y();
        const double toData =
            (rescales_ && y.exponent != 0) ? PowerOfTen(double(y.manualExponent) - double(y.exponent)) : 1.0;
        const double upperLimit = g_.m_dUpperBoundInUse = g_.m_dUpperBound * toData;
        const double lowerLimit = g_.m_dLowerBoundInUse = g_.m_dLowerBound * toData;
        BOOL& upper = g_.m_abBoundZoneVisible[0];
        BOOL& lower = g_.m_abBoundZoneVisible[1];
        upper = lower = TRUE;
        const int mode = g_.m_nBoundZoneMode;
        if (mode < 1) return;
        const double span = y_.max - y_.min;
        const double reach = vx::FloatConstant(0.333f) * span;
        if (y.logComputed) {
            const double u = float(std::log10(upperLimit));
            const double l = float(std::log10(lowerLimit));
            upper = y_.max + reach >= u && y_.max > u;
            lower = y_.min - reach <= l && y_.min < l;
            return;
        }
        if (y_.min - reach > lowerLimit) lower = FALSE;
        if (y_.max + reach < upperLimit) upper = FALSE;
        const double room = vx::FloatConstant(0.2f) * span;
        if (lower && (mode == 2 || mode == 3)) y_.min = std::min(y_.min, lowerLimit - room);
        if (upper && (mode == 1 || mode == 3)) y_.max = std::max(y_.max, upperLimit + room);
    }

    void AddMargins() {
        const int margin = g_.m_nRangeMargin;
        const auto add = [&](DataRange& range, double top, int rangeMode, const vx::MarginRule& rule) {
            vx::AddMargin(range, vx::MarginPad(margin, top - range.min), rangeMode, rule);
        };
        if (last_) {
            const int mode = X().rangeMode;
            if (g_.m_bXByPointNumber) {
                const double slot = g_.m_fPointMargin;
                if (!vx::TakesManualMax(mode)) x_.max += slot;
                if (!vx::TakesManualMin(mode)) x_.min -= slot;
            } else {
                const double top = g_.m_bCompressedDateAxis ? g_.m_dCompressedXDataMax : x_.max;
                add(x_, top, mode, {false, g_.m_nDateMode != 0 ? 1.0 : 0.0});
            }
            if (TopXUsed()) add(topX_, topX_.max, TopX().rangeMode, kMarginKeepsZero);
        }
        const int yMode = Y().rangeMode;
        if (!fromSettings_) add(y_, y_.max, yMode, kMarginKeepsZero);
        if (RightYUsed()) add(rightY_, rightY_.max, RightY().rangeMode, kMarginKeepsZero);
        if (stacking_ && IsPercentAxis()) add(stacked_, stacked_.max, yMode, kMarginKeepsZero);
    }

    // The automatic ends into the manual fields of `to`, from the ranges of
    // `from`: 10^end of a logarithmic axis whose data keep their scale.
    void WriteBack(const AxisFields& from, const AxisFields& to) const {
        const auto end = [&](double value) { return from.logComputed && !rescales_ ? PowerOfTen(value) : value; };
        if (vx::WritesBackMax(to.rangeMode)) to.manualMax = end(from.dataMax);
        if (vx::WritesBackMin(to.rangeMode)) to.manualMin = end(from.dataMin);
    }

    // A top X or right Y axis without subsets of its own writes back, and
    // in automatic mode shows, the range of the axis it stands opposite.
    void WriteBackOpposite(const AxisFields& own, const AxisFields& opposite, bool hasSubsets) const {
        if (hasSubsets) {
            WriteBack(own, own);
            return;
        }
        WriteBack(opposite, own);
        if (own.rangeMode == VXRM_AUTO) FollowAxis(opposite, own);
    }

    // An axis and the one opposite it (bottom and top X, left and right Y):
    // ranges stored, automatic ends written back, spans.
    void StoreOpposedAxes(const DataRange& range, const AxisFields& axis, const DataRange& oppositeRange,
                          const AxisFields& opposite, bool oppositeHasSubsets, bool oppositeUsed) const {
        StoreRange(range, axis);
        StoreRange(oppositeRange, opposite);
        WriteBack(axis, axis);
        WriteBackOpposite(opposite, axis, oppositeHasSubsets);
        axis.span = axis.dataMax - axis.dataMin;
        if (oppositeUsed) opposite.span = opposite.dataMax - opposite.dataMin;
    }

    void StoreAndWriteBack() {
        if (last_) StoreOpposedAxes(x_, X(), topX_, TopX(), TopXHasSubsets(), TopXUsed());
        StoreOpposedAxes(y_, Y(), rightY_, RightY(), RightYHasSubsets(), RightYUsed());
        if (stacking_ && IsPercentAxis()) {
            g_.m_dStackedDataMin = stacked_.min;
            g_.m_dStackedDataMax = stacked_.max;
        }
    }

    bool CheckSpans() {
        if (last_ && !IsUsableSpan(g_.m_dXSpan)) return false;
        if (last_ && TopXUsed() && !IsUsableSpan(g_.m_dTopXSpan)) return false;
        if (!IsUsableSpan(g_.m_adYSpan[a_])) return false;
        return !RightYUsed() || IsUsableSpan(g_.m_adRightYSpan[a_]);
    }

    BaseGrph& g_;
    const vx::CellLayout layout_;
    const size_t axes_;
    const bool rescales_;

    size_t a_ = 0;
    bool first_ = true;
    bool last_ = true;
    // The whole graph's ranges.
    DataRange x_;
    DataRange topX_;
    ZRange z_;
    bool topXByCodes_ = false;
    bool zScanned_ = false;
    // The pass's ranges and switches.
    DataRange y_;
    DataRange rightY_;
    DataRange stacked_;
    bool rightYByCodes_ = false;
    bool fromSettings_ = false;
    bool stacking_ = false;
    bool scanZ_ = false;
};

}  // namespace

BOOL BaseGrph::ScanDataRanges() { return RangeScan(*this).Run(); }
