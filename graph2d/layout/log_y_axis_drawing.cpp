// Drawing of one logarithmic Y axis side of a 2D graph in the passes
// around the data, and its label overlap test: the linear side's
// placement, DC, text settings, pens and separator, with the decade walk,
// snapping by 10 units, labels thinned within each decade and across
// decades too close for a label each, and the mantissa labels' raised
// exponents.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "frame/chart_guard.h"
#include "graph2d/layout/axis_pens.h"
#include "graph2d/layout/exponent_label_fonts.h"
#include "graph2d/layout/log_y_axis.h"
#include "graph2d/layout/y_axis_drawing_steps.h"
#include "graph2d/model/base_grph.h"
#include "render/truncated_product.h"

namespace {

constexpr int kLabelSide = 6;
constexpr int kNoLabelAbove = 9999;
constexpr float kExponentFont = 0.7f, kExponentMeasure = 0.8f, kThinning = 0.8f;
constexpr float kSpacing = 0.1f;
constexpr int kMostSpacing = 4;
constexpr long long kMaxDecadeStep = 1000;

using vx::LogYSide;
using vx::LogYTick;
using vx::YSidePlace;

// Ticks within 10 units of an edge (times an aspect above 1) lie on it.
int LogSnapReach(const BaseGrph& c) { return c.m_fAspect > 1.0f ? int(10 * c.m_fAspect) : 10; }

// Where a label is written: one text width beyond the axis (inside it with
// style 6), past the label gap; at the right edge half a text width further
// with outer ticks.
int LogLabelX(const BaseGrph& c, const YSidePlace& place) {
    const int tw = c.m_nTextWidth;
    const int gap = vx::TruncatedOrZero(tw * c.m_dYLabelHeightFactor);
    const bool labelsOnly = place.style == kLabelSide;
    if (!place.rightEdge) return place.plotLeft + (labelsOnly ? tw : -tw) - place.offset - gap;
    const int beyond = labelsOnly ? -tw : tw + (place.tickMarks == 1 ? vx::TruncatedProduct(0.5f, tw) : 0);
    return place.plotRight + place.border + place.offset + beyond + gap;
}

double MantissaValue(const vx::LogYGrid& grid, const LogYTick& tick) {
    return vx::LogMantissaValue(grid, tick.mantissa);
}

// How many decades apart labelled decades lie: 1 while a decade is at
// least a label high, else the fewest of 2, 5, 10, 20, 50 ... that is.
long long DecadeLabelStep(double unitsPerDecade, int labelHeight) {
    if (!(unitsPerDecade > 0.0) || labelHeight <= 0) return 1;
    constexpr int kSteps[] = {1, 2, 5};
    for (long long power = 1; power <= kMaxDecadeStep; power *= 10)
        for (const int step : kSteps)
            if (double(step * power) * unitsPerDecade >= double(labelHeight)) return step * power;
    return kMaxDecadeStep;
}

// Within a decade a label that would start less than 0.8 label heights
// above the last one drawn is left out; the first of each decade is drawn.
// Where decades lie closer than a label height, those first labels would
// stack, so only the powers of ten of every n-th decade keep their labels.
class DecadeThinning {
public:
    DecadeThinning(int labelHeight, const vx::LogYSide& side, const vx::LogYGrid& grid)
        : reach_(vx::TruncatedProduct(kThinning, labelHeight)), every_(DecadeLabelStep(side.scale, labelHeight)),
          correction_(side.correction), grid_(grid) {}

