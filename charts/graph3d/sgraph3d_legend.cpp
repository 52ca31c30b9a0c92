// The 3D chart's legends: the scatter's subsets with their markers or
// lines, the contour ranges "a to b" as entries or as a colour scale, and
// the host's extra items, laid out in columns beside the graph area or in
// rows above or below it, and drawn by the chart base's legend.
#include <algorithm>
#include <cmath>

#include "charts/graph3d/sgraph3d.h"
#include "graph2d/layout/legend_bands.h"
#include "platform/afx/gdi/cdc.h"
#include "render/export_number_text.h"
#include "render/gdi_cache_scope.h"
#include "render/legend_base.h"
#include "render/legend_pass.h"
#include "render/text_sizes.h"
#include "render/titles.h"
#include "render/truncated_product.h"
#include "vxgraphs.h"

namespace {

// With more entries than this both layouts stop at the zeroes StartLegendLayout set, so the legend
// takes no room from the plot. The colour scale is laid out before this test and is not held to
// it.
constexpr int kMostEntries = 60;
constexpr int kExtraRightAxis = 1000;

}  // namespace

// Decides what a legend id below kFirstExtraLegendId stands for: an index into the contour ranges
// when true, a subset number when false. Layout, labels, symbols and drawing all ask here, so they
// must see the same settings within one pass.
bool SGraph3D::ContourLegendApplies() const {
    const bool bands = m_n2DContour == VXCT_COLORSTOP || m_n2DContour == VXCT_COLORSBOTTOM || m_nCurPlotStyle == VXPS_CONTOUR;
    return bands && m_bContourLegend;
}

CString SGraph3D::LegendLabelOf(int nId) const {
    if (nId >= vx::kFirstExtraLegendId) return vx::CutLegendText(m_aszExtraLegendText.GetAt(nId - vx::kFirstExtraLegendId));
    return vx::CutLegendText(ContourLegendApplies() ? legendTexts_.GetLabel(nId) : m_aszSubsetLabels.GetLabel(nId));
}

// The layout runs first because it measures the plot before anything is taken off, and because it
// sets the width and height subtracted here. A legend that is switched off or empty leaves both at
// zero, and only the shadow depths are then removed, apart from the small gap at the bottom.
void SGraph3D::ReserveLegendArea() {
    LayoutLegend(m_rcPlot.right - m_rcPlot.left);
    switch (m_nLegendLocation) {
    case vx::kLegendLeft: m_rcPlot.left += m_nLegendWidth; break;
    case vx::kLegendRight: m_rcPlot.right -= m_nLegendWidth; break;
    case vx::kLegendTop: m_rcPlot.top += m_anLegendHeight[0]; break;
    case vx::kLegendBottom:
        m_rcPlot.bottom -= m_anLegendHeight[0];
        // A gap between graph and legend: with a legend text height of 20 it is 8 units.
        if (m_nBorderStyle != VXBS_SHADOW) m_rcPlot.bottom -= int(0.4f * float(m_nLegendTextHeight));
        break;
    default: break;
    }
    m_rcPlot.right -= m_nShadowDepthX;
    m_rcPlot.bottom -= m_nShadowDepthY;
}

// Text sizes are computed afresh from the chart's own text size, so shrinking done by an earlier
// layout does not add up. The zeroes also mean "no legend" to ReserveLegendArea and
// DrawContourLegend whenever a layout returns early.
void SGraph3D::StartLegendLayout() {
    m_nLegendTextHeight = vx::TruncatedProduct(m_fLegendTextScale, m_nTextHeight);
    m_nLegendTextWidth = vx::TruncatedProduct(m_fLegendTextScale, m_nTextWidth);
    m_anLegendRowItems.fill(0);
    m_anLegendRows.fill(0);
    m_anLegendColumnItems.fill(0);
    m_anLegendHeight.fill(0);
    m_nLegendColumns = 0;
    m_nLegendWidth = 0;
    m_nLegendColumnWidth = 0;
    RBaseEntFields::m_nLegendEntries = 0;
}

