// The horizontal line annotations of the 2D graphs: a line across the plot
// at a Y value, or a tick (with a grid line for type 8) at its axis, and a
// text by its placement code; vertical lines with rotated axes, and
// circles about the pole on the Polar Graph.
#include <optional>
#include <cmath>
#include <string>

#include "graph2d/annot/annotation_position.h"
#include "graph2d/annot/line_annotation_text.h"
#include "graph2d/model/base_grph.h"
#include "platform/afx/gdi/cdc.h"
#include "render/annotation_colors.h"
#include "render/image_frame.h"
#include "render/titles.h"
#include "vxgraphs.h"

namespace {

// Added to a stored type to choose the right axis: 1008 is type 8 on the right, 8 the same type on
// the left.
constexpr int kRightAxisOffset = 1000;

// The range of one Y side. On a log axis min is subtracted from the value's base-10 logarithm, so
// it must be in decades; scale is pixels per unit, or per decade.
struct Side {
    double min, max, scale;
    bool log;
};

// Draws the annotations for one of two passes, chosen by over_: full lines and hot spots belong to
// the first, while ticks and texts are shared out by type and text code.
class HorzLineDrawing {
public:
    HorzLineDrawing(BaseGrph& g, CDC* dc, bool over)
        : g_(g), dc_(dc), over_(over), painter_(g, dc), polar_(g.m_wObjectType == VXOT_PGRAPH) {}
    void Run();

private:
    void DrawOne(int i);
    std::optional<int> PositionOf(UINT axis);
    void Line(int x1, int y1, int x2, int y2, HPEN pen);
    void Marks(int at, int type, bool far, UINT axis);
    void Circle(int i, double r, vx::AnnotationLineType lineType, bool right, const vx::LineAnnotationText& text,
                bool drawText);
    void Text(int at, int type, const vx::LineAnnotationText& text);
    void HotSpot(int i, int at);

