// Tick intervals and label formats of every axis of a 2D graph: manual
// intervals, or a start interval fitted to the axis length and the label
// size, then held to the interval-count and whole-number limits.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/tick_rules.h"
#include "render/truncated_product.h"
#include "vxgraphs.h"

namespace {

using vx::ticks::Intervals;

constexpr double kOneUnit = 100.0;  // a stored interval of one data unit (or one decade)
constexpr int kMaxFitIterations = 50;
constexpr int kDefaultMaxIntervals = 14;
constexpr int kHiddenExtraAxis = 5;

// The inputs and result fields of one axis for ComputeTicks.
struct TickAxis {
    double span = 0.0;
    double scale = 0.0;   // logical units per data unit
    double length = 0.0;  // logical units
    bool manual = false;
    Intervals manualIntervals{};  // data units
    double labelScale = 1.0;      // printed value per stored value
    int minDecimals = 0;
    int maxIntervals = 0;  // 0: the default
    bool wholeIntervals = false;
    bool fractions = false;
    bool zeroPad = false;
    bool measuresHeight = false;  // labels stacked along the axis
    bool fitted = true;           // automatic intervals are fitted to the axis
    bool limited = true;          // automatic intervals obey the limits
    double* major = nullptr;
    double* minor = nullptr;
    std::array<char, 16>* format = nullptr;
    int* decimals = nullptr;
};

double LabelScale(const BaseGrph& g, int exponent) {
    return g.m_bExponentScalesData ? 1.0 : std::pow(10.0, -exponent);
}

TickAxis XTicks(BaseGrph& g) {
    return {.span = g.m_dXSpan,
            .scale = g.m_dXUnitsToLogical,
            .length = double(g.m_nXAxisLength),
            .manual = g.m_bXManualInterval != 0,
            .manualIntervals = {g.m_dXManualMajorInterval, g.m_dXManualMinorInterval},
            .labelScale = g.XLabelScale(0),
            .minDecimals = g.m_nXMinDecimals,
            .maxIntervals = g.m_nXMaxMajorIntervals,
            .wholeIntervals = g.m_bXWholeIntervals != 0,
            .zeroPad = g.m_bXLabelZeroPad != 0,
            // The Graph's X axis labels points: its start interval stays.
            .fitted = g.m_wObjectType != VXOT_GRAPH,
            .major = &g.m_dXMajorInterval,
            .minor = &g.m_dXMinorInterval,
            .format = &g.m_szXLabelFormat,
            .decimals = &g.m_nXDecimals};
}

TickAxis TopXTicks(BaseGrph& g) {
    return {.span = g.m_dTopXSpan,
            .scale = g.m_dTopXScale,
            .length = double(g.m_nXAxisLength),
            .manual = g.m_bTopXManualInterval != 0,
            .manualIntervals = {g.m_dTopXManualMajorInterval, g.m_dTopXManualMinorInterval},
            .labelScale = g.XLabelScale(1),
            .minDecimals = g.m_nTopXMinDecimals,
            .maxIntervals = g.m_nTopXMaxMajorIntervals,
            .wholeIntervals = g.m_bTopXWholeIntervals != 0,
            .major = &g.m_dTopXMajorInterval,
            .minor = &g.m_dTopXMinorInterval,
            .format = &g.m_szTopXLabelFormat,
            .decimals = &g.m_nTopXDecimals};
}

// Both sides measure the left axis length; a zoom percentage stretches it.
double YAxisLength(const BaseGrph& g, vx::ShownPos position, int zoomPercent) {
    const int length = g.m_anYAxisLength[position];
    if (g.m_bAxesRotated) return g.m_nXAxisLength;
    if (zoomPercent == 0) return length;
    return std::trunc(zoomPercent / 100.0 * length);
}

TickAxis LeftYTicks(BaseGrph& g, int index) {
    const vx::ShownPos i{index};
    const size_t a = g.m_aShownAxes.GetAt(index);
    return {.span = g.m_adYSpan[size_t(index)],
            .scale = g.m_adYScale[i],
            .length = YAxisLength(g, i, g.m_anYZoomPercent[a]),
            .manual = g.m_abYManualInterval[a] != 0,
            .manualIntervals = {g.m_adYManualMajorInterval[a], g.m_adYManualMinorInterval[a]},
            .labelScale = g.YLabelScale(0, int(a)),
            .minDecimals = g.m_anYMinDecimals[a],
            .maxIntervals = g.m_anYMaxMajorIntervals[a],
            .wholeIntervals = g.m_abYWholeIntervals[a] != 0,
            .fractions = g.m_anYFractionLabels[a] == 1,
            .measuresHeight = true,
            .major = &g.m_adYMajorInterval[i],
            .minor = &g.m_adYMinorInterval[i],
            .format = &g.m_aszYLabelFormat[i],
            .decimals = &g.m_anYDecimals[i]};
}

TickAxis RightYTicks(BaseGrph& g, int index) {
    const vx::ShownPos i{index};
    const size_t a = g.m_aShownAxes.GetAt(index);
    return {.span = g.m_adRightYSpan[size_t(index)],
            .scale = g.m_adRightYScale[i],
            .length = YAxisLength(g, i, g.m_anRightYZoomPercent[a]),
            .manual = g.m_abRightYManualInterval[a] != 0,
            .manualIntervals = {g.m_adRightYManualMajorInterval[a], g.m_adRightYManualMinorInterval[a]},
            .labelScale = g.YLabelScale(1, int(a)),
            .minDecimals = g.m_anRightYMinDecimals[a],
            .maxIntervals = g.m_anRightYMaxMajorIntervals[a],
            .wholeIntervals = g.m_abRightYWholeIntervals[a] != 0,
            .fractions = g.m_anRightYFractionLabels[a] == 1,
            .measuresHeight = true,
            .major = &g.m_adRightYMajorInterval[i],
            .minor = &g.m_adRightYMinorInterval[i],
            .format = &g.m_aszRightYLabelFormat[i],
            .decimals = &g.m_anRightYDecimals[i]};
}

// The contour colour axis: its levels are not laid along an axis.
TickAxis ZTicks(BaseGrph& g) {
    g.m_dZSpan = g.m_dZMax - g.m_dZMin;
    return {.span = g.m_dZSpan,
            .manual = g.m_dZManualInterval != 0.0,
            .manualIntervals = {g.m_dZManualInterval, g.m_dZManualInterval},
            .fitted = false,
            .limited = false,
            .major = &g.m_dZMajorInterval,
            .minor = &g.m_dZMinorInterval,
            .format = &g.m_szZLabelFormat,
            .decimals = &g.m_nZDecimals};
}

// An extra axis has no decimals of its own: it shares those of its side.
TickAxis ExtraXTicks(BaseGrph& g, int index, bool top) {
    const size_t i = size_t(index);
    const EXTRAAXISINFO& record = top ? g.m_aExtraTopXAxis[i] : g.m_aExtraXAxis[i];
    return {.span = top ? g.m_adExtraTopXSpan[i] : g.m_adExtraXSpan[i],
            .scale = top ? g.m_adExtraTopXScale[i] : g.m_adExtraXScale[i],
            .length = double(g.m_nXAxisLength),
            .manual = record.fMajorInterval != 0.0f,
            .manualIntervals = {record.fMajorInterval, record.fMinorInterval},
            .minDecimals = top ? g.m_anExtraTopXMinDecimals[i] : g.m_anExtraXMinDecimals[i],
            .measuresHeight = true,
            .major = top ? &g.m_adExtraTopXMajorInterval[i] : &g.m_adExtraXMajorInterval[i],
            .minor = top ? &g.m_adExtraTopXMinorInterval[i] : &g.m_adExtraXMinorInterval[i],
            .format = top ? &g.m_aszExtraTopXLabelFormat[i] : &g.m_aszExtraXLabelFormat[i],
            .decimals = top ? &g.m_nTopXDecimals : &g.m_nXDecimals};
}

std::optional<TickAxis> TickAxisOf(BaseGrph& g, int index, int kind) {
    const bool shownIndex = index >= 0 && index < g.ShownAxisCount();
    const bool extraIndex = index >= 0 && index < vx::kExtraAxisCount;
    switch (kind) {
    case BaseGrph::kTicksX:
        return XTicks(g);
    case BaseGrph::kTicksLeftY:
        if (shownIndex) return LeftYTicks(g, index);
        break;
    case BaseGrph::kTicksRightY:
        if (shownIndex) return RightYTicks(g, index);
        break;
    case BaseGrph::kTicksTopX:
        return TopXTicks(g);
    case BaseGrph::kTicksZ:
        return ZTicks(g);
    case BaseGrph::kTicksExtraX:
    case BaseGrph::kTicksExtraTopX:
        if (extraIndex) return ExtraXTicks(g, index, kind == BaseGrph::kTicksExtraTopX);
        break;
    default:
        break;
    }
    return std::nullopt;
}

// Logical length of one major interval.
double MajorStep(const TickAxis& axis, double major) { return major * axis.scale / 100.0; }

Intervals Widen(const BaseGrph& g, const TickAxis& axis, double major) {
    return vx::ticks::Widened(major, axis.fractions, g.m_nLogicalWidth == g.m_nImageWidth);
}

// Whether the labels of one interval do not fit it: turned labels by the
// minor step, labels side by side by their digits, labels stacked along
// the axis by their height (grouped axes leave them more room).
bool TooDense(const BaseGrph& g, const TickAxis& axis, Intervals intervals) {
    const double labelScale = g.m_fLabelTextScale;
    if (g.m_bVerticalYLabels)
        return intervals.minor * axis.scale / 150.0 < vx::FloatConstant(0.0083333f) * g.m_nLogicalWidth;
    if (!axis.measuresHeight) {
        const int decimals = vx::ticks::LabelDecimals(intervals.major, axis.labelScale, axis.fractions);
        return MajorStep(axis, intervals.major) < g.m_nTextWidth * labelScale * (decimals + 7);
    }
    const double perHeight = g.m_nMultiAxisStyle == 0 ? 160.0 : 120.0;
    return intervals.major * axis.scale / perHeight < g.m_nTextHeight * labelScale;
}

// One major step longer than about half the axis.
bool TooSparse(const TickAxis& axis, Intervals intervals) {
    return intervals.major * axis.scale / 50.0 > axis.length + 2;
}

// Widens while the labels crowd and narrows while the axis is bare, until
// it settles, turns back on its first move, or runs out of iterations.
Intervals FitToAxis(const BaseGrph& g, const TickAxis& axis, Intervals intervals) {
    bool widened = true;
    bool narrowed = true;
    int direction = 0;
    for (int iteration = 1;; ++iteration) {
        if (!widened && !narrowed) break;
        if (!widened && narrowed && direction == 1) break;
        if (widened && !narrowed && direction == -1) break;
        if (iteration > kMaxFitIterations) return vx::ticks::StartIntervals(axis.span, 50.0);
        widened = false;
        if (TooDense(g, axis, intervals)) {
            if (axis.measuresHeight && !g.m_bVerticalYLabels && direction == 0) direction = 1;
            widened = true;
            intervals = Widen(g, axis, intervals.major);
            continue;
        }
        narrowed = false;
        if (TooSparse(axis, intervals)) {
            narrowed = true;
            if (direction == 0) direction = -1;
            intervals = vx::ticks::Narrowed(intervals.major, axis.fractions);
        }
    }
    return intervals;
}

// At most the axis's count of major intervals, and with the whole-number
// switch at least one data unit.  An axis without logical length per
// interval (a scale of 0) has no count to keep.
Intervals WithinLimits(const BaseGrph& g, const TickAxis& axis, Intervals intervals) {
    const int limit = axis.maxIntervals > 0 ? axis.maxIntervals : kDefaultMaxIntervals;
    while (MajorStep(axis, intervals.major) > 0.0 && axis.length / MajorStep(axis, intervals.major) > limit)
        intervals = Widen(g, axis, intervals.major);
    while (axis.wholeIntervals && intervals.major < kOneUnit) intervals = Widen(g, axis, intervals.major);
    return intervals;
}

void StoreTicks(const TickAxis& axis, Intervals intervals) {
    *axis.major = intervals.major;
    *axis.minor = intervals.minor;
    const int decimals = vx::ticks::LabelDecimals(intervals.major, axis.labelScale, axis.fractions);
    *axis.decimals = decimals > 0 ? decimals + 1 : 0;
    *axis.format = vx::ticks::LabelFormat(std::max(decimals, axis.minDecimals), axis.zeroPad);
}

// Ticks of an axis unless it is logarithmic with mantissa labels, which step
// by decades; a logarithmic axis prints its decades without decimals.
bool ComputeUnlessMantissa(BaseGrph& g, int index, int kind, BOOL log, int* logDecimals) {
    if (log && g.m_bLogMantissaLabels) return false;
    g.ComputeTicks(index, kind);
    if (log && logDecimals) *logDecimals = 0;
    return true;
}

void SetOneUnitTicks(double& major, double& minor) {
    major = kOneUnit;
    minor = kOneUnit;
}

// While an axis is automatic its manual-interval properties read the
// intervals in effect, so switching to manual keeps the last ticks.
void WriteBack(BOOL manual, double major, double minor, double& manualMajor, double& manualMinor) {
    if (manual) return;
    manualMajor = major / 100.0;
    manualMinor = minor / 100.0;
}

void ComputeXTicks(BaseGrph& g) {
    if (ComputeUnlessMantissa(g, 0, BaseGrph::kTicksX, g.m_bXLog, &g.m_nXDecimals))
        WriteBack(g.m_bXManualInterval, g.m_dXMajorInterval, g.m_dXMinorInterval, g.m_dXManualMajorInterval,
                  g.m_dXManualMinorInterval);
    else
        SetOneUnitTicks(g.m_dXMajorInterval, g.m_dXMinorInterval);
    if (!g.m_bHasTopX) return;
    if (ComputeUnlessMantissa(g, 0, BaseGrph::kTicksTopX, g.m_bTopXLog, &g.m_nTopXDecimals))
        WriteBack(g.m_bTopXManualInterval, g.m_dTopXMajorInterval, g.m_dTopXMinorInterval,
                  g.m_dTopXManualMajorInterval, g.m_dTopXManualMinorInterval);
    else
        SetOneUnitTicks(g.m_dTopXMajorInterval, g.m_dTopXMinorInterval);
}

void ComputeExtraXTicks(BaseGrph& g) {
    for (int i = 0; i < vx::kExtraAxisCount; ++i) {
        const size_t k = size_t(i);
        if (g.m_aExtraXAxis[k].nStyle != kHiddenExtraAxis &&
            !ComputeUnlessMantissa(g, i, BaseGrph::kTicksExtraX, g.m_aExtraXAxis[k].bLog, nullptr))
            SetOneUnitTicks(g.m_adExtraXMajorInterval[k], g.m_adExtraXMinorInterval[k]);
        if (g.m_aExtraTopXAxis[k].nStyle != kHiddenExtraAxis &&
            !ComputeUnlessMantissa(g, i, BaseGrph::kTicksExtraTopX, g.m_aExtraTopXAxis[k].bLog, nullptr))
            SetOneUnitTicks(g.m_adExtraTopXMajorInterval[k], g.m_adExtraTopXMinorInterval[k]);
    }
}

void ComputeYTicks(BaseGrph& g, int index) {
    const vx::ShownPos i{index};
    const size_t a = g.m_aShownAxes.GetAt(index);
    g.m_anYDecimals[i] = 0;
    g.m_anRightYDecimals[i] = 0;
    if (ComputeUnlessMantissa(g, index, BaseGrph::kTicksLeftY, g.m_abYLog[i], &g.m_anYDecimals[i]))
        WriteBack(g.m_abYManualInterval[a], g.m_adYMajorInterval[i], g.m_adYMinorInterval[i],
                  g.m_adYManualMajorInterval[a], g.m_adYManualMinorInterval[a]);
    if (g.m_abHasRightY[i] &&
        ComputeUnlessMantissa(g, index, BaseGrph::kTicksRightY, g.m_abRightYLog[i], &g.m_anRightYDecimals[i]))
        WriteBack(g.m_abRightYManualInterval[a], g.m_adRightYMajorInterval[i], g.m_adRightYMinorInterval[i],
                  g.m_adRightYManualMajorInterval[a], g.m_adRightYManualMinorInterval[a]);
}

}  // namespace

