// The grid of the Smith impedance and admittance charts: the outer circle,
// the diameters, the circles of constant resistance split where the
// reduced grid stops its arcs, and the arcs of constant reactance from the
// rim inward, with their labels.  Everything touches the tangent point at
// the right end of the horizontal diameter, or the left end for
// admittances, whose reactance labels change sign.
#include <cmath>
#include <cstdio>
#include <string>

#include "charts/pgraph/pgraph.h"
#include "graph2d/layout/custom_label.h"
#include "graph2d/plot/polar_position.h"
#include "platform/afx/gdi/cdc.h"
#include "render/image_frame.h"
#include "render/label_placement.h"
#include "render/select_and_release.h"
#include "render/text_sizes.h"
#include "render/titles.h"
#include "vxgraphs.h"

namespace {

// Boxes beyond this many logical units from the origin are left out.
constexpr double kFarthestBox = 32000.0;
constexpr int kPitchAndFamily = 16;
// Grid-line values that draw both kinds, and the reactance arcs with the
// diameters alone (1 draws the resistance circles alone).
constexpr int kGridBoth = 0;
constexpr int kGridArcs = 2;

// The pen of the whole grid, by the grid line style.
HPEN SmithPen(const BaseGrph& g) {
    switch (g.m_nGridLineStyle) {
    case 1: return CreatePen(PS_SOLID, g.m_nThickLineWidth, g.m_crGraphFore);
    case 2: return CreatePen(PS_DOT, 1, g.m_crGraphFore);
    case 3: return CreatePen(PS_DASH, 1, g.m_crGraphFore);
    default: return CreatePen(PS_SOLID, g.m_nThinLineWidth, g.m_crGraphFore);
    }
}

// A resistance or reactance value as its label reads.
std::string SmithValueText(const RBaseEntFields& chart, double v) {
    const char* format = v == std::trunc(v) ? "%.0f" : "%.1f";
    std::string text(size_t(std::snprintf(nullptr, 0, format, v)) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, v);
    text.pop_back();
    vx::ApplyDecimalSeparator(chart, text.data());
    return text;
}

bool OutOfRange(double v) { return v < -kFarthestBox || v > kFarthestBox; }

class SmithGrid {
public:
    SmithGrid(PGraph& g, CDC& dc)
        : g_(g), dc_(dc), square_(g.m_rcPolarPlot), admittance_(g.m_nPolarMode == vx::kSmithAdmittance),
          gridLines_(g.m_nCurGridLines) {
        cx_ = (square_.left + square_.right) / 2;
        cy_ = (square_.top + square_.bottom) / 2;
        hw_ = float(square_.right - square_.left) / 2.0f;
        hh_ = float(square_.bottom - square_.top) / 2.0f;
        tx_ = admittance_ ? square_.left : square_.right;
        inward_ = admittance_ ? 1 : -1;
        sx_ = g.m_adYScale[vx::ShownPos(0)];
        sy_ = g.m_dXUnitsToLogical;
        const float factor = g.m_bFixedFontSize ? 0.95f : 0.85f;
        fontHeight_ = int(factor * float(g.m_nLabelFontHeight));
        fontWidth_ = int(factor * float(g.m_nLabelFontWidth));
    }

    void Draw() {
        SetUp();
        if (GridLinesOn(kGridBoth, kGridArcs)) DrawDiameters();
        if (gridLines_ < kGridArcs && !DrawResistanceCircles()) return;
        dc_.SetBkMode(TRANSPARENT);
        vx::SelectTextColor(g_, &dc_, g_.m_acrYLabel[0] != 1 ? g_.m_acrYLabel[0] : g_.m_crGraphFore);
        if (DrawReactanceArcs(true)) DrawReactanceArcs(false);
    }

private:
    void SetUp() {
        vx::SelectTextColor(g_, &dc_, g_.m_crGraphFore);
        dc_.SetBkColor(g_.m_crGraphBack);
        dc_.SetTextAlign(g_.m_bBitmapGradients ? TA_RIGHT | TA_TOP : TA_CENTER | TA_TOP);
        vx::SelectAndRelease(&dc_, vx::CreateChartFont(g_, fontHeight_, fontWidth_, 0, 0, vx::LabelFontWeight(g_),
                                                      g_.m_bLabelFontItalic, g_.m_bLabelFontUnderline, FALSE,
                                                      g_.m_nCharSet, 0, 0, 0, kPitchAndFamily,
                                                      g_.m_strLabelFont.GetString()));
        vx::SelectAndRelease(&dc_, SmithPen(g_));
        vx::SelectAndRelease(&dc_, g_.m_crGraphBack == 1 ? GetStockObject(HOLLOW_BRUSH)
                                                         : HGDIOBJ(CreateSolidBrush(g_.m_crGraphBack)));
        dc_.SetBkMode(TRANSPARENT);
        dc_.Ellipse(&square_);
        if (g_.m_crXLabel != 1) vx::SelectTextColor(g_, &dc_, g_.m_crXLabel);
    }

    bool GridLinesOn(int first, int second) const { return gridLines_ == first || gridLines_ == second; }

    void Line(int x1, int y1, int x2, int y2) {
        dc_.MoveTo(x1, y1);
        dc_.LineTo(x2, y2);
    }

    void DrawDiameters() {
        if (g_.m_nSmithDiameters >= 1) Line(square_.left, cy_, square_.right, cy_);
        if (g_.m_nSmithDiameters >= 2) Line(cx_, square_.top, cx_, square_.bottom);
    }

