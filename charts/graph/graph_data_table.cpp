// The Graph's data table: a row per subset, its label right-aligned left of
// the table and a cell under each labelled point (each histogram bin),
// numbers in the table's or the axes' formats; headers and cells may
// become hot spots.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "charts/graph/graph.h"
#include "charts/graph/point_columns.h"
#include "graph2d/layout/number_label_text.h"
#include "graph2d/layout/y_side_fields.h"
#include "graph2d/model/data_cells.h"
#include "platform/afx/gdi/cdc.h"
#include "platform/afx/gdi/gdi_objects.h"
#include "render/image_frame.h"
#include "render/label_placement.h"
#include "render/text_sizes.h"
#include "render/titles.h"

namespace {

// Longest number text asked of the formatter, and longest header or cell text drawn; longer text
// is cut.
constexpr size_t kNumberMax = 25, kTextMax = 255;
constexpr int kGraphedSubsets = 0, kAllSubsets = 1;
constexpr int kShadowsForBold = 1, kShadowsForAll = 2;
// The first row starts a fraction of the text height below the table's top: with a height of 14,
// int(14 / 3.5) = 4 units.
constexpr double kRowOffset = 3.5;

// A font and its bold variant, which is the font itself when the table
// has no bold rows.
class FontPair {
public:
    // The bold variant costs a second font, so it is made only when the caller expects bold rows.
    void Create(const Graph& g, int weight, BOOL italic, BOOL underline, LPCSTR face, bool withBold) {
        normal_.Attach(Make(g, weight, italic, underline, face));
        if (withBold) bold_.Attach(Make(g, vx::kWeightBold, italic, underline, face));
    }
    // A bold request without a bold font falls back to the normal one, so the result is usable for
    // every row once Create has run.
    HGDIOBJ Get(bool bold) const { return bold && bold_.m_hObject ? bold_.m_hObject : normal_.m_hObject; }

private:
    static HFONT Make(const Graph& g, int weight, BOOL italic, BOOL underline, LPCSTR face) {
        return vx::CreateChartFont(g, g.m_nDataTableTextHeight, g.m_nDataTableTextWidth, 0, 0, weight, italic,
                                   underline, FALSE, g.m_nCharSet, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS,
                                   PROOF_QUALITY, FF_ROMAN, face);
    }

    CFont normal_, bold_;
};

struct TableRow {
    int position;  // from 0 in the subset list
    UINT subset;
    int axis;
    bool rightAxis;
    bool bold;
    int y;
};

// Draws one table in one go: Draw makes the fonts, walks the subset list and hands each kept
// subset as a TableRow to DrawHeader and DrawCells. The row carries the axis and side found once,
// so that value, exponent and format of its cells come from the same place.
class DataTableDrawing {
public:
    // A histogram takes its rows from the active subsets, any other table from the table's own
    // list. The list may be null, which Draw treats as empty.
    DataTableDrawing(Graph& g, CDC& dc, bool headerHotSpots)
        : g_(g), dc_(dc), headerHotSpots_(headerHotSpots), columns_(g), h_(g.m_nDataTableTextHeight),
          w_(g.m_nDataTableTextWidth), subsets_(g.m_bHistogram ? g.m_paActiveSubsets : g.m_paTableSubsets) {}

    void Draw();

private:
    bool BoldRowsPossible() const;
    int ColumnCount() const;
    int AxisOf(UINT subset) const;
    bool OnRightAxis(UINT subset, int axis) const;
    bool BoldRow(int position, UINT subset) const;
    bool OnStackedAxis(UINT subset) const;
    const vx::YSideFields& Side(const TableRow& row) const { return vx::FieldsOfYSide(row.rightAxis ? 1 : 0); }
    void DrawHeader(const TableRow& row);
    void DrawCells(const TableRow& row);
    std::optional<double> YValue(UINT subset, UINT point) const;
    std::optional<double> CellValue(const TableRow& row, int column, UINT point) const;
    std::string CellText(const TableRow& row, double value) const;
    void DrawText(const std::string& text, int x, int y, bool shadows);

