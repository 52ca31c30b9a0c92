// The X values of a Graph in date mode whose host gave none: one serial date
// per point from a start and a step of minutes, a day, a week or a month.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/data_messages.h"
#include "graph2d/model/date_steps.h"
#include "graph2d/model/serial_date.h"
#include "render/truncated_product.h"
#include "vxgraphs.h"

namespace {

using vx::kDayStep;
using vx::kMonthStep;
using vx::kWeekStep;
constexpr int64_t kMinutesPerDay = 1440;
constexpr int kFriday = 5;
constexpr int kSaturday = 6;
constexpr int kDaysPerWeek = 7;
// Intraday series look one step ahead for midnight, nudged past rounding.
constexpr double kAfterMidnightNudge = 5e-7;

// The walk from point to point: the day D, the time of day F each day starts
// at, the point k within its day (or the week count), and whether a series
// that fills whole days still has its first midnight ahead.
class DateSeries {
public:
    explicit DateSeries(const BaseGrph& chart)
        : step_(chart.m_nDateStep),
          stepsPerDay_(chart.m_nDateStepsPerDay),
          mode_(chart.m_nDateMode),
          skipWeekends_(chart.m_bSkipWeekends != 0) {
        fraction_ = std::modf(chart.m_dDateStart, &day_);
        if (step_ < 0) fraction_ = 0.0;
        awaitsMidnight_ = step_ >= 1 && fraction_ > vx::FloatConstant(1e-6f) &&
                          int64_t{step_} * stepsPerDay_ == kMinutesPerDay;
    }

    double Next() {
        const double x = Value(index_);
        ++index_;
        Advance(x);
        return x;
    }

    double DayStart() const { return fraction_; }

private:
    double Value(int k) const {
        if (step_ >= 1) return double(step_) * k / 60.0 / 24.0 + fraction_ + day_;
        if (step_ == kWeekStep) return double(kDaysPerWeek) * k + fraction_ + day_;
        return fraction_ + day_;
    }

    void Advance(double x) {
        if (step_ >= 1) {
            AdvanceMinutes(x);
        } else if (step_ == kDayStep) {
            day_ = NextDay(day_, x);
        } else if (step_ == kMonthStep) {
            day_ = std::floor(NextMonth(x));
        }
    }

    void AdvanceMinutes(double x) {
        if (index_ >= stepsPerDay_) {
            index_ = 0;
            day_ = NextDay(day_, x);
        } else if (awaitsMidnight_ && std::floor(Value(index_) + kAfterMidnightNudge) != day_) {
            // The first day ends at midnight; the next starts there.
            const double leaving = day_;
            index_ = 0;
            fraction_ = 0.0;
            awaitsMidnight_ = false;
            day_ = NextDay(day_, leaving);
        }
    }

    // The day after `day`; skipping weekends, by the weekday of `dated`.
    double NextDay(double day, double dated) const {
        if (!skipWeekends_) return day + 1;
        switch (WeekdayOf(dated)) {
        case kFriday: return day + 3;
        case kSaturday: return day + 2;
        default: return day + 1;
        }
    }

    // -1 when the serial holds no date of the chart's mode.
    int WeekdayOf(double serial) const {
        VXDATEPARTS parts{};
        parts.nWeekday = -1;
        vx::DecipherSerialDate(serial, parts, mode_);
        return parts.nWeekday;
    }

    // The same day and time one month on; `x` itself when that date is
    // outside the calendar.
    double NextMonth(double x) const {
        VXDATEPARTS parts{};
        if (!vx::DecipherSerialDate(x, parts, mode_) || parts.nMonth == 0) return x;
        if (++parts.nMonth > 12) {
            parts.nMonth = 1;
            ++parts.nYear;
        }
        double next = x;
        vx::CreateSerialDate(next, parts, mode_);
        return next;
    }

    const int step_;
    const int stepsPerDay_;
    const int mode_;
    const bool skipWeekends_;
    double day_ = 0.0;
    double fraction_ = 0.0;
    int index_ = 0;
    bool awaitsMidnight_ = false;
};

}  // namespace

void BaseGrph::GenerateDateXValues() {
    if (m_wObjectType != VXOT_GRAPH || m_nDateMode == 0) return;
    if ((m_bXDouble ? m_adXData.GetSize() : m_afXData.GetSize()) != 0) return;
    if (!vx::IsValidDateStep(m_nDateStep)) {
        // Every point would share one X value, and the X data once written
        // would keep a corrected step from being used.
        VXDebugOutput(vx::kMsgDataInvalid);
        return;
    }
    // A float holds a serial date of this century only to about 5.6 minutes:
    // generated dates are kept in doubles, so that they fall on the times
    // the host asked for.
    m_bXDouble = TRUE;
    DateSeries series(*this);
    m_adXData.SetSize(std::max(m_nPoints, 0));
    double* xs = m_adXData.GetData();
    for (int p = 0; p < m_adXData.GetSize(); ++p) xs[p] = series.Next();
    m_dGeneratedDayStart = series.DayStart();
    m_dGeneratedFromStart = m_dDateStart;
}

// A start the host changed since the generation is the host's to say.
double BaseGrph::DayStartTime() const {
    if (m_dGeneratedDayStart >= 0.0 && m_dGeneratedFromStart == m_dDateStart) return m_dGeneratedDayStart;
    double day = 0.0;
    return std::modf(m_dDateStart, &day);
}
