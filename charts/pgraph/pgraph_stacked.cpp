// The stacked polar chart's data: along each point's direction the subsets
// in view pile outward, each a radial band from the total of those before
// it to the total with its own value, the first a line and each further
// one wider, so that they are told apart without colour; and a key of the
// bands with the subset labels beside the circle, or under it on a tall
// image.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charts/pgraph/pgraph.h"
#include "charts/pgraph/polar_labels.h"
#include "graph2d/model/data_cells.h"
#include "graph2d/plot/subset_colors.h"
#include "platform/afx/gdi/cdc.h"
#include "render/image_frame.h"
#include "render/select_and_release.h"
#include "render/text_sizes.h"
#include "render/titles.h"
#include "vxgraphs.h"

namespace {

constexpr double kDegreesPerRadian = double(57.29578f);
constexpr COLORREF kWhite = 0xFFFFFF, kBlack = 0x000000;
constexpr int kPitchAndFamily = 16;

// Serves one drawing of the stack. The subsets share the running totals, so the order in which
// they are drawn decides which band lies inside which.
class StackedPolar {
public:
    StackedPolar(PGraph& g, CDC& dc)
        : g_(g), dc_(dc), square_(g.m_rcPolarPlot), band_(g.StackedBandUnit()), subsets_(g.m_aShownAxisSubsets[vx::ShownPos(0)]) {
        cx_ = (double(square_.left) + double(square_.right)) / 2.0;
        cy_ = (double(square_.top) + double(square_.bottom)) / 2.0;
        zero_ = vx::ReducedZeroAngle(g.m_nAxisSeparatorStyle);
        sx_ = g.m_adYScale[vx::ShownPos(0)];
        sy_ = g.m_dXUnitsToLogical;
        min_ = g.m_adYMin[vx::ShownPos(0)];
        // One subset stacks alone, at the first position's width.
        spread_ = std::max(g.m_nSubsets - 1, 1);
        colors_ = vx::SubsetColors(g, subsets_, false);
        const vx::CellLayout layout = vx::CellLayoutOf(g);
        layout_ = layout;
        // Without active points no bands are drawn, but the key still is.
        if (g.m_pActivePoints) points_.assign(g.m_pActivePoints->GetData(), g.m_pActivePoints->GetData() + g.m_pActivePoints->GetSize());
        totals_.assign(points_.size(), 0.0f);
    }

    void Draw() {
        vx::SelectAndRelease(&dc_, vx::CreateChartFont(g_, g_.m_nLabelFontHeight, g_.m_nLabelFontWidth, 0, 0,
                                                      vx::LabelFontWeight(g_), g_.m_bLabelFontItalic,
                                                      g_.m_bLabelFontUnderline, FALSE, g_.m_nCharSet, 0, 0, 0,
                                                      kPitchAndFamily, g_.m_strLabelFont.GetString()));
        dc_.SetBkMode(TRANSPARENT);
        PlaceKey();
        for (int k = 0; k < subsets_.GetSize() && !g_.m_bStopDrawing; ++k) {
            const UINT subset = subsets_.GetAt(k);
            // A skipped comparison subset still uses up its position, so the colours, which are
            // indexed by position, and the widths of the others do not shift.
            if (g_.m_aComparisonSubsets[0].Contains(subset)) continue;
            DrawSubset(k, subset);
        }
    }

private:
    // The key's start and the room of each entry.
    void PlaceKey() {
        const int subsets = std::max(g_.m_nSubsets, 1);
        column_ = g_.m_fAspect >= 1.0f;
        if (column_) {
            keyX_ = square_.right + int(band_.x / 2.0f) + 2 * g_.m_nLabelFontWidth + g_.m_nPolarLabelMargin;
            keyY_ = square_.top;
            // The height is shared by all subsets of the chart, so the key entries together stay
            // within the circle's height.
            room_ = (square_.bottom - square_.top) / subsets;
        } else {
            keyX_ = square_.left;
            keyY_ = square_.bottom + int(4.5 * g_.m_nLabelFontHeight) + int(band_.y / 2.0f);
            room_ = (square_.right - square_.left) / subsets;
            // Entries too narrow for their labels put them by turns above and below the row.
            alternate_ = room_ < g_.m_nStackScaleWidth;
        }
    }

