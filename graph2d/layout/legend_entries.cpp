// The legend entry table of the 2D graphs: one entry per subset of every
// shown axis that the legend lists, then the host's extra items of that
// axis, with each entry's symbol, colours and measured widths.
#include <algorithm>

#include "graph2d/layout/legend_rules.h"
#include "graph2d/model/base_grph.h"
#include "render/legend_base.h"

using vx::legend::AxisIndex;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

enum SymbolKind { kBoxSymbol, kMarkerSymbol, kLineSymbol };

bool IsLineMethod(int m) { return m == 0 || m == 16 || m == 21 || m == 30 || m == 31; }
bool IsMarkerMethod(int m) { return m == 2 || (m >= 8 && m <= 9) || (m >= 13 && m <= 15) || m == 17; }
// The three method sets do not overlap, so the order in which they are tested does not matter. A
// number in none of them, such as 10, ends as an unhatched box in ChoiceOfSubsetMethod.
bool IsHatchedMethod(int m) { return m == 1 || (m >= 3 && m <= 7) || (m >= 18 && m <= 20); }

struct SymbolChoice {
    SymbolKind kind = kBoxSymbol;
    bool hatched = false;
};

SymbolChoice ChoiceOfSubsetMethod(const BaseGrph& g, UINT subset) {
    const int m = vx::legend::MethodWithoutAxis(g.m_aSubsetPlottingMethod.GetAt(int(subset)));
    if (IsMarkerMethod(m)) return {kMarkerSymbol, false};
    if (IsLineMethod(m)) return {kLineSymbol, false};
    // The Scientific Graph draws method 4 without a hatch.
    return {kBoxSymbol, IsHatchedMethod(m) && !(m == 4 && g.m_wObjectType == VXOT_SGRAPH)};
}

// The symbol follows the comparison method for a comparison subset, unless those are drawn as
// normal ones, but the hatch follows the axis's own method. Axis method 1 with comparison method 0
// gives a line symbol with the hatch flag set.
SymbolChoice ChoiceOfAxisMethod(const BaseGrph& g, UINT subset, size_t axis) {
    const int inUse = g.m_anCurPlottingMethod[axis];
    const bool comparison = g.m_aComparisonSubsets[axis].Contains(subset) && !g.m_bCurComparisonAsNormal;
    const int m = comparison ? g.m_anCurComparisonMethod[axis] : inUse;
    const bool hatched = IsHatchedMethod(inUse);
    if (IsLineMethod(m)) return {kLineSymbol, hatched};
    if (IsMarkerMethod(m)) return {kMarkerSymbol, hatched};
    if (m == VXPM_HISTOGRAM) {
        const bool single = g.m_paActiveSubsets && g.m_paActiveSubsets->GetSize() == 1;
        return {single ? kBoxSymbol : kLineSymbol, hatched};
    }
    return {kBoxSymbol, hatched};
}

SymbolChoice SymbolOfSubset(const BaseGrph& g, UINT subset, size_t axis) {
    SymbolChoice choice =
        vx::legend::PerSubsetMethods(g) ? ChoiceOfSubsetMethod(g, subset) : ChoiceOfAxisMethod(g, subset, axis);
    if (g.m_anHatchStyles.GetSize() == 0) choice.hatched = false;
    return choice;
}

// Point type 5 gives code 18 in line width class 0, 30 in class 2 and 6 in any other class.
int MarkerCode(const BaseGrph& g, UINT subset) {
    const int p = int(g.m_anSubsetPointTypes.GetAt(int(subset)));
    // The further shapes have one size of code only.
    if (p == 72 || p == 73 || (p >= 92 && p <= 99)) return p + 1;
    if (g.m_nLineWidthClass == 0) return p + 13;
    if (g.m_nLineWidthClass == 2) return p + 25;
    return p + 1;
}

int LineCode(const BaseGrph& g, UINT subset) {
    const int l = int(g.m_anSubsetLineTypes.GetAt(int(subset)));
    // The codes jump after line type 6: type 6 gives 44, type 7 gives 85.
    return l > 6 ? l + 78 : l + 38;
}

// Types from kRightYExtraType up carry that value as an offset; taking it off gives the same
// symbol code as the plain type.
int ExtraItemCode(const BaseGrph& g, int item) {
    const int t = int(g.m_anExtraLegendTypes.GetAt(item));
    return t >= vx::legend::kRightYExtraType ? t - vx::legend::kRightYExtraType : t;
}

int SymbolCode(const BaseGrph& g, UINT subset, SymbolKind kind) {
    switch (kind) {
    case kMarkerSymbol:
        return MarkerCode(g, subset);
    case kLineSymbol:
        return LineCode(g, subset);
    default:
        return 0;
    }
}

