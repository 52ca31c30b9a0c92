// The data table's steps of a layout pass: its rows, its size and room with
// the table annotations that sit in it, its rectangle, and the header
// columns that widen the left label margin.
#include <algorithm>

#include "frame/table_annotation.h"
#include "graph2d/model/base_grph.h"
#include "render/legend_base.h"
#include "render/truncated_product.h"

namespace {

// 300 alone is the data table; 100, 200 and 400 are bases for an axis number, so 201 means outside
// the band of axis 1.
constexpr int kDataTableLocation = 300;
constexpr int kFirstAxisLocation = 100;
constexpr int kBandOutsideLocation = 200;
constexpr int kModeGraphOnly = 0;
constexpr int kModeTableOnly = 1;
constexpr int kModeGraphAndTable = 2;
constexpr float kGraphShare = 0.2f;
// Beyond this share of the height no room is left for the plot above the table.
constexpr float kTableTopLimit = 0.9666667f;
constexpr int kAboveRowsDigits = 8;

// Margin record entries.
constexpr int kXTitleEntry = 3;
constexpr int kPointLabelEntry = 4;
constexpr int kYLabelEntry = 1;
constexpr int kDataTableEntry = 6;

bool InTableMode(const BaseGrph& g) {
    return g.m_nActiveGraphTableMode == kModeTableOnly || g.m_nActiveGraphTableMode == kModeGraphAndTable;
}

int Digits(const BaseGrph& g, int table) { return vx::TablePlacementDigits(g.m_anTableAxisPlacement[table]); }

// The top of the plotting area below an X title of its own line.
int TopBelowXTitle(const BaseGrph& g) {
    return g.m_rcPlot.top + (g.m_bXTitleOwnLine ? g.m_anLayoutMargins[kXTitleEntry] : 0);
}

// The data table's top when the graph shares the image: below a fifth of it.
int TopBelowGraphShare(const BaseGrph& g) {
    const int legend = g.m_nLegendStyle < 2 ? g.m_anLegendHeight[0] : 0;
    // Of a logical height of 1000 the graph keeps 200; the legend adds to that only for styles
    // below 2.
    return TopBelowXTitle(g) + vx::TruncatedProduct(kGraphShare, g.m_nLogicalHeight) +
           g.m_anLayoutMargins[kPointLabelEntry] + 2 * g.m_nShadowDepthY + legend;
}

int DataTableTop(const BaseGrph& g) {
    if (g.m_nActiveGraphTableMode == kModeTableOnly)
        return TopBelowXTitle(g) + g.m_nShadowDepthY +
               (g.m_bPointLabelsVertical ? g.m_anLayoutMargins[kPointLabelEntry] : 0);
    return TopBelowGraphShare(g);
}

constexpr int kBandInsideLocation = 400;
constexpr int kRowKeySpan = 80;

// The running state of one stage of a band's tables: the key of the open
// row and the saved rectangle S of each side (stage 1 shares one key).
struct BandRows {
    bool opened[2] = {false, false};
    int key[2] = {0, 0};
    RECT saved[2] = {};
};

enum class RowCase { kFirst, kSameRow, kNewRow };

// A table in the data table's rows: code-8 tables sit above the data rows,
// the others below them.
void AddTableToDataTable(BaseGrph& g, int table) {
    // Both totals only grow here, so SizeDataTable first clears the count above the rows and, in
    // table mode, sets the margin entry to the data rows.
    const int height = g.m_anTableRows[table] * g.m_nDataTableTextHeight;
    if (Digits(g, table) == kAboveRowsDigits) g.m_nTablesAboveDataTable += height;
    g.m_anLayoutMargins[kDataTableEntry] += height;
    g.m_anTableInset[table] = g.m_nDataTableTextWidth;
    g.m_anTableRowHeight[table] = g.m_nDataTableTextHeight;
}

}  // namespace

// Settles the mode and row count that SizeDataTable and PlaceDataTable read, so it runs before
// them. With rotated axes the old row count stays.
void BaseGrph::CountDataTableRows() {
    if (m_bAxesRotated) {
        m_nActiveGraphTableMode = kModeGraphOnly;
        return;
    }
    m_nTableSubsetCount = m_paTableSubsets ? m_paTableSubsets->GetSize() : 0;
    if (!InTableMode(*this)) return;
    // These subsets get no row: four subsets with one constant leave three. A subset in both lists
    // is subtracted once.
    for (int i = 0; m_paTableSubsets && i < m_paTableSubsets->GetSize(); ++i) {
        const UINT subset = m_paTableSubsets->GetAt(i);
        if (m_aConstantSubsets.Contains(subset) || (m_bHistogram && m_aRightYSubsets[0].Contains(subset)))
            --m_nTableSubsetCount;
    }
    if (m_nTableSubsetCount <= 0) m_nActiveGraphTableMode = kModeGraphOnly;
}

