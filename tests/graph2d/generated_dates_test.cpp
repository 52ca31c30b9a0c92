// Generated date X values of a Graph in date mode: the minute, day, week
// and month steps, skipping weekends, the first day that ends at midnight,
// both serial-date modes, and the refused steps.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "charts/graph/graph.h"
#include "charts/sgraph/sgraph.h"
#include "graph2d/model/serial_date.h"
#include "frame/chart_host.h"
#include "graph2d/date_moment.h"
#include "vxgraphs.h"

namespace {

using vxtest::Moment;
using vxtest::SerialOf;

// One checked point of a series, by its zero-based index; points not listed go unchecked except
// for the total count.
struct Expected {
    int point;
    Moment at;
};

// One generated series and the points it must hit. In the first case 13 steps of 30 minutes fill a
// day, so points 0 to 12 run from 09:30 to 15:30 and point 13 is 09:30 on the next day.
struct SeriesCase {
    const char* what;
    Moment start;
    // Minutes when positive; -1 steps by days, -2 by weeks and -3 by months.
    int step;
    // Used with minute steps only; the day, week and month cases leave it 0.
    int stepsPerDay;
    // Moves a step that would land on a weekend to Monday, but keeps a start that is itself on a
    // Saturday.
    bool skipWeekends;
    int points;
    std::vector<Expected> expected;
    // What DayStartTime must return after generation, as a fraction of a day. It can differ from
    // the start's own time: 24 hourly steps from noon reach midnight at point 12, and later days
    // then begin at 0.0.
    double dayStart;
};

constexpr double kNineThirty = 9.5 / 24.0;

// 7 March 2005 is a Monday.
const SeriesCase kSeries[] = {
    {"30 minutes, 13 a day from Monday 09:30",
     {2005, 3, 7, 9, 30},
     30,
     13,
     false,
     30,
     {{0, {2005, 3, 7, 9, 30}},
      {12, {2005, 3, 7, 15, 30}},
      {13, {2005, 3, 8, 9, 30}},
      {25, {2005, 3, 8, 15, 30}},
      {26, {2005, 3, 9, 9, 30}},
      {29, {2005, 3, 9, 11, 0}}},
     kNineThirty},
    {"from Friday, skipping weekends",
     {2005, 3, 11, 9, 30},
     30,
     13,
     true,
     14,
     {{12, {2005, 3, 11, 15, 30}}, {13, {2005, 3, 14, 9, 30}}},
     kNineThirty},
    {"from Friday, weekends kept",
     {2005, 3, 11, 9, 30},
     30,
     13,
     false,
     14,
     {{13, {2005, 3, 12, 9, 30}}},
     kNineThirty},
    {"hours from Thursday noon: the next day starts at midnight",
     {2005, 3, 10, 12, 0},
     60,
     24,
     false,
     37,
     {{11, {2005, 3, 10, 23, 0}}, {12, {2005, 3, 11, 0, 0}}, {35, {2005, 3, 11, 23, 0}}, {36, {2005, 3, 12, 0, 0}}},
     0.0},
    {"hours from Thursday noon, skipping weekends",
     {2005, 3, 10, 12, 0},
     60,
     24,
     true,
     37,
     {{12, {2005, 3, 11, 0, 0}}, {36, {2005, 3, 14, 0, 0}}},
     0.0},
    {"days from Friday, skipping weekends; the time of day is dropped",
     {2005, 3, 11, 9, 30},
     -1,
     0,
     true,
     3,
     {{0, {2005, 3, 11, 0, 0}}, {1, {2005, 3, 14, 0, 0}}, {2, {2005, 3, 15, 0, 0}}},
     0.0},
    {"days from Saturday, skipping weekends",
     {2005, 3, 12, 0, 0},
     -1,
     0,
     true,
     3,
     {{0, {2005, 3, 12, 0, 0}}, {1, {2005, 3, 14, 0, 0}}, {2, {2005, 3, 15, 0, 0}}},
     0.0},
    {"days from Friday, weekends kept",
     {2005, 3, 11, 0, 0},
     -1,
     0,
     false,
     3,
     {{1, {2005, 3, 12, 0, 0}}, {2, {2005, 3, 13, 0, 0}}},
     0.0},
    {"weeks",
     {2005, 3, 7, 0, 0},
     -2,
     0,
     true,
     3,
     {{0, {2005, 3, 7, 0, 0}}, {1, {2005, 3, 14, 0, 0}}, {2, {2005, 3, 21, 0, 0}}},
     0.0},
    {"months across the year end",
     {2005, 11, 15, 0, 0},
     -3,
     0,
     false,
     3,
     {{0, {2005, 11, 15, 0, 0}}, {1, {2005, 12, 15, 0, 0}}, {2, {2006, 1, 15, 0, 0}}},
     0.0},
};

// Holds one chart that each test configures and fills through GenerateDateXValues. A test that
// replaces the chart loses the SetUp values and has to set its own.
class GeneratedDatesTest : public vx::testing::ChartHost {
protected:
    // A valid daily series of 4 points from a Monday midnight, so a test need change only the
    // setting it is about.
    void SetUp() override {
        graph->m_nDateMode = VXSD_EPOCH1899;
        graph->m_nPoints = 4;
        graph->m_nDateStep = -1;
        graph->m_dDateStart = SerialOf({2005, 3, 7, 0, 0}, VXSD_EPOCH1899);
    }

