/*
 * Decides what a finished zoom drag means and stores the result in the graph. Settling::Run turns
 * the two client points into logical corners, finds the axis areas they fall in and reads the axis
 * values there. Too small a box, corners in reversed areas or too few points end as a click.
 * Otherwise the values are stored either as a report of the corners or as zoom windows, together
 * with the axes that stay in view and their shares of the height. The steps build on each other's
 * members, so their order in Run matters.
 */
#include "graph2d/interact/zoom_release.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "graph2d/interact/axis_values.h"
#include "vxgraphs.h"

namespace vx {

namespace {

// A span this narrow does not narrow its axis.
constexpr double kNarrowestSpan = 0.00003;
constexpr int kScaledSpace = 5000;
// For the scaled space this is the same 4 % that kCornerMarginShare takes of other heights: 200 of
// 5000.
constexpr int kScaledCornerMargin = 200;
constexpr float kCornerMarginShare = 0.04f;
constexpr int kFewestZoomedPoints = 3;
constexpr float kLeastShareTotal = 0.99f;
constexpr float kMostShareTotal = 1.01f;

// The two ends of a range. For a dragged line min can be the larger one, and for a box over
// several areas the Y ends belong to different axes.
struct Pair {
    double min, max;
};

// One straight axis as drawn: its drawn range (decades when logarithmic)
// and its scale.
struct Drawn {
    // scale is the number of logical units to one axis unit, or to one decade on a logarithmic
    // axis.
    double min, max, scale;
    bool log;
};

Drawn BottomX(const BaseGrph& g) { return {g.m_dXDrawnMin, g.m_dXMax, g.m_dXUnitsToLogical, g.m_bXLog != 0}; }
Drawn TopX(const BaseGrph& g) { return {g.m_dTopXMin, g.m_dTopXMax, g.m_dTopXScale, g.m_bTopXLog != 0}; }
Drawn LeftY(const BaseGrph& g, ShownPos p) {
    return {g.m_adYMin[p], g.m_adYMax[p], g.m_adYScale[p], g.m_abYLog[p] != 0};
}
Drawn RightY(const BaseGrph& g, ShownPos p) {
    return {g.m_adRightYMin[p], g.m_adRightYMax[p], g.m_adRightYScale[p], g.m_abRightYLog[p] != 0};
}

// The value `units` logical units from the drawn minimum, held within the
// drawn range: decades on a logarithmic axis while zooming, else values.
double EndValue(const Drawn& a, double units, bool zooming, bool isMax) {
    // On an axis drawn from 0 at 20 logical units per unit, 300 units give 15. A scale of 0 gives
    // the minimum. Each end is checked against its own limit alone. A logarithmic axis at 2.5
    // decades stays 2.5 while zooming and is reported as about 316.
    const double u = a.min + (a.scale != 0.0 ? units / a.scale : 0.0);
    const double limit = isMax ? a.max : a.min;
    const bool beyond = isMax ? u > limit : u < limit;
    if (!a.log || zooming) return beyond ? limit : u;
    return std::pow(10.0, beyond ? limit : u);
}

double Span(const BaseGrph& g, const Pair& p, int exponent, bool log) {
    // Brings the span to the size of the numbers shown with the exponent: 0.02 at exponent 3
    // becomes 0.00002, which counts as too narrow.
    const double scaled = g.m_bExponentScalesData || log ? 1.0 : std::pow(10.0, -double(exponent));
    return std::abs((p.max - p.min) * scaled);
}

int ShownAxis(const BaseGrph& g, ShownPos p) { return int(g.m_aShownAxes.GetAt(int(p))); }

// A part of the stacked height in view, an equal part when it has none.
float Part(int total, int n, int units) { return total > 0 ? float(units) / float(total) : 1.0f / float(n); }

int ExponentOf(const std::array<int, 6>& exponents, int axis);

// The work of one release, built for a single call of Run. It holds references to the graph and
// the map, so both must outlive it. start_ and end_ are client points; everything from q1_ on is
// filled in by Run's steps.
class Settling {
public:
    Settling(BaseGrph& g, const ClientMap& map, POINT start, POINT end)
        : g_(g), map_(map), start_(start), end_(end), count_(g.ShownAxisCount()) {}

