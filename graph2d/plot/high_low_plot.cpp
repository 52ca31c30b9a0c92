// High-low series of one shown axis (BaseGrph::PlotHighLow): for every point
// in view one element from two to four subsets in turn (High, Low, then
// Open or Close): a bar, a stem, ticks for Open and Close or a candle body.
#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/data_cells.h"
#include "graph2d/plot/bar_width.h"
#include "graph2d/plot/plotted_position.h"
#include "graph2d/plot/subset_colors.h"
#include "render/gdi_cache_scope.h"
#include "render/image_frame.h"
#include "render/pixel_snap.h"
#include "render/shaded_bar.h"
#include "render/truncated_product.h"
#include "vxgraphs.h"

namespace {

constexpr int kHighLowCodeBase = 24;  // a per-subset code minus this is the variant
// Marker and offset sizes are fractions of the chart, so they grow with it; the marker gives the
// half extents hx_ and hy_ of the hot spot and label boxes.
constexpr float kMarkerFraction = 0.003f;
constexpr float kOffsetFraction = 0.002f;
constexpr float kLargestMinimumFraction = 0.004f;
constexpr double kFixedPixelsSpace = 5000.0;
// In logical units; SizeElements replaces it by a size in pixels for on-screen images.
constexpr int kMinStemHalf = 3;
constexpr double kStemPixels = vx::FloatConstant(1.2f);
constexpr double kCandleBodyPixels = vx::FloatConstant(1.15f);
constexpr int kOccupiedFlatBody = 10;
// The roles past the axis's subset list take this colour.
constexpr COLORREF kMissingRoleColor = 0x808080;
constexpr COLORREF kBlack = 0x000000;

// The numbers are those stored in m_anHighLowStyle, which VariantOf returns unconverted. A value
// outside the list is drawn as a plain stem, since RoleCount then gives two roles and no tick or
// body branch matches.
enum Variant { kBar = 1, kStem = 2, kClose = 3, kOpenClose = 4, kCandle = 5 };

int RoleCount(int v) { return v == kClose ? 3 : (v == kOpenClose || v == kCandle) ? 4 : 2; }
bool IsThinVariant(int v) { return v == kStem || v == kClose || v == kOpenClose; }

// The stem's pen width of a line type, and the pixel multiplier.
std::pair<int, int> StemWidth(const BaseGrph& g, int type) {
    // Products truncate: type 9 with a thick width of 12 gives int(7.2) = 7. A width of 0 is
    // raised to 1 by SetUpSeries.
    switch (type) {
    case 7: return {int(2.0 * g.m_nThinLineWidth), 2};
    case 8: return {int(3.0 * g.m_nThinLineWidth), 3};
    case 9: return {int(0.6 * g.m_nThickLineWidth), 4};
    case 10: return {int(1.2 * g.m_nThickLineWidth), 5};
    case 11: return {int(1.8 * g.m_nThickLineWidth), 6};
    case VXLT_THIN: return {g.m_nThinLineWidth, 1};
    default: return {1, 1};
    }
}

RECT Ordered(int l, int t, int r, int b) { return {std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)}; }

// The colours of one element.
struct ElementColors {
    // Colours of roles 0 to 3, High first; ColorsAt takes them from the axis's list or from the
    // point's own cells.
    COLORREF stem = 0, c2 = 0, c3 = 0, c4 = 0;
    // Brushes of the candle body; rising also fills bars and, without role colours, the stem and
    // ticks.
    COLORREF rising = 0, falling = 0;
    COLORREF tickA = 0, tickB = 0;  // the pens of the first and second tick
};

// Where the roles of one point land.
struct Element {
    int point = 0;
    // hp is H snapped to pixels and centres solid stems, while halfLine is H merely truncated and
    // centres stems drawn as lines.
    int left = 0, right = 0, hp = 0, halfLine = 0;  // halfLine: trunc(H)
    // Page positions, growing downward. y3 is the Close for kClose but the Open for kOpenClose and
    // kCandle, where y4 is the Close.
    int yH = 0, yL = 0, y3 = 0, y4 = 0;
    // Half the width of a solid stem and half the height of a solid tick.
    int sw = 0, t = 0;
};

