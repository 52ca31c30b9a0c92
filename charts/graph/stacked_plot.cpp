// The Graph's stacked areas and lines (Graph::PlotStacked): the subsets of
// the stacked axis are piled point by point, each pile drawn as a band down
// to the base line or as the line along its top, from the top pile down so
// that each lower pile paints over the ones above it.  With per-subset
// methods every call collects one pile and the call for the last stacked
// subset draws them all; the piles wait in Graph::m_stackedPiles.
#include <algorithm>
#include <cmath>
#include <vector>

#include "charts/graph/graph.h"
#include "graph2d/model/data_cells.h"
#include "graph2d/plot/area_drawing.h"
#include "graph2d/plot/plotted_position.h"
#include "graph2d/plot/point_hot_spots.h"
#include "graph2d/plot/subset_colors.h"
#include "platform/afx/gdi/cdc.h"
#include "render/gdi_cache_scope.h"
#include "render/hatches.h"
#include "render/image_frame.h"
#include "render/point_symbols.h"
#include "render/truncated_product.h"
#include "vxgraphs.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
// A percent pile whose top lands strictly between these ends on 100.
constexpr double kPercentSnapLow = 99.0, kPercentSnapHigh = 103.0;
constexpr double kPercentTop = 100.0;

bool IsStackedMethod(UINT method) {
    return method == VXPM_AREASTACKED || method == VXPM_AREASTACKEDPERCENT || method == VXPM_LINESTACKED ||
           method == VXPM_LINESTACKEDPERCENT;
}

COLORREF HalfIntensity(COLORREF c) { return RGB(GetRValue(c) / 2, GetGValue(c) / 2, GetBValue(c) / 2); }

// The first shown position of the stacked axis, else position 0.
int StackedPosition(const BaseGrph& g) {
    for (int i = 0; i < g.m_aShownAxes.GetSize(); ++i) {
        if (int(g.m_aShownAxes.GetAt(i)) == g.m_nPercentAxis) return i;
    }
    return 0;
}

class StackedPlot {
public:
    StackedPlot(Graph& g, CDC* dc, int mode);
    StackedPlot(const StackedPlot&) = delete;
    StackedPlot& operator=(const StackedPlot&) = delete;

    void Run();

private:
    void FindStackedPositions();
    void FitPiles();
    POINT ShadowOffset() const;
    bool IsComparison(int k) const;
    bool IsTop(int k) const { return k == stacked_.back(); }

    template <class YCells>
    void CollectPile(const YCells& ys, int k, bool last);
    double PercentOf(double v, UINT point) const;

    template <class Visit>
    void ForEachPileDown(Visit visit);
    POINT* Pile(int k) { return piles_.points.data() + size_t(k) * slot_; }
    void DrawPile(int k);
    void DrawLineShadow(int k, int lineType);
    void DrawAreaShadow(int k);
    void DrawDepthFaces(int k);
    void MarkPoints(int k);
    void DrawSymbols(int k);

    Graph& g_;
    CDC* dc_;
    Graph::StackedPiles& piles_;
    const bool line_, percent_;
    const int pos_;
    const size_t axis_;
    const NCUIntArray& subsets_;
    const int points_;  // P
    const size_t slot_;  // P + 2
    const RECT area_;
    const int base_;  // B
    const bool perSubset_;
    const bool hatches_;
    const bool mono_;
    const vx::PointPlacer placer_;
    const POINT marker_;
    vx::PointHotSpots hotSpots_;
    bool threeD_ = false, shadow_ = false;
    POINT offset_{};    // the shadow or the depth
    POINT lineExt_{};   // half sizes of the monochrome symbols
    int symbolSpacing_ = 0;
    std::vector<COLORREF> colors_;
    std::vector<int> stacked_;  // the positions stacked, in list order
};

