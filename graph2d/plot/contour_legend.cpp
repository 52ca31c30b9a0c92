/*
 * Draws the colour scale of a contour chart as a run of filled boxes with the bounds of their
 * bands. Draw works out box size and label step, then picks the bands; DrawBand sets the colours
 * and hands over to the row or side layout. Row boxes run left to right from the left of the plot,
 * side boxes upward from near its bottom. Position and label counters carry over from band to
 * band, so a ContourLegend serves for one drawing.
 */
#include <algorithm>

#include "graph2d/model/base_grph.h"
#include "platform/afx/gdi/cdc.h"
#include "render/legend_base.h"
#include "render/legend_pass.h"
#include "render/titles.h"

namespace {

using BandBounds = vx::RangeBounds;

bool InList(const NCUIntArray& list, int value) {
    for (int k = 0; k < list.GetSize(); ++k)
        if (int(list.GetAt(k)) == value) return true;
    return false;
}

// Draws the colour scale of one image: the boxes of the bands in legend
// order with their bounds, along the plot or beside it.
class ContourLegend {
public:
    ContourLegend(BaseGrph& chart, CDC* dc)
        : g_(chart),
          dc_(dc),
          n_(chart.m_aszLegendBandLabels.GetSize()),
          lh_(chart.m_nLegendTextHeight),
          lw_(chart.m_nLegendTextWidth),
          side_(chart.m_nLegendLocation == vx::kLegendLeft || chart.m_nLegendLocation == vx::kLegendRight),
          replaced_(chart.m_aszContourLegendText.GetSize() > 0) {}

    void Draw() {
        const int location = g_.m_nLegendLocation;
        // Also keeps n_ from being 0 in the divisions below.
        if (n_ < 1 || location < vx::kLegendTop || location > vx::kLegendRight) return;
        // Whole-number division leaves the remainder unused: a length of 1000 with 7 bands gives
        // boxes of 142 and a run of 994.
        cw_ = g_.m_nXAxisLength / n_;
        ch_ = (g_.m_anYAxisLength[vx::ShownPos(0)] - 2 * lh_) / n_;
        step_ = LabelStep();
        // Contour Colors shows one axis: one pass over the bands.
        const NCUIntArray& list = g_.m_anLegendBands;
        const bool ordered = g_.m_anCurPlottingMethod[0] == VXPM_CONTOURCOLORS;
        for (int i = 0; i < n_; ++i) {
            int b = i;
            // An empty list means every band is drawn; otherwise a band must be in it.
            if (list.GetSize() > 0) {
                if (!InList(list, i)) continue;
                // For Contour Colors the list also gives the order: with three bands, 2, 0, 1
                // draws band 2 first, then 0 and 1.
                if (ordered && i < list.GetSize()) b = int(list.GetAt(i));
            }
            if (b >= 0 && b < n_) DrawBand(b);
        }
    }

private:
    int LabelStep() const {
        if (replaced_) return 1;
        // Widened before multiplying so that many bands with wide labels cannot overflow an int.
        const long long need = (long long)(n_) * (side_ ? lh_ : g_.m_nLegendColumnWidth);
        const long long length = side_ ? g_.m_anYAxisLength[vx::ShownPos(0)] : g_.m_nXAxisLength;
        return vx::ColorScaleLabelStep(need, length);
    }

    BandBounds TextsOf(int b) const {
        // A replacement text stands for the whole band, so the upper bound stays empty.
        if (replaced_) return {vx::CutLegendText(g_.m_aszContourLegendText.GetLabel(b)), CString()};
        return vx::SplitRangeText(vx::CutLegendText(g_.m_aszLegendBandLabels.GetLabel(b)));
    }

    COLORREF ColorOf(int b) const {
        return g_.m_nViewingStyle <= 0 ? g_.m_acrSubsetColors.GetAt(b) : g_.m_acrSubsetGrays.GetAt(b);
    }

    void DrawBand(int b) {
        const COLORREF color = ColorOf(b);
        vx::SelectTextColor(g_, dc_, g_.m_crDeskFore);
        g_.SelectCachedBrush(dc_, color);
        // The pen has the colour of the brush, so the box shows no outline of its own.
        g_.SelectCachedPen(dc_, PS_SOLID, 1, color);
        const bool last = b == n_ - 1;
        // With a step of 3 and 8 bands in plain order, positions 0, 3 and 6 are labelled, and 7 as
        // the last. The last band is known by its number, not by its place in the drawing order.
        const bool labelled = step_ == 1 || count_ == 0 || last;
        if (side_)
            DrawSideBand(b, last, labelled);
        else
            DrawRowBand(b, last, labelled);
        ++pos_;
        count_ = (count_ + 1) % step_;
    }

