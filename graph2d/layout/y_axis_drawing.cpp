// Drawing of one linear Y axis side of a 2D graph in the passes around
// the data: grid lines and inner tick parts before the data (pass 1),
// outer tick parts and labels after it (pass 2), or all at once (pass 0);
// and the label overlap test that runs before any axis is drawn.
#include <string>

#include "frame/chart_guard.h"
#include "graph2d/layout/axis_pens.h"
#include "graph2d/layout/axis_snapping.h"
#include "graph2d/layout/linear_y_axis.h"
#include "graph2d/layout/y_axis_drawing_steps.h"
#include "graph2d/layout/y_side_fields.h"
#include "graph2d/model/base_grph.h"
#include "render/truncated_product.h"

namespace {

constexpr int kLabelSide = 6;
constexpr float kNearFrame = 0.003f;

using vx::LinearYSide;
using vx::YSidePlace;

// The walk over the axis band, ending c units above its top: a sixth of
// the text height in a scaled space, else 1.
vx::YWalkExtent BandExtent(const BaseGrph& c, const YSidePlace& place) {
    const int cut = c.m_nImageWidth != c.m_nLogicalWidth ? c.m_nTextHeight / 6 : 1;
    return {place.band.bottom, place.band.top, cut};
}

// Within 0.3 % of the logical height of the plot's top or bottom.
bool NearFrame(const BaseGrph& c, float y) {
    const double near = double(kNearFrame) * c.m_nLogicalHeight;
    return y - c.m_rcPlot.top < near || c.m_rcPlot.bottom - y < near;
}

// Where the walk's ticks are drawn: snapped, the minor ones near the
// frame left out.  FALSE after the last.
class PlacedTicks {
public:
    PlacedTicks(BaseGrph& c, const LinearYSide& side, const YSidePlace& place)
        : c_(c), place_(place), walk_(c, side, BandExtent(c, place)), reach_(vx::SnapReach(c, walk_.Step())) {}
    bool WithinLimits() const { return walk_.WithinLimits(); }
    bool Next(vx::YTick& tick, bool& near) {
        while (walk_.Next(tick)) {
            near = NearFrame(c_, tick.y);
            if (!tick.major && near) continue;
            tick.y = vx::SnappedToBands(c_, place_, tick.y, reach_);
            return true;
        }
        return false;
    }

private:
    BaseGrph& c_;
    const YSidePlace& place_;
    vx::LinearYTickWalk walk_;
    int reach_;
};

// Where a label is written: beyond the tick room (at the axis with style
// 6) and the label gap.
int LabelX(const BaseGrph& c, const YSidePlace& place) {
    const int tw = c.m_nTextWidth;
    const int gap = vx::TruncatedOrZero(tw * c.m_dYLabelHeightFactor);
    const int room = place.style == kLabelSide ? 0 : 2 * tw;
    return place.rightEdge ? place.plotRight + room + place.border + place.offset + gap
                           : place.plotLeft - room - place.offset - gap;
}

// A horizontal label stands one text width nearer the axis.
int HorizontalLabelX(const BaseGrph& c, const YSidePlace& place) {
    return place.Inward(LabelX(c, place), c.m_nTextWidth);
}

// One call of DrawYAxis.
class YAxisDrawing {
public:
    YAxisDrawing(BaseGrph& c, CDC& dc, const LinearYSide& side, YSidePlace& place, int pass)
        : c_(c), dc_(dc), side_(side), place_(place), pass_(pass) {
        const size_t a = size_t(side.axis);
        const bool ownExtend = (c.*vx::FieldsOfYSide(side.side).extendTicks)[a];
        extend_ = ownExtend && place.grid;  // a right side beside a left one keeps its ticks short
        gridOn_ = c.m_nCurGridLines == 0 || c.m_nCurGridLines == 1;
    }

    void Draw();

private:
    void SetUpText();
    bool DrawTicks(vx::AxisPens& pens, PlacedTicks& ticks);
    void DrawMinorTick(vx::AxisPens& pens, int y);
    float PixelAdjusted(float y) const;
    void DrawMajorTick(vx::AxisPens& pens, int y, bool near);
    bool DrawLabel(double value, float y);
    int OuterEnd() const;

