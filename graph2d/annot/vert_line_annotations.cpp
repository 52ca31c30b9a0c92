// The vertical line annotations of the Graph and the Scientific Graph: a
// line down the plot at an X value (without crossing the gaps between
// stacked axes), or a tick (with a grid line for type 8) at the bottom or
// top X axis, and a text by its placement code; horizontal lines with
// rotated axes.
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

constexpr int kReservedTickDepth = 5;  // the layout margin below the plot

// One pass over the annotations. The first pass draws the plain lines, the ticks with their grid
// lines, the hot spots and most texts; the later one (`over`) draws the ticks again and the texts
// of codes T, H, B and h. The two pens belong to the annotation being drawn, while the painter's
// fonts serve the whole pass.
class VertLineDrawing {
public:
    VertLineDrawing(BaseGrph& g, CDC* dc, bool over) : g_(g), dc_(dc), over_(over), painter_(g, dc) {}
    void Run();

private:
    void DrawOne(int i);
    void Segment(int x1, int y1, int x2, int y2, HPEN pen);
    void Gapped(int x, int y1, int y2);
    void Marks(int at, int type, bool top);
    void Text(int at, int type, const vx::LineAnnotationText& text);
    void HotSpot(int i, int at);

    BaseGrph& g_;
    CDC* dc_;
    const bool over_;
    vx::LineAnnotationPainter painter_;
    HPEN linePen_{}, tickPen_{};
};

void VertLineDrawing::Run() {
    const int count = g_.m_adVertLineAnnotationValue.GetSize();
    for (int i = 0; i < count; ++i) DrawOne(i);
}

// Puts the line pen back afterwards, whichever pen was passed. LineTo leaves out its end point, so
// equal ends draw nothing, which Marks relies on.
void VertLineDrawing::Segment(int x1, int y1, int x2, int y2, HPEN pen) {
    dc_->SelectObject(HGDIOBJ(pen));
    dc_->MoveTo(x1, y1);
    dc_->LineTo(x2, y2);
    dc_->SelectObject(HGDIOBJ(linePen_));
}

void VertLineDrawing::Gapped(int x, int y1, int y2) {
    dc_->SelectObject(HGDIOBJ(linePen_));
    g_.DrawGappedVLine(dc_, x, y1, y2);
}

void VertLineDrawing::DrawOne(int i) {
    const double v = vx::AnnotationX(g_, g_.m_adVertLineAnnotationValue.GetAt(i));
    const bool log = g_.m_bXLog != 0;
    if (!vx::AnnotationValueInView(v, g_.m_dXDrawnMin, g_.m_dXMax, log, false)) return;
    // An offset in values, or in decades on a logarithmic axis: 1000 on an axis starting at 10
    // (stored as 1) gives 2, and with 50 units per decade and a plot edge at 100 the line lands at
    // 200.
    const double d = (log ? std::log10(v) : v) - g_.m_dXDrawnMin;

    const COLORREF color = vx::AnnotationColor(g_, g_.m_aVertLineAnnotationColor, i);
    const vx::AnnotationLineType lineType = vx::AnnotationLineTypeOf(g_.m_aVertLineAnnotationType.GetAt(i));
    g_.CreateLineTypePen(&linePen_, color, lineType.nPenType);
    tickPen_ = lineType.IsTick() ? CreatePen(PS_SOLID, vx::TickPenWidth(g_), color) : HPEN();
    const HGDIOBJ oldPen = dc_->SelectObject(HGDIOBJ(linePen_));

    std::string scratch;
    // Must stay alive through the drawing, since the parsed text only holds views into it.
    const std::string text(g_.m_aVertLineAnnotationText.GetSize() ? g_.m_aVertLineAnnotationText.LabelText(i, scratch)
                                                                  : std::string_view());
    const vx::LineAnnotationText parsed = vx::ParseLineAnnotationText(text);
    const bool overCode = parsed.code && std::string_view("THBh").find(parsed.code) != std::string_view::npos;
    // A text goes out in one pass only: "|HPeak" waits for the later pass, while "|cPeak" and a
    // plain "Peak" are drawn in the first.
    const bool drawText = !parsed.proper.empty() && overCode == over_;
    const int type = int(lineType.nPenType);
    const RECT& plot = g_.m_rcPlot;
    const bool rotated = g_.m_bAxesRotated != 0;
    const int at = rotated ? int(double(plot.top) + d * g_.m_dXUnitsToLogical)
                           : int(double(plot.left) + d * g_.m_dXUnitsToLogical);
    if (!lineType.IsTick() && !over_) {
        if (rotated) Segment(plot.left, at, plot.right, at, linePen_);
        else Gapped(at, g_.m_arcAxisArea[vx::ShownPos(0)].top, plot.bottom);
    }
    if (lineType.IsTick()) Marks(at, type, parsed.code == 'T' || parsed.code == 'H');
    if (drawText) {
        vx::SelectTextColor(g_, dc_, vx::AnnotationTextColor(g_, lineType, color));
        Text(at, type, parsed);
    }
    // Added in the first pass only, so that two passes do not register the band twice.
    if (!over_) HotSpot(i, at);
    dc_->SelectObject(oldPen);
    DeleteObject(linePen_);
    if (tickPen_) DeleteObject(tickPen_);
}

