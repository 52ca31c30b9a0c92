// The measuring steps of a layout call: character sizes, the X title line,
// the number formats and the margin record, that is the room the tick
// labels, ticks and titles take on each side of the plotting area.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "graph2d/layout/label_font_size.h"
#include "graph2d/layout/layout_margins.h"
#include "graph2d/layout/linear_x_axis.h"
#include "graph2d/layout/linear_y_axis.h"
#include "graph2d/layout/number_format_parts.h"
#include "graph2d/model/base_grph.h"
#include "render/legend_base.h"
#include "render/text_sizes.h"
#include "render/truncated_product.h"

using namespace vx::margins;

namespace {

// A title of 18 characters or more gets a line of its own, and XLabelRowRoom then counts that line
// in the data table modes too.
constexpr int kTitleLineLength = 18;
constexpr int kFamilySwiss = 16;

// What an axis style shows (styles outside the table show nothing).
bool LabelsMeasured(int style) { return style == 0 || style == 2; }
// Style 6 reserves title room on a Y axis but not on an X axis, which is why the two tests are
// separate.
bool YTitleRoom(int style) { return style == 0 || style == 1 || style == 4 || style == 6; }
bool XTitleRoom(int style) { return style == 0 || style == 1 || style == 4; }
bool CountsForDecimals(int style) { return style == 0 || style == 2 || style == 4 || style == 6; }

// Splits one axis format into the lengths and decimals the label measuring needs. The decimals
// found here are the baseline that MeasureYLabelWidths subtracts from the decimals in use.
void ApplyFormat(const NCString& format, char separator, int& prefix, int& suffix, BOOL& thousands, int& decimals) {
    const vx::NumberFormatParts parts = vx::ParseNumberFormat(format.GetString(), separator);
    prefix = parts.prefixLength;
    suffix = parts.suffixLength;
    thousands = FALSE;
    decimals = parts.minDecimals;
}

constexpr int kFewestCutCharacters = 4;

int FontWeight(BOOL bold, int boldWeight) { return bold ? boldWeight : vx::kWeightNormal; }

// Width of a text in a font on the measuring DC, 0 without a DC.
int ExtentWidth(const BaseGrph& g, HFONT font, const CString& text) {
    if (!g.m_pMeasureDC || !font) return 0;
    const HGDIOBJ old = g.m_pMeasureDC->SelectObject(HGDIOBJ(font));
    const int width = g.m_pMeasureDC->GetTextExtent(text).cx;
    // The previous font goes back before returning, because the caller deletes its font and GDI
    // must not be asked to delete one that is still selected.
    g.m_pMeasureDC->SelectObject(old);
    return width;
}

// The point labels in the axis label font.
void SetPointLabelSize(BaseGrph& g) {
    g.m_nPointLabelHeight = vx::LabelFontHeight(g);
    g.m_nPointLabelWidth = vx::LabelFontWidth(g);
}

// The height of a title font's glyphs: its cell without the internal
// leading, which no plain text inks.
int TitleInkHeight(const BaseGrph& g, int height, int width) {
    // A result of 0, here or when the font or its metrics cannot be had, leaves TurnedTitleRoom
    // with its two character widths.
    if (!g.m_pMeasureDC) return 0;
    const HFONT font = vx::CreateChartFont(g, height, width, 0, 0, FontWeight(g.m_bLabelFontBold, vx::kWeightBold),
                                           g.m_bLabelFontItalic, g.m_bLabelFontUnderline, FALSE, g.m_nCharSet,
                                           OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, PROOF_QUALITY, FF_ROMAN,
                                           g.m_strLabelFont);
    if (!font) return 0;
    const HGDIOBJ old = g.m_pMeasureDC->SelectObject(HGDIOBJ(font));
    TEXTMETRIC metrics{};
    const bool measured = g.m_pMeasureDC->GetTextMetrics(&metrics);
    g.m_pMeasureDC->SelectObject(old);
    DeleteObject(font);
    return measured ? int(metrics.tmHeight - metrics.tmInternalLeading) : 0;
}

// Room for a turned title beside its axis: two title characters, or the
// title's glyphs across where they are wider, as in small images, whose
// whole-unit character widths fall far below the text height.
int TurnedTitleRoom(const BaseGrph& g, const BaseGrph::LayoutCharSizes& c) {
    // Dividing by the aspect turns a vertical extent into horizontal units. An ink height of 14 at
    // aspect 1 with a title width of 5 reserves 14, not 10, and rounding up keeps the last part of
    // a glyph inside the room.
    const int across = int(std::ceil(float(c.titleInkHeight) / g.m_fAspect));
    return std::max(2 * c.titleWidth, across);
}

}  // namespace

