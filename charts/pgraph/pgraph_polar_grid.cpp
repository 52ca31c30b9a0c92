// The grid of the polar and the stacked polar chart: the outer circle, the
// degree ticks, lines and labels, the rings of the left Y scale along the
// horizontal radius and of the right Y scale along the vertical one with
// their labels, and in the stacked mode the centre hole with its text and
// the baseline of the value scale under the circle.
#include <cmath>
#include <cstdio>
#include <string>

#include "charts/pgraph/pgraph.h"
#include "charts/pgraph/polar_labels.h"
#include "graph2d/layout/axis_pens.h"
#include "graph2d/layout/custom_label.h"
#include "graph2d/layout/number_label_text.h"
#include "graph2d/plot/polar_position.h"
#include "platform/afx/gdi/cdc.h"
#include "render/image_frame.h"
#include "render/label_placement.h"
#include "render/select_and_release.h"
#include "render/text_sizes.h"
#include "render/titles.h"
#include "vxgraphs.h"

namespace {

// Widened from a float, so this is the single-precision rounding of 180/pi. The stacked plotting
// divides by the same value, which keeps its bands in line with the degree lines.
constexpr double kDegreesPerRadian = double(57.29578f);
constexpr double kDefaultMinorDegrees = 5.0;
constexpr double kDefaultMajorDegrees = 45.0;
// Degree ticks cover the outer 2 percent of the radius, from 0.98 to the rim at 1.0.
constexpr double kTickStart = double(0.98f);
// Axis styles from this one on draw no axis; labels only for these two.
constexpr int kFirstHiddenAxisStyle = 4;
constexpr int kNoMinorTicks = 2;
// Grid-line values: both, degree lines only, rings only, none.
constexpr int kGridBoth = 0;
// The order of these values matters: degree lines are tested as "less than kGridRings", so 0 and 1
// draw them while 2 and 3 do not.
constexpr int kGridDegreeLines = 1;
constexpr int kGridRings = 2;
// A ring step shorter than this many logical units ends the grid.
constexpr double kShortestRingStep = 0.001;
// The stacked chart's centre hole, a part of the square's side.
constexpr double kHoleDivisor = double(21.9f);
// Labels supplied by the host are cut to this many bytes.
constexpr size_t kPointLabelChars = 20;
constexpr int kPitchAndFamily = 16;

// Styles 1 and 3 still draw their degree lines, only without labels.
bool LabelledXStyle(int style) { return style == 0 || style == 2; }

// A manual degree step the loop can walk by; others give the default.
double DegreeStep(BOOL manual, double step, double fallback) {
    // A step of zero or less would never bring the degree loops to their end angle, and a NaN or
    // infinite one cannot be walked.
    return manual && std::isfinite(step) && step > 0.0 ? step : fallback;
}

// Keeps the sign of v, as trunc rounds toward zero: 2.25 gives 0.25 and -2.25 gives -0.25.
double Frac(double v) { return v - std::trunc(v); }

// Serves one drawing of the grid. The constructor takes the geometry from the chart once, so a
// changed plot square or zero angle needs a new object.
class PolarGrid {
public:
    PolarGrid(PGraph& g, CDC& dc)
        : g_(g), dc_(dc), pens_(g, dc), square_(g.m_rcPolarPlot), stacked_(g.m_nPolarMode == vx::kStackedPolar),
          gridLines_(g.m_nCurGridLines), h_(g.m_nTextHeight), w_(g.m_nTextWidth) {
        // The centre is a whole unit while the half-axes keep their halves: a square from 0 to 101
        // has its centre at 50 and a half-axis of 50.5.
        cx_ = (square_.left + square_.right) / 2;
        cy_ = (square_.top + square_.bottom) / 2;
        rx_ = (square_.right - square_.left) / 2.0;
        ry_ = (square_.bottom - square_.top) / 2.0;
        minorStep_ = DegreeStep(g.m_bXManualInterval, g.m_dXManualMinorInterval, kDefaultMinorDegrees);
        majorStep_ = DegreeStep(g.m_bXManualInterval, g.m_dXManualMajorInterval, kDefaultMajorDegrees);
        // Inverted, the loops still step upward but from -360 to 0. They visit the same
        // directions, and the label number is then derived from a negative angle.
        startAngle_ = g.m_bInvertX ? -360.0 : 0.0;
        endAngle_ = startAngle_ + 360.0;
        zeroAngle_ = vx::ReducedZeroAngle(g.m_nAxisSeparatorStyle);
    }