// Contour ranges when their legend applies; the host's own order for a
// scatter; extra items alone otherwise.
void SGraph3D::MakeLegendTexts() {
    legendTexts_.RemoveAll();
    legendOrder_.clear();
    if (ContourLegendApplies()) {
        MakeContourRangeTexts();
        for (int k = 0; k < legendTexts_.GetSize(); ++k) legendOrder_.push_back(k);
    } else if (m_nPolyMode == VXPD_SCATTER) {
        // An empty host list leaves the order empty, which BuildLegendEntries takes as every
        // subset.
        for (int k = 0; k < m_anLegendSubsets.GetSize(); ++k) legendOrder_.push_back(int(m_anLegendSubsets.GetAt(k)));
    } else {
        // The -1 names no subset and is skipped later, but it keeps the list from being empty.
        // Without it BuildLegendEntries would fall back to listing every subset.
        legendOrder_.push_back(-1);
    }
}

void SGraph3D::MakeContourRangeTexts() {
    // The interval is held in hundredths, so 250 gives ranges 2.5 wide. The negated test also
    // turns away NaN, and no texts are made then.
    const double d = m_dContourInterval / 100.0;
    if (!(d > 0.0) || !std::isfinite(d)) return;
    double start = vx::legend::FirstContourLevel(m_dYDataMin, d, m_bContourFromMinimum != FALSE);
    double end = m_dYDataMax;
    if (!m_bContourFromMinimum) {
        double whole = 0.0;
        // For a positive maximum this moves the end up to the next multiple of d: 22.5 with d = 5
        // has the fraction 0.5 and ends at 25. A maximum already on a multiple goes one whole step
        // further, 25 to 30.
        end = m_dYDataMax + d * (1.0 - std::fabs(std::modf(m_dYDataMax / d, &whole)));
    }
    const int mode = int(m_dContourRangeMode);
    // Mode 1 replaces the start, mode 2 the end and mode 3 both; any other mode keeps the values
    // derived from the data.
    if (mode == 1 || mode == 3) start = m_dContourStart;
    if (mode == 2 || mode == 3) end = m_dContourEnd;
    const char* format = m_szYFormat.data();
    for (int k = 0; k < vx::legend::kMaxContourBands; ++k) {
        // Each level is computed from the start rather than added to the last one, so rounding
        // errors do not build up.
        const double level = start + double(k) * d;
        // The negated comparison ends the loop on NaN as well. The second test ends it when d is
        // too small to change the level, as with a start of 1e17 and d = 1, which would otherwise
        // repeat one text up to the band limit.
        if (!(level <= end) || (k > 0 && level == start + double(k - 1) * d)) break;
        const std::string text = vx::PrintedNumber(format, level) + vx::kRangeJoin + vx::PrintedNumber(format, level + d);
        legendTexts_.Add(CString(text.c_str()));
    }
}

// Measures with the current legend text size, so it has to be called again after that size
// changes. Host texts for the colour scale replace all other labels in the measurement.
int SGraph3D::LegendEntryWidth() {
    const bool scale = ContourLegendApplies() && m_bContourColorLegend;
    int widest = 0;
    if (scale && m_aszContourLegendText.GetSize() > 0) {
        for (int k = 0; k < m_aszContourLegendText.GetSize(); ++k)
            widest = std::max(widest, vx::LegendTextWidth(*this, m_aszContourLegendText.GetLabel(k) + "     ", 0));
        return widest + m_nLegendTextWidth;
    }
    const int labels = ContourLegendApplies() ? legendTexts_.GetSize() : m_nSubsets;
    for (int k = 0; k < labels; ++k) widest = std::max(widest, vx::LegendTextWidth(*this, LegendLabelOf(k), 1));
    int longest = -1, longestLength = -1;
    // Only the extra text with the most characters is measured, the first one on a tie, not the
    // one that would come out widest in print.
    for (int k = 0; k < m_aszExtraLegendText.GetSize(); ++k)
        if (m_aszExtraLegendText.GetAt(k).GetLength() > longestLength) longestLength = m_aszExtraLegendText.GetAt(k).GetLength(), longest = k;
    if (longest >= 0)
        widest = std::max(widest, vx::LegendTextWidth(*this, LegendLabelOf(vx::kFirstExtraLegendId + longest), 1));
    // The scale writes the two bounds of a range separately, so half of an "a to b" text is
    // reserved plus one character: a widest text of 120 with characters of 10 gives 70.
    if (scale) return widest / 2 + m_nLegendTextWidth;
    if (!vx::LegendAtTopOrBottom(m_nLegendLocation)) widest = std::max(widest, vx::kLeastLegendColumnChars * m_nLegendTextWidth);
    return widest;
}

