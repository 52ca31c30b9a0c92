// The rectangles of a layout call: the plot rectangle inside the margin
// record, one band per stacked axis or group, and the scale of every axis.
#include <algorithm>
#include <cmath>
#include <vector>

#include "graph2d/layout/layout_margins.h"
#include "graph2d/model/base_grph.h"
#include "render/legend_base.h"
#include "render/table_layout.h"
#include "render/truncated_product.h"

using namespace vx::margins;

namespace {

enum LegendPlace { kLegendTop, kLegendBottom, kLegendLeft, kLegendRight };

constexpr int kModeGraphOnly = 0, kModeGraphAndTable = 2;
constexpr int kHiddenExtraAxis = 5;
constexpr int kMarginPercentLimit = 10000;

// The label room of one Y side: the grouped sum already holds the titles.
int SideRoom(const BaseGrph& g, int title, int labels) {
    const auto& m = g.m_anLayoutMargins;
    return g.m_aAxisGroups.GetSize() > 0 ? m[size_t(labels)] : m[size_t(title)] + m[size_t(labels)];
}

// How far labels at the right end reach past the plot.
int LabelOverhang(BaseGrph& g, float slantFactor) {
    // Unslanted labels reach out by half their width, or by nothing with dates or when two text
    // widths cover that half: a width of 100 gives 50 at text width 20 and 0 at 25. Slanted ones
    // reach out by the factor's share, so 100 at 0.75 gives 75.
    const int widest = vx::GetWidestPointLabel(g, FALSE);
    if (g.m_bPointLabelsSlanted) {
        const double aspect = g.m_fAspect;
        return int(vx::TruncatedProduct(slantFactor, widest * aspect) / aspect);
    }
    const int half = vx::TruncatedProduct(0.5f, widest);
    return g.m_nDateMode != 0 || 2 * g.m_nTextWidth >= half ? 0 : half;
}

// Moves the right edge in so that the labels' overhang fits the margin.
void FitOverhang(BaseGrph& g, int rightRoom, float slantFactor) {
    // The caller has already taken rightRoom and the shadow off the right edge, so only the
    // shortfall is removed: 30 taken against an overhang of 50 moves the edge in by 20.
    const int taken = g.m_nShadowDepthX + rightRoom + 3 * g.m_nPointLabelWidth;
    const int overhang = LabelOverhang(g, slantFactor);
    if (taken < overhang) g.m_rcPlot.right -= overhang - taken;
}

bool GraphWithFlatOrSlantedLabels(const BaseGrph& g) {
    return g.m_wObjectType == VXOT_GRAPH && (!g.m_bPointLabelsVertical || g.m_bPointLabelsSlanted);
}

bool ScientificWithFlatLabels(const BaseGrph& g) {
    return g.m_wObjectType == VXOT_SGRAPH && g.m_nCurPointLabelOrientation == 0;
}

// The Y axes in their usual places (or the axes rotated), or exchanged:
// the right-Y room on the left and the left-Y room on the right.
void PlaceYSides(BaseGrph& g, const BaseGrph::LayoutMeasures& lm, bool exchanged) {
    const auto& m = g.m_anLayoutMargins;
    RECT& rc = g.m_rcPlot;
    const int leftRoom = SideRoom(g, kLeftTitle, kLeftLabels), rightRoom = SideRoom(g, kRightTitle, kRightLabels);
    const int nearTicks = m[exchanged ? kRightTicks : kLeftTicks], farTicks = m[exchanged ? kLeftTicks : kRightTicks];
    const int roomOnRight = exchanged ? leftRoom : rightRoom;
    rc.left += exchanged ? rightRoom : leftRoom;
    rc.right -= roomOnRight + g.m_nShadowDepthX;
    if (ScientificWithFlatLabels(g)) {
        // An edge without ticks borrows three times the other edge's tick room: 0 on the left and
        // 8 on the right moves the left edge in by 24. Exchanged sides ignore the widened flags.
        if (nearTicks == 0 && (exchanged || !lm.leftTextWidened)) rc.left += 3 * farTicks;
        if (farTicks == 0 && (exchanged || !lm.rightTextWidened)) rc.right -= 3 * nearTicks;
    }
    if (GraphWithFlatOrSlantedLabels(g) && !g.m_bAxesRotated) {
        if (g.m_nDateMode == 0 && !g.m_bPointLabelsSlanted && nearTicks == 0) rc.left += 3 * farTicks;
        FitOverhang(g, roomOnRight, exchanged ? 0.75f : 0.7f);
    }
    if (g.m_bAxesRotated) {
        // Rotated axes keep at least three text widths on the right: with a text width of 10 and
        // 12 taken, the edge moves in by another 18.
        const int taken = g.m_nShadowDepthX + roomOnRight;
        if (taken < 3 * g.m_nTextWidth) rc.right -= 3 * g.m_nTextWidth - taken;
    }
}

// A margin percent outside its range is reset in the chart and counts 0.
int ResetOutOfRange(int& percent) {
    // The reference leads to the chart's own field; 10000 still counts, 10001 becomes 0.
    if (percent < -kMarginPercentLimit || percent > kMarginPercentLimit) percent = 0;
    return percent;
}

// A zero, infinite or NaN span keeps the current scale instead of dividing by it; a length of 500
// over a span of 20 gives 25.
double ScaleOf(double length, double span, double current) {
    return span != 0.0 && std::isfinite(span) ? length / span : current;
}

// The host's spacing between the labels and the plot, then the aspect.
void PlaceLabelSpacing(BaseGrph& g) {
    g.m_rcPlot.left += vx::TruncatedOrZero(g.m_nTextWidth * g.m_dLayoutLabelSpacing1);
    g.m_rcPlot.right -= vx::TruncatedOrZero(g.m_nTextWidth * g.m_dLayoutLabelSpacing2);
    // The aspect fit reads the finished edges, so it has to follow the spacing.
    if (g.m_fAspectRatio != 0.0f) g.FitPlotToAspect();
}

}  // namespace

