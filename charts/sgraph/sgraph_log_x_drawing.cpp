// Drawing of one logarithmic X axis of the Scientific Graph in the passes
// around the data: grid lines and inner tick parts before the data (pass
// 1), outer tick parts and labels after it (pass 2), or all at once (pass
// 0), with labels in plain digits or as a mantissa with a raised exponent.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "charts/sgraph/sgraph.h"
#include "frame/chart_guard.h"
#include "graph2d/layout/axis_pens.h"
#include "graph2d/layout/exponent_label_fonts.h"
#include "graph2d/layout/extra_x_axis_line.h"
#include "graph2d/layout/label_font_size.h"
#include "graph2d/layout/layout_margins.h"
#include "graph2d/layout/log_x_axis.h"
#include "graph2d/layout/turned_label_font.h"
#include "graph2d/layout/x_label_hot_spot.h"
#include "graph2d/layout/y_axis_drawing_steps.h"
#include "platform/afx/gdi/cdc.h"
#include "render/image_frame.h"
#include "render/text_sizes.h"
#include "render/titles.h"
#include "render/truncated_product.h"

namespace {

// Escapements in tenths of a degree, as GDI takes them: 900 makes text read from bottom to top,
// 2700 from top to bottom.
constexpr int kUpward = 900, kDownward = 2700;
constexpr int kGridBoth = 0, kGridX = 2;
// The exponent is drawn at 0.7 of the label size but usually measured at 0.8, which leaves a
// little air before the suffix that follows it.
constexpr float kExponentFont = 0.7f, kExponentMeasure = 0.8f;
constexpr int kMostExponentGap = 5;

using vx::LogTick;
using vx::LogXAxis;
using vx::TruncatedProduct;

// The escapement is passed as the orientation too, so the glyphs turn together with their base
// line.
HFONT CreateLogXLabelFont(const BaseGrph& c, float factor, int escapement) {
    return vx::CreateChartFont(c, TruncatedProduct(factor, vx::LabelFontHeight(c)),
                               TruncatedProduct(factor, vx::LabelFontWidth(c)), escapement, escapement,
                               vx::LabelFontWeight(c), c.m_bLabelFontItalic, c.m_bLabelFontUnderline, FALSE,
                               c.m_nCharSet, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, PROOF_QUALITY, FF_ROMAN,
                               c.m_strLabelFont);
}

// One piece of a mantissa label and how far the next one starts from it.
struct LabelPiece {
    std::string_view text;
    bool exponent;  // in the smaller font
    // A plain distance without sign; DrawMantissaPieces decides whether it moves x or y, and in
    // which direction.
    int advance;
};

// One call of DrawLogXAxis.
class LogXAxisDrawing {
public:
    LogXAxisDrawing(SGraph& c, CDC& dc, const LogXAxis& axis, int pass, int lineY, int extraY)
        : c_(c), dc_(dc), axis_(axis), pass_(pass), lineY_(lineY), extraY_(extraY) {
        drawnTop_ = axis.drawnSide == vx::kTopXSide;
        // Extra axes keep their labels on the side they were asked for.
        labelsAbove_ = (axis.extra == vx::kNoExtraXAxis ? axis.drawnSide : axis.side) == vx::kTopXSide;
        h_ = c.m_nTextHeight;
        hL_ = vx::LabelFontHeight(c);
        wL_ = vx::LabelFontWidth(c);
        const int areaTop = c.m_arcAxisArea[vx::ShownPos(0)].top;
        // Zero means "not given" for both positions: an extra axis's y wins over an explicit line,
        // and without either the line lies on the edge of its side.
        y_ = extraY != 0 ? extraY : lineY != 0 ? lineY : drawnTop_ ? areaTop : int(c.m_rcPlot.bottom);
        gridOn_ = c.m_nCurGridLines == kGridBoth || c.m_nCurGridLines == kGridX;
        tickStyle_ = drawnTop_ ? c.m_nTopXTickMarks : c.m_nXTickMarks;
        grid_ = vx::LogGridOf(axis.range);
        turned_ = c.m_nPointLabelOrientation != 0;
        escapement_ = !turned_ ? 0 : c.m_bTurnedXLabelsUpward ? kUpward : kDownward;
    }

