// Contour lines and contour colour bands of the Scientific Graph
// (SGraph::PlotContour): every cell of the Z grid at every level from the
// lowest up, bands painted level over level, lines labelled with their
// level at the spacing of the label density.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "graph2d/plot/contour_cell_walk.h"
#include "graph2d/plot/contour_levels.h"
#include "charts/sgraph/sgraph.h"
#include "graph2d/layout/legend_bands.h"
#include "graph2d/model/data_cells.h"
#include "graph2d/plot/data_labels.h"
#include "platform/afx/gdi/cdc.h"
#include "render/gdi_cache_scope.h"
#include "render/image_frame.h"
#include "render/label_placement.h"
#include "render/select_and_release.h"
#include "render/text_sizes.h"
#include "render/titles.h"

namespace {

using vx::contour::Cell;
using vx::contour::CellCorner;
using vx::contour::CellShapes;
using vx::contour::Fill;
using vx::contour::GridPoint;

constexpr float kLabelFontScale = 0.75f;
constexpr int kMostLabelDensity = 9;
constexpr COLORREF kTransparentBack = 1;
// The label column counter grows at each of a walk's four steps and once
// more at the end of the cell.
constexpr int kCounterPerCell = 5;

// The grid's corners read once by the data index, from the float or the
// double arrays, subset- or point-major; reads beyond an array give 0.
class ContourGrid {
public:
    // The nodes are stored row by row whatever order the chart's arrays use, so only At deals with
    // the chart's layout and CellAt can find neighbours by plain arithmetic.
    explicit ContourGrid(const BaseGrph& g) : layout_(vx::CellLayoutOf(g)), nodes_(layout_.subsets * layout_.points) {
        vx::WithXCells(g, [this](auto cells) { Fill(cells, &CellCorner::x); });
        vx::WithYCells(g, [this](auto cells) { Fill(cells, &CellCorner::y); });
        vx::Cells z(g.m_afZData);
        for (size_t i = 0; i < nodes_.size(); ++i) nodes_[i].z = z.At(At(i));
    }

    size_t Rows() const { return layout_.subsets; }
    size_t Columns() const { return layout_.points; }

    // Cell (s, p); none when a corner has no finite X, Y or Z.
    std::optional<Cell> CellAt(size_t s, size_t p) const {
        // The caller must keep s + 1 below Rows() and p + 1 below Columns(), as DrawLevel's loops
        // do; nothing is checked here. The corners run around the cell: with 4 points, s = 1 and p
        // = 2 take nodes 6, 7, 11 and 10.
        const size_t i = s * layout_.points + p;
        const Cell cell{{nodes_[i], nodes_[i + 1], nodes_[i + layout_.points + 1], nodes_[i + layout_.points]}};
        const bool finite = std::all_of(cell.corners.begin(), cell.corners.end(), [](const CellCorner& c) {
            return std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.z);
        });
        return finite ? std::optional<Cell>(cell) : std::nullopt;
    }

private:
    // Node i of the row-by-row grid in the chart's arrays.
    size_t At(size_t i) const { return layout_.Index(i / layout_.points, i % layout_.points); }

    // Inside this class the name Fill means this function and hides the Fill type that ContourPlot
    // uses. The member pointer selects which coordinate is written.
    template <class Cells>
    void Fill(const Cells& cells, double CellCorner::*value) {
        for (size_t i = 0; i < nodes_.size(); ++i) nodes_[i].*value = double(cells.At(At(i)));
    }

    // layout_ must stay declared before nodes_, because members are initialized in declaration
    // order and the size of nodes_ comes from layout_.
    vx::CellLayout layout_;
    std::vector<CellCorner> nodes_;
};

// Serves one PlotContour call. The grid is copied on construction, but the chart is still written
// to: the label density is clamped in place, and each mapped vertex passes through the chart's
// contour members.
class ContourPlot {
public:
    ContourPlot(SGraph& g, CDC* dc, Fill fill)
        : g_(g),
          dc_(dc),
          fill_(fill),
          grid_(g),
          levels_(vx::contour::LevelsOf(g.m_dZMin, g.m_dZMax, g.m_dZMajorInterval, g.m_bManualContourInterval)) {}

