// The Scientific Graph's date/time X axis: ticks of a fine calendar unit,
// and grid lines, ticks and labels of a coarser one, placed by calendar
// arithmetic from the drawn minimum; a compressed axis leaves out the
// nights and the first weekend, and daylight saving moves the day ticks to
// local midnight.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "charts/sgraph/sgraph.h"
#include "charts/sgraph/sgraph_date_units.h"
#include "frame/chart_guard.h"
#include "graph2d/layout/axis_pens.h"
#include "graph2d/layout/custom_label.h"
#include "graph2d/layout/date_axis_text.h"
#include "graph2d/layout/label_font_size.h"
#include "graph2d/layout/layout_margins.h"
#include "graph2d/layout/linear_x_axis.h"
#include "graph2d/layout/turned_label_font.h"
#include "graph2d/layout/x_label_hot_spot.h"
#include "graph2d/model/compressed_dates.h"
#include "graph2d/model/date_names.h"
#include "graph2d/model/daylight_saving.h"
#include "graph2d/model/serial_date.h"
#include "graph2d/plot/plotted_position.h"
#include "platform/afx/gdi/cdc.h"
#include "render/image_frame.h"
#include "render/text_sizes.h"

namespace {

// One hour and one millisecond: a day tick inside the daylight-saving
// period moves to local midnight, and the label routine adds the hour back.
constexpr double kDstShift = 0.04166667824107;
// Compressed positions lie left of their dates, so the walk runs further.
constexpr double kCompressedWalkDays = 5.0;
constexpr int kTickStyleInside = 0, kTickStyleOutside = 1;
constexpr int kGridBoth = 0, kGridX = 2;
constexpr int kNoContextLine = 1;
constexpr int kSunday = 0, kSaturday = 6;

// What a walk does with its next candidate.
enum class Walk { kNext, kStop, kChartGone };

// A candidate tick that survived the filters: its date, the serial its
// position is taken from and the date its label names.
struct Tick {
    const VXDATEPARTS& date;
    double position;
    VXDATEPARTS labelDate;
    int x;
};

class SGraphDateXAxis {
public:
    SGraphDateXAxis(SGraph& g, CDC& dc, int pass, bool measure)
        : g_(g),
          dc_(dc),
          pass_(measure ? 2 : pass),
          measure_(measure),
          compressed_(g.m_bCompressedDateAxis != 0),
          settings_(compressed_ ? vx::DateAxisTextSettings(g) : g.DateTextSettingsOfChart()),
          h_(vx::LabelFontHeight(g)),
          l_(vx::LabelFontWidth(g)),
          turned_(g.m_bPointLabelsVertical != 0),
          labelled_(vx::XAxisLabelled(g.m_nXAxisStyle)),
          axisY_(g.m_rcPlot.bottom),
          walkEnd_(g.m_dXMax + (compressed_ ? kCompressedWalkDays : 0.0)) {}

    // 1 after drawing, or the widest label when measuring; 0 when the chart
    // went away during a custom-label request.
    int Draw();

private:
    vx::DateUnits ChooseUnits() const;
    void SetUpDrawing();
    bool WalkUnit(int unit, bool major);
    Walk Candidate(const VXDATEPARTS& date, double t, int unit, bool major);
    bool OffTradingDay(const VXDATEPARTS& date, double t, bool major) const;
    void ShiftForDaylightSaving(const VXDATEPARTS& date, int unit, double& position, VXDATEPARTS& labelDate) const;
    void DrawMinorTick(int x);
    bool MarkLabelTick(const Tick& tick);
    void DrawGridLine(int x);
    void DrawLabel(const std::string& text, double t, int x);
    void DrawContextLine(const VXDATEPARTS& labelDate, const std::string& label);