    // The order counts: SetUp fills the circle and selects the font the labels use, and the centre
    // hole comes last to lie over the lines. After a false result the chart may be gone, so g_
    // must not be touched again. A ring step that is too short also ends here, without the centre.
    void Draw() {
        SetUp();
        DrawDegreeTicks();
        if (!DrawDegreeLines()) return;
        // Ring labels get a box of the graph background.
        dc_.SetBkColor(g_.m_crGraphBack);
        // A graph background of 1 stands for no fill: the circle gets a hollow brush and the
        // labels no box.
        dc_.SetBkMode(g_.m_crGraphBack == 1 ? TRANSPARENT : OPAQUE);
        if (!DrawRingPasses()) return;
        if (stacked_) DrawStackedCentre();
    }

private:
    // One Y axis as the ring walk needs it. The two intervals are held times 100; across and down
    // are logical units per axis unit, horizontally and vertically. RingOf fills the fields by
    // position, so a new field must be added at the same place in both of its lists.
    struct Ring {
        bool left;
        double min, max, minor100, major100, across, down;
        int exponent;
        // Points into the chart's own format array, so it is valid only while the chart lives.
        const char* format;
        BOOL custom;
        int axisCode;
    };

    void SetUp() {
        vx::SelectTextColor(g_, &dc_, g_.m_crGraphFore);
        dc_.SetBkColor(g_.m_crGraphBack);
        SelectLabelFont(g_.m_nLabelFontHeight, g_.m_nLabelFontWidth);
        dc_.SetBkMode(TRANSPARENT);
        vx::SelectAndRelease(&dc_, g_.m_crGraphBack == 1 ? GetStockObject(HOLLOW_BRUSH)
                                                         : HGDIOBJ(CreateSolidBrush(g_.m_crGraphBack)));
        // With a fill colour the ellipse paints over what lies inside it, so it has to precede
        // every tick, line and label.
        dc_.Ellipse(&square_);
        if (g_.m_crXLabel != 1) vx::SelectTextColor(g_, &dc_, g_.m_crXLabel);
    }

    void SelectLabelFont(int height, int width) {
        vx::SelectAndRelease(&dc_, vx::CreateChartFont(g_, height, width, 0, 0, vx::LabelFontWeight(g_),
                                                      g_.m_bLabelFontItalic, g_.m_bLabelFontUnderline, FALSE,
                                                      g_.m_nCharSet, 0, 0, 0, kPitchAndFamily,
                                                      g_.m_strLabelFont.GetString()));
    }

    // The point along angle a (degrees) at radius fraction f.
    POINT At(double a, double f) const {
        // Angles run counter-clockwise, since y is subtracted. With a zero angle of 0, a = 90 and
        // f = 1 give the top of the circle. Separate half-axes let the circle become an ellipse
        // when the plot area is not square.
        const double t = (zeroAngle_ + a) / kDegreesPerRadian;
        return {LONG(cx_ + std::cos(t) * f * rx_), LONG(cy_ - std::sin(t) * f * ry_)};
    }

    void Line(POINT from, POINT to) {
        dc_.MoveTo(from);
        dc_.LineTo(to);
    }

    bool DegreesDrawn() const { return g_.m_nXAxisStyle < kFirstHiddenAxisStyle; }
    bool GridLinesOn(int first, int second) const { return gridLines_ == first || gridLines_ == second; }

    void DrawDegreeTicks() {
        // With extended ticks and degree lines on, DrawDegreeLines draws a line to the rim at each
        // minor step, which would cover these ticks.
        if ((g_.m_bExtendXTicks && gridLines_ <= 1) || !DegreesDrawn() || g_.m_nXTickMarks == kNoMinorTicks) return;
        // With the default steps of 5 and 45 this makes 72 ticks, 8 of them with the tick pen. The
        // end angle is left out because it would repeat the first direction.
        for (double a = startAngle_; a < endAngle_; a += minorStep_) {
            pens_.Use(std::fmod(a, majorStep_) == 0.0 ? pens_.tick : pens_.minorTick);
            Line(At(a, kTickStart), At(a, 1.0));
        }
    }

