// The polar grid drawn alone on a recording after a build: the degree
// labels' places and texts, the rings of each scale and their labels, the
// stacked chart's duplicates, and settings that could stall the walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "charts/pgraph/pgraph.h"
#include "charts/polar_chart.h"
#include "charts/pgraph/polar_labels.h"
#include "frame/chart_host.h"
#include "frame/window_host.h"
#include "graph2d/layout/custom_label.h"
#include "graph2d/plot/polar_position.h"
#include "render/layer_recording.h"
#include "render/metafile_records.h"
#include "render/metafile_trace.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

using vx::ShownPos;

// Grid-line values: both, none.
constexpr int kGridBoth = 0;
constexpr int kGridNone = 3;

// The direction is the zero angle plus the label's angle: 90 - 360 = -270 is placed like 90. A sum
// of 360 is a case of its own, aligned like 0 but not raised. In the offset loop -1000 + 3 * 360
// gives 80, and INT_MAX leaves 127 after 5965232 whole turns.
TEST(PolarLabelsTest, DegreeLabelsAlignByTheirDirection) {
    struct Case {
        double z, a;
        UINT align;
        // Half the font height of 11, cut to 5 by integer division, and used just where the label
        // stands level with the centre, at 0 and 180.
        int raise;
    } cases[] = {
        {0, 0, TA_TOP | TA_LEFT, 5},       {0, 45, TA_BOTTOM | TA_LEFT, 0},  {0, 90, TA_BOTTOM | TA_CENTER, 0},
        {0, 135, TA_BOTTOM | TA_RIGHT, 0}, {0, 180, TA_TOP | TA_RIGHT, 5},   {0, 270, TA_TOP | TA_CENTER, 0},
        {0, 315, TA_TOP | TA_LEFT, 0},     {90, 0, TA_BOTTOM | TA_CENTER, 0}, {90, 270, TA_TOP | TA_LEFT, 0},
        {0, -90, TA_TOP | TA_CENTER, 0},   {90, -360, TA_BOTTOM | TA_CENTER, 0},
    };
    for (const Case& c : cases) {
        const vx::DegreeLabelPlace place = vx::PlaceDegreeLabel(c.z, c.a, 11);
        EXPECT_EQ(place.align, c.align) << c.z << " + " << c.a;
        EXPECT_EQ(place.raise, c.raise) << c.z << " + " << c.a;
    }
    // The number drops the sign and the fraction, and a full turn reads 0, so a loop running from
    // -360 upwards still prints plain degrees.
    EXPECT_EQ(vx::DegreeLabelNumber(-360.0), 0);
    EXPECT_EQ(vx::DegreeLabelNumber(-67.5), 67);
    EXPECT_EQ(vx::DegreeLabelNumber(22.5), 22);
    // Offsets of any size fall into one turn.
    for (auto [offset, reduced] : {std::pair{0, 0.0}, {725, 5.0}, {-90, 270.0}, {-1000, 80.0}, {INT_MAX, 127.0}})
        EXPECT_EQ(vx::ReducedZeroAngle(offset), reduced) << offset;
}

// The chart is built once for its geometry and scales; the tests then change fields and draw the
// grid again without a rebuild. A changed field therefore has to be one that the drawing itself
// reads.
class PolarGridTest : public vx::testing::ChartHost {
protected:
    void TearDown() override {
        if (handle && vx::FindChart(handle)) VXdestroy(handle);
        recording_.reset();
        ChartHost::TearDown();
    }

    // A windowless polar chart of radii 2 .. 10 at right angles, built once.
    PGraph& MakePGraph(int mode = vx::kPolarChart) {
        auto* g = new PGraph;
        // The four radii are 2, 5, 8 and 10; the last is set by hand, since the formula would give
        // 11.
        handle = vxtest::AddPolarChart(g, mode, 1, 4, 90.0f, [](int, int p) { return p == 3 ? 10.0 : 2.0 + 3.0 * p; });
        EXPECT_TRUE(VXresetimage(handle, 400, 400));
        return *g;
    }

    // The grid of the last build, drawn again alone.
    std::vector<vxtest::DrawnText> Texts(PGraph& g) { return vxtest::MetafileTexts(Grid(g)); }

    HMETAFILE Grid(PGraph& g) {
        return recording_->Record([&](CMetaFileDC& dc) {
            // The grid draws to whatever m_pDataDC points at. The recording's context is lent for
            // this one call and the pointer cleared again, so that the chart keeps no pointer to
            // it afterwards.
            g.m_pDataDC = &dc;
            g.DrawPolarGrid();
            g.m_pDataDC = nullptr;
        });
    }