// Sets the counts and sizes that ReserveLegendArea and the drawing methods read. The entries must
// be built before the measuring and the distribution, which depend on their number and text
// widths.
void SGraph3D::LayoutLegend(int nWidth) {
    if (m_nLegendStyle == vx::kRowLegendStyle && vx::LegendAtTopOrBottom(m_nLegendLocation)) {
        LayoutLegendRows(nWidth);
        return;
    }
    StartLegendLayout();
    if (!RBaseEntFields::m_bShowLegend) return;
    MakeLegendTexts();
    BuildLegendEntries();
    const int e = LegendEntryWidth();
    m_nLegendColumnWidth = e;
    const int n = RBaseEntFields::m_nLegendEntries;
    if (ContourLegendApplies() && m_bContourColorLegend) {
        if (n < 1) return;
        if (vx::LegendAtTopOrBottom(m_nLegendLocation)) {
            // The scale at the top or bottom is a single row, one text height for the swatches and
            // one for the labels.
            m_anLegendRowItems[0] = n;
            m_anLegendRows[0] = 1;
            m_anLegendHeight[0] = 2 * m_nLegendTextHeight;
        } else {
            m_anLegendColumnItems[0] = n;
            m_nLegendColumns = 1;
            m_nLegendWidth = 2 * m_nLegendTextWidth + e;
        }
        return;
    }
    if (n < 1 || n > kMostEntries) return;
    if (vx::LegendAtTopOrBottom(m_nLegendLocation))
        LayoutLegendBlockRows(n, e);
    else
        LayoutLegendColumns(n, e);
}

// An entry needs two text heights. With a plot height of 400, a text height of 15 and 20 entries,
// 600 are needed, so the search stops at two columns (800). The products are 64 bits wide to keep
// them from overflowing.
void SGraph3D::LayoutLegendColumns(int n, int e) {
    const int h = m_rcPlot.bottom - m_rcPlot.top;
    const auto need = [&](int entries) { return 2LL * m_nLegendTextHeight * entries; };
    int columns = 1;
    if (need(n) < h) {
        m_anLegendColumnItems[0] = n;
    } else {
        int c = 1;
        while (c < vx::kMostLegendColumns && 1LL * h * c < need(n)) ++c;
        columns = vx::DistributeLegendLines(n, c, m_anLegendColumnItems.data(), vx::kLegendColumnTable);
        bool shrunk = false;
        // The column limit can leave the first column too tall; the text is then reduced until
        // that column fits or the height reaches zero.
        while (need(m_anLegendColumnItems[0]) > h && m_nLegendTextHeight > 0) {
            m_nLegendTextHeight = int(float(m_nLegendTextHeight) * vx::kLegendShrinkStep);
            m_nLegendTextWidth = int(float(m_nLegendTextWidth) * vx::kLegendShrinkStep);
            shrunk = true;
        }
        // Smaller text makes narrower entries, so the width is measured again. The local value and
        // the member change together, since the total below uses one and the drawing the other.
        if (shrunk) e = m_nLegendColumnWidth = LegendEntryWidth();
    }
    m_nLegendColumns = columns;
    m_nLegendWidth = columns * e;
}

// Puts entries of equal width e in rows. With a width of 500, e = 120 and 10 entries, 1200 are
// needed, so the search stops at three rows (1500).
void SGraph3D::LayoutLegendBlockRows(int n, int e) {
    const int w = m_rcPlot.right - m_rcPlot.left;
    int rows = 1;
    if (1LL * e * n < w) {
        m_anLegendRowItems[0] = n;
    } else {
        int r = 1;
        while (r < vx::kMostLegendRows && 1LL * w * r < 1LL * e * n) ++r;
        rows = vx::DistributeLegendLines(n, r, m_anLegendRowItems.data(), vx::kLegendRowTable);
        // The entry with the greatest text width, as recorded by BuildLegendEntries, stands for
        // all of them: if it fits its share of the first row, the others do too. The caller has
        // made sure that n is at least 1, so there is an entry to point at.
        const LEGENDENTRY* widest = std::max_element(m_pLegendEntries, m_pLegendEntries + n,
            [](const LEGENDENTRY& a, const LEGENDENTRY& b) { return a.nTextWidth < b.nTextWidth; });
        const CString sample = LegendLabelOf(widest->nId);
        vx::FitTextToWidth(*this, &m_nLegendTextHeight, &m_nLegendTextWidth, w / std::max(m_anLegendRowItems[0], 1),
                           sample, 2, vx::kLabelFont);
    }
    m_anLegendRows[0] = rows;
    // Computed after the fitting, so it uses the reduced text height. Two text heights a row match
    // the offset in DrawLegend.
    m_anLegendHeight[0] = rows * 2 * m_nLegendTextHeight;
}