// Runs first in a layout call. The sizes are taken once and every pass reuses them, so they don't
// follow the point label font when the passes shrink that.
BaseGrph::LayoutCharSizes BaseGrph::MeasureLayoutCharSizes() {
    LayoutCharSizes sizes;
    sizes.labelWidth = vx::LabelFontWidth(*this);
    sizes.titleHeight = vx::TruncatedProduct(m_fAxisTitleScale, m_nTextHeight);
    sizes.titleWidth = vx::TruncatedProduct(m_fAxisTitleScale, m_nTextWidth);
    // Without a measuring DC the scaled widths and title height are still set, while the two
    // measured heights keep their initial values.
    if (!m_pMeasureDC) return sizes;
    sizes.titleInkHeight = TitleInkHeight(*this, sizes.titleHeight, sizes.titleWidth);
    const HFONT font = vx::CreateChartFont(*this, vx::LabelFontHeight(*this),
                                           sizes.labelWidth, 0, 0, FontWeight(m_bLabelFontBold, vx::kWeightBold),
                                           m_bLabelFontItalic, m_bLabelFontUnderline, FALSE, m_nCharSet, 0, 0, 0,
                                           kFamilySwiss, m_strLabelFont);
    // If the font cannot be created, the text is measured in whatever font the DC already holds,
    // and there is nothing to restore or delete.
    const HGDIOBJ old = font ? m_pMeasureDC->SelectObject(HGDIOBJ(font)) : nullptr;
    sizes.labelHeight = m_pMeasureDC->GetTextExtent("100", 4).cy;  // the terminating zero is measured too
    if (font) {
        m_pMeasureDC->SelectObject(old);
        DeleteObject(font);
    }
    return sizes;
}

// Called once per layout call and not once per pass. The left and right label entries therefore
// carry over, which is how widths measured late in one pass reach the placing steps of the next.
void BaseGrph::ClearLayoutMargins() {
    m_anLayoutMargins.fill(0);
    m_anLegendHeight.fill(0);
    m_anXLabelMargins.fill(0);
    m_bXTitleOwnLine = FALSE;
}

void BaseGrph::DecideXTitleLine() {
    if (m_bHistogram) {
        // On a histogram the first axis's Y label is the text whose length decides, and rotated
        // axes make no difference. The flag was reset by ClearLayoutMargins, so that call has to
        // come first.
        m_bXTitleOwnLine = m_astrYLabel[0].GetLength() >= kTitleLineLength;
    } else {
        m_bXTitleOwnLine = m_strXLabel.GetLength() >= kTitleLineLength && !m_bAxesRotated;
    }
}

void BaseGrph::ParseNumberFormats() {
    const char c = char(m_chSeparator);
    for (size_t a = 0; a < m_astrYFormat.size(); ++a) {
        ApplyFormat(m_astrYFormat[a], c, m_anYPrefixLength[a], m_anYSuffixLength[a], m_abYThousands[a],
                    m_anYMinDecimals[a]);
        ApplyFormat(m_astrRightYFormat[a], c, m_anRightYPrefixLength[a], m_anRightYSuffixLength[a],
                    m_abRightYThousands[a], m_anRightYMinDecimals[a]);
    }
    ApplyFormat(m_strXFormat, c, m_nXPrefixLength, m_nXSuffixLength, m_bXThousands, m_nXMinDecimals);
    ApplyFormat(m_strTopXFormat, c, m_nTopXPrefixLength, m_nTopXSuffixLength, m_bTopXThousands, m_nTopXMinDecimals);
    // The extra X axes are parsed for the scientific object type only; for other types their
    // strings and lengths stay as they were.
    if (m_wObjectType != VXOT_SGRAPH) return;
    for (size_t i = 0; i < m_aExtraXAxis.size(); ++i) {
        // The length is capped at 16, so a format that fills the field without a terminating zero
        // is not read past its end.
        m_astrExtraXFormat[i] = CString(m_aExtraXAxis[i].szFormat, int(strnlen(m_aExtraXAxis[i].szFormat, 16)));
        m_astrExtraTopXFormat[i] =
            CString(m_aExtraTopXAxis[i].szFormat, int(strnlen(m_aExtraTopXAxis[i].szFormat, 16)));
        ApplyFormat(m_astrExtraXFormat[i], c, m_anExtraXPrefixLength[i], m_anExtraXSuffixLength[i],
                    m_abExtraXThousands[i], m_anExtraXMinDecimals[i]);
        ApplyFormat(m_astrExtraTopXFormat[i], c, m_anExtraTopXPrefixLength[i], m_anExtraTopXSuffixLength[i],
                    m_abExtraTopXThousands[i], m_anExtraTopXMinDecimals[i]);
    }
}

