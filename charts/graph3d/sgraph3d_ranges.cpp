// The 3D chart's data ranges, data-to-model scales, grid steps and label
// formats.  What the host set stays as it set it: the ranges in use, the
// chosen bounds and the exponents live in fields of their own, and an
// exponent divides the labels instead of rewriting the stored data.
#include <cmath>

#include "charts/graph3d/sgraph3d.h"
#include "graph2d/model/range_rules.h"
#include "graph2d/model/tick_rules.h"

namespace {

constexpr UINT kMsgDataInvalid = 50021;
constexpr double kEmptyAxisMax = 100.0;
constexpr double kModelSpan = 20.0;
constexpr double kOneCategory = 100.0;  // a step of one data unit, stored x 100
constexpr int kMostCountRounds = 50;
constexpr int kMostMajorIntervals = 6;
constexpr int kFewestMajorIntervals = 2;
// Enlarging at least doubles a step, so any positive step reaches one
// data unit within this many rounds.
constexpr int kMostWholeStepRounds = 1100;

bool UsableSpan(double span) { return span != 0 && std::isfinite(span); }

}  // namespace

SGraph3D::AxisFields SGraph3D::Axis(int nAxis) {
    switch (nAxis) {
    case 0:
        return {m_bDoubleX, m_afXData, m_adXData, m_dNullX, m_nXManualRange, m_dXManualMin, m_dXManualMax,
                m_nManualXExponent, m_nXExponent, m_dXDataMin, m_dXDataMax, m_dXAutoMin, m_dXAutoMax, m_dXMin,
                m_dXMax, m_dXRange, m_dXScale, m_dXGridStep, m_dXMinorStep, m_szXFormat, m_bXManualGrid,
                m_dXManualMinorStep, m_dXManualMajorStep, m_bXWholeIntervals};
    case 1:
        return {m_bDoubleY, m_afYData, m_adYData, m_dNullY, m_nYManualRange, m_dYManualMin, m_dYManualMax,
                m_nManualYExponent, m_nYExponent, m_dYDataMin, m_dYDataMax, m_dYAutoMin, m_dYAutoMax, m_dYMin,
                m_dYMax, m_dYRange, m_dYScale, m_dYGridStep, m_dYMinorStep, m_szYFormat, m_bYManualGrid,
                m_dYManualMinorStep, m_dYManualMajorStep, m_abYWholeIntervals[0]};
    default:
        return {m_bDoubleZ, m_afZData, m_adZData, m_dNullZ, m_nZManualRange, m_dZManualMin, m_dZManualMax,
                m_nManualZExponent, m_nZExponent, m_dZDataMin, m_dZDataMax, m_dZAutoMin, m_dZAutoMax, m_dZMin,
                m_dZMax, m_dZRange, m_dZScale, m_dZGridStep, m_dZMinorStep, m_szZFormat, m_bZManualGrid,
                m_dZManualMinorStep, m_dZManualMajorStep, m_bZWholeIntervals};
    }
}

double SGraph3D::AxisValue(int nAxis, int nSubset, int nPoint) {
    const AxisFields axis = Axis(nAxis);
    const int cell = int(CellIndex(nSubset, nPoint));
    return axis.bDouble ? axis.doubles.GetAt(cell) : double(axis.floats.GetAt(cell));
}

bool SGraph3D::CategoryAxis(int nAxis) const { return m_nPolyMode == VXPD_BAR && nAxis != kHeightAxis; }

// In the bar and scatter modes a missing height ends the cell, a missing X
// leaves out its Z, a missing Z only itself; values that are not finite
// are never bounds.
void SGraph3D::ScanDataRanges(vx::DataRange (&ranges)[3]) {
    const bool dropsMissing = m_nPolyMode == VXPD_BAR || m_nPolyMode == VXPD_SCATTER;
    constexpr int kScanOrder[3] = {kHeightAxis, 0, 2};
    for (int s = 0; s < m_nSubsets; ++s) {
        for (int p = 0; p < m_nPoints; ++p) {
            for (int axis : kScanOrder) {
                const double value = AxisValue(axis, s, p);
                if (dropsMissing && value == Axis(axis).null) {
                    if (axis == 2) continue;
                    break;
                }
                if (std::isfinite(value)) ranges[axis].Extend(value);
            }
        }
    }
}

