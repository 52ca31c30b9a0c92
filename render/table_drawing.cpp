/*
 * Draws the cells, grid lines and header strips of the chart's table annotations.
 * DrawTableAnnotations picks the tables that belong to a drawing mode, finds the metafile layer
 * for each, paints strip and frame, and then hands over to DrawTableCells, which can also be
 * called alone on another DC. A painter object made for one table holds its fonts, placement and
 * visible columns while it goes through the cells row by row. Point-aligned axis tables take their
 * column positions from the plot's X scale, the others from stored column widths. Hot spots and
 * grid lines are produced only when the options say that an image is being built.
 */
#include "render/table_drawing.h"

#include <algorithm>
#include <string>

#include "frame/rbase_ent.h"
#include "frame/table_annotation.h"
#include "render/borders.h"
#include "render/image_frame.h"
#include "render/symbol_samples.h"
#include "render/table_measure.h"
#include "render/text_sizes.h"
#include "render/titles.h"

namespace vx {

namespace {

// Locations from here on are axis tables; the code further splits them at 200.
constexpr int kAxisLocations = 100;

// Must name the same codes that the symbol samples treat as lines, because the hot spot of a
// symbol cell is sized by this answer.
bool IsLineSampleCode(UINT code) { return (code >= 38 && code <= 44) || (code >= 87 && code <= 91); }

// A cell text starting with a character whose code above "0" lies in
// 0..150 puts a marker of that point type on the sample.
bool MarkerOf(const CString& text, int* pointType) {
    if (text.IsEmpty()) return false;
    *pointType = int(static_cast<unsigned char>(text[0])) - int('0');
    // The character "0" gives point type 0 and "A" gives 17, while a space gives -16 and so no
    // marker. The unsigned cast keeps characters above 127 from turning negative.
    return *pointType >= 0 && *pointType <= 150;
}

// The escapement, in tenths of a degree, also serves as the orientation, so the letters turn
// together with their line. The caller owns the returned font.
HFONT CreateTableFont(RBaseEnt& chart, LPCSTR face, TableFontSize size, int escapement, int weight) {
    return CreateChartFont(chart, size.rowHeight, size.charWidth, escapement, escapement, weight, FALSE, FALSE, FALSE,
                           chart.m_nCharSet, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, PROOF_QUALITY, FF_ROMAN,
                           face);
}

// Paints one table on one DC. It keeps the table's font selected between cells, so a cell routine
// that selects another must put the regular one back.
class CellPainter {
public:
    CellPainter(RBaseEnt& chart, CDC* dc, int t, TableCellOptions options)
        : c_(chart), dc_(dc), t_(t), opt_(options), loc_(chart.m_anTableLocation[t]), rc_(chart.m_rcTables[t]) {
        pointAligned_ = loc_ >= kAxisLocations && IsPointAlignedPlacement(c_.m_anTableAxisPlacement[t_]);
        headerColumn_ = c_.m_abTableHeaderColumn[t_] != 0;
        size_ = {c_.m_anTableRowHeight[t_], c_.m_anTableCharWidth[t_]};
        const CString face = c_.m_astrTableFont[t_];
        regular_ = CreateTableFont(c_, face, size_, 0, kWeightNormal);
        // This is a bold font only if the chart's label fonts may be bold; otherwise bold cells
        // look like the rest.
        bold_ = CreateTableFont(c_, face, size_, 0, c_.m_bLabelFontBold ? kWeightBold : kWeightNormal);
        oldFont_ = dc_->SelectObject(HGDIOBJ(regular_));
        // Must come after the alignment and header column flags are set, because the column count
        // depends on both.
        columns_ = VisibleColumns();
    }
    ~CellPainter() {
        // The fonts can be deleted only once the DC no longer has one of them selected.
        dc_->SelectObject(oldFont_);
        DeleteObject(regular_);
        DeleteObject(bold_);
    }
    CellPainter(const CellPainter&) = delete;
    CellPainter& operator=(const CellPainter&) = delete;