// Draws one series on one shown axis. The constructor settles variant, colours and sizes; Run then
// fixes the subset and its pens and takes each point through Place, ColorsAt, the shadow, the
// drawing and the recording of boxes. The Element passed along is changed on the way, so the later
// steps see the heights actually drawn.
class HighLowPlot {
public:
    HighLowPlot(BaseGrph& g, CDC* dc, int nPos);
    void Run();

private:
    int VariantOf() const;
    void SizeElements();
    void SetUpSeries();
    std::optional<Element> Place(int j) const;
    std::optional<int> RoleY(int r, int point) const;
    bool RoleMissing(int r, int point, double* v) const;
    ElementColors ColorsAt(int point) const;
    void DrawShadow(Element& e) const;
    void DrawElement(Element& e, const ElementColors& c);
    void DrawStem(const Element& e, const ElementColors& c, bool roleColors);
    void DrawTicks(const Element& e, const ElementColors& c, bool roleColors);
    void DrawBody(Element& e, const ElementColors& c, bool roleColors);
    void EnforceBodyHeight(Element& e) const;
    void Select(int width, COLORREF pen, COLORREF brush);
    void Fill(RECT r, COLORREF shade, int width, COLORREF pen, COLORREF brush);
    void RecordHotSpots(const Element& e);
    void RecordOccupied(Element e);
    void AddHotSpot(RECT box, int role, int point);

    BaseGrph& g_;
    CDC* dc_;
    const int nPos_;
    const vx::ShownPos pos_;
    const size_t axis_;
    // A reference into the chart, like g_; the object lives for a single PlotHighLow call and owns
    // neither.
    const NCUIntArray& subsets_;
    const vx::CellLayout layout_;
    const bool graph_, perSubset_;
    const float ux_, uy_;
    const RECT area_;
    const vx::PointPlacer placer_;
    const vx::Cells<const float> yf_, xf_;
    const vx::Cells<const double> yd_, xd_;
    std::vector<COLORREF> colors_;  // the axis's list and three past its end
    int first_ = 0;  // the 0-based position i - 1 of the series
    UINT subset_ = 0;
    int variant_ = 0, roles_ = 2;
    vx::SubsetAxes axes_;
    double half_ = 0.0;  // H
    int minStem_ = kMinStemHalf;
    double minBody_ = 0.0;
    POINT shadow_{};
    int hx_ = 1, hy_ = 1;
    int shadingThreshold_ = 0;
    // w_ is the stem's pen width; w2_ is the ticks' when role colours are on. They differ where a
    // pixel is not square in logical units.
    int w_ = 1, w2_ = 1;
    bool solid_ = false, pointColors_ = false;
    // The High box, cut to the axis area, of the last point that got hot spots; RecordHotSpots
    // thins crowded points against it.
    RECT lastHigh_{};
};

// nPos must be a valid shown position, as the initialisers index with it. Members initialise in
// declaration order, so pos_ has to stay declared before subsets_ and area_.
HighLowPlot::HighLowPlot(BaseGrph& g, CDC* dc, int nPos)
    : g_(g),
      dc_(dc),
      nPos_(nPos),
      pos_(vx::ShownPos(nPos)),
      axis_(g.m_aShownAxes.GetAt(nPos)),
      subsets_(g.m_aShownAxisSubsets[pos_]),
      layout_(vx::CellLayoutOf(g)),
      graph_(g.m_wObjectType == VXOT_GRAPH),
      perSubset_(g.m_aSubsetPlottingMethod.GetSize() > 0),
      ux_(vx::UnitsPerPixelX(g)),
      uy_(vx::UnitsPerPixelY(g)),
      area_(g.m_arcAxisArea[pos_]),
      placer_(g, nPos),
      yf_(std::as_const(g.m_afYData)),
      xf_(std::as_const(g.m_afXData)),
      yd_(std::as_const(g.m_adYData)),
      xd_(std::as_const(g.m_adXData)) {
    g.GetMarkerSize(&hx_, &hy_, kMarkerFraction);
    shadingThreshold_ = vx::ShadingThreshold(g);
    colors_ = vx::SubsetColors(g, subsets_, false);
    // ColorsAt reads positions first_ to first_ + 3. With 2 subsets and first_ at 1 that reaches
    // index 4, the last of the 5 entries.
    colors_.resize(colors_.size() + 3, kMissingRoleColor);
    // VariantOf reads first_ and SizeElements needs no variant, so first_ must be set before the
    // next line. A negative plotted position counts as 0.
    first_ = perSubset_ ? std::max(g.m_nPlottedSubsetPos, 0) : 0;
    variant_ = VariantOf();
    roles_ = RoleCount(variant_);
    SizeElements();
}