    // Gives the line DrawRowBand measures up from: the box lies between two and one legend text
    // heights above it. A legend at the top has its labels above the box, any other row legend has
    // them in the height left below.
    int RowBaseLine() const {
        const auto& m = g_.m_anLayoutMargins;
        const auto& t = g_.m_anXLabelMargins;
        const RECT& plot = g_.m_rcPlot;
        if (g_.m_nLegendLocation == vx::kLegendTop) {
            const int y = g_.m_bXAxisOnTop ? plot.top - m[5] / 2 - m[4] - m[3] : plot.top - t[2] / 2 - t[1] - t[0];
            return y + int(float(lh_) * 0.9f);
        }
        int y = 0;
        if (g_.m_bXAxisOnTop)
            y = plot.bottom + lh_ / 8 + t[0] + t[1] + t[2] + g_.m_nShadowDepthY;
        else if (g_.m_nActiveGraphTableMode == 0)
            y = plot.bottom + m[4] + m[3] + m[5];
        else
            y = g_.m_rcGraphTable.bottom + g_.m_nShadowDepthY + (g_.m_bXTitleOwnLine ? m[3] : 0);
        return y + 2 * lh_;
    }

    void DrawRowBand(int b, bool last, bool labelled) {
        const int y = RowBaseLine();
        int x = g_.m_rcPlot.left + cw_ * pos_;
        dc_->Rectangle(x, y - 2 * lh_, x + cw_, y - lh_);
        if (!labelled) return;
        dc_->SetTextAlign(TA_CENTER | TA_BOTTOM);
        const int textY = g_.m_nLegendLocation == vx::kLegendTop ? y - 2 * lh_ : y;
        const BandBounds texts = TextsOf(b);
        // With a step above 1 the last band writes just its upper bound, at its right edge.
        if (!last || step_ == 1) Write(x - lw_, textY, texts.lower);
        x += cw_;
        if (last && !replaced_) Write(x - lw_, textY, texts.upper);
    }

    void DrawSideBand(int b, bool last, bool labelled) {
        const bool left = g_.m_nLegendLocation == vx::kLegendLeft;
        const int tw = g_.m_nTextWidth, column = g_.m_nLegendColumnWidth;
        // This is the lower edge of the box. With plot bottom 1000, lh_ 20, ch_ 50 and pos_ 2 it
        // is 900, or 880 with the x axis on top.
        int y = g_.m_rcPlot.bottom - lh_ - ch_ * pos_ + (g_.m_bXAxisOnTop ? 0 : lh_);
        // The offsets are percentages of the text width and move either legend inward when
        // positive: 50 with a text width of 40 shifts it by 20.
        const int x = left ? column - tw + g_.m_nLeftLegendOffset * tw / 100
                           : g_.m_nLogicalWidth - column - int(float(lw_) * 0.5f) - tw * g_.m_nRightLegendOffset / 100;
        dc_->Rectangle(x, y - ch_, x + int(2.5f * float(lw_)), y);
        if (!labelled) return;
        dc_->SetTextAlign(UINT(left ? TA_RIGHT : TA_LEFT) | TA_TOP);
        const int textX = left ? x - lw_ : x + int(3.5f * float(lw_));
        const BandBounds texts = TextsOf(b);
        const bool tooClose = last && prevY_ - int(float(lh_) * 0.8f) > y;
        const bool skipLower = !tooClose && step_ != 1 && (left ? last : b == 0);
        if (!skipLower) {
            Write(textX, y, texts.lower);
            // The spacing is taken once, from the first two lower labels; prevY_ starts negative,
            // so the first label has nothing to measure from.
            if (prevY_ > 0 && gap_ == 0) gap_ = prevY_ - y;
            prevY_ = y;
        }
        y -= lh_;
        if (!last || replaced_) return;
        if (tooClose) y = prevY_ - gap_;
        Write(textX, y, texts.upper);
    }

    void Write(int x, int y, const CString& text) {
        if (text.IsEmpty()) return;
        // The shadow goes first so that the text lies over it.
        if (vx::ShadowsLabelText(g_)) vx::DrawTextShadow(g_, dc_, x, y, text, text.GetLength());
        dc_->TextOut(x, y, text, text.GetLength());
    }

    BaseGrph& g_;
    CDC* dc_;
    const int n_, lh_, lw_;
    const bool side_, replaced_;
    int cw_ = 0, ch_ = 0, step_ = 1;
    // Both advance only when a band is drawn, so bands left out by the list leave no hole in the
    // scale.
    int pos_ = 0, count_ = 0;
    int prevY_ = -999, gap_ = 0;  // the side legends' last label and spacing
};

}  // namespace

void BaseGrph::DrawContourLegend() {
    const vx::LegendPass pass(*this);
    if (!pass.dc()) return;
    ContourLegend(*this, pass.dc()).Draw();
}
