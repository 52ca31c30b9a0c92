// The pie legend: one entry per slice with an entry of its own and "* Other"
// last, sized in rows above or below the plot or in columns beside it, and
// drawn by the chart base's legend at the pie's place.
#include <algorithm>

#include "charts/pie/pie_chart.h"
#include "render/gdi_cache_scope.h"
#include "render/legend_base.h"
#include "render/text_sizes.h"
#include "render/truncated_product.h"
#include "vxgraphs.h"

// Stops at the end of the record table, so the count handed to the base can be lower than the
// number of legend texts.
void PieChart::BuildLegendEntries() {
    const BOOL mono = m_nViewingStyle == VXVS_MONOSYMBOL;
    int filled = 0;
    for (int k = 0; k < m_nLegendEntries && filled < vx::kLegendEntryRecords; ++k) {
        const CString text = vx::CutLegendText(m_aLegendTexts.GetAt(k));
        int symbol = 0, symbolWidth = vx::kLegendSymbolWidthPreset, textWidth = vx::kLegendTextWidthPreset;
        COLORREF color = 0, outline = 0;
        BOOL hatched = FALSE;
        GetLegendSymbol(k, 0, &symbol, &color, &outline, &hatched, &symbolWidth, &textWidth, mono, text);
        m_pLegendEntries[filled++] = LEGENDENTRY{k,       symbol, color, mono, 0, 0, hatched,
                                                 int(m_aLegendHatches.GetAt(k)), outline, 0, symbolWidth,
                                                 textWidth, 0};
    }
    RBaseEntFields::m_nLegendEntries = filled;
}

// Each output may be null and is then skipped. The pie's colour, outline and hatching are filled
// in before the base is called with the same pointers, and the base's result is returned.
int PieChart::GetLegendSymbol(int nId, int nAxis, int* pnSymbol, COLORREF* pcrColor, COLORREF* pcrOutline,
                              BOOL* pbHatched, int* pnSymbolWidth, int* pnTextWidth, BOOL bMonoSymbols,
                              LPCSTR pszText) {
    if (pnSymbol) *pnSymbol = 0;
    if (pcrColor) *pcrColor = m_aLegendColors.GetAt(nId);
    if (pcrOutline) *pcrOutline = m_crGraphFore;
    if (pbHatched)
        *pbHatched = m_anHatchStyles.GetSize() > 0 && (m_nViewingStyle != VXVS_COLOR || m_bHatchSlices);
    return RBaseEnt::GetLegendSymbol(nId, nAxis, pnSymbol, pcrColor, pcrOutline, pbHatched, pnSymbolWidth,
                                     pnTextWidth, bMonoSymbols, pszText);
}

void PieChart::DrawLegendItem(CDC* pDC, int x, int y, int nId, int nReserved1, int nReserved2, int nEntry,
                              BOOL bLeftAlign, LPCSTR, int nReserved3) {
    if (!pDC) return;
    // The caller's text is ignored. The entry's own text is cut as in BuildLegendEntries, so what
    // is drawn matches what was recorded.
    const CString text = vx::CutLegendText(m_aLegendTexts.GetAt(nId));
    RBaseEnt::DrawLegendItem(pDC, x, y, nId, nReserved1, nReserved2, nEntry, bLeftAlign, text, nReserved3);
}

void PieChart::DrawLegend(int x, int y) {
    if (m_nLegendLocation == vx::kLegendRight) x += 2 * m_nTextWidth;
    if (m_nLegendLocation == vx::kLegendTop) y = m_rcPlot.top;
    if (m_nLegendLocation == vx::kLegendBottom)
        y = m_rcPlot.bottom + m_nLegendTextHeight / 8 + m_nShadowDepthY + 2 * m_nLegendTextHeight * m_anLegendRows[0];
    RBaseEnt::DrawLegend(x, y);
}

void PieChart::DrawLegendRows(int y) {
    if (m_nLegendLocation == vx::kLegendTop) y = m_rcPlot.top;
    if (m_nLegendLocation == vx::kLegendBottom)
        y = m_rcPlot.bottom + m_nLegendTextHeight / 8 + m_nShadowDepthY + m_anLegendRows[0] * m_nLegendTextHeight;
    RBaseEnt::DrawLegendRows(y);
}

void PieChart::StartLegendLayout() {
    // The size is taken from the chart's text again at each layout, so shrinking in an earlier one
    // does not add up. The cleared tables also mean that a layout without entries takes no room.
    m_nLegendTextHeight = vx::TruncatedProduct(m_fLegendTextScale, m_nTextHeight);
    m_nLegendTextWidth = vx::TruncatedProduct(m_fLegendTextScale, m_nTextWidth);
    BuildLegendEntries();
    m_anLegendRowItems.fill(0);
    m_anLegendRows.fill(0);
    m_anLegendColumnItems.fill(0);
    m_nLegendColumns = 0;
    m_anLegendHeight.fill(0);
    m_nLegendWidth = 0;
    m_nLegendColumnWidth = 0;
}

int PieChart::WidestLegendLabelWidth(int nPadX) {
    const CString widest = m_aszPointLabels.GetLabel(vx::GetWidestPointLabel(*this, TRUE));
    const TEXTMEASURE m{m_nLegendTextHeight, m_nLegendTextWidth, m_bLabelFontBold, m_bLabelFontItalic,
                        m_bLabelFontUnderline, m_strLabelFont,
                        widest, nPadX};
    return vx::MeasureTextWidth(*this, &m);
}