    void Draw() {
        // The grid comes first so that the texts lie over its lines. The data table gets no grid
        // here.
        if (opt_.imageBuild && c_.m_anTableGridLines[t_] && loc_ != VXTA_DATATABLE) DrawGrid();
        for (int r = 0; r < c_.m_anTableRows[t_]; ++r) {
            int x = FirstCellX();
            for (int col = 0; col < columns_; ++col) {
                if (opt_.headerColumnOnly && col != 0) break;
                // During an image build the header column of a point-aligned table is left to the
                // separate header-only pass. Outside a build there is no such pass, so the column
                // is drawn with the others.
                const bool skip = pointAligned_ && headerColumn_ && col == 0 && !opt_.headerColumnOnly &&
                                  opt_.imageBuild;
                if (!skip) DrawCell(r, col, pointAligned_ ? PointCellX(col) : x);
                if (col > 0 || !pointAligned_) x = NextCellX(col, x);
            }
        }
    }

private:
    int ColumnWidth(int col) const { return int(c_.m_aTableColumnWidths[t_].GetAt(col)); }
    int PointColumns() const { return c_.m_pActivePoints ? c_.m_pActivePoints->GetSize() : 0; }
    int ActivePoint(int i) const { return c_.m_pActivePoints ? int(c_.m_pActivePoints->GetAt(i)) : 0; }
    // Points per label column; a step that is not set (0 or less) counts
    // as one point, so no position divides by it.
    double LabelStep() const { return c_.m_dXMajorInterval > 0.0 ? c_.m_dXMajorInterval / 100.0 : 1.0; }
    // Rotation applies only to a single header row; with two or more the orientation setting has
    // no effect.
    bool RotatedHeader() const {
        return c_.m_anTableHeaderRows[t_] == 1 && c_.m_anTableHeaderOrientation[t_] != 0;
    }

    int VisibleColumns() const {
        int columns = c_.m_anTableColumns[t_];
        if (!pointAligned_) return columns;
        const int extra = headerColumn_ ? 1 : 0;
        // A point-aligned table shows no more columns than there are active points, plus its
        // header column. With 12 stored columns, 8 points and a header column that is 9; if the
        // chart has 4 label columns, the next line makes it 5.
        columns = std::min(columns, PointColumns() + extra);
        return c_.m_nLabelColumns ? c_.m_nLabelColumns + extra : columns;
    }

    int FirstCellX() const {
        int x = rc_.left;
        // Without a header column the first cell would touch the border, so it starts one
        // character further in.
        if (!headerColumn_ && c_.m_anTableBorder[t_] != VXBS_NONE) x += size_.charWidth;
        if (c_.m_anTableRows[t_] == 1 && RotatedHeader()) x += size_.charWidth;
        return x;
    }

    // Column c + 1 starts after the widths of columns 0..c past the table's
    // inner margin.
    int NextCellX(int col, int x) const {
        // Column 1 is placed from the table's edge and not from x, so the extra indents of the
        // first cell do not push the later columns. With left = 100, a character width of 10 and
        // widths of 60 and 40, columns 1 and 2 start at 170 and 210.
        if (col == 0) return rc_.left + size_.charWidth + ColumnWidth(0);
        return x + ColumnWidth(col);
    }

    // The X position of point number k x fraction in the plot.
    int PointX(double fraction) const {
        // Here a is the width of one label column. With the plot at 200, 50 units per point and a
        // drawn minimum of 0.5, point 1 lies at 225. With a step of 4, column 1 lies at 375, over
        // point 4; a first label offset of 1 shifts it left by 150, back to 225.
        const double k = LabelStep();
        const double a = k * c_.m_dXUnitsToLogical;
        const int first = c_.m_nFirstLabelOffset;
        const int shift = first >= 1 && c_.m_nLabelColumns != 0 ? int((k - first) / k * a) : 0;
        return int(c_.m_rcPlot.left + a * (fraction - c_.m_dXDrawnMin / k)) - shift;
    }

    int PointCellX(int col) const {
        if (headerColumn_ && col == 0) return rc_.left;
        // Point numbers start at 1. With a header column, column 1 already is point 1; without
        // one, column 0 is.
        int x = PointX(headerColumn_ ? col : col + 1);
        if (col == 0 && c_.m_anTableBorder[t_] != VXBS_NONE) x += size_.charWidth;
        return x;
    }

