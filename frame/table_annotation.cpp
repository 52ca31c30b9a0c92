/*
 * Sorts table location and placement codes into passes, colours and sides, and answers the chart's
 * questions about its tables with them. The setters refuse bad codes, so the later lookups can use
 * a stored location without testing it again. Colours go through one rule: a stored 1 stands for
 * the colour of the table's location, and other values are used as they are.
 */
#include "frame/table_annotation.h"

#include "frame/rbase_ent_fields.h"

namespace vx {

namespace {

constexpr int kLastAroundLocation = 16;  // VXTA_FLOATING
constexpr int kFirstInsideLocation = 8;

// Family 100 covers 100 up to 100 + kAxisAreaCount - 1, one code per axis.
bool IsAxisFamily(int location, int family) {
    return location >= family && location < family + kAxisAreaCount;
}

bool IsTableNumber(int table) { return table >= 0 && table < kTableAnnotationCount; }

}  // namespace

bool IsValidTableLocation(int location) {
    return (location >= 0 && location <= kLastAroundLocation) || IsAxisFamily(location, 100) ||
           IsAxisFamily(location, 200) || location == VXTA_DATATABLE || IsAxisFamily(location, 400);
}

// Expects a code that IsValidTableLocation accepts, because the tests run upwards and the last
// return takes whatever is left: 7 is Outside, 8 to 15 Inside, 16 Floating, 100 and up OneTable.
TablePass TableDrawPass(int location) {
    if (location < kFirstInsideLocation) return TablePass::Outside;
    if (location < kLastAroundLocation) return TablePass::Inside;
    if (location == kLastAroundLocation) return TablePass::Floating;
    return TablePass::OneTable;
}

// Floating tables (16) and the family at 100 fall between the two limits and so take the graph's
// colours.
bool TableTakesDeskColors(int location) { return location < kFirstInsideLocation || location >= 200; }

// 108 gives 8 and 203 gives 3; codes below 100, negative ones too, come back unchanged.
int TablePlacementDigits(int placement) { return placement >= 100 ? placement % 100 : placement; }

bool IsPointAlignedPlacement(int placement) {
    const int digits = TablePlacementDigits(placement);
    return digits == 8 || digits == 9;
}

bool IsTopPlacement(int placement) {
    const int digits = TablePlacementDigits(placement);
    return (digits >= 0 && digits <= 3) || digits == 8;
}

int TableHotSpotType(int table) { return kTableHotSpotBase + table; }

}  // namespace vx

namespace {

// A text or line colour of a table, with 1 meaning the foreground of the
// table's location.
COLORREF ResolveForeColor(const RBaseEntFields& chart, int table, COLORREF color) {
    // 1 is reserved as the marker, so a table cannot have the literal colour value 1.
    if (color != 1) return color;
    return vx::TableTakesDeskColors(chart.m_anTableLocation[table]) ? chart.m_crDeskFore : chart.m_crGraphFore;
}

}  // namespace

BOOL RBaseEntFields::SetCurrentTable(int table) {
    if (!vx::IsTableNumber(table)) return FALSE;
    m_nCurrentTable = table;
    return TRUE;
}

BOOL RBaseEntFields::SetTableLocation(int location) {
    if (!vx::IsValidTableLocation(location)) return FALSE;
    // Applies to the table last chosen with SetCurrentTable, whose range check keeps this index
    // inside the array.
    m_anTableLocation[m_nCurrentTable] = location;
    return TRUE;
}

// A table without rows or columns takes no part, even when it is switched on.
BOOL RBaseEntFields::TableTakesPart(int table) const {
    return vx::IsTableNumber(table) && m_bShowTableAnnotations && m_abTableShow[table] && m_anTableRows[table] &&
           m_anTableColumns[table];
}

BOOL RBaseEntFields::IsTableHeaderCell(int table, int row, int column) const {
    if (!vx::IsTableNumber(table)) return FALSE;
    return row < m_anTableHeaderRows[table] || (column == 0 && m_abTableHeaderColumn[table]);
}

int RBaseEntFields::TableCellIndex(int table, int row, int column) const {
    // Cells are numbered row by row: with 5 columns, row 2, column 3 is cell 13. Only the table
    // number is checked, not row and column.
    return vx::IsTableNumber(table) ? row * m_anTableColumns[table] + column : -1;
}

COLORREF RBaseEntFields::TableForeColor(int table) const {
    if (!vx::IsTableNumber(table)) return m_crGraphFore;
    return ResolveForeColor(*this, table, m_acrTableFore[table]);
}

COLORREF RBaseEntFields::TableBackColor(int table) const {
    if (!vx::IsTableNumber(table)) return m_crGraphBack;
    const COLORREF color = m_acrTableBack[table];
    if (color != 1) return color;
    const int location = m_anTableLocation[table];
    // Tested before the desk rule, which would also match this location; only the background has a
    // colour of its own here, the foreground stays the desk's.
    if (location == VXTA_DATATABLE) return m_crTableBack;
    return vx::TableTakesDeskColors(location) ? m_crDeskBack : m_crGraphBack;
}

COLORREF RBaseEntFields::TableCellTextColor(int table, int cell) const {
    if (!vx::IsTableNumber(table)) return m_crGraphFore;
    const NCDWordArray& colors = m_acrTableText[table];
    // An empty list means one colour for the whole table. In a list that has entries, a cell
    // beyond its end reads 0, which is black and not the table's colour.
    if (colors.GetSize() == 0) return TableForeColor(table);
    return ResolveForeColor(*this, table, colors.GetAt(cell));
}