void SGraph3D::LayoutLegendRows(int) {
    StartLegendLayout();
    if (!RBaseEntFields::m_bShowLegend) return;
    MakeLegendTexts();
    BuildLegendEntries();
    const int n = RBaseEntFields::m_nLegendEntries;
    if (n < 1 || n > kMostEntries) return;
    const int rows = vx::FlowLegendRows(*this, m_rcPlot.right - m_rcPlot.left);
    m_anLegendRows[0] = rows;
    // These rows are one text height each, unlike the block rows, and DrawLegendRows counts them
    // the same way.
    m_anLegendHeight[0] = rows * m_nLegendTextHeight;
}

// The entries follow the order list (the subsets or ranges it names, in its
// order), or every subset; the host's extra items come after them.
void SGraph3D::BuildLegendEntries() {
    RBaseEntFields::m_nLegendEntries = 0;
    m_nColorCounter = 0;
    if (!m_pLegendEntries) return;
    const BOOL mono = m_nViewingStyle == VXVS_MONOSYMBOL;
    const int listed = ContourLegendApplies() ? legendTexts_.GetSize() : m_nSubsets;
    // Label and symbol are worked out before the room in the entry array is checked, so an entry
    // that no longer fits is dropped but has still passed through GetLegendSymbol.
    const auto add = [&](int id, int pointType, int method) {
        int symbol = 0, symbolWidth = vx::kLegendSymbolWidthPreset, textWidth = vx::kLegendTextWidthPreset;
        COLORREF color = 0, outline = 0;
        BOOL flag = FALSE;
        const CString text = LegendLabelOf(id);
        GetLegendSymbol(id, 0, &symbol, &color, &outline, &flag, &symbolWidth, &textWidth, mono, text);
        if (RBaseEntFields::m_nLegendEntries >= vx::kLegendEntryRecords) return;
        m_pLegendEntries[RBaseEntFields::m_nLegendEntries++] =
            LEGENDENTRY{id, symbol, color, mono, pointType, method, flag, 0, outline, 0, symbolWidth, textWidth, 0};
    };
    const bool ordered = !legendOrder_.empty();
    const int m = ordered ? int(legendOrder_.size()) : listed;
    for (int k = 0; k < m; ++k) {
        const int s = ordered ? legendOrder_[size_t(k)] : k;
        // Drops the -1 placeholder as well as host numbers outside the subsets or ranges.
        if (s < 0 || s >= listed) continue;
        add(s, int(m_anSubsetPointTypes.GetAt(s)), m_nCurPlotStyle);
    }
    if (m_bShowAnnotations)
        for (int i = 0; i < m_anExtraLegendTypes.GetSize(); ++i) add(vx::kFirstExtraLegendId + i, 0, 0);
}

