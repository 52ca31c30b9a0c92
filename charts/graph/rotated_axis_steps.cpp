/*
 * Prepares a DC for one axis of a horizontal-bar graph and steps through that axis's ticks. The
 * set-up object owns its pen until destroyed, so it has to outlive the lines drawn through it, and
 * the DC has to outlive both. The walk fixes its start, step and tick budget on construction; Next
 * then advances position and value together.
 */
#include "charts/graph/rotated_axis_steps.h"

#include "graph2d/layout/axis_pens.h"
#include "graph2d/layout/axis_ticks.h"
#include "graph2d/model/base_grph.h"
#include "platform/afx/gdi/cdc.h"
#include "render/image_frame.h"
#include "render/text_sizes.h"
#include "render/titles.h"

namespace vx::graph {

namespace {

constexpr COLORREF kColorNotSet = 1;
constexpr double kMajorTolerance = 0.04;

}  // namespace

CDC* RotatedAxisDC(const BaseGrph& c) { return LayerDrawingDC(c, c.m_bCurGridInFront ? c.m_pFrameDC : c.m_pDataDC); }

RotatedAxisSetUp::RotatedAxisSetUp(BaseGrph& c, CDC& dc, int pass, COLORREF labelColor, UINT align, int fontHeight,
                                   int fontWidth)
    : dc_(dc), pen_(CreateMajorGridPen(c)) {
    // Pass 1 draws no labels, so the DC's text state stays as it was.
    if (pass != 1) {
        SelectTextColor(c, &dc, c.m_crDeskFore);
        dc.SetBkColor(c.m_crDeskBack);
        if (labelColor != kColorNotSet) SelectTextColor(c, &dc, labelColor);
        dc.SetTextAlign(align);
        const HFONT font = CreateChartFont(c, fontHeight, fontWidth, 0, 0, LabelFontWeight(c), c.m_bLabelFontItalic,
                                           c.m_bLabelFontUnderline, FALSE, c.m_nCharSet, 0, 0, 0, FF_ROMAN,
                                           c.m_strLabelFont);
        dc.SelectObject(HGDIOBJ(font));
        DeleteObject(font);
    }
    oldPen_ = dc.SelectObject(HGDIOBJ(pen_));
    dc.SetBkMode(TRANSPARENT);
}

RotatedAxisSetUp::~RotatedAxisSetUp() {
    // The old pen goes back first, since GDI does not delete a pen still selected into a DC.
    dc_.SelectObject(oldPen_);
    DeleteObject(pen_);
}

void RotatedAxisSetUp::Line(int x1, int y1, int x2, int y2) {
    if (x1 == x2 && y1 == y2) return;
    dc_.MoveTo(x1, y1);
    dc_.LineTo(x2, y2);
}

RotatedTickWalk::RotatedTickWalk(const RotatedScale& s, int start, double shift, int end, int extent)
    : minor_(s.minor), major_(s.major) {
    // With min 3, minor 200 and scale 10, the first tick is 4, offset_ 10, step_ 20 and
    // hundredfold_ 400.
    const double minorUnits = s.minor / 100.0;
    const double first = FirstTick(s.min, minorUnits);
    offset_ = float((first - s.min) * s.scale);
    at_ = float(double(start) + double(offset_) - shift);
    end_ = float(end);
    step_ = float(minorUnits * s.scale);
    hundredfold_ = first * 100.0;
    const double steps = double(end_ - at_) / double(step_);
    withinLimits_ = TickWalkWithinLimits(steps, at_, end_, step_, extent);
    // A step below the float spacing far out would leave the position
    // where it is; the count ends such a walk.
    if (withinLimits_) ticksLeft_ = int(steps) + 2;
}

bool RotatedTickWalk::Next(RotatedTick& tick) {
    // The end is exclusive: callers pass the plot edge plus one to get a tick on the edge itself.
    if (ticksLeft_ == 0 || !(at_ < end_)) return false;
    --ticksLeft_;
    tick = {at_, hundredfold_, IsMajorTickWithin(hundredfold_, major_, kMajorTolerance)};
    hundredfold_ += minor_;
    at_ += step_;
    return true;
}

}  // namespace vx::graph
