/*
 * Measures, arranges and draws the legend, and finds the widest subset and point labels for the
 * layout. GetLegendSymbol and the width helpers size the entries, and FlowLegendRows and
 * DistributeLegendLines spread them over rows or columns. DrawLegend and DrawLegendRows read those
 * counts back from the chart, turn each entry's number into a position and hand it to
 * DrawLegendItem, which paints sample and text and records the hot spot. The counts and entry
 * widths must therefore be in place before drawing. Texts pass through the same cut for measuring
 * and drawing, so the two agree.
 */
#include "render/legend_base.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "frame/rbase_ent.h"
#include "frame/table_annotation.h"
#include "render/image_frame.h"
#include "render/legend_pass.h"
#include "render/point_label_meter.h"
#include "render/symbol_samples.h"
#include "render/table_measure.h"
#include "render/text_sizes.h"
#include "render/titles.h"
#include "render/widest_number.h"

namespace vx {

namespace {

constexpr int kPieObjectType = 302;
constexpr int kMaxLegendLines = 30;  // rows of a block, columns of a side legend

bool IsLineSample(int code) { return (code >= 38 && code <= 44) || (code >= 87 && code <= 91); }

// Styles 1 to 5 put the text on the symbol's line; every other style puts
// it on the line below.
bool TextBesideSymbol(int style) { return style >= 1 && style <= 5; }

CString LegendLabel(const RBaseEntFields& chart, int nId, LPCSTR pszText) {
    // An explicit text wins over the stored label. Ids from kFirstExtraLegendId up index the extra
    // texts from 0, lower ones the subset labels.
    if (pszText) return CutLegendText(CString(pszText));
    if (nId < kFirstExtraLegendId) return CutLegendText(chart.m_aszSubsetLabels.GetLabel(nId));
    return CutLegendText(chart.m_aszExtraLegendText.GetAt(nId - kFirstExtraLegendId));
}

// Where slot `slot` (1-based) falls among lines holding counts[0..lines)
// entries: the 0-based line and the 1-based position in it; false beyond.
bool FindSlot(const int* counts, int lines, int slot, int* line, int* position) {
    // The scan stops at kMaxLegendLines even if the chart claims more lines.
    for (int i = 0; i < std::min(lines, kMaxLegendLines); ++i) {
        if (slot <= counts[i]) {
            *line = i;
            *position = slot;
            return true;
        }
        // A negative count is taken as 0; subtracting it would push the slot further on.
        slot -= std::max(counts[i], 0);
    }
    return false;
}

// Room that a table beside the plot takes from a side legend.
int SideTableRoom(const RBaseEntFields& chart, int location) {
    // Room is assigned, not summed: of several tables at this location the last one decides.
    int room = 0;
    for (int t = 0; t < kTableAnnotationCount; ++t)
        if (chart.TableTakesPart(t) && chart.m_anTableLocation[t] == location)
            room = chart.m_anTableWidth[t] + chart.m_anTableShadowX[t] + 3 * chart.m_nTextWidth;
    return room;
}

// Offset of a sample's drop shadow: 0.002 of the width one way, scaled by
// the aspect the other way; at least a pixel on an unscaled image.
POINT SampleShadowOffset(const RBaseEntFields& chart) {
    const float w = float(chart.m_nLogicalWidth);
    // A width of 1000 gives a base of 2; aspect 1.5 then yields (2, 3) and aspect 0.5 yields (4,
    // 2).
    const int base = int(0.002f * w);
    POINT d = chart.m_fAspect > 1.0f ? POINT{base, int(0.002f * w * chart.m_fAspect)}
                                     : POINT{int(0.002f * w / chart.m_fAspect), base};
    // Below a width of 500 the base truncates to 0, which would hide the shadow exactly under its
    // sample.
    if (chart.m_nLogicalWidth == chart.m_nImageWidth) d = {std::max<LONG>(d.x, 1), std::max<LONG>(d.y, 1)};
    return d;
}

void DrawEntrySample(RBaseEnt& chart, CDC* dc, const LEGENDENTRY& entry, int nId, int x, int y) {
    if (entry.nSymbol == kNoLegendSymbol) return;
    // The shadow is the same sample drawn first in colour 0 and shifted, so that the real sample
    // covers most of it.
    if (chart.m_nDataShadows && chart.m_nViewingStyle == 0) {
        const POINT d = SampleShadowOffset(chart);
        DrawSymbolSample(chart, dc, kSampleLegend, entry.nSymbol, x + d.x, y + d.y, 0, entry.bMonoSymbols,
                         entry.nPointType, entry.nMethod, entry.bHatched, entry.nHatch, 0, 0, FALSE, TRUE);
    }
    // The id is tested first so that a negative one is not used as an index.
    const BOOL shaded = nId >= 0 && chart.m_anShadedBarSeries.GetAt(nId) == 1;
    DrawSymbolSample(chart, dc, kSampleLegend, entry.nSymbol, x, y, entry.crColor, entry.bMonoSymbols,
                     entry.nPointType, entry.nMethod, entry.bHatched, entry.nHatch, entry.crOutline, 0, shaded,
                     FALSE);
}

}  // namespace

int LegendOffset(const RBaseEntFields& chart, int percent) {
    // A text width of 20 makes the full offset about 47, so 50 percent gives 23 after truncation.
    return int(float(chart.m_nTextWidth) / 0.425532f * float(percent) / 100.0f);
}

// The result is a view into the caller's text and must not outlive it; the CString overload below
// makes a copy.
std::string_view CutLegendText(std::string_view text) { return text.substr(0, kLegendTextLimit); }

CString CutLegendText(const CString& text) {
    const std::string_view cut = CutLegendText(TextOf(text));
    return CString(cut.data(), int(cut.size()));
}

int LegendTextWidth(const RBaseEntFields& chart, const CString& text, int padX) {
    const TEXTMEASURE measure{chart.m_nLegendTextHeight, chart.m_nLegendTextWidth, chart.m_bLabelFontBold,
                              chart.m_bLabelFontItalic, chart.m_bLabelFontUnderline, chart.m_strLabelFont, text,
                              padX};
    return MeasureTextWidth(chart, &measure);
}

int LegendSymbolWidth(const RBaseEntFields& chart, int nSymbol, BOOL bMarker) {
    const int w = chart.m_nLegendTextWidth;
    // Codes outside this range that are not line samples, 0 among them, get the same four
    // character widths as a normal symbol.
    if (nSymbol >= 1 && nSymbol <= 36) return chart.m_bCompactSymbols ? 2 * w : 4 * w;
    if (IsLineSample(nSymbol)) return LineSampleWidth(nSymbol, w, bMarker, chart.m_bRealLineSamples);
    return 4 * w;
}

int GetWidestSubsetLabel(RBaseEntFields& chart, BOOL bDataTableFont, BOOL bReturnIndex, BOOL bShownOnly) {
    // The index is reset before anything can fail, so without a measuring DC or font both the
    // index and the width come back as 0.
    chart.m_nWidestSubsetLabel = 0;
    const int h = bDataTableFont ? chart.m_nDataTableTextHeight : chart.m_nLegendTextHeight;
    const int w = bDataTableFont ? chart.m_nDataTableTextWidth : chart.m_nLegendTextWidth;
    CDC* dc = chart.m_pMeasureDC;
    HFONT font = dc ? CreateChartFont(chart, h, w, 0, 0, LabelFontWeight(chart), chart.m_bLabelFontItalic,
                                      chart.m_bLabelFontUnderline, FALSE, chart.m_nCharSet, OUT_CHARACTER_PRECIS,
                                      CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, FF_ROMAN, chart.m_strLabelFont)
                    : HFONT();
    if (!font) return 0;
    const HGDIOBJ old = dc->SelectObject(HGDIOBJ(font));
    // An empty subset list filters nothing: every subset then counts as shown.
    const bool filtered = bShownOnly && chart.m_anLegendSubsets.GetSize() > 0;
    int widest = 0;
    for (int i = 0; i < chart.m_nSubsets; ++i) {
        if (filtered && !chart.m_anLegendSubsets.Contains(UINT(i))) continue;
        const CString label = CutLegendText(chart.m_aszSubsetLabels.GetLabel(i));
        const int width = dc->GetTextExtent(label, label.GetLength()).cx;
        // The strict comparison leaves a tie with the lower index.
        if (width > widest) {
            widest = width;
            chart.m_nWidestSubsetLabel = i;
        }
    }
    // The old font goes back first, because GDI does not delete a font that is still selected into
    // a DC.
    dc->SelectObject(old);
    DeleteObject(font);
    if (bReturnIndex) return chart.m_nWidestSubsetLabel;
    // A zero font size reports no width, although the index has been found and stored by then.
    return h == 0 || w == 0 ? 0 : widest;
}

namespace {

// Measuring a cached label again looks at this many lines, while the full pass looks at all of
// them.
constexpr int kCachedLabelLines = 3;

struct WidestLine {
    int width = 0;
    std::string_view text;  // without the blank; empty while no line is wider than 0
};

// The widest of the text's first maxLines lines, split at the separator.
WidestLine WidestLineOf(const PointLabelMeter& meter, std::string_view label, char separator, int maxLines) {
    WidestLine widest;
    size_t start = 0;
    // Allowing start to equal the size gives a trailing separator its empty last line. For "ab,c"
    // start runs 0, 3, 5 and the loop ends after two lines.
    for (int line = 0; line < maxLines && start <= label.size(); ++line) {
        // A missing separator makes find return npos, which min turns into the end of the text.
        const size_t end = std::min(label.find(separator, start), label.size());
        const std::string_view text = label.substr(start, end - start);
        const int width = meter.Width(text);
        if (width > widest.width) widest = {width, text};
        start = end + 1;
    }
    return widest;
}

// The widest label so far: the first to reach the widest width.
struct WidestLabel {
    int index = -1;
    int width = 0;
    void Offer(int i, int w) {
        // The first offer is taken even at width 0, so the index is negative only if nothing was
        // offered; later ties change nothing.
        if (index < 0 || w > width) *this = {i, w};
    }
};

// What the full pass measures of a label: all of it, or its widest line.
class FullLabelWidth {
public:
    FullLabelWidth(const PointLabelMeter& meter, bool byLines, char separator)
        : meter_(meter), byLines_(byLines), separator_(separator) {}
    int operator()(std::string_view label) const {
        label = CutLegendText(label);
        // A text of n characters has at most n + 1 lines, so this limit lets every line through.
        return byLines_ ? WidestLineOf(meter_, label, separator_, int(label.size()) + 1).width : meter_.Width(label);
    }
    // Whether a generated label (prefix and number) is measured whole: it
    // holds no separator.
    bool Whole(std::string_view prefix) const {
        // A digit as separator would split the numbers themselves, so those labels have to be
        // measured one by one.
        const bool digit = separator_ >= '0' && separator_ <= '9';
        return !byLines_ || (!digit && prefix.find(separator_) == std::string_view::npos);
    }

private:
    // Only a reference is held, so the meter must outlive this object.
    const PointLabelMeter& meter_;
    bool byLines_;
    char separator_;
};

int DecimalDigits(int64_t n) { return int(std::to_string(n).size()); }

// The widest of the generated labels first..last - 1 from the digits'
// widths, where each label's width is provably the sum of its characters'
// (no cut, no separator, summable text); nothing otherwise.
std::optional<WidestLabel> WidestGeneratedLabel(const NCLabelArray& labels, const PointLabelMeter& meter,
                                                const FullLabelWidth& measure, int first, int last) {
    const std::string_view prefix = TextOf(labels.m_strPrefix);
    const std::optional<int> prefixWidth = meter.SummedWidth(prefix);
    // The last number has the most digits, so if it fits the text limit with the prefix, no label
    // of the range is cut.
    if (!prefixWidth || !measure.Whole(prefix) || int(prefix.size()) + DecimalDigits(last) > kLegendTextLimit)
        return std::nullopt;
    DigitWidths digits;
    for (int d = 0; d < 10; ++d) digits[size_t(d)] = meter.CharWidth(char('0' + d));
    // Label i shows the number i + 1.
    const WidestNumber widest = FindWidestNumber(digits, int64_t(first) + 1, last);
    return WidestLabel{int(widest.number - 1), *prefixWidth + widest.width + meter.CharWidth(' ')};
}

WidestLabel WidestOfAllLabels(const RBaseEntFields& chart, const PointLabelMeter& meter, bool byLines) {
    const NCLabelArray& labels = chart.m_aszPointLabels;
    const FullLabelWidth measure(meter, byLines, char(chart.m_chSeparator));
    const int points = std::max(chart.m_nPoints, 0);
    // Labels below this index are read from the store, the rest are numbers; the clamp keeps the
    // split within the points shown.
    const int generated = std::clamp(labels.FirstGenerated(), 0, points);
    WidestLabel widest;
    std::string scratch;
    // Labels that read empty show their numbers, as those beyond the stored ones do.
    auto offerNumbers = [&](int first, int last) {
        // The digit sum spares measuring each label of a long run; where it does not hold, the
        // loop below measures them singly.
        if (const auto numbers = WidestGeneratedLabel(labels, meter, measure, first, last)) {
            widest.Offer(numbers->index, numbers->width);
            return;
        }
        for (int i = first; i < last; ++i) widest.Offer(i, measure(AxisPointLabel(labels, i, scratch)));
    };
    labels.VisitStored(
        0, generated,
        [&](int i, const CString& text) {
            if (text.IsEmpty()) offerNumbers(i, i + 1);
            else widest.Offer(i, measure(TextOf(text)));
        },
        [&](int i, int count) { offerNumbers(i, i + count); });
    // The generated tail comes after the stored labels, so a stored label wins a tie with it.
    if (generated < points) offerNumbers(generated, points);
    return widest;
}

}  // namespace

std::string_view AxisPointLabel(const NCLabelArray& labels, int i, std::string& scratch) {
    // The returned view may point into scratch, so it holds only until scratch is used again or
    // goes away.
    const std::string_view text = labels.LabelText(i, scratch);
    if (!text.empty() || i < 0) return text;
    // With prefix "Item " and i = 4 the label reads "Item 5". The sum is done in 64 bits so the
    // highest index cannot overflow.
    scratch.assign(TextOf(labels.m_strPrefix));
    scratch += std::to_string(int64_t(i) + 1);
    return scratch;
}

int GetWidestPointLabel(RBaseEntFields& chart, BOOL bReturnIndex) {
    const bool byLines = !(chart.m_bAxesRotated || chart.m_nPointLabelLines == 0 || chart.m_bPointLabelsVertical ||
                           chart.m_bPointLabelsSlanted);
    // Each layout has its own cached index, and a negative value means not yet known. Code that
    // changes the labels or their font must make it negative again, or the old label goes on being
    // measured.
    int& cache = byLines ? chart.m_nWidestMultiLinePointLabel : chart.m_nWidestPointLabel;
    if (bReturnIndex && cache >= 0) return cache;
    const PointLabelMeter meter(chart);
    // Without a usable meter the index returned may still be negative, so callers have to allow
    // for that.
    if (!meter.Ready()) return bReturnIndex ? cache : 0;
    int width = 0;
    // A sample text stands in for all labels and leaves the cache alone, so an index asked for
    // here stays negative.
    if (!chart.m_strPointLabelSample.IsEmpty()) {
        width = meter.Width(TextOf(chart.m_strPointLabelSample));
    } else if (cache >= 0) {
        std::string scratch;
        const std::string_view label = CutLegendText(AxisPointLabel(chart.m_aszPointLabels, cache, scratch));
        if (byLines) {
            const WidestLine widest = WidestLineOf(meter, label, char(chart.m_chSeparator), kCachedLabelLines);
            width = widest.width;
            // The line text is stored only on this path; the full pass below leaves the member as
            // it was.
            chart.m_strWidestPointLabelLine =
                widest.width > 0 ? CString(widest.text.data(), int(widest.text.size())) + " " : CString();
        } else {
            width = meter.Width(label);
        }
    } else {
        const WidestLabel widest = WidestOfAllLabels(chart, meter, byLines);
        cache = widest.index;
        width = widest.width;
    }
    if (bReturnIndex) return cache;
    return chart.m_nPointLabelHeight == 0 || chart.m_nPointLabelWidth == 0 ? 0 : width;
}

int FlowLegendRows(RBaseEntFields& chart, int width) {
    const int t = chart.m_nLegendTextWidth;
    int x = 0, row = 0;
    for (int k = 0; k < chart.m_nLegendEntries; ++k) {
        const LEGENDENTRY& entry = chart.m_pLegendEntries[k];
        const int entryWidth = entry.nSymbolWidth + entry.nTextWidth + t;
        x += entryWidth;
        // The count test keeps an entry wider than the legend on an empty row instead of skipping
        // rows, and the last table row takes whatever is left. With width 200, t 10 and entry
        // widths of 80, two entries fit and the third opens row 1.
        if (x >= width - t && chart.m_anLegendRowItems[size_t(row)] > 0 && row + 1 < kLegendRowTable) {
            ++row;
            x = entryWidth;
        }
        // Counts are added to, not set, so the caller must clear the row table before each flow.
        ++chart.m_anLegendRowItems[size_t(row)];
        x += 2 * t;
    }
    // The result is at least 1, even without entries.
    return row + 1;
}

int DistributeLegendLines(int entries, int lines, int* counts, int capacity) {
    if (lines <= 0) return 0;
    // The share is rounded up: 7 entries on 3 lines give 3, 3, 1. Five on 4 lines give 2, 2, 1, so
    // fewer lines than asked for may be used.
    int left = entries, line = 0, previous = (entries + lines - 1) / lines;
    // Entries that do not fit within capacity lines are left out of the counts.
    while (left > 0 && line < capacity) {
        const int take = std::min(previous, left);
        counts[line++] = take;
        left -= take;
        previous = take;
    }
    return line;
}

int ColorScaleLabelStep(long long need, long long length) {
    constexpr int kMaxLabelStep = 49;
    if (need <= length) return 1;
    // Takes the smallest step that brings the need strictly below the length: 250 against 100
    // gives 125, then 83, so 3. If no step does, the result is 1.
    for (int k = 2; k <= kMaxLabelStep; ++k)
        if (need / k < length) return k;
    return 1;
}

RangeBounds SplitRangeText(const CString& text) {
    const int at = text.Find(kRangeJoin);
    if (at < 0) return {text, CString()};
    // sizeof counts the terminating zero of the join text, hence the 1 taken off to land just
    // behind it.
    return {text.Left(at), text.Mid(at + int(sizeof kRangeJoin) - 1)};
}

}  // namespace vx