// Returns FALSE, with a label column of 0 and the text size untouched, when the table would start
// too low: at height 1000 a top of 966 passes, 967 fails.
BOOL BaseGrph::SizeDataTable(int* pnLabelColumn) {
    *pnLabelColumn = 0;
    const bool tableMode = InTableMode(*this);
    if (!tableMode && !m_bPointAlignedTables) return TRUE;
    const int top = DataTableTop(*this);
    if (tableMode && top > vx::TruncatedProduct(kTableTopLimit, m_nLogicalHeight)) return FALSE;
    // Sets the text size from which the row heights below are computed, so it comes first.
    // Point-aligned tables need it even without a data table.
    LayoutDataTable(top);
    m_nTablesAboveDataTable = 0;
    if (tableMode) {
        *pnLabelColumn = vx::GetWidestSubsetLabel(*this, TRUE, FALSE, FALSE);
        m_anLayoutMargins[kDataTableEntry] = m_nDataTableTextHeight * m_nTableSubsetCount;
    }
    for (int i = 0; i < vx::kTableAnnotationCount; ++i) {
        if (!TableTakesPart(i)) continue;
        const int location = m_anTableLocation[i];
        const bool joins = tableMode ? location == kDataTableLocation
                                     : location >= kFirstAxisLocation &&
                                           vx::IsPointAlignedPlacement(m_anTableAxisPlacement[i]);
        if (joins) AddTableToDataTable(*this, i);
    }
    return TRUE;
}

// Sets only left and right. With edges 100 and 500, width 200 and inset 5, code 5 acts as 1 and
// gives 105 to 300, code 2 gives 200 to 400, and code 7 gives 300 to 495: the inset narrows the
// table.
void BaseGrph::SpanTableAnnotation(int nTable, int nLeft, int nRight, int nInset) {
    RECT& rc = m_rcTables[nTable];
    const int width = m_anTableWidth[nTable];
    const int digits = Digits(*this, nTable);
    // 4 to 7 align as 0 to 3; the point-column codes, and codes without a
    // meaning, span the whole width.
    switch (digits >= 0 && digits < kAboveRowsDigits ? digits % 4 : 0) {
    case 1:
        rc.left = nLeft + nInset;
        rc.right = nLeft + width;
        break;
    case 2:
        rc.left = (nLeft + nRight) / 2 - width / 2;
        rc.right = rc.left + width;
        break;
    case 3:
        rc.left = nRight - width;
        rc.right = nRight - nInset;
        break;
    default:
        rc.left = nLeft + nInset;
        rc.right = nRight - nInset;
        break;
    }
}

void BaseGrph::PlaceDataTable(const RECT& lastPlaced) {
    const auto& margins = m_anLayoutMargins;
    const int th = m_nDataTableTextHeight;
    RECT& table = m_rcGraphTable;
    table.left = lastPlaced.left;
    table.right = lastPlaced.right;
    table.top = m_nActiveGraphTableMode == kModeTableOnly ? m_rcPlot.top + margins[kPointLabelEntry]
                                                          : m_rcPlot.bottom + margins[kPointLabelEntry] + margins[5];
    table.bottom = int(th / 2.5 + table.top + margins[kDataTableEntry]);
    int above = int(th / 3.5);
    // With th 14, three data rows and a one-row code-8 table, above starts at 4 and below at 4 +
    // 42 + 14 = 60; the data rows lie between.
    int below = above + th * m_nTableSubsetCount + m_nTablesAboveDataTable;
    for (int i = 0; i < vx::kTableAnnotationCount; ++i) {
        if (!TableTakesPart(i) || m_anTableLocation[i] != kDataTableLocation) continue;
        m_anTableRowHeight[i] = th;
        m_anTableInset[i] = m_nDataTableTextWidth;
        RECT& rc = m_rcTables[i];
        const bool onTop = Digits(*this, i) == kAboveRowsDigits;
        // A code-8 table must use the same product that AddTableToDataTable summed, or the tables
        // above would not end where the data rows begin.
        const int height = onTop ? m_anTableRows[i] * th : m_anTableHeight[i];
        int& offset = onTop ? above : below;
        rc.top = table.top + offset;
        rc.bottom = rc.top + height;
        offset += height;
        SpanTableAnnotation(i, table.left, table.right, m_anTableInset[i]);
    }
}