    void Enter(int decade) {
        if (decade == decade_) return;
        decade_ = decade;
        top_ = kNoLabelAbove;
    }
    // Whether the tick's decade keeps its labels at all.
    bool Keeps(const LogYTick& tick) const {
        if (every_ == 1) return true;
        const double mantissa = MantissaValue(grid_, tick);
        if (mantissa != 1.0 && mantissa != 10.0) return false;
        const long long exponent = tick.decade + (mantissa == 10.0 ? 1 : 0) + correction_;
        return exponent % every_ == 0;
    }
    // Past mantissa 8 a skipped label may end the decade's labels.
    bool Admits(int yt, double mantissaValue, bool skipEndsDecade) {
        if (yt <= top_ - reach_) return true;
        if (skipEndsDecade && mantissaValue > 8.0) top_ = 0;
        return false;
    }
    void Drew(int yt) { top_ = yt; }

private:
    int reach_;
    long long every_;
    long long correction_;
    vx::LogYGrid grid_;
    int decade_ = INT_MIN;
    int top_ = kNoLabelAbove;
};

// The label font and, for mantissa labels, the smaller exponent font.
void MakeLogLabelFonts(std::optional<vx::ExponentLabelFonts>& fonts, const BaseGrph& c, CDC& dc,
                       const YSidePlace& place) {
    const HFONT exponent = c.m_bLogMantissaLabels
                               ? vx::CreateYLabelFont(c, place, vx::TruncatedProduct(kExponentFont, place.labelHeight),
                                                      vx::TruncatedProduct(kExponentFont, place.labelWidth))
                               : HFONT();
    fonts.emplace(dc, vx::CreateYLabelFont(c, place, place.labelHeight, place.labelWidth), exponent);
}

// One call of DrawLogYAxis.
class LogYAxisDrawing {
public:
    LogYAxisDrawing(BaseGrph& c, CDC& dc, YSidePlace& place, int pass)
        : c_(c), dc_(dc), place_(place), pass_(pass), gridOn_(c.m_nCurGridLines == 0 || c.m_nCurGridLines == 1) {}

    void Draw();

private:
    bool DrawTicks(vx::AxisPens& pens);
    void DrawTickLines(vx::AxisPens& pens, int y, const LogYTick& tick);
    int LongOuter() const;
    int ShortOuter() const;
    bool DrawLabel(const LogYTick& tick, float y, DecadeThinning& thinning);
    bool DrawMantissaLabel(const LogYTick& tick, int x, int yt, DecadeThinning& thinning);
    struct Piece {
        const std::string& text;
        bool exponent;  // in the smaller font
        bool spaced;    // set apart from what follows in a vertical label
    };
    void WritePiece(const Piece& piece, int& x, int& yt);