int RBaseEnt::GetLegendSymbol(int nId, int, int* pnSymbol, COLORREF*, COLORREF*, BOOL*, int* pnSymbolWidth,
                              int* pnTextWidth, BOOL bMonoSymbols, LPCSTR pszText) {
    const int symbolWidth = vx::LegendSymbolWidth(*this, pnSymbol ? *pnSymbol : 0, bMonoSymbols);
    const int textWidth = vx::LegendTextWidth(*this, vx::LegendLabel(*this, nId, pszText), 0);
    if (pnSymbolWidth) *pnSymbolWidth = symbolWidth;
    if (pnTextWidth) *pnTextWidth = textWidth;
    // Text width 10, symbol 40 and label 70 make 130, the two extra characters being spacing.
    const int whole = 2 * m_nLegendTextWidth + textWidth + symbolWidth;
    // The maximum only grows here, so it has to be reset before a new legend is measured.
    m_nWidestLegendItem = std::max(m_nWidestLegendItem, whole);
    return whole;
}

void RBaseEnt::DrawLegend(int, int y) {
    const vx::LegendPass pass(*this);
    if (!pass.dc()) return;
    const int h = m_nLegendTextHeight;
    const int plotWidth = m_rcPlot.right - m_rcPlot.left;
    const int firstRow = m_anLegendRowItems[0];
    // The first row sets the cell width for all rows. A lone entry gets a third of the plot, and
    // the zero test avoids a division by 0.
    const int cw = firstRow == 1 ? int(double(plotWidth) / 3.0) : (firstRow > 0 ? plotWidth / firstRow : 0);
    const int leftRoom = vx::SideTableRoom(*this, VXTA_LEFTCENTER);
    const int rightRoom = vx::SideTableRoom(*this, VXTA_RIGHTCENTER);
    const int rows = m_anLegendRows[0];
    for (int k = 0; k < pass.Entries(); ++k) {
        const LEGENDENTRY& entry = pass.Entry(k);
        // A skipped entry still uses up its slot, since slots follow k, so the others keep their
        // places.
        if (entry.nSymbol == vx::kNoLegendSymbol) continue;
        const int slot = k + 1;
        int line = 0, position = 0;
        int x = 0, ey = 0;
        BOOL leftAlign = FALSE;
        if (m_nLegendLocation < vx::kLegendLeft) {
            if (!vx::FindSlot(m_anLegendRowItems.data(), rows, slot, &line, &position)) continue;
            leftAlign = m_anLegendRowItems[size_t(line)] == 1 && firstRow == 1;
            // Plot left 100, width 600 and three entries give cells of 200; position 2 lands at
            // 400, the middle of its cell.
            x = leftAlign ? m_rcPlot.left : m_rcPlot.left + position * cw - cw / 2;
            // y belongs to the last row, and earlier rows stack upwards from it two text heights
            // apart.
            ey = y - 2 * h * (rows - line - 1);
        } else {
            if (!vx::FindSlot(m_anLegendColumnItems.data(), m_nLegendColumns, slot, &line, &position)) continue;
            leftAlign = m_nLegendStyle == 1;
            ey = m_nLegendStyle == 0 ? m_rcPlot.top + 2 * h * position : m_rcPlot.top + h * position + h;
            const float colWidth = float(m_nLegendColumnWidth);
            const int halfText = m_nTextWidth / 2;
            if (m_nLegendLocation == vx::kLegendLeft) {
                const int offset = leftRoom + vx::LegendOffset(*this, m_nLeftLegendOffset);
                x = leftAlign ? int(float(line) * colWidth) + halfText + offset
                              : int((float(line) + 0.5f) * colWidth) + offset;
            } else {  // the right side, also for locations beyond the known ones
                // Right-hand columns are counted back from the image edge: with two columns of
                // 100, the first is centred 150 from the edge, before table room and offset.
                const int columnsRight = m_nLegendColumns - line;
                const int offset = vx::LegendOffset(*this, m_nRightLegendOffset);
                if (leftAlign) {
                    x = m_nLogicalWidth - halfText - rightRoom - int(float(columnsRight) * colWidth) - offset;
                    if (m_wObjectType == vx::kPieObjectType) x += m_nTextWidth;
                } else {
                    x = m_nLogicalWidth - rightRoom - int((float(columnsRight) - 0.5f) * colWidth) - offset;
                }
            }
        }
        DrawLegendItem(pass.dc(), x, ey, entry.nId, 0, 0, k, leftAlign, nullptr, 0);
    }
}

