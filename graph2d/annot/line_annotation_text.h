// What the horizontal and vertical line annotations share: their fonts
// (upright and running downward), the placement prefix and its pass, the
// tick pen, and the drawing of a text of one or more lines by a row of
// their placement tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "graph2d/model/base_grph.h"
#include "vxplatform.h"

class CDC;

namespace vx {

// A text read: its placement code (0 for none) and its lines.
struct LineAnnotationText {
    char code = 0;
    std::string_view proper;
    std::vector<std::string_view> lines;
};
// The prefix is a literal "|" and a letter, whatever the chart's separator.
LineAnnotationText ParseLineAnnotationText(std::string_view text);

// Whether the grid lines in use show the Y grid (horizontal lines) or the
// X grid.
bool ShowsYGrid(const BaseGrph& g);
bool ShowsXGrid(const BaseGrph& g);

// The solid pen of the tick-type annotations, as wide as the grid-line
// style asks.
int TickPenWidth(const BaseGrph& g);

// Where one row of a placement table puts a text.
struct LineTextRow {
    enum class Lines { Down, Columns, Whole };
    bool turned = false;
    UINT align = TA_LEFT | TA_TOP;
    UINT linesAlign = TA_LEFT | TA_TOP;
    POINT anchor{};
    bool placed = false;  // one line: placed clear of the labels, else drawn at the anchor
    Lines lines = Lines::Down;
    POINT first{};  // the first line of several: Down runs down from it, Columns left from it
    // Columns whose lines hang above the plot: y = hangFrom - aspect x the line's extent.
    bool hangs = false;
    int hangFrom = 0;
};

// A row of one line at the anchor (or placed), several running down from
// `first`.
LineTextRow DownRow(UINT align, POINT anchor, bool placed, POINT first);
// A row in the downward font at P + 1.25 W across and y down, several lines
// in columns from right to left; `hangs`: each line ends at y.
LineTextRow TurnedRow(int p, int w, int h, int lines, float aspect, int y, bool hangs);

// The hot spot of a line at `at`: a band of half width s across the plot
// (horizontal) or down it, none when it lies wholly outside the plot or
// the selection list leaves annotation i out.
void AddLineHotSpot(BaseGrph& g, const NCUIntArray& selection, bool horizontal, int at, int s, int type, int i);

// The fonts and text drawing of one call.
class LineAnnotationPainter {
public:
    LineAnnotationPainter(BaseGrph& g, CDC* dc);
    ~LineAnnotationPainter();
    LineAnnotationPainter(const LineAnnotationPainter&) = delete;
    LineAnnotationPainter& operator=(const LineAnnotationPainter&) = delete;

    int H() const { return height_; }
    int W() const { return width_; }
    // The width of a text in the upright font, measured as labels are.
    int Width(std::string_view text) const;
    // The extent of a text in the downward font on the measuring DC.
    int TurnedExtent(std::string_view text) const;
    void Draw(const LineAnnotationText& text, const LineTextRow& row);

private:
    void Out(int x, int y, std::string_view text);
    void Select(bool turned);

    BaseGrph& g_;
    CDC* dc_;
    const int height_, width_;
    HFONT upright_, turned_;
    HGDIOBJ old_;
};

}  // namespace vx