    BaseGrph& g_;
    CDC* dc_;
    const bool over_;
    vx::LineAnnotationPainter painter_;
    const bool polar_;
    // lastAxis_ and lastPos_ form a cache of one entry. An empty lastPos_ beside a set lastAxis_
    // means that the axis was looked up and is not shown.
    std::optional<UINT> lastAxis_;
    std::optional<int> lastPos_;
    // Both pens live for one DrawOne call, which creates and deletes them; Line relies on linePen_
    // being valid.
    HPEN linePen_{}, tickPen_{};
};

void HorzLineDrawing::Run() {
    const int count = g_.m_adHorzLineAnnotationValue.GetSize();
    for (int i = 0; i < count; ++i) DrawOne(i);
}

// The list of axes in view is searched once for a run of equal axes.
std::optional<int> HorzLineDrawing::PositionOf(UINT axis) {
    // A miss is remembered as well, so a run of annotations on a hidden axis costs one search.
    if (lastAxis_ && *lastAxis_ == axis) return lastPos_;
    lastAxis_ = axis;
    lastPos_.reset();
    for (int j = 0; j < g_.m_aShownAxes.GetSize(); ++j) {
        if (g_.m_aShownAxes.GetAt(j) == axis) {
            lastPos_ = j;
            break;
        }
    }
    return lastPos_;
}

void HorzLineDrawing::Line(int x1, int y1, int x2, int y2, HPEN pen) {
    dc_->SelectObject(HGDIOBJ(pen));
    dc_->MoveTo(x1, y1);
    dc_->LineTo(x2, y2);
    // linePen_ goes back into the DC because Circle draws its arcs with the selected pen, and so
    // that a tick pen is not left selected when DrawOne deletes it.
    dc_->SelectObject(HGDIOBJ(linePen_));
}

void HorzLineDrawing::DrawOne(int i) {
    const UINT axis = g_.m_aHorzLineAnnotationAxis.GetAt(i);
    const std::optional<int> pos = PositionOf(axis);
    if (!pos) return;
    const vx::ShownPos p = vx::ShownPos(*pos);
    UINT stored = g_.m_aHorzLineAnnotationType.GetAt(i);
    const bool right = stored >= kRightAxisOffset;
    if (right) stored -= kRightAxisOffset;
    // An annotation for a side that this axis position does not have is skipped, not moved to the
    // other side.
    if (!(right ? g_.m_abHasRightY[p] : g_.m_abHasLeftY[p])) return;
    const Side side =
        right ? Side{g_.m_adRightYMin[p], g_.m_adRightYMax[p], g_.m_adRightYScale[p], g_.m_abRightYLog[p] != 0}
              : Side{g_.m_adYMin[p], g_.m_adYMax[p], g_.m_adYScale[p], g_.m_abYLog[p] != 0};
    double v = g_.m_adHorzLineAnnotationValue.GetAt(i);
    if (!vx::AnnotationValueInView(v, side.min, side.max, side.log, false)) return;
    // Distance from the axis minimum in axis units. On a log axis with min 1, a value of 1000
    // gives 3 - 1 = 2; at a scale of 50 that is 100 pixels.
    const double d = (side.log ? std::log10(v) : v) - side.min;

    const COLORREF color = vx::AnnotationColor(g_, g_.m_aHorzLineAnnotationColor, i);
    const vx::AnnotationLineType lineType =
        vx::AnnotationLineTypeOf(g_.m_aHorzLineAnnotationType.GetSize() ? stored : 0);
    g_.CreateLineTypePen(&linePen_, color, lineType.nPenType);
    // Other lines leave this handle null, which is what the deletion at the end tests.
    tickPen_ = lineType.IsTick() ? CreatePen(PS_SOLID, vx::TickPenWidth(g_), color) : HPEN();
    const HGDIOBJ oldPen = dc_->SelectObject(HGDIOBJ(linePen_));

    std::string scratch;
    const std::string text(g_.m_aHorzLineAnnotationText.GetSize() ? g_.m_aHorzLineAnnotationText.LabelText(i, scratch)
                                                                  : std::string_view());
    const vx::LineAnnotationText parsed = vx::ParseLineAnnotationText(text);
    // These six codes put the text outside the plot's edges and send it to the second pass. Any
    // other code, or none, belongs to the first, so a text is drawn for just one value of over_.
    const bool overCode = std::string_view("RLTHBh").find(parsed.code) != std::string_view::npos && parsed.code;
    const bool drawText = !parsed.proper.empty() && overCode == over_;
    const int type = int(lineType.nPenType);
    const bool tick = lineType.IsTick();
    const RECT& plot = g_.m_rcPlot;

    if (polar_) {
        Circle(i, d * side.scale, lineType, right, parsed, drawText);
    } else {
        // Y grows downwards on screen, hence the subtraction: an area bottom of 400, d of 20 and a
        // scale of 3 give 340. With rotated axes values run rightwards from the plot's left edge,
        // so a left of 50 gives 110.
        const int at = g_.m_bAxesRotated ? int(double(plot.left) + d * side.scale)
                                         : int(double(g_.m_arcAxisArea[p].bottom) - d * side.scale);
        if (!tick && !over_) {
            if (g_.m_bAxesRotated) Line(at, plot.top, at, plot.bottom, linePen_);
            else Line(plot.left, at, plot.right, at, linePen_);
        }
        // Ticks are drawn in both passes, with different starts. The side comes from the text code
        // R, not from the axis the value was read on.
        if (tick) Marks(at, type, parsed.code == 'R', axis);
        if (drawText) {
            vx::SelectTextColor(g_, dc_, vx::AnnotationTextColor(g_, lineType, color));
            Text(at, type, parsed);
        }
        // Limited to one pass so that an annotation does not register its hot spot twice.
        if (!over_) HotSpot(i, at);
    }
    // The old pen goes back first, because GDI does not delete a pen that is still selected in a
    // DC.
    dc_->SelectObject(oldPen);
    DeleteObject(linePen_);
    if (tickPen_) DeleteObject(tickPen_);
}

// The tick at the near (left, or top with rotated axes) or far side, and
// for type 8 the grid-style line that runs to it.
void HorzLineDrawing::Marks(int at, int type, bool far, UINT axis) {
    const RECT& plot = g_.m_rcPlot;
    const bool rotated = g_.m_bAxesRotated != 0;
    const int len = rotated ? int(0.6 * g_.m_nTextHeight) : g_.m_nTextWidth;
    // The tick settings have six entries in use here; axis 5 and any beyond it share entry 5.
    const bool outside = (far ? g_.m_anRightYTickMarks : g_.m_anYTickMarks)[std::min<size_t>(axis, 5)] != 0;
    const bool grid = vx::ShowsYGrid(g_);
    // Along the axis direction: the edge at the tick's side, the opposite
    // edge, and the sign that points out of the plot.
    const int edge = rotated ? (far ? plot.bottom : plot.top) : (far ? plot.right : plot.left);
    const int opposite = rotated ? (far ? plot.top : plot.bottom) : (far ? plot.left : plot.right);
    // Multiplying by this sign lets the same arithmetic serve both sides: out * len leads away
    // from the plot, and minus out * len into it.
    const int out = far ? 1 : -1;
    // The shadow lies on the far side, so a line there has to be longer by its depth to come out
    // beyond it.
    const int depth = far ? (rotated ? g_.m_nShadowDepthY : g_.m_nShadowDepthX) : 0;
    const auto mark = [&](int from, int to, HPEN pen) {
        if (rotated) Line(at, from, at, to, pen);
        else Line(from, at, to, at, pen);
    };
    if (type == 7) {
        // With a near edge at 50 and len 8, the tick runs from 50 to 42 when outside, or from 50
        // to 58 when inside.
        mark(edge, outside ? edge + out * len : edge - out * len, tickPen_);
        return;
    }
    // In the first pass a visible Y grid starts the line at the opposite edge, so that it crosses
    // the plot. Without a grid it covers just the tick. The second pass starts at the edge and
    // leaves the data uncovered.
    const int start = over_ ? edge : grid ? opposite : outside ? edge : edge - out * len;
    // For a far edge of 450, a depth of 10 and len 8 the line ends at 468.
    mark(start, edge + out * (depth + len), linePen_);
    mark(grid || outside ? edge : edge - out * len, edge + out * len, tickPen_);
}

void HorzLineDrawing::Circle(int i, double r, vx::AnnotationLineType lineType, bool right,
                             const vx::LineAnnotationText& text, bool drawText) {
    const int type = int(lineType.nPenType);
    const bool tick = lineType.IsTick();
    if (tick == over_) return;  // ticks under the data, circles over it
    const CRect& q = g_.m_rcPolarPlot;
    const int cx = (q.left + q.right) / 2, cy = (q.top + q.bottom) / 2;
    const double hw = double(q.Width()) / 2.0, hh = double(q.Height()) / 2.0;
    // Guards the division in the next step; a polar plot without width draws nothing.
    if (hw <= 0.0) return;
    // The plot may be wider than high, so the circle becomes an ellipse of the same proportions: r
    // 50 with hh 80 and hw 100 gives vr 40.
    const double vr = r * hh / hw;
    const bool gridX = vx::ShowsXGrid(g_);
    const auto circle = [&] {
        const RECT box{int(cx - r), int(cy - vr), int(cx + r), int(cy + vr)};
        // Two half arcs that meet at the left and right ends make up the full circle.
        dc_->Arc(&box, POINT{q.right, cy}, POINT{q.left, cy});
        dc_->Arc(&box, POINT{q.left, cy}, POINT{q.right, cy});
    };
    POINT textAt{int(cx + r), cy + g_.m_nTextHeight / 5};
    // Right axis ticks sit at the bottom of the circle, on the vertical radius, and left ones at
    // its right end. For type 8 the full circle replaces the mark if the X grid shows; on the
    // right this also needs the first position to have no left axis.
    if (tick && right) {
        const bool firstHasLeft = g_.m_abHasLeftY[vx::ShownPos(0)] != 0;
        if (type == 8 && !firstHasLeft && gridX) circle();
        else Line(cx - g_.m_nTextWidth / 3, int(cy + vr), cx + g_.m_nTextWidth / 3, int(cy + vr), linePen_);
        textAt = {cx + g_.m_nTextWidth, int(cy + vr - g_.m_nTextHeight / 2.5)};
    } else if (tick) {
        if (type == 8 && gridX) circle();
        else Line(int(cx + r), cy - g_.m_nTextHeight / 8, int(cx + r), cy + g_.m_nTextHeight / 8, linePen_);
    } else {
        circle();
    }
    // The marks are already drawn at this point; the text alone depends on the grid-in-front
    // setting.
    if (!drawText || !g_.m_bCurGridInFront) return;
    const COLORREF color = vx::AnnotationColor(g_, g_.m_aHorzLineAnnotationColor, i);
    vx::SelectTextColor(g_, dc_, vx::AnnotationTextColor(g_, lineType, color));
    vx::LineTextRow row;
    row.align = right ? TA_LEFT | TA_TOP : TA_CENTER | TA_TOP;
    row.anchor = textAt;
    row.lines = vx::LineTextRow::Lines::Whole;
    painter_.Draw(text, row);
}

// The row of the placement table for the text's code; P is the
// annotation's place along its axis.
void HorzLineDrawing::Text(int at, int type, const vx::LineAnnotationText& text) {
    using Lines = vx::LineTextRow::Lines;
    const RECT& plot = g_.m_rcPlot;
    const int L = plot.left, T = plot.top, R = plot.right, B = plot.bottom, P = at;
    const int H = painter_.H(), W = painter_.W(), TH = g_.m_nTextHeight;
    const int n = int(text.lines.size());
    const float asp = g_.m_fAspect;
    const bool rotated = g_.m_bAxesRotated != 0, eight = type == 8;
    const int len = rotated ? int(0.6 * TH) : g_.m_nTextWidth;
    // Distances of texts from the near edge. A text height of 12 gives f = 9 and f2 = 6 for type
    // 8, whose line runs out past the edge, and 3 for both otherwise.
    const int f = int((eight ? 0.75 : 0.25) * TH), f2 = int((eight ? 0.5 : 0.25) * TH);
    const int gap = eight ? len : int(0.5 * len);
    // Moves the first line up by half the height of the lines that follow, which centres the block
    // on P: three lines with H 10 start 10 higher, a single line stays put.
    const int centred = int((n - 1) * 0.5 * H);
    vx::LineTextRow row;
    const auto down = [&](UINT align, POINT anchor, bool placed, POINT first) {
        row = vx::DownRow(align, anchor, placed, first);
    };
    const auto turned = [&](int y, bool hangs) { row = vx::TurnedRow(P, W, H, n, asp, y, hangs); };
    switch (text.code) {
    case 'L':
        // Beside a vertical line there is no room to the left, so with rotated axes L is set
        // turned above the plot, with the same call as T.
        if (rotated) turned(T - f, true);
        else down(TA_RIGHT | TA_BOTTOM, {L - W, P + H / 2}, false, {L - W, P + H / 2 - centred});
        break;
    case 'T': turned(T - f, true); break;
    case 'c':
        if (rotated) {
            down(TA_LEFT | TA_TOP, {P, (T + B) / 2}, true, {});
            row.lines = Lines::Whole;
        } else {
            down(TA_CENTER | TA_TOP, {(L + R) / 2, P}, true, {(L + R) / 2, P});
        }
        break;
    case 'r':
        down(TA_LEFT | TA_TOP, {R - W, P}, true, {R - W, P});
        // The anchor lies near the right edge, so several lines are aligned to the right and grow
        // into the plot.
        row.linesAlign = TA_RIGHT | TA_TOP;
        break;
    case 'R':
        if (rotated) turned(B + g_.m_nShadowDepthY + gap, false);
        else down(TA_LEFT | TA_BOTTOM, {R + g_.m_nShadowDepthX + W, P + H / 2}, false,
                  {R + g_.m_nShadowDepthX + W, P + H / 2 - centred});
        break;
    case 'B': turned(B + g_.m_nShadowDepthY + gap, false); break;
    // The first line is raised by the height of the others, so the last one ends at T - f2: three
    // lines with H 10 start 20 higher.
    case 'H': down(TA_CENTER | TA_BOTTOM, {P, T - f2}, false, {P, T - f2 - (n - 1) * H}); break;
    case 't': down(TA_LEFT | TA_TOP, {P, T}, true, {P, T}); break;
    case 'b': down(TA_LEFT | TA_TOP, {P, B - H}, true, {P, B - H - n * H}); break;
    case 'h': {
        // Below the plot the block starts past the shadow and the gap and grows downwards, so it
        // needs no shift for its line count.
        const POINT below{P, B + g_.m_nShadowDepthY + gap};
        down(TA_CENTER | TA_TOP, below, false, below);
        break;
    }
    // Also taken by a text without a code: it hangs just below the line, a little inside the left
    // edge.
    default: down(TA_LEFT | TA_TOP, {L + 2 * W, P}, true, {L + 2 * W, P}); break;
    }
    painter_.Draw(text, row);
}

// Pass 0: a band of the marker's height along the line.
void HorzLineDrawing::HotSpot(int i, int at) {
    if (!g_.m_bHorzLineAnnotHotSpots) return;
    int unused = 0, s = 0;
    // The first result, the marker's width, is not needed; the height sets how far the band
    // reaches from the line.
    g_.GetMarkerSize(&unused, &s, 0.003f);
    vx::AddLineHotSpot(g_, g_.m_anHorzLineAnnotHotSpot, !g_.m_bAxesRotated, at, s, VXHS_HORZLINEANNOTATION, i);
}

}  // namespace

void BaseGrph::DrawHorzLineAnnotations(int nPass) {
    CDC* dc = vx::LayerDrawingDC(*this, m_pDataDC);
    if (!dc) return;
    // Pass 0 draws the lines and registers hot spots; any other value selects the second pass. The
    // drawing object lives for one call, so its axis cache starts empty each time.
    HorzLineDrawing(*this, dc, nPass != 0).Run();
}