void RBaseEnt::DrawLegendRows(int y) {
    const vx::LegendPass pass(*this);
    if (!pass.dc()) return;
    const int h = m_nLegendTextHeight, w = m_nLegendTextWidth;
    const int rows = m_anLegendRows[0];
    int row = 0, position = 1, offset = 0;
    for (int k = 0; k < pass.Entries() && row < vx::kMaxLegendLines; ++k) {
        const LEGENDENTRY& entry = pass.Entry(k);
        // The x handed on is the middle of the sample, which DrawLegendItem expects in this row
        // style.
        const int x = m_rcPlot.left + offset + entry.nSymbolWidth / 2;
        const int ey = y + h - vx::Fraction(h, 0.1f) - (rows - row - 1) * h;
        DrawLegendItem(pass.dc(), x, ey, entry.nId, 0, 0, k, TRUE, nullptr, 0);
        // This advance equals the entry width plus gap used by FlowLegendRows; change both
        // together or rows will overrun their width.
        offset += entry.nSymbolWidth + entry.nTextWidth + 3 * w;
        if (++position > m_anLegendRowItems[size_t(row)]) {
            ++row;
            position = 1;
            offset = 0;
        }
    }
}

void RBaseEnt::DrawLegendItem(CDC* pDC, int x, int y, int nId, int, int, int nEntry, BOOL bLeftAlign,
                              LPCSTR pszText, int) {
    if (!pDC || nEntry < 0 || nEntry >= vx::FilledLegendEntries(*this)) return;
    const LEGENDENTRY& entry = m_pLegendEntries[nEntry];
    const CString text = vx::LegendLabel(*this, nId, pszText);
    const int h = m_nLegendTextHeight, w = m_nLegendTextWidth;
    const int halfSymbol = entry.nSymbolWidth / 2;
    const bool rowStyle = m_nLegendStyle == 1 && m_nLegendLocation < vx::kLegendLeft;
    // A left-aligned x is the symbol's left edge and is moved to its middle here; in the row style
    // it is the middle already.
    if (bLeftAlign && !rowStyle) x += halfSymbol;
    vx::DrawEntrySample(*this, pDC, entry, nId, x, y);

    const bool oneLine = vx::TextBesideSymbol(m_nLegendStyle);
    const bool centred = !oneLine && !bLeftAlign;
    const int textX = oneLine ? x + halfSymbol + w : (bLeftAlign ? x - halfSymbol : x);
    const int textY = oneLine ? y - 2 * h : y - h;
    pDC->SetTextAlign(UINT(centred ? TA_CENTER : TA_LEFT) | TA_TOP);
    // The shadow text goes first so that the real text lies on top.
    if (vx::ShadowsLabelText(*this)) {
        const COLORREF shadowText = m_nLegendStyle == 2 || m_nLegendStyle == 4 ? m_crGraphFore : m_crDeskFore;
        vx::DrawTextShadowColor(*this, pDC, shadowText, 0, textX, textY, text, text.GetLength());
    }
    pDC->TextOut(textX, textY, text, text.GetLength());

    // Only subsets get a hot spot; it covers the text, not the sample.
    if (!m_bSubsetHotSpots || nId >= vx::kFirstExtraLegendId) return;
    // Measured again with the padding of the alignment, so that a centred spot can be laid out
    // evenly around x.
    const int u = vx::LegendTextWidth(*this, text, centred ? 1 : 0);
    const int left = centred ? x - u / 2 : textX;
    m_aLegendHotSpots.Add(left, textY, left + u, textY + h, VXHS_SUBSET, nId, 0);
}