// Type 7 gets a bare tick, the other tick types a tick joined to a short stretch or a grid line in
// the line pen. In the later pass that stretch shrinks to equal ends, leaving just the tick.
void VertLineDrawing::Marks(int at, int type, bool top) {
    const RECT& plot = g_.m_rcPlot;
    const int T = plot.top, B = plot.bottom, L = plot.left, R = plot.right, TH = g_.m_nTextHeight;
    const int half = int(0.5 * TH);
    const bool grid = vx::ShowsXGrid(g_);
    // The X axis then runs down the left edge, so `top` plays no part.
    if (g_.m_bAxesRotated) {
        const int len = half;
        const bool outside = g_.m_nXTickMarks != 0;
        if (type == 7) {
            Segment(outside ? L - len : L + len, at, L, at, tickPen_);
            return;
        }
        Segment(L, at, over_ ? L : grid ? R : outside ? L : L + len, at, linePen_);
        Segment(grid || outside ? L : L + len, at, L - len, at, tickPen_);
        return;
    }
    const int a0 = g_.m_arcAxisArea[vx::ShownPos(0)].top;
    if (top) {
        const bool outside = g_.m_nTopXTickMarks != 0;
        if (type == 7) {
            Segment(at, outside ? T - TH / 2 : T + TH / 2, at, T, tickPen_);
            return;
        }
        Gapped(at, T, over_ ? T : grid ? B : outside ? a0 : a0 + half);
        Segment(at, grid || outside ? T : T + half, at, T - half, tickPen_);
        return;
    }
    const bool outside = g_.m_nXTickMarks != 0;
    if (type == 7) {
        Segment(at, outside ? B + TH / 2 : B - TH / 2, at, B, tickPen_);
        return;
    }
    Gapped(at, over_ ? B : grid ? a0 : outside ? B : B - half, B);
    // Reaches 0.6 of the text height below the plot, against half at the other edges. With B 300,
    // a text height of 20, no grid and inside marks it runs from 290 to 312.
    Segment(at, grid || outside ? B : B - half, at, B + int(0.6 * TH), tickPen_);
}

void VertLineDrawing::Text(int at, int type, const vx::LineAnnotationText& text) {
    using Lines = vx::LineTextRow::Lines;
    const RECT& plot = g_.m_rcPlot;
    const int L = plot.left, T = plot.top, R = plot.right, B = plot.bottom, P = at;
    const int H = painter_.H(), W = painter_.W(), TH = g_.m_nTextHeight;
    const int D = g_.m_anLayoutMargins[kReservedTickDepth];
    const int n = int(text.lines.size());
    const float asp = g_.m_fAspect;
    const bool rotated = g_.m_bAxesRotated != 0, eight = type == 8;
    // The type 8 tick above the plot reaches half a text height, so its text ends where the tick
    // does.
    const int f = int((eight ? 0.5 : 0.25) * TH);
    // Moves the first line up so that the block centres on the one-line place: three lines of 16
    // start 16 higher.
    const int centred = int((n - 1) * 0.5 * H);
    vx::LineTextRow row;
    const auto down = [&](UINT align, POINT anchor, bool placed, POINT first) {
        row = vx::DownRow(align, anchor, placed, first);
    };
    const auto turned = [&](int y, bool hangs) { row = vx::TurnedRow(P, W, H, n, asp, y, hangs); };
    switch (text.code) {
    case 0: down(TA_LEFT | TA_BOTTOM, {P, B}, true, {P, B - n * H}); break;
    case 'B':
        // With bottom alignment, half a text height below P centres a line on it.
        if (rotated) down(TA_RIGHT | TA_BOTTOM, {L - W, P + H / 2}, false, {L - W, P + H / 2 - centred});
        else turned(B + int(0.65 * D), false);
        break;
    case 'h': {
        const POINT below{P, B + int(0.5 * D)};
        down(TA_CENTER | TA_TOP, below, false, below);
        break;
    }
    case 'c':
        if (rotated) {
            down(TA_CENTER | TA_TOP, {(L + R) / 2, P}, true, {});
            // Keeps a text of several lines in one piece, so `first` is not read and stays empty.
            row.lines = Lines::Whole;
        } else {
            down(TA_LEFT | TA_TOP, {P, (T + B) / 2}, true, {P, (T + B) / 2 - int(n * 0.5 * H)});
        }
        break;
    case 't': down(TA_LEFT | TA_TOP, {P, T}, true, {P, T}); break;
    // Several lines stack upward, the last ending at T - f: with T 100, f 5, H 16 and two lines,
    // their bottoms lie at 79 and 95.
    case 'H': down(TA_CENTER | TA_BOTTOM, {P, T - f}, false, {P, T - f - (n - 1) * H}); break;
    case 'T':
        if (rotated) down(TA_LEFT | TA_BOTTOM, {R + g_.m_nShadowDepthX + W, P + H / 2}, false,
                          {R + g_.m_nShadowDepthX + W, P + H / 2 - centred});
        else turned(T - f, true);
        break;
    // Any other letter lands here, its prefix already removed. With B 300, H 20 and two lines the
    // tops are at 240 and 260, which leaves one line height free above the plot's bottom.
    default: down(TA_LEFT | TA_TOP, {P, B - H}, true, {P, B - H - n * H}); break;
    }
    painter_.Draw(text, row);
}

// Pass 0: a band of the marker's width along the line.
void VertLineDrawing::HotSpot(int i, int at) {
    if (!g_.m_bVertLineAnnotHotSpots) return;
    int s = 0, unused = 0;
    g_.GetMarkerSize(&s, &unused, 0.003f);
    vx::AddLineHotSpot(g_, g_.m_anVertLineAnnotHotSpot, g_.m_bAxesRotated != 0, at, s, VXHS_VERTLINEANNOTATION, i);
}

}  // namespace

void BaseGrph::DrawVertLineAnnotations(int nPass) {
    CDC* dc = vx::LayerDrawingDC(*this, m_pDataDC);
    if (!dc) return;
    // The temporary lives to the end of this statement; its painter then restores the font and
    // deletes its own.
    VertLineDrawing(*this, dc, nPass != 0).Run();
}