    // False when the host destroyed the chart or gave it a new window
    // while a label was offered.
    bool DrawDegreeLines() {
        // Having nothing to draw counts as success, so the rings still follow.
        if (!DegreesDrawn()) return true;
        const bool extended = g_.m_bExtendXTicks != 0;
        // Counts labels rather than steps, so the minor lines of extended ticks use up none of the
        // host's point labels.
        int counter = 0;
        for (double a = startAngle_; a < endAngle_; a += extended ? minorStep_ : majorStep_) {
            const bool major = !extended || std::fmod(a, majorStep_) == 0.0;
            const bool right = std::fmod(a, 90.0) == 0.0;
            // The multiples of 30 are a class of their own only while their start radius is set;
            // otherwise they follow the rule for the other lines.
            const bool thirty = g_.m_dPolarLabelSpacing3 != 0.0 && std::fmod(a, 30.0) == 0.0;
            if (major) pens_.Use(GridLinesOn(kGridBoth, kGridDegreeLines) ? pens_.grid : pens_.tick);
            else pens_.Use(GridLinesOn(kGridBoth, kGridDegreeLines) ? pens_.minorGrid : pens_.minorTick);
            // The line is skipped for the values without degree lines, but the label below is
            // still drawn.
            if (gridLines_ < kGridRings) Line(At(a, SpokeStart(extended && !major, right, thirty)), At(a, 1.0));
            if (major && LabelledXStyle(g_.m_nXAxisStyle) && !DrawDegreeLabel(a, counter)) return false;
        }
        return true;
    }

    // The radius fraction a degree line starts at: the first start radius
    // that applies, as a part of the drawn radius span.
    double SpokeStart(bool extendedMinor, bool right, bool thirty) const {
        // The start radii are in axis units and become fractions of the span. With a span of 10
        // and m_dPolarLabelSpacing2 at 2, the 45 degree line starts at 0.2. Multiples of 90 run
        // from the centre whatever is set, so fewer lines crowd together there.
        const double span = g_.m_adYSpan[0];
        // Without a span the start radii have no place on the circle.
        if (!(span > 0.0) || !std::isfinite(span)) return 0.0;
        // An extended minor line without a start radius of its own falls through to the next test
        // and takes m_dPolarLabelSpacing2.
        if (extendedMinor && !right && !thirty && g_.m_dPolarLabelSpacing1 != 0.0)
            return g_.m_dPolarLabelSpacing1 / span;
        if (!right && !thirty && g_.m_dPolarLabelSpacing2 != 0.0) return g_.m_dPolarLabelSpacing2 / span;
        if (!right && thirty && g_.m_dPolarLabelSpacing3 != 0.0) return g_.m_dPolarLabelSpacing3 / span;
        return 0.0;
    }

    bool DrawDegreeLabel(double a, int& counter) {
        POINT at = At(a, 1.0);
        const vx::DegreeLabelPlace place = vx::PlaceDegreeLabel(zeroAngle_, a, g_.m_nLabelFontHeight);
        at.y -= place.raise;
        dc_.SetTextAlign(place.align);
        std::string text;
        // Point labels from the host replace the degree numbers altogether, and no custom label is
        // requested for them.
        if (g_.m_aszPointLabels.GetSize() > 0) {
            text = std::string(g_.m_aszPointLabels.GetLabel(counter++).GetString()).substr(0, kPointLabelChars);
        } else {
            const int degrees = vx::DegreeLabelNumber(a);
            text = std::to_string(degrees);
            if (g_.m_bCustomXGridNumbers && !vx::RequestCustomLabel(g_, vx::kCustomBottomX, 0, degrees, text))
                return false;
        }
        DrawText(at, text);
        return true;
    }

