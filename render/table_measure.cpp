/*
 * Settles what a table cell shows and in which face, and measures it through MeasureTextWidth.
 * WrapTableCellText joins the pieces: it hands WrapTableText a callback that measures in the
 * table's own regular face, along with the limit from WrappedLineWidth.
 */
#include "render/table_measure.h"

#include <string>

#include "render/text_sizes.h"

namespace vx {

BOOL IsBoldTableCell(const RBaseEntFields& chart, int table, int row, int column) {
    return chart.m_bLabelFontBold && chart.IsTableHeaderCell(table, row, column);
}

CString TableCellText(const RBaseEntFields& chart, int table, int cell) {
    constexpr int kCellTextLimit = 1023;
    const CString text = chart.m_aszTableText[table].GetAt(cell);
    return text.GetLength() > kCellTextLimit ? text.Left(kCellTextLimit) : text;
}

CString TableCellFace(const RBaseEntFields& chart, int table, int cell) {
    const NCLabelArray& faces = chart.m_aszTableCellFont[table];
    if (faces.GetSize() > 0) {
        CString face = faces.GetAt(cell);
        if (!face.IsEmpty()) return face;
    }
    return chart.m_astrTableFont[table];
}

int TableTextWidth(const RBaseEntFields& chart, LPCSTR face, TableFontSize size, BOOL bold, LPCSTR text,
                   int padX) {
    const TEXTMEASURE measure{size.rowHeight, size.charWidth, bold, FALSE, FALSE, face, text, padX};
    return MeasureTextWidth(chart, &measure);
}

// One X is held back, plus one character width when the table has a border. With tableWidth 600,
// an X of 12 and charWidth 10, a bordered table gets 578 and a borderless one 588.
int WrappedLineWidth(const RBaseEntFields& chart, int table, int tableWidth, TableFontSize size) {
    const int x = TableTextWidth(chart, chart.m_astrTableFont[table], size, FALSE, "X", 0);
    const int inner = chart.m_anTableBorder[table] == VXBS_NONE ? 0 : size.charWidth;
    return tableWidth - x - inner;
}

std::vector<TextLine> WrapTableCellText(const RBaseEntFields& chart, int table, const CString& text,
                                        int tableWidth, TableFontSize size) {
    const CString face = chart.m_astrTableFont[table];
    const TextWidthFn width = [&](std::string_view piece) {
        // A string_view piece has no terminating null, and the measuring takes a C string, so each
        // piece is copied.
        const std::string line(piece);
        return TableTextWidth(chart, face, size, FALSE, line.c_str(), 0);
    };
    const LPCSTR chars = text;
    return WrapTableText(std::string_view(chars, size_t(text.GetLength())),
                         WrappedLineWidth(chart, table, tableWidth, size), width);
}

}  // namespace vx
