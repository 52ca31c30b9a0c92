// Points of one shown axis (BaseGrph::PlotPoints): symbols or bubbles, with
// a fitted curve, a spline or a joining line by mode, drawn in a shadow
// pass, the main pass with hot spots and occupied rectangles, a mark pass
// and a pass of data labels and monochrome spacing symbols.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/data_cells.h"
#include "graph2d/plot/aspect_extents.h"
#include "graph2d/plot/data_labels.h"
#include "graph2d/plot/least_squares_fit.h"
#include "graph2d/plot/plotted_position.h"
#include "graph2d/plot/spline_window.h"
#include "graph2d/plot/subset_colors.h"
#include "platform/afx/gdi/cdc.h"
#include "render/gdi_cache_scope.h"
#include "render/image_frame.h"
#include "render/label_placement.h"
#include "render/pixel_snap.h"
#include "render/point_symbols.h"
#include "render/truncated_product.h"
#include "vxgraphs.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr int kMarkerSymbol = 3;  // solid circle, also the bubble
constexpr int kMonoSymbolStyle = 2;
constexpr int kScreenLogicalWidth = 2500;
constexpr int kFullLogicalWidth = 5000;
constexpr int kCoefficients = 11;

enum class Pass { kShadow, kMain, kMark, kLabel };

enum Mode { kSymbols = 0, kLastLineFit = 2, kLastFit = 4, kSplineOnly = 6, kJoined = 7 };

constexpr UINT kStoredFits = 14;      // subsets whose coefficients the host reads
constexpr size_t kStoredFitStride = 10;
constexpr double kNoPreviousX = 9.999e30;
constexpr double kGapTestOff = 1e30;
// Fewer than this many steps across the axis draw no curve.
constexpr double kFewestCurveSteps = 6500.0;

// A step this small against the span would take too many samples to draw;
// one that does not go forward would never end.
bool TooFineSteps(double step, double from, double to) {
    return !(step > 0.0 && step > std::abs((from - to) / kFewestCurveSteps));
}

// x = from, from + step, ... while x <= to, each counted from `from`, so
// that a step below the precision of x far from 0 still comes to an end.
template <class Visit>
void ForEachSample(double from, double to, double step, const BOOL& stop, Visit visit) {
    for (int i = 0; !stop; ++i) {
        const double x = from + double(i) * step;
        if (!(x <= to)) return;
        visit(x);
    }
}