void PieChart::LayoutLegend(int nReserved) {
    if (m_nLegendStyle == vx::kRowLegendStyle && vx::LegendAtTopOrBottom(m_nLegendLocation)) {
        PackLegendRows(nReserved);
        return;
    }
    StartLegendLayout();
    const bool side = !vx::LegendAtTopOrBottom(m_nLegendLocation);
    auto entryWidth = [&] {
        const int e = WidestLegendLabelWidth(m_nLegendStyle == vx::kRowLegendStyle ? 5 : 1);
        return side ? std::max(e, vx::kLeastLegendColumnChars * m_nLegendTextWidth) : e;
    };
    // Columns beside the plot have a least width in characters, so short labels do not make them
    // too narrow; rows use the measured width as it is.
    int e = entryWidth();
    m_nLegendColumnWidth = e;
    const int c = RBaseEntFields::m_bShowLegend ? std::clamp(m_nLegendEntries, 0, vx::kLegendEntryRecords) : 0;
    // Hidden or empty legends end here with the heights and total width still zero from
    // StartLegendLayout.
    if (c == 0) return;
    if (!side) {
        const int w = m_rcPlot.right - m_rcPlot.left;
        int rows = 1;
        // The products are formed in 64 bits so that many wide entries cannot overflow an int.
        if (1LL * c * e < w) {
            m_anLegendRowItems[0] = c;
        } else if (w / 2 >= e && w > 0) {
            // Looks for the fewest rows whose joint width holds all entries: five entries of 300
            // in a width of 1000 need 1500, so two rows.
            int n = 1;
            while (n < vx::kMostLegendRows && 1LL * n * w < 1LL * c * e) ++n;
            rows = vx::DistributeLegendLines(c, n, m_anLegendRowItems.data(), vx::kLegendRowTable);
            // The first row's count sets the room for each entry; with three in it, 1000 / 3
            // leaves 333.
            FitLegendText(w / std::max(m_anLegendRowItems[0], 1));
        } else {
            // An entry wider than half the plot gets a row to itself, up to the size of the row
            // table, and the text is fitted to the full width.
            rows = std::min(c, vx::kLegendRowTable);
            std::fill_n(m_anLegendRowItems.begin(), rows, 1);
            FitLegendText(w);
        }
        m_anLegendRows[0] = rows;
        m_anLegendHeight[0] = rows * m_nLegendTextHeight * 2;
        return;
    }
    const int h = m_rcPlot.bottom - m_rcPlot.top;
    // Evaluated at each use, so the shrinking loop below sees the line height fall with the text.
    auto gap = [&] { return (m_nLegendStyle == vx::kRowLegendStyle ? 1 : 2) * m_nLegendTextHeight; };
    int columns = 1;
    if (1LL * c * gap() < h) {
        m_anLegendColumnItems[0] = c;
    } else {
        // The same search by height: 30 entries 20 apart need 600, so a height of 400 takes two
        // columns.
        int n = 1;
        while (n < vx::kMostLegendColumns && 1LL * n * h < 1LL * c * gap()) ++n;
        columns = vx::DistributeLegendLines(c, n, m_anLegendColumnItems.data(), vx::kLegendColumnTable);
        bool shrunk = false;
        // A text of no height fits nothing more: the shrinking ends there.
        while (1LL * m_anLegendColumnItems[0] * gap() > h && m_nLegendTextHeight > 0) {
            m_nLegendTextHeight = int(m_nLegendTextHeight * vx::kLegendShrinkStep);
            m_nLegendTextWidth = int(m_nLegendTextWidth * vx::kLegendShrinkStep);
            shrunk = true;
        }
        if (shrunk) {
            // Smaller text makes narrower entries, so the column width is measured again before
            // the total is formed.
            e = entryWidth();
            m_nLegendColumnWidth = e;
        }
    }
    m_nLegendColumns = columns;
    m_nLegendWidth = e * columns;
}

// Changes the legend's text height and width in place, so heights derived from them must be
// computed afterwards.
void PieChart::FitLegendText(int nAvailable) {
    const CString widest = m_aszPointLabels.GetLabel(vx::GetWidestPointLabel(*this, TRUE));
    vx::FitTextToWidth(*this, &m_nLegendTextHeight, &m_nLegendTextWidth, nAvailable, widest, 2, vx::kLabelFont);
}

// Lets the entries flow over the plot's width instead of giving each the width of the widest.
void PieChart::PackLegendRows(int) {
    StartLegendLayout();
    const int rows = RBaseEntFields::m_bShowLegend && m_nLegendEntries > 0
                         ? vx::FlowLegendRows(*this, m_rcPlot.right - m_rcPlot.left)
                         : 0;
    m_anLegendRows[0] = rows;
    m_anLegendHeight[0] = rows * m_nLegendTextHeight;
}

// The pie's own legend switch decides whether the legend takes room; the
// common one whether it has entries.
void PieChart::ReserveLegendRoom() {
    // The layout measures the plot before any edge moves. It runs even when the pie's legend is
    // switched off, so the entries are current either way. Every call that takes room moves the
    // edge again, so the plot has to be set anew before another.
    LayoutLegend(0);
    if (!m_bShowLegend) return;
    switch (m_nLegendLocation) {
    case vx::kLegendTop: m_rcPlot.top += m_anLegendHeight[0]; break;
    case vx::kLegendBottom: m_rcPlot.bottom -= m_anLegendHeight[0]; break;
    case vx::kLegendLeft: m_rcPlot.left += m_nLegendWidth; break;
    case vx::kLegendRight: m_rcPlot.right -= m_nLegendWidth; break;
    default: break;
    }
}

void PieChart::DrawPieLegend() {
    const vx::GdiCacheScope caches(*this);
    // The condition must stay the same as in LayoutLegend, or rows would be drawn at a different
    // height than was reserved.
    if (m_nLegendStyle == vx::kRowLegendStyle && vx::LegendAtTopOrBottom(m_nLegendLocation)) DrawLegendRows(0);
    else DrawLegend(0, 0);
}