// Side legends move the plot edges at once, while the top and bottom rooms are only noted in the
// measures. The margin functions subtract those later, so this has to run before them.
void BaseGrph::ReserveLegendRoom(LayoutMeasures& m) {
    const bool row = m_nLegendStyle < 2;
    m.topLegendRoom = m_nLegendLocation == kLegendTop && row ? m_anLegendHeight[0] + m_nTextHeight / 6 : 0;
    m.bottomLegendRoom = m_nLegendLocation == kLegendBottom && row ? m_anLegendHeight[0] : 0;
    if (m_nLegendLocation == kLegendLeft) m_rcPlot.left += m_nLegendWidth;
    if (m_nLegendLocation == kLegendRight) m_rcPlot.right -= m_nLegendWidth;
}

void BaseGrph::PlaceOuterMargins(const LayoutMeasures& lm) {
    const auto& m = m_anLayoutMargins;
    const auto& t = m_anXLabelMargins;
    RECT& rc = m_rcPlot;
    if (m_bXAxisOnTop) {
        rc.top += m[kXLabels] + m[kXTitle] + lm.topLegendRoom;
        rc.bottom -= lm.bottomLegendRoom + m_nShadowDepthY + t[kTopLabels] + t[kTopTitle];
        if (m_nShadowDepthY == 0) rc.bottom -= t[kTopTicks] / 2;
    } else {
        rc.top += t[kTopTitle] + t[kTopLabels] + lm.topLegendRoom;
        rc.bottom -= lm.bottomLegendRoom + m[kXTitle] + m[kXLabels] + m[kXTicks] / 2;
    }
    if (m_wObjectType == VXOT_SGRAPH) {
        // Each extra axis that is not hidden takes a strip of its own: text height 10, gap 4 and
        // ticks 6 make 2 * 10 + 4 + 6 = 30.
        const int extraRows = 2 * m_nTextHeight + XLabelGap();
        for (const EXTRAAXISINFO& axis : m_aExtraXAxis)
            if (axis.nStyle != kHiddenExtraAxis) rc.bottom -= extraRows + m[kXTicks];
        for (const EXTRAAXISINFO& axis : m_aExtraTopXAxis)
            if (axis.nStyle != kHiddenExtraAxis) rc.top += extraRows + t[kTopTicks];
    }
    PlaceYSides(*this, lm, m_bYAxisOnRight && !m_bAxesRotated);
    // A margin smaller than the shadow gives way by the whole depth: 4 + 10 + 4 = 18 against 20
    // moves the edge up by 20.
    if (m[kXTicks] / 2 + m[kXLabels] + m[kXTitle] < m_nShadowDepthY) rc.bottom -= m_nShadowDepthY;
    PlaceLabelSpacing(*this);
}