int HighLowPlot::VariantOf() const {
    if (!perSubset_) return g_.m_anHighLowStyle[axis_];
    // Guards the GetAt below; Run draws nothing for such a position.
    if (first_ >= subsets_.GetSize()) return 0;
    return int(vx::MethodOfCode(g_.m_aSubsetPlottingMethod.GetAt(int(subsets_.GetAt(first_))))) - kHighLowCodeBase;
}

// H from the bar width, never below the fixed-pixel minimum P; the smallest
// stem, candle body and the shadow offsets.
void HighLowPlot::SizeElements() {
    const int lw = g_.m_nLogicalWidth;
    half_ = vx::NominalBarHalfWidth(g_);
    double p = g_.m_nBarPlotSetting;
    // Unless the setting keeps P as given, P is scaled and capped. For a setting of 50 and a
    // logical width of 1000 equal to the image width, P is 50 / 5000 x 1000 = 10, then capped at
    // 0.004 x 1000 = 4.
    if (!g_.m_nBarHighLowSetting) {
        if (g_.m_nImageWidth == lw) p = std::trunc(g_.m_nBarPlotSetting / kFixedPixelsSpace * lw);
        p = std::min(p, std::trunc(double(kLargestMinimumFraction) * lw));
    }
    half_ = std::max(half_, p);
    // On screen the limits follow the pixel size, so a stem does not vanish when one pixel spans
    // several logical units.
    if (vx::BuildsOnScreenImage(g_)) {
        minStem_ = int(kStemPixels * ux_);
        half_ = vx::OnScreenBarHalfWidth(g_, half_);
    }
    minBody_ = kCandleBodyPixels * uy_;
    // The shadow offset is a quarter of the full width 2H, capped at 0.002 of the logical width.
    // At width 5000, H = 40 gives 20, cut to 10, while H = 10 gives 5.
    const double w0 = 2.0 * half_, limit = double(kOffsetFraction) * lw;
    const int b = w0 / 4.0 >= limit ? int(limit) : int(w0 / 4.0);
    int sx = 0, sy = 0;
    g_.LineWidthToExtents(&sx, &sy, b);
    shadow_ = {sx, sy};
}

void HighLowPlot::Run() {
    // Place uses m_pActivePoints without a test of its own, so a null has to end here.
    if (first_ >= subsets_.GetSize() || !g_.m_pActivePoints) return;
    subset_ = subsets_.GetAt(first_);
    if (g_.m_aComparisonSubsets[axis_].Contains(subset_)) return;
    SetUpSeries();
    lastHigh_ = {};
    const int count = g_.PointsInView();
    // Place takes j from 1. The stop flag is read before each point, so a stopped drawing keeps
    // the elements already finished.
    for (int j = 1; j <= count && !g_.m_bStopDrawing; ++j) {
        std::optional<Element> e = Place(j);
        if (!e) continue;
        const ElementColors c = ColorsAt(e->point);
        if (g_.m_nDataShadows) DrawShadow(*e);
        // Equal High and Low would leave a line or rectangle of no height, which GDI does not
        // draw. The shadow above still used the unwidened stem.
        if (e->yH == e->yL) ++e->yL;
        DrawElement(*e, c);
        // Recording follows the drawing because a candle body may have been enlarged by then.
        RecordHotSpots(*e);
        RecordOccupied(*e);
    }
}

