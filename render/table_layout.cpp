/*
 * Works out the size and position of the table annotations and writes them into the chart's own
 * arrays. The entry function walks the tables in ascending index order and builds a short-lived
 * TableLayout for each one that belongs to the pass, calling Measure and then Place, which needs
 * the measured width and height. The tables share the plot rectangle: placing one beside the plot
 * shrinks it, so later tables see what is left. A table also reads the stored widths of its index
 * neighbours, to match a width or to share a row, so the order of the tables matters.
 */
#include "render/table_layout.h"

#include <algorithm>

#include "frame/rbase_ent.h"
#include "frame/table_annotation.h"
#include "render/table_measure.h"
#include "render/text_sizes.h"

namespace vx {

namespace {

// Bounds the loop in MeasureGrid: a table that still does not fit after 40 reductions is kept at
// its last size.
constexpr int kMaxShrinkSteps = 40;
constexpr float kShrinkFactor = 0.9f;
constexpr int kPlainImageWidthLimit = 4980;
// Locations from here up are anchored to an axis; Place gives a rectangle to none beyond
// VXTA_FLOATING.
constexpr int kAxisLocations = 100;

bool IsLineSampleCode(UINT code) { return (code >= 38 && code <= 44) || (code >= 87 && code <= 91); }

// A cell text starting with a digit-based code 1..150 carries a marker.
bool CarriesMarker(const CString& text) {
    if (text.IsEmpty()) return false;
    // The cast keeps characters above 127 positive where char is signed. '1' gives 1 and 'A' gives
    // 65 - 48 = 17, both markers; '0' gives 0 and a space -16, both none.
    const int code = int(static_cast<unsigned char>(text[0])) - int('0');
    return code >= 1 && code <= 150;
}

// The client area scales stored positions and widths only when it exists
// and differs from the image.
bool ScalesToImage(const RBaseEntFields& chart, const SIZE* pClient) {
    // The tests for a positive size also keep ScaleLength from dividing by a zero client width or
    // height.
    return pClient && pClient->cx > 0 && pClient->cy > 0 &&
           (pClient->cx != chart.m_nImageWidth || pClient->cy != chart.m_nImageHeight);
}

// Converts a length from one extent to another, dropping the fraction: 150 in a client 500 wide
// becomes 300 in an image 1000 wide.
int ScaleLength(int length, int to, int from) { return int(float(length) * float(to) / float(from)); }

// Lays out one table of the chart. Results go straight into the chart's arrays at index t_, so the
// object itself can be dropped after Place.
class TableLayout {
public:
    TableLayout(RBaseEntFields& chart, int table, int axisWidth, const SIZE* pClient)
        : c_(chart), t_(table), loc_(chart.m_anTableLocation[table]), axisWidth_(axisWidth), client_(pClient) {
        pointAligned_ = loc_ >= kAxisLocations && IsPointAlignedPlacement(c_.m_anTableAxisPlacement[t_]);
    }

    bool PointAligned() const { return pointAligned_; }

    // The row height and character width are stored last because MeasureGrid may have reduced
    // them; the drawing has to use the size the widths were measured with. A word-wrapped table
    // gets no column widths filled in, only its total width.
    void Measure() {
        size_ = InitialSize();
        NCUIntArray& widths = c_.m_aTableColumnWidths[t_];
        widths.RemoveAll();
        widths.SetSize(c_.m_anTableColumns[t_]);
        if (c_.m_abTableWordWrap[t_]) {
            MeasureWrapped();
        } else {
            MeasureGrid();
        }
        c_.m_anTableRowHeight[t_] = size_.rowHeight;
        c_.m_anTableCharWidth[t_] = size_.charWidth;
    }