BOOL SGraph3D::ComputeDataRanges() {
    vx::DataRange ranges[3];
    for (int a = 0; a < 3; ++a) {
        const AxisFields axis = Axis(a);
        if (axis.manualExponent != 0) axis.exponent = axis.manualExponent;
    }
    ScanDataRanges(ranges);
    if (m_nPolyMode == VXPD_BAR) {
        ranges[0].Set(1, m_nPoints);
        ranges[2].Set(1, m_nSubsets);
    }
    for (vx::DataRange& range : ranges) {
        if (!range.HasData()) range.Set(0, kEmptyAxisMax);
        vx::WidenEqualEnds(range);
    }
    for (const vx::DataRange& range : ranges) {
        if (!UsableSpan(range.max - range.min)) return FALSE;
    }
    for (int a = 0; a < 3; ++a) ChooseAxisRange(a, ranges[a]);
    for (int a : {0, kHeightAxis, 2}) {
        if (!UsableSpan(Axis(a).range)) {
            VXDebugOutput(kMsgDataInvalid);
            return FALSE;
        }
    }
    return TRUE;
}

void SGraph3D::ChooseAxisRange(int nAxis, vx::DataRange range) {
    const AxisFields axis = Axis(nAxis);
    if (m_bAutoExponent) {
        if (const auto exponent = vx::AutoExponentShift(range.min, range.max, true)) axis.exponent = *exponent;
    }
    axis.dataMin = range.min;
    axis.dataMax = range.max;
    if (!CategoryAxis(nAxis)) {
        // A negative margin would narrow the range: none is taken below 0.
        const double pad = vx::MarginPad(m_nRangePadding, range.max - range.min);
        vx::AddMargin(range, pad, VXRM_AUTO, {nAxis != 0, 0.0});
    }
    // The host's manual pair, moved apart when it is no range, without
    // touching what the host set; a bound that is no number is not taken.
    double manualMin = axis.manualMin, manualMax = axis.manualMax;
    vx::RepairManualPair(manualMin, manualMax);
    if (vx::TakesManualMin(axis.manualRange) && std::isfinite(manualMin)) range.min = manualMin;
    if (vx::TakesManualMax(axis.manualRange) && std::isfinite(manualMax)) range.max = manualMax;
    if (range.min > range.max) std::swap(range.min, range.max);
    axis.autoMin = range.min;
    axis.autoMax = range.max;
    axis.range = AxisSpan(nAxis, range.min, range.max);
}

double SGraph3D::AxisSpan(int nAxis, double min, double max) const {
    return max - min + (CategoryAxis(nAxis) ? 1.0 : 0.0);
}

BOOL SGraph3D::ComputeAxisScales() {
    for (int a = 0; a < 3; ++a) {
        const AxisFields axis = Axis(a);
        axis.min = axis.autoMin;
        axis.max = axis.autoMax;
        axis.range = AxisSpan(a, axis.min, axis.max);
    }
    for (int a : {0, kHeightAxis, 2}) {
        if (!UsableSpan(Axis(a).range)) {
            VXDebugOutput(kMsgDataInvalid);
            return FALSE;
        }
    }
    for (int a = 0; a < 3; ++a) Axis(a).scale = kModelSpan / Axis(a).range;
    ComputeGridSteps();
    return TRUE;
}

void SGraph3D::ComputeGridSteps() {
    for (int a : {0, kHeightAxis, 2}) {
        if (CategoryAxis(a)) {
            Axis(a).gridStep = Axis(a).minorStep = kOneCategory;
        } else {
            ComputeAxisGridStep(a);
        }
    }
    m_dContourInterval = m_dManualContourInterval != 0 ? 100.0 * m_dManualContourInterval : m_dYGridStep;
}

vx::ticks::Intervals SGraph3D::EnlargedStep(double major) const {
    return vx::ticks::Widened(major, false, m_nLogicalWidth == m_nImageWidth);
}

vx::ticks::Intervals SGraph3D::ShrunkStep(double major) const {
    vx::ticks::Intervals shrunk = vx::ticks::Narrowed(major, false);
    if (m_nLogicalWidth != m_nImageWidth) shrunk.minor = shrunk.major / 2;
    return shrunk;
}

void SGraph3D::ComputeAxisGridStep(int nAxis) {
    const AxisFields axis = Axis(nAxis);
    const double span = axis.range;
    vx::ticks::Intervals steps{100.0 * axis.manualMajor, 100.0 * axis.manualMinor};
    if (!axis.manualGrid) {
        steps = vx::ticks::StartIntervals(span, 10);
        for (int round = 0; round < kMostCountRounds; ++round) {
            const double intervals = span / (steps.major / 100);
            if (intervals > kMostMajorIntervals) steps = EnlargedStep(steps.major);
            else if (intervals < kFewestMajorIntervals) steps = ShrunkStep(steps.major);
            else break;
        }
        for (int round = 0; axis.wholeSteps && steps.major > 0 && steps.major < kOneCategory &&
                            round < kMostWholeStepRounds;
             ++round) {
            steps = EnlargedStep(steps.major);
        }
    }
    axis.gridStep = steps.major;
    axis.minorStep = steps.minor;
    const double labelScale = std::pow(10.0, -axis.exponent);
    axis.format = vx::ticks::LabelFormat(vx::ticks::LabelDecimals(steps.major, labelScale, false), false);
}