    void DrawSubset(int k, UINT subset) {
        COLORREF color = colors_[size_t(k)];
        // Outside the colour style a white subset would not show, so it is drawn black.
        if (g_.m_nViewingStyle != VXVS_COLOR && color == kWhite) color = kBlack;
        const HBRUSH brush = CreateSolidBrush(color);
        const HPEN pen = CreatePen(PS_SOLID, g_.m_nThinLineWidth, color);
        const HGDIOBJ oldBrush = dc_.SelectObject(HGDIOBJ(brush));
        const HGDIOBJ oldPen = dc_.SelectObject(HGDIOBJ(pen));
        // Runs from 0 for the first position to 1 for the last: three subsets get 0, 0.5 and 1.
        // The key and the bands use the same factor, so their widths match.
        const double f = double(k) / double(spread_);
        DrawKeyEntry(k, subset, f);
        vx::WithXCells(g_, [&](auto xs) {
            vx::WithYCells(g_, [&](auto ys) { DrawBands(xs, ys, subset, k == 0, f); });
        });
        // The old objects go back before the deletes, as GDI does not delete a pen or brush that
        // is still selected.
        dc_.SelectObject(oldPen);
        dc_.SelectObject(oldBrush);
        DeleteObject(pen);
        DeleteObject(brush);
    }

    void DrawKeyEntry(int k, UINT subset, double f) {
        const std::string label = g_.m_aszSubsetLabels.GetLabel(int(subset)).GetString();
        if (column_) {
            const int half = int(f * band_.x);
            if (k == 0) Line({keyX_, keyY_}, {keyX_, keyY_ + room_});
            else Band({keyX_ - half, keyY_}, {keyX_ + half, keyY_}, {keyX_ + half, keyY_ + room_}, {keyX_ - half, keyY_ + room_});
            // Moved on before the label is drawn, so the text sits with its bottom at the lower
            // end of its own entry and the next entry starts there.
            keyY_ += room_;
            dc_.SetTextAlign(TA_BOTTOM | TA_LEFT);
            DrawText(int(float(g_.m_nLabelFontWidth + keyX_) + band_.x), keyY_, label);
            return;
        }
        const int half = int(f * band_.y);
        if (k == 0) Line({keyX_, keyY_}, {keyX_ + room_, keyY_});
        else Band({keyX_, keyY_ - half}, {keyX_, keyY_ + half}, {keyX_ + room_, keyY_ + half}, {keyX_ + room_, keyY_ - half});
        keyX_ += room_;
        dc_.SetTextAlign(TA_TOP | TA_RIGHT);
        // The counter advances only while labels alternate, and the first one goes above.
        const bool above = alternate_ && drawnLabels_++ % 2 == 0;
        const int y = above ? int(float(keyY_) - band_.y) - g_.m_nLabelFontHeight
                            : int(float(keyY_) + band_.y) + g_.m_nLabelFontHeight / 2;
        DrawText(keyX_, y, label);
    }

    void DrawText(int x, int y, const std::string& text) {
        if (vx::ShadowsLabelText(g_)) vx::DrawTextShadow(g_, &dc_, x, y, text.c_str(), int(text.size()));
        dc_.TextOut(x, y, text.c_str(), int(text.size()));
    }

    void Line(POINT from, POINT to) {
        dc_.MoveTo(from);
        dc_.LineTo(to);
    }

    // The corners must follow each other round the outline; in another order the sides would
    // cross.
    void Band(POINT a, POINT b, POINT c, POINT d) {
        const POINT corners[] = {a, b, c, d, a};
        dc_.Polygon(corners, 5);
    }