// The axes, pen widths and whether parts are filled rectangles.
void HighLowPlot::SetUpSeries() {
    axes_ = vx::SubsetAxesOf(g_, nPos_, subset_);
    const auto [w, multiplier] = StemWidth(g_, int(g_.m_anSubsetLineTypes.GetAt(int(subset_))));
    w_ = std::max(w, 1);
    w2_ = 1;
    const NCUIntArray& only = g_.m_anPointColorSubsets;
    // An empty subset list means that point colours apply to all subsets.
    pointColors_ = g_.m_acrPointColors.GetSize() > 0 && (only.GetSize() == 0 || only.Contains(subset_));
    solid_ = false;
    // With point colours the parts stay pen lines: solid_ is false, the stem keeps its line type's
    // width and w2_ stays 1.
    if (pointColors_) return;
    if (vx::BuildsOnScreenImage(g_) && g_.m_bPixelLineWidths && !g_.m_bExporting) {
        // The multiplier counts pixels: 3 at 2.5 units per pixel gives 7 units.
        w_ = int(ux_ * float(multiplier));
        w2_ = int(uy_ * float(multiplier));
        return;
    }
    w2_ = w_;
    const bool wide = int(half_ / 4.0) >= w_;
    // Wide means that a quarter of H covers the pen: H = 40 allows a pen of 10 but not 11. At a
    // logical width of 5000 this alone decides; at other widths the stem and tick variants are
    // solid regardless.
    solid_ = g_.m_nLogicalWidth == int(kFixedPixelsSpace) ? wide : (IsThinVariant(variant_) || wide);
    // A filled part has its thickness from its rectangle, so its outline needs just one unit.
    if (solid_) w_ = w2_ = 1;
}

// A role with no subset or no value leaves the point out.
bool HighLowPlot::RoleMissing(int r, int point, double* v) const {
    // Roles follow in subset numbers from subset_, whereas the list colours in ColorsAt follow in
    // positions of the axis's list.
    const size_t s = size_t(subset_) + size_t(r);
    if (s >= layout_.subsets || point < 0 || size_t(point) >= layout_.points) return true;
    const size_t cell = layout_.Index(s, size_t(point));
    *v = g_.m_bYDouble ? yd_.At(cell) : yf_.At(cell);
    // A logarithmic axis has no place for values at or below 0.
    return *v == g_.m_dNullValue || !std::isfinite(*v) || (axes_.yLog && *v <= 0.0);
}

std::optional<int> HighLowPlot::RoleY(int r, int point) const {
    double v = 0.0;
    if (RoleMissing(r, point, &v)) return std::nullopt;
    // Y grows downward from the area's bottom: with bottom 900, yMin 10 and yScale 5, a value of
    // 30 lands at 900 - 20 x 5 = 800. On a logarithmic axis yMin is itself a logarithm.
    const double y = double(area_.bottom) - ((axes_.yLog ? std::log10(v) : v) - axes_.yMin) * axes_.yScale;
    // The clamp comes before the conversion, since a double beyond the range of int has no defined
    // result.
    return int(std::clamp(y, double(g_.m_afPixelClamp[2]), double(g_.m_afPixelClamp[3])));
}