// Chooses the kind of symbol, then its colour and number, stores them through whichever pointers
// are not null, and hands the same pointers to the chart base, whose result is returned. Extra
// items are recognised first because their ids do not index the subset arrays.
int SGraph3D::GetLegendSymbol(int nId, int nAxis, int* pnSymbol, COLORREF* pcrColor, COLORREF* pcrOutline,
                              BOOL* pbHatched, int* pnSymbolWidth, int* pnTextWidth, BOOL bMonoSymbols, LPCSTR pszText) {
    enum class Kind { kMarkers, kLine, kBox, kExtra };
    Kind kind = Kind::kBox;
    const bool extra = nId >= vx::kFirstExtraLegendId;
    if (extra) {
        kind = Kind::kExtra;
    } else if (m_nPolyMode == VXPD_SCATTER && !ContourLegendApplies()) {
        // A scatter can mix two styles: subsets in the comparison list take the comparison style,
        // the others the plot style. Styles 0 and 2 give markers, 1 a line, and the rest a box.
        const int style = m_aComparisonSubsets.Contains(UINT(nId)) ? m_nCurComparisonStyle : m_nCurPlotStyle;
        kind = style == 0 || style == 2 ? Kind::kMarkers : style == 1 ? Kind::kLine : Kind::kBox;
    }
    const bool mono = m_nViewingStyle != VXVS_COLOR;
    // Black on every background but black itself, where it is white.
    const COLORREF onBack = m_crGraphBack != 0 ? RGB(0, 0, 0) : RGB(255, 255, 255);
    COLORREF color = 0, outline = m_crGraphFore;
    const int item = nId - vx::kFirstExtraLegendId;
    // In the monochrome styles the comma expressions call NextSubsetColor and drop its result, so
    // markers and lines still use up a turn while being drawn in the contrast colour. Extra items
    // take no turn and keep colour 0.
    if (!mono) color = extra ? COLORREF(m_acrExtraLegendColors.GetAt(item)) : COLORREF(m_acrSubsetColors.GetAt(nId));
    else if (kind == Kind::kMarkers) color = (NextSubsetColor(), onBack);
    else if (kind == Kind::kLine) color = outline = (NextSubsetColor(), onBack);
    else if (!extra) color = NextSubsetColor();
    int symbol = 0;
    switch (kind) {
    case Kind::kMarkers: {
        const int type = int(m_anSubsetPointTypes.GetAt(nId));
        // The line width picks the group of marker symbols: type 3 becomes 16 at width 0, 28 at
        // width 2 and 4 otherwise.
        symbol = type + (m_nLineWidth == 0 ? 13 : m_nLineWidth == 2 ? 25 : 1);
        break;
    }
    case Kind::kLine: {
        const int type = int(m_anSubsetLineTypes.GetAt(nId));
        // Line types below 7 and those from 7 up lie in separate symbol groups: type 4 becomes 42,
        // type 7 becomes 85.
        symbol = type + (type < 7 ? 38 : 78);
        break;
    }
    case Kind::kExtra: {
        const int type = int(m_anExtraLegendTypes.GetAt(item));
        // Types from 1000 up are brought back to the plain symbol number, 1004 to 4, while 999
        // stays as it is.
        symbol = type > kExtraRightAxis - 1 ? type - kExtraRightAxis : type;
        break;
    }
    case Kind::kBox: break;
    }
    if (pnSymbol) *pnSymbol = symbol;
    if (pcrColor) *pcrColor = color;
    if (pcrOutline) *pcrOutline = outline;
    if (pbHatched) *pbHatched = FALSE;
    return RBaseEnt::GetLegendSymbol(nId, nAxis, pnSymbol, pcrColor, pcrOutline, pbHatched, pnSymbolWidth, pnTextWidth,
                                     bMonoSymbols, pszText);
}

void SGraph3D::DrawLegendItem(CDC* pDC, int x, int y, int nId, int nReserved1, int nReserved2, int nEntry,
                              BOOL bLeftAlign, LPCSTR, int nReserved3) {
    // The text passed in is ignored; the label is looked up by id so that contour ranges and extra
    // items show their own. The local string has to outlive the base call, which receives a
    // pointer into it.
    const CString text = LegendLabelOf(nId);
    RBaseEnt::DrawLegendItem(pDC, x, y, nId, nReserved1, nReserved2, nEntry, bLeftAlign, text, nReserved3);
}

// At the top and bottom the caller's y is replaced by one derived from the plot rectangle, which
// must already have been reduced by ReserveLegendArea. With a plot bottom of 300, text height 20,
// shadow 4 and two rows, y is 300 + 10 + 4 + 80 = 394.
void SGraph3D::DrawLegend(int nPassed, int y) {
    if (m_nLegendLocation == vx::kLegendTop) y = m_rcPlot.top;
    if (m_nLegendLocation == vx::kLegendBottom)
        y = m_rcPlot.bottom + m_nLegendTextHeight / 2 + m_nShadowDepthY + 2 * m_nLegendTextHeight * m_anLegendRows[0];
    RBaseEnt::DrawLegend(nPassed, y);
}

// As in DrawLegend, but with one text height a row: the same numbers give 354.
void SGraph3D::DrawLegendRows(int y) {
    if (m_nLegendLocation == vx::kLegendTop) y = m_rcPlot.top;
    if (m_nLegendLocation == vx::kLegendBottom)
        y = m_rcPlot.bottom + m_nLegendTextHeight / 2 + m_nShadowDepthY + m_nLegendTextHeight * m_anLegendRows[0];
    RBaseEnt::DrawLegendRows(y);
}