StackedPlot::StackedPlot(Graph& g, CDC* dc, int mode)
    : g_(g),
      dc_(dc),
      piles_(g.m_stackedPiles),
      line_(mode >= 2),
      percent_(mode % 2 == 1),
      pos_(StackedPosition(g)),
      axis_(g.m_aShownAxes.GetSize() > 0 ? g.m_aShownAxes.GetAt(pos_) : 0),
      subsets_(g.m_aShownAxisSubsets[vx::ShownPos(pos_)]),
      points_(std::max(g.PointsInView(), 0)),
      slot_(size_t(points_) + 2),
      area_(g.m_arcAxisArea[vx::ShownPos(pos_)]),
      base_(area_.bottom),
      perSubset_(g.m_aSubsetPlottingMethod.GetSize() > 0),
      hatches_(g.m_anHatchStyles.GetSize() > 0),
      mono_(g.m_nViewingStyle != VXVS_COLOR),
      placer_(g, pos_),
      marker_(vx::MarkerHalfSize(g)),
      hotSpots_(g, area_, marker_) {
    threeD_ = g.m_nDataShadows == VXDS_3D && points_ <= g.m_nMax3DBarPoints && !line_;
    shadow_ = g.m_nDataShadows != 0 && !threeD_;
    symbolSpacing_ = vx::MonoSymbolSpacing(g);
    offset_ = ShadowOffset();
    colors_ = vx::SubsetColors(g, subsets_, line_);
    lineExt_ = vx::MonoSymbolHalfSize(g);
    dc->SetPolyFillMode(WINDING);
    FindStackedPositions();
}

// Flat shadows fall right and down; the depth of the 3-D look runs right
// and up.  Lines drawn in device pixels shift by half a thin line.
POINT StackedPlot::ShadowOffset() const {
    int width = vx::TruncatedProduct(0.004f, g_.m_nLogicalWidth);
    const bool pixels = g_.m_nLogicalWidth == g_.m_nImageWidth;
    if (threeD_)
        return {4 * width, -4 * int(double(0.004f) * double(g_.m_nLogicalWidth) * double(g_.m_fAspect))};
    if (line_ && pixels && shadow_) {
        const int half = std::max(1, g_.m_nThinLineWidth / 2);
        return {half, half};
    }
    if (pixels) width = std::max(width, 1);
    POINT extents{};
    g_.LineWidthToExtents(&extents.x, &extents.y, width);
    return extents;
}

void StackedPlot::FindStackedPositions() {
    for (int k = 0; k < subsets_.GetSize(); ++k) {
        const UINT code = perSubset_ ? g_.m_aSubsetPlottingMethod.GetAt(int(subsets_.GetAt(k))) : 0;
        if (!perSubset_ || IsStackedMethod(vx::MethodOfCode(code))) stacked_.push_back(k);
    }
}

bool StackedPlot::IsComparison(int k) const {
    return g_.m_aComparisonSubsets[axis_].Contains(subsets_.GetAt(k)) != 0;
}

// A sequence starts afresh with its first stacked subset, and so does any
// call that finds piles of another image's sizes (a sequence cut short).
void StackedPlot::FitPiles() {
    const size_t count = size_t(subsets_.GetSize());
    const bool starts = !perSubset_ || g_.m_nPlottedSubsetPos == stacked_.front();
    if (!starts && piles_.points.size() == slot_ * count && piles_.heights.size() == size_t(points_)) return;
    piles_.points.assign(slot_ * count, POINT{});
    piles_.counts.assign(count, 0);
    piles_.shadow.assign(slot_, POINT{});
    piles_.heights.assign(size_t(points_), 0.0f);
}

void StackedPlot::Run() {
    if (stacked_.empty()) return;
    const int only = g_.m_nPlottedSubsetPos;
    if (perSubset_ && std::find(stacked_.begin(), stacked_.end(), only) == stacked_.end()) return;
    FitPiles();
    // The piles go whatever ends the call that draws them.
    struct Release {
        Graph::StackedPiles& piles;
        bool on;
        ~Release() {
            if (on) piles = {};
        }
    } release{piles_, !perSubset_ || only == stacked_.back()};

    if (hatches_) vx::UseHatchBackground(g_, dc_);
    hotSpots_.Reset();
    vx::WithYCells(g_, [&](auto ys) {
        if (perSubset_) {
            if (!IsComparison(only)) CollectPile(ys, only, true);
            return;
        }
        for (int k = 0; k < subsets_.GetSize() && !g_.m_bStopDrawing; ++k) {
            if (!IsComparison(k)) CollectPile(ys, k, k == subsets_.GetSize() - 1);
        }
    });
    if (!release.on) return;

    ForEachPileDown([this](int k) { DrawPile(k); });
    if (g_.m_bMarkPoints) ForEachPileDown([this](int k) { MarkPoints(k); });
    if (vx::DrawsMonoSymbols(g_)) {
        dc_->SetBkMode(TRANSPARENT);
        ForEachPileDown([this](int k) { DrawSymbols(k); });
    }
}