    void Place() {
        if (loc_ < 0 || loc_ > VXTA_FLOATING) return;
        RECT& rc = c_.m_rcTables[t_];
        // Call Position once per layout: for tables around the plot it also takes their room from
        // m_rcPlot, and a second call would take it twice.
        const POINT at = Position();
        rc = {at.x, at.y, at.x + c_.m_anTableWidth[t_], at.y + c_.m_anTableHeight[t_]};
        if (c_.m_anTableBorder[t_] == VXBS_INSET) ShiftInset(rc);
        if (loc_ == VXTA_FLOATING) KeepDraggedInside(rc);
    }

private:
    TableFontSize InitialSize() const {
        // Point-aligned tables use the chart's data table text size and ignore their own
        // percentage. For the others, 80 percent of a text height of 20 gives a row height of 16.
        if (pointAligned_) return {c_.m_nDataTableTextHeight, c_.m_nDataTableTextWidth};
        const int percent = c_.m_anTableTextSize[t_];
        return {int(float(percent) * float(c_.m_nTextHeight) / 100.0f),
                int(float(percent) * float(c_.m_nTextWidth) / 100.0f)};
    }

    // MeasureGrid asks for this before its first reduction, so the limit stays fixed while the
    // table shrinks. An axis table with a header column gives up one character width of the
    // initial size.
    int WidthLimit() const {
        if (loc_ < kAxisLocations)
            return c_.m_nLogicalWidth == c_.m_nImageWidth ? c_.m_nImageWidth : kPlainImageWidthLimit;
        const int width = axisWidth_ ? axisWidth_ : c_.m_rcPlot.right - c_.m_rcPlot.left;
        return c_.m_abTableHeaderColumn[t_] ? width - size_.charWidth : width;
    }

    // Treats the table as a single cell, cell 0, and never reduces the text: the width is settled
    // first and the height follows from the wrapped lines.
    void MeasureWrapped() {
        c_.m_anTableHeaderHeight[t_] = 0;
        int width = c_.m_anTableFloatWidth[t_];
        // The stored width is in client units. A width of 0 means none was set, and the character
        // count of column 0 plus one then decides, so that array needs at least one entry.
        if (width != 0 && ScalesToImage(c_, client_)) width = ScaleLength(width, c_.m_nImageWidth, client_->cx);
        if (width == 0) {
            const int chars = int(c_.m_aTableColumnChars[t_].GetAt(0)) + 1;
            width = TableTextWidth(c_, c_.m_astrTableFont[t_], size_, FALSE, "", chars);
        }
        width = std::min(width, c_.m_nImageWidth);
        const int digits = TablePlacementDigits(c_.m_anTableAxisPlacement[t_]);
        // These placements span the plot and override the width found above. With a plot from 100
        // to 900 and a character width of 10, the inset locations get 800 - 20 = 780 and the
        // others 800.
        if (loc_ >= kAxisLocations && (digits == 0 || digits == 4 || digits == 8 || digits == 9)) {
            const bool inset = (loc_ >= 100 && loc_ < 200) || (loc_ >= 400 && loc_ < 500);
            width = c_.m_rcPlot.right - c_.m_rcPlot.left - 2 * (inset ? size_.charWidth : 0);
        }
        // The lines are counted at the width the table is drawn with, after
        // it has taken its neighbour's, so the drawing breaks the same way.
        c_.m_anTableWidth[t_] = width;
        ApplySameWidthRule();
        const auto lines = WrapTableCellText(c_, t_, TableCellText(c_, t_, 0), c_.m_anTableWidth[t_], size_);
        c_.m_anTableHeight[t_] = size_.rowHeight * int(lines.size());
    }

    // Measures, tests and shrinks in turn. The test comes before the reduction, so on return size_
    // is the size the stored width and height were measured with. The neighbour's width is applied
    // before the test, so that the limit judges the final width.
    void MeasureGrid() {
        const int limit = WidthLimit();
        for (int step = 0;; ++step) {
            MeasureHeight();
            MeasureColumns();
            ApplySameWidthRule();
            if (!TooBig(limit) || step == kMaxShrinkSteps) return;
            size_ = {Fraction(size_.rowHeight, kShrinkFactor), Fraction(size_.charWidth, kShrinkFactor)};
        }
    }

    bool RotatedHeader() const {
        return c_.m_anTableHeaderRows[t_] == 1 && c_.m_anTableHeaderOrientation[t_] != 0;
    }