    // The point at radius value r along direction t, held in the clamp box.
    POINT At(double t, double r) const {
        // The axis minimum lies at the centre, so a radius equal to min_ gives the centre itself.
        // Clamping is done in double, before the conversion, so a far value cannot overflow a
        // LONG.
        const double x = cx_ + std::cos(t) * (r - min_) * sx_, y = cy_ - std::sin(t) * (r - min_) * sy_;
        const auto& clamp = g_.m_afPixelClamp;
        return {LONG(std::clamp(x, double(clamp[0]), double(clamp[1]))),
                LONG(std::clamp(y, double(clamp[2]), double(clamp[3])))};
    }

    template <class XCells, class YCells>
    void DrawBands(const XCells& xs, const YCells& ys, UINT subset, bool first, double f) {
        const int near = int(0.001 * g_.m_nLogicalWidth);
        for (size_t i = 0; i < points_.size() && !g_.m_bStopDrawing; ++i) {
            const size_t cell = layout_.Index(subset, points_[i]);
            const double u = ys.At(cell);
            // A null or non-finite value leaves the total alone, so the next subset continues from
            // where the last valid one ended.
            if (u == g_.m_dNullValue || !std::isfinite(u)) continue;
            const double v = xs.At(cell);
            const double t = (g_.m_bInvertX ? zero_ - v : zero_ + v) / kDegreesPerRadian;
            const double p = totals_[i];
            // The old total is kept in p before the new one is stored. Values 3 and then 2 give
            // bands from 0 to 3 and from 3 to 5. The first subset adds to it too, though it is
            // drawn as a line.
            totals_[i] = float(p + u);
            const POINT outer = At(t, p + u), inner = At(t, p);
            if (first) {
                Line(outer, inner);
                continue;
            }
            // Half the band's width, at right angles to its direction: at angle 0 the band runs to
            // the right and the offset is purely vertical.
            const POINT o{LONG(std::sin(t) * f * band_.x), LONG(std::cos(t) * f * band_.y)};
            const POINT from{outer.x - o.x, outer.y - o.y}, to{outer.x + o.x, outer.y + o.y};
            // A band shorter than a thousandth of the image width both ways would be a polygon
            // with hardly any area, so a single stroke across the direction marks it.
            if (std::abs(outer.x - inner.x) < near && std::abs(outer.y - inner.y) < near) {
                const POINT stroke[] = {from, to};
                dc_.Polyline(stroke, 2);
            } else {
                Band(from, to, {inner.x + o.x, inner.y + o.y}, {inner.x - o.x, inner.y - o.y});
            }
        }
    }

    PGraph& g_;
    CDC& dc_;
    const CRect square_;
    const PGraph::BandUnit band_;
    const NCUIntArray& subsets_;
    double cx_ = 0.0, cy_ = 0.0, zero_ = 0.0, sx_ = 1.0, sy_ = 1.0, min_ = 0.0;
    int spread_ = 1;
    std::vector<COLORREF> colors_;
    vx::CellLayout layout_;
    std::vector<UINT> points_;
    std::vector<float> totals_;
    bool column_ = true, alternate_ = false;
    int keyX_ = 0, keyY_ = 0, room_ = 0, drawnLabels_ = 0;
};

}  // namespace

// Half the width of the widest band, in logical units. For a width of 1000, c is 10: an aspect of
// 2 gives 20 by 40 and one of 0.5 gives 40 by 20. At least 1 each way, so a small image still has
// a band.
PGraph::BandUnit PGraph::StackedBandUnit() const {
    const float c = 0.01f * float(m_nLogicalWidth);
    BandUnit unit = m_fAspect > 1.0f ? BandUnit{2.0f * c, 2.0f * c * m_fAspect} : BandUnit{2.0f * c / m_fAspect, 2.0f * c};
    unit.x = std::max(unit.x, 1.0f);
    unit.y = std::max(unit.y, 1.0f);
    return unit;
}

// Without a drawing context nothing is drawn. The totals live in the temporary object, so each
// call stacks again from 0.
void PGraph::PlotStackedPolar() {
    CDC* dc = vx::LayerDrawingDC(*this, m_pDataDC);
    if (!dc) return;
    StackedPolar(*this, *dc).Draw();
}