    static std::vector<std::string> Strings(const std::vector<vxtest::DrawnText>& texts) {
        std::vector<std::string> strings;
        for (const auto& t : texts) strings.push_back(t.text);
        return strings;
    }

    // Counts records, not shapes: a ring drawn as two arcs counts 2.
    size_t Count(HMETAFILE h, WORD function) {
        const std::vector<WORD> all = vxtest::RecordFunctions(vxtest::MetafileRecords(h));
        return size_t(std::count(all.begin(), all.end(), function));
    }

    HWND handle{};
    // Constructed together with the fixture, so Grid can use it from the first line of a test;
    // TearDown drops it before the host goes.
    std::optional<vxtest::LayerRecording> recording_{std::in_place};
};

TEST_F(PolarGridTest, DegreeLabelsReadTheLoopsAngles) {
    const std::vector<std::string> eighths = {"0", "45", "90", "135", "180", "225", "270", "315"};
    struct Case {
        const char* what;
        // A plain function pointer suffices because the setters capture nothing.
        void (*set)(PGraph&);
        // Compared as a prefix, so a case need not list every label: the step of 22.5 names nine
        // and stops at 180.
        std::vector<std::string> leading;  // the first labels after the rings' are left out
    } cases[] = {
        {"counter-clockwise", [](PGraph&) {}, eighths},
        {"clockwise from -360", [](PGraph& g) { g.m_bInvertX = TRUE; },
         {"0", "315", "270", "225", "180", "135", "90", "45"}},
        {"a manual major step of 22.5", [](PGraph& g) {
             // The labels show whole degrees, so 22.5 reads 22, 67.5 reads 67 and 157.5 reads 157.
             g.m_bXManualInterval = TRUE;
             g.m_dXManualMajorInterval = 22.5;
             g.m_dXManualMinorInterval = 2.5;
         },
         {"0", "22", "45", "67", "90", "112", "135", "157", "180"}},
        // The empty first label draws nothing; the third is the list's default.
        {"point labels in drawing order", [](PGraph& g) { g.m_aszPointLabels.SetAtGrow(1, "East"); },
         {"East", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PGraph& g = MakePGraph();
        g.m_bCurGridInFront = FALSE;  // no ring labels
        c.set(g);
        const std::vector<std::string> texts = Strings(Texts(g));
        // Guards the iterator range below, which would run past the end if fewer labels were drawn
        // than the case lists.
        ASSERT_GE(texts.size(), c.leading.size());
        EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + c.leading.size()), c.leading);
        // MakePGraph in this fixture only overwrites handle, so each pass destroys its own chart;
        // after a failed ASSERT, TearDown does it.
        VXdestroy(handle);
    }
}

TEST_F(PolarGridTest, TheZeroLabelFollowsTheOffset) {
    PGraph& g = MakePGraph();
    g.m_bCurGridInFront = FALSE;
    const CRect& square = g.m_rcPolarPlot;
    const int cx = (square.left + square.right) / 2, cy = (square.top + square.bottom) / 2;
    std::vector<vxtest::DrawnText> texts = Texts(g);
    ASSERT_EQ(texts.front().text, "0");
    EXPECT_EQ(texts.front().x, square.right);
    EXPECT_EQ(texts.front().y, cy - g.m_nLabelFontHeight / 2) << "raised by half its height";
    // The field holds the zero angle in degrees here. 90 + 360 * 5 = 1890 falls back to 90, which
    // moves the zero label from the right end of the circle to its top.
    g.m_nAxisSeparatorStyle = 90 + 360 * 5;
    texts = Texts(g);
    ASSERT_EQ(texts.front().text, "0");
    EXPECT_NEAR(texts.front().x, cx, 1);
    EXPECT_NEAR(texts.front().y, square.top, 1);
}