// Fills the entries that stay the same through the passes: titles and ticks of the Y axes, and
// whether their decimals are tracked. With rotated axes the left Y axis uses the top X entries and
// the right Y axis the bottom ones, so the same flags fill different margins.
void BaseGrph::ReserveYTitleAndTickRoom(LayoutMeasures& m) {
    if (m_nActiveGraphTableMode == 1) return;
    const int shown = ShownAxisCount();
    // Two index spaces meet here: the styles go by axis number, the side flags by shown position.
    // The lookup through m_aShownAxes joins them, and an axis without this side is not tested at
    // all.
    auto anyStyle = [&](const std::array<int, 6>& styles, const vx::ByShownPosition<BOOL>& has, bool (*test)(int)) {
        for (int k = 0; k < shown; ++k) {
            const size_t a = m_aShownAxes.GetAt(k);
            if (has[vx::ShownPos(k)] && test(styles[a])) return true;
        }
        return false;
    };
    const int quarterTick = vx::TruncatedProduct(0.6f, m_nTextHeight);
    // Rotated axes take their style from the first shown axis alone; axis 0 stands in when none is
    // shown.
    const int firstAxis = shown > 0 ? int(m_aShownAxes.GetAt(0)) : 0;
    if (m_bAnyLeftY) {
        if (!m_bAxesRotated) {
            if (anyStyle(m_anYAxisStyle, m_abHasLeftY, YTitleRoom))
                m_anLayoutMargins[kLeftTitle] = TurnedTitleRoom(*this, m.chars);
            // LabelsChanged compares the decimal spread of a side between passes only when this
            // flag is set.
            m.leftTracksDecimals = anyStyle(m_anYAxisStyle, m_abHasLeftY, CountsForDecimals);
        } else {
            const int style = m_anYAxisStyle[size_t(firstAxis)];
            if (XTitleRoom(style)) m_anXLabelMargins[kTopTitle] = m.chars.titleHeight;
            m_anXLabelMargins[kTopTicks] = quarterTick;
            if (LabelsMeasured(style)) m_anXLabelMargins[kTopLabels] = m_nTextHeight;
        }
        m_anLayoutMargins[kLeftTicks] = m_nTextWidth;
    }
    if (m_bAnyRightY) {
        if (!m_bAxesRotated) {
            if (anyStyle(m_anRightYAxisStyle, m_abHasRightY, YTitleRoom))
                m_anLayoutMargins[kRightTitle] = TurnedTitleRoom(*this, m.chars);
            m.rightTracksDecimals = anyStyle(m_anRightYAxisStyle, m_abHasRightY, CountsForDecimals);
        } else {
            const int style = m_anRightYAxisStyle[size_t(firstAxis)];
            if (XTitleRoom(style)) m_anLayoutMargins[kXTitle] = m.chars.titleHeight;
            m_anLayoutMargins[kXTicks] = quarterTick;
            if (LabelsMeasured(style)) m_anLayoutMargins[kXLabels] = m_nTextHeight;
        }
        m_anLayoutMargins[kRightTicks] = m.chars.labelWidth;
    }
}

// Puts the point labels back to the full label size and to the orientation asked for. For
// unrotated axes it runs before the passes and not inside them, as a call in each pass would undo
// the shrinking and staggering that earlier passes decided.
void BaseGrph::SetPointLabelFont() {
    m_bPointLabelsStaggered = FALSE;
    if (!m_bXByPointNumber || m_bAxesRotated) {
        m_bPointLabelsVertical = m_bPointLabelsSlanted = FALSE;
        // The point axis down the left still measures its labels in it.
        if (m_bXByPointNumber) SetPointLabelSize(*this);
        return;
    }
    SetPointLabelSize(*this);
    // Slanted labels count as vertical as well, so code that asks only whether labels are turned
    // covers both. The slanted flag then picks the shorter room in MeasureTurnedPointLabels.
    m_bPointLabelsVertical = m_nCurPointLabelOrientation == 1 || m_nCurPointLabelOrientation == 3;
    m_bPointLabelsSlanted = m_nCurPointLabelOrientation == 3;
}