    ZoomRelease Run();

private:
    const CRect& Area(int i) const { return g_.m_arcAxisArea[ShownPos(i)]; }
    const CRect& PlotArea(int i) const { return g_.m_arcPlotArea[ShownPos(i)]; }
    bool Zooming() const { return g_.m_nDragMode == VXDM_ZOOM; }
    bool Rotated() const { return g_.m_bAxesRotated != 0; }
    void FindCorners();
    int CornerMargin() const;
    int UpperPosition(int y) const;
    int LowerPosition(int y) const;
    // X is measured from the left of the plot, or from its top when rotated. Y is measured up from
    // the bottom of the corner's own area, or from the left of the plot when rotated.
    double XUnits(POINT q) const { return Rotated() ? q.y - g_.m_rcPlot.top : q.x - g_.m_rcPlot.left; }
    double YUnits(POINT q, ShownPos p) const { return Rotated() ? q.x - g_.m_rcPlot.left : Area(int(p)).bottom - q.y; }
    Pair XPair(const Drawn& a, double lowUnits, double highUnits) const;
    Pair YPair(Drawn (*side)(const BaseGrph&, ShownPos), bool stackedMax) const;
    void SettleSpans();
    bool WholePoints();
    void StoreReport();
    void StoreZoom();
    void ZoomExtraXAxes();
    void KeepAxes();
    float KeptShare(const NCFloatArray& saved, int n, int i, float share, bool raise) const;
    void SetYWindows(int k, const Pair& left, const Pair& right);
    void KeepGroups(const NCFloatArray& saved);
    int GroupAt(int i) const;
    int FirstOfGroup(int group) const;
    // The height of an area's plot less that of the whole area.
    int Labels(int i) const { return PlotArea(i).Height() - Area(i).Height(); }
    void PageZoomedPoints();