std::optional<Element> HighLowPlot::Place(int j) const {
    Element e;
    e.point = int(g_.m_pActivePoints->GetAt(j - 1));
    std::optional<double> x;
    // A Graph places points by their order in view; the other chart types read X from the first
    // role's subset.
    if (graph_) {
        x = placer_.GraphX(j, UINT(e.point));
    } else if (size_t(e.point) < layout_.points) {
        const size_t cell = layout_.Index(subset_, size_t(e.point));
        const double v = g_.m_bXDouble ? xd_.At(cell) : xf_.At(cell);
        // A logarithmic axis has no place for X at or below 0.
        if (v != g_.m_dNullXValue && std::isfinite(v) && (!axes_.xLog || v > 0.0)) x = v;
    }
    if (!x) return std::nullopt;
    const std::optional<int> high = RoleY(0, e.point);
    if (!high) return std::nullopt;
    // Clamped again after snapping, so that left never passes the centre.
    e.hp = std::max(int(half_), 0);
    vx::SnapXToPixel(g_, &e.hp);
    e.hp = std::max(e.hp, 0);
    const double xd = (axes_.xLog ? std::log10(*x) : *x) - axes_.xMin;
    // The centre less hp: with scale 10, xd 3, plot left 100 and hp 6, left is 124.
    const double left = axes_.xScale * xd + g_.m_rcPlot.left - e.hp;
    e.left = int(std::clamp(left, double(g_.m_afPixelClamp[0]), double(g_.m_afPixelClamp[1])));
    vx::SnapXToPixel(g_, &e.left);
    e.yH = *high;
    e.halfLine = int(half_);
    // H = 40 gives 10; H = 8 gives 2, raised to the minimum of 3.
    e.sw = std::max(int(half_ / 4.0), minStem_);
    vx::SnapXToPixel(g_, &e.sw);
    // With sw 10 and an aspect of 1.5 the tick's half height is 7.5, truncated to 7.
    e.t = std::max(int(double(e.sw) / 2.0 * double(g_.m_fAspect)), 1);
    int* ys[] = {&e.yL, &e.y3, &e.y4};
    // Roles 1 to 3 fill yL, y3 and y4 in turn. One missing role drops the whole element, and roles
    // the variant lacks keep their 0.
    for (int r = 1; r < roles_; ++r) {
        const std::optional<int> y = RoleY(r, e.point);
        if (!y) return std::nullopt;
        *ys[r - 1] = *y;
    }
    // The extra unit makes up for LineTo leaving out its end point: left 124 and hp 6 give 136
    // when solid, 137 otherwise.
    e.right = e.left + 2 * e.hp + (solid_ ? 0 : 1);
    return e;
}

ElementColors HighLowPlot::ColorsAt(int point) const {
    // Narrower than the flag of the same name in DrawElement, which ignores the viewing style. In
    // a style other than 0, separate pens remain but a falling body takes the background colour
    // and, without point colours, a rising one the stem's.
    const bool roleColors = g_.m_nHighLowSetting && g_.m_nViewingStyleOrig == 0;
    ElementColors c;
    if (pointColors_) {
        const auto at = [&](int r) {
            const size_t s = size_t(subset_) + size_t(r);
            return s < layout_.subsets ? COLORREF(g_.m_acrPointColors.GetAt(int(layout_.Index(s, size_t(point)))))
                                       : kMissingRoleColor;
        };
        c = {at(0), at(1), at(2), at(3)};
        c.rising = c.c4;
    } else {
        const size_t i = size_t(first_);
        c = {colors_[i], colors_[i + 1], colors_[i + 2], colors_[i + 3]};
        c.rising = roleColors ? c.c4 : c.stem;
    }
    c.falling = roleColors ? c.c3 : g_.m_crGraphBack;
    // This asks for the axis's style, not variant_. An axis of style kStem draws ticks only
    // through per-subset codes, and these then take their pens from one role earlier.
    const bool secondStyle = g_.m_anHighLowStyle[axis_] == kStem;
    c.tickA = secondStyle ? c.c2 : c.c3;
    c.tickB = secondStyle ? c.c3 : c.c4;
    return c;
}

// A solid tick of half height t around y, moved into the span of the stem.
RECT TickRect(const Element& e, int x0, int x1, int y) {
    // The tick is shifted, not cut, so it keeps its height. For a stem from 100 to 200 with t = 7,
    // a tick at 198 moves from 191..205 to 186..200. On a stem shorter than the tick the bottom
    // edges align and the top sticks out.
    const int lo = std::min(e.yH, e.yL), hi = std::max(e.yH, e.yL);
    int top = y - e.t, bottom = y + e.t;
    if (top < lo) bottom += lo - top, top = lo;
    if (bottom > hi) top -= bottom - hi, bottom = hi;
    return {x0, top, x1, bottom};
}

RECT Moved(RECT r, POINT d) { return {r.left + d.x, r.top + d.y, r.right + d.x, r.bottom + d.y}; }

RECT SolidStem(const Element& e) { return {e.left + e.hp - e.sw, e.yH, e.left + e.hp + e.sw, e.yL}; }

// GDI leaves out the end point itself, which is why some callers aim one unit further.
void Line(CDC* dc, int x0, int y0, int x1, int y1) {
    dc->MoveTo(x0, y0);
    dc->LineTo(x1, y1);
}