// The row style test repeats the one in LayoutLegend, because rows flowed by LayoutLegendRows have
// a different height from those DrawLegend expects. Change the two together.
void SGraph3D::DrawChartLegend() {
    if (!RBaseEntFields::m_bShowLegend) return;
    if (ContourLegendApplies() && m_bContourColorLegend)
        DrawContourLegend();
    else if (m_nLegendStyle == vx::kRowLegendStyle && vx::LegendAtTopOrBottom(m_nLegendLocation))
        DrawLegendRows(0);
    else
        DrawLegend(0, 0);
}

namespace {

// The colour scale of the contour ranges: a swatch per range stacked up
// beside the graph area or in a row above or below it, labelled with the
// lower bounds (every t-th when crowded) and the top range's upper bound.
class ColorScale {
public:
    // Copies the text sizes and the number of ranges, so it must be constructed after the layout
    // has settled them, and serves a single Draw.
    ColorScale(SGraph3D& chart, CDC* dc)
        : c_(chart),
          dc_(dc),
          n_(chart.ContourRangeTexts().GetSize()),
          h_(chart.m_nLegendTextHeight),
          w_(chart.m_nLegendTextWidth),
          side_(!vx::LegendAtTopOrBottom(chart.m_nLegendLocation)),
          hostTexts_(chart.m_aszContourLegendText.GetSize() > 0) {}

    void Draw() {
        if (n_ < 1) return;
        const RECT& plot = c_.m_rcPlot;
        const int width = plot.right - plot.left;
        const long long space = side_ ? plot.bottom - plot.top - 2 * h_ : int(0.9f * float(width));
        // The swatches share the space evenly: a plot height of 420 with text height 10 and 8
        // ranges gives 400 / 8 = 50 each. Draw has returned by now if there are no ranges, so the
        // division is defined.
        s_ = side_ ? (plot.bottom - plot.top - 2 * h_) / n_ : int(0.9f * float(width)) / n_;
        const long long need = 1LL * n_ * (side_ ? h_ : c_.m_nLegendColumnWidth);
        step_ = hostTexts_ ? 1 : vx::ColorScaleLabelStep(need, space);
        dc_->SetBkMode(TRANSPARENT);
        vx::SelectTextColor(c_, dc_, c_.m_crDeskFore);
        // Goes through the legend entries, not the ranges, so the entry order decides the
        // stacking; entries whose id is not a range, such as extra items, get no swatch.
        for (int k = 0; k < c_.m_nLegendEntries; ++k) {
            const int level = c_.m_pLegendEntries[k].nId;
            if (level >= 0 && level < n_) DrawLevel(level);
        }
    }

private:
    struct Labels {
        CString lower, upper;
    };
    // A host text is one label for the whole range, so its upper bound stays empty. Otherwise the
    // bounds are taken back out of the range text.
    Labels LabelsOf(int level) const {
        if (hostTexts_) return {vx::CutLegendText(c_.m_aszContourLegendText.GetLabel(level)), CString()};
        const vx::RangeBounds bounds = vx::SplitRangeText(c_.ContourRangeTexts().GetLabel(level));
        return {bounds.lower, bounds.upper};
    }

    void DrawLevel(int level) {
        const COLORREF color =
            c_.m_nViewingStyle != VXVS_COLOR ? c_.m_acrSubsetGrays.GetAt(level) : c_.m_acrSubsetColors.GetAt(level);
        c_.SelectCachedBrush(dc_, color);
        c_.SelectCachedPen(dc_, PS_SOLID, 1, color);
        const bool last = level == n_ - 1;
        // With a step of 3 and 8 ranges, levels 0, 3, 6 and also 7 are labelled, as the last one
        // carries the upper bound.
        const bool labelled = step_ == 1 || counter_ % step_ == 0 || last;
        if (side_)
            DrawSideSwatch(level, last, labelled);
        else
            DrawRowSwatch(level, last, labelled);
        ++j_;
        ++counter_;
    }