    BaseGrph& c_;
    CDC& dc_;
    YSidePlace& place_;
    int pass_;
    bool gridOn_;
    LogYSide side_{};
    vx::LogYGrid grid_{};
    std::optional<vx::ExponentLabelFonts> fonts_;
};

int LogYAxisDrawing::LongOuter() const {
    const int a = place_.AxisX(), T = place_.tickLength;
    if (!place_.rightEdge) return a - (place_.tickMarks == 0 ? T : vx::TruncatedProduct(1.25f, T));
    return place_.tickMarks == 0 ? a + T + place_.border : a + vx::TruncatedProduct(1.65f, T);
}

int LogYAxisDrawing::ShortOuter() const {
    const int a = place_.AxisX(), T = place_.tickLength;
    return place_.rightEdge ? a + vx::TruncatedProduct(1.2f, T) : a - T;
}

void LogYAxisDrawing::DrawTickLines(vx::AxisPens& pens, int y, const LogYTick& tick) {
    const bool minor = !vx::IsMajorLogTick(grid_, tick.mantissa);
    const HPEN gridPen = minor ? pens.minorGrid : pens.grid, tickPen = minor ? pens.minorTick : pens.tick;
    const int a = place_.AxisX(), marks = place_.tickMarks;
    const bool alone = place_.offset == 0;
    const bool longTick = pass_ != 1 && (place_.style == 0 || place_.style == 2) && tick.labelled;
    const bool shortInside = marks == 0 || marks == 2;
    // Pass 2 starts at the axis; the others draw a grid line across the
    // plot, or start inside with ticks across the axis.
    const bool across = pass_ != 2 && alone && place_.grid && gridOn_;
    int from = a;
    if (across) from = place_.FarEdge();
    else if (pass_ != 2 && marks == 0) from = place_.Inward(a, place_.tickLength);
    const int end = longTick ? LongOuter() : shortInside || (alone && gridOn_) ? a : ShortOuter();
    vx::TickLine(dc_, pens, across ? gridPen : tickPen, y, from, end);
    if (pass_ == 1) return;
    const int to = longTick ? LongOuter() : shortInside || gridOn_ ? a : ShortOuter();
    vx::TickLine(dc_, pens, tickPen, y, a, to);
}

// The piece at (x, yt), which then moves past it toward the far end of
// the label: across it, or along a vertical label's text, where the base
// keeps a little room before the exponent.
void LogYAxisDrawing::WritePiece(const Piece& piece, int& x, int& yt) {
    if (piece.text.empty()) return;
    fonts_->Use(piece.exponent);
    vx::DrawLabelText(c_, dc_, x, yt, piece.text);
    const int hL = place_.labelHeight, wL = place_.labelWidth;
    int w = piece.exponent ? vx::LabelTextWidth(c_, vx::TruncatedProduct(kExponentMeasure, hL),
                                                vx::TruncatedProduct(kExponentMeasure, wL), piece.text, 0)
                           : vx::LabelTextWidth(c_, hL, wL, piece.text, 0);
    const bool vertical = c_.m_bVerticalYLabels;
    if (vertical && piece.spaced) w += std::min(vx::TruncatedProduct(kSpacing, w), kMostSpacing) + 4;
    int& along = vertical ? yt : x;
    along += place_.rightEdge ? w : -w;
}

// Prefix, base, raised exponent and suffix; a right-aligned horizontal
// label at the left edge is written from its suffix back.
bool LogYAxisDrawing::DrawMantissaLabel(const LogYTick& tick, int x, int yt, DecadeThinning& thinning) {
    vx::LogYMantissaLabel label;
    if (!vx::LogYMantissaLabelOf(c_, side_, grid_, tick, label)) return false;
    const bool vertical = c_.m_bVerticalYLabels;
    const int hL = place_.labelHeight;
    if (vertical) {
        x = place_.Outward(x, 2 * c_.m_anLayoutMargins[2]);
        if (!place_.rightEdge) {
            yt += vx::TruncatedProduct(c_.m_fAspect, hL);
            if (grid_.density != 0) yt = int(double(c_.m_fAspect) * hL + yt);
        }
    }
    if (!thinning.Admits(yt, MantissaValue(grid_, tick), !vertical)) return true;
    const Piece prefix{label.prefix, false, false}, base{label.base, false, true},
        exponent{label.exponent, true, false}, suffix{label.suffix, false, false};
    const bool backward = !vertical && !place_.rightEdge;
    int px = x, py = yt;
    for (const Piece* piece : backward ? std::array{&suffix, &exponent, &base, &prefix}
                                       : std::array{&prefix, &base, &exponent, &suffix})
        WritePiece(*piece, px, py);
    thinning.Drew(yt);
    if (!c_.m_bYGridNumberHotSpots) return true;
    // Measured with one digit in place of the exponent, and across also
    // for vertical labels.
    const int w = vx::LabelTextWidth(c_, hL, place_.labelWidth, label.prefix + label.base + label.suffix + "1", 0);
    vx::AddYLabelHotSpot(c_, place_, vx::HorizontalLabelBox(place_, x, yt, w), tick.value);
    return true;
}

// FALSE: the chart went away during a custom-label request, which every
// labelled tick sends before the thinning.
bool LogYAxisDrawing::DrawLabel(const LogYTick& tick, float y, DecadeThinning& thinning) {
    int yt = vx::YLabelTop(c_, place_, y);
    int x = LogLabelX(c_, place_);
    if (c_.m_bLogMantissaLabels) return DrawMantissaLabel(tick, x, yt, thinning);
    std::string text;
    if (!vx::LogYDigitLabel(c_, side_, grid_, tick, text)) return false;
    const int hL = place_.labelHeight, wL = place_.labelWidth;
    const double v = MantissaValue(grid_, tick);
    if (!c_.m_bVerticalYLabels) {
        if (!thinning.Admits(yt, v, true)) return true;
        vx::DrawLabelText(c_, dc_, x, yt, text);
        thinning.Drew(yt);
        if (!c_.m_bYGridNumberHotSpots) return true;
        const int w = vx::LabelTextWidth(c_, hL, wL, text, 0);
        vx::AddYLabelHotSpot(c_, place_, vx::HorizontalLabelBox(place_, x, yt, w), tick.value);
        return true;
    }
    x = place_.Outward(x, 2 * c_.m_anLayoutMargins[2]);
    const int wv = int(vx::LabelTextWidth(c_, hL, wL, text, 0) * c_.m_fAspect);
    const int halfText = c_.m_nTextHeight / 2;
    yt += place_.rightEdge ? halfText - wv / 2 : wv / 2 + halfText;
    if (!thinning.Admits(yt, v, false)) return true;
    thinning.Drew(yt);
    if (!vx::ClearOfYTitle(c_, place_, yt, wv)) return true;
    vx::DrawLabelText(c_, dc_, x, yt, text);
    vx::AddYLabelHotSpot(c_, place_, vx::VerticalLabelBox(c_, place_, x, yt, wv), tick.value);
    return true;
}

bool LogYAxisDrawing::DrawTicks(vx::AxisPens& pens) {
    if (!vx::ReadLogYSide(c_, place_.pos, place_.side, side_)) return true;
    grid_ = vx::LogYGridOf(side_);
    // Wide ranges show their decade ticks only.
    const bool intermediate =
        vx::DrawsIntermediateLogTicks({side_.lo, side_.hi}, c_.m_nLogMinorLabelDecades);
    const int reach = LogSnapReach(c_);
    DecadeThinning thinning(place_.labelHeight, side_, grid_);
    vx::LogYTickWalk walk(side_, grid_, place_.band.bottom);
    for (LogYTick tick; walk.Next(tick);) {
        thinning.Enter(tick.decade);
        const float y = vx::SnappedToBands(c_, place_, float(tick.y), reach);
        const bool drawn = intermediate || tick.mantissa == 1 || tick.mantissa == 10;
        if (place_.style != kLabelSide && drawn) DrawTickLines(pens, int(y), tick);
        const bool labelled = tick.labelled && thinning.Keeps(tick);
        if (pass_ != 1 && labelled && place_.Labelled() && !DrawLabel(tick, y, thinning)) return false;
    }
    return true;
}

void LogYAxisDrawing::Draw() {
    if (pass_ != 1) {
        vx::SetUpYLabelText(c_, dc_, place_);
        MakeLogLabelFonts(fonts_, c_, dc_, place_);
    }
    // The host may destroy the chart in a custom-label request; the pens
    // go before the chart may.
    const ChartBusy busy(c_);
    vx::AxisPens pens(c_, dc_);
    dc_.SetBkMode(TRANSPARENT);
    // The axis hot spot is numbered by the edge, not the side asked for.
    vx::DrawSideBySideAxisLine(c_, dc_, place_, pens, place_.rightEdge ? vx::kRightYSide : vx::kLeftYSide);
    if (!place_.hidden && !DrawTicks(pens)) return;
    if (pass_ != 2) vx::DrawYAxisSeparator(c_, dc_, place_.pos);
}

}  // namespace

