// Bars of one shown axis (BaseGrph::PlotBars): the subsets and points that
// take part, the width of a point's cluster and of its slots, and the
// rectangle of every bar in the six modes, stacked ones on running heights
// of this routine's own; bar_drawing.cpp draws each rectangle.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/data_cells.h"
#include "graph2d/plot/bar_drawing.h"
#include "graph2d/plot/bar_width.h"
#include "graph2d/plot/line_class_width.h"
#include "render/gdi_cache_scope.h"
#include "render/image_frame.h"
#include "render/pixel_snap.h"
#include "render/shaded_bar.h"
#include "render/truncated_product.h"
#include "vxgraphs.h"

namespace {

constexpr int kModes = 6;
// Clusters narrower than this share of the image are widened.
constexpr double kHairline = vx::FloatConstant(0.0004f);
constexpr double kHairlineWidening = 3.25;
constexpr double kMin3DCluster = 3.0;
constexpr float kOffsetFraction = 0.002f;
constexpr int kDepthFactor = 4;
constexpr double kSnapBarWidth = 0.99;
constexpr float kRoundUpFraction = 0.4687f;
constexpr double kPercentTop = 100.0;
// Running totals this close above 100 percent end the stack at 100.
constexpr double kPercentEndLow = 99.0, kPercentEndHigh = 103.0;

bool IsHorizontal(int mode) { return mode >= 3; }
bool IsClustered(int mode) { return mode == 0 || mode == 3; }
bool IsPercent(int mode) { return mode == 2 || mode == 5; }
// The stacks whose negative parts run the other way.
bool IsSignedStack(int mode) { return mode == 1 || mode == 4; }

bool IsClusterCode(UINT method) { return method == VXPM_BAR || method == VXPM_HORZBAR; }
bool IsStackCode(UINT method, bool horizontal) {
    if (horizontal) return method == VXPM_HORZBARSTACKED || method == VXPM_HORZBARSTACKEDPERCENT;
    return method == VXPM_BARSTACKED || method == VXPM_BARSTACKEDPERCENT;
}

// v held inside [lo, hi]; a value that is not a number takes lo.
double Held(double v, float lo, float hi) { return v >= double(lo) ? std::min(v, double(hi)) : double(lo); }

void FitStack(std::vector<float>& stack, size_t size) {
    if (stack.size() != size) stack.assign(size, 0.0f);
}

void ReleaseStack(std::vector<float>& stack) { std::vector<float>().swap(stack); }

// The axes one subset's bars are placed on.
struct BarAxes {
    double xMin = 0.0, xScale = 1.0;
    bool xLog = false;
    double yMin = 0.0, yMax = 0.0, yScale = 1.0;
    bool yLog = false;
};

// The subset being drawn: its position in the axis's list and its slot.
struct SubsetStep {
    int i = 0;
    UINT subset = 0;
    int slot = 0;  // k, 1-based
    BarAxes axes;
};

// The point being drawn: its place in the view, data cell and X offset x'.
struct PointStep {
    int j = 0;
    int point = 0;
    size_t cell = 0;
    double x = 0.0;
};

class BarPlot {
public:
    BarPlot(BaseGrph& g, CDC* dc, int nPos, int nMode);
    void Run();
    // Per-subset methods draw a later stack of this orientation on the axis.
    bool StacksStillNeeded() const;

private:
    void PickColors();
    void SizeSymbols();
    double ClusterHalfWidth();
    void DivideSlots(double clusterWidth);
    int CountSlots();
    void FindGroup();
    void SetOffsets();
    void SetNeighbourRule();
    void RunPass(int from, int to);
    bool Skips(int i, UINT subset) const;
    BarAxes AxesOf(UINT subset) const;
    void PlotPoint(const SubsetStep& s, int j, bool baseDue);
    std::optional<double> XOf(int j, int point, size_t cell, const BarAxes& a);
    bool Step(double v, bool base, const SubsetStep& s, const PointStep& at);
    bool Admits(double v, const BarAxes& a, bool* negative);
    double Scaled(double v, const BarAxes& a, int point) const;
    bool PlaceCluster(double v, double scaled, bool base, const SubsetStep& s, const PointStep& at);
    bool PlaceStacked(double scaled, bool negative, bool base, const SubsetStep& s, const PointStep& at);
    std::pair<int, int> CategoryExtent(int c, float u) const;
    void Draw(const SubsetStep& s, const PointStep& at, bool negative);
    bool OpensZeroLine(int i, int point) const;
    bool IsDrawable(double v) const;