    void Draw() {
        SetUpText();
        g_.m_nContourLabelDensity = std::clamp(g_.m_nContourLabelDensity, 0, kMostLabelDensity);
        steps_ = vx::contour::LabelStepsOf(g_.m_nSubsets, g_.m_nPoints, g_.m_nContourLabelDensity);
        // A single row or column encloses no cell, so nothing is drawn.
        if (grid_.Rows() < 2 || grid_.Columns() < 2) return;
        // Levels must run upwards, since each band is painted over the ones below it. The stop
        // flag is tested again for each row and cell, so a long plot ends soon after it is set.
        for (int k = 0; k < levels_.count && !g_.m_bStopDrawing; ++k) DrawLevel(k);
    }

private:
    void SetUpText() {
        fontHeight_ = int(float(g_.m_nTextHeight) * g_.m_fLabelTextScale * kLabelFontScale);
        fontWidth_ = int(float(g_.m_nTextWidth) * g_.m_fLabelTextScale * kLabelFontScale);
        vx::SelectAndRelease(dc_, HGDIOBJ(vx::CreateChartFont(g_, fontHeight_, fontWidth_, 0, 0, vx::LabelFontWeight(g_),
                                                              g_.m_bLabelFontItalic, g_.m_bLabelFontUnderline, FALSE,
                                                              g_.m_nCharSet, 0, 0, 0, FF_ROMAN, g_.m_strLabelFont)));
        vx::SelectTextColor(g_, dc_, g_.m_crGraphFore);
        dc_->SetBkColor(g_.m_crGraphBack);
        dc_->SetBkMode(g_.m_crGraphBack == kTransparentBack ? TRANSPARENT : OPAQUE);
        dc_->SetTextAlign(TA_CENTER | TA_TOP);
    }

    void DrawLevel(int k) {
        const float level = levels_.At(k);
        SelectLevelObjects(k);
        // Rows are labelled when this counter is 0. With steps_.rows = 3 it starts at 1, so row 3
        // is the first labelled one, then every fourth row: 7, 11 and so on.
        int row = steps_.rows / 3;
        for (size_t s = 0; s + 1 < grid_.Rows() && !g_.m_bStopDrawing; ++s) {
            // Starting halfway brings the first label of a row sooner. With steps_.columns = 20
            // the counter reads 10, 15 and 20 in the first three cells, so the third is the first
            // that may be labelled.
            column_ = steps_.columns / 2;
            const bool labelledRow = row == 0;
            for (size_t p = 0; p + 1 < grid_.Columns() && !g_.m_bStopDrawing; ++p) {
                DrawCell(level, s, p, labelledRow);
            }
            if (++row > steps_.rows) row = 0;
        }
    }

    void SelectLevelObjects(int k) {
        if (fill_ == Fill::kLines) {
            // An outline colour of -1 means none is set, and the lines take the graph's foreground
            // colour.
            const COLORREF outline = g_.m_crOutline == COLORREF(-1) ? g_.m_crGraphFore : g_.m_crOutline;
            g_.SelectCachedPen(dc_, PS_SOLID, 1, outline);
            return;
        }
        const size_t band = size_t(k);
        const COLORREF c = g_.m_nViewingStyle != 0 ? vx::Cells(g_.m_acrSubsetGrays).At(band)
                                                   : vx::Cells(g_.m_acrSubsetColors).At(band);
        g_.SelectCachedBrush(dc_, c);
        // The pen matches the brush because Polygon also strokes its border; another colour would
        // outline every cell piece.
        g_.SelectCachedPen(dc_, PS_SOLID, 1, c);
    }

    void DrawCell(float level, size_t s, size_t p, bool labelledRow) {
        const std::optional<Cell> cell = grid_.CellAt(s, p);
        if (cell) {
            const CellShapes shapes = vx::contour::WalkCell(*cell, level, levels_.step, fill_);
            if (fill_ == Fill::kBands) {
                DrawPolygons(shapes);
            } else if (shapes.count > 0) {
                DrawLines(shapes);
                if (labelledRow) TryLabel(shapes.points[0], level, s, p);
            }
        }
        // The counter also grows for cells without finite corners or without a line, so label
        // spacing follows grid distance and not the number of segments drawn.
        column_ += kCounterPerCell;
    }

    // Input and result travel through chart members that the next call overwrites, so the point is
    // returned as a copy.
    std::optional<POINT> Map(GridPoint at) {
        g_.m_dContourX = at.x;
        g_.m_dContourY = at.y;
        if (!g_.MapContourVertex()) return std::nullopt;
        return g_.m_ptContour;
    }

    void DrawPolygons(const CellShapes& shapes) {
        std::array<POINT, vx::contour::kCellBufferSize> points{};
        for (int shape = 0; shape < shapes.shapes; ++shape) {
            int n = 0;
            bool mapped = true;
            // One vertex that cannot be mapped drops the whole polygon, as joining the remaining
            // vertices would paint a wrong shape.
            for (int i = shapes.Begin(shape); i < shapes.ends[size_t(shape)] && mapped; ++i) {
                const std::optional<POINT> at = Map(shapes.points[size_t(i)]);
                mapped = at.has_value();
                if (at) points[size_t(n++)] = *at;
            }
            if (mapped) dc_->Polygon(points.data(), n);
        }
    }