double StackedPlot::PercentOf(double v, UINT point) const {
    const double total = g_.m_pdPointBuffer && int(point) < g_.m_nPoints ? g_.m_pdPointBuffer[point] : 0.0;
    return total == 0.0 ? 0.0 : v / total * kPercentTop;
}

// The outline of the pile at position k on top of the heights piled so
// far, which it raises (or, with negative values, lowers).
template <class YCells>
void StackedPlot::CollectPile(const YCells& ys, int k, bool last) {
    const UINT subset = subsets_.GetAt(k);
    const UINT code = perSubset_ ? g_.m_aSubsetPlottingMethod.GetAt(int(subset)) : 0;
    vx::SubsetAxes axes = vx::SubsetAxesOf(g_, pos_, subset);
    // Piles stand on the bottom X axis, and on the left Y axis unless their
    // own code moves them to the right one.
    axes.xMin = g_.m_dXDrawnMin, axes.xScale = g_.m_dXUnitsToLogical;
    if (!vx::CodeOnRightY(code)) {
        axes.yMin = g_.m_adYMin[vx::ShownPos(pos_)], axes.yScale = g_.m_adYScale[vx::ShownPos(pos_)];
        axes.yLog = false;
    }
    const vx::CellLayout layout = vx::CellLayoutOf(g_);
    const auto& clamp = g_.m_afPixelClamp;
    POINT* pile = Pile(k);
    POINT* shadow = piles_.shadow.data();
    const bool shadowed = shadow_ && IsTop(k);
    int n = 0;
    for (int p = 1; p <= points_ && !g_.m_bStopDrawing; ++p) {
        const UINT point = g_.m_pActivePoints->GetAt(p - 1);
        const std::optional<double> x = placer_.GraphX(p, point);
        double v = double(ys.At(layout.Index(subset, point)));
        if (!x || placer_.IsMissing(axes, *x, v)) continue;
        ++n;
        if (percent_) v = PercentOf(v, point);
        const float fx = std::clamp(float(axes.xScale * (*x - axes.xMin) + double(g_.m_rcPlot.left)), clamp[0], clamp[1]);
        const float fy = std::clamp(float(v * axes.yScale), clamp[2], clamp[3]);
        float& height = piles_.heights[size_t(p - 1)];
        const float prev = height;
        height = prev + fy;
        const int X = int(fx);
        if (n == 1) pile[0] = {X, base_};
        double y = double(base_) - double(fy) - double(prev) + axes.yMin * axes.yScale;
        const double top = (std::trunc(double(fy)) + double(prev)) / axes.yScale;
        if (last && percent_ && top > kPercentSnapLow && top < kPercentSnapHigh)
            y = double(base_) - (kPercentTop - axes.yMin) * axes.yScale;
        pile[n] = {X, int(std::clamp(y, double(clamp[2]), double(clamp[3])))};
        hotSpots_.Record(pile[n], subset, int(point));
        if (shadowed) {
            shadow[0] = {pile[0].x + offset_.x, base_};
            shadow[n] = vx::Shifted(pile[n], offset_);
        }
    }
    piles_.counts[size_t(k)] = n;
    if (n == 0) return;
    pile[n + 1] = {pile[n].x, base_};
    if (shadowed) shadow[n + 1] = {pile[n].x + offset_.x, base_};
}

// From the top pile down, comparison subsets and empty piles left out; a
// stop request ends the walk.
template <class Visit>
void StackedPlot::ForEachPileDown(Visit visit) {
    for (auto k = stacked_.rbegin(); k != stacked_.rend() && !g_.m_bStopDrawing; ++k) {
        if (!IsComparison(*k) && piles_.counts[size_t(*k)] > 0) visit(*k);
    }
}

