// The Graph's date X axis: its points lie at equal spacing, and the points
// where a new period of the label unit begins get a grid line or a tick and
// a label, with the day, month and year as context on a line below the
// labels or in labels at the top of the grid lines.
#include <algorithm>
#include <optional>
#include <string>

#include "charts/graph/graph.h"
#include "charts/graph/graph_date_marks.h"
#include "frame/chart_guard.h"
#include "graph2d/layout/axis_pens.h"
#include "graph2d/layout/custom_label.h"
#include "graph2d/layout/date_axis_text.h"
#include "graph2d/layout/label_font_size.h"
#include "graph2d/layout/layout_margins.h"
#include "graph2d/layout/linear_x_axis.h"
#include "graph2d/layout/turned_label_font.h"
#include "graph2d/layout/x_label_hot_spot.h"
#include "graph2d/model/date_names.h"
#include "graph2d/model/date_steps.h"
#include "graph2d/model/serial_date.h"
#include "platform/afx/gdi/cdc.h"
#include "render/image_frame.h"
#include "render/text_sizes.h"
#include "render/titles.h"

namespace {

using vx::graph::DateMark;
using vx::graph::kNoTopLabel;

constexpr int kScaledSpace = 5000, kScaledSpaceBottom = 5020;
constexpr COLORREF kColorNotSet = 1;
constexpr double kFirstDate = 1.0;  // serials below hold a time of day alone
constexpr int kGraphAlone = 0;

// The calendar reach of the dated points in view.
struct DatedView {
    VXDATEPARTS first{};  // the first dated point's date
    bool spansDays = false, spansMonths = false, spansYears = false;
};

// A selected pen, put back and deleted at the end of the call.
class SelectedPen {
public:
    SelectedPen(CDC& dc, HPEN pen) : dc_(dc), pen_(pen), old_(dc.SelectObject(HGDIOBJ(pen))) {}
    ~SelectedPen() {
        dc_.SelectObject(old_);
        DeleteObject(pen_);
    }
    SelectedPen(const SelectedPen&) = delete;
    SelectedPen& operator=(const SelectedPen&) = delete;

private:
    CDC& dc_;
    HPEN pen_;
    HGDIOBJ old_;
};

class DateXAxisDrawing {
public:
    DateXAxisDrawing(Graph& g, CDC& dc, int pass, bool measure)
        : g_(g),
          dc_(dc),
          pass_(measure ? 2 : pass),
          measure_(measure),
          settings_(vx::DateAxisTextSettings(g)),
          h_(vx::LabelFontHeight(g)),
          l_(vx::LabelFontWidth(g)),
          turned_(g.m_bPointLabelsVertical != 0),
          labelled_(vx::XAxisLabelled(g.m_nXAxisStyle)),
          axisY_(g.m_rcPlot.bottom),
          areaTop_(g.m_arcAxisArea[vx::ShownPos(0)].top) {}

    // 0 when there is no dated point; else 1, or the widest label when
    // measuring.
    int Draw();

private:
    int PointCount() const { return g_.m_pActivePoints ? g_.m_pActivePoints->GetSize() : 0; }
    double XOfData(int index) const;
    bool DateOfData(int index, VXDATEPARTS& date) const;
    int DataIndex(int i) const { return int(g_.m_pActivePoints->GetAt(i)); }
    bool FindDatedView();
    void SetUpDrawing();
    bool MarkPoint(const DateMark& m, int i, const VXDATEPARTS& date);
    void DrawLine(const DateMark& m, int x);
    bool MakeLabel(int unit, const VXDATEPARTS& date, double t, std::string& text);
    void MoveTurned(const std::string& text, int& x, int& y) const;
    void DrawLabel(const std::string& text, double t, int x);
    std::string ContextParts(const std::string& text, const VXDATEPARTS& date, bool monthStarted, int topUnit) const;
    void DrawTopLabel(const DateMark& m, const VXDATEPARTS& date, int x);
    void DrawOnGraphBack(const std::string& text, int x, int y);
    void DrawContextLine(const VXDATEPARTS& date, const std::string& label);
    void DrawFirstDateContext();