    // The start is converted in the same mode that the chart gets, so a case means the same
    // calendar moment in both modes. m_bXDouble is left alone for the caller to choose.
    void Configure(const SeriesCase& c, int mode) {
        graph->m_nDateMode = mode;
        graph->m_dDateStart = SerialOf(c.start, mode);
        graph->m_nDateStep = c.step;
        graph->m_nDateStepsPerDay = c.stepsPerDay;
        graph->m_bSkipWeekends = c.skipWeekends;
        graph->m_nPoints = c.points;
    }

    std::unique_ptr<BaseGrph> graph = std::make_unique<Graph>();
};

TEST_F(GeneratedDatesTest, SeriesInBothDateModes) {
    for (const int mode : {VXSD_EPOCH1899, VXSD_EPOCH0001}) {
        for (const SeriesCase& c : kSeries) {
            SCOPED_TRACE(std::string(c.what) + ", mode " + std::to_string(mode));
            // A new chart for each case, because generation fills only an empty X array and would
            // otherwise leave the previous case's values in place.
            graph = std::make_unique<Graph>();
            graph->m_bXDouble = TRUE;
            Configure(c, mode);
            const double hostStart = graph->m_dDateStart;
            graph->GenerateDateXValues();
            ASSERT_EQ(graph->m_adXData.GetSize(), c.points);
            for (const Expected& e : c.expected) {
                SCOPED_TRACE("point " + std::to_string(e.point));
                // The tolerance is in days: 1e-9 is about 86 microseconds, far below the
                // one-minute resolution of the expected moments.
                EXPECT_NEAR(graph->m_adXData.GetAt(e.point), SerialOf(e.at, mode), 1e-9);
            }
            EXPECT_EQ(graph->m_dDateStart, hostStart) << "the host's start is kept";
            // Asked after generation, while m_dDateStart still holds the host's time. The daily
            // case from Friday 09:30 must therefore give 0.0 here, not 09:30.
            EXPECT_NEAR(graph->DayStartTime(), c.dayStart, 1e-9);
        }
    }
}

// A float cannot hold these dates to the minute: a chart in the default
// precision gets the double series and keeps it in doubles.
TEST_F(GeneratedDatesTest, SingleXChartsGetTheDoubleSeries) {
    Configure(kSeries[0], VXSD_EPOCH1899);
    graph->m_bXDouble = TRUE;
    graph->GenerateDateXValues();
    // Copied out because the array belongs to the chart that the next line destroys.
    const std::vector<double> inDoubles(graph->m_adXData.GetData(), graph->m_adXData.GetData() + kSeries[0].points);
    graph = std::make_unique<Graph>();
    Configure(kSeries[0], VXSD_EPOCH1899);
    // m_bXDouble is not set this time, so generation itself has to switch the chart to doubles.
    graph->GenerateDateXValues();
    EXPECT_TRUE(graph->m_bXDouble);
    EXPECT_EQ(graph->m_afXData.GetSize(), 0);
    ASSERT_EQ(graph->m_adXData.GetSize(), kSeries[0].points);
    for (int p = 0; p < kSeries[0].points; ++p) EXPECT_EQ(graph->m_adXData.GetAt(p), inDoubles[size_t(p)]) << p;
}

TEST_F(GeneratedDatesTest, RegeneratingStartsAgainFromTheHostsDate) {
    Configure(kSeries[0], VXSD_EPOCH1899);
    graph->GenerateDateXValues();
    const double first = graph->m_adXData.GetAt(0);
    // Without emptying the array the second call would do nothing and the comparison would pass
    // trivially.
    graph->m_adXData.RemoveAll();
    graph->GenerateDateXValues();
    EXPECT_EQ(graph->m_adXData.GetAt(0), first);
}

TEST_F(GeneratedDatesTest, WithoutAGenerationTheDayStartsAtTheHostsTimeOfDay) {
    graph->m_dDateStart = SerialOf({2005, 3, 7, 9, 30}, VXSD_EPOCH1899);
    EXPECT_NEAR(graph->DayStartTime(), kNineThirty, 1e-9);
    // A bare time of day with no date part comes back exactly, whereas the fraction of a full date
    // is compared with a tolerance.
    graph->m_dDateStart = kNineThirty;
    EXPECT_EQ(graph->DayStartTime(), kNineThirty);
}

TEST_F(GeneratedDatesTest, ANewStartFromTheHostOverridesTheGeneratedDayStart) {
    Configure(kSeries[3], VXSD_EPOCH1899);  // the day start becomes midnight
    graph->GenerateDateXValues();
    EXPECT_EQ(graph->DayStartTime(), 0.0);
    // Nothing is generated again here: the changed start alone must make DayStartTime drop the
    // midnight it returned above.
    graph->m_dDateStart = kNineThirty;
    EXPECT_EQ(graph->DayStartTime(), kNineThirty);
}

TEST_F(GeneratedDatesTest, StepsOfZeroAndBelowMinusThreeAreRefused) {
    // Zero and -4 lie just outside the accepted calendar steps -1 to -3. One chart serves all
    // three values, since a refusal must leave it unfilled.
    for (const int step : {0, -4, -1000}) {
        SCOPED_TRACE(step);
        graph->m_nDateStep = step;
        graph->GenerateDateXValues();
        EXPECT_TRUE(TakeLogged(50021));
        EXPECT_EQ(graph->m_adXData.GetSize(), 0) << "a corrected step still generates later";
        EXPECT_FALSE(graph->m_bXDouble);
        // -1.0 lies outside the fractions of a day, so it cannot be mistaken for a generated day
        // start, midnight's 0.0 included.
        EXPECT_EQ(graph->m_dGeneratedDayStart, -1.0);
    }
}

TEST_F(GeneratedDatesTest, OnlyAnEmptyXArrayOfAGraphInDateModeIsFilled) {
    graph->m_afXData.Add(5.0f);
    graph->GenerateDateXValues();
    EXPECT_EQ(graph->m_afXData.GetSize(), 1);
    EXPECT_EQ(graph->m_adXData.GetSize(), 0);
    EXPECT_FALSE(graph->m_bXDouble) << "the host's own X values stay in use";

    // With the array empty again, the date mode of 0 is what must hold generation back.
    graph->m_afXData.RemoveAll();
    graph->m_nDateMode = 0;
    graph->GenerateDateXValues();
    EXPECT_EQ(graph->m_adXData.GetSize(), 0);

    std::unique_ptr<BaseGrph> scientific = std::make_unique<SGraph>();
    // Emptied so that existing X values cannot be the reason why nothing is generated.
    scientific->m_afXData.RemoveAll();
    scientific->m_nDateMode = VXSD_EPOCH1899;
    scientific->m_nDateStep = -1;
    scientific->GenerateDateXValues();
    EXPECT_EQ(scientific->m_afXData.GetSize(), 0);
    EXPECT_EQ(scientific->m_adXData.GetSize(), 0);
    // These cases are passed over silently, unlike a refused step, which logs a message.
    EXPECT_TRUE(debugLines.empty());
}

TEST_F(GeneratedDatesTest, ChartsOfNoOrOnePoint) {
    graph->m_nPoints = 0;
    graph->GenerateDateXValues();
    EXPECT_EQ(graph->m_adXData.GetSize(), 0);
    // The same chart can be used again because the call for no points left its array empty.
    graph->m_nPoints = 1;
    graph->GenerateDateXValues();
    ASSERT_EQ(graph->m_adXData.GetSize(), 1);
    // Exact equality holds because the start is already at midnight, so a day step has no time of
    // day to drop.
    EXPECT_EQ(graph->m_adXData.GetAt(0), graph->m_dDateStart);
}

// Past 31 December 9999 the day steps go on counting and the month steps
// stay on the last month: finite values, one per point.
TEST_F(GeneratedDatesTest, StartsNearTheEndOfTheCalendar) {
    // Days, months and hours each run out of calendar within 100 points. Hourly steps from noon on
    // 30 December reach midnight at point 12 and pass the end of the 31st at point 36.
    for (const int step : {-1, -3, 60}) {
        SCOPED_TRACE(step);
        graph = std::make_unique<Graph>();
        graph->m_bXDouble = TRUE;
        graph->m_nDateMode = VXSD_EPOCH1899;
        graph->m_dDateStart = SerialOf({9999, 12, 30, 12, 0}, VXSD_EPOCH1899);
        graph->m_nDateStep = step;
        graph->m_nDateStepsPerDay = 24;
        graph->m_bSkipWeekends = TRUE;
        graph->m_nPoints = 100;
        graph->GenerateDateXValues();
        ASSERT_EQ(graph->m_adXData.GetSize(), 100);
        for (int p = 1; p < 100; ++p) {
            ASSERT_TRUE(std::isfinite(graph->m_adXData.GetAt(p)));
            // Equal neighbours are allowed, since month steps repeat the last month once they
            // reach it; going backwards is not.
            EXPECT_GE(graph->m_adXData.GetAt(p), graph->m_adXData.GetAt(p - 1));
        }
    }
}

}  // namespace
