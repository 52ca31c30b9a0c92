// The 2D graph object as a class: its run-time class record, the date tick
// labels it makes from the chart's own regional settings, and defaults that
// fail cleanly when memory runs out.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "api/allocation_failure.h"
#include "charts/graph/graph.h"
#include "charts/pgraph/pgraph.h"
#include "charts/sgraph/sgraph.h"
#include "graph2d/model/base_grph.h"
#include "platform/kernel/handle_table.h"
#include "vxgraphs.h"

namespace {

TEST(BaseGrphClass, RunTimeClassRecordMakesTheObjectByName) {
    CRuntimeClass* record = CRuntimeClass::FromName("BaseGrph");
    // The record found by name must be the very one the class macro yields, compared by address.
    // ASSERT ends the test here on a mismatch, before a null record could be dereferenced.
    ASSERT_EQ(record, RUNTIME_CLASS(BaseGrph));
    EXPECT_EQ(record->m_pBaseClass, RUNTIME_CLASS(RBaseEnt));
    EXPECT_EQ(record->m_wSchema, 1u);
    // CreateObject returns a new heap object that the caller owns; it is deleted through the
    // CObject base.
    std::unique_ptr<CObject> object(record->CreateObject());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetRuntimeClass(), record);
    // static_cast checks nothing at run time; the class record compared just before is the
    // evidence that the object is a BaseGrph.
    EXPECT_EQ(static_cast<BaseGrph&>(*object).m_pdPointBuffer, nullptr);
}

template <size_t N>
void SetText(std::array<char, N>& field, const char* text) {
    // Clearing first and copying at most N - 1 characters leaves a terminating zero whatever the
    // length of the text. A field of 4 takes three characters and the zero.
    field = {};
    std::strncpy(field.data(), text, N - 1);
}

VXDATEPARTS At(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    // The record puts the month first and counts years from 1900: At(2005, 3, 7, 14) becomes month
    // 3, day 7, year 105, hour 14. The last two fields stay zero.
    return VXDATEPARTS{month, day, year - 1900, hour, minute, second, 0, 0};
}

// A date-mode Graph with the regional settings VXcreate copies on a 12-hour
// system with lower-case suffixes.
std::unique_ptr<BaseGrph> DateGraph() {
    auto chart = std::make_unique<Graph>();
    // m_nTimeFormat keeps its starting value, which gives the 12-hour clock; the 24-hour cases set
    // it to 1.
    chart->m_nDateMode = VXSD_EPOCH1899;
    SetText(chart->m_szTimeSep, ":");
    SetText(chart->m_szAM, "am");
    SetText(chart->m_szPM, "pm");
    return chart;
}

struct RegionalCase {
    const char* what;
    // Runs after DateGraph has filled in the settings, so a case states only what differs from
    // them.
    void (*regional)(BaseGrph&);
    int unit;
    VXDATEPARTS date;
    bool context;
    const char* expected;
};

// Hour 14 gives 14 - 12 = 2 with the afternoon suffix, "2pm", while minute and second labels carry
// no suffix: 13:30 reads "1.30". The separator of four dashes leaves no room for a terminating
// zero, so it must be read by the width of its field; "1----30" shows exactly those four
// characters.
const RegionalCase kRegionalCases[] = {
    {"12-hour clock as copied", [](BaseGrph&) {}, VXDU_HOUR, At(2005, 3, 7, 14), false, "2pm"},
    {"the chart's afternoon suffix", [](BaseGrph& c) { SetText(c.m_szPM, "PM"); }, VXDU_HOUR, At(2005, 3, 7, 14),
     false, "2PM"},
    {"the chart's morning suffix", [](BaseGrph& c) { SetText(c.m_szAM, "a.m."); }, VXDU_3HOURS, At(2005, 3, 7, 9),
     false, "9a.m."},
    {"24-hour clock", [](BaseGrph& c) { c.m_nTimeFormat = 1; }, VXDU_HOUR, At(2005, 3, 7, 14), false, "14:00"},
    {"24-hour day label puts the weekday first", [](BaseGrph& c) { c.m_nTimeFormat = 1; }, VXDU_DAY,
     At(2005, 3, 7, 0), true, "Mon 7"},
    {"the chart's time separator", [](BaseGrph& c) { SetText(c.m_szTimeSep, "."); }, VXDU_MINUTE,
     At(2005, 3, 7, 13, 30), false, "1.30"},
    {"time separator between seconds too", [](BaseGrph& c) { SetText(c.m_szTimeSep, "."); }, VXDU_SECOND,
     At(2005, 3, 7, 13, 30, 5), false, "1.30.05"},
    {"a separator filling its field", [](BaseGrph& c) { c.m_szTimeSep = {'-', '-', '-', '-'}; }, VXDU_MINUTE,
     At(2005, 3, 7, 13, 30), false, "1----30"},
    {"double-byte character set reads 4-byte month names", [](BaseGrph& c) { c.m_nCharSet = 128; }, VXDU_MONTH,
     At(2005, 1, 1, 0), false, "JanF"},
};

TEST(BaseGrphDateLabels, FollowTheChartsRegionalSettings) {
    for (const RegionalCase& c : kRegionalCases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<BaseGrph> chart = DateGraph();
        c.regional(*chart);
        // Starting from other text shows that the label replaces what the string held: appending
        // to it or leaving it alone would both fail.
        std::string text = "unchanged";
        chart->FormatDateLabel(c.unit, text, c.date, c.context);
        EXPECT_EQ(text, c.expected);
    }
}

class BaseGrphOutOfMemory : public ::testing::Test {
protected:
    // Runs after the test body, when its charts are already destroyed, so GDI objects they still
    // held have to be gone too. Equality catches a handle left over as well as one released too
    // many.
    void TearDown() override { EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), gdiObjects_); }

private:
    // Initialised when the fixture is constructed, before the test body makes its first chart.
    size_t gdiObjects_ = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
};

// The sanitizer build reports what a failed defaults run leaves behind.
TEST_F(BaseGrphOutOfMemory, DefaultsReportFailureInsteadOfThrowing) {
    // The charts are built before a failure is armed, so only InitDefaults meets it. They outlive
    // the loop because the second one uses them again.
    const std::array<std::unique_ptr<BaseGrph>, 3> charts = {std::make_unique<Graph>(), std::make_unique<SGraph>(),
                                                             std::make_unique<PGraph>()};
    for (const std::unique_ptr<BaseGrph>& chart : charts) {
        // Placed before the failure is armed because building the trace message may itself
        // allocate memory.
        SCOPED_TRACE(chart->GetRuntimeClass()->m_lpszClassName);
        // Scoped to one pass of the loop, so the failure has ended before the next chart's turn
        // and before the retry below.
        vx::testing::ScopedAllocationFailure failing(1);
        // An exception escaping from InitDefaults would fail the test as well; running out of
        // memory has to come back as FALSE.
        EXPECT_FALSE(chart->InitDefaults());
    }
    // Given memory again, the same objects take their defaults.
    for (const std::unique_ptr<BaseGrph>& chart : charts) EXPECT_TRUE(chart->InitDefaults());
}

}  // namespace