// FALSE means that the plot turned inside out at a fixed font size. The flag is cleared on the
// way, so a repeated call does not fail again unless it is set anew. m_rcPlot stays partly moved,
// so a new attempt has to start from a fresh rectangle.
BOOL BaseGrph::PlaceTableModeMargins(LayoutMeasures& lm, int nLabelColumn) {
    const auto& m = m_anLayoutMargins;
    const auto& t = m_anXLabelMargins;
    RECT& rc = m_rcPlot;
    if (m_nActiveGraphTableMode == kModeGraphAndTable)
        rc.top += t[kTopTicks] / 3 + t[kTopTitle] + t[kTopLabels] + lm.topLegendRoom;
    const bool exchanged = m_bYAxisOnRight;
    const int leftRoom = SideRoom(*this, kLeftTitle, kLeftLabels), rightRoom = SideRoom(*this, kRightTitle, kRightLabels);
    const int labelRoom = exchanged ? rightRoom : leftRoom, farRoom = exchanged ? leftRoom : rightRoom;
    // A legend on the left already holds part of the label column's room.
    const int legend = m_nLegendLocation == kLegendLeft && !exchanged ? m_nLegendWidth : 0;
    // The table's label column shares its strip with legend and axis labels. Legend 40 and labels
    // 50 need 90: a column of 100 wins and adds 60 beyond the legend, while one of 80 loses and
    // the labels add their 50.
    lm.labelColumnWon = nLabelColumn >= legend + labelRoom;
    rc.left += lm.labelColumnWon ? nLabelColumn - legend : labelRoom;
    rc.bottom -= lm.bottomLegendRoom + m_nShadowDepthY + m[kDataTable] + m[kXTicks] + m[kXLabels] +
                 m_nDataTableTextHeight / 2;
    if (m_bXTitleOwnLine) rc.bottom -= m[kXTitle];
    if (m_bFixedFontSizeWork && (rc.right < rc.left || rc.bottom < rc.top)) {
        m_bFixedFontSizeWork = FALSE;
        return FALSE;
    }
    rc.right -= m_nShadowDepthX + farRoom;
    if (GraphWithFlatOrSlantedLabels(*this)) FitOverhang(*this, farRoom, 0.75f);
    PlaceLabelSpacing(*this);
    return TRUE;
}

namespace {

// With less than half a slot beyond the end points, the table's columns
// (whole label steps) keep half a step off each end of the plot; in the
// graph alone the end labels keep inside the image, then the host's margin
// percents apply.
void KeepEndPointsClear(BaseGrph& g) {
    RECT& rc = g.m_rcPlot;
    if (g.m_nActiveGraphTableMode != kModeGraphOnly) {
        // The interval is hundredfold, so dividing by 200 gives half a step: 100 at 40 logical
        // units per unit moves each edge in by 20.
        const int halfStep = vx::TruncatedOrZero(g.m_dXMajorInterval / 200.0 * g.m_dXUnitsToLogical);
        rc.left += halfStep;
        rc.right -= halfStep;
        return;
    }
    if (g.m_bPointLabelsVertical) return;
    const int half = vx::GetWidestPointLabel(g, FALSE) / 2;
    if (g.m_nDateMode == 0 && 2 * g.m_nTextWidth < half) {
        // A widest label of 100 in an image 800 wide keeps the plot between 50 and 750; edges
        // already further in stay.
        rc.left = std::max(rc.left, LONG(half));
        rc.right = std::min(rc.right, LONG(g.m_nLogicalWidth - half));
    }
    // The percents are of one text width, and a negative one widens the plot: 50 at width 10 moves
    // an edge in by 5.
    rc.left += int(double(ResetOutOfRange(g.m_nLeftLegendOffset)) * g.m_nTextWidth / 100);
    rc.right -= int(double(ResetOutOfRange(g.m_nRightLegendOffset)) * g.m_nTextWidth / 100);
}

}  // namespace

