// Drawing of one linear X axis of a 2D graph in the passes around the
// data: grid lines and inner tick parts before the data (pass 1), outer
// tick parts and labels after it (pass 2), or all at once (pass 0).
#include <algorithm>
#include <string>

#include "frame/chart_guard.h"
#include "graph2d/layout/axis_pens.h"
#include "graph2d/layout/axis_snapping.h"
#include "graph2d/layout/extra_x_axis_line.h"
#include "graph2d/layout/label_font_size.h"
#include "graph2d/layout/label_length_estimate.h"
#include "graph2d/layout/number_label_text.h"
#include "graph2d/layout/linear_x_axis.h"
#include "graph2d/layout/turned_label_font.h"
#include "graph2d/layout/x_label_hot_spot.h"
#include "graph2d/model/base_grph.h"
#include "platform/afx/gdi/cdc.h"
#include "render/image_frame.h"
#include "render/text_sizes.h"
#include "render/titles.h"

namespace {

// Draws one X axis by walking its ticks. The constructor settles the edge, the position and the
// font size; Draw sets up the text, takes ticks from the walk, snaps them to the plot edges and
// passes them on as minor or major, and a major tick may also get a label. SetUpText fixes the
// escapement and font that DrawLabel positions by, so it comes first. The pass number picks which
// part of a tick is drawn, and a failed label request ends the drawing at once.
constexpr int kUpward = 900, kDownward = 2700;
constexpr int kScaledSpace = 5000;
constexpr size_t kLabelCopyMax = 63;

using vx::LinearXAxis;

// One call of DrawXAxis: where the axis lies and what it draws there.
class XAxisDrawing {
public:
    XAxisDrawing(BaseGrph& c, CDC& dc, const LinearXAxis& axis, int pass, int y, int extraY)
        : c_(c), dc_(dc), axis_(axis), pass_(pass), y_(y), extraY_(extraY) {
        // m_bXAxisOnTop swaps the edges: the top side then lies at the bottom and the other side
        // at the top.
        topEdge_ = (axis.side == vx::kTopXSide) != bool(c.m_bXAxisOnTop);
        near_ = y != 0 || extraY != 0;
        // With a bottom X axis present, the top side does not run major grid lines across the
        // plot.
        across_ = !(axis.side == vx::kTopXSide && c.m_bHasBottomX);
        gridOn_ = c.m_nCurGridLines == 0 || c.m_nCurGridLines == 2;
        tickMarks_ = topEdge_ ? c.m_nTopXTickMarks : c.m_nXTickMarks;
        h_ = c.m_nTextHeight;
        areaTop_ = c.m_arcAxisArea[vx::ShownPos(0)].top;
        // Zero means "not given" for both positions. extraY wins over y, and without either the
        // axis lies on its edge.
        y0_ = extraY != 0 ? extraY : y != 0 ? y : topEdge_ ? areaTop_ : int(c.m_rcPlot.bottom);
        hL_ = vx::LabelFontHeight(c);
        wL_ = vx::LabelFontWidth(c);
        turned_ = c.m_nPointLabelOrientation != 0;
        escapement_ = 0;
    }

    void Draw(int extraIndex);

private:
    void SetUpText();
    int EstimatedLabelLength() const;
    void AddAxisHotSpot(int extraIndex);
    float Snapped(float x, float step) const;
    void DrawMinorTick(vx::AxisPens& pens, int x);
    void DrawMajorTick(vx::AxisPens& pens, int x);
    bool DrawLabel(double value, int x);
    void AddLabelHotSpot(const std::string& text, double value, int x, int yL);
    // A line of no length draws nothing.
    void Line(int x, int from, int to) {
        if (from == to) return;
        dc_.MoveTo(x, from);
        dc_.LineTo(x, to);
    }
    bool ShortStyle() const { return axis_.style == 1 || axis_.style == 3; }