    SGraph& g_;
    CDC& dc_;
    const int pass_;
    const bool measure_, compressed_;
    const vx::DateTextSettings settings_;
    const int h_, l_;
    const bool turned_, labelled_;
    const int axisY_;
    const double walkEnd_;
    vx::DateUnits units_;
    std::optional<vx::DateLabelText> text_;
    std::optional<vx::AxisPens> pens_;
    bool contextDrawn_ = false;
    int widest_ = 0;
};

vx::DateUnits SGraphDateXAxis::ChooseUnits() const {
    double span = g_.m_dXMax - g_.m_dXDrawnMin;
    const bool compressedUnzoomed = compressed_ && !g_.m_bZoomed;
    if (compressedUnzoomed && g_.m_nFirstWeekendDay != 0) span -= vx::kWeekendDays;
    const vx::DateUnitTerms terms{g_.m_nDateMonthStyle, g_.m_nDateWeekdayStyle, g_.m_nDateAmPmStyle,
                                  compressedUnzoomed, turned_};
    return vx::ChooseSpacedDateUnits(span, terms, g_.m_dXUnitsToLogical, l_);
}

void SGraphDateXAxis::SetUpDrawing() {
    text_.emplace(g_, dc_, vx::DateLabelEscapement(g_));
    if (g_.m_bAxisHotSpots) vx::AddXAxisHotSpot(g_);
    pens_.emplace(g_, dc_);
    dc_.SetBkMode(TRANSPARENT);
}

// The nights, Saturdays and Sundays, and for labels the day end (the next
// day start), get no tick.  The weekday follows the chart's date mode, as
// the first weekend of the data does.
bool SGraphDateXAxis::OffTradingDay(const VXDATEPARTS& date, double t, bool major) const {
    const double timeOfDay = t - std::trunc(t);
    if (timeOfDay < g_.DayStartTime() || timeOfDay >= g_.m_dDateDayEnd) return true;
    const int weekday = vx::WeekdayOf(date);
    if (weekday == kSunday || weekday == kSaturday) return true;
    return major && date.nHour == g_.m_nDayEndHour && date.nMinute == g_.m_nDayEndMinute;
}

void SGraphDateXAxis::ShiftForDaylightSaving(const VXDATEPARTS& date, int unit, double& position,
                                            VXDATEPARTS& labelDate) const {
    VXDATEPARTS summer = date;
    if (!settings_.bApplyDst || unit > VXDU_3HOURS ||
        !vx::ApplyDaylightSaving(settings_.dst, g_.m_nDateMode, date, summer))
        return;
    position -= kDstShift;
    // A compressed axis names the tick's own date.
    if (!compressed_) vx::DecipherSerialDate(position, labelDate, g_.m_nDateMode);
}

Walk SGraphDateXAxis::Candidate(const VXDATEPARTS& date, double t, int unit, bool major) {
    // A tick at the drawn minimum stands on the Y axis.
    if (t <= g_.m_dXDrawnMin) return Walk::kNext;
    if (!major && pass_ == 2 && g_.m_nXTickMarks != kTickStyleOutside) return Walk::kNext;
    if (compressed_ && OffTradingDay(date, t, major)) return Walk::kNext;
    double position = compressed_ ? vx::CompressedDatePosition(g_, t) : t;
    VXDATEPARTS labelDate = date;
    ShiftForDaylightSaving(date, unit, position, labelDate);
    const RECT& plot = g_.m_rcPlot;
    const int x = int(g_.m_dXUnitsToLogical * (position - g_.m_dXDrawnMin) + plot.left);
    if (x < plot.left) return Walk::kNext;
    if (x > plot.right) return Walk::kStop;
    if (!major) {
        DrawMinorTick(x);
        return Walk::kNext;
    }
    return MarkLabelTick({date, position, labelDate, x}) ? Walk::kNext : Walk::kChartGone;
}

// FALSE: the chart went away.  A step that does not advance (a serial
// beyond the calendar) ends the walk.
bool SGraphDateXAxis::WalkUnit(int unit, bool major) {
    const int mode = g_.m_nDateMode;
    VXDATEPARTS date{};
    double t = 0.0;
    if (!vx::DecipherSerialDate(g_.m_dXDrawnMin, date, mode)) return true;
    g_.RoundDateToUnit(unit, &date);
    if (!vx::CreateSerialDate(t, date, mode)) return true;
    while (t <= walkEnd_) {
        const Walk next = Candidate(date, t, unit, major);
        if (next == Walk::kChartGone) return false;
        if (next == Walk::kStop) return true;
        const double before = t;
        g_.StepDateByUnit(unit, &t, &date);
        if (!(t > before)) return true;
    }
    return true;
}

void SGraphDateXAxis::DrawMinorTick(int x) {
    const int third = g_.m_nTextHeight / 3;
    const int style = g_.m_nXTickMarks;
    if (style != kTickStyleInside && style != kTickStyleOutside) return;
    dc_.MoveTo(x, axisY_);
    dc_.LineTo(x, style == kTickStyleInside ? axisY_ - third : axisY_ + third);
}

// A grid line through the axis areas, or an inside tick without one.
void SGraphDateXAxis::DrawGridLine(int x) {
    const bool gridShown = g_.m_nCurGridLines == kGridBoth || g_.m_nCurGridLines == kGridX;
    if (!gridShown && g_.m_nXTickMarks != kTickStyleInside) return;
    pens_->Use(pens_->grid);
    if (gridShown) {
        g_.DrawGappedVLine(&dc_, x, g_.m_arcAxisArea[vx::ShownPos(0)].top, axisY_);
    } else {
        dc_.MoveTo(x, axisY_);
        dc_.LineTo(x, axisY_ - g_.m_nTextHeight / 2);
    }
    pens_->Use(pens_->tick);
}

void SGraphDateXAxis::DrawLabel(const std::string& text, double t, int x) {
    int y = axisY_ + g_.m_anLayoutMargins[vx::margins::kXTicks] / 2;
    // A label reading down starts right of its tick; one reading up starts
    // left of it, its length below the label line.
    if (text_->Escapement() == vx::kDateLabelsDownward) {
        x += int(1.25 * l_);
    } else if (text_->Escapement() == vx::kDateLabelsUpward) {
        x -= l_;
        if (g_.m_pMeasureDC) y += int(vx::TurnedLabelFont(g_, *g_.m_pMeasureDC).Width(text) * g_.m_fAspect);
    }
    text_->Draw(x, y, text);
    if (g_.m_bXGridNumberHotSpots)
        vx::AddXLabelHotSpot(g_, {text, t, x, y, text_->Escapement(), h_, l_}, VXHS_XGRIDNUMBER);
}

// FALSE: the chart went away during a custom-label request.
bool SGraphDateXAxis::MarkLabelTick(const Tick& tick) {
    if (!measure_ && pass_ != 2) DrawGridLine(tick.x);
    if (pass_ == 1 || !labelled_) return true;
    if (!measure_) {
        dc_.MoveTo(tick.x, axisY_);
        dc_.LineTo(tick.x, axisY_ + g_.m_nTextHeight / 2);
    }
    std::string text;
    vx::FormatDateLabel(settings_, units_.labelUnit, text, tick.labelDate, true);
    if (g_.m_bCustomXGridNumbers && !vx::RequestCustomLabel(g_, vx::kCustomBottomX, 0, tick.position, text))
        return false;
    if (measure_) {
        widest_ = std::max(widest_, int(vx::DateLabelWidth(g_, text + "X") * g_.m_fAspect));
        return true;
    }
    DrawLabel(text, tick.position, tick.x);
    if (!contextDrawn_ && g_.m_nHourLabelContext != kNoContextLine && g_.m_nXAxisStyle != 2)
        DrawContextLine(tick.labelDate, text);
    contextDrawn_ = true;
    return true;
}

// The day and weekday (labels of 6 hours and finer), the month and the
// year of the first label, on a line below the labels, where the label
// does not begin with them already.
void SGraphDateXAxis::DrawContextLine(const VXDATEPARTS& labelDate, const std::string& label) {
    VXDATEPARTS date = labelDate;
    if (settings_.bApplyDst) vx::ApplyDaylightSaving(settings_.dst, g_.m_nDateMode, labelDate, date);
    const auto labelBegins = [&](const std::string& part) {
        return !label.empty() && part.compare(0, label.size(), label) == 0;
    };
    using namespace vx::margins;
    const int y = axisY_ + g_.m_anLayoutMargins[kXTicks] / 2 + g_.m_anLayoutMargins[kXLabels];
    std::optional<int> x;
    text_->UseUpright();
    if (units_.labelUnit >= VXDU_6HOURS) {
        const std::string day = std::to_string(date.nDay);
        const std::string weekday = vx::WeekdayName(vx::WeekdayOf(date), false, g_.m_nCharSet);
        const std::string text = (settings_.nTimeFormat == 1 ? weekday + " " + day : day + " " + weekday) + " ";
        if (!labelBegins(text)) {
            text_->Draw(2 * l_, y, text);
            x = 2 * l_ + int(vx::DateLabelWidth(g_, text) * g_.m_fAspect);
        }
    }
    const std::string month = vx::MonthName(date.nMonth, g_.m_nDateMonthStyle == 1, g_.m_nCharSet) + " ";
    std::string text = labelBegins(month) ? std::string() : month;
    text += vx::YearText(date.nYear, g_.m_bDateTwoDigitYear == 1);
    if (units_.labelUnit >= VXDU_QUARTER && !labelBegins(text))
        text_->Draw(x.value_or(g_.m_rcPlot.left - 2 * g_.m_nTextWidth), y, text);
    text_->UseLabelLook();
}

int SGraphDateXAxis::Draw() {
    units_ = ChooseUnits();
    if (!measure_) {
        SetUpDrawing();
        if (!WalkUnit(units_.tickUnit, false)) return 0;
    }
    if (!WalkUnit(units_.labelUnit, true)) return 0;
    return measure_ ? widest_ : 1;
}

}  // namespace

int SGraph::DrawDateXAxis(int nPass, BOOL bMeasureOnly) {
    // Another date mode makes no serial, so no tick would ever step on.
    if (!vx::IsSerialDateMode(m_nDateMode) || m_dXDrawnMin < 0.0 || !(m_dXMax > m_dXDrawnMin)) return 0;
    CDC* dc = vx::LayerDrawingDC(*this, m_bCurGridInFront ? m_pFrameDC : m_pDataDC);
    if (!dc) return 0;
    // The host may destroy the chart in a custom-label request; the fonts
    // and pens go before the chart may.
    const ChartBusy busy(*this);
    return SGraphDateXAxis(*this, *dc, nPass, bMeasureOnly != 0).Draw();
}