void StackedPlot::DrawPile(int k) {
    const int subset = int(subsets_.GetAt(k));
    const COLORREF color = colors_[size_t(k)];
    const int n = piles_.counts[size_t(k)];
    const POINT* pile = Pile(k);
    if (line_) {
        const int lineType = int(g_.m_anSubsetLineTypes.GetAt(subset));
        if (shadow_ && !mono_) DrawLineShadow(k, lineType);
        g_.SelectCachedPen(dc_, lineType, 0, color);
        dc_->Polyline(pile + 1, n);
        return;
    }
    if (shadow_ && IsTop(k)) DrawAreaShadow(k);
    if (threeD_) DrawDepthFaces(k);
    g_.SelectCachedPen(dc_, PS_SOLID, 1, threeD_ ? kBlack : vx::AreaOutlineColor(g_, color));
    vx::SelectAreaBrush(g_, dc_, color, vx::SubsetHatch(g_, UINT(subset)));
    dc_->Polygon(pile, n + 2);
}

void StackedPlot::DrawLineShadow(int k, int lineType) {
    const POINT* pile = Pile(k);
    const int n = piles_.counts[size_t(k)];
    for (int j = 1; j <= n; ++j) piles_.shadow[size_t(j - 1)] = vx::Shifted(pile[j], offset_);
    g_.SelectCachedPen(dc_, lineType, 0, kBlack);
    dc_->Polyline(piles_.shadow.data(), n);
}

void StackedPlot::DrawAreaShadow(int k) {
    g_.SelectCachedPen(dc_, PS_SOLID, 1, kBlack);
    g_.SelectCachedBrush(dc_, kBlack);
    dc_->Polygon(piles_.shadow.data(), piles_.counts[size_t(k)] + 2);
}

// The top pile shows its left end, its top and its right end in depth; the
// piles below only their right ends, the rest being hidden behind.
void StackedPlot::DrawDepthFaces(int k) {
    g_.SelectCachedPen(dc_, PS_SOLID, 1, kBlack);
    g_.SelectCachedBrush(dc_, HalfIntensity(colors_[size_t(k)]));
    const int last = piles_.counts[size_t(k)] + 1;
    vx::DrawDepthFaces(dc_, Pile(k), IsTop(k) ? 1 : last, last, offset_);
}

void StackedPlot::MarkPoints(int k) {
    const COLORREF color = colors_[size_t(k)];
    vx::MarkPoints(g_, dc_, Pile(k) + 1, piles_.counts[size_t(k)], marker_, color, mono_ ? g_.m_crGraphBack : color);
}

// A symbol at each segment's midpoint that lies far enough from the last.
void StackedPlot::DrawSymbols(int k) {
    const COLORREF color = colors_[size_t(k)];
    const COLORREF ink = line_ || color == kWhite || hatches_ ? kBlack : kWhite;
    g_.SelectCachedPen(dc_, PS_SOLID, g_.m_nThinLineWidth, ink);
    g_.SelectCachedBrush(dc_, ink);
    const int pointType = int(g_.m_anSubsetPointTypes.GetAt(int(subsets_.GetAt(k))));
    const POINT* v = Pile(k);
    POINT last{};
    for (int j = 2; j <= piles_.counts[size_t(k)]; ++j) {
        const POINT at = vx::SymbolPlace(g_, v[j - 1], v[j], !line_, lineExt_.y);
        if (vx::WithinTolerance(last, at, symbolSpacing_)) continue;
        vx::DrawPointSymbol(g_, pointType, dc_, at.x, at.y, lineExt_.x, lineExt_.y, color, TRUE);
        last = at;
    }
}

}  // namespace

void Graph::PlotStacked(int nMode) {
    if (nMode < 0 || nMode > 3 || ShownAxisCount() == 0) return;
    CDC* dc = vx::LayerDrawingDC(*this, m_pDataDC);
    if (!dc) return;
    // A failure drops the piles collected so far and passes on to the image
    // build, whose failure result it becomes.
    try {
        const vx::GdiCacheScope caches(*this);
        StackedPlot(*this, dc, nMode).Run();
    } catch (...) {
        m_stackedPiles = {};
        throw;
    }
}