    // Turns a visible column into the stored column whose text, symbol and width it shows. The two
    // differ when not all points are active or when labels skip points.
    int DataColumn(int col) const {
        if (!pointAligned_) return col;
        if (headerColumn_ && col == 0) return 0;
        const double k = LabelStep();
        // With a header column the stored points start at column 1, hence the shift on both sides:
        // visible column 1 reads active point 0 and adds 1.
        if (k == 1.0) return headerColumn_ ? ActivePoint(col - 1) + 1 : ActivePoint(col);
        const int step = int(k);
        return headerColumn_ ? ActivePoint(step * col) : ActivePoint(step * (col + 1) - 1);
    }

    int CellY(int r) const {
        int y = r * size_.rowHeight + rc_.top;
        // A header with a height of its own moves all rows down by what it has beyond one row.
        // With top 100, rows of 20 and a header of 80, row 0 is at 160, at the foot of the header,
        // and row 1 at 180, where the body starts.
        if (c_.m_anTableHeaderHeight[t_]) y += c_.m_anTableHeaderHeight[t_] - size_.rowHeight;
        if (r < c_.m_anTableHeaderRows[t_]) y -= Fraction(size_.rowHeight, 0.15f);
        return y;
    }

    // Drawing outside an image build must leave the chart's hot spots alone, so the check sits
    // here once for all callers.
    void AddHotSpot(int left, int top, int right, int bottom, int index1, int index2) {
        if (opt_.imageBuild) c_.m_aHotSpots.Add(left, top, right, bottom, TableHotSpotType(t_), index1, index2);
    }

    bool IsHotSpotCell(int cell) const { return c_.m_aTableCellHotSpot[t_].GetAt(cell) != 0; }

    void AddHandles() {
        if (loc_ != VXTA_FLOATING || !c_.m_abTableMovable[t_]) return;
        // The move area stays one character clear of both edges, which leaves room for the size
        // handles there.
        AddHotSpot(rc_.left + size_.charWidth, rc_.top, rc_.right - size_.charWidth, rc_.bottom, kTableMoveHandle, 0);
        // Only word-wrapped tables can be resized, since their width decides where the text
        // breaks.
        if (!c_.m_abTableWordWrap[t_]) return;
        // Each size handle reaches this far to both sides of its edge, and at least 2 units, so
        // that it can still be hit with very narrow characters.
        const int g = std::max(2, size_.charWidth / 2);
        AddHotSpot(rc_.left - g, rc_.top, rc_.left + g, rc_.bottom, kTableSizeLeftHandle, 0);
        AddHotSpot(rc_.right - g, rc_.top, rc_.right + g, rc_.bottom, kTableSizeRightHandle, 0);
    }

    void DrawCell(int r, int col, int x) {
        const int d = DataColumn(col);
        // Point-aligned tables index by the stored column, not the visible one: with 12 stored
        // columns, row 1 and data column 4 give cell 16.
        const int cell = pointAligned_ ? r * c_.m_anTableColumns[t_] + d : c_.TableCellIndex(t_, r, col);
        const int y = CellY(r);
        // The handles are added once per table, ahead of the hot spots of its cells.
        if (r == 0 && col == 0) AddHandles();
        const UINT code = c_.m_aTableCellSymbol[t_].GetAt(cell);
        // A symbol takes the place of the text; the cell's text then only chooses the marker on
        // the sample.
        if (code != 0) {
            DrawSymbolCell(code, cell, x, y, r, d);
        } else {
            DrawTextCell(r, col, d, cell, x, y);
        }
    }