    // Vertices 0-1, and 2-3 of a saddle; a segment as long as the image or
    // longer comes from a vertex held at the clamp and is left out.
    void DrawLines(const CellShapes& shapes) {
        DrawSegment(shapes, 0);
        if (shapes.count == 4) DrawSegment(shapes, 2);
    }

    void DrawSegment(const CellShapes& shapes, int first) {
        if (first + 1 >= shapes.count) return;
        const std::optional<POINT> a = Map(shapes.points[size_t(first)]);
        const std::optional<POINT> b = Map(shapes.points[size_t(first + 1)]);
        if (!a || !b) return;
        if (std::abs(b->x - a->x) >= g_.m_nLogicalWidth || std::abs(b->y - a->y) >= g_.m_nLogicalHeight) return;
        dc_->MoveTo(a->x, a->y);
        dc_->LineTo(b->x, b->y);
    }

    void TryLabel(GridPoint anchor, float level, size_t s, size_t p) {
        if (column_ < steps_.columns || !g_.m_bCurShowDataLabels) return;
        // Anchors near the far edges get no label. With 30 columns and steps_.columns = 40 the
        // margin is 10, so cells with p above 20 are passed over.
        if (s + size_t(steps_.rows / 3) > grid_.Rows() || p + size_t(steps_.columns / 4) > grid_.Columns()) return;
        // The counter restarts before mapping and placement are tried, so a label that finds no
        // room still uses its turn and the next attempt waits a full step.
        column_ = 0;
        const std::optional<POINT> at = Map(anchor);
        if (!at) return;
        const vx::MeasuredLabel label =
            vx::MeasureDataLabel(g_, fontHeight_, fontWidth_, vx::legend::BandNumber(g_, double(level)));
        // The rectangle sits above the vertex with its left edge on it and serves the placement
        // test; the text itself is written from the mapped point.
        RECT rc{at->x, at->y - fontHeight_, at->x + label.width, at->y};
        if (!vx::PlaceLabelRect(g_, fontHeight_, 0, &rc, at->x, at->y, 0, 0, label.width, 2)) return;
        vx::WriteDataLabel(g_, dc_, at->x, at->y, label.text);
    }

    SGraph& g_;
    CDC* dc_;
    const Fill fill_;
    const ContourGrid grid_;
    const vx::contour::Levels levels_;
    // Draw fills this before the first DrawLevel, which depends on it for both counters.
    vx::contour::LabelSteps steps_;
    int fontHeight_ = 0, fontWidth_ = 0;
    // Shared by three methods: DrawLevel resets it for each row, DrawCell advances it, and
    // TryLabel clears it when it attempts a label.
    int column_ = 0;
};

// Below the lower bound gives the lower bound, else above the upper the upper.
float Held(float v, float lower, float upper) {
    // Infinity ends at a bound, but NaN fails both comparisons and would come back unchanged, so
    // callers must rule it out first.
    if (v < lower) return lower;
    return v > upper ? upper : v;
}

}  // namespace

void SGraph::PlotContour(int nMode) {
    CDC* dc = vx::LayerDrawingDC(*this, m_pDataDC);
    if (!dc) return;
    // This scope is declared ahead of the plot and lasts until the function returns, so it covers
    // every cached pen and brush that Draw selects.
    const vx::GdiCacheScope caches(*this);
    // Any mode other than 1 draws lines.
    ContourPlot(*this, dc, nMode == 1 ? Fill::kBands : Fill::kLines).Draw();
}

BOOL SGraph::MapContourVertex() {
    const vx::ShownPos first{0};
    // On a logarithmic axis a negative position becomes NaN and is refused below, while zero
    // becomes minus infinity, which the clamp can hold.
    const double x = m_bXLog ? std::log10(m_dContourX) : m_dContourX;
    const double y = m_abYLog[first] ? std::log10(m_dContourY) : m_dContourY;
    const float px = float(m_dXUnitsToLogical * (x - m_dXDrawnMin) + double(m_rcPlot.left));
    // Pixel rows grow downwards, so the scaled distance is taken from the bottom edge. With bottom
    // 500, scale 2 and minimum 10, a value of 60 lands on 500 - 2 * 50 = 400.
    const float py = float(double(m_arcAxisArea[first].bottom) - m_adYScale[first] * (y - m_adYMin[first]));
    if (std::isnan(px) || std::isnan(py)) return FALSE;
    // The value is held before the cast because converting a float outside LONG's range is
    // undefined. Clamp entries 0 and 1 bound X, 2 and 3 bound Y.
    m_ptContour.x = LONG(Held(px, m_afPixelClamp[0], m_afPixelClamp[1]));
    m_ptContour.y = LONG(Held(py, m_afPixelClamp[2], m_afPixelClamp[3]));
    return TRUE;
}