    // The shadow goes first so that the text lies over it.
    void DrawText(POINT at, const std::string& text) {
        if (vx::ShadowsLabelText(g_)) vx::DrawTextShadow(g_, &dc_, at.x, at.y, text.c_str(), int(text.size()));
        dc_.TextOut(at.x, at.y, text.c_str(), int(text.size()));
    }

    Ring RingOf(bool left) const {
        const vx::ShownPos first{0};
        if (left)
            return {true, g_.m_adYMin[first], g_.m_adYMax[first], g_.m_adYMinorInterval[first],
                    g_.m_adYMajorInterval[first], g_.m_adYScale[first], g_.m_adYScale[first], g_.m_anYExponent[0],
                    g_.m_aszYLabelFormat[first].data(), g_.m_abCustomYGridNumbers[0], vx::kCustomLeftY};
        // The right axis is laid along the vertical radius, so its ring distances use m_dTopXScale
        // as the down scale; the left axis is walked with across alone.
        return {false, g_.m_adRightYMin[first], g_.m_adRightYMax[first], g_.m_adRightYMinorInterval[first],
                g_.m_adRightYMajorInterval[first], g_.m_adRightYScale[first], g_.m_dTopXScale,
                g_.m_anRightYExponent[0], g_.m_aszRightYLabelFormat[first].data(),
                g_.m_abCustomRightYGridNumbers[0], vx::kCustomRightY};
    }

    // The right axis is reached only if the left pass ended well, because a false may mean the
    // chart no longer exists.
    bool DrawRingPasses() {
        const vx::ShownPos first{0};
        const bool left = g_.m_abHasLeftY[first], right = g_.m_abHasRightY[first];
        if (left && !DrawRingPass(RingOf(true))) return false;
        return !right || DrawRingPass(RingOf(false));
    }

    // One axis's rings; false when the grid ends here (a step too short to
    // walk, or a chart the host destroyed meanwhile).
    bool DrawRingPass(Ring ring) {
        pens_.Use(GridLinesOn(kGridBoth, kGridRings) ? pens_.grid : pens_.tick);
        dc_.SetTextAlign(ring.left ? TA_CENTER | TA_TOP : TA_LEFT | TA_TOP);
        // Values shrink by the exponent and the scales grow by it, so positions stay the same.
        // With exponent 3 a maximum of 5000 becomes 5 and the labels stay short. The ring is
        // passed by value, so the chart's own numbers are untouched.
        const double f = g_.m_bExponentScalesData ? 1.0 : std::pow(10.0, -ring.exponent);
        ring.min *= f, ring.max *= f, ring.minor100 *= f, ring.major100 *= f;
        ring.across /= f, ring.down /= f;
        const double m = ring.minor100 / 100.0;
        const double scale = ring.left ? ring.across : ring.down;
        const double step = m * scale;
        // Tested before anything is divided by the interval.
        if (!(step >= kShortestRingStep) || !(ring.major100 > 0.0)) return false;
        // For a minimum of 0 or more this is the first multiple of the minor interval above it:
        // minimum 2.5 and interval 1 give 1 + (2.5 - 0.5) = 3. The stacked chart starts at 0,
        // where its totals start.
        const double b = stacked_ ? 0.0 : m + (ring.min - m * Frac(ring.min / m));
        const double d0 = (b - ring.min) * scale;
        const double top = stacked_ ? g_.m_dStackedRadiusMax : ring.max;
        // Keeps two thirds of the incomplete last step clear before the rim. With top 5.4 and
        // interval 1 the rest is 0.4, so the walk stops about 0.27 short and ring 5 is still
        // drawn. A top on a multiple leaves no margin.
        const double last = top - (ring.minor100 / 150.0) * Frac(top / m);
        const double endMargin = (top - last) * ring.across;
        vx::SelectTextColor(g_, &dc_, g_.m_acrYLabel[0] != 1 ? g_.m_acrYLabel[0] : g_.m_crGraphFore);
        double value100 = 100.0 * b;
        const double limit = ring.left ? square_.right - endMargin : square_.bottom - endMargin;
        // Position and value advance together in the loop header, so a skipped ring keeps the two
        // in step.
        for (double at = (ring.left ? cx_ : cy_) + d0; at < limit; at += step, value100 += ring.minor100) {
            // A ring less than about 4 units from the rim would merge with the outer circle.
            if (int(at) >= (ring.left ? square_.right : square_.bottom) - 4) continue;
            const double r = value100 / ring.major100;
            // The fractional part of the value in major intervals. With minor 1 and major 5, value
            // 3 gives 0.6, a minor ring, and value 5 gives 0, a major one.
            const double q = std::fabs(r - std::trunc(r));
            const bool drawn = ring.left ? DrawLeftRing(ring, at, q, value100, top) : DrawRightRing(ring, at, q, value100);
            if (!drawn) return false;
        }
        return true;
    }

