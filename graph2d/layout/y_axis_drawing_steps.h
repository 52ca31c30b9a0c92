// What the linear and the logarithmic Y axis drawers of the 2D graphs
// share: the edge a side is drawn at, the side-by-side offset of grouped
// axes, the target DC, the text settings, the axis line of side-by-side
// axes, the snapping of ticks to the band edges, the label top, texts and
// hot spots, the overlap boxes, and the separator below the band.
#pragma once

#include <string>

#include "graph2d/model/base_grph.h"
#include "platform/afx/gdi/cdc.h"

namespace vx {

class AxisPens;

// One Y side as its drawing places it.  Values, formats, colours, custom
// labels and the tick length follow the side asked for; the tick marks,
// the style tested for the axis line, alignment, escapement, label
// positions and label hot spots follow the edge it is drawn at (the
// opposite one with the Y axes swapped, m_bYAxisOnRight).
struct YSidePlace {
    ShownPos pos;
    int side;  // asked for
    int axis;
    int style;        // of the side asked for
    bool hidden;      // not shown at pos, or a style above 3 other than 6
    bool rightEdge;
    int edgeStyle;    // the axis's style of the edge
    int tickMarks;    // of the edge
    int tickLength;   // T
    int offset;       // o, the room of the grouped axes drawn before it
    int border;       // b, added at the right edge to a side not offset
    int labelHeight;  // hL
    int labelWidth;   // wL
    bool grid;        // G: draws the grid lines across the plot
    int plotLeft, plotRight;
    CRect band;       // m_arcAxisArea[pos]

    // x moved d away from the plot, or toward it.
    int Outward(int x, int d) const { return rightEdge ? x + d : x - d; }
    int Inward(int x, int d) const { return Outward(x, -d); }
    int AxisX() const { return rightEdge ? plotRight + offset : plotLeft - offset; }
    int FarEdge() const { return rightEdge ? plotLeft : plotRight; }
    // Labels of styles 0, 2 and 6.
    bool Labelled() const { return style == 0 || style == 2 || style == 6; }
};

// A tick line at y in `pen`; one of no length draws nothing.
void TickLine(CDC& dc, AxisPens& pens, HPEN pen, int y, int from, int to);

// FALSE when the position holds no valid axis number.
bool PlaceYSide(const BaseGrph& chart, ShownPos pos, int side, YSidePlace& place);

// The frame layer for a side offset from the plot or with the grid in
// front, else the data layer; the main metafile while exporting.
CDC* YAxisDC(const BaseGrph& chart, const YSidePlace& place);

// Colours and alignment of the labels, and the label font (escapement
// 900 at the left and 2700 at the right edge for vertical labels) at the
// given size, which the caller owns.
void SetUpYLabelText(BaseGrph& chart, CDC& dc, const YSidePlace& place);
HFONT CreateYLabelFont(const BaseGrph& chart, const YSidePlace& place, int height, int width);

// With an offset, the axis line of a side-by-side axis (edge styles 0 and
// 2) with its hot spot of index2 `index2`, and the offset then less the
// tick length; without, the hot spot at the plot edge.
void DrawSideBySideAxisLine(BaseGrph& chart, CDC& dc, YSidePlace& place, AxisPens& pens, int index2);
// The offset less the tick length, as the axis line leaves it.
void PassSideBySideAxisLine(YSidePlace& place);

// y snapped in turn to the band top and bottom, the bottoms of the bands
// of the earlier positions, and the plot top and bottom.
float SnappedToBands(const BaseGrph& chart, const YSidePlace& place, float y, int reach);

// The top of a label at y; with overlapping labels in several bands it
// overhangs its band by at most 15 % of its height.
int YLabelTop(const BaseGrph& chart, const YSidePlace& place, float y);

// The width of a text in the label font at this size, with `padX`
// characters X appended.
int LabelTextWidth(const BaseGrph& chart, int height, int width, const std::string& text, int padX);

// The text at (x, y) after its shadow copies, when labels have them.
void DrawLabelText(BaseGrph& chart, CDC& dc, int x, int y, const std::string& text);

// The hot-spot box of a horizontal label w wide written at (x, yt), and
// of a vertical one wv long (reading upward at the left edge, downward at
// the right).
RECT HorizontalLabelBox(const YSidePlace& place, int x, int yt, int w);
RECT VerticalLabelBox(const BaseGrph& chart, const YSidePlace& place, int x, int yt, int wv);

// Records the value of a label at `box` and its hot spot (19 at the left
// edge, 20 at the right), while the 200 value slots last.
void AddYLabelHotSpot(BaseGrph& chart, const YSidePlace& place, const RECT& box, double value);

// Whether a vertical label at yt, wv long, keeps clear of the axis title
// above it (always without m_bYLabelsBelowTitle).
bool ClearOfYTitle(BaseGrph& chart, const YSidePlace& place, int yt, int wv);

// The overlap test of one label: its box, one text width wide at the axis
// end of the label at (x, yt), meets a box already listed (both less 3
// units at top and bottom): the flag is set and the result is FALSE.
// Otherwise the box joins the list while the flag is clear.
bool AddYLabelBox(BaseGrph& chart, const YSidePlace& place, int x, int yt);

// The separator below the band of every position but the last, with its
// sizing hot spot; style 4 draws an X axis along it.
void DrawYAxisSeparator(BaseGrph& chart, CDC& dc, ShownPos pos);

}  // namespace vx
