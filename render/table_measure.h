// Fonts and text widths of table annotation cells, shared by the layout and
// the drawing so both measure a cell alike.
#pragma once

#include <string_view>

#include "frame/rbase_ent_fields.h"
#include "render/table_text_wrap.h"

namespace vx {

// Sizes of one table's text in the image being built.
struct TableFontSize {
    int rowHeight;
    int charWidth;
};

// A fraction of a logical length, computed in single precision and
// truncated toward zero.
inline int Fraction(int length, float factor) { return int(float(length) * factor); }

// Whether the header cells are drawn bold: the label font is bold and the
// cell is in a header row or the header column.
BOOL IsBoldTableCell(const RBaseEntFields& chart, int table, int row, int column);
// The text of a cell as it is drawn and measured: at most 1023 characters.
CString TableCellText(const RBaseEntFields& chart, int table, int cell);
// The face of a cell: its own from the cell font array, else the table's.
CString TableCellFace(const RBaseEntFields& chart, int table, int cell);
// Width of `text` followed by padX "X" characters in the face at the size.
int TableTextWidth(const RBaseEntFields& chart, LPCSTR face, TableFontSize size, BOOL bold, LPCSTR text,
                   int padX);
// The line width a word-wrapped table's text gets at width `tableWidth`.
int WrappedLineWidth(const RBaseEntFields& chart, int table, int tableWidth, TableFontSize size);
// The lines of a word-wrapped table's text (its first cell) at that width.
std::vector<TextLine> WrapTableCellText(const RBaseEntFields& chart, int table, const CString& text,
                                        int tableWidth, TableFontSize size);

}  // namespace vx