TEST_F(PolarGridTest, RingsOfTheLeftScaleAndTheirLabels) {
    PGraph& g = MakePGraph();
    const ShownPos first{0};
    // The expected rings below are counted up from 0, so they hold only for a scale that starts
    // there.
    ASSERT_EQ(g.m_adYMin[first], 0.0);
    // Intervals are stored in hundredths of a scale unit: 2000 stands for a step of 20.
    const double step = g.m_adYMinorInterval[first] / 100.0;
    // Every major value inside the circle but the one next to its rim.
    std::vector<std::string> rings;
    // A ring is left out once one more minor step would reach the maximum. With a maximum of 10
    // and a major step of 2, a minor step of 1 keeps 8, since 9 < 10, while a minor step of 2
    // drops it.
    for (double v = g.m_adYMajorInterval[first] / 100.0; v + step < g.m_adYMax[first]; v += g.m_adYMajorInterval[first] / 100.0) {
        char text[32];
        // The chart's own format gives the expected texts the same number of decimals as the drawn
        // ones.
        std::snprintf(text, sizeof text, g.m_aszYLabelFormat[first].data(), v);
        rings.push_back(text);
    }
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(rings.empty());
    std::vector<std::string> texts = Strings(Texts(g));
    // The degree labels are recorded before the ring labels, eight of them at the default step of
    // 45.
    texts.erase(texts.begin(), texts.begin() + 8);  // the degree labels
    EXPECT_EQ(texts, rings);

    // Without grid lines the rings are ticks, the labels stay.
    g.m_nCurGridLines = kGridNone;
    const HMETAFILE none = Grid(g);
    EXPECT_EQ(Count(none, META_ARC), 0u);
    EXPECT_EQ(vxtest::MetafileTexts(none).size(), 8 + rings.size());
    g.m_nCurGridLines = kGridBoth;
    EXPECT_GE(Count(Grid(g), META_ARC), 2 * rings.size()) << "each ring as two arcs";
}

TEST_F(PolarGridTest, RingLabelsCarryTheExponentLetterOrTerm) {
    struct Case {
        // A multiple of three is shown by its letter, K for 3 and u for -6; others are written as
        // a term, so 1 ends in e1 and 2 in e2.
        int exponent;
        char last;
    } cases[] = {{3, 'K'}, {-6, 'u'}, {1, '1'}, {2, '2'}};
    for (const Case& c : cases) {
        PGraph& g = MakePGraph();
        g.m_bCurGridInFront = TRUE;
        g.m_bExponentScalesData = TRUE;
        g.m_anYExponent[0] = c.exponent;
        std::strcpy(g.m_szExponentLetters.data(), "p n u m K M B T");  // 15 letters and spaces and the terminator fill the field
        std::vector<std::string> texts = Strings(Texts(g));
        ASSERT_GT(texts.size(), 8u);
        // The first ring label, after the eight degree labels at 0 to 7.
        const std::string& ring = texts[8];
        EXPECT_EQ(ring.back(), c.last) << ring;
        if (c.exponent % 3 != 0) {
            EXPECT_NE(ring.find("e" + std::to_string(c.exponent)), std::string::npos) << ring;
        }
        VXdestroy(handle);
    }
}

TEST_F(PolarGridTest, StackedRingsStartAtTheHoleAndRepeatUnderTheCircle) {
    PGraph& g = MakePGraph(vx::kStackedPolar);
    const ShownPos first{0};
    // Scale, hole and steps are set by hand to get round numbers: the radius covers 100 for the
    // data and 10 for the hole, 110 units in all, with rings at every 20.
    g.m_dStackedRadiusMax = 100.0;
    g.m_adYMin[first] = -10.0;
    g.m_adYMinorInterval[first] = 1000.0;
    g.m_adYMajorInterval[first] = 2000.0;
    g.m_adYScale[first] = g.m_rcPolarPlot.Width() / 2.0 / 110.0;
    std::strcpy(g.m_aszYLabelFormat[first].data(), "%.0f");
    g.m_bCurGridInFront = TRUE;
    const std::vector<vxtest::DrawnText> texts = Texts(g);
    const CRect& square = g.m_rcPolarPlot;
    const int cx = (square.left + square.right) / 2;
    // Collects the labels that read 20, in drawing order: first the one on the radius, then its
    // duplicate.
    std::vector<vxtest::DrawnText> zeros;
    for (const auto& t : texts)
        if (t.text == "20") zeros.push_back(t);
    ASSERT_EQ(zeros.size(), 2u) << "on the radius and under the circle";
    // The ring of 20 lies 20 + 10 = 30 units from the centre because the scale starts at -10
    // there, hence 30/110 of the half width.
    EXPECT_NEAR(zeros[0].x, cx + 30.0 / 110.0 * square.Width() / 2.0, 1.0);
    EXPECT_EQ(zeros[0].x, zeros[1].x);
    EXPECT_GT(zeros[1].y, square.bottom);
    const HMETAFILE grid = Grid(g);
    EXPECT_EQ(Count(grid, META_ELLIPSE), 2u) << "the circle and its centre hole";
}