    // The tolerance absorbs rounding in the summed value, which may arrive at 0.9999 instead of a
    // whole number.
    static bool MajorRing(double q) { return q >= 0.96 || q <= 0.04; }
    static bool MinorRing(double q) { return q > 0.05 && q < 0.95; }

    bool DrawLeftRing(const Ring& ring, double at, double q, double value100, double top) {
        // A ring for 0 on an axis starting at 0 would have no radius, so it gets neither mark nor
        // label.
        if (value100 == 0.0 && ring.min == 0.0) return true;
        const int x = int(at);
        const int bottom = square_.bottom;
        if (MajorRing(q)) {
            // A major ring is left out, label included, when one more minor step would reach the
            // top: with top 10, minor 1 and major 3, the ring at 9 is dropped.
            if ((value100 + ring.minor100) / 100.0 >= top) return true;
            pens_.Use(GridLinesOn(kGridBoth, kGridRings) ? pens_.grid : pens_.tick);
            // The height follows from the width by the ratio of the half-axes, so each ring has
            // the shape of the outer circle.
            if (GridLinesOn(kGridBoth, kGridRings)) DrawRing(x - cx_, (x - cx_) * ry_ / rx_);
            else Line({x, cy_ - h_ / 8}, {x, cy_ + h_ / 8});
            if (stacked_) Line({x, bottom + h_ - h_ / 8}, {x, bottom + h_ / 8 + h_});
            if (!g_.m_bCurGridInFront) return true;
            if (!DrawRingLabel(ring, {x, cy_ + int(h_ / 5)}, value100)) return false;
            // The stacked chart repeats the label under the circle, so a host with custom labels
            // is asked twice for the same value.
            return !stacked_ || DrawRingLabel(ring, {x, bottom + h_ / 5 + h_}, value100);
        }
        if (MinorRing(q) && g_.m_anYTickMarks[0] != kNoMinorTicks) {
            pens_.Use(pens_.minorGrid);
            if (g_.m_abExtendYTicks[0] && GridLinesOn(kGridBoth, kGridRings)) DrawRing(x - cx_, (x - cx_) * ry_ / rx_);
            else Line({x, cy_ - h_ / 10}, {x, cy_ + h_ / 10});
            if (stacked_) Line({x, bottom + h_ - h_ / 10}, {x, bottom + h_ / 10 + h_});
        }
        return true;
    }

    bool DrawRightRing(const Ring& ring, double at, double q, double value100) {
        const int y = int(at);
        if (MinorRing(q) && g_.m_anRightYTickMarks[0] != kNoMinorTicks) Line({cx_ - w_ / 4, y}, {cx_ + w_ / 4, y});
        if ((value100 == 0.0 && ring.min == 0.0) || !MajorRing(q)) return true;
        // Full rings belong to the left axis when there is one; the right axis then gets short
        // marks, so two sets of rings never overlap.
        const bool ringDrawn = !g_.m_abHasLeftY[vx::ShownPos(0)] && GridLinesOn(kGridBoth, kGridRings);
        if (ringDrawn) DrawRing((y - cy_) * rx_ / ry_, y - cy_);
        else Line({cx_ - w_ / 3, y}, {cx_ + w_ / 3, y});
        return !g_.m_bCurGridInFront || DrawRingLabel(ring, {cx_ + w_, y - int(h_ / 2.5)}, value100);
    }

