// The point axis of the Graph's horizontal-bar methods, down the left edge
// of the plot: a mark at every step, longer marks, horizontal grid lines
// and right-aligned point labels at the major steps, thinned as the
// layout chose, with the axis and label hot spots.
#include <string>

#include "charts/graph/graph.h"
#include "charts/graph/rotated_axis_steps.h"
#include "graph2d/layout/label_font_size.h"
#include "graph2d/layout/layout_margins.h"
#include "graph2d/layout/y_axis_drawing_steps.h"
#include "platform/afx/gdi/cdc.h"
#include "render/legend_base.h"
#include "vxgraphs.h"

namespace {

constexpr int kGridBoth = 0, kGridX = 2;
constexpr int kTableAlone = 1;
constexpr size_t kLabelMax = 255;  // the label buffer's 256 bytes
constexpr int kHotSpotPadX = 2;

using vx::graph::RotatedTick;

class RotatedXAxisDrawing {
public:
    RotatedXAxisDrawing(Graph& c, CDC& dc, int pass)
        : c_(c), dc_(dc), pass_(pass), x0_(c.m_rcPlot.left), length_(c.m_anLayoutMargins[vx::margins::kLeftTicks]) {
        const int first = c.m_nFirstLabelOffset;
        major_ = c.m_dXMajorInterval / 100.0;
        thinned_ = c.m_nActiveGraphTableMode < kTableAlone && first >= 1 && c.m_nLabelColumns != 0;
        labelOffset_ = thinned_ ? int(major_) - first : 0;
        gridOn_ = c.m_nCurGridLines == kGridBoth || c.m_nCurGridLines == kGridX;
    }

    void Draw();

private:
    void DrawMajorMark(vx::graph::RotatedAxisSetUp& setUp, float y);
    void DrawLabel(int majors, float y);

    Graph& c_;
    CDC& dc_;
    int pass_;
    int x0_, length_;  // the axis and the length of its marks
    double major_;     // point positions between labels
    bool thinned_, gridOn_;
    int labelOffset_;
};

void RotatedXAxisDrawing::DrawMajorMark(vx::graph::RotatedAxisSetUp& setUp, float y) {
    const RECT& plot = c_.m_rcPlot;
    const bool nearEdge = vx::graph::NearGridEdge(y, plot.top, plot.bottom, c_.m_nGridEdgeY);
    const int outer = x0_ - length_;
    const int from = pass_ == 2 ? x0_ : gridOn_ && !nearEdge ? int(plot.right) : outer;
    const int to = pass_ == 1 || vx::graph::RotatedAxisShort(c_.m_nXAxisStyle) ? x0_ : outer;
    setUp.Line(from, int(y), to, int(y));
}

void RotatedXAxisDrawing::DrawLabel(int majors, float y) {
    // One label a point, or one every major step counted from the first
    // labelled point.
    const int i = c_.m_dXMajorInterval == 100.0 ? majors : majors * int(major_) - labelOffset_;
    const int point = c_.m_pActivePoints ? int(c_.m_pActivePoints->GetAt(i - 1)) : 0;
    std::string scratch;
    std::string text(vx::AxisPointLabel(c_.m_aszPointLabels, point, scratch));
    if (text.size() > kLabelMax) text.resize(kLabelMax);
    const int h = c_.m_nTextHeight;
    const int x = x0_ - length_, top = int(y) - h / 2;
    vx::DrawLabelText(c_, dc_, x, top, text);
    if (!c_.m_bPointHotSpots) return;
    const int w = vx::LabelTextWidth(c_, h, c_.m_nTextWidth, text, kHotSpotPadX);
    c_.m_aLabelHotSpots.Add(x - w, top, x, top + h, VXHS_POINT, point, 0);
}

void RotatedXAxisDrawing::Draw() {
    vx::graph::RotatedAxisSetUp setUp(c_, dc_, pass_, c_.m_crXLabel, TA_RIGHT | TA_TOP, vx::LabelFontHeight(c_),
                                      vx::LabelFontWidth(c_));
    const RECT& plot = c_.m_rcPlot;
    const double scale = c_.m_dXUnitsToLogical;
    // Thinned labels start at the first labelled point: the walk moves up
    // by the points before it while the tick values stay.
    const double shift = thinned_ ? (major_ - c_.m_nFirstLabelOffset) * scale : 0.0;
    vx::graph::RotatedTickWalk walk({c_.m_dXDrawnMin, c_.m_dXMinorInterval, c_.m_dXMajorInterval, scale}, plot.top,
                                    shift, plot.bottom + 1, c_.m_nLogicalHeight);
    c_.m_fXTickOffset = walk.FirstTickOffset();
    if (!walk.WithinLimits()) return;
    const int tw = c_.m_nTextWidth;
    if (c_.m_bAxisHotSpots) c_.m_aAxisHotSpots.Add(x0_ - tw, plot.top, x0_ + tw, plot.bottom, VXHS_XAXIS, 0, 0);
    const bool labelled = pass_ != 1 && vx::graph::RotatedAxisLabelled(c_.m_nXAxisStyle);
    int majors = 0;
    for (RotatedTick tick; walk.Next(tick);) {
        // Nothing below the last labelled point.
        if (c_.m_nLabelColumns != 0 && majors >= c_.m_nLabelColumns) return;
        const int y = int(tick.at);
        if (pass_ != 2) setUp.Line(x0_ + length_, y, x0_, y);
        if (!tick.major) continue;
        ++majors;
        DrawMajorMark(setUp, tick.at);
        if (labelled) DrawLabel(majors, tick.at);
    }
}

}  // namespace

void Graph::DrawRotatedXAxis(int nPass) {
    if (vx::graph::RotatedAxisHidden(m_nXAxisStyle)) return;
    m_aLabelHotSpots.RemoveAll();
    CDC* dc = vx::graph::RotatedAxisDC(*this);
    if (!dc) return;
    RotatedXAxisDrawing(*this, *dc, nPass).Draw();
}