// Repeats the shapes of DrawElement in black, moved by shadow_, and has to run first so that the
// element covers it. A new variant needs a branch in both.
void HighLowPlot::DrawShadow(Element& e) const {
    const POINT d = shadow_;
    g_.SelectCachedBrush(dc_, kBlack);
    g_.SelectCachedPen(dc_, PS_SOLID, 1, kBlack);
    if (variant_ == kBar) {
        const RECT r = Moved({e.left, e.yH, e.right, e.yL}, d);
        dc_->Rectangle(&r);
        return;
    }
    if (solid_) {
        const RECT r = Moved(SolidStem(e), d);
        dc_->Rectangle(&r);
    } else {
        Line(dc_, e.left + e.halfLine + d.x, e.yH + d.y, e.left + e.halfLine + d.x, e.yL + d.y);
    }
    // lineEnd serves the pen form alone, because lines reach to halfLine and rectangles to hp.
    const auto tick = [&](int x0, int x1, int lineEnd, int y) {
        if (solid_) {
            const RECT r = Moved(TickRect(e, x0, x1, y), d);
            dc_->Rectangle(&r);
        } else {
            Line(dc_, x0 + d.x, y + d.y, lineEnd + d.x, y + d.y);
        }
    };
    if (variant_ == kClose) tick(e.right - e.hp, e.right, e.right, e.y3);
    if (variant_ == kOpenClose) {
        tick(e.left, e.left + e.hp, e.left + e.halfLine, e.y3);
        if (solid_)
            tick(e.right - e.hp, e.right, e.right, e.y4);
        else
            Line(dc_, e.right + d.x, e.y4 + d.y, e.right - e.halfLine - 1 + d.x, e.y4 + d.y);
    }
    if (variant_ != kCandle) return;
    // A flat body stays a line here as in DrawBody, so the minimum height must not be applied
    // before this test.
    if (e.y3 == e.y4) return Line(dc_, e.left + d.x, e.y3 + d.y, e.right + d.x, e.y3 + d.y);
    // This changes the caller's element; the second call in DrawBody then finds the height already
    // in place and alters nothing.
    EnforceBodyHeight(e);
    const RECT r = Moved({e.left, e.y3, e.right, e.y4}, d);
    dc_->Rectangle(&r);
}

// The body grows downward on the page to its smallest height.
void HighLowPlot::EnforceBodyHeight(Element& e) const {
    // With a minimum of 3.45, an Open at 200 and a Close at 201 move the Close to int(203.45) =
    // 203. The upper edge stays put, so a rising body moves its Open instead.
    if (e.y4 >= e.y3 && e.y3 + minBody_ > e.y4) e.y4 = int(e.y3 + minBody_);
    else if (e.y3 > e.y4 && e.y4 + minBody_ > e.y3) e.y3 = int(e.y4 + minBody_);
}

void HighLowPlot::Select(int width, COLORREF pen, COLORREF brush) {
    g_.SelectCachedPen(dc_, PS_SOLID, width, pen);
    g_.SelectCachedBrush(dc_, brush);
}

// A filled part, shaded in shade when shading is on.
void HighLowPlot::Fill(RECT r, COLORREF shade, int width, COLORREF pen, COLORREF brush) {
    Select(width, pen, brush);
    // Threshold 0 means no shading: a plain rectangle with the pen and brush just selected.
    if (shadingThreshold_ == 0) {
        dc_->Rectangle(&r);
        return;
    }
    g_.DrawShadedBar(dc_, &r, shade);
    // The shading leaves its own objects selected.
    Select(width, pen, brush);
}

