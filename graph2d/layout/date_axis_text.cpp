/*
 * Gives the date X axes their label escapement, text width, time settings and GDI state.
 * DateLabelText makes two fonts from the chart's label font fields, selects the label one into the
 * DC and puts the earlier font back when destroyed; in between, callers switch looks with
 * UseUpright and UseLabelLook around Draw. DateLabelWidth reads the same font fields, so measuring
 * and drawing stay in step.
 */
#include "graph2d/layout/date_axis_text.h"

#include <cctype>

#include "graph2d/layout/label_font_size.h"
#include "graph2d/model/base_grph.h"
#include "platform/afx/gdi/cdc.h"
#include "render/text_sizes.h"
#include "render/titles.h"

namespace {

// The m_crXLabel value that means no label colour was chosen; the desk foreground colour is used
// then.
constexpr COLORREF kColorNotSet = 1;

std::string LowerCase(std::string text) {
    // Without the cast, characters above 127 could reach tolower as negative values, for which it
    // is undefined.
    for (char& ch : text) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

HFONT LabelFont(const BaseGrph& c, int escapement) {
    return vx::CreateChartFont(c, vx::LabelFontHeight(c), vx::LabelFontWidth(c), escapement, escapement,
                               c.m_bLabelFontBold ? vx::kWeightBold : vx::kWeightNormal, c.m_bLabelFontItalic,
                               c.m_bLabelFontUnderline, FALSE, c.m_nCharSet, 0, 0, 0, FF_ROMAN, c.m_strLabelFont);
}

}  // namespace

namespace vx {

int DateLabelEscapement(const BaseGrph& chart) {
    if (!chart.m_bPointLabelsVertical) return 0;
    return chart.m_bTurnedXLabelsUpward ? kDateLabelsUpward : kDateLabelsDownward;
}

void AddXAxisHotSpot(BaseGrph& chart) {
    const RECT& plot = chart.m_rcPlot;
    // Integer halving: a text height of 15 reaches 7 pixels above and below the plot's bottom
    // edge.
    const int half = chart.m_nTextHeight / 2;
    chart.m_aAxisHotSpots.Add(plot.left, plot.bottom - half, plot.right, plot.bottom + half, VXHS_XAXIS, 0, 0);
}

int DateLabelWidth(const BaseGrph& c, const std::string& text) {
    const TEXTMEASURE measure{LabelFontHeight(c), LabelFontWidth(c), c.m_bLabelFontBold, c.m_bLabelFontItalic,
                              c.m_bLabelFontUnderline, c.m_strLabelFont, text.c_str(), 0};
    return MeasureTextWidth(c, &measure);
}

DateTextSettings DateAxisTextSettings(const BaseGrph& chart) {
    DateTextSettings settings = chart.DateTextSettingsOfChart();
    settings.nTimeFormat = 0;
    settings.strAM = LowerCase(settings.strAM);
    settings.strPM = LowerCase(settings.strPM);
    return settings;
}

// Members are initialized in declaration order, so label_ exists by the time oldFont_ selects it
// and keeps the font it replaced.
DateLabelText::DateLabelText(BaseGrph& chart, CDC& dc, int escapement)
    : c_(chart),
      dc_(dc),
      escapement_(escapement),
      labelColor_(chart.m_crXLabel != kColorNotSet ? chart.m_crXLabel : chart.m_crDeskFore),
      label_(LabelFont(chart, escapement)),
      upright_(LabelFont(chart, 0)),
      oldFont_(dc.SelectObject(HGDIOBJ(label_))) {
    SelectTextColor(c_, &dc_, c_.m_crDeskFore);
    dc_.SetBkColor(c_.m_crDeskBack);
    UseLabelLook();
}

DateLabelText::~DateLabelText() {
    // The earlier font goes back first, because a GDI font should not be deleted while it is
    // selected into a DC.
    dc_.SelectObject(oldFont_);
    DeleteObject(label_);
    DeleteObject(upright_);
}

// Leaves the text colour as it is; UseLabelLook resets the colour along with the font and
// alignment.
void DateLabelText::UseUpright() {
    dc_.SelectObject(HGDIOBJ(upright_));
    dc_.SetTextAlign(TA_LEFT | TA_TOP);
}

void DateLabelText::UseLabelLook() {
    dc_.SelectObject(HGDIOBJ(label_));
    // This decides what x means to Draw: the middle of the text at escapement 0, its left
    // reference point at 900 or 2700.
    dc_.SetTextAlign(escapement_ != 0 ? TA_LEFT | TA_TOP : TA_CENTER | TA_TOP);
    SelectTextColor(c_, &dc_, labelColor_);
}

void DateLabelText::Draw(int x, int y, const std::string& text) {
    const int n = int(text.size());
    if (ShadowsLabelText(c_)) DrawTextShadow(c_, &dc_, x, y, text.c_str(), n);
    dc_.TextOut(x, y, text.c_str(), n);
}

}  // namespace vx