int BaseGrph::XLabelGap() const {
    const double height = m_nTextHeight;
    // The two shares are added before truncating: a height of 10 with factors 0.25 and 0.25 gives
    // 5, where truncating each share would give 4.
    return vx::TruncatedOrZero(height * m_dXLabelHeightFactor + height * m_dXLabelWidthFactor);
}

namespace {

// The ticks of a bottom or top X axis that does not count points; automatic
// intervals go back into the manual fields in data units.
struct XTickFields {
    int kind;
    BOOL log, manual;
    // The references point into the graph, so ComputeTicks and the code after it work on the same
    // values, and one function serves the bottom and the top axis. The intervals are held at 100
    // times the data unit.
    double &major, &minor, &manualMajor, &manualMinor;
    int& decimals;
};

void ComputeXAxisTicks(BaseGrph& g, const XTickFields& x) {
    // Mantissa labels on a log axis need no computed ticks: both intervals are fixed at 100, which
    // is one data unit, and the manual fields stay untouched.
    if (x.log && g.m_bLogMantissaLabels) {
        x.major = x.minor = 100.0;
        return;
    }
    g.ComputeTicks(0, x.kind);
    if (x.log) x.decimals = 0;
    // Manual intervals are the user's input and must not be overwritten. An automatic major
    // interval of 250 is stored as 2.5.
    if (x.manual) return;
    x.manualMajor = x.major / 100.0;
    x.manualMinor = x.minor / 100.0;
}

}  // namespace

// Measures the scientific X axes when their labels are turned. Ticks come first, because the
// labels to be measured depend on the intervals; an axis that counts points already has its
// intervals from ChooseLabelledPoints.
void BaseGrph::MeasureTurnedXAxisRows() {
    if (!m_bXByPointNumber) {
        ComputeXAxisTicks(*this, {kTicksX, m_bXLog, m_bXManualInterval, m_dXMajorInterval, m_dXMinorInterval,
                                  m_dXManualMajorInterval, m_dXManualMinorInterval, m_nXDecimals});
        if (m_bHasTopX)
            ComputeXAxisTicks(*this, {kTicksTopX, m_bTopXLog, m_bTopXManualInterval, m_dTopXMajorInterval,
                                      m_dTopXMinorInterval, m_dTopXManualMajorInterval, m_dTopXManualMinorInterval,
                                      m_nTopXDecimals});
    }
    if (m_bHasBottomX) {
        // The return value is taken as the height of the label rows. The measuring runs for every
        // style, and the style decides only whether the height is reserved.
        const int rows = m_nDateMode != 0 ? DrawDateXAxis(2, TRUE)
                         : m_bXLog        ? MeasureLogXAxis(2, vx::kBottomXSide, 0, 0, 0)
                                          : MeasureXAxisLabels(2, vx::kBottomXSide, 0, 0, 0);
        if (LabelsMeasured(m_nXAxisStyle))
            m_anLayoutMargins[kXLabels] = rows + vx::TruncatedProduct(0.07f, m_nTextHeight);
    }
    if (m_bHasTopX) {
        const int rows = m_bTopXLog ? MeasureLogXAxis(2, vx::kTopXSide, 0, 0, 0)
                                    : MeasureXAxisLabels(2, vx::kTopXSide, 0, 0, 0);
        if (LabelsMeasured(m_nTopXAxisStyle))
            m_anXLabelMargins[kTopLabels] = rows + vx::TruncatedProduct(0.06f, m_nTextHeight);
    }
}

