// The legend's room in a 2D graph: a grid of entries (style 0, and style 1
// at the left or right) or rows packed entry by entry (style 1 at the top
// or bottom, and styles 2 to 5 in blocks of their axes), sized from the
// entry table after it is rebuilt.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "graph2d/layout/legend_bands.h"
#include "graph2d/layout/legend_rules.h"
#include "graph2d/model/base_grph.h"
#include "render/legend_base.h"
#include "render/text_sizes.h"
#include "render/truncated_product.h"

using vx::ShownPos;

namespace {

constexpr int kMaxLegendEntries = 60;
constexpr int kMaxGridRows = 40;
constexpr int kMaxGridColumns = 10;
constexpr int kMinColumnChars = 12;
constexpr float kShrinkStep = 0.9f;
constexpr float kWidthReserve = 0.01f;

bool IsSideLocation(int location) { return location >= vx::kLegendLeft; }

// The label of a subset entry: its band's text in a band legend.
CString SubsetLegendLabel(const BaseGrph& g, int subset) {
    return vx::CutLegendText(g.m_anLegendBands.GetSize() > 0 ? g.m_aszLegendBandLabels.GetAt(subset)
                                                             : g.m_aszSubsetLabels.GetLabel(subset));
}

int WidestBandLabel(const BaseGrph& g) {
    int widest = 0, width = -1;
    for (int k = 0; k < g.m_aszLegendBandLabels.GetSize(); ++k) {
        const int w = vx::LegendTextWidth(g, g.m_aszLegendBandLabels.GetAt(k), 0);
        if (w > width) widest = k, width = w;
    }
    return widest;
}

// The legend font from the text size; every result cleared.  False
// when the legend is hidden.
bool StartLegendLayout(BaseGrph& g) {
    g.m_nLegendTextHeight = vx::TruncatedProduct(g.m_fLegendTextScale, g.m_nTextHeight);
    g.m_nLegendTextWidth = vx::TruncatedProduct(g.m_fLegendTextScale, g.m_nTextWidth);
    g.m_anLegendRowItems.fill(0);
    g.m_anLegendRows.fill(0);
    g.m_anLegendHeight.fill(0);
    g.m_anLegendColumnItems.fill(0);
    g.m_nLegendColumns = 0;
    g.m_nLegendWidth = 0;
    g.m_nLegendColumnWidth = 0;
    return g.m_bShowLegend != 0;
}

// The width the legend may take; 0 when that is below 1 % of the image.
int AvailableLegendWidth(const BaseGrph& g, int given) {
    int width = given;
    if (width == 0) {
        const auto& m = g.m_anLayoutMargins;
        width = g.m_nLogicalWidth - m[0] - m[1] - m[2] - m[7] - m[8] - m[9] - g.m_nShadowDepthX -
                vx::TruncatedProduct(kWidthReserve, g.m_nLogicalWidth);
    }
    return width < g.m_nLogicalWidth / 100 ? 0 : std::max(width, 1);
}

// The steps both layouts share: the font, the bands, the entries; the available width, 0 for no room.
int PrepareLegend(BaseGrph& g, int given, bool descendingBands) {
    if (!StartLegendLayout(g)) {
        g.m_aszLegendBandLabels.RemoveAll();
        g.m_anLegendBands.RemoveAll();
        return 0;
    }
    vx::legend::MakeContourBands(g, descendingBands);
    g.m_nWidestLegendItem = 0;
    g.BuildLegendEntries();
    return AvailableLegendWidth(g, given);
}

int CountActive(const BaseGrph& g, auto predicate) {
    if (!g.m_paActiveSubsets) return 0;
    int count = 0;
    for (int k = 0; k < g.m_paActiveSubsets->GetSize(); ++k) count += predicate(g.m_paActiveSubsets->GetAt(k)) ? 1 : 0;
    return count;
}

bool ListedUnderAShownAxis(const BaseGrph& g, int item) {
    for (int p = 0; p < g.ShownAxisCount(); ++p)
        if (vx::legend::ListsExtraItem(g, item, ShownPos(p))) return true;
    return false;
}

int CountedExtraItems(const BaseGrph& g) {
    int count = 0;
    for (int i = 0; i < g.m_anExtraLegendTypes.GetSize(); ++i) count += ListedUnderAShownAxis(g, i) ? 1 : 0;
    return count;
}

// Subsets of the shown axes that the legend leaves out by their methods.
int SkippedByMethods(const BaseGrph& g) {
    const NCUIntArray& list = g.LegendSubsetList();
    int skipped = 0;
    for (int p = 0; p < g.ShownAxisCount(); ++p) {
        const size_t axis = g.m_aShownAxes.GetAt(p);
        if (!vx::legend::PerSubsetMethods(g)) {
            if (vx::legend::HasHighLowGroup(g, axis)) skipped += vx::legend::HighLowGroupSize(g.m_anHighLowStyle[axis]);
            continue;
        }
        const NCUIntArray& subsets = g.m_aShownAxisSubsets[ShownPos(p)];
        for (int j = 0; j < subsets.GetSize(); ++j) {
            const UINT n = subsets.GetAt(j);
            if (vx::legend::NotInLegend(g, n) && (list.GetSize() == 0 || list.Contains(n))) ++skipped;
        }
    }
    return skipped;
}

// The entries the legend must hold, by the rules of the entry table.
int LegendEntryCount(const BaseGrph& g) {
    const NCUIntArray& list = g.LegendSubsetList();
    const bool contour = vx::legend::OffersContourMethod(g);
    int n = 0;
    if (g.m_nSubsets == 1) {
        n = list.GetSize() > 0 ? 1 : 0;
    } else {
        n = contour ? g.m_anLegendBands.GetSize() : (g.m_paActiveSubsets ? g.m_paActiveSubsets->GetSize() : 0);
        n -= SkippedByMethods(g);
    }
    n += CountedExtraItems(g);
    if (contour) return n;
    if (list.GetSize() > 0) n -= CountActive(g, [&](UINT s) { return !list.Contains(s); });
    const size_t percentAxis = vx::legend::AxisIndex(g.m_nPercentAxis);
    n -= CountActive(g, [&](UINT s) { return vx::legend::StackingHidesComparison(g, s, percentAxis); });
    if (g.m_bHistogram) n -= CountActive(g, [&](UINT s) { return g.m_aRightYSubsets[0].Contains(s) != 0; });
    return n;
}

// The count the legend makes room for, 0 for none: a paged chart keeps
// one place while its page lists nothing; beyond 60 there is no room.
int LegendRoomCount(const BaseGrph& g) {
    int n = std::max(LegendEntryCount(g), 0);
    if (n == 0 && g.m_nSubsetsPerPage != 0 && int(g.m_anLegendSubsets.GetAt(0)) != -1) n = 1;
    return n > kMaxLegendEntries ? 0 : n;
}

// Smallest count of lines of `room` each that holds `need`, within 1..limit.
int LinesFor(int64_t need, int64_t room, int limit) {
    if (room <= 0) return limit;
    return int(std::clamp<int64_t>((need + room - 1) / room, 1, limit));
}

// Splits n entries into lines of ceil(n / lines) and the rest; returns
// the number of lines made.
template <size_t N>
int SplitEntries(std::array<int, N>& items, int n, int lines) {
    const int first = (n + lines - 1) / lines;
    int made = 0;
    for (int left = n, size = first; left > 0 && made < int(N); left -= size, ++made) {
        size = std::min(size, left);
        items[size_t(made)] = size;
    }
    return made;
}

struct WidestText {
    int width = 0;
    CString text;
};

// The widest subset label (band text) with one X; a wider extra item's
// text replaces it.
WidestText WidestLegendText(BaseGrph& g, int* pLabel) {
    const int label = g.m_anLegendBands.GetSize() > 0 ? WidestBandLabel(g)
                                                       : vx::GetWidestSubsetLabel(g, FALSE, TRUE, TRUE);
    *pLabel = label;
    WidestText widest{0, SubsetLegendLabel(g, label)};
    widest.width = vx::LegendTextWidth(g, widest.text, 1);
    // The listed item with the most characters, the first of equal length.
    int longest = -1, longestLength = -1;
    for (int i = 0; i < g.m_anExtraLegendTypes.GetSize(); ++i) {
        const int length = g.m_aszExtraLegendText.GetAt(i).GetLength();
        if (length > longestLength && ListedUnderAShownAxis(g, i)) longest = i, longestLength = length;
    }
    if (longest < 0) return widest;
    const CString extra = vx::CutLegendText(g.m_aszExtraLegendText.GetAt(longest));
    const int width = vx::LegendTextWidth(g, extra, 1);
    if (width > widest.width) widest = {width, extra};
    return widest;
}

bool ContourColorLegend(const BaseGrph& g) {
    return g.m_bContourColorLegend && g.m_anCurPlottingMethod[0] == VXPM_CONTOURCOLORS;
}

// The column of the colour-band legend: the widest host text with five
// blanks, or half the widest entry text, and one character.
int ContourLegendColumn(const BaseGrph& g, int labelWidth) {
    const NCLabelArray& texts = g.m_aszContourLegendText;
    if (texts.GetSize() == 0) return labelWidth / 2 + g.m_nLegendTextWidth;
    int widest = 0;
    for (int k = 0; k < texts.GetSize(); ++k)
        widest = std::max(widest, vx::LegendTextWidth(g, texts.GetAt(k) + "     ", 0));
    return widest + g.m_nLegendTextWidth;
}

void LayoutContourLegend(BaseGrph& g, int column, int n) {
    if (IsSideLocation(g.m_nLegendLocation)) {
        g.m_nLegendWidth = 2 * g.m_nLegendTextWidth + column;
        g.m_anLegendColumnItems[0] = n;
        g.m_nLegendColumns = 1;
    } else {
        g.m_anLegendHeight[0] = 2 * g.m_nLegendTextHeight;
        g.m_anLegendRowItems[0] = n;
        g.m_anLegendRows[0] = 1;
    }
}

// Rows of a top or bottom grid legend; the font shrinks to the rows' columns.
void LayoutGridRows(BaseGrph& g, int width, int column, int n, const CString& label) {
    int rows = 1;
    if (int64_t(column) * n < width) {
        g.m_anLegendRowItems[0] = n;
    } else {
        rows = SplitEntries(g.m_anLegendRowItems, n, LinesFor(int64_t(column) * n, width, kMaxGridRows));
        vx::FitTextToWidth(g, &g.m_nLegendTextHeight, &g.m_nLegendTextWidth, width / g.m_anLegendRowItems[0], label,
                           2, vx::kLabelFont);
    }
    g.m_anLegendRows[0] = rows;
    g.m_anLegendHeight[0] = rows * 2 * g.m_nLegendTextHeight;
}

// The height a side legend may take: the plot's, or down to the data
// table below it; -1 when only the table is shown.
int SideLegendHeight(const BaseGrph& g, int given) {
    int height = g.m_rcPlot.bottom - g.m_rcPlot.top;
    if (given != 0 && g.m_nActiveGraphTableMode == 1) return -1;
    if (given != 0 && g.m_nActiveGraphTableMode == 2) height = g.m_rcGraphTable.bottom - g.m_rcPlot.top;
    return height - g.m_anLayoutMargins[3] - g.m_anXLabelMargins[0];
}

int EntryHeight(const BaseGrph& g) { return g.m_nLegendStyle == 0 ? 2 * g.m_nLegendTextHeight : g.m_nLegendTextHeight; }

void ShrinkLegendFont(BaseGrph& g) {
    g.m_nLegendTextHeight = vx::TruncatedProduct(kShrinkStep, g.m_nLegendTextHeight);
    g.m_nLegendTextWidth = vx::TruncatedProduct(kShrinkStep, g.m_nLegendTextWidth);
    g.m_nWidestLegendItem = vx::TruncatedProduct(kShrinkStep, g.m_nWidestLegendItem);
}

// Columns of a left or right grid legend; the font shrinks until the first
// column fits the height.
void LayoutGridColumns(BaseGrph& g, int height, int column, int n, const CString& widest) {
    if (height < g.m_nLogicalHeight / 100) {
        g.m_nLegendColumnWidth = 0;
        g.m_anLegendColumnItems.fill(0);
        return;
    }
    if (int64_t(EntryHeight(g)) * n < height) {
        g.m_anLegendColumnItems[0] = n;
        g.m_nLegendColumns = 1;
    } else {
        g.m_nLegendColumns = SplitEntries(g.m_anLegendColumnItems, n,
                                          LinesFor(int64_t(EntryHeight(g)) * n, height, kMaxGridColumns));
        const int first = g.m_anLegendColumnItems[0];
        bool shrunk = false;
        // Ends at the latest when the font has shrunk to nothing.
        while (int64_t(first) * EntryHeight(g) > height) {
            ShrinkLegendFont(g);
            shrunk = true;
        }
        if (shrunk) {
            column = g.m_nLegendStyle == 1 ? g.m_nWidestLegendItem
                                           : std::max(vx::LegendTextWidth(g, widest, 1),
                                                      kMinColumnChars * g.m_nLegendTextWidth);
            g.m_nLegendColumnWidth = column;
        }
    }
    g.m_nLegendWidth = g.m_nLegendColumns * column;
}

// Packs a block's entries into rows from left to right.  A block's rows
// stay in its own part of the row table: entries beyond its last row join
// that row.  The first entry always opens row 0, however wide.
void PackLegendBlock(BaseGrph& g, int block, int width) {
    const int w = g.m_nLegendTextWidth;
    const bool oneList = g.m_nLegendStyle == 1;
    const int base = oneList ? 0 : vx::legend::kLegendBlockRows * block;
    const int maxRows = oneList ? int(g.m_anLegendRowItems.size()) : vx::legend::kLegendBlockRows;
    int x = 0, row = 0, inRow = 0;
    const int entries = g.m_pLegendEntries ? std::clamp(g.m_nLegendEntries, 0, vx::legend::kLegendEntryLimit) : 0;
    for (int k = 0; k < entries; ++k) {
        const LEGENDENTRY& entry = g.m_pLegendEntries[k];
        if (!vx::legend::EntryInBlock(g, entry, block)) continue;
        const int entryWidth = entry.nSymbolWidth + entry.nTextWidth + w;
        const bool joins = inRow == 0 || width - w > x + entryWidth || row + 1 >= maxRows;
        if (joins) {
            ++inRow;
            x += entryWidth + 2 * w;
        } else {
            ++row;
            inRow = 1;
            x = entryWidth + 2 * w;
        }
        g.m_anLegendRowItems[size_t(base + row)] = inRow;
    }
    g.m_anLegendRows[size_t(block)] = row + 1;
    g.m_anLegendHeight[size_t(block)] = (row + 1) * g.m_nLegendTextHeight;
}

}  // namespace

