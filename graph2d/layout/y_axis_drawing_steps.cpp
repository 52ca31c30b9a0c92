/*
 * Works out where one side of a Y axis belongs and supplies the GDI steps that draw it there.
 * PlaceYSide has to run first: it fills the YSidePlace that most of the other steps read, and its
 * result must be checked because a failed call leaves the place unfilled. Drawing the side-by-side
 * axis line then changes the offset in that place, so steps before and after it see different
 * values. Label boxes, the overlap flag and hot spots gather in the chart itself; the flag set by
 * the box test later decides how label tops are shifted. The separator works from the chart alone
 * and needs no place.
 */
#include "graph2d/layout/y_axis_drawing_steps.h"

#include <algorithm>

#include "graph2d/layout/axis_pens.h"
#include "graph2d/layout/axis_snapping.h"
#include "graph2d/layout/grid_number_slots.h"
#include "graph2d/layout/label_font_size.h"
#include "graph2d/layout/linear_x_axis.h"
#include "graph2d/layout/linear_y_axis.h"
#include "graph2d/layout/y_side_fields.h"
#include "render/image_frame.h"
#include "render/text_sizes.h"
#include "render/titles.h"
#include "render/truncated_product.h"

namespace vx {

namespace {

// Font escapements count tenths of a degree counterclockwise, so these are 90 and 270 degrees.
constexpr int kUpward = 900, kDownward = 2700;
constexpr int kLabelSide = 6;  // labels only, close to the axis
// An axis of this style still adds its label width to the offset, but the axis after it is treated
// as if none had been counted yet.
constexpr int kSkippedInOffset = 5;
constexpr int kBoxInset = 3;

bool In(int style, std::initializer_list<int> styles) {
    return std::find(styles.begin(), styles.end(), style) != styles.end();
}

bool Hidden(int style) { return style > 3 && style != kLabelSide; }

// The first axis number of the run of consecutive axes that holds `axis`
// and the one past it; both 0 outside every run.
std::pair<int, int> GroupOf(const BaseGrph& c, int axis) {
    // With group sizes 2 and 3, axis 3 passes the run 0 to 2 and stops at start 2, end 5. Axis 5
    // lies past the last run and axis -1 never enters the loop, so both give the empty pair.
    int start = 0, end = 0;
    for (int g = 0; g < c.m_aAxisGroups.GetSize() && end <= axis; ++g) {
        start = end;
        end += int(c.m_aAxisGroups.GetAt(g));
    }
    return axis >= start && axis < end ? std::pair{start, end} : std::pair{0, 0};
}

// The room taken by the labels, ticks and titles of the same side of the
// grouped axes drawn before pos.
int SideBySideOffset(const BaseGrph& c, ShownPos pos, int side, int axis) {
    const auto [start, end] = GroupOf(c, axis);
    if (start == end) return 0;
    const YSideFields& f = FieldsOfYSide(side);
    const int wL = LabelFontWidth(c), wT = TruncatedProduct(c.m_fAxisTitleScale, c.m_nTextWidth);
    int o = 0;
    bool countedOther = false;  // a position counted before had a style other than 5
    for (int j = 0; j < int(pos); ++j) {
        const ShownPos at{j};
        const int b = AxisAtPosition(c, at);
        if (b < start || b >= end || !(c.*f.shown)[at]) continue;
        o += (c.*f.labelWidth)[at];
        const int sb = (c.*f.style)[size_t(b)];
        // Styles 4 and 6 add the two label widths only while no axis other than style 5 has been
        // counted. With label width 40, wL 6 and wT 7, a first axis of style 4 takes 40 + 12 + 14
        // = 66 and a second one 40 + 14 = 54.
        if (countedOther ? In(sb, {0, 1, 2}) : In(sb, {0, 1, 2, 4, 6})) o += 2 * wL;
        if (In(sb, {0, 1, 4, 6})) o += 2 * wT;
        if (sb != kSkippedInOffset) countedOther = true;
    }
    // Zero doubles as the sign that the side sits at the plot edge, so the extra text width is
    // added only when there is some room to clear.
    return o != 0 ? o + c.m_nTextWidth : 0;
}

// Overlap boxes are compared 3 units shorter at top and bottom.
bool Meet(RECT a, RECT b) {
    // The boxes are copies, so the listed ones keep their full height. Two boxes must share more
    // than 6 units vertically to meet, while sideways any shared width is enough; edges that only
    // touch do not count.
    a.top += kBoxInset, a.bottom -= kBoxInset, b.top += kBoxInset, b.bottom -= kBoxInset;
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// The caller owns the pen and must delete it.
HPEN SeparatorPen(const BaseGrph& c) {
    const int style = c.m_nAxisSeparatorStyle;
    const int width = style == 2 ? c.m_nThickLineWidth : style >= 3 ? 2 * c.m_nThickLineWidth : c.m_nThinLineWidth;
    return CreatePen(PS_SOLID, width, c.m_crGraphFore);
}

// The separator's height; FALSE for a grouped position that has none.
bool SeparatorHeight(const BaseGrph& c, ShownPos pos, int& yS) {
    yS = c.m_arcPlotArea[pos].bottom;
    if (c.m_aAxisGroups.GetSize() == 0) return true;
    const UINT axis = UINT(AxisAtPosition(c, pos));
    for (int g = 0; g < kAxisAreaCount; ++g) {
        // In a grouped chart only the axis listed first in a shown group can carry a separator,
        // which keeps lines from cutting through side-by-side axes. One that would fall on the
        // plot bottom is dropped too.
        const NCUIntArray& axes = c.m_aShownGroupAxes[ShownPos(g)];
        if (axes.GetSize() > 0 && axes.GetAt(0) == axis) return yS != c.m_rcPlot.bottom;
    }
    return false;
}

// An X axis along the separator: the bottom one, else the top one.
void DrawXAxisAlong(BaseGrph& c, int yS) {
    if (!c.m_bHasBottomX && !c.m_bHasTopX) return;
    const int side = c.m_bHasBottomX ? kBottomXSide : kTopXSide;
    if (side == kBottomXSide ? c.m_bXLog : c.m_bTopXLog) c.DrawLogXAxis(0, side, yS, 0, 0);
    else c.DrawXAxis(0, side, yS, 0, 0);
}

}  // namespace

void TickLine(CDC& dc, AxisPens& pens, HPEN pen, int y, int from, int to) {
    if (from == to) return;
    pens.Use(pen);
    dc.MoveTo(from, y);
    dc.LineTo(to, y);
}

bool PlaceYSide(const BaseGrph& c, ShownPos pos, int side, YSidePlace& place) {
    const int axis = AxisAtPosition(c, pos);
    if (axis < 0) return false;
    const size_t a = size_t(axis);
    const YSideFields& f = FieldsOfYSide(side);
    place.pos = pos;
    place.side = side;
    place.axis = axis;
    place.style = (c.*f.style)[a];
    place.hidden = !(c.*f.shown)[pos] || Hidden(place.style);
    // The inequality acts as an exclusive or: the right side with swapped axes lands at the left
    // edge, and the left side at the right edge.
    place.rightEdge = (side == kRightYSide) != bool(c.m_bYAxisOnRight);
    const YSideFields& edge = FieldsOfYSide(place.rightEdge ? kRightYSide : kLeftYSide);
    place.edgeStyle = (c.*edge.style)[a];
    place.tickMarks = (c.*edge.tickMarks)[a];
    place.tickLength = c.m_anLayoutMargins[side == kRightYSide ? 9 : 2];
    place.offset = SideBySideOffset(c, pos, side, axis);
    // The shadow depth goes either into a nonzero offset at the right edge or into the border
    // below, never both; the border therefore has to be set after the offset.
    if (place.offset != 0 && place.rightEdge) place.offset += c.m_nShadowDepthX;
    place.border = place.offset == 0 ? c.m_nShadowDepthX : 0;
    place.labelHeight = LabelFontHeight(c);
    place.labelWidth = LabelFontWidth(c);
    // The right side leaves the grid to the left side when both are shown at this position, so the
    // lines are not drawn twice.
    place.grid = !(side == kRightYSide && c.m_abHasLeftY[pos]);
    place.plotLeft = c.m_rcPlot.left;
    place.plotRight = c.m_rcPlot.right;
    place.band = c.m_arcAxisArea[pos];
    return true;
}

CDC* YAxisDC(const BaseGrph& c, const YSidePlace& place) {
    // The choice depends on the current offset. With offset 8 and tick length 8 the axis line step
    // leaves 0, and asking again after it could give the other layer.
    return LayerDrawingDC(c, c.m_bCurGridInFront || place.offset != 0 ? c.m_pFrameDC : c.m_pDataDC);
}

void SetUpYLabelText(BaseGrph& c, CDC& dc, const YSidePlace& place) {
    SelectTextColor(c, &dc, c.m_crDeskFore);
    const COLORREF color = (c.*FieldsOfYSide(place.side).labelColor)[size_t(place.axis)];
    // The value 1 marks an axis without a label colour of its own, which keeps the desk foreground
    // chosen above.
    if (color != 1) SelectTextColor(c, &dc, color);
    dc.SetBkColor(c.m_crDeskBack);
    // Vertical labels are left aligned at both edges because alignment follows the rotated
    // baseline: the text starts at its point and runs up or down from there.
    const bool leftAligned = place.rightEdge || c.m_bVerticalYLabels;
    dc.SetTextAlign((leftAligned ? TA_LEFT : TA_RIGHT) | TA_TOP);
}

HFONT CreateYLabelFont(const BaseGrph& c, const YSidePlace& place, int height, int width) {
    const int escapement = !c.m_bVerticalYLabels ? 0 : place.rightEdge ? kDownward : kUpward;
    return CreateChartFont(c, height, width, escapement, escapement, LabelFontWeight(c), c.m_bLabelFontItalic,
                           c.m_bLabelFontUnderline, FALSE, c.m_nCharSet, OUT_CHARACTER_PRECIS,
                           CLIP_CHARACTER_PRECIS, PROOF_QUALITY, FF_ROMAN, c.m_strLabelFont);
}

void DrawSideBySideAxisLine(BaseGrph& c, CDC& dc, YSidePlace& place, AxisPens& pens, int index2) {
    const CRect& band = place.band;
    const int tw = c.m_nTextWidth;
    if (place.offset == 0) {
        const int x = place.rightEdge ? place.plotRight : place.plotLeft;
        if (c.m_bAxisHotSpots) c.m_aAxisHotSpots.Add(x - tw, band.top, x + tw, band.bottom, VXHS_YAXIS, place.axis, index2);
        return;
    }
    // With the plot's right edge at 400, offset 60 and tick length 8, the line stands at 452. The
    // offset then drops to 52, so AxisX gives 452 as well and later steps start from the line. The
    // offset shrinks even for edge styles that draw no line, and a second call would shrink it
    // again.
    const int x = place.Inward(place.AxisX(), place.tickLength);
    if (place.edgeStyle == 0 || place.edgeStyle == 2) {
        pens.Use(pens.tick);
        dc.MoveTo(x, band.top);
        dc.LineTo(x, band.bottom);
        if (c.m_bAxisHotSpots) c.m_aAxisHotSpots.Add(x - tw, band.top, x + tw, band.bottom, VXHS_YAXIS, place.axis, index2);
    }
    PassSideBySideAxisLine(place);
}

void PassSideBySideAxisLine(YSidePlace& place) {
    if (place.offset != 0) place.offset -= place.tickLength;
}

float SnappedToBands(const BaseGrph& c, const YSidePlace& place, float y, int reach) {
    // Every snap starts from the y the previous one left, so the order of the edges can affect the
    // result.
    SnapToEdge(y, reach, place.band.top);
    SnapToEdge(y, reach, place.band.bottom);
    for (int j = 0; j < int(place.pos); ++j) SnapToEdge(y, reach, c.m_arcAxisArea[ShownPos(j)].bottom);
    SnapToEdge(y, reach, c.m_rcPlot.top);
    SnapToEdge(y, reach, c.m_rcPlot.bottom);
    return y;
}

int YLabelTop(const BaseGrph& c, const YSidePlace& place, float y) {
    const int hL = place.labelHeight;
    const int yt = int(y) - hL / 2;
    const int bands = c.m_aShownGroups.GetSize() > 0 ? c.m_aShownGroups.GetSize() : c.ShownAxisCount();
    // The overlap flag must be settled before labels are placed, or the same label could get
    // different tops. Shown groups count as bands when there are any, since grouped axes share
    // one.
    if (bands < 2 || c.m_nMultiAxisStyle != 0 || !c.m_bYLabelsOverlap) return yt;
    const int overhang = TruncatedProduct(0.15f, hL);
    // For height 20 the overhang is 3. A label at y 100 in a band starting at 95 would begin at 90
    // and moves to 92; one at y 195 in a band ending at 200 begins at 183 and ends at 203.
    if (yt < place.band.top) return place.band.top - overhang;
    if (int(y) + hL / 2 > place.band.bottom) return place.band.bottom - hL + overhang;
    return yt;
}

int LabelTextWidth(const BaseGrph& c, int height, int width, const std::string& text, int padX) {
    const TEXTMEASURE measure{height, width, c.m_bLabelFontBold, c.m_bLabelFontItalic, c.m_bLabelFontUnderline,
                              c.m_strLabelFont, text.c_str(), padX};
    return MeasureTextWidth(c, &measure);
}

void DrawLabelText(BaseGrph& c, CDC& dc, int x, int y, const std::string& text) {
    if (ShadowsLabelText(c)) DrawTextShadow(c, &dc, x, y, text.c_str(), int(text.size()));
    dc.TextOut(x, y, text.c_str(), int(text.size()));
}

RECT HorizontalLabelBox(const YSidePlace& place, int x, int yt, int w) {
    const int hL = place.labelHeight;
    // x is the end of the label nearest the axis, matching the left and right text alignment of
    // horizontal labels.
    return place.rightEdge ? RECT{x, yt, x + w, yt + hL} : RECT{x - w, yt, x, yt + hL};
}

RECT VerticalLabelBox(const BaseGrph& c, const YSidePlace& place, int x, int yt, int wv) {
    // Turned text spends its height sideways, so the height is divided by the aspect to become
    // horizontal units: 12 at an aspect of 1.5 gives 8.
    const int across = int(place.labelHeight / c.m_fAspect);
    return place.rightEdge ? RECT{x - across, yt, x, yt + wv} : RECT{x, yt - wv, x + across, yt};
}

void AddYLabelHotSpot(BaseGrph& c, const YSidePlace& place, const RECT& box, double value) {
    if (!c.m_bYGridNumberHotSpots) return;
    const int n = RecordGridNumber(c, value);
    // The hot spot carries the slot number of its value, so without a slot there is nothing to
    // add.
    if (n < 0) return;
    c.m_aTitleHotSpots.Add(box.left, box.top, box.right, box.bottom,
                           place.rightEdge ? VXHS_RIGHTYGRIDNUMBER : VXHS_YGRIDNUMBER, place.axis, n);
}

bool ClearOfYTitle(BaseGrph& c, const YSidePlace& place, int yt, int wv) {
    if (!c.m_bYLabelsBelowTitle) return true;
    const YSideFields& edge = FieldsOfYSide(place.rightEdge ? kRightYSide : kLeftYSide);
    const std::string title = static_cast<LPCSTR>((c.*edge.title)[size_t(place.axis)]);
    const int height = TruncatedProduct(c.m_fAxisTitleScale, c.m_nTextHeight);
    const int width = TruncatedProduct(c.m_fAxisTitleScale, c.m_nTextWidth);
    const int length = int(LabelTextWidth(c, height, width, title, 1) * c.m_fAspect);
    // The title is taken to run down from the band top, and the label's upper end is yt at the
    // right edge but yt - wv at the left. With band top 50, title length 80 and yt 190 at the
    // left, a label 50 long is clear (130 < 140) and one 60 long is not.
    return place.band.top + length < (place.rightEdge ? yt : yt - wv);
}

bool AddYLabelBox(BaseGrph& c, const YSidePlace& place, int x, int yt) {
    const int tw = c.m_nTextWidth, half = place.labelHeight / 2;
    // The box is centred on yt, unlike the hot-spot boxes, which start there. At height 14, labels
    // at y 100 and 107 with the same x meet, while 100 and 108 only touch once shortened.
    const RECT box = place.rightEdge ? RECT{x, yt - half, x + tw, yt + half} : RECT{x - tw, yt - half, x, yt + half};
    for (int k = 0; k < c.m_aYLabelRects.GetSize(); ++k) {
        RECT listed;
        if (Meet(box, *c.m_aYLabelRects.GetAt(k, &listed))) {
            c.m_bYLabelsOverlap = TRUE;
            return false;
        }
    }
    // Once the flag is set the list stops growing, and it stays set until the chart's overlap test
    // starts anew.
    if (!c.m_bYLabelsOverlap) c.m_aYLabelRects.Add(box.left, box.top, box.right, box.bottom);
    return true;
}

void DrawYAxisSeparator(BaseGrph& c, CDC& dc, ShownPos pos) {
    // Style 0 draws no line but must go on when sizing is allowed, because the hot spot is still
    // needed.
    if (c.m_nAxisSeparatorStyle == 0 && !c.m_bAllowAxisSizing) return;
    if (int(pos) >= c.ShownAxisCount() - 1) return;
    int yS;
    if (!SeparatorHeight(c, pos, yS)) return;
    const RECT& plot = c.m_rcPlot;
    if (c.m_bAllowAxisSizing) {
        const int half = c.m_nTextHeight / 2;
        c.m_aAxisHotSpots.Add(plot.left, yS - half, plot.right, yS + half, VXHS_XAXIS, 0, int(pos));
    }
    if (c.m_nAxisSeparatorStyle == 0) return;
    const HPEN pen = SeparatorPen(c);
    const HGDIOBJ old = dc.SelectObject(HGDIOBJ(pen));
    dc.MoveTo(plot.left, yS);
    dc.LineTo(plot.right, yS);
    // The old pen goes back first, since GDI does not delete a pen that is still selected.
    dc.SelectObject(old);
    DeleteObject(pen);
    if (c.m_nAxisSeparatorStyle == 4) DrawXAxisAlong(c, yS);
}

}  // namespace vx