// Starts each pass by assigning the X label entries afresh, which drops whatever margin texts or
// turned labels added in the pass before. MeasureMarginTexts and MeasureTurnedPointLabels
// therefore have to run after it and raise the entries again.
void BaseGrph::MeasureXLabelRows(const LayoutMeasures& m) {
    const LayoutCharSizes& c = m.chars;
    if (m_wObjectType != VXOT_SGRAPH) {
        if (m_bAxesRotated) {
            // With rotated axes the points run down the left side, so the widest label plus one
            // character sets the left label entry.
            SetPointLabelFont();
            if (LabelsMeasured(m_nXAxisStyle))
                m_anLayoutMargins[kLeftLabels] = vx::GetWidestPointLabel(*this, FALSE) + c.labelWidth;
            if (XTitleRoom(m_nXAxisStyle)) m_anLayoutMargins[kLeftTitle] = TurnedTitleRoom(*this, c);
            m_anLayoutMargins[kLeftTicks] = m_nTextWidth;
        } else if (LabelsMeasured(m_nXAxisStyle)) {
            // A line count of 0 still reserves one line. Staggering doubles the lines, so two-line
            // labels take four label heights plus the gap.
            const int lines = std::max(1, m_nPointLabelLines);
            m_anLayoutMargins[kXLabels] =
                (m_bPointLabelsStaggered ? 2 * lines : lines) * c.labelHeight + XLabelGap();
        }
    } else if (m_nCurPointLabelOrientation == 0) {
        if (m_bHasBottomX && LabelsMeasured(m_nXAxisStyle))
            m_anLayoutMargins[kXLabels] = c.labelHeight + XLabelGap();
        if (m_bHasTopX && LabelsMeasured(m_nTopXAxisStyle))
            m_anXLabelMargins[kTopLabels] = c.labelHeight + XLabelGap();
    } else {
        MeasureTurnedXAxisRows();
    }
    // With rotated axes the bottom and top entries belong to the Y axes and were filled by
    // ReserveYTitleAndTickRoom, so going on would overwrite them.
    if (m_bAxesRotated) return;
    if (m_bHasBottomX) {
        m_anLayoutMargins[kXTicks] = m_nTextHeight;
        if (XTitleRoom(m_nXAxisStyle)) m_anLayoutMargins[kXTitle] = c.titleHeight;
    }
    if (m_bHasTopX) {
        m_anXLabelMargins[kTopTicks] = m_nTextHeight;
        if (XTitleRoom(m_nTopXAxisStyle)) m_anXLabelMargins[kTopTitle] = c.titleHeight;
    }
}

namespace {

struct MarginTextFont {
    int height, width;
};

MarginTextFont MarginTextSize(const BaseGrph& g) {
    // The text size is a percentage of the base text: 50 on a height of 20 gives 10.
    const double factor = g.m_nLineAnnotationTextSize / 100.0;
    return {int(factor * g.m_nTextHeight), int(factor * g.m_nTextWidth)};
}

// The general annotation switch or the one for the text's direction is enough; an empty text takes
// no room either way.
bool MarginTextShown(const BaseGrph& g, const NCString& text, BOOL directionShown) {
    return !text.IsEmpty() && (g.m_bShowAnnotations || directionShown);
}

// A left or right text widens its label entry; true when it did.
bool WidenBySideText(const BaseGrph& g, const NCString& text, int& entry) {
    if (!MarginTextShown(g, text, g.m_bShowHorzLineAnnotations)) return false;
    const MarginTextFont size = MarginTextSize(g);
    const TEXTMEASURE measure{size.height,           size.width, g.m_bLabelFontBold, g.m_bLabelFontItalic,
                              g.m_bLabelFontUnderline, g.m_strLabelFont, text.GetString(), 0};
    const int width = vx::MeasureTextWidth(g, &measure);
    // A text exactly as wide as the entry does not count as widening it, so the caller's flag
    // stays false and the labels keep deciding the margin.
    if (width <= entry) return false;
    entry = width;
    return true;
}

// A top or bottom text is turned upright; its width along the turned
// baseline, on the device's aspect, raises the label entry.
void WidenByTurnedText(const BaseGrph& g, const NCString& text, int boldWeight, int labelWidth, int& entry) {
    if (!MarginTextShown(g, text, g.m_bShowVertLineAnnotations)) return;
    const MarginTextFont size = MarginTextSize(g);
    // The angles are in tenths of a degree, so 900 is a quarter turn.
    const HFONT font = vx::CreateChartFont(g, size.height, size.width, 900, 900,
                                           FontWeight(g.m_bLabelFontBold, boldWeight), g.m_bLabelFontItalic,
                                           g.m_bLabelFontUnderline, FALSE, g.m_nCharSet, OUT_CHARACTER_PRECIS,
                                           CLIP_CHARACTER_PRECIS, 0, kFamilySwiss, g.m_strLabelFont);
    const int width = ExtentWidth(g, font, text);
    if (font) DeleteObject(font);
    // One label character is added as spacing before the aspect converts the width to a height: 60
    // plus 6 at aspect 1.5 asks for 99. A larger entry is kept.
    entry = std::max(entry, int((width + labelWidth) * double(g.m_fAspect)));
}

// These weights apply only when the label font is bold.
constexpr int kTopTextBoldWeight = 800, kBottomTextBoldWeight = 900;

}  // namespace

