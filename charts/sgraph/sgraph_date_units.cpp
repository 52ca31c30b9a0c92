/*
 * Turns a span in days into the tick and label units of a date axis by looking it up in a table of
 * bands ordered from wide to narrow. The band also gives the days between labels, and the chart's
 * styles decide how many characters a label takes. The spaced variant repeats the lookup with an
 * ever wider span until the labels fit. Nothing is kept between calls.
 */
#include "charts/sgraph/sgraph_date_units.h"

#include <iterator>

#include "vxgraphs.h"

namespace vx {

namespace {

// How a band's label width is counted.
enum class Width { kYears, kMonth, kWeekday, kClock };

struct Band {
    double above;  // the band takes spans above this, up to the band before
    int tickUnit, labelUnit;
    double interval;
    Width width;
    int clockWidth, plainWidth;  // the clock bands: with and without a clock style
};

// The times below a day are single-precision values widened to double.
constexpr double Single(float value) { return double(value); }

// The first band whose bound lies below the span wins, so the rows must stay in falling order. The
// bounds are exclusive: a span of exactly 365 takes the row that starts at 96.
constexpr Band kBands[] = {
    {36500, VXDU_5YEARS, VXDU_20YEARS, 7300, Width::kYears, 0, 0},
    {9125, VXDU_5YEARS, VXDU_10YEARS, 3650, Width::kYears, 0, 0},
    {3650, VXDU_YEAR, VXDU_5YEARS, 1825, Width::kYears, 0, 0},
    {1095, VXDU_QUARTER, VXDU_YEAR, 365, Width::kYears, 0, 0},
    {365, VXDU_MONTH, VXDU_QUARTER, 96, Width::kMonth, 0, 0},
    {96, VXDU_WEEK, VXDU_MONTH, 32, Width::kMonth, 0, 0},
    {14, VXDU_DAY, VXDU_WEEK, 8, Width::kWeekday, 0, 0},
    {3, VXDU_DAYHOURS, VXDU_DAY, 1, Width::kWeekday, 0, 0},
    {2.25, VXDU_3HOURS, VXDU_DAYHOURS, 0.5, Width::kClock, 3, 6},
    {0.25, VXDU_HOUR, VXDU_3HOURS, 0.125, Width::kClock, 3, 6},
    {0.125, VXDU_30MINUTES, VXDU_HOUR, Single(0.041666668f), Width::kClock, 3, 6},
    {Single(0.041666668f), VXDU_15MINUTES, VXDU_30MINUTES, Single(0.020833334f), Width::kClock, 5, 8},
    {Single(0.01041666f), VXDU_MINUTE, VXDU_5MINUTES, Single(0.0034722222f), Width::kClock, 5, 8},
    {Single(0.00277778f), VXDU_15SECONDS, VXDU_MINUTE, Single(0.00069444f), Width::kClock, 5, 8},
    {Single(0.0010416670f), VXDU_5SECONDS, VXDU_30SECONDS, Single(0.000347222f), Width::kClock, 7, 10},
    {Single(0.000520833f), VXDU_5SECONDS, VXDU_15SECONDS, Single(0.0001736111f), Width::kClock, 7, 10},
    {Single(0.0001736111f), VXDU_SECOND, VXDU_5SECONDS, Single(0.00005787037f), Width::kClock, 7, 10},
    {0, VXDU_SECOND, VXDU_SECOND, Single(0.000011574074f), Width::kClock, 7, 10},
};

constexpr int kCompressedFinerCodes = 2;
// Beyond 36500 days the units no longer change, so a very small scale could otherwise keep the
// loop going without end.
constexpr int kMaxWidenings = 200;
constexpr double kWidening = Single(1.1f);

const Band& BandOf(double span) {
    for (const Band& band : kBands)
        if (span > band.above) return band;
    // Reached when the span is zero, negative or not a number; the finest band then applies.
    return kBands[std::size(kBands) - 1];
}

int WeekdayWidth(int weekdayStyle) {
    switch (weekdayStyle) {
    case 0: return 7;
    case 1: return 5;
    case 2: return 3;
    default: return 4;
    }
}

int LabelWidth(const Band& band, const DateUnitTerms& terms) {
    // Turned labels take this width whatever the band or style, so the test comes first.
    if (terms.turned) return 2;
    switch (band.width) {
    case Width::kYears: return 4;
    case Width::kMonth: return terms.monthStyle != 0 ? 2 : 4;
    case Width::kWeekday: return WeekdayWidth(terms.weekdayStyle);
    case Width::kClock: break;
    }
    return terms.clockStyle != 0 ? band.clockWidth : band.plainWidth;
}

}  // namespace

DateUnits ChooseDateUnits(double span, const DateUnitTerms& terms) {
    const Band& band = BandOf(span);
    DateUnits units{band.tickUnit, band.labelUnit, band.interval, LabelWidth(band, terms)};
    // Adding to the codes relies on finer units having higher numbers. Spans of a day or less keep
    // the band's units. The interval and the label width stay those of the band in either case.
    if (span > 1.0 && terms.compressedUnzoomed) {
        units.tickUnit += kCompressedFinerCodes;
        units.labelUnit += kCompressedFinerCodes;
    }
    return units;
}

// At scale 1 with characters 10 wide, a span of 100 gives labels 32 apart that need 40. After 14
// widenings the span passes 365, the interval becomes 96 and the labels fit. Only the local span
// grows; the scale stays that of the chart.
DateUnits ChooseSpacedDateUnits(double span, const DateUnitTerms& terms, double scale, int labelFontWidth) {
    const auto tooClose = [&](const DateUnits& u) { return int(scale * u.labelInterval) < labelFontWidth * u.labelWidth; };
    DateUnits units = ChooseDateUnits(span, terms);
    for (int i = 0; i < kMaxWidenings && tooClose(units); ++i) {
        span *= kWidening;
        units = ChooseDateUnits(span, terms);
    }
    return units;
}

}  // namespace vx