    void DrawSymbolCell(UINT code, int cell, int x, int y, int r, int d) {
        dc_->SetBkMode(c_.m_acrTableBack[t_] != 1 ? OPAQUE : TRANSPARENT);
        int pointType = 0;
        const BOOL marker = MarkerOf(c_.m_aszTableText[t_].GetAt(cell), &pointType);
        const int width = ColumnWidth(d);
        // A sample is drawn between two and one text heights above the y it is given, so two row
        // heights are added to make it fall into this cell's row.
        DrawSymbolSample(c_, dc_, kSampleTableCell, int(code), x, y + 2 * size_.rowHeight,
                         COLORREF(c_.m_acrTableText[t_].GetAt(cell)), marker, pointType, t_, FALSE, 0,
                         c_.m_crGraphFore, width, FALSE, FALSE);
        if (!IsHotSpotCell(cell)) return;
        // Line samples react over the whole cell; other samples react over six characters around
        // its centre. A cell at 100 with width 80 and characters of 10 gives 110 to 170, one
        // character wider on each side than the box.
        const int left = IsLineSampleCode(code) ? x : x + width / 2 - 3 * size_.charWidth;
        const int right = IsLineSampleCode(code) ? x + width : left + 6 * size_.charWidth;
        AddHotSpot(left, y, right, y + size_.rowHeight, r, d);
    }

    // The font of a cell: its own face or rotation in a font made for it,
    // else the table's regular or bold font.  Returns the font to delete.
    HFONT SelectCellFont(int r, int col, int cell, bool rotated) {
        const bool ownFace = !c_.m_aszTableCellFont[t_].GetAt(cell).IsEmpty();
        const BOOL bold = IsBoldTableCell(c_, t_, r, col);
        if (ownFace || rotated) {
            // 2700 turns the text to run downwards, 900 to run upwards.
            const int escapement = rotated ? (c_.m_anTableHeaderOrientation[t_] == 2 ? 2700 : 900) : 0;
            HFONT font = CreateTableFont(c_, TableCellFace(c_, t_, cell), size_, escapement,
                                         c_.m_bLabelFontBold ? kWeightBold : kWeightNormal);
            // If the font cannot be made, the regular one is used, and the null result tells the
            // caller that there is nothing to delete.
            dc_->SelectObject(HGDIOBJ(font ? font : regular_));
            return font;
        }
        dc_->SelectObject(HGDIOBJ(bold ? bold_ : regular_));
        return HFONT();
    }

    void DrawTextCell(int r, int col, int d, int cell, int x, int y) {
        dc_->SetBkMode(TRANSPARENT);
        SelectTextColor(c_, dc_, c_.TableCellTextColor(t_, cell));
        const bool rotated = r == 0 && RotatedHeader();
        HFONT own = SelectCellFont(r, col, cell, rotated);
        const CString text = TableCellText(c_, t_, cell);
        // Mode 2 shadows the text of all cells, mode 1 only that of bold ones.
        const bool shadow = c_.m_nTextShadowMode == 2 ||
                            (c_.m_nTextShadowMode == 1 && IsBoldTableCell(c_, t_, r, col));
        const int justify = int(c_.m_aTableJustify[t_].GetAt(cell));
        // Rotation is tested first, so the rotated header of a point-aligned table does not get
        // the point justification.
        if (rotated) {
            DrawRotatedHeader(text, cell, justify, x, y, r, d, shadow);
        } else if (pointAligned_) {
            DrawPointText(text, cell, justify, col, x, y, r, d, shadow);
        } else {
            DrawOrdinaryText(text, cell, justify, col, x, y, r, shadow);
        }
        // The cell's own font must leave the DC before it is deleted, and the next cell relies on
        // finding the regular one.
        dc_->SelectObject(HGDIOBJ(regular_));
        if (own) DeleteObject(own);
    }

    // What x means depends on the alignment: the left end, the centre or the right end of the
    // text. The shadow is drawn first so that the text covers it.
    void Write(int x, int y, UINT align, const CString& text, bool shadow) {
        dc_->SetTextAlign(align | TA_TOP);
        if (shadow) DrawTextShadow(c_, dc_, x, y, text, text.GetLength());
        dc_->TextOut(x, y, text, text.GetLength());
    }

    int RegularWidth(const CString& text) const {
        return TableTextWidth(c_, c_.m_astrTableFont[t_], size_, FALSE, text, 0);
    }