// Works on the label entries MeasureXLabelRows has just set, and only ever raises them. The two
// flags record whether a side text, not the labels, set the margin.
void BaseGrph::MeasureMarginTexts(LayoutMeasures& m) {
    m.leftTextWidened = WidenBySideText(*this, m_strLeftMarginText, m_anLayoutMargins[kLeftLabels]);
    m.rightTextWidened = WidenBySideText(*this, m_strRightMarginText, m_anLayoutMargins[kRightLabels]);
    WidenByTurnedText(*this, m_strTopMarginText, kTopTextBoldWeight, m.chars.labelWidth,
                      m_anXLabelMargins[kTopLabels]);
    MeasureBottomMarginText(m);
}

// Kept apart from the other texts because MeasureTurnedPointLabels assigns the bottom label entry
// anew and has to apply this text a second time.
void BaseGrph::MeasureBottomMarginText(LayoutMeasures& m) {
    WidenByTurnedText(*this, m_strBottomMarginText, kBottomTextBoldWeight, m.chars.labelWidth,
                      m_anLayoutMargins[kXLabels]);
}

namespace {

// The longer of the two ends of the first axis's data range as printed.
std::string LongerRangeEnd(const BaseGrph& g) {
    // Unless the exponent already scales the data, it is taken out before printing: with exponent
    // 3 the value 45000 is printed as 45.
    const double scale = g.m_bExponentScalesData ? 1.0 : std::pow(10.0, -g.m_anYExponent[0]);
    auto print = [&](double value) {
        // The buffer holds 25 characters and the terminating zero; snprintf cuts anything longer.
        char text[26] = {};
        std::snprintf(text, sizeof text, g.m_strNumberFormat.GetString(), value * scale);
        return std::string(text);
    };
    const std::string low = print(g.m_adYRawMin[0]), high = print(g.m_adYRawMax[0]);
    return low.size() > high.size() ? low : high;
}

}  // namespace

// Replaces the bottom label entry with the length of the labels turned upright. Text widths are
// multiplied by the aspect, since they now count as height. FitLoop tests the entry against
// XLabelRowRoom straight afterwards.
void BaseGrph::MeasureTurnedPointLabels(LayoutMeasures& m) {
    // A length of 0 means the labels are not cut, so a cut from an earlier pass does not linger.
    m_nTurnedPointLabelLength = 0;
    if (!m_bPointLabelsVertical || m_bAxesRotated || !LabelsMeasured(m_nXAxisStyle)) return;
    const double aspect = m_fAspect;
    int& entry = m_anLayoutMargins[kXLabels];
    if (m_bHistogram) {
        // A histogram shows the first Y axis's values along the bottom, so the range's longer end
        // stands for its labels.
        const std::string text = LongerRangeEnd(*this);
        const TEXTMEASURE measure{m_nPointLabelHeight,  m_nPointLabelWidth, m_bLabelFontBold, m_bLabelFontItalic,
                                  m_bLabelFontUnderline, m_strLabelFont,     text.c_str(),
                                  m_abYLogComputed[0] ? 3 : 2};
        entry = int(vx::MeasureTextWidth(*this, &measure) * aspect) + XLabelGap();
        return;
    }
    if (m_nDateMode != 0) {
        entry = DrawDateXAxis(2, TRUE);
        // Remembers the scale these labels were measured at, so that PlaceRectangles can ask for
        // another pass when the plot width changes it.
        m.dateLabelXScale = m_dXUnitsToLogical;
    } else if (m_bPointLabelsSlanted) {
        const int widest = vx::GetWidestPointLabel(*this, FALSE);
        // Slanted labels take three quarters of their upright height but at least four characters.
        // At aspect 1 with character width 5, a label 40 wide needs 30, and one 20 wide needs 20
        // instead of 15.
        entry = std::max(vx::TruncatedProduct(0.75f, widest * aspect), int(m_nPointLabelWidth * aspect * 4)) +
                XLabelGap();
    } else {
        entry = int(vx::GetWidestPointLabel(*this, FALSE) * aspect) + XLabelGap();
        CutTurnedPointLabels(entry);
    }
    // The assignments above discarded the bottom text's share, so it is applied again.
    MeasureBottomMarginText(m);
}