POINT Midpoint(POINT a, POINT b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// Samples across the axis by the curve detail setting.
int CurveSamples(int detail) {
    switch (detail) {
    case 0: return 300;
    case 2: return 900;
    case 3: return 1200;
    case 4: return 2400;
    case 5: return 4800;
    default: return 500;
    }
}

// The symbol size basis by the line width class.
int SymbolBasis(const BaseGrph& g) {
    const int c = g.m_nLineWidthClass;
    const float fraction = c == 3 ? 0.001f : c == 0 ? 0.003f : c == 2 ? 0.007f : 0.0045f;
    return vx::TruncatedProduct(fraction, g.m_nLogicalWidth);
}

// Symbols never fall below one device pixel; on screen the minimum point
// setting lifts small ones to 1, 3 or 5 pixels (sizes up to 8 or 12 pixels
// come down to 3 or 5).
int WithPixelFloors(const BaseGrph& g, int basis) {
    const long long w = g.m_nLogicalWidth;
    const long long d =
        std::max(1, w == kFullLogicalWidth ? std::max(g.m_nImageWidth, g.m_nImageHeight) : g.m_nImageWidth);
    // basis / w below pixels / d, and w * pixels / d rounded up.
    const auto below = [&](long long pixels) { return basis * d < pixels * w; };
    const auto pixelsOf = [&](long long pixels) { return int((w * pixels + d - 1) / d); };
    if (below(1)) basis = pixelsOf(1);
    if (!g.GetSafeHwnd() && w >= kScreenLogicalWidth) return basis;
    switch (g.m_nPointPlotMode) {
    case 1: return below(1) ? pixelsOf(1) : basis;
    case 2: return below(8) ? pixelsOf(3) : basis;
    case 3: return below(12) ? pixelsOf(5) : basis;
    default: return basis;
    }
}

RECT AroundPoint(POINT at, int halfWidth, int halfHeight) {
    return {at.x - halfWidth, at.y - halfHeight, at.x + halfWidth, at.y + halfHeight};
}

class PointPlot {
public:
    PointPlot(BaseGrph& g, CDC* dc, int nPos, int mode);
    void Run();

private:
    void SetUpBubbles();
    void RunPass(Pass pass);
    void PlotSubset(int entry);
    bool Skipped(UINT subset) const;
    POINT OwnSizeShadow() const;
    void DrawCurve(std::vector<double>& coefficients);
    vx::VertexRun NewRun();
    template <class XCells, class YCells>
    void JoinPoints(const XCells& xs, const YCells& ys);
    void SelectSegmentColor(size_t cell);
    int FitDegree() const;
    bool FitsRelativeX() const;
    template <class XCells>
    std::optional<double> XOf(const XCells& xs, int k, int point, size_t cell) const;
    template <class XCells, class YCells>
    void DrawFit(const XCells& xs, const YCells& ys, std::vector<double>& c);
    void DrawPolynomial(const std::vector<double>& c, int degree);
    bool StepCurve(vx::VertexRun& run, double xo, double yo, bool restart = false);
    struct Spline;
    template <class XCells, class YCells>
    void DrawSpline(const XCells& xs, const YCells& ys);
    void DrawSplineWindow(Spline& spline, bool end, bool last);
    void DrawSplinePiece(Spline& spline, int b, int e);
    template <class XCells, class YCells>
    void MarkPoints(const XCells& xs, const YCells& ys);
    template <class XCells, class YCells>
    void MarkPoint(const XCells& xs, const YCells& ys, int k);
    std::pair<int, int> SymbolHalfSizes(int basis) const;
    std::optional<std::pair<int, int>> BubbleHalfSizes(size_t cell) const;
    void DrawAtPoint(int symbol, POINT at, int w, int h);
    void RecordMainPassRects(POINT at, int w, int h, int point);
    void RecordHotSpot(POINT at, int point);
    void DrawLabel(POINT at, int w, int h, const vx::DataLabelPoint& p);
    void DrawSpacingSymbol(POINT at, int w, int h, POINT resume);
    bool LabelPassWanted() const;
    bool MonoSymbols() const;

    BaseGrph& g_;
    CDC* dc_;
    const int pos_;
    const int mode_;
    const CRect area_;
    const vx::PointPlacer placer_;
    const vx::CellLayout layout_;
    const bool graph_;
    const int tolerance_;
    bool labels_ = false, bubbles_ = false;
    int labelHeight_ = 0, labelWidth_ = 0;
    std::vector<COLORREF> colors_;
    int symbolW_ = 0, symbolH_ = 0, markerW_ = 1, markerH_ = 1;
    POINT shadow_{};
    int spacing_ = 0;
    float bubbleFactor_ = 0.0f, zSpan_ = 1.0f;
    POINT lastSpacingSymbol_{};
    vx::OccupiedBoxes occupied_;

    // The pass and the subset.
    Pass pass_ = Pass::kMain;
    RECT lastHotSpot_{};
    UINT subset_ = 0;
    vx::SubsetAxes axes_;
    COLORREF color_ = kBlack;
    bool pointColors_ = false, pointSymbols_ = false;
    POINT last_{};
};

PointPlot::PointPlot(BaseGrph& g, CDC* dc, int nPos, int mode)
    : g_(g),
      dc_(dc),
      pos_(nPos),
      mode_(mode),
      area_(g.m_arcAxisArea[vx::ShownPos(nPos)]),
      placer_(g, nPos),
      layout_(vx::CellLayoutOf(g)),
      graph_(g.m_wObjectType == VXOT_GRAPH),
      tolerance_(g.m_nPlotTolerance / 10),
      occupied_(g, area_) {
    labels_ = !graph_ && g.m_bCurShowDataLabels;
    if (labels_) g.SelectDataLabelFont(&labelHeight_, &labelWidth_, dc);
    const size_t axis = g.m_aShownAxes.GetAt(nPos);
    bubbles_ = !graph_ && !g.m_bPlottingComparison && g.m_bAllowBubble && g.m_anCurPlottingMethod[axis] == VXPM_BUBBLE;
    const bool oneInk = !bubbles_ && g.m_anSubsetPointTypes.GetSize() >= g.m_nSubsets;
    colors_ = vx::SubsetColors(g, g.m_aShownAxisSubsets[vx::ShownPos(nPos)], oneInk);
    g.m_nShadowDepth = std::clamp(g.m_nShadowDepth, 0, 9);
    spacing_ = vx::TruncatedProduct(0.21f - 0.02f * float(g.m_nShadowDepth), g.m_nLogicalWidth);
    if (bubbles_) SetUpBubbles();
    std::tie(symbolW_, symbolH_) = SymbolHalfSizes(WithPixelFloors(g, SymbolBasis(g)));
    g.LineWidthToExtents(&shadow_.x, &shadow_.y, vx::TruncatedProduct(0.002f, g.m_nLogicalWidth));
    if (g.m_nLogicalWidth == g.m_nImageWidth) shadow_ = OwnSizeShadow();
    g.GetMarkerSize(&markerW_, &markerH_, 0.003f);
    vx::SnapSizeToPixels(g, &markerW_, &markerH_);
    occupied_.SetHalfSize(markerW_, markerH_);
}

// The bubble size setting keeps 0 (small) and 2 (large); anything else is
// the medium size 1.
void PointPlot::SetUpBubbles() {
    int& size = g_.m_nPointPlotScale;
    if (size != 0 && size != 2) size = 1;
    bubbleFactor_ = size == 0 ? 0.034f : size == 2 ? 0.075f : 0.05f;
    zSpan_ = float(g_.m_dZMax - g_.m_dZMin);
    if (zSpan_ == 0.0f || !std::isfinite(zSpan_)) zSpan_ = 1.0f;
}

std::pair<int, int> PointPlot::SymbolHalfSizes(int basis) const {
    std::pair<int, int> half = vx::AspectExtents(basis, g_.m_fAspect);
    vx::SnapSizeToPixels(g_, &half.first, &half.second);
    return half;
}

POINT PointPlot::OwnSizeShadow() const {
    const int depth = std::max(1, g_.m_nThinLineWidth / 2);
    return {depth, depth};
}

void PointPlot::Run() {
    const bool shadows = g_.m_bLineShadows && g_.m_nViewingStyle == 0 && g_.m_nDataShadows != 0;
    if (shadows) RunPass(Pass::kShadow);
    if (g_.m_bStopDrawing) return;
    RunPass(Pass::kMain);
    if (g_.m_bStopDrawing) return;
    if (g_.m_bMarkPoints && (bubbles_ || mode_ == kSplineOnly)) RunPass(Pass::kMark);
    if (!g_.m_bStopDrawing && LabelPassWanted()) RunPass(Pass::kLabel);
}

bool PointPlot::MonoSymbols() const {
    const NCUIntArray* inView = g_.m_paActiveSubsets;
    return g_.m_nViewingStyle == kMonoSymbolStyle &&
           ((inView && inView->GetSize() > 1) || inView == &g_.m_aCustomSubsetSelection);
}

bool PointPlot::LabelPassWanted() const { return labels_ || MonoSymbols(); }

void PointPlot::RunPass(Pass pass) {
    pass_ = pass;
    lastHotSpot_ = {0, 0, 1, 1};
    const int count = g_.m_aShownAxisSubsets[vx::ShownPos(pos_)].GetSize();
    if (g_.m_nPlottedSubsetPos >= 0) {
        if (g_.m_nPlottedSubsetPos < count) PlotSubset(g_.m_nPlottedSubsetPos);
        return;
    }
    for (int entry = 0; entry < count && !g_.m_bStopDrawing; ++entry) PlotSubset(entry);
}

// A call draws either the comparison subsets or the others, unless the
// comparison subsets are drawn as normal ones.
bool PointPlot::Skipped(UINT subset) const {
    if (g_.m_bCurComparisonAsNormal && !bubbles_) return false;
    const size_t axis = g_.m_aShownAxes.GetAt(pos_);
    return (g_.m_bPlottingComparison != 0) != g_.m_aComparisonSubsets[axis].Contains(subset);
}

void PointPlot::PlotSubset(int entry) {
    if (g_.m_bStopDrawing) return;
    subset_ = g_.m_aShownAxisSubsets[vx::ShownPos(pos_)].GetAt(entry);
    last_ = {};
    color_ = pass_ == Pass::kShadow ? kBlack : colors_[size_t(entry)];
    const auto appliesTo = [&](const NCUIntArray& subsets) {
        return subsets.GetSize() == 0 || subsets.Contains(subset_);
    };
    pointColors_ = g_.m_acrPointColors.GetSize() > 0 && appliesTo(g_.m_anPointColorSubsets);
    pointSymbols_ = g_.m_anPointTypes.GetSize() > 0 && appliesTo(g_.m_anPointTypeSubsets);
    if (Skipped(subset_)) return;
    axes_ = vx::SubsetAxesOf(g_, pos_, subset_);

    std::vector<double> coefficients(kCoefficients);
    g_.SelectCachedPen(dc_, int(g_.m_anSubsetLineTypes.GetAt(int(subset_))), 0, color_);
    g_.SelectCachedBrush(dc_, color_);
    if (g_.m_nLogicalWidth == g_.m_nImageWidth) shadow_ = OwnSizeShadow();
    if (mode_ != kSymbols && (pass_ == Pass::kShadow || pass_ == Pass::kMain)) DrawCurve(coefficients);
    vx::WithXCells(g_, [&](auto xs) { vx::WithYCells(g_, [&](auto ys) { MarkPoints(xs, ys); }); });
}

void PointPlot::DrawCurve(std::vector<double>& coefficients) {
    vx::WithXCells(g_, [&](auto xs) {
        vx::WithYCells(g_, [&](auto ys) {
            if (mode_ == kJoined) JoinPoints(xs, ys);
            else if (mode_ <= kLastFit) DrawFit(xs, ys, coefficients);
            else DrawSpline(xs, ys);
        });
    });
}

vx::VertexRun PointPlot::NewRun() {
    const bool avoided = pass_ == Pass::kMain && g_.m_anAvoidSubsetLines.GetAt(int(subset_)) != 0;
    occupied_.Reset();
    return vx::VertexRun(dc_, tolerance_, pass_ == Pass::kShadow ? shadow_ : POINT{}, avoided ? &occupied_ : nullptr);
}

// The line through the points in view breaks where X jumps by more than
// the gap and, with null gaps, at missing points; a point dropped on the
// last one drawn closes the gap a missing point opened.
template <class XCells, class YCells>
void PointPlot::JoinPoints(const XCells& xs, const YCells& ys) {
    vx::VertexRun run = NewRun();
    const bool gapTest = g_.m_dMaxXGap < kGapTestOff;
    bool missing = false;
    double previousX = kNoPreviousX;
    const int count = g_.PointsInView();
    for (int k = 1; k <= count && !g_.m_bStopDrawing; ++k) {
        const int point = int(g_.m_pActivePoints->GetAt(k - 1));
        const size_t cell = layout_.Index(subset_, size_t(point));
        if (pass_ == Pass::kMain && pointColors_) SelectSegmentColor(cell);
        const std::optional<double> x = XOf(xs, k, point, cell);
        if (!x) continue;
        const std::optional<POINT> at = placer_.Place(axes_, *x, ys.At(cell));
        if (!at) {
            missing = true;
            continue;
        }
        const bool gap = gapTest && std::abs(*x - previousX) > g_.m_dMaxXGap;
        const bool drawn = run.Step(*at, gap || (g_.NullDataGaps() && missing));
        missing = false;
        if (drawn) previousX = *x;
    }
}

// A segment takes the colour of the point it ends at, or of the point
// before it in the data.
void PointPlot::SelectSegmentColor(size_t cell) {
    const size_t before = g_.m_bSubsetMajor ? 1 : size_t(g_.m_nSubsets);
    if (g_.m_bLineColorFromStart && cell >= before) cell -= before;
    color_ = g_.m_acrPointColors.GetAt(int(cell));
    g_.SelectCachedPen(dc_, int(g_.m_anSubsetLineTypes.GetAt(int(subset_))), 0, color_);
    g_.SelectCachedBrush(dc_, color_);
}

// The subset's own degree, else 1 for lines and the curve setting for
// curves; the system has room for degree 9 at most.
int PointPlot::FitDegree() const {
    const NCUIntArray& own = g_.m_aBestFitDegree;
    const int degree = int(subset_) < own.GetSize() ? int(own.GetAt(int(subset_))) : 0;
    if (degree != 0) return std::clamp(degree, 1, vx::kMaxFitDegree);
    return mode_ <= kLastLineFit ? 1 : std::clamp(g_.m_nCurveFitDegree + 2, 1, vx::kMaxFitDegree);
}

// On a logarithmic X axis the fit takes the logarithm alone, as the curve
// is evaluated at the axis logarithm.
bool PointPlot::FitsRelativeX() const { return g_.m_nPointPlotSetting != 0 && !axes_.xLog; }

// Modes 1 and 3 fit every point, 2 and 4 the points in view; the Graph's X
// is the point number from 1.  A failed fit keeps the stored coefficients.
template <class XCells, class YCells>
void PointPlot::DrawFit(const XCells& xs, const YCells& ys, std::vector<double>& c) {
    const bool inView = mode_ == 2 || mode_ == 4;
    const int count = inView ? g_.PointsInView() : g_.m_nPoints;
    const bool relative = FitsRelativeX();
    std::vector<double> fx, fy;
    for (int k = 0; k < count; ++k) {
        const int point = inView ? int(g_.m_pActivePoints->GetAt(k)) : k;
        const size_t cell = layout_.Index(subset_, size_t(point));
        double x = graph_ ? double(point + 1) : xs.At(cell), y = ys.At(cell);
        if ((!graph_ && x == g_.m_dNullXValue) || y == g_.m_dNullValue) continue;
        if (relative) x -= axes_.xMin;
        if (axes_.xLog) x = std::log10(x);
        if (axes_.yLog) y = std::log10(y);
        if (!std::isfinite(x) || !std::isfinite(y)) continue;
        fx.push_back(x);
        fy.push_back(y);
    }
    const int degree = FitDegree();
    if (g_.m_bStopDrawing || !vx::FitPolynomial(fx, fy, degree, c)) return;
    if (subset_ < kStoredFits)
        std::copy_n(c.begin(), degree + 1, g_.m_adBestFitCoeffs.begin() + subset_ * kStoredFitStride);
    DrawPolynomial(c, degree);
}

// Sampled across the whole X axis, beyond the first and last point; in the
// monochrome style with symbols, symbols spaced along it tell the subsets
// apart.
void PointPlot::DrawPolynomial(const std::vector<double>& c, int degree) {
    const double x0 = axes_.xMin, x1 = axes_.xMax;
    const float step = float((x1 - x0) / CurveSamples(g_.m_nCurveDetail));
    if (TooFineSteps(double(step), x0, x1)) return;
    const double firstInView = graph_ ? double(g_.m_pActivePoints->GetAt(0)) : 0.0;
    const bool relative = FitsRelativeX();
    const bool spaced = pass_ == Pass::kMain && MonoSymbols();
    vx::VertexRun run = NewRun();
    bool started = false;
    ForEachSample(x0, x1, double(step), g_.m_bStopDrawing, [&](double x) {
        const double u = (relative ? x - x0 : x) + firstInView;
        double v = 0.0;
        for (int k = degree; k >= 0; --k) v = v * u + c[size_t(k)];
        const POINT before = run.Last();
        if (!StepCurve(run, x - x0, axes_.yLog && v <= 0.0 ? 0.0 : v - axes_.yMin)) return;
        if (spaced && started) DrawSpacingSymbol(Midpoint(before, run.Last()), symbolW_, symbolH_, run.Last());
        started = true;
    });
}

// One sample of a curve at offsets from the axis minima; false when it has
// no number or the tolerance drops it.
bool PointPlot::StepCurve(vx::VertexRun& run, double xo, double yo, bool restart) {
    const vx::PlotPosition p = placer_.FromOffsets(axes_, xo, yo);
    if (std::isnan(p.x) || std::isnan(p.y)) return false;
    return run.Step(placer_.Clamped(p), restart);
}

// The state of one subset's spline: its window of knots, whether the first
// window is still to be drawn, and whether the next vertex starts a new
// curve.
struct PointPlot::Spline {
    vx::VertexRun run;
    double step = 0.0;
    vx::SplineWindow window;
    bool first = true, restart = false;
};

// Each valid point moves the window on and draws the piece two knots
// behind it.  A knot at the X of the one before is left out, and X going
// back ends the curve there and starts another: the spline needs
// increasing X.
template <class XCells, class YCells>
void PointPlot::DrawSpline(const XCells& xs, const YCells& ys) {
    Spline spline{NewRun(), (axes_.xMax - axes_.xMin) / CurveSamples(g_.m_nCurveDetail), {}};
    vx::SplineWindow& window = spline.window;
    const int count = g_.PointsInView();
    for (int k = 1; k <= count && !g_.m_bStopDrawing; ++k) {
        const bool last = k == count;
        const int point = int(g_.m_pActivePoints->GetAt(k - 1));
        const size_t cell = layout_.Index(subset_, size_t(point));
        const std::optional<double> x = XOf(xs, k, point, cell);
        const double y = ys.At(cell);
        const bool valid = x && std::isfinite(*x) && std::isfinite(y) && *x != g_.m_dNullXValue && y != g_.m_dNullValue;
        const int n = window.Size();
        if (!valid || (n > 0 && *x == window.X(n - 1))) {
            if (last) DrawSplineWindow(spline, true, true);
            continue;
        }
        if (n > 0 && *x < window.X(n - 1)) {
            DrawSplineWindow(spline, true, true);
            window.Clear();
            spline.first = spline.restart = true;
        }
        if (!spline.first) window.DropOldest();
        window.Push(*x, y);
        if (window.Size() == vx::SplineWindow::kMaxKnots || last) DrawSplineWindow(spline, false, last);
    }
}

// The middle interval of a full window; from the first knot in the first
// window, to the last knot at the end of the points; one interval further
// on when the last point is missing, as the window then did not move.
void PointPlot::DrawSplineWindow(Spline& spline, bool end, bool last) {
    const int n = spline.window.Size();
    if (n < 3) return;
    const int top = vx::SplineWindow::kMaxKnots - 1;
    const int b = spline.first ? 0 : std::clamp(end ? n - 3 : n - 4, 0, top);
    const int e = last ? n - 1 : std::clamp(end ? n - 2 : n - 3, 0, top);
    spline.window.Solve();
    DrawSplinePiece(spline, b, e);
    spline.first = false;
}

// Sampled evenly along the axis, in log10 on a logarithmic X axis while
// the spline itself runs in X; on a logarithmic Y axis values of 0 and
// below lie at the axis minimum.
void PointPlot::DrawSplinePiece(Spline& spline, int b, int e) {
    const auto axisX = [&](double x) { return axes_.xLog ? std::log10(x) : x; };
    const double xb = axisX(spline.window.X(b)), xe = axisX(spline.window.X(e));
    if (TooFineSteps(spline.step, xb, xe)) return;
    ForEachSample(xb, xe, spline.step, g_.m_bStopDrawing, [&](double x) {
        const double v = spline.window.At(axes_.xLog ? std::pow(10.0, x) : x);
        const double yo = !axes_.yLog ? v - axes_.yMin : v > 0.0 ? std::log10(v) - axes_.yMin : 0.0;
        if (StepCurve(spline.run, x - axes_.xMin, yo, spline.restart)) spline.restart = false;
    });
}

// The Graph's X by the position in view, else the X data.
template <class XCells>
std::optional<double> PointPlot::XOf(const XCells& xs, int k, int point, size_t cell) const {
    return graph_ ? placer_.GraphX(k, UINT(point)) : std::optional<double>(xs.At(cell));
}

template <class XCells, class YCells>
void PointPlot::MarkPoints(const XCells& xs, const YCells& ys) {
    if (pass_ != Pass::kMain || !pointColors_) g_.SelectCachedPen(dc_, PS_SOLID, g_.m_nThinLineWidth, color_);
    g_.LineWidthToExtents(&shadow_.x, &shadow_.y, vx::TruncatedProduct(0.002f, g_.m_nLogicalWidth));
    last_ = {};
    const int count = g_.PointsInView();
    for (int k = 1; k <= count && !g_.m_bStopDrawing; ++k) MarkPoint(xs, ys, k);
}

template <class XCells, class YCells>
void PointPlot::MarkPoint(const XCells& xs, const YCells& ys, int k) {
    const int point = int(g_.m_pActivePoints->GetAt(k - 1));
    const size_t cell = layout_.Index(subset_, size_t(point));
    const int symbol = int(pointSymbols_ ? g_.m_anPointTypes.GetAt(int(cell)) : g_.m_anSubsetPointTypes.GetAt(int(subset_)));
    if (pass_ == Pass::kMain && pointColors_) {
        color_ = g_.m_acrPointColors.GetAt(int(cell));
        g_.SelectCachedPen(dc_, PS_SOLID, 1, color_);
        g_.SelectCachedBrush(dc_, color_);
    }
    const double y = ys.At(cell);
    const std::optional<double> x = XOf(xs, k, point, cell);
    if (!x) return;
    const std::optional<POINT> placed = placer_.Place(axes_, *x, y);
    if (!placed || vx::WithinTolerance(last_, *placed, tolerance_)) return;
    last_ = *placed;
    POINT at = *placed;
    if (pass_ == Pass::kShadow) at.x += shadow_.x, at.y += shadow_.y;

    int w = symbolW_, h = symbolH_;
    if (bubbles_) {
        const std::optional<std::pair<int, int>> bubble = BubbleHalfSizes(cell);
        if (!bubble) return;
        std::tie(w, h) = *bubble;
    }
    switch (pass_) {
    case Pass::kLabel:
        if (labels_ && mode_ != kSplineOnly)
            DrawLabel(at, w, h, {*x, y, point, cell, axes_.xLog, axes_.yLog, axes_.xExponent, axes_.yExponent});
        if (mode_ == kSplineOnly && MonoSymbols()) DrawSpacingSymbol(at, w, h, at);
        return;
    case Pass::kMark:
        vx::DrawPointSymbol(g_, kMarkerSymbol, dc_, at.x, at.y, markerW_, markerH_, color_, FALSE);
        return;
    default:
        if (bubbles_) {
            vx::DrawPointSymbol(g_, kMarkerSymbol, dc_, at.x, at.y, w, h, color_, FALSE);
        } else {
            if (g_.m_nGraphAnnotSetting) at = vx::AnchoredAtTip(symbol, at, w, h);
            if (mode_ != kSplineOnly) vx::DrawPointSymbol(g_, symbol, dc_, at.x, at.y, w, h, color_, TRUE);
        }
        if (pass_ == Pass::kMain) RecordMainPassRects(at, w, h, point);
    }
}

// From a tenth of the bubble factor at the Z minimum to the whole factor at
// the maximum, of the logical width; none for a Z without a number.
std::optional<std::pair<int, int>> PointPlot::BubbleHalfSizes(size_t cell) const {
    const float z = g_.m_afZData.GetAt(int(cell));
    const float f = float((double(z) - g_.m_dZMin) / double(zSpan_));
    if (!std::isfinite(f)) return std::nullopt;
    const float smallest = bubbleFactor_ / 10.0f;
    // A Z far outside its range makes at most a bubble as wide as the image.
    const double basis = std::clamp(double((bubbleFactor_ - smallest) * f + smallest) * g_.m_nLogicalWidth, 0.0,
                                    double(g_.m_nLogicalWidth));
    return SymbolHalfSizes(int(basis));
}

void PointPlot::RecordMainPassRects(POINT at, int w, int h, int point) {
    const bool avoided = g_.m_anAvoidSubsetLines.GetAt(int(subset_)) != 0;
    CRectArray& taken = g_.m_aOccupiedRects;
    if (avoided && g_.m_bCurShowDataLabels) {
        const RECT box = AroundPoint(at, int(0.65 * w), int(0.65 * h));
        taken.Add(box.left, box.top, box.right, box.bottom);
    }
    RecordHotSpot(at, point);
    if (avoided) {
        const RECT box = AroundPoint(at, markerW_, markerH_);
        taken.Add(box.left, box.top, box.right, box.bottom);
    }
}

void PointPlot::RecordHotSpot(POINT at, int point) {
    if (!g_.m_bDataHotSpots || !g_.m_bImagePointHotSpots || at.y <= area_.top || at.y >= area_.bottom) return;
    const RECT spot = AroundPoint(at, markerW_, markerH_);
    RECT common, inArea;
    if (::IntersectRect(&common, &spot, &lastHotSpot_) || !::IntersectRect(&inArea, &spot, &area_)) return;
    g_.m_aHotSpots.Add(inArea.left, inArea.top, inArea.right, inArea.bottom, VXHS_DATAPOINT, int(subset_), point);
    lastHotSpot_ = inArea;
}

// A blank, then the text of the label source; drawn where the placement
// leaves it even when every place collides.
void PointPlot::DrawLabel(POINT at, int w, int h, const vx::DataLabelPoint& p) {
    const vx::MeasuredLabel label = vx::MeasureDataLabel(g_, labelHeight_, labelWidth_, " " + vx::DataLabelText(g_, p));
    RECT rc{};
    vx::PlaceLabelAtAngle(g_, labelHeight_, labelWidth_, &rc, at.x, at.y, int(0.75 * w), int(0.75 * h), label.width, 0,
                          area_.top, area_.bottom);
    vx::WriteDataLabel(g_, dc_, rc.left, rc.top, label.text);
}

// A curve in a monochrome style tells its subset by symbols spaced along
// it; the pen then goes on from `resume`.
void PointPlot::DrawSpacingSymbol(POINT at, int w, int h, POINT resume) {
    const POINT& s = lastSpacingSymbol_;
    if (std::abs(at.x - s.x) <= spacing_ && std::abs(at.y - s.y) <= spacing_) return;
    const int symbol = int(g_.m_anSubsetPointTypes.GetAt(int(subset_)));
    vx::DrawPointSymbol(g_, symbol, dc_, at.x, at.y, w, h, color_, TRUE);
    dc_->MoveTo(resume.x, resume.y);
    lastSpacingSymbol_ = at;
}

}  // namespace

void BaseGrph::PlotPoints(int nPos, int nMode) {
    if (nPos < 0 || nPos >= ShownAxisCount() || nMode < 0 || nMode > 7) return;
    const vx::GdiCacheScope caches(*this);
    CDC* dc = vx::LayerDrawingDC(*this, m_pDataDC);
    if (!dc) return;
    PointPlot(*this, dc, nPos, nMode).Run();
}