// Adding a step of zero never reaches the end of a scale, so that the drawing returns at all is
// part of the check. The outer circle must still appear.
TEST_F(PolarGridTest, StepsThatCannotBeWalkedDrawNoRings) {
    struct Case {
        const char* what;
        void (*set)(PGraph&);
    } cases[] = {
        {"a zero minor interval", [](PGraph& g) { g.m_adYMinorInterval[ShownPos(0)] = 0.0; }},
        {"a negative minor interval", [](PGraph& g) { g.m_adYMinorInterval[ShownPos(0)] = -50.0; }},
        {"a zero major interval", [](PGraph& g) { g.m_adYMajorInterval[ShownPos(0)] = 0.0; }},
        {"zero degree steps", [](PGraph& g) {
             g.m_bXManualInterval = TRUE;
             g.m_dXManualMajorInterval = g.m_dXManualMinorInterval = 0.0;
         }},
        {"spoke starts without a span", [](PGraph& g) {
             // The spoke starts are switched on together with a span of 0, so the pair has to be
             // set in one case.
             g.m_dPolarLabelSpacing2 = 3.0;
             g.m_adYSpan[0] = 0.0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PGraph& g = MakePGraph();
        c.set(g);
        const HMETAFILE grid = Grid(g);
        EXPECT_EQ(Count(grid, META_ELLIPSE), 1u) << "the outer circle";
        VXdestroy(handle);
    }
}

// The labels offered to a host in its window: the degree labels with axis
// code 2 and their angle, the ring labels with code 0 and their value; a
// short reply replaces the label.
class PolarGridCustomLabels : public vx::testing::WindowHost {};

TEST_F(PolarGridCustomLabels, TheHostSeesTheDegreeAndRingLabelsAndMayReplaceThem) {
    auto& g = static_cast<PGraph&>(MakeChart(VXOT_PGRAPH));
    ASSERT_TRUE(VXreinitialize(chartHandle));
    ASSERT_TRUE(VXresetimage(chartHandle, 0, 0));
    // The degree labels and the ring labels of the first axis are offered through separate flags.
    // Both are set after the build, as is the message handler, so the requests gathered begin with
    // the recorded grid.
    g.m_bCustomXGridNumbers = TRUE;
    g.m_abCustomYGridNumbers[0] = TRUE;
    g.m_bCurGridInFront = TRUE;
    std::vector<CUSTOMLABELREQUEST> requests;
    onMessage = [&](const vx::testing::HostMessage& m) {
        if (m.code != VXWN_CUSTOMLABEL) return;
        CUSTOMLABELREQUEST request{};
        // The host fetches the request and sends its reply while the notification is still being
        // handled, in the middle of the drawing.
        VXvget(chartHandle, VXP_clCUSTOMLABEL, &request);
        requests.push_back(request);
        // An exact comparison works because the angle is 2 * 45, which a double holds without
        // rounding.
        if (request.nAxisCode != vx::kCustomBottomX || request.dValue != 90.0) return;
        // The whole buffer is cleared so that nothing of the offered text remains behind the
        // shorter reply.
        std::memset(request.szText, 0, sizeof request.szText);
        std::strcpy(request.szText, "N");
        VXvset(chartHandle, VXP_clCUSTOMLABEL, &request, 1);
    };
    vxtest::LayerRecording recording;
    const HMETAFILE grid = recording.Record([&](CMetaFileDC& dc) {
        g.m_pDataDC = &dc;
        g.DrawPolarGrid();
        g.m_pDataDC = nullptr;
    });
    // Eight degree requests and at least one ring request are needed before index 8 is read.
    ASSERT_GT(requests.size(), 8u);
    for (size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(requests[k].nAxisCode, vx::kCustomBottomX);
        EXPECT_EQ(requests[k].dValue, 45.0 * double(k));
    }
    EXPECT_EQ(requests[8].nAxisCode, vx::kCustomLeftY);
    std::vector<std::string> texts;
    for (const vxtest::DrawnText& t : vxtest::MetafileTexts(grid)) texts.push_back(t.text);
    // Index 2 is the label of 90 degrees; the next one reads 135 again, so a reply replaces one
    // label and does not carry over.
    EXPECT_EQ(texts[2], "N");
    EXPECT_EQ(texts[3], "135");
}

}  // namespace