void BaseGrph::LayoutLegend(int nAvailableWidth) {
    const bool rowsBesideAxes = (m_nLegendStyle >= 2 && m_nLegendStyle <= 5) ||
                                (m_nLegendStyle == 1 && !IsSideLocation(m_nLegendLocation));
    if (rowsBesideAxes) {
        LayoutLegendBesideAxes(nAvailableWidth);
        return;
    }
    const int width = PrepareLegend(*this, nAvailableWidth, false);
    if (width == 0) return;
    int label = 0;
    const WidestText widest = WidestLegendText(*this, &label);
    int column = m_nLegendStyle == 1 ? m_nWidestLegendItem : widest.width;
    if (ContourColorLegend(*this)) column = ContourLegendColumn(*this, column);
    m_nLegendColumnWidth = column;
    if (ContourColorLegend(*this)) {
        LayoutContourLegend(*this, column, std::max(LegendEntryCount(*this), 0));
        return;
    }
    const int n = LegendRoomCount(*this);
    if (n == 0) return;
    if (!IsSideLocation(m_nLegendLocation)) {
        LayoutGridRows(*this, width, column, n, SubsetLegendLabel(*this, label));
        return;
    }
    LayoutGridColumns(*this, SideLegendHeight(*this, nAvailableWidth), column, n, widest.text);
}

void BaseGrph::LayoutLegendBesideAxes(int nAvailableWidth) {
    const int width = PrepareLegend(*this, nAvailableWidth, IsSideLocation(m_nLegendLocation));
    if (width == 0 || LegendRoomCount(*this) == 0) return;
    for (int b = 0; b < vx::legend::LegendBlockCount(*this); ++b) PackLegendBlock(*this, b, width);
}