// Fills the entry table in order; entries beyond its room are measured
// by their callers and dropped here.
class EntryTable {
public:
    explicit EntryTable(BaseGrph& chart) : chart_(chart) {}

    void Append(const LEGENDENTRY& entry) {
        // Without an entry array nothing is counted either, so the count published at the end
        // never exceeds what was stored.
        if (count_ >= vx::legend::kLegendEntryLimit || !chart_.m_pLegendEntries) return;
        chart_.m_pLegendEntries[count_++] = entry;
    }
    int Count() const { return count_; }

private:
    BaseGrph& chart_;
    int count_ = 0;
};

struct Measured {
    int symbol = 0;
    COLORREF color = 0, outline = 0;
    BOOL hatched = FALSE;
    int symbolWidth = 0, textWidth = 0;
};

// Moves the entries of the listed subsets to the front in list order; a
// number listed again finds no entry after those already placed.
void OrderByLegendList(BaseGrph& g, const NCUIntArray& list, int count) {
    if (!g.m_paActiveSubsets || !g.m_pLegendEntries) return;
    LEGENDENTRY* const entries = g.m_pLegendEntries;
    // Entries before w are already placed, and each search starts at w. The rotation shifts the
    // entries it passes by one and keeps their order: entries 0, 1, 2, 3 with the list 2, 0 become
    // 2, 0, 1, 3 when all are active. Unlisted entries and extra items follow in table order.
    int w = 0;
    for (int k = 0; k < list.GetSize(); ++k) {
        const UINT v = list.GetAt(k);
        if (!g.m_paActiveSubsets->Contains(v)) continue;
        LEGENDENTRY* const found = std::find_if(entries + w, entries + count,
                                                [v](const LEGENDENTRY& e) { return UINT(e.nId) == v; });
        if (found == entries + count) continue;
        std::rotate(entries + w, found, found + 1);
        ++w;
    }
}

}  // namespace

const NCUIntArray& BaseGrph::LegendSubsetList() const {
    // Bands win over the host's list whenever there are any. The result refers to the chart's own
    // list, so a rebuild of the bands changes it under the caller.
    return m_anLegendBands.GetSize() > 0 ? m_anLegendBands : m_anLegendSubsets;
}

// Chooses the code, colours and hatch, then hands them to the base class for measuring. In viewing
// styles above VXVS_COLOR callers must go through the subsets in order, since the colour then
// comes from NextSubsetColor and not from the subset number.
int BaseGrph::GetLegendSymbol(int nId, int nAxis, int* pnSymbol, COLORREF* pcrColor, COLORREF* pcrOutline,
                              BOOL* pbHatched, int* pnSymbolWidth, int* pnTextWidth, BOOL bMonoSymbols,
                              LPCSTR pszText) {
    COLORREF outline = m_crGraphFore;
    COLORREF color = 0;
    BOOL hatched = FALSE;
    int symbol = 0;
    if (nId >= vx::kFirstExtraLegendId) {
        const int item = nId - vx::kFirstExtraLegendId;
        if (m_nViewingStyle <= VXVS_COLOR) color = m_acrExtraLegendColors.GetAt(item);
        symbol = ExtraItemCode(*this, item);
    } else {
        const UINT subset = UINT(nId);
        const SymbolChoice choice = SymbolOfSubset(*this, subset, AxisIndex(nAxis));
        hatched = choice.hatched;
        symbol = SymbolCode(*this, subset, choice.kind);
        if (m_nViewingStyle <= VXVS_COLOR) {
            color = m_acrSubsetColors.GetAt(nId);
        } else {
            // Called even when a contrast colour replaces the result below, so that markers and
            // lines use up their turn as boxes do.
            color = NextSubsetColor();
            // Markers and lines stand out against the background, not in a grey.
            const COLORREF contrast = m_crGraphBack == 0 ? kWhite : kBlack;
            if (choice.kind == kMarkerSymbol) color = contrast;
            if (choice.kind == kLineSymbol) color = outline = contrast;
        }
    }
    // The base measures the symbol it is given, so it gets one even from
    // a caller that wants no code back.
    if (!pnSymbol) pnSymbol = &symbol;
    *pnSymbol = symbol;
    if (pcrColor) *pcrColor = color;
    if (pcrOutline) *pcrOutline = outline;
    if (pbHatched) *pbHatched = hatched;
    return RBaseEnt::GetLegendSymbol(nId, nAxis, pnSymbol, pcrColor, pcrOutline, pbHatched, pnSymbolWidth,
                                     pnTextWidth, bMonoSymbols, pszText);
}