// Raises the left label margin, never lowers it, to hold the first column of these tables. Tables
// inside a band do not count.
void BaseGrph::WidenLabelMarginForHeaderColumns() {
    const int tw = m_nTextWidth;
    const int mode = m_nActiveGraphTableMode;
    int widest = 0;
    for (int k = 0; k < ShownAxisCount(); ++k) {
        const int axis = int(m_aShownAxes.GetAt(k));
        for (int i = 0; i < vx::kTableAnnotationCount; ++i) {
            if (!TableTakesPart(i) || !m_abTableHeaderColumn[i]) continue;
            if (!vx::IsPointAlignedPlacement(m_anTableAxisPlacement[i])) continue;
            const int location = m_anTableLocation[i];
            const int column = int(m_aTableColumnWidths[i].GetAt(0));
            // One and a half text widths need no extra margin: a column of 100 at text width 8
            // asks for 100 - 8 - 4 = 88.
            const int beyondLabels = column - tw - tw / 2;
            if (mode != kModeTableOnly &&
                (location == kFirstAxisLocation + axis || location == kBandOutsideLocation + axis))
                widest = std::max(widest, beyondLabels);
            if (k == 0 && InTableMode(*this) && location == kDataTableLocation)
                widest = std::max(widest, mode == kModeTableOnly ? column : beyondLabels);
        }
    }
    if (widest > m_anLayoutMargins[kYLabelEntry]) m_anLayoutMargins[kYLabelEntry] = widest;
}