    void DrawOrdinaryText(const CString& text, int cell, int justify, int col, int x, int y, int r, bool shadow) {
        const int width = ColumnWidth(col);
        // Justification 1 is centred and 2 right-aligned; other values are left-aligned, and only
        // those can wrap.
        if (justify == 1 || justify == 2) {
            Write(justify == 1 ? x + width / 2 : x + width, y, justify == 1 ? TA_CENTER : TA_RIGHT, text, shadow);
        } else if (opt_.imageBuild && c_.m_abTableWordWrap[t_]) {
            DrawWrapped(text, x, y);
        } else {
            Write(x, y, TA_LEFT, text, shadow);
        }
        if (!IsHotSpotCell(cell)) return;
        if (c_.m_abTableWordWrap[t_]) {  // the whole width of the table
            AddHotSpot(rc_.left, y, rc_.right, y + size_.rowHeight, r, col);
            return;
        }
        const int w = RegularWidth(text);
        // Follows the alignment used for the text. In a cell at 100 with width 80, a text 30 wide
        // gives 125 to 155 when centred and 150 to 180 when right-aligned.
        const int left = justify == 1 ? x + width / 2 - w / 2 : justify == 2 ? x + width - w : x;
        AddHotSpot(left, y, left + w, y + size_.rowHeight, r, col);
    }

    void DrawWrapped(const CString& text, int x, int y) {
        dc_->SetTextAlign(TA_LEFT | TA_TOP);
        const LPCSTR chars = text;
        // Each line is a start and a length within the original text, so chars must stay valid
        // through the loop. Every further line goes one row height lower.
        for (const TextLine& line : WrapTableCellText(c_, t_, text, c_.m_anTableWidth[t_], size_)) {
            dc_->TextOut(x, y, chars + line.start, line.length);
            y += size_.rowHeight;
        }
    }

    // Length of a rotated header text in the cell's face, which runs along
    // the row's height.
    int RotatedLength(const CString& text, int cell) const {
        const CString face = TableCellFace(c_, t_, cell);
        const TEXTMEASURE measure{size_.rowHeight, size_.charWidth, FALSE, FALSE, FALSE, face, text, 0};
        // The text is measured across but runs up or down, so the aspect converts the result to
        // vertical units: 200 across at an aspect of 0.5 is 100 high.
        return int(float(MeasureTextWidth(c_, &measure)) * c_.m_fAspect);
    }

    void DrawRotatedHeader(const CString& text, int cell, int justify, int x, int y, int r, int d, bool shadow) {
        if (opt_.imageBuild && loc_ >= 100 && loc_ < 200) {
            // Tables at locations 100 to 199 write the header on a filled background during a
            // build; the mode is set back to transparent after the text.
            dc_->SetBkColor(c_.m_crGraphBack);
            dc_->SetBkMode(c_.m_crGraphBack != 1 ? OPAQUE : TRANSPARENT);
        }
        const bool down = c_.m_anTableHeaderOrientation[t_] == 2;
        // Measuring is skipped when neither the start of a downward text nor a hot spot needs the
        // length.
        const int len = down || IsHotSpotCell(cell) ? RotatedLength(text, cell) : 0;
        const int w = ColumnWidth(d);
        const int cw = size_.charWidth;
        // Downward text extends to the left of its starting point and upward text to the right, so
        // the downward one starts further right to cover the same strip.
        int tx = down ? x + Fraction(cw, 2.5f) : x;
        if (justify == 1) tx = down ? x + w / 2 + Fraction(cw, 1.5f) : x + w / 2 - Fraction(cw, 1.5f);
        // Upward text starts near the bottom of the row and climbs. Downward text starts its own
        // length higher, so both end at the same lower edge.
        const int ty = y + Fraction(size_.rowHeight, 0.85f) - (down ? len : 0);
        Write(tx, ty, TA_LEFT, text, shadow);
        dc_->SetBkMode(TRANSPARENT);
        if (!IsHotSpotCell(cell)) return;
        const int left = justify == 1 ? x + w / 2 - Fraction(cw, 1.5f) : x;
        AddHotSpot(left, y + size_.rowHeight - len, left + Fraction(cw, 2.5f), y + size_.rowHeight, r, d);
    }

