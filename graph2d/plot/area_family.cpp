// Areas, ribbons and the Line method's fast polyline of one shown axis
// (BaseGrph::PlotAreaFamily): each subset is built once into a point list
// with its base points, then drawn with one polygon or polyline per layer.
// A fill pass draws the shadows, depth faces and polygons in subset order,
// a line pass the outlines, symbols and markers in reverse order (so edges
// hidden by later areas still show dashed), and a label pass the data
// labels of the chart types other than the Graph.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/data_cells.h"
#include "graph2d/plot/area_drawing.h"
#include "graph2d/plot/data_labels.h"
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
constexpr float kSideShade = 0.75f;
// Before a subset's first point nothing is near enough to leave it out.
constexpr int kNoLastY = -100000;

enum Mode { kArea = 0, kRibbon = 1, kPolyline = 2 };

COLORREF Darkened(COLORREF c) {
    auto dark = [](BYTE component) { return BYTE(float(component) * kSideShade); };
    return RGB(dark(GetRValue(c)), dark(GetGValue(c)), dark(GetBValue(c)));
}

// A kept point as read: its values, its point and its data cell.
struct PointValue {
    double x, y;
    int point;
    size_t cell;
};

// One subset as built by the fill pass: elements 0 .. c of `points`, the
// left base point, the data points and the right base point (none when
// no point was kept), and their shadow copies.
struct SubsetShape {
    UINT subset = 0;
    COLORREF color = kBlack;
    std::vector<POINT> points, shadow;

    bool Empty() const { return points.empty(); }
    const POINT* Data() const { return points.data() + 1; }
    int DataCount() const { return int(points.size()) - 2; }
    // An area whose last point comes back to its first is that closed curve.
    bool Closed() const {
        const POINT first = points[1], last = points[points.size() - 2];
        return DataCount() > 1 && first.x == last.x && first.y == last.y;
    }
};

class AreaFamily {
public:
    AreaFamily(BaseGrph& g, CDC* dc, int nPos, int mode);
    ~AreaFamily();
    AreaFamily(const AreaFamily&) = delete;
    AreaFamily& operator=(const AreaFamily&) = delete;

    void Run();

private:
    POINT DepthOffset() const;
    bool DrawsShadows() const;
    bool DrawsLines() const;
    template <class Visit>
    void ForEachEntry(bool reversed, Visit visit);

    void FillPass();
    void FillSubset(SubsetShape& shape);
    template <class XCells, class YCells>
    void BuildShape(const XCells& xs, const YCells& ys, SubsetShape& shape);
    template <class XCells, class YCells, class Visit>
    void VisitPoints(const XCells& xs, const YCells& ys, UINT subset, Visit visit);
    std::optional<POINT> Place(const vx::SubsetAxes& axes, double x, double y) const;
    void DrawShadow(const SubsetShape& shape, int lineType);
    void DrawDepthFaces(const SubsetShape& shape, HBRUSH fill, HBRUSH side);
    void DrawOutline(const POINT* points, int count);
    void DrawPolygon(const SubsetShape& shape, const std::vector<POINT>& points);

    void LinePass();
    void DrawLines(const SubsetShape& shape, HPEN linePen);
    void DrawSymbols(const SubsetShape& shape, HPEN linePen);
    void MarkPoints(const SubsetShape& shape);

    void LabelPass();

    BaseGrph& g_;
    CDC* dc_;
    const int pos_;
    const size_t axis_;
    const RECT area_;
    const vx::CellLayout layout_;
    const bool graph_;
    const vx::PointPlacer placer_;
    int mode_;
    bool threeD_;
    const bool hatches_;
    const int tolerance_;
    const POINT marker_;
    vx::PointHotSpots hotSpots_;
    vx::OccupiedBoxes occupied_;
    bool labels_ = false;
    int labelHeight_ = 0, labelWidth_ = 0;
    int symbolSpacing_ = 0;
    POINT symbol_{};  // half sizes of the monochrome symbols, one line width
    POINT depth_{};
    std::vector<COLORREF> colors_;
    std::vector<SubsetShape> shapes_;
    const HBRUSH blackBrush_;
    const HPEN blackPen_;
};