    BaseGrph& c_;
    CDC& dc_;
    const LinearYSide& side_;
    YSidePlace& place_;
    int pass_;
    bool extend_, gridOn_;
};

void YAxisDrawing::SetUpText() {
    vx::SetUpYLabelText(c_, dc_, place_);
    // The font stays selected for the rest of the image; the recording DC
    // keeps it usable after its handle goes.
    const HFONT font = vx::CreateYLabelFont(c_, place_, place_.labelHeight, place_.labelWidth);
    dc_.SelectObject(HGDIOBJ(font));
    DeleteObject(font);
}

void YAxisDrawing::DrawMinorTick(vx::AxisPens& pens, int y) {
    const int marks = place_.tickMarks;
    if ((pass_ == 2 || side_.style == kLabelSide) && marks != 1) return;
    if (marks == 2) return;
    const bool extended = extend_ && gridOn_;
    const int a = place_.AxisX();
    int to;
    if (pass_ != 2 && place_.offset == 0 && extended) to = place_.FarEdge();
    else if (extended && (!place_.rightEdge || c_.m_bYAxisOnRight)) return;
    else to = marks == 0 ? place_.Inward(a, place_.tickLength) : place_.Outward(a, place_.tickLength);
    vx::TickLine(dc_, pens, extended ? pens.minorGrid : pens.minorTick, y, a, to);
}

// A tick a pixel off the band top lies on it.
float YAxisDrawing::PixelAdjusted(float y) const {
    const int top = place_.band.top;
    if (c_.m_nImageWidth != c_.m_nLogicalWidth || place_.band.Height() <= 8) return y;
    return int(y + 1) == top || int(y - 1) == top ? float(top) : y;
}

// The end of a major tick's grid and tick parts: the axis in pass 1 and
// for styles 1 and 3, else beyond it.
int YAxisDrawing::OuterEnd() const {
    const int a = place_.AxisX();
    if (pass_ == 1 || side_.style == 1 || side_.style == 3) return a;
    const int T = place_.tickLength;
    const int out = place_.Outward(a, place_.tickMarks == 0 ? T : vx::TruncatedProduct(1.25f, T));
    return place_.rightEdge ? out + place_.border : out;
}

void YAxisDrawing::DrawMajorTick(vx::AxisPens& pens, int y, bool near) {
    const int a = place_.AxisX(), inner = place_.Inward(a, place_.tickLength), end = OuterEnd();
    const bool alone = place_.offset == 0;
    if (gridOn_) {
        const int from = pass_ == 2                                 ? a
                         : !near && alone && place_.grid            ? place_.FarEdge()
                         : place_.tickMarks == 0 && !near           ? inner
                                                                    : a;
        vx::TickLine(dc_, pens, pens.grid, y, from, end);
    }
    const bool fromAxis = near || (alone && (place_.tickMarks == 1 || gridOn_) && place_.grid);
    vx::TickLine(dc_, pens, pens.tick, y, fromAxis ? a : inner, end);
}

// FALSE: the chart went away during a custom-label request.
bool YAxisDrawing::DrawLabel(double value, float y) {
    std::string text;
    if (!vx::LinearYLabelText(c_, side_, value, vx::LabelUse::kDrawing, text)) return false;
    const double stands = vx::YLabelDataValue(side_, value);
    const int hL = place_.labelHeight, wL = place_.labelWidth;
    int yt = vx::YLabelTop(c_, place_, y);
    if (!c_.m_bVerticalYLabels) {
        const int x = HorizontalLabelX(c_, place_);
        vx::DrawLabelText(c_, dc_, x, yt, text);
        if (!c_.m_bYGridNumberHotSpots) return true;
        const int w = vx::LabelTextWidth(c_, hL, wL, text, 0);
        vx::AddYLabelHotSpot(c_, place_, vx::HorizontalLabelBox(place_, x, yt, w), stands);
        return true;
    }
    const int x = place_.Outward(LabelX(c_, place_), c_.m_anLayoutMargins[2]);
    const int wv = int(vx::LabelTextWidth(c_, hL, wL, text, 0) * c_.m_fAspect);
    const int halfText = c_.m_nTextHeight / 2;
    yt += place_.rightEdge ? halfText - wv / 2 : wv / 2 + halfText;
    if (!vx::ClearOfYTitle(c_, place_, yt, wv)) return true;
    vx::DrawLabelText(c_, dc_, x, yt, text);
    vx::AddYLabelHotSpot(c_, place_, vx::VerticalLabelBox(c_, place_, x, yt, wv), stands);
    return true;
}

bool YAxisDrawing::DrawTicks(vx::AxisPens& pens, PlacedTicks& ticks) {
    bool near = false;
    for (vx::YTick tick; ticks.Next(tick, near);) {
        if (!tick.major) {
            DrawMinorTick(pens, int(tick.y));
            continue;
        }
        float y = tick.y;
        if (side_.style != kLabelSide) {
            y = PixelAdjusted(y);
            DrawMajorTick(pens, int(y), near);
        }
        if (pass_ != 1 && place_.Labelled() && !DrawLabel(tick.value, y)) return false;
    }
    return true;
}

void YAxisDrawing::Draw() {
    if (pass_ != 1) SetUpText();
    // The host may destroy the chart in a custom-label request; the pens
    // go before the chart may.
    const ChartBusy busy(c_);
    vx::AxisPens pens(c_, dc_);
    dc_.SetBkMode(TRANSPARENT);
    PlacedTicks ticks(c_, side_, place_);
    if (!ticks.WithinLimits()) return;
    vx::DrawSideBySideAxisLine(c_, dc_, place_, pens, side_.side);
    if (!place_.hidden && !DrawTicks(pens, ticks)) return;
    if (pass_ != 2) vx::DrawYAxisSeparator(c_, dc_, place_.pos);
}

}  // namespace

void BaseGrph::DrawYAxis(vx::ShownPos pos, int nPass, int nSide) {
    vx::YSidePlace place;
    vx::LinearYSide side;
    if (!vx::PlaceYSide(*this, pos, nSide, place) || !vx::ReadLinearYSideAt(*this, pos, nSide, side)) return;
    CDC* dc = vx::YAxisDC(*this, place);
    if (!dc) return;
    YAxisDrawing(*this, *dc, side, place, nPass).Draw();
}

void BaseGrph::TestYLabelOverlap(vx::ShownPos pos, int nPass, int nSide) {
    vx::YSidePlace place;
    vx::LinearYSide side;
    if (!vx::PlaceYSide(*this, pos, nSide, place) || place.hidden) return;
    if (!vx::ReadLinearYSideAt(*this, pos, nSide, side)) return;
    vx::PassSideBySideAxisLine(place);
    PlacedTicks ticks(*this, side, place);
    if (!ticks.WithinLimits() || nPass == 1 || !place.Labelled()) return;
    bool near = false;
    for (vx::YTick tick; ticks.Next(tick, near);) {
        if (!tick.major) continue;
        const int yt = int(tick.y) - place.labelHeight / 2;
        if (!vx::AddYLabelBox(*this, place, HorizontalLabelX(*this, place), yt)) return;
    }
}