    // The point of the circle of resistance r at reactance x, above the
    // diameter for a positive x.
    POINT PointOf(double r, double x) const {
        const vx::SmithOffsets at = vx::OnResistanceCircle(r, x);
        return {LONG(tx_ + inward_ * at.inward * sx_), LONG(cy_ - at.up * sy_)};
    }

    POINT Mirrored(POINT p) const { return {p.x, 2 * cy_ - p.y}; }

    // The ring values up to the first 0: the host's Z data.
    template <class Visit>
    bool ForEachRingValue(Visit visit) const {
        const NCFloatArray& values = g_.m_afZData;
        for (int i = 0; i < values.GetSize(); ++i) {
            const double v = values.GetAt(i);
            if (v == 0.0) break;
            // Only positive values have a circle or an arc on the chart.
            if (!(v > 0.0) || !std::isfinite(v)) continue;
            if (!visit(v)) return false;
        }
        return true;
    }

    bool DrawResistanceCircles() {
        int labelY = cy_ - fontHeight_ / 2;
        if (g_.m_bBitmapGradients) labelY -= fontHeight_ / 2;
        return ForEachRingValue([&](double r) {
            const double k = 1.0 / (r + 1.0), a = k * hw_, b = k * hh_;
            if (OutOfRange(tx_ + inward_ * 2.0 * a) || OutOfRange(cy_ - b) || OutOfRange(cy_ + b)) return true;
            const int nearX = tx_, farX = int(tx_ + inward_ * 2.0 * a);
            const RECT box{std::min(nearX, farX), int(cy_ - b), std::max(nearX, farX), int(cy_ + b)};
            const POINT upper = PointOf(r, vx::SmithLimit(r, g_.m_bSmithReducedCircles)), lower = Mirrored(upper);
            const POINT t{tx_, cy_};
            if (admittance_) {
                dc_.Arc(&box, t, upper);
                dc_.Arc(&box, lower, t);
            } else {
                dc_.Arc(&box, upper, t);
                dc_.Arc(&box, t, lower);
            }
            if (!g_.m_bCurGridInFront) return true;
            dc_.SetBkColor(g_.m_crGraphBack);
            dc_.SetBkMode(g_.m_crGraphBack == 1 ? TRANSPARENT : OPAQUE);
            const int labelX = int(tx_ + inward_ * std::trunc(2.0 * a));
            const bool drawn = DrawLabel(r, vx::kCustomLeftY, g_.m_abCustomYGridNumbers[0], {labelX, labelY});
            dc_.SetBkMode(TRANSPARENT);
            return drawn;
        });
    }

    bool DrawReactanceArcs(bool upper) {
        return ForEachRingValue([&](double x) {
            const double c = hw_ / x, d = hh_ / x;
            if (OutOfRange(tx_ - 2.0 * c) || OutOfRange(tx_ + 2.0 * c) || OutOfRange(cy_ - 2.0 * d) ||
                OutOfRange(cy_ + 2.0 * d))
                return true;
            const double centreY = upper ? cy_ - d : cy_ + d;
            const RECT box{int(tx_ - c), int(centreY - d), int(tx_ + c), int(centreY + d)};
            POINT inner = PointOf(vx::SmithLimit(x, g_.m_bSmithReducedCircles), x);
            POINT outer = PointOf(0.0, x);
            if (!upper) inner = Mirrored(inner), outer = Mirrored(outer);
            if (GridLinesOn(kGridBoth, kGridArcs)) {
                // Counter-clockwise from the end that leads on each side.
                if (upper != admittance_) dc_.Arc(&box, outer, inner);
                else dc_.Arc(&box, inner, outer);
            }
            const double sign = admittance_ ? -1.0 : 1.0;
            dc_.SetTextAlign((upper ? TA_BOTTOM : TA_TOP) | (outer.x >= cx_ ? TA_LEFT : TA_RIGHT));
            return DrawLabel(upper ? x * sign : -(x * sign), vx::kCustomBottomX, g_.m_bCustomXGridNumbers, outer, x);
        });
    }

    // False when the host destroyed the chart or gave it a new window
    // while the label was offered.
    bool DrawLabel(double shown, int axisCode, BOOL custom, POINT at) { return DrawLabel(shown, axisCode, custom, at, shown); }

    bool DrawLabel(double shown, int axisCode, BOOL custom, POINT at, double offered) {
        std::string text = SmithValueText(g_, shown);
        if (custom && !vx::RequestCustomLabel(g_, axisCode, 0, offered, text)) return false;
        if (vx::ShadowsLabelText(g_)) vx::DrawTextShadow(g_, &dc_, at.x, at.y, text.c_str(), int(text.size()));
        dc_.TextOut(at.x, at.y, text.c_str(), int(text.size()));
        return true;
    }

    PGraph& g_;
    CDC& dc_;
    const CRect square_;
    const bool admittance_;
    const int gridLines_;
    int cx_ = 0, cy_ = 0;
    float hw_ = 0.0f, hh_ = 0.0f;
    int tx_ = 0, inward_ = -1;
    double sx_ = 1.0, sy_ = 1.0;
    int fontHeight_ = 0, fontWidth_ = 0;
};

}  // namespace

void PGraph::DrawSmithGrid() {
    CDC* dc = vx::LayerDrawingDC(*this, m_pDataDC);
    if (!dc) return;
    SmithGrid(*this, *dc).Draw();
}