// Needs the bands rebuilt first, because it reads ids and texts from them. The count is zeroed
// before the test for a hidden legend, so a hidden legend ends with no entries.
void BaseGrph::BuildLegendEntries() {
    m_nLegendEntries = 0;
    m_nColorCounter = 0;
    if (!m_bShowLegend) return;
    const NCUIntArray& list = LegendSubsetList();
    const bool bands = m_anCurPlottingMethod[0] == VXPM_CONTOURCOLORS;
    const BOOL monoSymbols = m_nViewingStyle == VXVS_MONOSYMBOL;
    EntryTable table(*this);
    auto measure = [&](int id, int axis, BOOL mono, LPCSTR text) {
        Measured m;
        GetLegendSymbol(id, axis, &m.symbol, &m.color, &m.outline, &m.hatched, &m.symbolWidth, &m.textWidth, mono,
                        text);
        return m;
    };
    for (int p = 0; p < ShownAxisCount(); ++p) {
        const vx::ShownPos pos{p};
        const int axis = int(m_aShownAxes.GetAt(p));
        const size_t a = size_t(axis);
        // Each axis starts the colour sequence afresh, so a colour taken from it depends on the
        // subset's place on its own axis.
        m_nColorCounter = 0;
        int first = 0;
        if (m_anShownNormalCount[pos] != 0 && vx::legend::HasHighLowGroup(*this, a)) {
            // The group's subsets get no entry in this loop and together use one colour: with a
            // group of 3 the loop starts at the fourth subset.
            first = vx::legend::HighLowGroupSize(m_anHighLowStyle[a]);
            NextSubsetColor();
        }
        const NCUIntArray& subsets = m_aShownAxisSubsets[pos];
        for (int j = first; j < subsets.GetSize(); ++j) {
            const UINT n = subsets.GetAt(j);
            // The id starts as the subset number and becomes a band number under Contour Colors,
            // where position j picks the band: the list 2, 1, 0 gives the first subset band 2. The
            // tests for skipping go on using the subset number n.
            int id = int(n);
            bool skip = vx::legend::PerSubsetMethods(*this) && vx::legend::NotInLegend(*this, n);
            if (!skip && list.GetSize() > 0) {
                skip = !list.Contains(n);
                // Under Contour Colors the list holds the bands in legend order.
                if (bands) id = int(list.GetAt(j));
            }
            skip = skip || vx::legend::StackingHidesComparison(*this, n, a) ||
                   (m_bHistogram && m_aRightYSubsets[a].Contains(n));
            if (skip) {
                // A skipped subset still uses up its colour, so hiding one does not recolour those
                // after it.
                NextSubsetColor();
                continue;
            }
            const bool bandEntry = m_anLegendBands.GetSize() > 0;
            const CString bandText = bandEntry ? m_aszLegendBandLabels.GetAt(id) : CString();
            const Measured m = measure(id, axis, monoSymbols, bandEntry ? LPCSTR(bandText) : nullptr);
            // The entry records the axis's plotting method even where the symbol came from a
            // comparison or per-subset method.
            table.Append({id, m.symbol, m.color, monoSymbols, int(m_anSubsetPointTypes.GetAt(id)),
                          m_anCurPlottingMethod[a], m.hatched, int(m_anHatchStyles.GetAt(id)), m.outline, 0,
                          m.symbolWidth, m.textWidth, axis});
        }
        for (int i = 0; i < m_anExtraLegendTypes.GetSize(); ++i) {
            if (!vx::legend::ListsExtraItem(*this, i, pos)) continue;
            const int id = vx::kFirstExtraLegendId + i;
            const Measured m = measure(id, axis, FALSE, nullptr);
            table.Append({id, m.symbol, m.color, 0, 0, 0, 0, 0, m.outline, 0, m.symbolWidth, m.textWidth, axis});
        }
    }
    m_nLegendEntries = table.Count();
    // Ordering waits until all axes are in the table, so that the list order runs across axes and
    // the listed subsets go ahead of extra items.
    if (list.GetSize() > 0) OrderByLegendList(*this, list, m_nLegendEntries);
}

void BaseGrph::DrawLegendItem(CDC* pDC, int x, int y, int nId, int nReserved1, int nReserved2, int nEntry,
                              BOOL bLeftAlign, LPCSTR pszText, int nReserved3) {
    // A text passed by the caller wins, and extra items never take a band text, since their ids do
    // not index the band labels.
    const bool band = !pszText && nId < vx::kFirstExtraLegendId && m_anLegendBands.GetSize() > 0;
    const CString bandText = band ? m_aszLegendBandLabels.GetAt(nId) : CString();
    RBaseEnt::DrawLegendItem(pDC, x, y, nId, nReserved1, nReserved2, nEntry, bLeftAlign,
                             band ? LPCSTR(bandText) : pszText, nReserved3);
}