    Graph& g_;
    CDC& dc_;
    const bool headerHotSpots_;
    const vx::graph::PointColumns columns_;
    const int h_, w_;
    const NCUIntArray* subsets_;
    FontPair cellFonts_, headerFonts_;
};

// Decides for the whole table whether bold fonts are made, before BoldRow is asked for single
// rows. The two conditions must stay in step: a row that BoldRow picks without a bold font is
// drawn in the normal one.
bool DataTableDrawing::BoldRowsPossible() const {
    if (g_.m_nCurTableSubsets == kAllSubsets && !g_.m_bHistogram) return true;
    return g_.m_bScrollSubsets && g_.m_nTableSubsetCount != g_.m_nSubsetsPerPage;
}

// Bins come first, then a set number of label columns, and only without one a column for each
// point in view.
int DataTableDrawing::ColumnCount() const {
    if (g_.m_bHistogram) return g_.m_nHistogramBins;
    if (g_.m_nLabelColumns != 0) return g_.m_nLabelColumns;
    return g_.m_pActivePoints ? g_.m_pActivePoints->GetSize() : 0;
}

// The last axis whose list holds the subset, when the cells follow the
// axes' exponents or formats and there are several axes.
int DataTableDrawing::AxisOf(UINT subset) const {
    // The count is capped because the result indexes arrays with one entry per axis area. A subset
    // that no list holds falls to axis 0.
    const int axes = std::min(g_.m_aSubsetsPerAxis.GetSize(), vx::kAxisAreaCount);
    if ((g_.m_bExponentScalesData && !g_.m_bTableAxisFormats) || g_.m_bHistogram || axes <= 1) return 0;
    int axis = 0;
    for (int a = 0; a < axes; ++a)
        if (g_.m_aAxisSubsets[size_t(a)].Contains(subset)) axis = a;
    return axis;
}

// Plotting method codes, when there are some, decide the side subset by subset; only without them
// does the axis's list of right Y subsets count.
bool DataTableDrawing::OnRightAxis(UINT subset, int axis) const {
    const NCUIntArray& codes = g_.m_aSubsetPlottingMethod;
    if (codes.GetSize() > 0) return vx::CodeOnRightY(codes.GetAt(int(subset)));
    return g_.m_aRightYSubsets[size_t(axis)].Contains(subset);
}

// With only the graphed subsets shown, the rows after the fixed page are bold while subsets
// scroll: with 4 per page, positions 0 to 3 are normal and 4 onwards bold. With all subsets shown,
// the rows that are also active are bold, unless there is no paging and both lists are equally
// long, when bold would set nothing apart.
bool DataTableDrawing::BoldRow(int position, UINT subset) const {
    if (g_.m_nCurTableSubsets == kGraphedSubsets) return g_.m_bScrollSubsets && position >= g_.m_nSubsetsPerPage;
    if (g_.m_nCurTableSubsets != kAllSubsets || g_.m_bHistogram || !g_.m_paActiveSubsets) return false;
    if (g_.m_nSubsetsPerPage == 0 && subsets_->GetSize() == g_.m_paActiveSubsets->GetSize()) return false;
    return g_.m_paActiveSubsets->Contains(subset);
}

// A subset that the percent stack piles up, not a comparison subset of it.
bool DataTableDrawing::OnStackedAxis(UINT subset) const {
    const int axis = g_.m_nPercentAxis;
    // The percent axis may lie outside the axis areas; the test keeps it from indexing the arrays
    // below.
    if (axis < 0 || axis >= vx::kAxisAreaCount) return false;
    return g_.m_aAxisSubsets[size_t(axis)].Contains(subset) && !g_.m_aComparisonSubsets[size_t(axis)].Contains(subset);
}

// The shadow goes first so that the text lies over it.
void DataTableDrawing::DrawText(const std::string& text, int x, int y, bool shadows) {
    const int n = int(text.size());
    if (shadows) vx::DrawTextShadow(g_, &dc_, x, y, text.c_str(), n);
    dc_.TextOut(x, y, text.c_str(), n);
}

void DataTableDrawing::DrawHeader(const TableRow& row) {
    vx::SelectTextColor(g_, &dc_, g_.m_crDeskFore);
    dc_.SetBkColor(g_.m_crDeskBack);
    dc_.SetTextAlign(TA_RIGHT | TA_TOP);
    const bool shadows = vx::ShadowsLabelText(g_);
    // An opaque background would be filled behind the text and cover the shadow just drawn, or the
    // gradient behind the header.
    dc_.SetBkMode(g_.m_bBitmapGradients || shadows ? TRANSPARENT : OPAQUE);
    // The label is copied, so cutting it to the limit leaves the chart's own label alone.
    std::string label = LPCSTR(g_.m_aszSubsetLabels.GetLabel(int(row.subset)));
    if (label.size() > kTextMax) label.resize(kTextMax);
    const int x = g_.m_rcGraphTable.left - w_ / 2;
    dc_.SelectObject(headerFonts_.Get(row.bold));
    DrawText(label, x, row.y, shadows);
    if (!g_.m_bSubsetHotSpots || !headerHotSpots_) return;
    const TEXTMEASURE measure{h_, w_, g_.m_bLabelFontBold, g_.m_bLabelFontItalic, g_.m_bLabelFontUnderline,
                              g_.m_strLabelFont, label.c_str(), 0};
    const int width = vx::MeasureTextWidth(g_, &measure);
    // The text is right-aligned at x, so its box reaches from x - width to x.
    g_.m_aLegendHotSpots.Add(x - width, row.y, x, row.y + h_, VXHS_SUBSET, int(row.subset), 0);
}

// The value of a cell, none when it is missing.
std::optional<double> DataTableDrawing::YValue(UINT subset, UINT point) const {
    std::optional<double> value;
    const size_t cell = vx::CellLayoutOf(g_).Index(subset, point);
    // The lambda is generic because the type of the stored cells varies; each value is compared as
    // a double. A cell that is not found, equals the null value, or is NaN or infinite counts as
    // missing.
    vx::WithYCells(g_, [&](auto cells) {
        const auto* v = cells.Find(cell);
        if (v && double(*v) != g_.m_dNullValue && std::isfinite(double(*v))) value = double(*v);
    });
    return value;
}

std::optional<double> DataTableDrawing::CellValue(const TableRow& row, int column, UINT point) const {
    // Percent stacking is handled before everything else, so neither the histogram counts nor the
    // axis exponent touch these values. A stacked subset shows its share of the point's total, 30
    // of 120 giving 25; a subset outside the stack keeps its plain value.
    if (g_.m_nStackedPercent != 0) {
        std::optional<double> value = YValue(row.subset, point);
        if (!value || !OnStackedAxis(row.subset)) return value;
        const double* totals = g_.m_pdPointBuffer;
        // The point count is raised to at least 0 before it is compared as unsigned, since a
        // negative one would become a huge limit. Without a buffer or for a point beyond it the
        // total is 0, and the cell then shows 0 instead of dividing.
        const double total = totals && point < UINT(std::max(g_.m_nPoints, 0)) ? totals[point] : 0.0;
        return total == 0.0 ? 0.0 : *value / total * 100.0;
    }
    // The counts lie row after row in the order of the subset list, so the row's position is used
    // and not its subset number. With 10 bins, position 2 and column 3 read entry 10 * 2 + 3 - 1 =
    // 22.
    if (g_.m_bHistogram) return g_.m_afHistogramCounts.GetAt(g_.m_nHistogramBins * row.position + column - 1);
    std::optional<double> value = YValue(row.subset, point);
    // The cell is scaled down by the exponent of its axis side: 5000 with exponent 3 is shown as
    // 5.
    if (value && !g_.m_bExponentScalesData) *value *= std::pow(10.0, -(g_.*Side(row).exponent)[size_t(row.axis)]);
    return value;
}

std::string DataTableDrawing::CellText(const TableRow& row, double value) const {
    const bool percent = g_.m_nStackedPercent != 0, histogram = g_.m_bHistogram;
    const bool axisFormat = g_.m_bTableAxisFormats && !histogram;
    const vx::YSideFields& side = Side(row);
    const auto a = size_t(row.axis);
    // Histogram cells are counts and get no decimals, whatever the chart's number format says.
    std::string text = vx::FormattedNumber(histogram ? "%.0f" : LPCSTR(g_.m_strNumberFormat), value, kNumberMax);
    if (axisFormat && !percent && (g_.*side.thousands)[a]) vx::InsertThousands(text, g_.m_szThousand[0]);
    vx::ApplyDecimalSeparator(g_, text.data());
    // The sign goes only to stacked subsets, as the others still hold plain values. The axis
    // pattern's prefix and suffix are added after the separators have been applied, so those steps
    // work on the number alone.
    if (percent) {
        if (OnStackedAxis(row.subset)) text += '%';
    } else if (axisFormat) {
        const std::string_view pattern = vx::PatternOf((g_.*side.pattern)[a]);
        text.insert(0, vx::PatternPrefix(pattern, (g_.*side.prefixLength)[a]));
        text += vx::PatternSuffix(pattern, char(g_.m_chSeparator), (g_.*side.suffixLength)[a]);
    }
    if (text.size() > kTextMax) text.resize(kTextMax);
    return text;
}

void DataTableDrawing::DrawCells(const TableRow& row) {
    vx::SelectTextColor(g_, &dc_, g_.m_crTableFore);
    dc_.SetBkColor(g_.m_crTableBack);
    dc_.SetTextAlign(TA_CENTER | TA_TOP);
    dc_.SelectObject(cellFonts_.Get(row.bold));
    const int shadowMode = g_.m_nTextShadowMode;
    // Mode 1 looks at the table font's own bold setting, not at whether this row is bold.
    const bool shadows = shadowMode == kShadowsForAll || (shadowMode == kShadowsForBold && g_.m_bTableBold);
    const bool hotSpots = g_.m_bTableHotSpots && g_.m_anCurPlottingMethod[0] != VXPM_HISTOGRAM;
    const int points = g_.m_pActivePoints ? g_.m_pActivePoints->GetSize() : 0;
    // Columns count from 1, as PointColumns expects them.
    for (int c = 1, count = ColumnCount(); c <= count; ++c) {
        const int position = columns_.Position(c);
        // A column may fall outside the points in view. Skipping it keeps the GetAt below in range
        // and also covers a null point list, for which points is 0 and no position passes.
        if (!g_.m_bHistogram && (position < 1 || position > points)) continue;
        const UINT point = g_.m_bHistogram ? 0 : g_.m_pActivePoints->GetAt(position - 1);
        const std::optional<double> value = CellValue(row, c, point);
        // A missing value leaves its cell blank and without a hot spot.
        if (!value) continue;
        const std::string text = CellText(row, *value);
        const int x = columns_.X(c);
        DrawText(text, x, row.y, shadows);
        if (!hotSpots) continue;
        const TEXTMEASURE measure{h_, w_, g_.m_bTableBold, g_.m_bTableItalic, g_.m_bTableUnderline,
                                  g_.m_strTableFont, text.c_str(), 0};
        const int width = vx::MeasureTextWidth(g_, &measure);
        // Cells are centred on x, so the hot spot extends half the text width to each side.
        g_.m_aHotSpots.Add(x - width / 2, row.y, x + width / 2, row.y + h_, VXHS_TABLECELL, int(row.subset),
                           int(point));
    }
}

// The fonts have to exist before the first one is selected. The rows kept are collected in
// m_aTableRows, which is emptied first and also serves as the count of rows drawn so far.
void DataTableDrawing::Draw() {
    const bool withBold = BoldRowsPossible();
    cellFonts_.Create(g_, g_.m_bTableBold ? vx::kWeightBold : vx::kWeightNormal, g_.m_bTableItalic,
                      g_.m_bTableUnderline, g_.m_strTableFont, withBold);
    headerFonts_.Create(g_, vx::LabelFontWeight(g_), g_.m_bLabelFontItalic, g_.m_bLabelFontUnderline,
                        g_.m_strLabelFont, withBold);
    const HGDIOBJ oldFont = dc_.SelectObject(cellFonts_.Get(false));
    g_.m_aTableRows.RemoveAll();
    const int top = int(h_ / kRowOffset) + g_.m_rcGraphTable.top + g_.m_nTablesAboveDataTable;
    for (int r = 0, count = subsets_ ? subsets_->GetSize() : 0; r < count; ++r) {
        const UINT j = subsets_->GetAt(r);
        const int axis = AxisOf(j);
        // Constant subsets, and in a histogram those on the right Y side of axis 0, get no row.
        if (g_.m_aConstantSubsets.Contains(j) || (g_.m_bHistogram && g_.m_aRightYSubsets[0].Contains(j))) continue;
        // The height follows the number of rows kept, not r, so a skipped subset leaves no gap: if
        // r = 1 is skipped, r = 2 is drawn at top + h_ while its position stays 2. The row must
        // therefore be built before its subset is added to m_aTableRows.
        const TableRow row{r, j, axis, OnRightAxis(j, axis), BoldRow(r, j), top + h_ * g_.m_aTableRows.GetSize()};
        g_.m_aTableRows.Add(j);
        DrawHeader(row);
        DrawCells(row);
    }
    // The old font goes back before the font pairs are destroyed, because GDI does not delete a
    // font while it is selected.
    if (oldFont) dc_.SelectObject(oldFont);
}

}  // namespace

// Without a drawing context nothing happens, and m_aTableRows keeps its earlier contents.
void Graph::DrawDataTable(int nFull) {
    CDC* dc = vx::LayerDrawingDC(*this, m_pDataDC);
    if (!dc) return;
    DataTableDrawing(*this, *dc, nFull != 0).Draw();
}