AreaFamily::AreaFamily(BaseGrph& g, CDC* dc, int nPos, int mode)
    : g_(g),
      dc_(dc),
      pos_(nPos),
      axis_(g.m_aShownAxes.GetAt(nPos)),
      area_(g.m_arcAxisArea[vx::ShownPos(nPos)]),
      layout_(vx::CellLayoutOf(g)),
      graph_(g.m_wObjectType == VXOT_GRAPH),
      placer_(g, nPos),
      mode_(mode),
      threeD_(mode == kRibbon || g.m_nDataShadows == VXDS_3D),
      hatches_(g.m_anHatchStyles.GetSize() > 0),
      tolerance_(g.m_nPlotTolerance / 10),
      marker_(vx::MarkerHalfSize(g)),
      hotSpots_(g, area_, marker_),
      occupied_(g, area_),
      blackBrush_(CreateSolidBrush(kBlack)),
      blackPen_(CreatePen(PS_SOLID, 1, kBlack)) {
    occupied_.SetHalfSize(marker_.x, marker_.y);
    const NCUIntArray& subsets = g.m_aShownAxisSubsets[vx::ShownPos(nPos)];
    // The 3-D look costs a polygon per segment: too many points, and a
    // ribbon becomes plain lines.
    if (int64_t(subsets.GetSize()) * g.PointsInView() > g.m_nMax3DBarPoints) {
        threeD_ = false;
        if (mode_ == kRibbon) mode_ = kPolyline;
    }
    labels_ = !graph_ && g.m_bCurShowDataLabels;
    if (labels_) g.SelectDataLabelFont(&labelHeight_, &labelWidth_, dc);
    dc->SetBkMode(TRANSPARENT);
    symbolSpacing_ = vx::MonoSymbolSpacing(g);
    depth_ = DepthOffset();
    colors_ = vx::SubsetColors(g, subsets, mode_ == kPolyline && g.m_anSubsetLineTypes.GetSize() >= g.m_nSubsets);
    symbol_ = vx::MonoSymbolHalfSize(g);
    dc->SetPolyFillMode(WINDING);
}

AreaFamily::~AreaFamily() {
    DeleteObject(blackBrush_);
    DeleteObject(blackPen_);
}

// Shadows of a fast polyline fall right and down, like the lines' own,
// whatever the data-shadow setting; areas cast theirs right and up, the
// direction their depth runs in.
POINT AreaFamily::DepthOffset() const {
    const int width = vx::TruncatedProduct(0.004f, g_.m_nLogicalWidth);
    POINT extents{};
    g_.LineWidthToExtents(&extents.x, &extents.y, width);
    if (mode_ == kPolyline) {
        if (g_.m_nLogicalWidth == g_.m_nImageWidth) extents.x = extents.y = std::max(1, g_.m_nThinLineWidth / 2);
        return extents;
    }
    if (threeD_) return {2 * width, -2 * int(double(0.004f) * double(g_.m_nLogicalWidth) * double(g_.m_fAspect))};
    return {extents.x, -extents.y};
}

bool AreaFamily::DrawsShadows() const {
    if (g_.m_nDataShadows == 0 || mode_ == kRibbon) return false;
    if (mode_ == kArea) return !threeD_;
    return g_.m_bLineShadows && g_.m_nViewingStyle == VXVS_COLOR;
}

bool AreaFamily::DrawsLines() const {
    if (mode_ == kPolyline) return true;
    return mode_ == kArea && !threeD_ && !g_.m_nAreaPlotSetting && g_.m_aSubsetPlottingMethod.GetSize() == 0;
}

// The entries of the position in order or reversed, or the one entry that
// the dispatch plots alone; a stop request ends the walk.
template <class Visit>
void AreaFamily::ForEachEntry(bool reversed, Visit visit) {
    const int count = int(shapes_.size());
    const int only = g_.m_nPlottedSubsetPos;
    if (only >= 0) {
        if (only < count && !g_.m_bStopDrawing) visit(shapes_[size_t(only)]);
        return;
    }
    for (int k = 0; k < count && !g_.m_bStopDrawing; ++k) visit(shapes_[size_t(reversed ? count - 1 - k : k)]);
}

void AreaFamily::Run() {
    const NCUIntArray& subsets = g_.m_aShownAxisSubsets[vx::ShownPos(pos_)];
    shapes_.resize(size_t(subsets.GetSize()));
    for (size_t k = 0; k < shapes_.size(); ++k) {
        shapes_[k].subset = subsets.GetAt(int(k));
        shapes_[k].color = colors_[k];
    }
    FillPass();
    if (!g_.m_bStopDrawing) LinePass();
    if (!g_.m_bStopDrawing && labels_) LabelPass();
}

void AreaFamily::FillPass() {
    if (hatches_) vx::UseHatchBackground(g_, dc_);
    hotSpots_.Reset();
    occupied_.Reset();
    ForEachEntry(false, [this](SubsetShape& shape) { FillSubset(shape); });
}

