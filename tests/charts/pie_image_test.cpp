// The pie's image build: the fit loop's font-size classes, "No Data!", the
// forced reinitialize, the area bitmap names, exports of any size, and a
// forced update that builds once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "charts/pie_test_support.h"
#include "platform/testing/test_interface.h"
#include "render/metafile_shapes.h"
#include "resources/string_table.h"

namespace {

class PieImageTest : public vxtest::PieTest {
protected:
    // Counts the debug lines that equal the whole text of a string resource. The lines pile up
    // over a test, so one that asks about a single build clears debugLines before it.
    int Logged(UINT id) const {
        return int(std::count(debugLines.begin(), debugLines.end(), vx::LoadResourceText(id)));
    }
};

TEST_F(PieImageTest, ALayoutThatNeverFitsStepsToTheSmallestClass) {
    // The last field lists the font class of each layout attempt. A free font steps from 0 to 3. A
    // fixed font first tries the host's class 1 and then starts over at 0. Class 5 lies beyond the
    // steps and gets a single attempt.
    struct Case {
        BOOL fixedFont;
        int hostClass;
        std::vector<int> classes;
    } cases[] = {{FALSE, 0, {0, 1, 2, 3}}, {TRUE, 1, {1, 0, 1, 2, 3}}, {FALSE, 5, {5}}};
    for (const Case& c : cases) {
        vxtest::ScriptedPie& pie = MakePie();
        pie.m_bFixedFontSize = c.fixedFont;
        pie.m_nFontSizeOrig = c.hostClass;
        // Ten refusals are more than the longest row uses, so the layout never reports a fit and
        // the loop has to end by itself. The build still succeeds, as the next line expects.
        pie.results.assign(10, FALSE);
        EXPECT_TRUE(VXresetimage(handle, 600, 400));
        EXPECT_EQ(pie.fontSizes, c.classes) << c.fixedFont;
        EXPECT_EQ(pie.m_nFontSize, c.classes.back()) << "the class reached stays";
    }
}

TEST_F(PieImageTest, AnAllZeroPieShowsNoDataInTheMiddle) {
    vxtest::ScriptedPie& pie = MakePie({0, 0, 0, 0});
    VXszset(handle, VXP_szMAINTITLE, "Title");
    ASSERT_TRUE(VXreinitialize(handle));
    ASSERT_TRUE(VXresetimage(handle, 600, 400));
    const std::vector<vxtest::TextRecord> texts = vxtest::Texts(pie.m_hDisplayMeta);
    const auto noData = std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "No Data!"; });
    ASSERT_NE(noData, texts.end());
    // The text is looked for at the middle of the logical image, the units the metafile is
    // recorded in, and not at half of 600 by 400.
    EXPECT_EQ(noData->x, pie.m_nLogicalWidth / 2);
    EXPECT_EQ(noData->y, pie.m_nLogicalHeight / 2);
    EXPECT_NE(std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == "Title"; }), texts.end());
    // This goes through the fills of the whole picture, so a legend entry in a slice colour would
    // fail it as well as a face.
    for (const vxtest::Fill& fill : vxtest::Fills(pie.m_hDisplayMeta))
        for (int c = 0; c < 4; ++c) EXPECT_NE(fill.brush, pie.m_acrSubsetColors.GetAt(c)) << "no slices";
}

TEST_F(PieImageTest, ASliceListLongerThanThePointsForcesAReinitialize) {
    vxtest::ScriptedPie& pie = MakePie();
    // Writing the member directly leaves the list of four points in place beside a count of 3. The
    // build has to notice the mismatch itself, because no reinitialize is called.
    pie.m_nPoints = 3;  // as a host's change of the count leaves it until the reinitialize
    EXPECT_TRUE(VXresetimage(handle, 600, 400));
    EXPECT_EQ(Logged(50025), 1);
    EXPECT_EQ(pie.m_anAllPoints.GetSize(), 3);
    // The first build has cut the list to 3, so list and count agree again. The second build must
    // log nothing, or each later build would reinitialize too.
    debugLines.clear();
    EXPECT_TRUE(VXresetimage(handle, 600, 400));
    EXPECT_EQ(Logged(50025), 0);
}

TEST_F(PieImageTest, AreaBitmapNamesLoadOnlyTheBuiltInNumbers) {
    struct Case {
        const char* name;
        bool loaded;
    } cases[] = {{"1705", true}, {"1711", false}};
    for (const Case& c : cases) {
        vxtest::ScriptedPie& pie = MakePie();
        // The name is a number in text form. 1705 yields a bitmap and 1711 does not, and an
        // unknown number leaves the handle null without failing the build.
        pie.m_astrAreaBitmap[0] = c.name;
        pie.m_anGraphBitmapStyle[0] = 1;
        EXPECT_TRUE(VXresetimage(handle, 600, 400));
        EXPECT_EQ(pie.m_ahGraphBitmap[0] != HBITMAP(), c.loaded) << c.name;
        ASSERT_GE(pie.m_nBackAreas, 1);
        // Holds for both rows: the background area carries the loaded handle, or null when nothing
        // was loaded.
        EXPECT_EQ(pie.m_aBackAreas[0].hBitmap, pie.m_ahGraphBitmap[0]);
    }
}

// Exports of any requested size settle on a usable one and close their
// image, or fail cleanly.
TEST_F(PieImageTest, ExportsOfAnySizeCloseTheirImage) {
    vxtest::ScriptedPie& pie = MakePie();
    const SIZE sizes[] = {{0, 0}, {-5, -5}, {1, 1}, {100000, 100000}, {INT_MAX, 3}};
    for (const SIZE& size : sizes) {
        // The result is not checked, since a refusal is allowed. What counts is that both DC
        // pointers are null after each size, so that the next export starts from a closed image.
        pie.ResetImage(VXRI_EXPORT, size.cx, size.cy);
        EXPECT_EQ(pie.m_pMetaDC, nullptr) << size.cx;
        EXPECT_EQ(pie.m_pDataDC, nullptr) << size.cx;
    }
    EXPECT_TRUE(pie.m_hExportMeta);
}

TEST_F(PieImageTest, AForcedUpdateBuildsOnce) {
    // The child window gets no paint while its parent is hidden, so the host has to be shown
    // first.
    ShowWindow(hostWindow, SW_SHOW);
    const HWND windowed =
        VXcreate(VXOT_PIECHART, WS_VISIBLE, &vx::testing::kChartRect, hostWindow, vx::testing::kChartId);
    ASSERT_TRUE(windowed);
    // Drains what the creation left in the queue, so that an early paint is not counted with the
    // three below.
    vxp::testing::RunUntilIdle();
    // The property is changed without a reinitialize or an image build, which leaves the work to
    // the next paint.
    VXnset(windowed, VXP_nPIEROTATION, 30);
    debugLines.clear();
    for (int paint = 0; paint < 3; ++paint) {
        // UpdateWindow paints only when some part of the window is invalid, so each round has to
        // invalidate it first. Of the three paints one may build, and the other two reuse its
        // image.
        InvalidateRect(windowed, nullptr, FALSE);
        UpdateWindow(windowed);
    }
    EXPECT_EQ(Logged(50026), 1);
    EXPECT_EQ(Logged(50027), 0);
    VXdestroy(windowed);
}

}  // namespace