    // Right-aligned text ends at `right`; `left` starts left-aligned text.
    struct Anchor {
        int x;
        UINT align;
    };

    Anchor HeaderColumnAnchor(int cell) const {
        const int left = rc_.left, cw = size_.charWidth, dw = c_.m_nDataTableTextWidth;
        const int margin = c_.m_nAreaLeft + Fraction(c_.m_nLogicalWidth, 0.002f);
        // A borderless table on this axis that has grid lines needs no extra character of space
        // beside its header texts.
        const bool plainAxis = loc_ >= 100 && loc_ < 200 && c_.m_anTableBorder[t_] == VXBS_NONE &&
                               c_.m_anTableGridLines[t_];
        const int pad = plainAxis ? 0 : cw;
        // Where right-aligned text ends, given the gap an axis table keeps.
        const auto rightEdge = [&](int axisGap) {
            // The data table keeps one and a half text widths free: with left = 300 and a text
            // width of 10, the texts end at 285.
            if (loc_ == VXTA_DATATABLE) return left - dw - dw / 2;
            return loc_ >= 200 ? left - cw : left - axisGap;
        };
        const bool hasJustify = c_.m_aTableJustify[t_].GetSize() > 0;
        const int justify = int(c_.m_aTableJustify[t_].GetAt(cell));
        if (hasJustify && justify == 0) return {margin, TA_LEFT};
        if (hasJustify && justify != 1) return {rightEdge(2 * cw), TA_RIGHT};
        // Centred or unset justification right-aligns the header if the column fits between margin
        // and table. With left = 300, characters and pad of 10 and a margin of 20, a column of 80
        // reaches back to 200 and fits; one of 300 would reach -20, so its text starts at the
        // margin instead.
        if (left - (cw + ColumnWidth(0) + pad) >= margin) return {rightEdge(cw + pad), TA_RIGHT};
        return {margin, TA_LEFT};
    }

    void DrawPointText(const CString& text, int cell, int justify, int col, int x, int y, int r, int d,
                       bool shadow) {
        // Unless a case below changes it, the text is centred on its point.
        Anchor anchor{x, TA_CENTER};
        if (headerColumn_ && col == 0 && opt_.imageBuild) {
            anchor = HeaderColumnAnchor(cell);
        } else if (c_.m_aTableJustify[t_].GetSize() > 0 && (justify == 0 || justify == 2)) {
            const int chars = int(c_.m_aTableColumnChars[t_].GetAt(d));
            const int half = c_.m_aTableColumnChars[t_].GetSize() > 0
                                 ? TableTextWidth(c_, TableCellFace(c_, t_, cell), size_,
                                                  IsBoldTableCell(c_, t_, r, col), "", chars) / 2
                                 : 0;
            // Justified texts line up on the edges of a block centred on the point, as wide as the
            // column's character count. At x = 500 with a block of 80, right-aligned texts end at
            // 540 and left-aligned ones start at 460.
            anchor = justify == 2 ? Anchor{x + half, TA_RIGHT} : Anchor{x - half, TA_LEFT};
        }
        Write(anchor.x, y, anchor.align, text, shadow);
        if (!IsHotSpotCell(cell)) return;
        const int w = RegularWidth(text);
        const int left = anchor.align == TA_RIGHT ? anchor.x - w : anchor.align == TA_LEFT ? anchor.x : x - w / 2;
        AddHotSpot(left, y, left + w, y + size_.rowHeight, r, d);
    }

    void Line(int x1, int y1, int x2, int y2) {
        dc_->MoveTo(x1, y1);
        dc_->LineTo(x2, y2);
    }