    // A ring of half-axes dx and dy as two arcs, each sweeping one half.
    void DrawRing(double dx, double dy) {
        const int l = int(cx_ - dx), t = int(cy_ - dy), r = int(cx_ + dx), b = int(cy_ + dy);
        // The last two points give only directions from the centre, so the square's edges serve
        // for a ring of any size. Arcs leave the inside unfilled, where an ellipse would paint
        // over what is there.
        dc_.Arc(l, t, r, b, square_.right, cy_, square_.left, cy_);
        dc_.Arc(l, t, r, b, square_.left, cy_, square_.right, cy_);
    }

    bool DrawRingLabel(const Ring& ring, POINT at, double value100) {
        double value = value100 / 100.0;
        std::string text = vx::FormattedNumber(ring.format, value, size_t(std::snprintf(nullptr, 0, ring.format, value + 0.0)));
        vx::ApplyDecimalSeparator(g_, text.data());
        // The value is scaled back only after its text is made: a ring reading 2 with exponent 3
        // is offered to the host as 2000. Zero takes no exponent term.
        if (ring.exponent != 0 && value != 0.0) {
            vx::AppendExponentTerm(g_, ring.exponent, text);
            value *= std::pow(10.0, ring.exponent);
        }
        if (ring.custom && !vx::RequestCustomLabel(g_, ring.axisCode, 0, value, text)) return false;
        DrawText(at, text);
        return true;
    }

    void DrawStackedCentre() {
        // The divisor applies to the whole side but gives a half-axis: a side of 219 makes a hole
        // about 20 wide.
        const double holeX = (square_.right - square_.left) / kHoleDivisor;
        const double holeY = (square_.bottom - square_.top) / kHoleDivisor;
        dc_.Ellipse(int(cx_ - holeX), int(cy_ - holeY), int(cx_ + holeX), int(cy_ + holeY));
        DrawCentreText();
        // The baseline lies at the lower end of the minor marks that DrawLeftRing sets under the
        // circle, and starts at the hole's right edge.
        const int y = square_.bottom + h_ / 10 + h_;
        Line({int(cx_ + holeX), y}, {square_.right, y});
    }

    void DrawCentreText() {
        const CString& centre = g_.m_strTableWidestValue;
        if (centre.IsEmpty()) return;
        if (g_.m_nFontSize < 1) {
            const float factor = g_.m_bFixedFontSize ? 0.95f : 0.85f;
            SelectLabelFont(int(factor * g_.m_nLabelFontHeight), int(factor * g_.m_nLabelFontWidth));
        }
        dc_.SetBkMode(TRANSPARENT);
        const std::string text = centre.GetString();
        // Only the first separator splits the text. The part before it stands on the centre line,
        // the rest hangs below it, and any later separator stays in the second line.
        const size_t split = text.find(char(g_.m_chSeparator));
        if (split == std::string::npos) {
            dc_.SetTextAlign(TA_CENTER | TA_BOTTOM);
            DrawText({cx_, cy_ + g_.m_nLabelFontHeight / 2}, text);
            return;
        }
        dc_.SetTextAlign(TA_CENTER | TA_BOTTOM);
        DrawText({cx_, cy_}, text.substr(0, split));
        dc_.SetTextAlign(TA_CENTER | TA_TOP);
        DrawText({cx_, cy_}, text.substr(split + 1));
    }

    PGraph& g_;
    CDC& dc_;
    vx::AxisPens pens_;
    const CRect square_;
    const bool stacked_;
    const int gridLines_;
    const int h_, w_;
    int cx_ = 0, cy_ = 0;
    double rx_ = 0.0, ry_ = 0.0;
    double minorStep_ = kDefaultMinorDegrees, majorStep_ = kDefaultMajorDegrees;
    double startAngle_ = 0.0, endAngle_ = 360.0;
    double zeroAngle_ = 0.0;
};

}  // namespace

// Draw may return after the host has destroyed the chart, so no member may be used after it.
void PGraph::DrawPolarGrid() {
    CDC* dc = vx::LayerDrawingDC(*this, m_pDataDC);
    if (!dc) return;
    PolarGrid(*this, *dc).Draw();
}