// Turned labels that the height cannot hold shrink with the layout's
// passes.  Once their font is as narrow as reads and no narrower one would
// hold them whole, or they would be dropped, they are cut instead: to the
// room the height leaves, at most a third of it, where that holds a few
// characters.
void BaseGrph::CutTurnedPointLabels(int& entry) {
    // This is the same limit FitsVertically tests, so an entry cut to it lets the pass go on.
    const long long left = XLabelRowRoom();
    if (entry <= left) return;
    const int gap = XLabelGap();
    // Their length goes with the font's width, down to the narrowest the
    // passes keep.
    const bool fitsNarrowest = double(entry - gap) * kShrinkablePointLabelWidth / m_nPointLabelWidth <= left - gap;
    // Tests the width after the next shrink, not the present one: a width of 6 would become 5, as
    // 5.7 is truncated.
    const bool readable = vx::TruncatedProduct(0.95f, m_nPointLabelWidth) >= ReadablePointLabelWidth();
    // Leaves the entry too tall on purpose, so that ShrinkPointLabels narrows the font and the
    // next pass measures again.
    if (m_nPointLabelWidth >= kShrinkablePointLabelWidth && (readable || fitsNarrowest)) return;
    // For a height of 600 with 250 left, the third is smaller and the room is 200.
    const long long room = std::min<long long>(left, m_nLogicalHeight / 3);
    // The gap is not available to the text, and the aspect turns height back into text width: room
    // 200 with gap 20 at aspect 1.5 leaves a length of 120.
    const double length = double(room - gap) / double(m_fAspect);
    // Fewer than four characters would be of little use, so the entry stays too tall and the
    // passes go on to shrink or drop the labels.
    if (length < kFewestCutCharacters * double(m_nPointLabelWidth)) return;
    m_nTurnedPointLabelLength = int(length);
    entry = int(room);
}

namespace {

constexpr int kLegendBesideLabels = 5;

// The shown group that holds an axis, -1 for none.
int ShownGroupOf(const BaseGrph& g, UINT axis) {
    for (int i = 0; i < vx::kAxisAreaCount; ++i) {
        const NCUIntArray& axes = g.m_aShownGroupAxes[vx::ShownPos(i)];
        for (int j = 0; j < axes.GetSize(); ++j)
            if (axes.GetAt(j) == axis) return i;
    }
    return -1;
}

}  // namespace

// Measures the Y labels with the ticks of this pass, so ComputeAllTicks has to run first. It
// returns TRUE when a width differs from the last pass, and FitLoop then lays out again with the
// new margins.
BOOL BaseGrph::MeasureYLabelWidths(LayoutMeasures& m, BOOL bFirstPass, BOOL bLeftRoomChanged) {
    BOOL changed = FALSE;
    const bool legendBeside = m_nLegendStyle == kLegendBesideLabels;
    auto store = [&](int& stored, int width) {
        // In the first pass the stored widths predate this layout, so a difference from them is no
        // reason for another pass.
        if (!bFirstPass && width != stored) changed = TRUE;
        stored = width;
    };
    const bool grouped = m_aShownGroups.GetSize() > 0;
    int group = -1, leftSum = 0, rightSum = 0;
    m.leftDecimalSpread = m.rightDecimalSpread = 0;
    for (int k = 0; k < ShownAxisCount(); ++k) {
        const vx::ShownPos pos{k};
        const UINT a = m_aShownAxes.GetAt(k);
        const int leftStyle = m_anYAxisStyle[a], rightStyle = m_anRightYAxisStyle[a];
        if (!LabelsMeasured(leftStyle)) {
            m_anYLabelWidth[pos] = 0;
            if (bLeftRoomChanged) {
                // No label width can report the change for an axis without labels, so a left
                // margin moved by the header columns asks for the second pass here.
                if (bFirstPass) changed = TRUE;
                if (legendBeside) m_anLayoutMargins[kLeftLabels] = std::max(m_anLayoutMargins[kLeftLabels],
                                                                            m_nWidestLegendItem);
            }
        } else {
            const int width = m_abYLog[pos] ? MeasureLogYAxisLabels(pos, vx::kLeftYSide) : MeasureYAxisLabels(pos, vx::kLeftYSide);
            store(m_anYLabelWidth[pos], width);
            // The entry only grows here. SumGroupedYMargins is the step that can replace it with a
            // smaller one.
            m_anLayoutMargins[kLeftLabels] =
                std::max(m_anLayoutMargins[kLeftLabels], legendBeside ? width + m_nWidestLegendItem : width);
        }
        if (!LabelsMeasured(rightStyle)) {
            m_anRightYLabelWidth[pos] = 0;
        } else {
            const int width = m_abRightYLog[pos] ? MeasureLogYAxisLabels(pos, vx::kRightYSide) : MeasureYAxisLabels(pos, vx::kRightYSide);
            store(m_anRightYLabelWidth[pos], width);
            m_anLayoutMargins[kRightLabels] = std::max(m_anLayoutMargins[kRightLabels], width);
        }
        // The spread is the number of decimals in use beyond the format's minimum: 3 decimals
        // against a minimum of 1 give 2.
        const int leftSpread = m_anYDecimals[pos] - m_anYMinDecimals[a];
        const int rightSpread = m_anRightYDecimals[pos] - m_anRightYMinDecimals[a];
        if (!grouped) {
            m.leftDecimalSpread = std::max(m.leftDecimalSpread, leftSpread);
            m.rightDecimalSpread = std::max(m.rightDecimalSpread, rightSpread);
            continue;
        }
        const int axisGroup = ShownGroupOf(*this, a);
        // Axes of one group add up their spreads, and a change of group starts a new sum. Spreads
        // of 1 and 2 in one group followed by 2 in the next give 3. This relies on the axes of a
        // group following one another in the shown order.
        if (axisGroup != group) leftSum = rightSum = 0;
        group = axisGroup;
        if (LabelsMeasured(leftStyle)) leftSum += leftSpread;
        if (LabelsMeasured(rightStyle)) rightSum += rightSpread;
        m.leftDecimalSpread = std::max(m.leftDecimalSpread, leftSum);
        m.rightDecimalSpread = std::max(m.rightDecimalSpread, rightSum);
    }
    return changed;
}