    // With a rotated header the first row has its own height: 5 rows of 16 with a header of 60
    // make 4 * 16 + 60 = 124. A stored header height of 0 tells that all rows are equally high.
    void MeasureHeight() {
        const int rows = c_.m_anTableRows[t_];
        int header = 0;
        if (RotatedHeader()) {
            for (int col = 0; col < c_.m_anTableColumns[t_]; ++col) header = std::max(header, HeaderCellHeight(col));
            c_.m_anTableHeight[t_] = (rows - 1) * size_.rowHeight + header;
        } else {
            c_.m_anTableHeight[t_] = rows * size_.rowHeight;
        }
        c_.m_anTableHeaderHeight[t_] = header;
    }

    // A rotated header text runs upward, so its length is the row's height.
    int HeaderCellHeight(int column) const {
        const CString text = TableCellText(c_, t_, c_.TableCellIndex(t_, 0, column));
        const TEXTMEASURE measure{size_.rowHeight, size_.charWidth, c_.m_bLabelFontBold, c_.m_bLabelFontItalic,
                                  c_.m_bLabelFontUnderline, c_.m_astrTableFont[t_], text, 0};
        // The text is measured horizontally, and m_fAspect turns that length into a vertical one.
        return int(float(MeasureTextWidth(c_, &measure)) * c_.m_fAspect);
    }

    void MeasureColumns() {
        NCUIntArray& widths = c_.m_aTableColumnWidths[t_];
        int sum = 0;
        for (int col = 0; col < c_.m_anTableColumns[t_]; ++col) {
            int widest = 0;
            for (int row = 0; row < c_.m_anTableRows[t_]; ++row) widest = std::max(widest, CellWidth(row, col));
            widths.SetAt(col, UINT(widest));
            sum += widest;
        }
        // Adds one character width at each side's worth of padding: columns of 50 and 70 with a
        // character width of 8 give 136.
        c_.m_anTableWidth[t_] = 2 * size_.charWidth + sum;
    }

    int CellWidth(int row, int column) const {
        const int cell = c_.TableCellIndex(t_, row, column);
        const UINT code = c_.m_aTableCellSymbol[t_].GetAt(cell);
        const BOOL bold = IsBoldTableCell(c_, t_, row, column);
        const CString face = TableCellFace(c_, t_, cell);
        int width = 0;
        if (code == 0) {
            // Text outside column 0 of a point-aligned table adds nothing to the width; symbol
            // cells there still count.
            if (pointAligned_ && column != 0) return 0;
            // A rotated header text needs just the thickness of one line across the column.
            width = row == 0 && RotatedHeader()
                        ? size_.rowHeight
                        : TableTextWidth(c_, face, size_, bold, TableCellText(c_, t_, cell), 0);
        } else {
            width = SymbolCellWidth(code, c_.m_aszTableText[t_].GetAt(cell));
        }
        const NCUIntArray& chars = c_.m_aTableColumnChars[t_];
        // The character count is a minimum, so longer text still widens the column. A non-empty
        // array is read at every column index and must cover them all.
        if (!pointAligned_ && chars.GetSize() > 0)
            width = std::max(width, TableTextWidth(c_, face, size_, bold, "", int(chars.GetAt(column))));
        return width;
    }

    // Code 0 is handled by the caller, so the first test means 1 to 36. For a character width of
    // 8, a line sample with a marker takes 64 + 16 = 80 when real line samples are on and 88 + 8 =
    // 96 otherwise.
    int SymbolCellWidth(UINT code, const CString& text) const {
        const int w = size_.charWidth;
        if (code <= 36) return c_.m_bCompactSymbols ? Fraction(w, 2.5f) : 4 * w;
        if (!IsLineSampleCode(code)) return 4 * w;
        const bool real = c_.m_bRealLineSamples;
        const int marker = CarriesMarker(text) ? (real ? 2 * w : w) : 0;
        return (real ? 8 * w : 11 * w) + marker;
    }