    Graph& g_;
    CDC& dc_;
    const int pass_;
    const bool measure_;
    const vx::DateTextSettings settings_;
    const int h_, l_;
    const bool turned_, labelled_;
    const int axisY_, areaTop_;
    int unit_ = VXDU_DAY;
    DatedView view_;
    std::optional<vx::DateLabelText> text_;
    std::optional<SelectedPen> pen_;
    bool topLabelDrawn_ = false, contextDrawn_ = false;
    int widest_ = 0;
};

double DateXAxisDrawing::XOfData(int index) const {
    return g_.m_bXDouble ? g_.m_adXData.GetAt(index) : double(g_.m_afXData.GetAt(index));
}

bool DateXAxisDrawing::DateOfData(int index, VXDATEPARTS& date) const {
    const double t = XOfData(index);
    date = {};
    return t >= kFirstDate && vx::DecipherSerialDate(t, date, g_.m_nDateMode);
}

bool DateXAxisDrawing::FindDatedView() {
    const int n = PointCount();
    int first = 0, last = n - 1;
    VXDATEPARTS end{};
    while (first < n && !DateOfData(DataIndex(first), view_.first)) ++first;
    if (first == n) return false;
    while (!DateOfData(DataIndex(last), end)) --last;
    const VXDATEPARTS& a = view_.first;
    view_.spansYears = end.nYear > a.nYear;
    view_.spansMonths = view_.spansYears || end.nMonth > a.nMonth;
    view_.spansDays = view_.spansMonths || end.nDay > a.nDay;
    return true;
}

void DateXAxisDrawing::SetUpDrawing() {
    text_.emplace(g_, dc_, vx::DateLabelEscapement(g_));
    if (g_.m_bAxisHotSpots) vx::AddXAxisHotSpot(g_);
    pen_.emplace(dc_, vx::CreateMajorGridPen(g_));
    dc_.SetBkMode(TRANSPARENT);
}

// Pass 1 draws the grid line or an inner tick, pass 2 the outer tick.
void DateXAxisDrawing::DrawLine(const DateMark& m, int x) {
    const int half = g_.m_nTextHeight / 2;
    const bool gridShown = g_.m_nCurGridLines == 0 || g_.m_nCurGridLines == 2;
    const bool withTop = m.top != kNoTopLabel;
    int top;
    if (pass_ == 2) top = axisY_;
    else if (m.grid && (withTop || gridShown)) top = areaTop_ + (withTop && !turned_ ? h_ : 0);
    else top = g_.m_nXTickMarks == 0 ? axisY_ - half : axisY_;
    const int style = g_.m_nXAxisStyle;
    const int bottom = pass_ == 1 || style == 1 || style == 3 ? axisY_ : axisY_ + half;
    g_.DrawGappedVLine(&dc_, x, top, bottom);
}

// FALSE: the host destroyed the chart or gave it a new window meanwhile.
bool DateXAxisDrawing::MakeLabel(int unit, const VXDATEPARTS& date, double t, std::string& text) {
    vx::FormatDateLabel(settings_, unit, text, date, g_.m_nHourLabelContext <= 1);
    if (!g_.m_bCustomXGridNumbers) return true;
    return vx::RequestCustomLabel(g_, vx::kCustomBottomX, 0, t, text);
}

// A label reading down starts right of its point; one reading up starts
// left of it, its length below the label line.
void DateXAxisDrawing::MoveTurned(const std::string& text, int& x, int& y) const {
    if (!turned_) return;
    if (text_->Escapement() == vx::kDateLabelsDownward) {
        x += int(1.1 * l_);
        return;
    }
    x -= l_;
    if (g_.m_pMeasureDC) y += int(vx::TurnedLabelFont(g_, *g_.m_pMeasureDC).Width(text) * g_.m_fAspect);
}

void DateXAxisDrawing::DrawLabel(const std::string& text, double t, int x) {
    using namespace vx::margins;
    int y = axisY_ + g_.m_anLayoutMargins[kXTicks] / 2;
    MoveTurned(text, x, y);
    text_->Draw(x, y, text);
    if (g_.m_bPointHotSpots)
        vx::AddXLabelHotSpot(g_, {text, t, x, y, text_->Escapement(), h_, l_}, VXHS_XGRIDNUMBER);
}

// The first dated point's day, a month and the first dated point's year,
// each after a blank and only when `text` does not hold it yet; parts the
// view's span or the styles make needless are left out.
std::string DateXAxisDrawing::ContextParts(const std::string& text, const VXDATEPARTS& date, bool monthStarted,
                                           int topUnit) const {
    const VXDATEPARTS& first = view_.first;
    const int monthStyle = g_.m_nDateMonthStyle, yearStyle = g_.m_bDateTwoDigitYear;
    std::string result = text;
    auto append = [&](const std::string& part) {
        if (part.empty() || result.find(part) != std::string::npos) return;
        if (!result.empty()) result += ' ';
        result += part;
    };
    if (!view_.spansDays && g_.m_nDateWeekdayStyle != 3 && !(yearStyle == 2 && monthStyle == 2))
        append(std::to_string(first.nDay));
    if (monthStyle != 2 && (!view_.spansMonths || monthStarted))
        append(vx::MonthName((monthStarted ? date : first).nMonth, monthStyle == 1, g_.m_nCharSet));
    const bool yearOfSpan = topUnit >= VXDU_DAY && view_.spansMonths && !monthStarted;
    if (yearStyle != 2 && !view_.spansYears && !yearOfSpan) append(vx::YearText(first.nYear, yearStyle == 1));
    return result;
}

// Opaque on the graph background unless it has none, then in the graph
// foreground with its shadows; the label look comes back afterwards.
void DateXAxisDrawing::DrawOnGraphBack(const std::string& text, int x, int y) {
    vx::SelectTextColor(g_, &dc_, g_.m_crGraphFore);
    if (g_.m_crGraphBack != kColorNotSet) {
        dc_.SetBkMode(OPAQUE);
        dc_.SetBkColor(g_.m_crGraphBack);
        dc_.TextOut(x, y, text.c_str(), int(text.size()));
        dc_.SetBkMode(TRANSPARENT);
    }
    text_->Draw(x, y, text);
    text_->UseLabelLook();
}

void DateXAxisDrawing::DrawTopLabel(const DateMark& m, const VXDATEPARTS& date, int x) {
    std::string text;
    vx::FormatDateLabel(settings_, m.top, text, date, true);
    if (!topLabelDrawn_ || m.monthStarted) text = ContextParts(text, date, m.monthStarted, m.top);
    topLabelDrawn_ = true;
    const RECT& plot = g_.m_rcPlot;
    const int w = g_.m_nTextWidth;
    int y = areaTop_ + g_.m_nTextHeight / 4;
    if (turned_) {
        MoveTurned(text, x, y);
        if (g_.m_bBitmapGradients) x = x + l_ / 1.25 + 2 * l_ >= plot.right ? int(plot.right) - 2 * l_ : x + l_;
    } else {
        const int half = vx::DateLabelWidth(g_, text) / 2;
        if (x - half < plot.left) {
            dc_.SetTextAlign(TA_LEFT | TA_TOP);
            x = plot.left + w / 4;
        } else if (x + half > plot.right) {
            dc_.SetTextAlign(TA_RIGHT | TA_TOP);
            x = plot.right - w / 4;
        }
    }
    DrawOnGraphBack(text, x, y);
}

// The day and weekday (finer labels than a day) and the month and year of
// the first marked point, where its label does not show them already.
void DateXAxisDrawing::DrawContextLine(const VXDATEPARTS& date, const std::string& label) {
    using namespace vx::margins;
    // Whether the label begins with `part`, over the label's length.
    auto shown = [&](const std::string& part) {
        return !label.empty() && part.compare(0, label.size(), label) == 0;
    };
    const int bottom = g_.m_nLogicalWidth == kScaledSpace ? kScaledSpaceBottom : g_.m_nImageHeight;
    const int y = std::min(axisY_ + g_.m_anLayoutMargins[kXTicks] / 2 + g_.m_anLayoutMargins[kXLabels], bottom - h_);
    int x = 2 * l_;
    text_->UseUpright();
    if (unit_ > VXDU_DAYHOURS) {
        const std::string day = std::to_string(date.nDay) + " " +
                                vx::WeekdayName(vx::WeekdayOf(date), false, g_.m_nCharSet) + " ";
        if (!shown(day)) {
            text_->Draw(x, y, day);
            x += vx::DateLabelWidth(g_, day);
        }
    }
    const std::string month = vx::MonthName(date.nMonth, g_.m_nDateMonthStyle == 1, g_.m_nCharSet);
    const int yearStyle = g_.m_bDateTwoDigitYear;
    std::string text = month.empty() || shown(month + " ") ? std::string() : month + " ";
    if (yearStyle != 2) text += vx::YearText(date.nYear, yearStyle == 1);
    if (unit_ >= VXDU_QUARTER && !text.empty() && !shown(text)) text_->Draw(x, y, text);
    text_->UseLabelLook();
}

// Context style 2 without a top label: the first dated point's date at
// the top left of the plot.
void DateXAxisDrawing::DrawFirstDateContext() {
    const std::string text = ContextParts({}, view_.first, false, kNoTopLabel);
    if (text.empty()) return;
    int x = g_.m_rcPlot.left + g_.m_nTextWidth / 4, y = areaTop_ + g_.m_nTextHeight / 4;
    if (turned_) {
        MoveTurned(text, x, y);
        x += l_;
    } else {
        dc_.SetTextAlign(TA_LEFT | TA_TOP);
    }
    DrawOnGraphBack(text, x, y);
}

// FALSE: the chart went away during a custom-label request.
bool DateXAxisDrawing::MarkPoint(const DateMark& m, int i, const VXDATEPARTS& date) {
    const double t = XOfData(DataIndex(i));
    const int x = int(g_.m_dXUnitsToLogical * ((i + 1) - g_.m_dXDrawnMin) + g_.m_rcPlot.left);
    if (!measure_) DrawLine(m, x);
    std::string label;
    const bool labelHere = m.label && labelled_ && pass_ != 1;
    if (labelHere && !MakeLabel(m.format, date, t, label)) return false;
    if (measure_) {
        if (labelHere) widest_ = std::max(widest_, int(vx::DateLabelWidth(g_, label) * g_.m_fAspect));
        return true;
    }
    if (labelHere) DrawLabel(label, t, x);
    if (pass_ != 2 && labelled_ && m.top != kNoTopLabel && m.grid) DrawTopLabel(m, date, x);
    if (!contextDrawn_ && pass_ != 1 && g_.m_nHourLabelContext == 0 && g_.m_nActiveGraphTableMode == kGraphAlone &&
        g_.m_nXAxisStyle == 0)
        DrawContextLine(date, label);
    contextDrawn_ = true;
    return true;
}

int DateXAxisDrawing::Draw() {
    if (!FindDatedView()) return 0;
    const vx::graph::DateAxisTerms terms = vx::graph::ReadDateAxisTerms(g_);
    unit_ = vx::graph::ChooseDateLabelUnit(terms);
    if (!measure_) SetUpDrawing();
    vx::graph::DateMarker marker(terms, unit_);
    bool first = true;
    for (int i = 0, n = PointCount(); i < n; ++i) {
        VXDATEPARTS date;
        if (!DateOfData(DataIndex(i), date)) continue;
        VXDATEPARTS before;
        const bool hasBefore = first && DataIndex(i) > 0 && DateOfData(DataIndex(i) - 1, before);
        const DateMark m = marker.Next(date, hasBefore ? &before : nullptr);
        first = false;
        if (m.Marked() && !MarkPoint(m, i, date)) return 0;
    }
    if (measure_) return widest_;
    if (pass_ != 2 && labelled_ && g_.m_nHourLabelContext == 2 && !topLabelDrawn_) DrawFirstDateContext();
    return 1;
}

}  // namespace

int Graph::DrawDateXAxis(int nPass, BOOL bMeasureOnly) {
    const bool measure = bMeasureOnly != 0;
    if (!measure && nPass != 1) m_aLabelHotSpots.RemoveAll();
    // A step of 0 or below -3 names no date series to label.
    if (!vx::IsValidDateStep(m_nDateStep)) return 0;
    if (m_adXData.GetSize() == 0 && m_afXData.GetSize() == 0) return 0;
    CDC* dc = vx::LayerDrawingDC(*this, m_bCurGridInFront ? m_pFrameDC : m_pDataDC);
    if (!dc) return 0;
    // The host may destroy the chart in a custom-label request; the fonts
    // and the pen go before the chart may.
    const ChartBusy busy(*this);
    return DateXAxisDrawing(*this, *dc, nPass, measure).Draw();
}