void AreaFamily::FillSubset(SubsetShape& shape) {
    // The comparison subsets are drawn by a call of their own.
    const bool comparison = g_.m_aComparisonSubsets[axis_].Contains(shape.subset);
    if (g_.m_bPlottingComparison ? !comparison : comparison && !g_.m_bCurComparisonAsNormal) return;
    vx::WithXCells(g_, [&](auto xs) { vx::WithYCells(g_, [&](auto ys) { BuildShape(xs, ys, shape); }); });
    if (shape.Empty()) return;
    const int subset = int(shape.subset);
    if (DrawsShadows()) DrawShadow(shape, int(g_.m_anSubsetLineTypes.GetAt(subset)));
    if (mode_ == kPolyline) return;
    const COLORREF color = shape.color;
    const HPEN outlinePen =
        g_.SelectCachedPen(dc_, PS_SOLID, 1, threeD_ ? kBlack : vx::AreaOutlineColor(g_, color));
    const HBRUSH side = threeD_ ? g_.SelectCachedBrush(dc_, Darkened(color)) : HBRUSH{};
    const int hatch = mode_ != kRibbon ? vx::SubsetHatch(g_, shape.subset) : -1;
    const HBRUSH fill = vx::SelectAreaBrush(g_, dc_, color, hatch);
    if (threeD_) DrawDepthFaces(shape, fill, side);
    if (mode_ != kArea) return;
    dc_->SelectObject(HGDIOBJ(fill));
    dc_->SelectObject(HGDIOBJ(outlinePen));
    DrawPolygon(shape, shape.points);
}

// The points in view of the subset that are neither missing nor within the
// tolerance of the last one kept, as (point value, position).
template <class XCells, class YCells, class Visit>
void AreaFamily::VisitPoints(const XCells& xs, const YCells& ys, UINT subset, Visit visit) {
    const vx::SubsetAxes axes = vx::SubsetAxesOf(g_, pos_, subset);
    POINT last{0, kNoLastY};
    const int count = g_.PointsInView();
    for (int i = 1; i <= count && !g_.m_bStopDrawing; ++i) {
        const UINT point = g_.m_pActivePoints->GetAt(i - 1);
        const size_t cell = layout_.Index(subset, size_t(point));
        const std::optional<double> x = graph_ ? placer_.GraphX(i, point) : std::optional(double(xs.At(cell)));
        if (!x) continue;
        const PointValue v{*x, double(ys.At(cell)), int(point), cell};
        const std::optional<POINT> at = Place(axes, v.x, v.y);
        if (!at || vx::WithinTolerance(last, *at, tolerance_)) continue;
        visit(v, *at, axes);
        last = *at;
    }
}

// A partial redraw keeps its points inside the plot.
std::optional<POINT> AreaFamily::Place(const vx::SubsetAxes& axes, double x, double y) const {
    if (placer_.IsMissing(axes, x, y)) return std::nullopt;
    const std::optional<vx::PlotPosition> p = placer_.Unclamped(axes, x, y);
    if (!p) return std::nullopt;
    return placer_.ClampedToView(*p);
}

template <class XCells, class YCells>
void AreaFamily::BuildShape(const XCells& xs, const YCells& ys, SubsetShape& shape) {
    const size_t slot = size_t(g_.PointsInView()) + 2;
    shape.points.clear();
    shape.shadow.clear();
    shape.points.reserve(slot);
    shape.shadow.reserve(slot);
    const bool avoided = g_.m_anAvoidSubsetLines.GetAt(int(shape.subset)) != 0;
    int base = 0;
    VisitPoints(xs, ys, shape.subset, [&](const PointValue& v, POINT at, const vx::SubsetAxes& axes) {
        if (shape.points.empty()) {
            base = vx::BaseLine(g_, axis_, area_, axes);
            shape.points.push_back({at.x, base});
            shape.shadow.push_back({at.x + depth_.x, base});
        } else if (avoided) {
            occupied_.AddSegment(shape.points.back(), at);
        }
        shape.points.push_back(at);
        shape.shadow.push_back(vx::Shifted(at, depth_));
        hotSpots_.Record(at, shape.subset, v.point);
    });
    if (shape.points.empty()) return;
    const int lastX = shape.points.back().x;
    shape.points.push_back({lastX, base});
    shape.shadow.push_back({lastX + depth_.x, base});
}

void AreaFamily::DrawShadow(const SubsetShape& shape, int lineType) {
    dc_->SelectObject(HGDIOBJ(blackBrush_));
    dc_->SelectObject(HGDIOBJ(blackPen_));
    if (mode_ == kPolyline) {
        g_.SelectCachedPen(dc_, lineType, 0, kBlack);
        dc_->Polyline(shape.shadow.data() + 1, shape.DataCount());
        return;
    }
    DrawPolygon(shape, shape.shadow);
}