    bool TooBig(int limit) const {
        if (pointAligned_) return false;
        if (c_.m_anTableWidth[t_] > limit) return true;
        if (loc_ != VXTA_LEFTCENTER && loc_ != VXTA_RIGHTCENTER) return false;
        // Tables left and right of the plot must also fit its height. With a plot 400 high, 20
        // rows of 20 and one header row, the room is 380 and 400 is too much; at a row height of
        // 18 the room is 382 and 360 fits. A room of exactly 0 counts as fitting.
        const int room = c_.m_rcPlot.bottom - c_.m_rcPlot.top - size_.rowHeight * c_.m_anTableHeaderRows[t_];
        return room != 0 && room < c_.m_anTableHeight[t_];
    }

    bool HasFullColumnChars(int table) const {
        return c_.m_aTableColumnChars[table].GetSize() == c_.m_anTableColumns[table];
    }

    static int Sum(const NCUIntArray& values) {
        int sum = 0;
        for (int i = 0; i < values.GetSize(); ++i) sum += int(values.GetAt(i));
        return sum;
    }

    // Axis tables in a stack with the same column characters line up.
    void ApplySameWidthRule() {
        if (t_ < 1 || c_.m_anTableAxisPlacement[t_] < 100) return;
        if (!HasFullColumnChars(t_) || !HasFullColumnChars(t_ - 1)) return;
        if (Sum(c_.m_aTableColumnChars[t_]) != Sum(c_.m_aTableColumnChars[t_ - 1])) return;
        c_.m_anTableWidth[t_] = c_.m_anTableWidth[t_ - 1];
    }

    int Width() const { return c_.m_anTableWidth[t_]; }
    int Height() const { return c_.m_anTableHeight[t_]; }
    bool Bordered(int style) const { return c_.m_anTableBorder[t_] == style; }
    int ShadowY() const { return Bordered(VXBS_SHADOW) ? c_.m_anTableShadowY[t_] : 0; }
    int ShadowX() const { return Bordered(VXBS_SHADOW) ? c_.m_anTableShadowX[t_] : 0; }
    int InsetY() const { return Bordered(VXBS_INSET) ? c_.m_nTextHeight / 2 : 0; }
    int InsetX() const { return Bordered(VXBS_INSET) ? c_.m_nTextWidth : 0; }
    int Quarter() const { return Fraction(c_.m_nTextHeight, 0.25f); }
    int InsideGap() const { return int(float(c_.m_nTextHeight) / 1.5f); }

    bool Takes(int table, int location) const {
        // The range test must come first: callers pass t_ - 1 and t_ + 1, which may lie outside
        // the arrays.
        return table >= 0 && table < kTableAnnotationCount && c_.TableTakesPart(table) &&
               c_.m_anTableLocation[table] == location;
    }

    // Whether this table's row is reserved by its neighbour instead.
    bool SharesRow(int left) const {
        const int right = left + Width();
        const int half = c_.m_nLogicalWidth / 2;
        const int next = t_ + 1, prev = t_ - 1;
        // Lambdas delay the array access until Takes has accepted the index.
        const auto nextWidth = [&] { return c_.m_anTableWidth[next]; };
        const auto prevWidth = [&] { return c_.m_anTableWidth[prev]; };
        switch (loc_) {
        case VXTA_TOPCENTER: return Takes(next, VXTA_TOPRIGHT) && c_.m_nAreaRight - nextWidth() > right;
        case VXTA_TOPLEFT:
            return (Takes(next, VXTA_TOPCENTER) && half - nextWidth() > right) ||
                   (Takes(next, VXTA_TOPRIGHT) && c_.m_nAreaRight - nextWidth() > right);
        case VXTA_BOTTOMCENTER: return Takes(prev, VXTA_BOTTOMLEFT) && prevWidth() + c_.m_nAreaLeft < left;
        case VXTA_BOTTOMRIGHT:
            // The centred neighbour is counted with its full width from the middle, which is
            // stricter than its real edge. With a middle of 500 and a width of 200, this table
            // must start beyond 700, though the neighbour ends at 600.
            return (Takes(prev, VXTA_BOTTOMCENTER) && prevWidth() + half < left) ||
                   (Takes(prev, VXTA_BOTTOMLEFT) && prevWidth() + c_.m_nAreaLeft < left);
        default: return false;
        }
    }