    void Draw(int extraIndex);

private:
    int SnapReach() const;
    UINT LabelAlignment() const;
    void SetUpText();
    void AddAxisHotSpot(int extraIndex);
    void DrawTickLines(vx::AxisPens& pens, int x, const LogTick& tick, bool labelled, bool firstDecade);
    bool DrawLabel(const LogTick& tick, int x0);
    void DrawPlainLabel(const std::string& text, double value, int x0, int y0);
    void DrawMantissaLabel(const vx::LogXMantissaLabel& label, double value, int x0, int y0);
    void DrawMantissaPieces(const vx::LogXMantissaLabel& label, int x, int y, bool horizontal);
    int PieceWidth(std::string_view text, float factor) const;
    void AddHotSpot(const RECT& box, double value);
    void Line(int x, int from, int to) {
        dc_.MoveTo(x, from);
        dc_.LineTo(x, to);
    }

    // References to the caller's objects, including the axis that is local to DrawLogXAxis, so
    // this object must not outlive that call.
    SGraph& c_;
    CDC& dc_;
    const LogXAxis& axis_;
    int pass_, lineY_, extraY_;
    bool drawnTop_, labelsAbove_, gridOn_, turned_;
    int h_, hL_, wL_, y_, tickStyle_, escapement_;
    vx::LogGrid grid_;
    // Empty until SetUpText fills it, which Draw skips in pass 1; DrawMantissaPieces dereferences
    // it and so needs one of the other passes.
    std::optional<vx::ExponentLabelFonts> fonts_;
};

// Ticks strictly within 0.2 % of the logical width (times an aspect above
// 1) of a plot edge lie on it.
int LogXAxisDrawing::SnapReach() const {
    // Both products are truncated: a width of 1200 gives 2, and an aspect of 1.5 makes it 3. Below
    // a width of 500 the reach is 0 and no tick snaps.
    const int reach = TruncatedProduct(0.002f, c_.m_nLogicalWidth);
    return c_.m_fAspect > 1.0f ? TruncatedProduct(c_.m_fAspect, reach) : reach;
}

// The alignment of the mantissa labels' pieces.
UINT LogXAxisDrawing::LabelAlignment() const {
    // The anchored end is the one next to the axis. Upward text below the line and downward text
    // above it end there, hence right alignment; the other two turned cases begin there.
    const bool rightAligned = turned_ && (escapement_ == kUpward) != labelsAbove_;
    return (rightAligned ? TA_RIGHT : TA_LEFT) | TA_TOP;
}

void LogXAxisDrawing::SetUpText() {
    vx::SelectTextColor(c_, &dc_, c_.m_crDeskFore);
    dc_.SetBkColor(c_.m_crDeskBack);
    // A label colour of 1 stands for no colour of the axis's own and keeps the desk foreground
    // selected above.
    if (axis_.labelColor != 1) vx::SelectTextColor(c_, &dc_, axis_.labelColor);
    dc_.SetTextAlign(LabelAlignment());
    // The label font and, for mantissa labels, the smaller exponent font.
    const HFONT exponent = c_.m_bLogMantissaLabels ? CreateLogXLabelFont(c_, kExponentFont, escapement_) : HFONT();
    fonts_.emplace(dc_, CreateLogXLabelFont(c_, 1.0f, escapement_), exponent);
}

void LogXAxisDrawing::AddAxisHotSpot(int extraIndex) {
    if (!c_.m_bAxisHotSpots) return;
    const RECT& plot = c_.m_rcPlot;
    // The spot is a band about one text height tall, centred on the line. Extra axes are numbered
    // from 1, so that 0 can mean the main axis: extra index 0 is stored as 1.
    c_.m_aAxisHotSpots.Add(plot.left, y_ - h_ / 2, plot.right, y_ + h_ / 2, VXHS_XAXIS, axis_.drawnSide,
                           extraY_ != 0 ? extraIndex + 1 : 0);
}

void LogXAxisDrawing::DrawTickLines(vx::AxisPens& pens, int x, const LogTick& tick, bool labelled,
                                    bool firstDecade) {
    const bool major = vx::IsMajorLogTick(grid_, tick.mantissa);
    const int s = TruncatedProduct(0.35f, h_);
    // A labelled tick is longer than a plain one unless the axis lies on an explicit line. With a
    // text height of 30 the plain part is 10, the labelled part 18 at the bottom and 15 at the
    // top.
    const int o = lineY_ != 0 ? s : TruncatedProduct(drawnTop_ ? 0.5f : 0.6f, h_);
    const int t = tickStyle_;
    // Pass 2 runs after the data, so a grid line drawn there would cover it. Extra axes and axes
    // on an explicit line get no grid lines either.
    const bool gridLine = pass_ != 2 && lineY_ == 0 && extraY_ == 0 && axis_.gridAllowed && gridOn_;
    // The first decade's power of ten reaches no further than a minor tick.
    const bool longFirst = labelled && !(firstDecade && tick.mantissa == 1);
    int from, to;
    if (!drawnTop_) {
        // A grid line starts at the far side of the plot. Otherwise tick style 0 starts inside the
        // plot, while pass 2 and the other styles start on the axis line.
        from = gridLine ? c_.m_arcAxisArea[vx::ShownPos(0)].top : pass_ == 2 ? y_ : t == 0 ? y_ - s : y_;
        // Unlabelled bottom ticks stop at the line for styles 0 and 2, and also for the other
        // styles when the grid is on, except on extra axes or an explicit line.
        to = longFirst                     ? y_ + o
             : t == 0 || t == 2            ? y_
             : lineY_ != 0 || extraY_ != 0 ? y_ + s
             : gridOn_                     ? y_
                                           : y_ + s;
    } else {
        from = gridLine ? int(c_.m_rcPlot.bottom) : pass_ == 2 ? y_ : t == 0 ? y_ + s : y_;
        // Unlike at the bottom, neither style 2 nor a visible grid shortens the outer part here;
        // style 0 alone does.
        to = longFirst ? y_ - o : t == 0 ? y_ : y_ - s;
    }
    const HPEN tickPen = major ? pens.tick : pens.minorTick;
    pens.Use(gridLine ? (major ? pens.grid : pens.minorGrid) : tickPen);
    c_.DrawGappedVLine(&dc_, x, from, to);
    if (pass_ == 1) return;
    // The first stroke may have used a grid pen, so the part outside the line is drawn again with
    // the tick pen.
    pens.Use(tickPen);
    if (labelled) to = drawnTop_ ? y_ - o : y_ + o;
    else if (!drawnTop_) to = t != 0 && t != 2 && !gridOn_ ? y_ + s : y_;
    else to = t != 0 ? y_ - s : y_;
    if (to != y_) Line(x, y_, to);
}

int LogXAxisDrawing::PieceWidth(std::string_view text, float factor) const {
    return vx::LabelTextWidth(c_, TruncatedProduct(factor, hL_), TruncatedProduct(factor, wL_), std::string(text),
                              0);
}

void LogXAxisDrawing::AddHotSpot(const RECT& box, double value) {
    if (c_.m_bXGridNumberHotSpots)
        vx::AddXLabelHotSpotBox(c_, box, value, drawnTop_ ? VXHS_TOPXGRIDNUMBER : VXHS_XGRIDNUMBER);
}

// Unlike mantissa pieces, a turned plain label is left-aligned on both sides, so its start must be
// shifted by its measured length where its end belongs at the axis. Below the line, upward text of
// length 40 with y0 at 500 starts at 540 and ends at 500.
void LogXAxisDrawing::DrawPlainLabel(const std::string& text, double value, int x0, int y0) {
    dc_.SetTextAlign(turned_ ? TA_LEFT | TA_TOP : TA_CENTER | TA_TOP);
    int x = x0, y = y0;
    if (turned_) {
        int length = 0;
        if (c_.m_pMeasureDC) length = int(vx::TurnedLabelFont(c_, *c_.m_pMeasureDC).Width(text) * c_.m_fAspect);
        const int topBand = c_.m_anXLabelMargins[vx::margins::kTopLabels];
        const int lift = int(hL_ / vx::FloatConstant(1.15f));
        const bool upward = escapement_ == kUpward;
        if (!labelsAbove_) {
            x = upward ? x0 - wL_ : x0 + TruncatedProduct(1.25f, wL_);
            y = upward ? y0 + length : y0;
        } else {
            y = y0 + TruncatedProduct(0.8f, h_);
            x = upward ? x0 - TruncatedProduct(1.25f, wL_) : x0 + wL_;
            y += upward ? topBand - lift : topBand - length - lift;
        }
    }
    vx::DrawLabelText(c_, dc_, x, y, text);
    // A metafile DC answers TRUE, not the alignment it had.
    dc_.SetTextAlign(LabelAlignment());
    if (c_.m_bXGridNumberHotSpots)
        vx::AddXLabelHotSpot(c_, {text, value, x, y, escapement_, hL_, wL_},
                             drawnTop_ ? VXHS_TOPXGRIDNUMBER : VXHS_XGRIDNUMBER);
}

// The pieces from (x, y): along the line when horizontal, else down or up
// the label's reading direction.
void LogXAxisDrawing::DrawMantissaPieces(const vx::LogXMantissaLabel& label, int x, int y, bool horizontal) {
    const bool upward = escapement_ == kUpward;
    // Right-aligned turned labels are written from their far end.
    const bool fromSuffix = !horizontal && upward != labelsAbove_;
    const int wb = PieceWidth(label.base, 1.0f);
    // A quarter of the base's width, at most 5: a base 12 wide gets 3, one 40 wide gets 5.
    const int exponentGap = horizontal ? 0 : std::min(kMostExponentGap, TruncatedProduct(0.25f, wb));
    const int exponentAdvance = PieceWidth(label.exponent, fromSuffix ? 1.0f : kExponentMeasure);
    LabelPiece pieces[] = {{label.prefix, false, PieceWidth(label.prefix, 1.0f)},
                           {label.base, false, wb + exponentGap},
                           {label.exponent, true, exponentAdvance},
                           {label.suffix, false, 0}};
    if (fromSuffix) {
        // In reverse order the exponent is already written when the base comes, so the base drops
        // its gap, and the suffix, now first, needs a real advance.
        pieces[1].advance = wb;
        pieces[3].advance = PieceWidth(label.suffix, 1.0f);
        std::reverse(std::begin(pieces), std::end(pieces));
    }
    // Downward-reading text runs toward larger y, upward toward smaller.
    const int along = horizontal ? 0 : (labelsAbove_ ? -1 : 1);
    for (const LabelPiece& piece : pieces) {
        if (piece.text.empty()) continue;
        // With top alignment the smaller font shares its upper edge with the base, which is what
        // raises the exponent.
        fonts_->Use(piece.exponent);
        vx::DrawLabelText(c_, dc_, x, y, std::string(piece.text));
        if (horizontal) x += piece.advance;
        else y += along * piece.advance;
    }
    fonts_->Use(false);
}

void LogXAxisDrawing::DrawMantissaLabel(const vx::LogXMantissaLabel& label, double value, int x0, int y0) {
    // One full-size digit stands in for the exponent, so the hot spot's length does not depend on
    // how many digits the exponent has.
    const std::string measured = std::string(label.prefix) + label.base + std::string(label.suffix) + "1";
    const int w = PieceWidth(measured, 1.0f);
    const int tw = c_.m_nTextWidth;
    if (!turned_) {
        // Flat labels start one text width left of the tick, or two with a nonzero grid density:
        // for a tick at 200 and a width of 8, at 192 or 184.
        const int startX = x0 - tw - (grid_.density != 0 ? tw : 0);
        DrawMantissaPieces(label, startX, y0, true);
        AddHotSpot({startX, y0, startX + w, y0 + hL_}, value);
        return;
    }
    const bool upward = escapement_ == kUpward;
    const int x = upward ? x0 - wL_ : x0 + wL_;
    int y = y0;
    if (labelsAbove_) y = upward ? y0 + axis_.band - axis_.band / 100 : y0 + axis_.band - axis_.gap / 6;
    else if (upward) y = y0 + axis_.gap / 17;
    DrawMantissaPieces(label, x, y, false);
    const int length = int(w * c_.m_fAspect);
    const int yr = labelsAbove_ && upward ? y0 + axis_.band - axis_.band / 100 : y0;
    AddHotSpot(upward ? RECT{x, yr - length, x + 2 * tw, yr} : RECT{x - 2 * tw, yr, x, yr + length}, value);
}

// FALSE: the chart went away during a custom-label request.
bool LogXAxisDrawing::DrawLabel(const LogTick& tick, int x0) {
    // Above the line y0 is the top of the label band, below it the near edge of the labels. With a
    // gap of 20 and a band of 50, a line at 100 gives 40 above, and a line at 400 gives 412 below.
    const int y0 = labelsAbove_ ? y_ - axis_.gap / 2 - axis_.band : y_ + axis_.gap / 2 + axis_.gap / 10;
    // Tick positions are base-10 logarithms, while hot spots carry the data value: position 2
    // becomes 100.
    const double value = std::pow(10.0, tick.position);
    if (c_.m_bLogMantissaLabels) {
        vx::LogXMantissaLabel label;
        if (!vx::LogXMantissaLabelOf(c_, axis_, grid_, tick, label)) return false;
        DrawMantissaLabel(label, value, x0, y0);
        return true;
    }
    std::string text;
    if (!vx::LogXPlainLabel(c_, axis_, grid_, tick, text)) return false;
    DrawPlainLabel(text, value, x0, y0);
    return true;
}

void LogXAxisDrawing::Draw(int extraIndex) {
    if (pass_ != 1) SetUpText();
    // The host may destroy the chart in a custom-label request; the pens
    // go before the chart may.
    const ChartBusy busy(c_);
    vx::AxisPens pens(c_, dc_);
    dc_.SetBkMode(TRANSPARENT);
    AddAxisHotSpot(extraIndex);
    if (extraY_ != 0) vx::DrawExtraXAxisLine(c_, dc_, pens, y_);
    const bool intermediates = vx::DrawsIntermediateLogTicks(axis_.range, c_.m_nLogMinorLabelDecades);
    const int reach = SnapReach();
    // Floor, not truncation, keeps ranges below 1 right: a lower limit of -0.5 belongs to decade
    // -1.
    const int firstDecade = int(std::floor(axis_.range.lo));
    const RECT& plot = c_.m_rcPlot;
    vx::LogTickWalk walk(axis_.range, grid_);
    for (LogTick tick; walk.Next(tick);) {
        // The scale is the width of one decade: with 150 per decade, a range from 0 and the plot's
        // left edge at 50, the value 100 lands at 350.
        double x = axis_.scale * (tick.position - axis_.range.lo) + plot.left;
        if (std::abs(x - plot.left) < reach) x = plot.left;
        if (std::abs(x - plot.right) < reach) x = plot.right;
        const bool labelled = vx::LogXLabelled(axis_, tick, pass_, lineY_);
        // A power of ten may come as mantissa 1 or as mantissa 10 of the decade before, so both
        // count when intermediate ticks are off. Labels are decided separately.
        if (intermediates || tick.mantissa == 1 || tick.mantissa == 10)
            DrawTickLines(pens, int(x), tick, labelled, tick.decade == firstDecade);
        // Leaves at once without using the chart again; the pens are released before the busy
        // guard, in reverse order of their declaration.
        if (labelled && !DrawLabel(tick, int(x))) return;
    }
}

}  // namespace

void SGraph::DrawLogXAxis(int nPass, int nSide, int y, int nExtraY, int nExtraIndex) {
    vx::LogXAxis axis;
    if (!vx::ReadLogXAxis(*this, nSide, nExtraY, nExtraIndex, axis)) return;
    // With the grid in front the axis goes to the frame layer, otherwise to the data layer.
    // Without a DC for that layer nothing is drawn.
    CDC* dc = vx::LayerDrawingDC(*this, m_bCurGridInFront ? m_pFrameDC : m_pDataDC);
    if (!dc) return;
    LogXAxisDrawing(*this, *dc, axis, nPass, y, nExtraY).Draw(nExtraIndex);
}