    BaseGrph& c_;
    CDC& dc_;
    const LinearXAxis& axis_;
    int pass_, y_, extraY_;
    bool topEdge_, near_, across_, gridOn_, turned_;
    int tickMarks_, h_, areaTop_, y0_, hL_, wL_, escapement_;
};

// Const, yet it writes through the axis's thousands pointer, so calling it from SetUpText changes
// state outside this object. A separator count of 0 leaves the stored value alone.
int XAxisDrawing::EstimatedLabelLength() const {
    const vx::LabelLengthEstimate estimate =
        vx::EstimateLabelLength(axis_.tickFormat.data(), axis_.min, axis_.max, vx::PatternOf(*axis_.pattern),
                                axis_.prefixLength, axis_.suffixLength);
    // Horizontal labels of a format with ',' print their separators.
    if (estimate.separators != 0) *axis_.thousands = estimate.separators;
    return estimate.characters;
}

void XAxisDrawing::SetUpText() {
    vx::SelectTextColor(c_, &dc_, c_.m_crDeskFore);
    dc_.SetBkColor(c_.m_crDeskBack);
    vx::SelectTextColor(c_, &dc_, axis_.labelColor);
    // An axis by point number gets its colors only: font and alignment stay as the DC has them,
    // and escapement_ stays 0.
    if (c_.m_bXByPointNumber) return;
    if (turned_) {
        escapement_ = c_.m_bTurnedXLabelsUpward ? kUpward : kDownward;
        dc_.SetTextAlign(TA_LEFT | TA_TOP);
    } else {
        // Has to come before the font is created from hL_ and wL_. Turned labels skip it and keep
        // the size TurnedLabelFont also uses, so lengths measured there match the drawn text.
        vx::NarrowLabelFont(axis_.major / 100.0 * axis_.scale, EstimatedLabelLength(), c_.m_fAspect, hL_, wL_);
        dc_.SetTextAlign(TA_CENTER | TA_TOP);
    }
    const HFONT font = vx::CreateChartFont(c_, hL_, wL_, escapement_, escapement_,
                                           c_.m_bLabelFontBold ? vx::kWeightBold : vx::kWeightNormal,
                                           c_.m_bLabelFontItalic, c_.m_bLabelFontUnderline, FALSE, c_.m_nCharSet, 0,
                                           0, 0, FF_ROMAN, c_.m_strLabelFont);
    // The font stays selected for the rest of the image; the recording DC
    // keeps it usable after its handle goes.
    dc_.SelectObject(HGDIOBJ(font));
    DeleteObject(font);
}

void XAxisDrawing::AddAxisHotSpot(int extraIndex) {
    if (!c_.m_bAxisHotSpots) return;
    const RECT& plot = c_.m_rcPlot;
    // Reaches half a text height above and below the axis. The last argument is 0 for a main axis,
    // so extra axis 0 is passed as 1.
    c_.m_aAxisHotSpots.Add(plot.left, y0_ - h_ / 2, plot.right, y0_ + h_ / 2, VXHS_XAXIS, topEdge_ ? 1 : 0,
                           extraY_ != 0 ? extraIndex + 1 : 0);
}

// A tick close to a plot edge lies on it.
float XAxisDrawing::Snapped(float x, float step) const {
    const int reach = vx::SnapReach(c_, step);
    vx::SnapToEdge(x, reach, c_.m_rcPlot.right);
    vx::SnapToEdge(x, reach, c_.m_rcPlot.left);
    return x;
}

void XAxisDrawing::DrawMinorTick(vx::AxisPens& pens, int x) {
    // Pass 2 goes on only for tickMarks_ 1, whose ticks point away from the plot unless a position
    // was given; 2 means no minor ticks.
    if ((pass_ == 2 && tickMarks_ != 1) || tickMarks_ == 2) return;
    const bool extended = axis_.extendTicks && gridOn_;
    pens.Use(extended ? pens.minorGrid : pens.minorTick);
    const int inward = topEdge_ ? 1 : -1;  // toward the plot
    if (pass_ != 2 && !near_ && extended) {
        c_.DrawGappedVLine(&dc_, x, y0_, topEdge_ ? int(c_.m_rcPlot.bottom) : areaTop_);
        return;
    }
    // An extended tick gets here in pass 2 or with a given position. It is dropped, except on the
    // top edge while m_bXAxisOnTop is off, where a short one is drawn.
    if (extended && (!topEdge_ || c_.m_bXAxisOnTop)) return;
    const int toward = tickMarks_ == 0 || near_ ? inward : -inward;
    // On a bottom edge with no given position, y0_ 400 and h_ 16, tickMarks_ 0 draws from 400 to
    // 392 and 1 from 400 to 408.
    Line(x, y0_, y0_ + toward * (h_ / 2));
}

void XAxisDrawing::DrawMajorTick(vx::AxisPens& pens, int x) {
    const bool endAtAxis = pass_ == 1 || ShortStyle();
    // Passes 1 and 2 split the grid line at the axis. For a bottom axis on its edge with y0_ 400
    // and h_ 16, pass 1 runs from areaTop_ to 400 and pass 2 from 400 to 409, as 9.6 is truncated;
    // pass 0 draws both parts as one line.
    if (gridOn_) {
        int from, to;
        if (!topEdge_) {
            from = pass_ == 2                             ? y0_
                   : !near_ && across_                    ? areaTop_
                   : tickMarks_ == 0 || near_             ? y0_ - int(0.35 * h_)
                                                          : y0_;
            to = endAtAxis ? y0_ : near_ ? y0_ + int(0.35 * h_) : y0_ + int(0.6 * h_);
        } else {
            from = pass_ == 2                    ? y0_
                   : !near_ && across_           ? int(c_.m_rcPlot.bottom)
                   : tickMarks_ != 0             ? y0_
                                                 : y0_ + int(0.5 * h_);
            to = endAtAxis ? y0_ : near_ ? y0_ - int(0.25 * h_) : y0_ - int(0.5 * h_);
        }
        pens.Use(pens.grid);
        c_.DrawGappedVLine(&dc_, x, from, to);
    }
    // Where the other axis's ticks start at the edge, this one starts inside.
    const bool otherAxisHere = c_.m_bHasBottomX && (topEdge_ ? !c_.m_bXAxisOnTop : bool(c_.m_bXAxisOnTop));
    const bool fromAxis = !near_ && (tickMarks_ == 1 || gridOn_) && !otherAxisHere;
    const int inward = topEdge_ ? 1 : -1;
    const int from = fromAxis ? y0_ : y0_ + inward * (h_ / 2);
    int to = y0_;
    if (!endAtAxis) {
        if (y_ != 0) to = topEdge_ ? y0_ - int(0.25 * h_) : y0_ + int(0.35 * h_);
        else to = topEdge_ ? y0_ - int(0.5 * h_) : y0_ + int(0.6 * h_);
    }
    // Comes after the grid line, so the tick pen covers the stretch they share. In pass 1 a tick
    // that starts at the axis also ends there, and Line skips it.
    pens.Use(pens.tick);
    Line(x, from, to);
}

// FALSE: the chart went away during a custom-label request.
bool XAxisDrawing::DrawLabel(double value, int x) {
    std::string text;
    if (!vx::LinearXLabelText(c_, axis_, value, text)) return false;
    text.resize(std::min(text.size(), kLabelCopyMax));
    const double factorRoom = h_ * c_.m_dXLabelHeightFactor;
    const int t = axis_.tickRoom;
    int yL = topEdge_ ? y0_ - t - int(0.3 * h_) - int(factorRoom)
                      : y0_ + t / 2 + (turned_ ? int(0.2 * h_) : 0) + int(factorRoom);
    const bool station = turned_ && c_.m_bXLabelZeroPad;
    if (station) text = vx::StationForm(text);
    if (turned_) {
        // True for downward text at the bottom edge and upward text at the top: such a label
        // starts beside the axis, so its length is not needed.
        const bool readsAway = (escapement_ == kDownward) != topEdge_;
        if (readsAway) {
            // Downward text lies left of its anchor and upward text right of it, so x moves the
            // opposite way to bring the label over its tick.
            x += topEdge_ ? -int(1.25 * wL_) : int(1.25 * wL_);
        } else {
            x += topEdge_ ? wL_ : -wL_;
            // A label reading toward the axis starts at its far end.
            if (c_.m_pMeasureDC) {
                const vx::TurnedLabelFont font(c_, *c_.m_pMeasureDC);
                // The width now counts as a height, hence m_fAspect. At the bottom edge a length
                // of 40 moves yL from 410 to 450, and the text runs back up to 410.
                const int length = int(font.Width(text) * c_.m_fAspect);
                yL += topEdge_ ? -length : length;
            }
        }
    }
    // Station labels end here, with neither shadow nor hot spot.
    if (station) {
        dc_.TextOut(x, yL, text.c_str(), int(text.size()));
        return true;
    }
    // Mode 1 shadows bold labels only. The shadow goes first so that the text lies over it.
    if (c_.m_nTextShadowMode == 2 || (c_.m_nTextShadowMode == 1 && c_.m_bLabelFontBold))
        vx::DrawTextShadow(c_, &dc_, x, yL, text.c_str(), int(text.size()));
    dc_.TextOut(x, yL, text.c_str(), int(text.size()));
    AddLabelHotSpot(text, vx::XLabelDataValue(axis_, value), x, yL);
    return true;
}

void XAxisDrawing::AddLabelHotSpot(const std::string& text, double value, int x, int yL) {
    if (!c_.m_bXGridNumberHotSpots) return;
    vx::AddXLabelHotSpot(c_, {text, value, x, yL, escapement_, h_, c_.m_nTextWidth},
                         topEdge_ ? VXHS_TOPXGRIDNUMBER : VXHS_XGRIDNUMBER);
}

void XAxisDrawing::Draw(int extraIndex) {
    if (pass_ != 1) SetUpText();
    // The host may destroy the chart in a custom-label request; the pens
    // go before the chart may.
    const ChartBusy busy(c_);
    vx::AxisPens pens(c_, dc_);
    dc_.SetBkMode(TRANSPARENT);
    // In the scaled space the walk may run slightly past the plot, so that a last major tick just
    // outside is not lost.
    const float end = float(c_.m_rcPlot.right) +
                      (c_.m_nLogicalWidth == kScaledSpace ? 15.0f / c_.m_fAspect : 0.0f);
    vx::LinearXTickWalk walk(c_, axis_, end);
    AddAxisHotSpot(extraIndex);
    if (extraY_ != 0) vx::DrawExtraXAxisLine(c_, dc_, pens, y0_);
    // The hot spot and the extra axis line come before this test, so they remain even when no
    // ticks are drawn.
    if (!walk.WithinLimits()) return;
    const bool labels = vx::MakesXLabels(c_, axis_, pass_, y_);
    for (vx::XTick tick; walk.Next(tick);) {
        float x = Snapped(tick.x, walk.Step());
        if (!tick.major) {
            DrawMinorTick(pens, int(x));
            continue;
        }
        const bool last = x > float(c_.m_rcPlot.right);
        // A major tick still beyond the edge after snapping is pulled back onto it, labelled
        // there, and ends the walk: with right at 4800, one at 4808 is drawn at 4800.
        if (last) x = float(c_.m_rcPlot.right);
        DrawMajorTick(pens, int(x));
        if (labels && !DrawLabel(tick.value, int(x))) return;
        if (last) return;
    }
}

}  // namespace

void BaseGrph::DrawXAxis(int nPass, int nSide, int y, int nExtraY, int nExtraIndex) {
    // A nonzero nExtraY marks an extra axis, which does not depend on the chart having a main axis
    // on that side.
    if (nExtraY == 0 && !(nSide == vx::kTopXSide ? m_bHasTopX : m_bHasBottomX)) return;
    CDC* dc = vx::LayerDrawingDC(*this, m_bCurGridInFront ? m_pFrameDC : m_pDataDC);
    if (!dc) return;
    vx::LinearXAxis axis;
    if (!vx::ReadLinearXAxis(*this, nSide, nExtraY != 0 ? nExtraIndex : vx::kNoExtraXAxis, axis)) return;
    if (!vx::XAxisDrawn(axis.style)) return;
    XAxisDrawing(*this, *dc, axis, nPass, y, nExtraY).Draw(nExtraIndex);
}