    void DrawSideSwatch(int level, bool last, bool labelled) {
        const bool left = c_.m_nLegendLocation == vx::kLegendLeft;
        const int tw = c_.m_nTextWidth, column = c_.m_nLegendColumnWidth;
        // The offsets are percentages of the chart's character width, added from the left edge or
        // taken off from the right one.
        const int x0 = left ? column - tw + tw * c_.m_nLeftLegendOffset / 100
                            : c_.m_nLogicalWidth - column - int(0.5f * float(w_)) - tw * c_.m_nRightLegendOffset / 100;
        // Swatches grow upward from one text height above the plot bottom: with bottom 420, text
        // height 10 and size 50 the first spans 360 to 410 and the next 310 to 360.
        const int b = c_.m_rcPlot.bottom - h_ - j_ * s_;
        dc_->Rectangle(x0, b - s_, x0 + int(2.5f * float(w_)), b);
        if (!labelled) return;
        dc_->SetTextAlign(UINT(left ? TA_RIGHT : TA_LEFT) | TA_TOP);
        const int x = left ? x0 - w_ : x0 + int(3.5f * float(w_));
        const Labels labels = LabelsOf(level);
        // Compares with the previous labelled swatch. At a distance of 6 and a text height of 10,
        // 6 is not above 8, so with a step of 2 or more the last range leaves out its lower bound,
        // which would run into the label below.
        const bool roomy = previousY_ - b > int(0.8f * float(h_));
        if (!last || roomy || step_ < 2) {
            Write(x, b, labels.lower);
            // The distance between the first two labels written is kept, and it places the upper
            // bound above the last label when there is room.
            if (lastLabelY_ != kNone && spacing_ == 0) spacing_ = lastLabelY_ - b;
            lastLabelY_ = b;
        }
        previousY_ = b;
        if (!last || hostTexts_) return;
        Write(x, roomy ? lastLabelY_ - spacing_ : b - h_, labels.upper);
    }

    void DrawRowSwatch(int level, bool last, bool labelled) {
        const RECT& plot = c_.m_rcPlot;
        const int width = plot.right - plot.left, shadow = c_.m_nShadowDepthY;
        const int y = c_.m_nLegendLocation == vx::kLegendTop ? plot.top + int(0.8f * float(h_))
                                                              : plot.bottom + shadow / 3 + shadow + 2 * h_;
        // The start at 5% of the width centres the row, which Draw limits to 90%.
        const int x = plot.left + j_ * s_ + c_.m_nShadowDepthX + int(0.05f * float(width));
        dc_->Rectangle(x, y - 2 * h_, x + s_, y - h_);
        if (!labelled) return;
        const bool top = c_.m_nLegendLocation == vx::kLegendTop;
        dc_->SetTextAlign(TA_CENTER | (top ? TA_BOTTOM : TA_TOP));
        const int textY = top ? y - 2 * h_ : y - h_;
        const Labels labels = LabelsOf(level);
        // With labels skipped, the last swatch shows only its upper bound, so that its two labels
        // do not crowd each other.
        if (!last || step_ < 2) Write(x - w_, textY, labels.lower);
        if (last && !hostTexts_) Write(x + s_ - w_, textY, labels.upper);
    }

    void Write(int x, int y, const CString& text) {
        if (text.IsEmpty()) return;
        // The shadow goes first so that the text lies over it.
        if (vx::ShadowsLabelText(c_)) vx::DrawTextShadow(c_, dc_, x, y, text, text.GetLength());
        dc_->TextOut(x, y, text, text.GetLength());
    }

    static constexpr int kNone = -(1 << 30);
    SGraph3D& c_;
    CDC* dc_;
    const int n_, h_, w_;
    const bool side_, hostTexts_;
    int s_ = 0, step_ = 1, j_ = 0, counter_ = 0;
    // previousY_ starts far below the chart, so the first label always counts as having room;
    // kNone marks that no label has been written yet.
    int previousY_ = 1 << 30, lastLabelY_ = kNone, spacing_ = 0;
};

}  // namespace

void SGraph3D::DrawContourLegend() {
    const vx::LegendPass pass(*this);
    // Both counts are zero when the layout found nothing to show, and nothing is drawn then.
    if (!pass.dc() || (m_anLegendRowItems[0] < 1 && m_anLegendColumnItems[0] < 1)) return;
    const vx::GdiCacheScope caches(*this);
    ColorScale(*this, pass.dc()).Draw();
}