    // Returns the top left corner. The coordinates are all computed before the switch, from the
    // plot as earlier tables left it; the cases around the plot then shrink it.
    POINT Position() {
        RECT& p = c_.m_rcPlot;
        const int w = Width(), h = Height(), tw = c_.m_nTextWidth;
        const int centreX = c_.m_nLogicalWidth / 2 - w / 2;
        const int rightX = c_.m_nAreaRight - Fraction(c_.m_nLogicalWidth, 0.002f) - w;
        const int middleY = c_.m_nLogicalHeight / 2 - h / 2;
        const int innerLeft = p.left + 2 * tw;
        const int innerRight = p.right - tw - c_.m_anTableShadowX[t_] - w;
        const int innerCentre = (p.left + p.right) / 2 - w / 2;
        const int innerMiddle = (p.top + p.bottom) / 2 - h / 2;
        const int innerBottom = p.bottom - h - c_.m_anTableShadowY[t_] - InsideGap();
        const int innerTop = p.top + InsideGap();
        switch (loc_) {
        case VXTA_TOPCENTER: return ReserveTop(centreX);
        case VXTA_TOPLEFT: return ReserveTop(c_.m_nAreaLeft);
        case VXTA_TOPRIGHT: return ReserveTop(rightX);
        case VXTA_LEFTCENTER: p.left += w + ShadowX() + tw + InsetX(); return {c_.m_nAreaLeft, middleY};
        case VXTA_RIGHTCENTER: p.right -= w + ShadowX() + tw + InsetX(); return {rightX, middleY};
        case VXTA_BOTTOMLEFT: return ReserveBottom(c_.m_nAreaLeft);
        case VXTA_BOTTOMCENTER: return ReserveBottom(centreX);
        case VXTA_BOTTOMRIGHT: return ReserveBottom(rightX);
        case VXTA_INSIDETOPCENTER: return {innerCentre, innerTop};
        case VXTA_INSIDETOPLEFT: return {innerLeft, innerTop};
        case VXTA_INSIDELEFTCENTER: return {innerLeft, innerMiddle};
        case VXTA_INSIDEBOTTOMLEFT: return {innerLeft, innerBottom};
        case VXTA_INSIDEBOTTOMCENTER: return {innerCentre, innerBottom};
        case VXTA_INSIDEBOTTOMRIGHT: return {innerRight, innerBottom};
        case VXTA_INSIDERIGHTCENTER: return {innerRight, innerMiddle};
        case VXTA_INSIDETOPRIGHT: return {innerRight, innerTop};
        default: return FloatingPosition();
        }
    }

    // A table whose row a neighbour reserves takes no room; the top-centre
    // table keeps its quarter line below the row all the same.
    POINT ReserveTop(int left) {
        RECT& p = c_.m_rcPlot;
        // Taken before the plot moves: with the top at 40, a height of 60 and a quarter line of 5,
        // a plain table sits at 40 and the plot starts at 105.
        const POINT at{left, p.top};
        const bool reserves = !SharesRow(left);
        if (reserves) p.top += Height() + ShadowY() + InsetY();
        if (reserves || loc_ == VXTA_TOPCENTER) p.top += Quarter();
        return at;
    }

    POINT ReserveBottom(int left) {
        RECT& p = c_.m_rcPlot;
        if (!SharesRow(left)) p.bottom -= Height() + ShadowY() + InsetY() + Quarter();
        // Adding the quarter line back gives the top of the reserved row. With the bottom at 500,
        // a height of 60 and a quarter of 5, the plot ends at 435 and the table spans 440 to 500.
        // A sharing table finds 435 already set and gets the same 440.
        return {left, p.bottom + Quarter()};
    }

    POINT FloatingPosition() const {
        POINT at{c_.m_anTableX[t_], c_.m_anTableY[t_]};
        if (ScalesToImage(c_, client_)) {
            at.x = ScaleLength(at.x, c_.m_nImageWidth, client_->cx);
            at.y = ScaleLength(at.y, c_.m_nImageHeight, client_->cy);
        }
        return at;
    }