void BaseGrph::FinishPlotWidth(LayoutMeasures& lm) {
    RECT& rc = m_rcPlot;
    if (m_bXByPointNumber) {
        const int length = m_bAxesRotated ? rc.bottom - rc.top : rc.right - rc.left;
        // KeepEndPointsClear reads this scale for its half step, so it is set first; lastPlaced
        // keeps the edges from before that step.
        m_dXUnitsToLogical = ScaleOf(length, m_dXSpan, m_dXUnitsToLogical);
        lm.lastPlaced = rc;
        if (m_fPointMargin < 0.5f) KeepEndPointsClear(*this);
    }
    m_nXAxisLength = rc.right - rc.left;
    vx::LayoutTableAnnotations(*this, vx::kTablePassInside, m_nXAxisLength, 0);
}

namespace {

// The shown positions of each band: one per shown axis, or with axis
// groups one per group that has a shown axis.
std::vector<std::vector<int>> BandsOfShownAxes(const BaseGrph& g) {
    std::vector<std::vector<int>> bands;
    const int shown = g.ShownAxisCount();
    if (g.m_aAxisGroups.GetSize() == 0) {
        for (int k = 0; k < shown; ++k) bands.push_back({k});
        return bands;
    }
    int start = 0;
    for (int gi = 0; gi < g.m_aAxisGroups.GetSize(); ++gi) {
        // A group covers the axis numbers from start up to, but not including, end. Groups of 2
        // and 3 with axes 1, 3 and 4 shown give the bands {0} and {1, 2}, which hold shown
        // positions, not axis numbers.
        const int end = start + int(g.m_aAxisGroups.GetAt(gi));
        std::vector<int> band;
        for (int k = 0; k < shown; ++k) {
            const int a = int(g.m_aShownAxes.GetAt(k));
            if (a >= start && a < end) band.push_back(k);
        }
        // An empty group leaves no band, so a band index is not a group number; LayoutAxisBands
        // looks that up in m_aShownGroups.
        if (!band.empty()) bands.push_back(band);
        start = end;
    }
    return bands;
}

// Legend styles 2 and 3 put a legend row at the top of each band; the
// others leave the band to the plot.
constexpr int kLegendAboveBandAxis = 2, kLegendAtBandTop = 3;
bool PlotTakesAxisArea(int style) { return style < 2 || style == 4 || style == 5; }

}  // namespace

void BaseGrph::LayoutAxisBands() {
    const std::vector<std::vector<int>> bands = BandsOfShownAxes(*this);
    const int n = int(bands.size());
    if (n == 0) return;
    const bool grouped = m_aAxisGroups.GetSize() > 0;
    const int height = m_rcPlot.bottom - m_rcPlot.top;
    // Each band gives up an equal share of the gaps, and e spreads the bands so that the last one
    // ends at the plot's bottom. Three bands of 100 with gaps of 30 have gap 60, share 20 and e 0,
    // 10, 20, so they run 0 to 80, 110 to 190 and 220 to 300.
    const double gap = m_nMultiAxisStyle == 1 ? m_nAxisGapPercent / 100.0 * m_nTextHeight * (n - 1) : 0.0;
    const double share = gap / n;
    int offset = 0;
    for (int b = 0; b < n; ++b) {
        const float proportion = b < m_aWorkingAxisProportions.GetSize() ? m_aWorkingAxisProportions.GetAt(b) : 0.0f;
        const int h = vx::TruncatedOrZero(double(proportion) * height);
        const double e = n >= 2 ? double(b) / (n - 1) * share : 0.0;
        const int top = int(m_rcPlot.top + offset + e);
        const int bottom = int(top + h - share);
        for (int k : bands[size_t(b)]) {
            const vx::ShownPos pos{k};
            const vx::ShownPos legendEntry{grouped ? b : k};
            const int legendHeight = m_anLegendHeight[size_t(legendEntry)];
            CRect& axis = m_arcAxisArea[pos];
            CRect& plot = m_arcPlotArea[pos];
            axis = CRect(m_rcPlot.left, top, m_rcPlot.right, bottom);
            if (m_nLegendStyle == kLegendAtBandTop) {
                plot = axis;
                // The legend's bottom is taken before axis.top moves; axis and plot then both
                // start below the legend.
                m_anBandLegendBottom[legendEntry] = axis.top + legendHeight;
                axis.top = plot.top + legendHeight;
                plot = axis;
            }
            m_anYAxisLength[pos] = axis.bottom - axis.top;
            if (PlotTakesAxisArea(m_nLegendStyle)) plot = axis;
            const int anchor = grouped ? int(m_aShownGroups.GetAt(b)) : int(m_aShownAxes.GetAt(k));
            PlaceBandTables(1, pos, anchor);
            // Here the plot keeps the whole band, legend row included, and only the axis starts
            // below it, so the length is stored again afterwards.
            if (m_nLegendStyle == kLegendAboveBandAxis) {
                plot = axis;
                m_anBandLegendBottom[legendEntry] = axis.top + legendHeight;
                axis.top += legendHeight;
            }
            m_anYAxisLength[pos] = axis.bottom - axis.top;
            if (PlotTakesAxisArea(m_nLegendStyle)) plot = axis;
            const int sides = PlaceBandTables(2, pos, anchor);
            // Axis tables keep a gap to the axis; a group's axes share the
            // length they had before it.
            const int tableGap = int(m_nTextHeight / 1.75);
            const int lengthBefore = m_anYAxisLength[pos];
            if (sides & kTopTablePlaced) axis.top += tableGap;
            if (sides & kBottomTablePlaced) axis.bottom -= tableGap;
            m_anYAxisLength[pos] = grouped ? lengthBefore : axis.bottom - axis.top;
        }
        offset += h;
    }
}