// Stage 1 places the tables outside the band and moves axis and plot area inward. Stage 2 places
// the axis tables, which shrink the axis area, and the inside tables, which do not; it returns the
// sides that got an axis table. Each call cuts from the rectangles as it finds them, so repeating
// a stage takes the room twice.
int BaseGrph::PlaceBandTables(int nStage, vx::ShownPos pos, int nAnchor) {
    CRect& axis = m_arcAxisArea[pos];
    CRect& plot = m_arcPlotArea[pos];
    const int th = m_nTextHeight;
    const int half = vx::TruncatedProduct(0.5f, th), quarter = vx::TruncatedProduct(0.25f, th);
    const bool plotTakesAxis = m_nLegendStyle < 2 || m_nLegendStyle == 4 || m_nLegendStyle == 5;
    const int chartBorder = m_nBorderStyle == VXBS_SHADOW ? m_nShadowDepthY : 0;
    BandRows rows;
    rows.saved[0] = rows.saved[1] = axis;
    int anchoredSides = 0;
    for (int i = 0; i < vx::kTableAnnotationCount; ++i) {
        if (!TableTakesPart(i)) continue;
        const int location = m_anTableLocation[i];
        const bool inside = location == kBandInsideLocation + nAnchor && m_nActiveGraphTableMode == kModeGraphOnly;
        const bool wanted = nStage == 1 ? location == kBandOutsideLocation + nAnchor
                                        : location == kFirstAxisLocation + nAnchor || inside;
        if (!wanted) continue;
        const int code = m_anTableAxisPlacement[i];
        const bool top = vx::IsTopPlacement(code);
        const int side = nStage == 1 ? 0 : (top ? 0 : 1);
        // A side's first table opens a row; a later one opens another only when its code exceeds
        // the key. Code 5 sets key 85, so code 6 stays in the row and code 105 starts the next.
        const RowCase row = !rows.opened[top ? 0 : 1] ? RowCase::kFirst
                            : code > rows.key[side]   ? RowCase::kNewRow
                                                      : RowCase::kSameRow;
        RECT& s = rows.saved[top ? 0 : 1];
        if (row != RowCase::kSameRow) {
            rows.opened[top ? 0 : 1] = true;
            rows.key[side] = code + kRowKeySpan;
            // Keeps the edges from before this row's height comes off, because later tables of the
            // same row measure from them.
            if (!inside) s = axis;
        }
        const int h = m_anTableHeight[i], r = m_anTableRowHeight[i];
        const int style = m_anTableBorder[i];
        const int b = style == VXBS_SHADOW ? m_anTableShadowY[i] : 0;
        const bool flush = style == VXBS_NONE && m_anTableGridLines[i];
        const int insetRoom = style == VXBS_INSET ? half : 0;
        const int gap = m_nMultiAxisStyle == 0 && m_nAxisSeparatorStyle != 0 ? r / 4 : r / 6;
        RECT& rc = m_rcTables[i];
        // Must precede the cut to the axis area: the plot area keeps this table's room, and a
        // first bottom table hangs from plot.bottom.
        if (nStage == 2 && row == RowCase::kFirst && plotTakesAxis) plot = axis;
        if (nStage == 1 && !top) {
            // From a bottom of 500, with h 40, r 12 and no border or shadow, the first table cuts
            // to 456 and spans 460 to 500; a new row spans 416 to 456.
            if (row == RowCase::kFirst) axis.bottom -= h + r / 3 + chartBorder + b;
            if (row == RowCase::kNewRow) axis.bottom -= h;
            rc.top = axis.bottom + (row == RowCase::kFirst ? r / 3 + chartBorder : 0);
            rc.bottom = s.bottom - (row == RowCase::kFirst ? b : row == RowCase::kSameRow ? r / 3 : 0);
        } else if (nStage == 1) {
            const int q = style == VXBS_INSET ? quarter : 0;
            // From a top of 100 with the same sizes, the first table moves the axis area to 144
            // and spans 100 to 140; a new row moves it to 184 and spans 140 to 180, so the gap of
            // 4 stays beside the axis area.
            if (row == RowCase::kFirst) axis.top += r / 3 + h + b + insetRoom;
            if (row == RowCase::kNewRow) axis.top += h + b;
            rc.top = s.top + (row == RowCase::kFirst ? q : row == RowCase::kNewRow ? -(r / 3) : 0);
            rc.bottom = axis.top - r / 3 - (row == RowCase::kSameRow ? 0 : b) - (row == RowCase::kFirst ? q : 0);
        } else if (top && !inside) {
            if (row == RowCase::kFirst) axis.top += h + gap + insetRoom;
            if (row == RowCase::kNewRow) axis.top += h;
            rc.top = s.top + (row == RowCase::kNewRow ? 0 : gap);
            rc.bottom = axis.top;
        } else if (top) {
            // The axis area stays as it is. Here s is the rectangle of the last inside table on
            // this side, so a new row starts at its bottom.
            rc.top = row == RowCase::kFirst ? s.top + gap : row == RowCase::kSameRow ? s.top : s.bottom;
            rc.bottom = rc.top + h + (row == RowCase::kFirst ? insetRoom : 0);
        } else if (!inside) {
            if (row == RowCase::kFirst) axis.bottom -= gap + h + insetRoom + b;
            if (row == RowCase::kNewRow) axis.bottom -= h;
            rc.top = axis.bottom;
            rc.bottom = row == RowCase::kFirst ? plot.bottom - gap - b : s.bottom - (row == RowCase::kSameRow ? gap : 0);
        } else {
            rc.bottom = row == RowCase::kFirst ? plot.bottom - gap - b : row == RowCase::kSameRow ? s.bottom : s.top;
            rc.top = rc.bottom - h - (row == RowCase::kFirst ? insetRoom + b : 0);
        }
        if (nStage == 2 && row != RowCase::kNewRow) {
            // A borderless table with grid lines moves outward by the gap, which puts a first-row
            // table on the band's edge.
            const int shift = flush ? (top ? -gap : gap) : 0;
            // A first row with an inset border reserved half a text height: at 16 that is 8, and
            // taking 4 off each end leaves the table its height h.
            rc.top += shift + (style == VXBS_INSET ? quarter : 0);
            rc.bottom += shift - (style == VXBS_INSET ? quarter : 0);
        }
        if (inside) s = rc;
        if (nStage == 2 && !inside) anchoredSides |= top ? kTopTablePlaced : kBottomTablePlaced;
        const bool copiesAxis = row != RowCase::kSameRow || top;
        if (nStage == 1 && copiesAxis) plot = axis;
        const int inset = nStage == 1 || flush ? 0 : m_anTableInset[i];
        SpanTableAnnotation(i, m_rcPlot.left, m_rcPlot.right, inset);
        // Updated after each table, since its row may have shortened the axis area; without a
        // table the length stays unchanged.
        m_anYAxisLength[pos] = axis.bottom - axis.top;
    }
    return anchoredSides;
}