    BaseGrph& g_;
    const ClientMap& map_;
    const POINT start_, end_;
    const int count_;
    POINT q1_{}, q2_{};  // upper-right and lower-left corners, logical units
    ShownPos p1_{}, p2_{};
    Pair x_{}, topX_{}, y_{}, rightY_{};
    int firstPoint_ = 0, pointCount_ = 0;
};

void Settling::FindCorners() {
    RECT r;
    if (g_.m_nDragMode == VXDM_LINE) {
        // A line keeps its direction instead of being sorted. With upright axes its start becomes
        // q1_ and its end q2_, so a line drawn to the right gives an x_ whose min is the larger
        // value.
        r = {end_.x, start_.y, start_.x, end_.y};
    } else {
        r = {std::min(start_.x, end_.x), std::min(start_.y, end_.y), std::max(start_.x, end_.x),
             std::max(start_.y, end_.y)};
    }
    // q1_ is the corner of the high ends and q2_ that of the low ends. Rotated X values grow down
    // the screen, so there q1_ is taken from the bottom and q2_ from the top.
    q1_ = map_.ToLogical({r.right, Rotated() ? r.bottom : r.top});
    q2_ = map_.ToLogical({r.left, Rotated() ? r.top : r.bottom});
    int minTop = 32000, maxBottom = -32000;
    for (int i = 0; i < count_; ++i) {
        minTop = std::min(minTop, int(Area(i).top));
        maxBottom = std::max(maxBottom, int(Area(i).bottom));
    }
    // The rubber band may end slightly outside the plot, so the corners are brought back to the
    // stacked areas before a position is looked up.
    q1_.y = std::max(q1_.y, minTop);
    q2_.y = std::min(q2_.y, maxBottom);
}

int Settling::CornerMargin() const {
    if (g_.m_nLogicalWidth == kScaledSpace) return kScaledCornerMargin;
    return int(float(g_.m_nLogicalHeight) * kCornerMarginShare);
}

// The upper corner belongs to an axis unless it lies within the margin
// above that axis's bottom; there it counts for the axis below.
int Settling::UpperPosition(int y) const {
    // With areas at 0..1000 and 1000..2000 and a margin of 200, y = 700 gives position 0. At 850
    // no area matches in the first loop, and the second one gives position 1.
    const int m = CornerMargin();
    for (int i = 0; i < count_; ++i)
        if (Area(i).top <= y && y <= Area(i).bottom - m) return i;
    for (int i = 0; i + 1 < count_; ++i)
        if (Area(i).bottom - m <= y && y <= Area(i + 1).top) return i + 1;
    return 0;
}

int Settling::LowerPosition(int y) const {
    // The margin reaches down past the bottom here, and the first match wins: with the same areas,
    // y = 1150 still belongs to position 0. Below all areas the last position is taken, and 0 when
    // there are none.
    const int m = CornerMargin();
    for (int i = 0; i < count_; ++i)
        if (Area(i).top <= y && y <= Area(i).bottom + m) return i;
    for (int i = 0; i + 1 < count_; ++i)
        if (Area(i).bottom <= y && y <= Area(i + 1).top + m) return i;
    return std::max(count_ - 1, 0);
}

Pair Settling::XPair(const Drawn& a, double lowUnits, double highUnits) const {
    if (g_.m_nZoomStyle == VXZS_VERTICAL) return {a.min, a.max};
    return {EndValue(a, lowUnits, Zooming(), false), EndValue(a, highUnits, Zooming(), true)};
}

// A horizontal box keeps the Y ranges; a stacked chart's left Y then
// keeps the top of the position that shows the percent axis.
Pair Settling::YPair(Drawn (*side)(const BaseGrph&, ShownPos), bool stackedMax) const {
    const ShownPos first = ShownPos(0);
    // The low end is read on the axis under the lower corner and the high end on the axis under
    // the upper one. Over several areas the pair is therefore no range of a single axis; KeepAxes
    // and KeepGroups join each end with the other limit of its own axis.
    const Drawn low = side(g_, p2_), high = side(g_, p1_);
    if (g_.m_nZoomStyle == VXZS_HORIZONTAL) {
        if (!stackedMax || !g_.m_bStacked) return {low.min, high.max};
        return {low.min, side(g_, PositionOfAxis(g_, g_.m_nPercentAxis)).max};
    }
    Drawn lowAxis = low, highAxis = high;
    // With rotated axes the scale of the first position serves for all of them.
    if (Rotated()) lowAxis.scale = highAxis.scale = side(g_, first).scale;
    return {EndValue(lowAxis, YUnits(q2_, p2_), Zooming(), false), EndValue(highAxis, YUnits(q1_, p1_), Zooming(), true)};
}

int ExponentOf(const std::array<int, 6>& exponents, int axis) {
    // The cast turns a negative axis into a huge index, so it too gives 0.
    return size_t(axis) < exponents.size() ? exponents[size_t(axis)] : 0;
}

void Settling::SettleSpans() {
    const bool line = g_.m_nDragMode == VXDM_LINE;
    const int upperAxis = ShownAxis(g_, p1_);
    // A span is measured just when both corners lie on one axis, since ends from two axes cannot
    // be compared. Lines are left out because a level or upright line is a valid report.
    const bool oneAxis = p1_ == p2_;
    if (!line && oneAxis && Span(g_, y_, ExponentOf(g_.m_anYExponent, upperAxis), LeftY(g_, p1_).log) <= kNarrowestSpan)
        y_ = {LeftY(g_, p2_).min, LeftY(g_, p1_).max};
    if (!line && oneAxis &&
        Span(g_, rightY_, ExponentOf(g_.m_anRightYExponent, upperAxis), RightY(g_, p1_).log) <= kNarrowestSpan)
        rightY_ = {RightY(g_, p2_).min, RightY(g_, p1_).max};
    const Drawn x = BottomX(g_);
    // With a date mode the width limit does not apply; just an empty span, a line's included,
    // falls back to the drawn range.
    if (!g_.m_nDateMode) {
        if (!line && Span(g_, x_, g_.m_nXExponent, x.log) <= kNarrowestSpan && !g_.m_bCustomXGridNumbers)
            x_ = {x.min, x.max};
    } else if (x_.min == x_.max) {
        x_ = {x.min, x.max};
    }
    const Drawn top = TopX(g_);
    if (!line && Span(g_, topX_, g_.m_nTopXExponent, top.log) <= kNarrowestSpan) topX_ = {top.min, top.max};
}

// The Graph zooms to whole points: those the box covers, within the points
// in view.
bool Settling::WholePoints() {
    // A box over 2.3..7.8 covers points 3 to 7, which makes 5; one over 2.3..4.9 leaves 2 and is
    // refused. The clamp keeps the later casts to int within range.
    const double first = std::ceil(std::clamp(x_.min, -1e9, 1e9));
    double last = std::min(std::floor(std::clamp(x_.max, -1e9, 1e9)), double(g_.m_nPoints));
    // Places on a page count from 1, so with 100 points and point 96 first in view the last place
    // is 5.
    if (g_.m_bScrollPoints) last = std::min(last, double(g_.m_nPoints) - double(g_.m_nFirstPointInView) + 1.0);
    firstPoint_ = int(first);
    pointCount_ = int(last - first) + 1;
    return pointCount_ >= kFewestZoomedPoints;
}

// Paged Graph points are reported by their numbers, not their places on the page.
void Settling::StoreReport() {
    // With point 21 first in view, place 3 on the page is reported as 23.
    const double shift = g_.m_wObjectType == VXOT_GRAPH && g_.m_bScrollPoints ? g_.m_nFirstPointInView - 1.0 : 0.0;
    g_.m_adDragX = {x_.min + shift, x_.max + shift};
    g_.m_adDragTopX = {topX_.min, topX_.max};
    g_.m_adDragY = {y_.min, y_.max};
    g_.m_adDragRightY = {rightY_.min, rightY_.max};
}

void Settling::StoreZoom() {
    g_.m_dXZoomMin = x_.min, g_.m_dXZoomMax = x_.max;
    g_.m_dTopXZoomMin = topX_.min, g_.m_dTopXZoomMax = topX_.max;
    // Window 0 gets the plain corner values first. They stand when a single area remains;
    // otherwise KeepAxes writes it again for the top area.
    SetYWindows(0, y_, rightY_);
    if (g_.m_wObjectType == VXOT_SGRAPH) ZoomExtraXAxes();
    KeepAxes();
    if (g_.m_wObjectType == VXOT_GRAPH) PageZoomedPoints();
    // Set last, because PageZoomedPoints saves the undo values while the flag is still down.
    g_.m_bZoomed = TRUE;
}

// k counts the areas that remain after the zoom, from 0 at the top, and not the positions shown
// before it.
void Settling::SetYWindows(int k, const Pair& left, const Pair& right) {
    g_.m_adYZoomMin[size_t(k)] = left.min, g_.m_adYZoomMax[size_t(k)] = left.max;
    if (k != 0 && !g_.m_bAnyRightY) return;
    g_.m_adRightYZoomMin[size_t(k)] = right.min, g_.m_adRightYZoomMax[size_t(k)] = right.max;
}

// The extra X axes keep the parts of their ranges the box kept of the X axis.
void Settling::ZoomExtraXAxes() {
    const double range = g_.m_dXMax - g_.m_dXDrawnMin;
    // Fractions are measured down from the maximum. For X drawn 0..100 and a box 20..70, fMax is
    // 0.3 and fMin is 0.8, so an extra axis 0..10 gets the window 2..7.
    const float fMax = range != 0.0 ? float((g_.m_dXMax - x_.max) / range) : 1.0f;
    const float fMin = range != 0.0 ? float((g_.m_dXMax - x_.min) / range) : 1.0f;
    for (size_t k = 0; k < size_t(kExtraAxisCount); ++k) {
        const EXTRAAXISINFO& bottom = g_.m_aExtraXAxis[k];
        const EXTRAAXISINFO& top = g_.m_aExtraTopXAxis[k];
        g_.m_adExtraXZoomMax[k] = bottom.fMax - (bottom.fMax - bottom.fMin) * fMax;
        g_.m_adExtraXZoomMin[k] = bottom.fMax - (bottom.fMax - bottom.fMin) * fMin;
        g_.m_adExtraTopXZoomMax[k] = top.fMax - (top.fMax - top.fMin) * fMax;
        g_.m_adExtraTopXZoomMin[k] = top.fMax - (top.fMax - top.fMin) * fMin;
    }
}

// A further zoom keeps an area no larger (the top one) or no smaller (the
// others) than the share it had, while the areas are as many as before.
float Settling::KeptShare(const NCFloatArray& saved, int n, int i, float share, bool raise) const {
    if (saved.GetSize() != n) return share;
    const float before = saved.GetAt(i);
    return raise ? std::max(share, before) : std::min(share, before);
}

void Settling::KeepAxes() {
    // The shares of an earlier zoom go before the working ones. They are copied because the array
    // they come from may be the one cleared just below.
    const NCFloatArray& from = g_.m_aZoomAxisProportions.GetSize() ? g_.m_aZoomAxisProportions : g_.m_aWorkingAxisProportions;
    NCFloatArray saved;
    for (int i = 0; i < from.GetSize(); ++i) saved.Add(from.GetAt(i));
    g_.m_aZoomAxes.RemoveAll();
    g_.m_aZoomAxisProportions.RemoveAll();
    if (g_.m_aShownGroups.GetSize() != 0) {
        KeepGroups(saved);
        return;
    }
    const int first = int(p1_), last = int(p2_);
    if (first == last) {
        g_.m_aZoomAxes.Add(UINT(ShownAxis(g_, p1_)));
        g_.m_aZoomAxisProportions.Add(1.0f);
        return;
    }
    const int boxTop = std::max(q1_.y, int(Area(first).top)), boxBottom = std::min(q2_.y, int(Area(last).bottom));
    // Each share is the height in view over the full plot heights. For plots of 1000 each without
    // labels and a box from 400 to 1500, the parts are 600 / 2000 = 0.3 and 500 / 2000 = 0.25,
    // before KeptShare compares them with the saved ones.
    int total = 0;
    for (int i = first; i <= last; ++i) total += PlotArea(i).Height();
    const int n = last - first + 1;
    float sum = 0.0f;
    for (int i = first; i <= last; ++i) {
        const ShownPos p = ShownPos(i);
        const int k = i - first;
        g_.m_aZoomAxes.Add(UINT(ShownAxis(g_, p)));
        const Drawn l = LeftY(g_, p), r = RightY(g_, p);
        float share;
        if (i == first) {
            share = KeptShare(saved, n, i, Part(total, n, Area(i).bottom - boxTop + Labels(i)), false);
            // The top area is cut at its upper end and keeps its own minimum; the bottom area is
            // the reverse, and those between keep their whole range.
            SetYWindows(k, {l.min, y_.max}, {r.min, rightY_.max});
        } else if (i == last) {
            share = KeptShare(saved, n, i, Part(total, n, boxBottom - Area(i).top + Labels(i)), true);
            SetYWindows(k, {y_.min, l.max}, {rightY_.min, r.max});
        } else {
            share = KeptShare(saved, n, i, Part(total, n, PlotArea(i).Height()), true);
            SetYWindows(k, {l.min, l.max}, {r.min, r.max});
        }
        g_.m_aZoomAxisProportions.Add(share);
        sum += share;
    }
    NormalizeShares(g_.m_aZoomAxisProportions, sum);
}

// The window of an axis that keeps the part of its range between
// fractions fLow and fHigh down from its drawn maximum.
Pair Fractions(const Drawn& a, float fLow, float fHigh) {
    const double range = a.max - a.min;
    return {a.max - range * fLow, a.max - range * fHigh};
}

// 0 at the drawn maximum and 1 at the minimum, the measure Fractions takes back. An empty range
// gives 0 instead of a division by zero.
float DownFrom(const Drawn& a, double v) { return a.max != a.min ? float((a.max - v) / (a.max - a.min)) : 0.0f; }

// With axis groups the shares belong to the groups: the first axis of a
// group takes its group's share, and the other axes of the group keep the
// same part of their ranges as the box kept of the first.
void Settling::KeepGroups(const NCFloatArray& saved) {
    const int first = int(p1_);
    const int topGroup = GroupAt(first), bottomGroup = GroupAt(int(p2_));
    int last = int(p2_);
    // LowerPosition stops at the first position that matches, so the other axes of the bottom
    // group are added here: a group of 3 found at position 2 moves last to 4, as far as the limits
    // allow.
    if (bottomGroup != topGroup || first == last) {
        const int size = bottomGroup >= 0 ? g_.m_aShownGroupAxes[ShownPos(bottomGroup)].GetSize() : 1;
        last = std::min({last + size - 1, kAxisAreaCount - 1, count_ - 1});
    }
    const int boxTop = std::max(q1_.y, int(Area(FirstOfGroup(topGroup)).top));
    const int boxBottom = std::min(q2_.y, int(Area(FirstOfGroup(bottomGroup)).bottom));
    int total = 0;
    // Axes of a group share its height, so it is counted at the group's first position alone.
    for (int i = first; i <= last; ++i)
        if (i == first || GroupAt(i) != GroupAt(i - 1)) total += PlotArea(i).Height();
    const int groups = bottomGroup - topGroup + 1;
    const bool horizontal = g_.m_nZoomStyle == VXZS_HORIZONTAL;
    const Drawn upper = LeftY(g_, p1_), lower = LeftY(g_, p2_), lowerRight = RightY(g_, p2_);
    // Taken on the left axes and used for left and right windows alike. fTop and fBottom refer to
    // the axis under the upper corner, fLower to the one under the lower corner.
    const float fTop = DownFrom(upper, y_.max), fBottom = DownFrom(upper, y_.min), fLower = DownFrom(lower, y_.min);
    float sum = 0.0f;
    for (int i = first; i <= last; ++i) {
        const ShownPos p = ShownPos(i);
        const int k = i - first, group = GroupAt(i);
        const bool head = i == first || GroupAt(i - 1) != group;
        g_.m_aZoomAxes.Add(UINT(ShownAxis(g_, p)));
        const Drawn l = LeftY(g_, p), r = RightY(g_, p);
        // Stays empty for the further axes of a group. m_aZoomAxes thus gets an entry per axis,
        // but m_aZoomAxisProportions one per group.
        std::optional<float> share;
        if (topGroup == bottomGroup) {
            if (i == first) share = Part(total, groups, Area(i).bottom - boxTop + Labels(i));
            if (i == first) SetYWindows(k, y_, rightY_);
            else SetYWindows(k, Fractions(l, fBottom, fTop), Fractions(r, fBottom, fTop));
        } else if (group == topGroup) {
            if (head) share = Part(total, groups, Area(i).bottom - boxTop + Labels(i));
            if (head && horizontal) share = KeptShare(saved, groups, topGroup, *share, false);
            if (head) SetYWindows(k, {l.min, y_.max}, {r.min, rightY_.max});
            else SetYWindows(k, {l.min, Fractions(l, 0.0f, fTop).max}, {r.min, Fractions(r, 0.0f, fTop).max});
        } else if (group == bottomGroup) {
            if (head) share = Part(total, groups, boxBottom - Area(i).top + Labels(i));
            if (head && horizontal) share = KeptShare(saved, groups, bottomGroup, *share, true);
            if (head) SetYWindows(k, {y_.min, lower.max}, {rightY_.min, lowerRight.max});
            else SetYWindows(k, {Fractions(l, fLower, 0.0f).min, l.max}, {Fractions(r, fLower, 0.0f).min, r.max});
        } else {
            if (head) share = Part(total, groups, PlotArea(i).Height());
            // The number of shares added so far is the index of this group's share, since the
            // groups above have each added one.
            if (head && horizontal) share = KeptShare(saved, groups, g_.m_aZoomAxisProportions.GetSize(), *share, true);
            SetYWindows(k, {l.min, l.max}, {r.min, r.max});
        }
        if (!share) continue;
        const float capped = std::min(*share, 1.0f);
        g_.m_aZoomAxisProportions.Add(capped);
        sum += capped;
    }
    NormalizeShares(g_.m_aZoomAxisProportions, sum);
}

int Settling::GroupAt(int i) const { return ShownGroupOf(g_, g_.m_aShownAxes.GetAt(i)); }

int Settling::FirstOfGroup(int group) const {
    for (int i = 0; i < count_; ++i)
        if (GroupAt(i) == group) return i;
    return 0;
}

void Settling::PageZoomedPoints() {
    const bool paged = g_.m_bScrollPoints != 0;
    // firstPoint_ is a place on the page: with point 21 first in view, place 3 becomes point 23.
    const int newFirst = paged ? g_.m_nFirstPointInView + firstPoint_ - 1 : firstPoint_;
    const int step = paged && g_.m_hWnd ? ::GetScrollPos(g_.m_hWnd, g_.PointBar()) : 0;
    if (g_.m_nZoomStyle != VXZS_HORIZONTAL && g_.m_nZoomStyle != VXZS_BOTH) return;
    // A zoom within a zoom leaves the undo values alone, so they still describe the view before
    // the first one.
    if (!g_.m_bZoomed) {
        g_.m_nUndoFirstPoint = g_.m_nFirstPointInView;
        g_.m_nUndoPointsPerPage = g_.m_nPointsPerPage;
        g_.m_nUndoCustomPointsPerPage = g_.m_bUseCustomSet ? g_.m_nCustomPointsPerPage : g_.m_nPointsPerPage;
    }
    g_.m_nPointsPerPage = g_.m_nCustomPointsPerPage = pointCount_;
    g_.m_nFirstPointInView = newFirst;
    g_.m_nScrollStep = step;
}

ZoomRelease Settling::Run() {
    // A box is a click as soon as one side is below the minimum; a line may have any length.
    if (g_.m_nDragMode != VXDM_LINE && (std::abs(start_.x - end_.x) < g_.m_szMinZoomBox.cx ||
                                        std::abs(start_.y - end_.y) < g_.m_szMinZoomBox.cy))
        return ZoomRelease::kClick;
    FindCorners();
    p1_ = ShownPos(UpperPosition(q1_.y));
    g_.m_nLastZoomAxis = ShownAxis(g_, p1_);
    p2_ = ShownPos(LowerPosition(q2_.y));
    // A small box across a border can come out reversed: with areas 0..1000 and 1000..2000 and a
    // margin of 200, corners at 850 and 1150 give positions 1 and 0. The axis stored just above
    // stays changed in that case.
    if (int(p2_) < int(p1_)) return ZoomRelease::kClick;
    g_.m_nZoomSetting = ShownAxis(g_, p2_);
    const double left = g_.m_rcPlot.left;
    x_ = XPair(BottomX(g_), XUnits(q2_), XUnits(q1_));
    topX_ = XPair(TopX(g_), q2_.x - left, q1_.x - left);
    y_ = YPair(&LeftY, true);
    rightY_ = YPair(&RightY, false);
    SettleSpans();
    // WholePoints also sets firstPoint_ and pointCount_, which PageZoomedPoints needs, so it must
    // run before StoreZoom.
    if (Zooming() && g_.m_wObjectType == VXOT_GRAPH && !WholePoints()) return ZoomRelease::kClick;
    if (!Zooming()) {
        StoreReport();
        return ZoomRelease::kReport;
    }
    StoreZoom();
    return ZoomRelease::kZoom;
}

}  // namespace

void NormalizeShares(NCFloatArray& shares, float sum) {
    const int n = shares.GetSize();
    if (n == 0 || (sum >= kLeastShareTotal && sum <= kMostShareTotal)) return;
    for (int i = 0; i < n; ++i)
        shares.SetAt(i, sum > 0.0f ? shares.GetAt(i) / sum : 1.0f / float(n));
}

ZoomRelease SettleZoomBox(BaseGrph& g, const ClientMap& map, POINT start, POINT end) {
    return Settling(g, map, start, end).Run();
}

}  // namespace vx