    // Grid value 1 draws the lines between columns, 2 those between rows, and 3 both. The pen is
    // made for this call and deleted once the old one is back in the DC.
    void DrawGrid() {
        HPEN pen = CreatePen(PS_SOLID, c_.m_nThinLineWidth, c_.TableForeColor(t_));
        HGDIOBJ old = dc_->SelectObject(HGDIOBJ(pen));
        const int grid = c_.m_anTableGridLines[t_];
        const int headerRows = c_.m_anTableHeaderRows[t_] * size_.rowHeight;
        const int header = c_.m_anTableHeaderHeight[t_] ? c_.m_anTableHeaderHeight[t_] : headerRows;
        // The rows below a rotated header start after its own height; the
        // column lines always start a row height per header row down.
        const int bodyTop = rc_.top + header;
        const int columnLinesTop = rc_.top + headerRows;
        // In an ordinary table the row lines leave out the header column; in a point-aligned one
        // they start at the table's edge.
        const int bodyLeft = headerColumn_ && !pointAligned_ ? rc_.left + ColumnWidth(0) : rc_.left;
        const int bodyRows = c_.m_anTableRows[t_] - c_.m_anTableHeaderRows[t_];
        if (grid == 2 || grid == 3) {
            // Lines go between rows only, so four body rows get three lines and the outer edges
            // are left to the frame.
            for (int i = 1; i < bodyRows; ++i) Line(bodyLeft, bodyTop + i * size_.rowHeight, rc_.right, bodyTop + i * size_.rowHeight);
            DrawPointEdgeLines(bodyLeft, bodyTop);
        }
        if (grid == 1 || grid == 3) {
            if (pointAligned_) {
                const int points = columns_ - (headerColumn_ ? 1 : 0);
                for (int i = 0; i <= points - 2; ++i) {
                    // Halfway between two neighbouring points: four points get lines at 1.5, 2.5
                    // and 3.5.
                    const int x = PointX(i + 1.5);
                    Line(x, columnLinesTop, x, rc_.bottom);
                }
            } else {
                // The first line stands after the first data column, so no line separates it from
                // a header column. Without a header column this is where NextCellX starts column
                // 1.
                int x = rc_.left + ColumnWidth(0) +
                        (headerColumn_ ? ColumnWidth(1) + Fraction(size_.charWidth, 0.7f) : size_.charWidth);
                for (int col = headerColumn_ ? 1 : 0; col < columns_ - 1; ++col) {
                    Line(x, columnLinesTop, x, rc_.bottom);
                    x += ColumnWidth(col + 1);
                }
            }
        }
        dc_->SelectObject(old);
        DeleteObject(pen);
    }

    // A borderless point-aligned axis table under a bordered chart closes
    // its body against the plot.
    void DrawPointEdgeLines(int bodyLeft, int bodyTop) {
        // Applies only if the chart has a border and the table has none, since a bordered table
        // already has its own edges.
        if (!pointAligned_ || c_.m_nBorderStyle == VXBS_NONE || c_.m_anTableBorder[t_] != VXBS_NONE) return;
        if (loc_ < 100 || loc_ >= 200) return;
        const int placement = c_.m_anTableAxisPlacement[t_];
        if (placement == 8) Line(bodyLeft, rc_.bottom, rc_.right, rc_.bottom);
        if (placement == 9) Line(bodyLeft, bodyTop, rc_.right, bodyTop);
    }