    // Makes room for the inset border. Some corner cases move one side edge instead of the whole
    // rectangle, so the rectangle becomes narrower than the stored table width; inside and
    // floating tables stay put.
    void ShiftInset(RECT& rc) const {
        const int down = Quarter(), side = c_.m_nTextWidth / 2;
        switch (loc_) {
        case VXTA_TOPCENTER:
        case VXTA_BOTTOMCENTER: OffsetRect(&rc, 0, down); break;
        case VXTA_TOPLEFT:
        case VXTA_BOTTOMLEFT: OffsetRect(&rc, 0, down); rc.left += side; break;
        case VXTA_TOPRIGHT: OffsetRect(&rc, 0, down); rc.right -= side; break;
        case VXTA_BOTTOMRIGHT: OffsetRect(&rc, -side, down); break;
        case VXTA_LEFTCENTER: OffsetRect(&rc, side, 0); break;
        case VXTA_RIGHTCENTER: OffsetRect(&rc, -side, 0); break;
        default: break;
        }
    }

    // While the user drags a floating table, it is pulled back inside the
    // image and its stored position follows, in client units.
    void KeepDraggedInside(RECT& rc) {
        if (!c_.m_nTableMoving && !c_.m_nTableSizingLeft && !c_.m_nTableSizingRight) return;
        const bool scaled = ScalesToImage(c_, client_);
        const int overX = rc.right - c_.m_nLogicalWidth, overY = rc.bottom - c_.m_nLogicalHeight;
        if (overX > 0) {
            OffsetRect(&rc, -overX, 0);
            c_.m_anTableX[t_] = scaled ? ScaleLength(rc.left, client_->cx, c_.m_nImageWidth) : rc.left;
        }
        if (overY > 0) {
            OffsetRect(&rc, 0, -overY);
            c_.m_anTableY[t_] = scaled ? ScaleLength(rc.top, client_->cy, c_.m_nImageHeight) : rc.top;
        }
    }

    RBaseEntFields& c_;
    int t_;
    int loc_;
    int axisWidth_;
    // Borrowed from the caller and may be null; go through ScalesToImage before reading it.
    const SIZE* client_;
    bool pointAligned_ = false;
    // Current text size, set first in Measure because WidthLimit and the measuring methods depend
    // on it.
    TableFontSize size_{};
};

// Negative locations and those from 100 up belong to every pass, so axis tables are measured again
// in each one.
bool InPass(int location, int pass) {
    if (location >= 0 && location < VXTA_INSIDETOPCENTER) return pass == kTablePassOutside;
    if (location >= VXTA_INSIDETOPCENTER && location < kAxisLocations) return pass == kTablePassInside;
    return true;
}

}  // namespace

void LayoutTableAnnotations(RBaseEntFields& chart, int nPass, int nAxisWidth, int, const SIZE* pClient) {
    chart.m_bPointAlignedTables = FALSE;
    for (int t = 0; t < kTableAnnotationCount; ++t) {
        if (!chart.TableTakesPart(t) || !InPass(chart.m_anTableLocation[t], nPass)) continue;
        TableLayout layout(chart, t, nAxisWidth, pClient);
        // The data table does not raise the flag while the active graph table mode is 0, but it is
        // still measured.
        if (layout.PointAligned() &&
            !(chart.m_anTableLocation[t] == VXTA_DATATABLE && chart.m_nActiveGraphTableMode == 0))
            chart.m_bPointAlignedTables = TRUE;
        layout.Measure();
        layout.Place();
    }
}

void LayoutTableAnnotations(RBaseEnt& chart, int nPass, int nAxisWidth, int nReserved) {
    RECT client{};
    if (!chart.m_hWnd || !::GetClientRect(chart.m_hWnd, &client)) {
        LayoutTableAnnotations(chart, nPass, nAxisWidth, nReserved, nullptr);
        return;
    }
    // GetClientRect sets left and top to 0, so right and bottom are the width and height. If the
    // call fails, the chart is laid out like a windowless one.
    const SIZE size{client.right, client.bottom};
    LayoutTableAnnotations(chart, nPass, nAxisWidth, nReserved, &size);
}

}  // namespace vx