void BaseGrph::ComputeAxisScales() {
    m_nXAxisLength = m_rcPlot.right - m_rcPlot.left;
    const double length = m_nXAxisLength;
    if (m_bAxesRotated) {
        // With rotated axes X runs along the first band's height and Y along the plot's width, and
        // only the first position gets Y scales. The band length must be stored already, so
        // LayoutAxisBands comes first.
        const vx::ShownPos first{0};
        m_dXUnitsToLogical = ScaleOf(m_anYAxisLength[first], m_dXSpan, m_dXUnitsToLogical);
        if (m_bAnyLeftY) m_adYScale[first] = ScaleOf(length, m_adYSpan[0], m_adYScale[first]);
        if (m_bAnyRightY) m_adRightYScale[first] = ScaleOf(length, m_adRightYSpan[0], m_adRightYScale[first]);
        return;
    }
    if (m_bHasBottomX) m_dXUnitsToLogical = ScaleOf(length, m_dXSpan, m_dXUnitsToLogical);
    if (m_bHasTopX) m_dTopXScale = ScaleOf(length, m_dTopXSpan, m_dTopXScale);
    // One index walks all the extra-axis arrays, so the others need at least the length of
    // m_adExtraXScale.
    for (size_t i = 0; i < m_adExtraXScale.size(); ++i) {
        m_adExtraXScale[i] = ScaleOf(length, m_adExtraXSpan[i], m_adExtraXScale[i]);
        m_adExtraTopXScale[i] = ScaleOf(length, m_adExtraTopXSpan[i], m_adExtraTopXScale[i]);
    }
    for (int k = 0; k < ShownAxisCount(); ++k) {
        const vx::ShownPos pos{k};
        m_anYAxisLength[pos] = m_arcAxisArea[pos].Height();
        const double axisLength = m_anYAxisLength[pos];
        if (m_abHasLeftY[pos]) m_adYScale[pos] = ScaleOf(axisLength, m_adYSpan[size_t(k)], m_adYScale[pos]);
        if (m_abHasRightY[pos])
            m_adRightYScale[pos] = ScaleOf(axisLength, m_adRightYSpan[size_t(k)], m_adRightYScale[pos]);
    }
}

void BaseGrph::FitPlotToAspect() {
    RECT& rc = m_rcPlot;
    const float w = float(rc.right - rc.left), h = float(rc.bottom - rc.top);
    const float target = m_fAspectRatio;
    // A plot without area or a device without aspect has no ratio to keep.
    if (w <= 0.0f || h <= 0.0f || !(m_fAspect > 0.0f) || !(target > 0.0f) || !std::isfinite(target)) return;
    // Both ratios are height over width, and the plot only shrinks, evenly from two opposite
    // sides. At device aspect 1 and target 0.5, a plot of 400 by 100 has 0.25 and loses 100 each
    // at left and right; one of 200 by 200 has 1 and loses 50 each at top and bottom.
    const float current = 1.0f / (w / h * m_fAspect);
    if (target >= current) {
        const int d = int((w - current / target * w) * 0.5f);
        rc.left += d;
        rc.right -= d;
    } else {
        const int d = int((h - target / current * h) * 0.5f);
        rc.top += d;
        rc.bottom -= d;
    }
}