    double YAt(size_t cell) const { return yDouble_ ? yd_.At(cell) : yf_.At(cell); }
    double XAt(size_t cell) const { return xDouble_ ? xd_.At(cell) : xf_.At(cell); }
    int HeldX(double v) const { return int(Held(v, g_.m_afPixelClamp[0], g_.m_afPixelClamp[1])); }
    int HeldY(double v) const { return int(Held(v, g_.m_afPixelClamp[2], g_.m_afPixelClamp[3])); }

    BaseGrph& g_;
    const int mode_;
    const vx::ShownPos pos_;
    const size_t axis_;
    const NCUIntArray& subsets_;
    const int n_;
    const vx::CellLayout layout_;
    const bool graph_, histogram_, perSubset_;
    const int points_;
    const float ux_, uy_;
    const bool zBase_, floating_, barsFromZero_;
    const CRect plot_, area_;
    const bool yDouble_, xDouble_;
    const vx::Cells<const float> yf_, xf_, zf_;
    const vx::Cells<const double> yd_, xd_;

    vx::BarCallLook look_;
    std::vector<COLORREF> colors_;
    double half_ = 0.0;  // H
    double slot_ = 0.0;  // S
    int slotsBefore_ = 0;  // k0
    int first_ = 0, last_ = -1;
    bool snap_ = false;
    std::optional<vx::BarDrawing> drawing_;