// Through the data points alone for a closed curve, else from base to base.
void AreaFamily::DrawPolygon(const SubsetShape& shape, const std::vector<POINT>& points) {
    if (shape.Closed())
        dc_->Polygon(points.data() + 1, shape.DataCount());
    else
        dc_->Polygon(points.data(), int(points.size()));
}

// An area's faces run along every edge from base to base, a ribbon's only
// along the line.
void AreaFamily::DrawDepthFaces(const SubsetShape& shape, HBRUSH fill, HBRUSH side) {
    dc_->SelectObject(HGDIOBJ(mode_ == kArea ? side : fill));
    dc_->SelectObject(HGDIOBJ(blackPen_));
    const int last = int(shape.points.size()) - 1;
    if (mode_ == kArea)
        vx::DrawDepthFaces(dc_, shape.points.data(), 1, last, depth_);
    else
        vx::DrawDepthFaces(dc_, shape.points.data(), 2, last - 1, depth_);
}

void AreaFamily::LinePass() {
    dc_->SetBkMode(TRANSPARENT);
    ForEachEntry(true, [this](SubsetShape& shape) {
        if (shape.Empty()) return;
        const COLORREF outline = vx::AreaOutlineColor(g_, shape.color);
        const HPEN linePen = mode_ == kPolyline
                                 ? g_.SelectCachedPen(dc_, int(g_.m_anSubsetLineTypes.GetAt(int(shape.subset))), 0,
                                                      shape.color)
                                 : g_.SelectCachedPen(dc_, PS_DASH, 1, outline);
        if (DrawsLines()) DrawLines(shape, linePen);
        if (g_.m_bMarkPoints) MarkPoints(shape);
    });
}

void AreaFamily::DrawLines(const SubsetShape& shape, HPEN linePen) {
    if (vx::DrawsMonoSymbols(g_))
        DrawSymbols(shape, linePen);
    else
        dc_->Polyline(shape.Data(), shape.DataCount());
}

// Segment by segment, a black symbol at each midpoint that lies far enough
// from the last one.
void AreaFamily::DrawSymbols(const SubsetShape& shape, HPEN linePen) {
    const int pointType = int(g_.m_anSubsetPointTypes.GetAt(int(shape.subset)));
    const POINT* p = shape.Data();
    const int count = shape.DataCount();
    POINT lastSymbol{};
    dc_->MoveTo(p[0].x, p[0].y);
    for (int j = 1; j < count; ++j) {
        dc_->LineTo(p[j].x, p[j].y);
        const POINT at = vx::SymbolPlace(g_, p[j - 1], p[j], mode_ == kArea, symbol_.y);
        if (vx::WithinTolerance(lastSymbol, at, symbolSpacing_)) continue;
        g_.SelectCachedPen(dc_, PS_SOLID, g_.m_nThinLineWidth, kBlack);
        g_.SelectCachedBrush(dc_, kBlack);
        vx::DrawPointSymbol(g_, pointType, dc_, at.x, at.y, symbol_.x, symbol_.y, kBlack, TRUE);
        dc_->SelectObject(HGDIOBJ(linePen));
        lastSymbol = at;
    }
}

void AreaFamily::MarkPoints(const SubsetShape& shape) {
    vx::MarkPoints(g_, dc_, shape.Data(), shape.DataCount(), marker_, shape.color, shape.color);
}

// The labels sit at the points the fill pass kept: the same rules leave
// out the same points.
void AreaFamily::LabelPass() {
    ForEachEntry(true, [this](SubsetShape& shape) {
        if (shape.Empty()) return;
        vx::WithXCells(g_, [&](auto xs) {
            vx::WithYCells(g_, [&](auto ys) {
                VisitPoints(xs, ys, shape.subset, [&](const PointValue& v, POINT at, const vx::SubsetAxes& a) {
                    const vx::DataLabelPoint label{v.x, v.y, v.point, v.cell, a.xLog, a.yLog, a.xExponent, a.yExponent};
                    vx::DrawDataLabel(g_, dc_, labelHeight_, labelWidth_, at.x, at.y, label);
                });
            });
        });
    });
}

}  // namespace

void BaseGrph::PlotAreaFamily(int nPos, int nMode) {
    if (nPos < 0 || nPos >= ShownAxisCount() || nMode < kArea || nMode > kPolyline) return;
    CDC* dc = vx::LayerDrawingDC(*this, m_pDataDC);
    if (!dc) return;
    const vx::GdiCacheScope caches(*this);
    AreaFamily(*this, dc, nPos, nMode).Run();
}