void BaseGrph::ComputeTicks(int nIndex, int nKind) {
    const std::optional<TickAxis> axis = TickAxisOf(*this, nIndex, nKind);
    if (!axis) return;
    const Intervals& manual = axis->manualIntervals;
    Intervals intervals = axis->manual ? Intervals{manual.major * 100.0, manual.minor * 100.0}
                                       : vx::ticks::StartIntervals(axis->span, 10.0);
    if (axis->fractions) intervals = vx::ticks::FractionIntervals(intervals);
    if (!axis->manual && axis->limited) {
        if (axis->fitted) intervals = FitToAxis(*this, *axis, intervals);
        intervals = WithinLimits(*this, *axis, intervals);
    }
    StoreTicks(*axis, intervals);
}

void BaseGrph::ComputeAllTicks() {
    m_nXDecimals = 0;
    m_nTopXDecimals = 0;
    m_nZDecimals = 0;
    // The Graph's point-number X axis has no intervals of its own.
    if (!m_bXByPointNumber) {
        ComputeXTicks(*this);
        // Date axes step by date units.
        if (m_nDateMode != 0) SetOneUnitTicks(m_dXMajorInterval, m_dXMinorInterval);
        if (m_bAllowContourLines || m_bAllowContourColors) ComputeTicks(0, kTicksZ);
        if (m_wObjectType == VXOT_SGRAPH) ComputeExtraXTicks(*this);
    }
    for (int i = 0; i < ShownAxisCount(); ++i) ComputeYTicks(*this, i);
}

BOOL BaseGrph::PrintsYUnscaled(int nSide, int nAxis) const {
    const bool percentAxis = m_nPercentAxis == nAxis;
    if (nSide == 1) return m_nStackedPercent == 2 && percentAxis;
    return m_bHistogram || (m_nStackedPercent != 0 && percentAxis);
}

double BaseGrph::YLabelScale(int nSide, int nAxis) const {
    if (PrintsYUnscaled(nSide, nAxis)) return 1.0;
    const size_t a = size_t(nAxis);
    return LabelScale(*this, nSide == 1 ? m_anRightYExponent[a] : m_anYExponent[a]);
}

double BaseGrph::XLabelScale(int nSide) const { return LabelScale(*this, nSide == 1 ? m_nTopXExponent : m_nXExponent); }