// Role colours give the stem, the ticks and a falling body colours of their
// own; without them the parts share the stem pen and the rising brush.
void HighLowPlot::DrawElement(Element& e, const ElementColors& c) {
    const bool roleColors = g_.m_nHighLowSetting != 0;
    if (variant_ == kBar) {
        // An element at most 4 units wide gets a pen of its fill colour, as an outline in another
        // colour would hide most of the fill.
        const bool outlined = e.right > e.left + 4;
        const COLORREF pen = !outlined ? c.rising : roleColors ? c.stem : kBlack;
        Fill({e.left, e.yH, e.right, e.yL}, c.stem, outlined && roleColors ? w_ : 1, pen, c.rising);
        return;
    }
    // A candle's stem goes first so that the body covers its middle. Elements with hp below 3 also
    // draw it first; wider ones draw the stem over the inner ends of their ticks.
    const bool stemFirst = variant_ == kCandle || e.hp < 3;
    if (stemFirst) DrawStem(e, c, roleColors);
    DrawTicks(e, c, roleColors);
    if (variant_ == kCandle) DrawBody(e, c, roleColors);
    if (!stemFirst) DrawStem(e, c, roleColors);
}

void HighLowPlot::DrawStem(const Element& e, const ElementColors& c, bool roleColors) {
    const COLORREF brush = roleColors ? c.stem : c.rising;
    Select(w_, c.stem, brush);
    if (!solid_) return Line(dc_, e.left + e.halfLine, e.yH, e.left + e.halfLine, e.yL);
    // A solid element with hp 0 has no width and falls back to a line.
    if (e.right == e.left) return Line(dc_, e.left, e.yH, e.left, e.yL);
    Fill(SolidStem(e), c.stem, w_, c.stem, brush);
}

void HighLowPlot::DrawTicks(const Element& e, const ElementColors& c, bool roleColors) {
    // Solid ticks are plain rectangles even when the stem is shaded. Without role colours they
    // share the stem's pen and the rising brush.
    const auto tick = [&](COLORREF pen, COLORREF fill, RECT solid, POINT from, POINT to) {
        Select(roleColors ? w2_ : w_, roleColors ? pen : c.stem, roleColors ? fill : c.rising);
        if (solid_ && e.right != e.left)
            dc_->Rectangle(&solid);
        else
            Line(dc_, from.x, from.y, to.x, to.y);
    };
    const int mid = e.left + e.halfLine;
    if (variant_ == kClose)
        tick(c.tickA, c.c3, TickRect(e, e.right - e.hp, e.right, e.y3), {e.right - e.hp, e.y3}, {e.right, e.y3});
    if (variant_ != kOpenClose) return;
    // Matters just where the tick lambda falls back to lines: solid_ with right equal to left.
    const bool point = solid_;  // a solid element of no width draws one-unit ticks
    tick(c.tickA, c.c3, TickRect(e, e.left, e.left + e.hp, e.y3), {e.left, e.y3},
         {point ? e.left - 1 : mid, e.y3});
    const POINT closeFrom = point ? POINT{e.right, e.y4} : POINT{roleColors ? e.right - 1 : e.right, e.y4};
    // The Close tick runs from right to left. With left 124, right 137 and halfLine 6 it aims at
    // 137 - 6 - 1 = 130, which is the stem's x.
    tick(c.tickB, c.c4, TickRect(e, e.right - e.hp, e.right, e.y4), closeFrom,
         {point ? e.right + 1 : e.right - e.halfLine - 1, e.y4});
}

void HighLowPlot::DrawBody(Element& e, const ElementColors& c, bool roleColors) {
    // Y grows downward, so a Close above the Open has the smaller y; an equal pair counts as
    // rising.
    const bool rising = e.y3 >= e.y4;
    const COLORREF color = rising ? c.rising : c.falling;
    const COLORREF shade = roleColors ? (rising ? c.c4 : c.c3) : (rising ? c.stem : g_.m_crGraphBack);
    const bool outlined = e.right > e.left + 4;
    const int width = outlined ? w_ : 1;
    const COLORREF pen = outlined ? c.stem : color;
    // Tested before the minimum height, which would turn the flat body into a box.
    if (e.y3 == e.y4) {
        Select(width, pen, color);
        return Line(dc_, e.left, e.y3, e.right, e.y3);
    }
    EnforceBodyHeight(e);
    const RECT body = roleColors ? Ordered(e.left, e.y3, e.right, e.y4) : RECT{e.left, e.y3, e.right, e.y4};
    Fill(body, shade, width, pen, color);
}