void BaseGrph::DrawLogYAxis(vx::ShownPos pos, int nPass, int nSide) {
    vx::YSidePlace place;
    if (!vx::PlaceYSide(*this, pos, nSide, place)) return;
    CDC* dc = vx::YAxisDC(*this, place);
    if (!dc) return;
    LogYAxisDrawing(*this, *dc, place, nPass).Draw();
}

// The unsnapped positions of the labels the drawing would keep.
void BaseGrph::TestLogYLabelOverlap(vx::ShownPos pos, int nPass, int nSide) {
    vx::YSidePlace place;
    vx::LogYSide side;
    if (!vx::PlaceYSide(*this, pos, nSide, place) || place.hidden) return;
    if (!vx::ReadLogYSide(*this, pos, nSide, side)) return;
    vx::PassSideBySideAxisLine(place);
    if (nPass == 1 || !place.Labelled()) return;
    const vx::LogYGrid grid = vx::LogYGridOf(side);
    const int x = LogLabelX(*this, place);
    DecadeThinning thinning(place.labelHeight, side, grid);
    vx::LogYTickWalk walk(side, grid, place.band.bottom);
    for (LogYTick tick; walk.Next(tick);) {
        thinning.Enter(tick.decade);
        if (!tick.labelled || !thinning.Keeps(tick)) continue;
        const int yt = int(tick.y) - place.labelHeight / 2;
        if (!thinning.Admits(yt, MantissaValue(grid, tick), true)) continue;
        if (!vx::AddYLabelBox(*this, place, x, yt)) return;
        thinning.Drew(yt);
    }
}