    RBaseEnt& c_;
    CDC* dc_;
    int t_;
    TableCellOptions opt_;
    // The location code, which tells inside, outside, floating, data and axis tables apart.
    int loc_;
    RECT rc_;
    bool pointAligned_ = false;
    bool headerColumn_ = false;
    TableFontSize size_{};
    // Both are created and deleted by the painter; fonts made for single cells are not kept here.
    HFONT regular_{}, bold_{};
    HGDIOBJ oldFont_{};
    int columns_ = 0;
};

bool DrawnInMode(int location, int mode) {
    switch (mode) {
    case kTableDrawOutside: return location >= 0 && location < VXTA_INSIDETOPCENTER;
    case kTableDrawInside:
        return location >= VXTA_INSIDETOPCENTER && location < kAxisLocations && location != VXTA_FLOATING;
    case kTableDrawFloating: return location == VXTA_FLOATING;
    case kTableDrawOne:
        // A request for one table accepts axis tables and fixed inside tables. Outside and
        // floating tables are refused even when named, because they have modes of their own.
        return location >= kAxisLocations || (location >= VXTA_INSIDETOPCENTER && location != VXTA_FLOATING);
    default: return false;
    }
}

// Outside tables and, when drawn singly, tables at 200 to 299 go to the frame layer, floating ones
// to the overlay, and the rest to the data layer.
CMetaFileDC* LayerOf(const RBaseEnt& chart, int location, int mode) {
    if (mode == kTableDrawOutside) return chart.m_pFrameDC;
    if (mode == kTableDrawFloating) return chart.m_pOverlayDC;
    if (mode == kTableDrawOne && location >= 200 && location < 300) return chart.m_pFrameDC;
    return chart.m_pDataDC;
}

// Axis tables with a header column get the header's strip in the area's
// background, from the plot's edge to the table.
void FillHeaderColumnStrip(RBaseEnt& chart, CDC* dc, int t) {
    const int loc = chart.m_anTableLocation[t];
    if (chart.m_crGraphBack == 1 || !chart.m_abTableHeaderColumn[t] || loc < kAxisLocations ||
        IsPointAlignedPlacement(chart.m_anTableAxisPlacement[t]))
        return;
    const RECT& rc = chart.m_rcTables[t];
    HBRUSH brush = CreateSolidBrush(loc < 200 ? chart.m_crGraphBack : chart.m_crDeskBack);
    HGDIOBJ oldBrush = dc->SelectObject(HGDIOBJ(brush));
    // Without the null pen the rectangle would get an outline around the strip. It is a stock
    // object, so only the brush is deleted.
    HGDIOBJ oldPen = dc->SelectObject(GetStockObject(NULL_PEN));
    dc->Rectangle(chart.m_rcPlot.left + Fraction(chart.m_anTableCharWidth[t], 0.25f),
                  rc.top - chart.m_anTableRowHeight[t] / 6, rc.right, rc.bottom);
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    DeleteObject(brush);
}

}  // namespace

void DrawTableCells(RBaseEnt& chart, CDC* pDC, int t, TableCellOptions options) {
    // The painter reads its arrays by t as soon as it is constructed, so the range must be checked
    // before.
    if (!pDC || t < 0 || t >= kTableAnnotationCount) return;
    CellPainter(chart, pDC, t, options).Draw();
}

void DrawTableAnnotations(RBaseEnt& chart, int nMode, int bHeaderColumnOnly, int nTable) {
    const int first = nMode == kTableDrawOne ? nTable : 0;
    const int last = nMode == kTableDrawOne ? nTable : kTableAnnotationCount - 1;
    if (first < 0 || last >= kTableAnnotationCount) return;
    for (int t = first; t <= last; ++t) {
        const int loc = chart.m_anTableLocation[t];
        if (!chart.TableTakesPart(t) || !DrawnInMode(loc, nMode)) continue;
        const bool pointAligned = loc >= kAxisLocations && IsPointAlignedPlacement(chart.m_anTableAxisPlacement[t]);
        // The header-only pass concerns just the point-aligned tables, whose first column the
        // normal pass leaves out.
        if (bHeaderColumnOnly && !pointAligned) continue;
        CDC* dc = LayerDrawingDC(chart, LayerOf(chart, loc, nMode));
        // Without a drawing DC the whole call ends; later tables are not tried.
        if (!dc) return;
        if (loc == VXTA_DATATABLE) {
            // The data table takes its text size from the chart's settings. This has to happen
            // before the cells are drawn, because the painter copies both sizes when it is
            // constructed.
            chart.m_anTableRowHeight[t] = chart.m_nDataTableTextHeight;
            chart.m_anTableCharWidth[t] = chart.m_nDataTableTextWidth;
        }
        // Strip and frame are painted before the cells, or they would cover the texts; the
        // header-only pass adds neither.
        if (!bHeaderColumnOnly) {
            FillHeaderColumnStrip(chart, dc, t);
            if (loc != VXTA_DATATABLE) {
                const RECT& rc = chart.m_rcTables[t];
                DrawBevelFrame(chart, kTableBackgroundPass, rc.left, rc.top, rc.right, rc.bottom, TRUE, dc, t, FALSE,
                               TRUE);
            }
        }
        DrawTableCells(chart, dc, t, {true, bHeaderColumnOnly != 0});
    }
}

}  // namespace vx