namespace {

// What one side of the grouped axes reads.
struct YSideOfGroups {
    const std::array<int, 6>& styles;
    const vx::ByShownPosition<BOOL>& has;
    const vx::ByShownPosition<int>& widths;
};

bool KnownStyle(int style) { return style >= 0 && style <= 6 && style != 3; }

// The label room of the widest group on one side.
int WidestGroupRoom(const BaseGrph& g, const YSideOfGroups& side, const BaseGrph::LayoutCharSizes& c) {
    // Group sizes cut the axis numbers into consecutive ranges: sizes 2 and 3 cover axes 0 to 1
    // and 2 to 4. Two axes of style 0 with label widths 30 and 24, label character 6 and title
    // character 8 need 30 + 16 + 12 + 24 + 16 = 98.
    int widest = 0, start = 0;
    for (int gi = 0; gi < g.m_aAxisGroups.GetSize(); ++gi) {
        const int end = start + int(g.m_aAxisGroups.GetAt(gi));
        int sum = 0;
        bool first = true;
        for (int k = 0; k < g.ShownAxisCount(); ++k) {
            const int a = int(g.m_aShownAxes.GetAt(k));
            // Axes of other groups and axes without this side add nothing and don't count as the
            // group's first.
            if (a < start || a >= end || !side.has[vx::ShownPos(k)]) continue;
            const int style = side.styles[size_t(a)];
            if (first && !KnownStyle(style)) sum -= 2 * c.labelWidth;
            // Two label characters separate an axis from the one before it, so the first axis of a
            // group gets none.
            if (!first && style >= 0 && style <= 2) sum += 2 * c.labelWidth;
            if (LabelsMeasured(style)) sum += side.widths[vx::ShownPos(k)];
            if (YTitleRoom(style)) sum += 2 * c.titleWidth;
            first = false;
        }
        widest = std::max(widest, sum);
        start = end;
    }
    // A sum of 0 or less, possible when no axis shows labels or titles, falls back to two label
    // characters.
    return widest < 1 ? 2 * c.labelWidth : widest;
}

}  // namespace

// FitLoop calls this only when another pass follows, and that pass uses the sums. They replace the
// single widest label that MeasureYLabelWidths stored, because grouped axes need room for all
// their labels together. Without groups the stored entries stand.
void BaseGrph::SumGroupedYMargins(const LayoutMeasures& m) {
    if (m_aAxisGroups.GetSize() == 0) return;
    m_anLayoutMargins[kLeftLabels] = WidestGroupRoom(*this, {m_anYAxisStyle, m_abHasLeftY, m_anYLabelWidth}, m.chars);
    if (m.rightTracksDecimals)
        m_anLayoutMargins[kRightLabels] =
            WidestGroupRoom(*this, {m_anRightYAxisStyle, m_abHasRightY, m_anRightYLabelWidth}, m.chars);
}