    int edge_ = 0;  // E
    int base_ = 0;  // B
    RECT rect_{};
};

BarPlot::BarPlot(BaseGrph& g, CDC* dc, int nPos, int nMode)
    : g_(g),
      mode_(nMode),
      pos_(vx::ShownPos(nPos)),
      axis_(g.m_aShownAxes.GetAt(nPos)),
      subsets_(g.m_aShownAxisSubsets[pos_]),
      n_(subsets_.GetSize()),
      layout_(vx::CellLayoutOf(g)),
      graph_(g.m_wObjectType == VXOT_GRAPH),
      histogram_(g.m_bHistogram != 0),
      perSubset_(g.m_aSubsetPlottingMethod.GetSize() > 0),
      points_(std::max(histogram_ ? g.m_nHistogramBins : g.PointsInView(), 0)),
      ux_(vx::UnitsPerPixelX(g)),
      uy_(vx::UnitsPerPixelY(g)),
      zBase_(IsSignedStack(nMode) && g.m_bNoStackedArea),
      floating_(IsClustered(nMode) && g.m_bFloatingBars),
      barsFromZero_(g.m_abBarsFromZero[axis_] != 0),
      plot_(g.m_rcPlot),
      area_(g.m_arcAxisArea[pos_]),
      yDouble_(g.m_bYDouble != 0),
      xDouble_(g.m_bXDouble != 0),
      yf_(std::as_const(g.m_afYData)),
      xf_(std::as_const(g.m_afXData)),
      zf_(std::as_const(g.m_afZData)),
      yd_(std::as_const(g.m_adYData)),
      xd_(std::as_const(g.m_adXData)) {
    look_.mode = nMode;
    look_.pos = pos_;
    look_.threeD = g.m_nDataShadows == VXDS_3D && points_ <= g.m_nMax3DBarPoints;
    look_.shadingThreshold = vx::ShadingThreshold(g);
    PickColors();
    SizeSymbols();
    DivideSlots(2.0 * ClusterHalfWidth());
    FindGroup();
    SetOffsets();
    SetNeighbourRule();
    if (!IsClustered(mode_)) {
        const size_t size = n_ != 1 ? 1 : size_t(points_);
        FitStack(g.m_afBarStackPos, size);
        if (IsSignedStack(mode_)) FitStack(g.m_afBarStackNeg, size);
    }
    drawing_.emplace(g, dc, look_);
}

// One colour per subset of the axis, drawn or not, so that the monochrome
// greys follow the list.
void BarPlot::PickColors() {
    const bool mono = g_.m_nViewingStyle != VXVS_COLOR;
    for (int k = 0; k < n_; ++k)
        colors_.push_back(mono ? g_.NextSubsetColor() : COLORREF(g_.m_acrSubsetColors.GetAt(int(subsets_.GetAt(k)))));
}

void BarPlot::SizeSymbols() {
    const int w = std::max(vx::LineClassWidth(g_), 1);
    g_.LineWidthToExtents(&look_.symbolX, &look_.symbolY, w);
    vx::SnapSizeToPixels(g_, &look_.symbolX, &look_.symbolY);
}

// H, with the Graph's bar width held to 0.25..1.5 and stored back; hairline
// clusters are widened before the on-screen rule.
double BarPlot::ClusterHalfWidth() {
    half_ = vx::NominalBarHalfWidth(g_);
    if (!(g_.m_nTargetWidth && g_.m_nTargetHeight) && half_ / g_.m_nImageWidth < kHairline) half_ *= kHairlineWidening;
    half_ = vx::OnScreenBarHalfWidth(g_, half_);
    if (2.0 * half_ < kMin3DCluster) look_.threeD = false;
    return half_;
}

// S: the cluster shared among its bars, and with per-subset methods k0.
void BarPlot::DivideSlots(double clusterWidth) {
    slot_ = clusterWidth;
    const int slots = perSubset_ ? CountSlots() : 0;
    const bool divides = !histogram_ && (IsClustered(mode_) || ((mode_ == 1 || mode_ == 2) && perSubset_));
    if (divides) {
        int comparison = 0;
        for (int q = 0; q < n_; ++q) comparison += g_.m_aComparisonSubsets[axis_].Contains(subsets_.GetAt(q));
        if (g_.m_bCurComparisonAsNormal && n_ > 0)
            slot_ = clusterWidth / n_;
        else if (!g_.m_bCurComparisonAsNormal && n_ != comparison)
            slot_ = clusterWidth / (n_ - comparison);
        if (slots != 0) slot_ = clusterWidth / slots;
    }
    if (slot_ < 1.0) {
        slot_ = 1.0;
        half_ = 0.5;
    }
    look_.slot = slot_;
}

// Each bar subset of the axis takes a slot of the cluster and the stacked
// subsets one together, at the first of them; the slots that begin before
// the group this call draws go into k0.
int BarPlot::CountSlots() {
    int slots = 0;
    bool stackCounted = false;
    for (int q = 0; q < n_; ++q) {
        const UINT method = vx::MethodOfCode(g_.m_aSubsetPlottingMethod.GetAt(int(subsets_.GetAt(q))));
        const bool stack = IsStackCode(method, false);
        if (!IsClusterCode(method) && !(stack && !stackCounted)) continue;
        stackCounted = stackCounted || stack;
        ++slots;
        if (q < g_.m_nPlottedSubsetPos) ++slotsBefore_;
    }
    return slots;
}

// Without per-subset methods every subset of the axis; with them the
// subset at m_nPlottedSubsetPos and those after it with the same code,
// modifier included, whose count goes back in m_nGroupSubsets.
void BarPlot::FindGroup() {
    if (g_.m_nPlottedSubsetPos < 0) {
        first_ = 0;
        last_ = n_ - 1;
        return;
    }
    first_ = g_.m_nPlottedSubsetPos;
    int count = 1;
    while (first_ + count < n_ &&
           int(g_.m_aSubsetPlottingMethod.GetAt(int(subsets_.GetAt(first_ + count)))) == g_.m_nGroupMethod)
        ++count;
    g_.m_nGroupSubsets = count;
    last_ = std::min(first_ + count, n_) - 1;
}

void BarPlot::SetOffsets() {
    const int b = int(std::min(slot_ / 2.0, double(kOffsetFraction) * g_.m_nLogicalWidth));
    look_.offsetBase = b;
    if (look_.threeD) {
        look_.depth = {kDepthFactor * b, -kDepthFactor * int(g_.m_fAspect * float(b))};
    } else {
        int dx = 0, dy = 0;
        g_.LineWidthToExtents(&dx, &dy, b);
        look_.depth = {dx, dy};
    }
}

// Neighbouring bars touch (snap) or their shared edge is rounded onto a
// pixel, so that no stray gap shows between them.
void BarPlot::SetNeighbourRule() {
    snap_ = (graph_ && g_.m_dBarWidth >= kSnapBarWidth) || (IsClustered(mode_) && n_ >= 2);
    if (!graph_) return;
    const double u = IsHorizontal(mode_) ? uy_ : ux_;
    if (2.0 * u > half_)
        snap_ = true;
    else if (3.0 * u > half_)
        look_.rounding = true;
}

void BarPlot::Run() {
    if (first_ > last_) return;
    if (n_ == 1) return RunPass(1, points_);
    for (int j = 1; j <= points_ && !g_.m_bStopDrawing; ++j) RunPass(j, j);
}

bool BarPlot::StacksStillNeeded() const {
    if (!perSubset_ || g_.m_bStopDrawing) return false;
    for (int q = last_ + 1; q < n_; ++q) {
        const UINT method = vx::MethodOfCode(g_.m_aSubsetPlottingMethod.GetAt(int(subsets_.GetAt(q))));
        if (IsStackCode(method, IsHorizontal(mode_))) return true;
    }
    return false;
}

void BarPlot::RunPass(int from, int to) {
    if (g_.m_bStopDrawing) return;
    drawing_->StartPass();
    if (!IsClustered(mode_) && n_ != 1) {
        g_.m_afBarStackPos[0] = 0.0f;
        if (IsSignedStack(mode_)) g_.m_afBarStackNeg[0] = 0.0f;
    }
    int k = slotsBefore_;
    for (int i = first_; i <= last_; ++i) {
        if (g_.m_bStopDrawing) return;
        const UINT subset = subsets_.GetAt(i);
        if (Skips(i, subset)) continue;
        const SubsetStep s{i, subset, ++k, AxesOf(subset)};
        drawing_->PrepareSubset(subset, colors_[size_t(i)]);
        for (int j = from; j <= to; ++j) {
            if (g_.m_bStopDrawing) return;
            // With the 3-D look the stack base is taken once, before the first point.
            PlotPoint(s, j, zBase_ && i == first_ && (!look_.threeD || j == from));
        }
    }
    if (IsClustered(mode_))
        edge_ = 0;
    else
        edge_ = IsHorizontal(mode_) ? rect_.bottom : rect_.right;
}

bool BarPlot::Skips(int i, UINT subset) const {
    const bool comparison = g_.m_aComparisonSubsets[axis_].Contains(subset);
    if (comparison && !(IsClustered(mode_) && g_.m_bCurComparisonAsNormal)) return true;
    if (!histogram_ || !g_.m_bCurComparisonAsNormal || !g_.m_paActiveSubsets) return false;
    return g_.m_aConstantSubsets.Contains(g_.m_paActiveSubsets->GetAt(i));
}

BarAxes BarPlot::AxesOf(UINT subset) const {
    bool rightY = IsClustered(mode_) && g_.m_aRightYSubsets[axis_].Contains(subset);
    bool topX = false;
    const UINT code = g_.m_aSubsetPlottingMethod.GetAt(int(subset));
    if (perSubset_ && code >= VXPM_RIGHTAXIS) {
        rightY = vx::CodeOnRightY(code);
        topX = vx::CodeOnTopX(code);
    }
    BarAxes a;
    if (topX)
        a.xMin = g_.m_dTopXMin, a.xScale = g_.m_dTopXScale, a.xLog = g_.m_bTopXLog != 0;
    else
        a.xMin = g_.m_dXDrawnMin, a.xScale = g_.m_dXUnitsToLogical, a.xLog = g_.m_bXLog != 0;
    if (rightY) {
        a.yMin = g_.m_adRightYMin[pos_], a.yMax = g_.m_adRightYMax[pos_];
        a.yScale = g_.m_adRightYScale[pos_], a.yLog = g_.m_abRightYLog[pos_] != 0;
    } else {
        a.yMin = g_.m_adYMin[pos_], a.yMax = g_.m_adYMax[pos_];
        a.yScale = g_.m_adYScale[pos_], a.yLog = g_.m_abYLog[pos_] != 0;
    }
    return a;
}

void BarPlot::PlotPoint(const SubsetStep& s, int j, bool baseDue) {
    const int point = histogram_ ? j - 1 : int(g_.m_pActivePoints->GetAt(j - 1));
    const size_t cell = histogram_ ? size_t(g_.m_nHistogramBins) * size_t(s.i) + size_t(j - 1)
                                   : layout_.Index(s.subset, size_t(point));
    drawing_->PreparePoint(cell);
    const std::optional<double> x = XOf(j, point, cell, s.axes);
    if (!x) return;
    const PointStep at{j, point, cell, *x};
    if (histogram_) {
        Step(g_.m_afHistogramCounts.GetAt(int(cell)), false, s, at);
        return;
    }
    // Floating bars start at the Z value; stacks on a Z base start on the
    // first row of the Z data.
    if (floating_ && !Step(zf_.At(cell), true, s, at)) return;
    if (baseDue) Step(zf_.At(size_t(point)), true, s, at);
    Step(YAt(cell), false, s, at);
}

// x' of the point, or nothing when it is not placed.
std::optional<double> BarPlot::XOf(int j, int point, size_t cell, const BarAxes& a) {
    double x = j;
    if (!histogram_ && !graph_) {
        x = XAt(cell);
        if (x == g_.m_dNullXValue) return std::nullopt;
    } else if (!histogram_ && g_.m_bPartialImage && g_.m_pSavedActivePoints) {
        const NCUIntArray& shown = *g_.m_pSavedActivePoints;
        x = double(point) - double(shown.GetAt(0)) + 1.0;
        if (x < 0.0 || x > double(shown.GetSize())) return std::nullopt;
    }
    if (!std::isfinite(x) || (a.xLog && x <= 0.0)) {
        edge_ = 0;
        return std::nullopt;
    }
    return (a.xLog ? std::log10(x) : x) - a.xMin;
}

// One step of a point: its bar, or with `base` set the base the bar starts
// from.  FALSE when the point is skipped.
bool BarPlot::Step(double v, bool base, const SubsetStep& s, const PointStep& at) {
    bool negative = false;
    if (!Admits(v, s.axes, &negative)) {
        edge_ = 0;
        return false;
    }
    const double scaled = Scaled(v, s.axes, at.point);
    if (IsClustered(mode_)) return PlaceCluster(v, scaled, base, s, at);
    return PlaceStacked(scaled, negative, base, s, at);
}

// Missing values, and zeros of bars from zero, are skipped, as are values
// without a place on the axis (not finite, or not positive on a log axis).
bool BarPlot::Admits(double v, const BarAxes& a, bool* negative) {
    if (!zBase_) {
        if (v == g_.m_dNullValue) return false;
        if (mode_ == 0 && barsFromZero_ && v == 0.0) return false;
        *negative = IsSignedStack(mode_) && v < 0.0;
    }
    return std::isfinite(v) && !(a.yLog && v <= 0.0);
}

double BarPlot::Scaled(double v, const BarAxes& a, int point) const {
    if (a.yLog) return std::log10(v) - a.yMin;
    if (IsPercent(mode_)) {
        const double sum = g_.m_pdPointBuffer && point < g_.m_nPoints ? g_.m_pdPointBuffer[point] : 0.0;
        return sum != 0.0 ? std::fabs(v) / sum * kPercentTop : 0.0;
    }
    return IsClustered(mode_) ? v - a.yMin : v;
}

bool BarPlot::PlaceCluster(double v, double scaled, bool base, const SubsetStep& s, const PointStep& at) {
    const BarAxes& a = s.axes;
    const double slotOffset = (s.slot - 1) * slot_;
    if (mode_ == 0) {
        const double left = a.xScale * at.x + plot_.left - half_ + slotOffset;
        if (!graph_ && (left + 2.0 * half_ < plot_.left || left > plot_.right)) {
            edge_ = 0;
            return false;
        }
        const int x1 = HeldX(left), y1 = HeldY(area_.bottom - scaled * a.yScale);
        if (base) {
            base_ = y1;
            return true;
        }
        std::tie(rect_.left, rect_.right) = CategoryExtent(x1, ux_);
        edge_ = rect_.right;
        if (floating_) {
            rect_.top = std::min(y1, base_), rect_.bottom = std::max(y1, base_);
        } else if (!barsFromZero_ || a.yLog) {
            rect_.top = y1, rect_.bottom = area_.bottom;
        } else if (!(a.yMin > 0.0 || a.yMax > 0.0)) {
            // Bars of an axis below zero hang from its top.
            rect_.top = area_.top, rect_.bottom = y1;
        } else if (a.yMin >= 0.0 && a.yMax >= 0.0) {
            rect_.top = y1, rect_.bottom = area_.bottom;
        } else {
            const int zero = HeldY(area_.bottom + a.yMin * a.yScale);
            rect_.top = v < 0.0 ? zero : y1, rect_.bottom = v < 0.0 ? y1 : zero;
        }
    } else {
        const int x1 = HeldX(scaled * a.yScale + plot_.left);
        const int y1 = HeldY(a.xScale * at.x + area_.top - half_ + slotOffset);
        if (base) {
            base_ = x1;
            return true;
        }
        std::tie(rect_.top, rect_.bottom) = CategoryExtent(y1, uy_);
        edge_ = rect_.bottom;
        if (floating_) {
            rect_.left = std::min(x1, base_), rect_.right = std::max(x1, base_);
        } else if (!barsFromZero_) {
            rect_.left = plot_.left, rect_.right = x1;
        } else if (!(a.yMin > 0.0 || a.yMax > 0.0)) {
            rect_.left = x1, rect_.right = plot_.right;
        } else if (a.yMin >= 0.0 && a.yMax >= 0.0) {
            rect_.left = plot_.left, rect_.right = x1;
        } else {
            const int zero = HeldX(plot_.left - a.yMin * a.yScale);
            rect_.left = v < 0.0 ? x1 : zero, rect_.right = v < 0.0 ? zero : x1;
        }
    }
    Draw(s, at, false);
    return true;
}

// The stacks grow from the zero line Z0: the positive parts on the running
// height m_afBarStackPos, the negative ones the other way on m_afBarStackNeg.
bool BarPlot::PlaceStacked(double scaled, bool negative, bool base, const SubsetStep& s, const PointStep& at) {
    const BarAxes& a = s.axes;
    const bool horizontal = IsHorizontal(mode_);
    const double e = horizontal ? Held(scaled * a.yScale, g_.m_afPixelClamp[0], g_.m_afPixelClamp[1])
                                : Held(scaled * a.yScale, g_.m_afPixelClamp[2], g_.m_afPixelClamp[3]);
    std::vector<float>& stack = negative ? g_.m_afBarStackNeg : g_.m_afBarStackPos;
    const size_t slot = n_ != 1 ? 0 : size_t(at.j - 1);
    if (slot >= stack.size()) return false;
    const double prev = stack[slot];
    stack[slot] = float(negative ? prev - e : prev + e);
    if (base) return true;
    const bool endsAt100 = IsPercent(mode_) && s.i == last_ &&
                           (std::trunc(e) + prev) / a.yScale > kPercentEndLow &&
                           (std::trunc(e) + prev) / a.yScale < kPercentEndHigh;
    if (!horizontal) {
        std::tie(rect_.left, rect_.right) = CategoryExtent(HeldX(a.xScale * at.x + plot_.left - half_), ux_);
        const double zero = area_.bottom + a.yMin * a.yScale;
        double top = negative ? zero + prev - e : zero - e - prev;
        if (endsAt100) top = zero - kPercentTop * a.yScale;
        rect_.top = HeldY(top);
        rect_.bottom = HeldY(negative ? zero + prev : zero - prev);
    } else {
        std::tie(rect_.top, rect_.bottom) = CategoryExtent(HeldY(a.xScale * at.x + area_.top - half_), uy_);
        const double zero = area_.left - a.yMin * a.yScale;
        double right = negative ? zero + e - prev : zero + e + prev;
        if (endsAt100) right = zero + kPercentTop * a.yScale;
        rect_.left = HeldX(negative ? zero - prev : zero + prev);
        rect_.right = HeldX(right);
    }
    Draw(s, at, negative);
    return true;
}

// Start and end of a bar along the category axis from its slot edge c: a
// bar that follows its neighbour starts at the neighbour's edge, or at that
// edge rounded onto the next pixel.
std::pair<int, int> BarPlot::CategoryExtent(int c, float u) const {
    const int end = c + int(slot_);
    if (edge_ != 0 && edge_ < c) {
        if (snap_) return {edge_, end};
        if (look_.rounding) {
            const float t = float(edge_) / u + 1.0f;
            const float at = t * u;
            return {int(t - std::floor(t) >= kRoundUpFraction ? std::ceil(at) : std::floor(at)), end};
        }
    }
    return {c, end};
}

void BarPlot::Draw(const SubsetStep& s, const PointStep& at, bool negative) {
    vx::BarToDraw bar{rect_, s.subset, at.point, negative, false};
    if (look_.threeD && negative) bar.zeroLineFace = OpensZeroLine(s.i, at.point);
    drawing_->Draw(bar);
}

// The first subset of the group with a drawable value at the point, when
// none of the group's values there is 0 or more.
bool BarPlot::OpensZeroLine(int i, int point) const {
    int first = -1;
    for (int q = first_; q <= last_; ++q) {
        const UINT subset = subsets_.GetAt(q);
        if (g_.m_aComparisonSubsets[axis_].Contains(subset)) continue;
        const double v = YAt(layout_.Index(subset, size_t(point)));
        if (!IsDrawable(v)) continue;
        if (v >= 0.0) return false;
        if (first < 0) first = q;
    }
    return first == i;
}

bool BarPlot::IsDrawable(double v) const {
    return v != g_.m_dNullValue && std::isfinite(v) && !(mode_ == 0 && barsFromZero_ && v == 0.0);
}

}  // namespace

void BaseGrph::PlotBars(int nPos, int nMode) {
    CDC* dc = vx::LayerDrawingDC(*this, m_pDataDC);
    bool keepStacks = false;
    if (dc && nPos >= 0 && nPos < ShownAxisCount() && nMode >= 0 && nMode < kModes) {
        const vx::GdiCacheScope caches(*this);
        BarPlot plot(*this, dc, nPos, nMode);
        plot.Run();
        keepStacks = plot.StacksStillNeeded();
    }
    if (!keepStacks) {
        ReleaseStack(m_afBarStackPos);
        ReleaseStack(m_afBarStackNeg);
    }
}