void HighLowPlot::AddHotSpot(RECT box, int role, int point) {
    RECT cut;
    // IntersectRect empties cut when the boxes do not meet.
    const bool inArea = ::IntersectRect(&cut, &box, &area_) != FALSE;
    // A High box outside the area leaves nothing for the next one to meet.
    if (role == 0) lastHigh_ = cut;
    // Adding the role to the subset makes the spot name the subset whose value it marks.
    if (inArea) g_.m_aHotSpots.Add(cut.left, cut.top, cut.right, cut.bottom, VXHS_DATAPOINT, int(subset_) + role, point);
}

// Of neighbours whose High boxes overlap only the first is reported.
void HighLowPlot::RecordHotSpots(const Element& e) {
    if (!g_.m_bDataHotSpots || !g_.m_bImagePointHotSpots) return;
    const RECT high{e.left, e.yH - hy_, e.right, e.yH + hy_};
    RECT common;
    // Skips all spots of this point and leaves lastHigh_ alone. With High boxes at x 0..10, 8..18
    // and 16..26 on one height, the second is dropped and the third, compared with the first, is
    // kept.
    if (::IntersectRect(&common, &high, &lastHigh_)) return;
    const auto band = [&](int y, int l, int r) { return RECT{l, y - hy_, r, y + hy_}; };
    AddHotSpot(high, 0, e.point);
    AddHotSpot(band(e.yL, e.left, e.right), 1, e.point);
    const int mid = e.left + e.halfLine;
    if (variant_ == kClose) AddHotSpot(band(e.y3, e.left, e.right), 2, e.point);
    // Open takes the half left of the stem and Close the half right of it, matching the ticks.
    if (variant_ == kOpenClose) {
        AddHotSpot(band(e.y3, e.left, mid), 2, e.point);
        AddHotSpot(band(e.y4, mid, e.right), 3, e.point);
    }
    if (variant_ == kCandle) {
        AddHotSpot(band(e.y3, e.left, e.right), 2, e.point);
        AddHotSpot(band(e.y4, e.left, e.right), 3, e.point);
    }
}

// The boxes that labels keep clear of; none under data shadows.
void HighLowPlot::RecordOccupied(Element e) {
    if (g_.m_nDataShadows != 0 || g_.m_anAvoidSubsetLines.GetAt(int(subset_)) == 0) return;
    const auto add = [&](RECT r) { g_.m_aOccupiedRects.Add(r.left, r.top, r.right, r.bottom); };
    const auto band = [&](int y, int l, int r) { return RECT{l, y - hy_, r, y + hy_}; };
    if (variant_ == kBar) return add(Ordered(e.left, e.yH, e.right, e.yL));
    const int mid = e.left + e.halfLine;
    // The stem has no width of its own here, so the marker's half extents pad it on all sides.
    add({mid - hx_, std::min(e.yH, e.yL) - hy_, mid + hx_, std::max(e.yH, e.yL) + hy_});
    switch (variant_) {
    case kStem: add(band(e.yH, e.left, e.right)), add(band(e.yL, e.left, e.right)); break;
    case kClose: add(band(e.y3, e.left, e.right)); break;
    case kOpenClose: add(band(e.y3, e.left, mid)), add(band(e.y4, e.right - e.halfLine, e.right)); break;
    case kCandle:
        // A flat body would give an empty box. At 200 with a minimum of 3.45 it reaches down to
        // int(213.45) = 213.
        if (e.y3 == e.y4) e.y4 = int(e.y4 + minBody_ + kOccupiedFlatBody);
        add(Ordered(e.left, e.y3, e.right, e.y4));
        break;
    default: break;
    }
}

}  // namespace

void BaseGrph::PlotHighLow(int nPos) {
    // The constructor indexes the shown axes with nPos before it can test anything, so the range
    // is checked here.
    if (nPos < 0 || nPos >= ShownAxisCount()) return;
    // Declared before the plot object, so it stays in force until Run has returned.
    const vx::GdiCacheScope caches(*this);
    CDC* dc = vx::LayerDrawingDC(*this, m_pDataDC);
    if (!dc) return;
    HighLowPlot(*this, dc, nPos).Run();
}
