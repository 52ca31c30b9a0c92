// The mouse over a 2D graph as a person moves it: a pointer annotation's
// text dragged to a new place, floating tables moved and sized, the cursor
// over each kind of hot spot, the prompt that follows the mouse, and the
// notifications of each, in their order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "frame/window_host.h"
#include "graph2d/annot/annotation_text.h"
#include "graph2d/interact/prompt_text.h"
#include "graph2d/interact/prompt_values.h"
#include "graph2d/model/base_grph.h"
#include "platform/testing/test_interface.h"
#include "vxgraphs.h"
#include "vxgraphs_props.h"

namespace {

using vxp::testing::CurrentCursorName;
using vxp::testing::MoveMouse;
using vxp::testing::Pixels;
using vxp::testing::PressButton;
using vxp::testing::ReadPixels;
using vxp::testing::ReleaseButton;
using vxp::testing::RunUntilIdle;

constexpr int kPoints = 10;

// The written form is separator, H or V, x, separator, y, separator, then the text proper. An
// earlier code or position prefix is dropped first, so repeated drags do not pile up prefixes.
TEST(DraggedAnnotationText, TheDragWritesItsPositionPrefixBeforeTheTextProper) {
    struct Case {
        const char* old;
        char separator;
        bool vertical;  // the text had a turned code when the drag began
        const char* expected;
    };
    const std::string longText(200, 'x');
    const Case cases[] = {
        {"Peak", '|', false, "|H12.5|0.000123|Peak"},
        {"|H3|4|Peak", '|', false, "|H12.5|0.000123|Peak"},  // dragged again: the prefix replaced
        {"|sNote", '|', true, "|V12.5|0.000123|Note"},
        {"|V1|2|Up", '|', false, "|V12.5|0.000123|Up"},  // an old V prefix stays vertical
        {"|LLeft", '|', false, "|H12.5|0.000123|Left"},
        {"Peak", ';', false, ";H12.5;0.000123;Peak"},
        {"|Peak", ';', false, ";H12.5;0.000123;|Peak"},  // the bar is no separator then
        {"AVG", '|', false, "|H12.5|0.000123|AVG"},     // no separator first: no code
        {"", '|', false, "|H12.5|0.000123|"},
        {"|", '|', false, "|H12.5|0.000123|"},
        {"|HPeak", '|', false, "|H12.5|0.000123|HPeak"},  // after the last separator, the first
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vx::DraggedAnnotationText(c.old, c.separator, c.vertical, 12.5, 0.000123), c.expected) << c.old;
    }
    // The prefix takes 16 characters, so 111 of the 200 x's remain in the 127. The cut falls on
    // the end of the text, and the position stays whole.
    const std::string cut = vx::DraggedAnnotationText(longText, '|', false, 12.5, 0.000123);
    EXPECT_EQ(cut.size(), 127u) << "as long as a text the host may set";
    EXPECT_EQ(cut.rfind("|H12.5|0.000123|xxx", 0), 0u);
    // The drawing reads the written prefix back as the position.
    const vx::AnnotationText read = vx::ParseAnnotationText(";H12.5;0.000123;Peak", ';');
    ASSERT_TRUE(read.position);
    EXPECT_DOUBLE_EQ(read.position->x, 12.5);
    EXPECT_DOUBLE_EQ(read.position->y, 0.000123);
    EXPECT_EQ(read.proper, "Peak");
}

// Builds a chart in a real window and drives it with simulated mouse input. Chart sets the
// properties and calls Rebuild, HotSpotMiddle finds where to press, Drag plays the gesture, and
// Text and Buttons read back what the chart stored and what the host was told. Tests that build
// several charts destroy the old one and clear chartHandle before calling Chart again.
class MouseOverGraphTest : public vx::testing::WindowHost {
protected:
    // A Graph of one subset over ten points, Y from 0 to 50, in a 640 x 480
    // window, its one annotation at (5, 25) of `type` with `text`, which
    // may be dragged; `settings` are the test's.
    BaseGrph& Chart(int type = 37, const char* text = "Peak", const std::function<void(HWND)>& settings = nullptr,
                    int objectType = VXOT_GRAPH) {
        // The cast is to a reference, so a chart of another class throws here instead of giving a
        // null pointer to the lines below.
        auto& g = dynamic_cast<BaseGrph&>(MakeChart(objectType));
        MoveWindow(recorder, 0, 0, 700, 560, TRUE);
        MoveWindow(chartHandle, 0, 0, 640, 480, TRUE);
        VXnset(chartHandle, VXP_nSUBSETS, 1);
        VXnset(chartHandle, VXP_nPOINTS, kPoints);
        std::vector<float> y;
        // The values run from 10 to 19, which leaves the annotation at y 25 and the upper part of
        // the 0 to 50 range clear of the data.
        for (int p = 0; p < kPoints; ++p) y.push_back(float(10 + p));
        VXvset(chartHandle, VXP_afYDATA, y.data(), kPoints);
        if (objectType == VXOT_SGRAPH) {
            // X values of 21 digits.
            std::vector<float> x;
            for (int p = 0; p < kPoints; ++p) x.push_back(1e20f + float(p) * 1e19f);
            VXvset(chartHandle, VXP_afXDATA, x.data(), kPoints);
        }
        VXnset(chartHandle, VXP_nYRANGEMODE, VXRM_MINMAX);
        const double low = 0.0, high = 50.0, ax = 5.0, ay = 25.0;
        VXvset(chartHandle, VXP_dYMANUALMIN, &low, 1);
        VXvset(chartHandle, VXP_dYMANUALMAX, &high, 1);
        VXvset(chartHandle, VXP_adGRAPHANNOTX, &ax, 1);
        VXvset(chartHandle, VXP_adGRAPHANNOTY, &ay, 1);
        VXvset(chartHandle, VXP_anGRAPHANNOTTYPE, &type, 1);
        VXvset(chartHandle, VXP_aszGRAPHANNOTTEXT, text, 1);
        VXnset(chartHandle, VXP_bSHOWGRAPHANNOTATIONS, TRUE);
        VXnset(chartHandle, VXP_bGRAPHANNOTHOTSPOTS, TRUE);
        VXnset(chartHandle, VXP_bALLOWANNOTATIONDRAG, TRUE);
        // Runs after the defaults and before the rebuild, so a test can override a value set
        // above, such as the manual maximum, and have it in the first image it looks at.
        if (settings) settings(chartHandle);
        Rebuild();
        return g;
    }
    void Rebuild() {
        EXPECT_TRUE(VXreinitialize(chartHandle));
        EXPECT_TRUE(VXresetimage(chartHandle, 0, 0));
        // The invalidated area gives UpdateWindow something to paint, so the painting is done
        // before the test goes on.
        InvalidateRect(chartHandle, nullptr, FALSE);
        UpdateWindow(chartHandle);
        RunUntilIdle();
        // Forgets what setting up the chart reported; a test then sees only the notifications its
        // own input causes.
        received.clear();
    }
    // The result of the lookup is dereferenced at once, so this may be called only while
    // chartHandle names a living chart.
    BaseGrph& Graph() { return dynamic_cast<BaseGrph&>(*vx::FindChart(chartHandle)); }

    // The middle of the first image hot spot of this type; none: (-1, -1).
    POINT HotSpotMiddle(int type) {
        // Index -1 with no structure to fill asks for the number of hot spots; the loop then
        // fetches them one by one.
        const int n = VXgethotspotdata(chartHandle, VXHA_IMAGE, -1, nullptr);
        for (int i = 0; i < n; ++i) {
            VXHOTSPOT spot{};
            if (VXgethotspotdata(chartHandle, VXHA_IMAGE, i, &spot) && spot.nType == type)
                return {(spot.rcArea.left + spot.rcArea.right) / 2, (spot.rcArea.top + spot.rcArea.bottom) / 2};
        }
        return {-1, -1};
    }
    // The graph values under a client point of the annotation's axis.
    std::pair<double, double> ValuesAt(POINT p) {
        // The conversion takes addresses, so it works on local copies and leaves the caller's
        // point alone.
        int axis = 0, x = p.x, y = p.y;
        double gx = 0.0, gy = 0.0;
        VXconvpixeltograph(chartHandle, &axis, &x, &y, &gx, &gy, FALSE, FALSE, FALSE);
        return {gx, gy};
    }
    // A person's drag: onto the point, press, two moves, release.
    void Drag(POINT from, POINT to) {
        MoveMouse(chartHandle, from);
        PressButton(chartHandle, from);
        // The stop halfway makes the chart handle a move in the middle of the drag as well as the
        // one that ends at the target.
        MoveMouse(chartHandle, {(from.x + to.x) / 2, (from.y + to.y) / 2});
        MoveMouse(chartHandle, to);
        ReleaseButton(chartHandle, to);
        RunUntilIdle();
    }
    std::string Text() {
        std::string scratch;
        // Copied into a string of its own while scratch is still alive, so the result does not
        // depend on the local buffer.
        return std::string(Graph().m_aszGraphAnnotText.LabelText(0, scratch));
    }
    std::vector<UINT> Buttons() const {
        // Mouse moves and other codes are left out, so a test can compare the whole list, order
        // included, without listing each move.
        return CodesAmong({VXWN_LBUTTONDOWN, VXWN_LBUTTONUP, VXWN_TABLEMOVED, VXWN_TABLESIZEDLEFT,
                           VXWN_TABLESIZEDRIGHT});
    }
};

TEST_F(MouseOverGraphTest, APointersTextDraggedTakesTheGraphPointUnderTheMouse) {
    Chart();
    const POINT from = HotSpotMiddle(VXHS_ANNOTATION);
    ASSERT_GE(from.x, 0) << "the pointer's text is a hot spot";
    const POINT to = {from.x + 90, from.y + 60};
    Drag(from, to);
    // The expected values come from the chart's own conversion of the drop point, and %.6g is the
    // form in which the drag writes them.
    const auto [x, y] = ValuesAt(to);
    char expected[128];
    std::snprintf(expected, sizeof expected, "|H%.6g|%.6g|Peak", x, y);
    EXPECT_EQ(Text(), expected);
    EXPECT_TRUE(Buttons().empty()) << "the host hears of neither the press nor the release";
    EXPECT_EQ(GetCapture(), HWND()) << "the release frees the mouse";
    EXPECT_FALSE(Graph().m_bAnnotDragging);
    // The hot spot is looked up again because the drag has moved the text. The checks ask for more
    // than half of the 90 by 60 pixel drag, as the middle of the text need not lie on the drop
    // point.
    const POINT moved = HotSpotMiddle(VXHS_ANNOTATION);
    EXPECT_GT(moved.x, from.x + 45) << "the text is drawn at its new place";
    EXPECT_GT(moved.y, from.y + 30);

    // Dragged again, far out of the plot: the prefix is replaced, the place
    // kept inside the axis area.
    Drag(moved, {2000, -500});
    const BaseGrph& g = Graph();
    const std::string text = Text();  // the parse's views point into it
    const vx::AnnotationText read = vx::ParseAnnotationText(text, '|');
    ASSERT_TRUE(read.position) << text;
    EXPECT_EQ(read.proper, "Peak");
    // The width of the plot divided by the scale gives its width in graph units; added to the
    // drawn minimum this is the x value at the right edge of the plot.
    const double drawnMax = g.m_dXDrawnMin + double(g.m_rcPlot.right - g.m_rcPlot.left) / g.m_dXUnitsToLogical;
    // The last point has x 9, so the text must end up to the right of it but short of the plot's
    // edge. In y it must reach the top fifth of the 0 to 50 range without passing the maximum.
    EXPECT_GT(read.position->x, double(kPoints) - 1.0);
    EXPECT_LT(read.position->x, drawnMax);
    EXPECT_GT(read.position->y, 40.0);
    EXPECT_LE(read.position->y, g.m_adYMax[vx::ShownPos(0)]);
}

// Presses on the annotation without moving. The drag flag and the mouse capture must both be set
// at the press or both stay away, and a press that starts no drag must still reach the host as a
// button notification.
TEST_F(MouseOverGraphTest, OnlyAPointersTextStartsADragAndOnlyWhenAllowed) {
    struct Case {
        const char* what;
        int type;
        BOOL allowed;
        bool drags;
    };
    for (const Case& c : {Case{"pointer", 37, TRUE, true}, Case{"right-axis pointer", 1037, TRUE, true},
                          Case{"symbol", 1, TRUE, false}, Case{"not allowed", 37, FALSE, false}}) {
        SCOPED_TRACE(c.what);
        BaseGrph& g = Chart(c.type, "Peak", [&](HWND chart) {
            // Chart has already allowed dragging; this replaces that value before the image is
            // built.
            VXnset(chart, VXP_bALLOWANNOTATIONDRAG, c.allowed);
            if (c.type != 1037) return;
            // A second subset on a right Y axis whose range holds the pointer.
            VXnset(chart, VXP_nSUBSETS, 2);
            VXnset(chart, VXP_nRIGHTYSUBSETCOUNT, 1);
            const double y = 100.0;
            VXvset(chart, VXP_adGRAPHANNOTY, &y, 1);
        });
        const POINT at = HotSpotMiddle(VXHS_ANNOTATION);
        ASSERT_GE(at.x, 0);
        MoveMouse(chartHandle, at);
        PressButton(chartHandle, at);
        RunUntilIdle();
        EXPECT_EQ(bool(g.m_bAnnotDragging), c.drags);
        EXPECT_EQ(GetCapture() == chartHandle, c.drags);
        // 1037 is type 37 on the right axis, and the drag has to remember that side.
        EXPECT_EQ(bool(g.m_bAnnotDragRightY), c.type == 1037);
        // A press that starts no drag goes on to the base handler.
        EXPECT_EQ(Buttons(), c.drags ? std::vector<UINT>{} : std::vector<UINT>{VXWN_LBUTTONDOWN});
        ReleaseButton(chartHandle, at);
        RunUntilIdle();
        EXPECT_FALSE(g.m_bAnnotDragging);
        // The next pass builds a chart of its own. g refers to the one destroyed here and must not
        // be used after this line.
        VXdestroy(chartHandle);
        chartHandle = HWND();
    }
}

TEST_F(MouseOverGraphTest, AnOtherWindowTakingTheMouseEndsTheDragWithTheTextAsItIs) {
    BaseGrph& g = Chart(37, "|sNote");
    const POINT from = HotSpotMiddle(VXHS_ANNOTATION);
    ASSERT_GE(from.x, 0);
    MoveMouse(chartHandle, from);
    PressButton(chartHandle, from);
    MoveMouse(chartHandle, {from.x + 40, from.y});
    RunUntilIdle();
    ASSERT_TRUE(g.m_bAnnotDragging);
    EXPECT_TRUE(g.m_bAnnotDragVertical);
    // The button is still down, yet the text already carries the prefix: the move writes it, not
    // the release. The turned code s has become V, so the text stays vertical.
    const std::string dragged = Text();
    EXPECT_EQ(dragged.rfind("|V", 0), 0u) << dragged;
    // Giving the capture to another window takes it from the chart, and that loss is what ends the
    // drag here, with no release of the button.
    SetCapture(recorder);
    RunUntilIdle();
    EXPECT_FALSE(g.m_bAnnotDragging);
    // A further move checks that the drag has really ended and not just that its flag was cleared:
    // the text must not follow.
    MoveMouse(chartHandle, {from.x + 80, from.y});
    RunUntilIdle();
    EXPECT_EQ(Text(), dragged);
    // The recorder window still holds the capture taken above.
    ReleaseCapture();
}

// The table's handles put where nothing else is; the sizes of the last
// image are the test's.
void PlaceFloatingTable(BaseGrph& g, int index1) {
    g.m_abTableMovable[0] = TRUE;
    g.m_anTableLocation[0] = 16;
    g.m_anTableWidth[0] = 80;
    g.m_anTableHeight[0] = 40;
    g.m_anTableCharWidth[0] = 4;
    g.m_anTableX[0] = 50;
    g.m_anTableY[0] = 50;
    // The rectangle agrees with the position and size set above: 50 + 80 = 130 and 50 + 40 = 90.
    g.m_rcTables[0] = {50, 50, 130, 90};
    // The handle is a strip ten pixels high along the table's top, which the tests hit at (60,
    // 55). index1 picks the kind of drag: -1 moves the table, -2 sizes its left edge, -3 its right
    // edge.
    g.m_aHotSpots.Add(50, 50, 130, 60, VXHS_TABLEANNOTATION, index1, 0);
}

TEST_F(MouseOverGraphTest, AFloatingTableDraggedStopsAtTheImageEdgesAndFifteenCharacters) {
    struct Case {
        const char* what;
        int handle;
        POINT to;
        int x, floatWidth;  // floatWidth -1: not written
        UINT released;
        int y = -1;  // -1: not checked
    };
    BaseGrph& g = Chart();
    const int tw = g.m_nTextWidth, th = g.m_nTextHeight, iw = g.m_nImageWidth, ih = g.m_nImageHeight;
    // A moved table of 80 by 40 stays one text width away from the image's sides and half a text
    // height from its top and bottom. Sizing keeps the opposite edge in place: with the right edge
    // at 130 and a least width of 15 * 4 = 60, the left edge stops at 70; pulled the other way it
    // stops at tw, which leaves a width of 130 - tw.
    const Case cases[] = {
        {"moved right", -1, {635, 475}, iw - tw - 80, -1, VXWN_TABLEMOVED, ih - th / 2 - 40},
        {"moved left", -1, {1, 1}, tw, -1, VXWN_TABLEMOVED, th / 2},
        {"left edge to the right", -2, {635, 55}, 130 - 15 * 4, 15 * 4, VXWN_TABLESIZEDLEFT},
        {"left edge to the left", -2, {1, 55}, tw, 130 - tw, VXWN_TABLESIZEDLEFT},
        {"right edge to the left", -3, {1, 55}, 50, 15 * 4, VXWN_TABLESIZEDRIGHT},
        {"right edge to the right", -3, {639, 55}, 50, iw - tw - 50, VXWN_TABLESIZEDRIGHT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vxp::testing::AdvanceClock(1000);  // no double click
        // The case before has moved or sized the table, so its place, size and handle are set anew
        // each time.
        PlaceFloatingTable(g, c.handle);
        // A mark that no drag would write as a width, so the two moving cases can show that the
        // width was left alone.
        g.m_anTableFloatWidth[0] = -1;
        PressButton(chartHandle, {60, 55});
        RunUntilIdle();
        EXPECT_EQ(GetCapture(), HWND()) << "a table drag takes no capture";
        // Drops what the press reported; the list checked after the release therefore holds no
        // button-down code.
        received.clear();
        // The sizes of the last image once more: the move rebuilds it.
        MoveMouse(chartHandle, c.to);
        RunUntilIdle();
        EXPECT_EQ(g.m_anTableX[0], c.x);
        if (c.y >= 0) {
            EXPECT_EQ(g.m_anTableY[0], c.y);
        }
        EXPECT_EQ(g.m_anTableFloatWidth[0], c.floatWidth);
        EXPECT_EQ(CodesAmong({VXWN_MOUSEMOVE}).size(), 1u);
        EXPECT_TRUE(CodesAmong({VXWM_REPAINT}).empty()) << "repainted at once, not asked for";
        ReleaseButton(chartHandle, c.to);
        RunUntilIdle();
        // The table's own notification has to come before the button's.
        EXPECT_EQ(Buttons(), (std::vector<UINT>{c.released, VXWN_LBUTTONUP}));
        // One check for the three kinds of drag: none of their flags may outlast the release.
        EXPECT_EQ(g.m_nTableMoving + g.m_nTableSizingLeft + g.m_nTableSizingRight, 0);
    }
}

TEST_F(MouseOverGraphTest, AHostDestroyingTheChartOnAMoveEndsTheHandlerSafely) {
    BaseGrph& g = Chart();
    PlaceFloatingTable(g, -1);
    PressButton(chartHandle, {60, 55});
    RunUntilIdle();
    // The host destroys the chart from inside the notification, while the chart's move handler is
    // still running. Clearing chartHandle keeps a second notification from destroying it again.
    onMessage = [&](const vx::testing::HostMessage& m) {
        if (m.code == VXWN_MOUSEMOVE && chartHandle) {
            VXdestroy(chartHandle);
            chartHandle = HWND();
        }
    };
    // The callback clears chartHandle, so the handle is kept here for the move and for the lookup
    // that must then find nothing. g is not to be used after the move.
    const HWND window = chartHandle;
    MoveMouse(window, {300, 200});
    RunUntilIdle();
    EXPECT_EQ(chartHandle, HWND());
    EXPECT_EQ(vx::FindChart(window), nullptr);
}

TEST_F(MouseOverGraphTest, TheCursorTellsWhatKindOfHotSpotLiesUnderTheMouse) {
    struct Case {
        const char* what;
        int type, index1;
        BOOL dataHotSpots;
        const char* cursor;
        BOOL defaultShown;
    };
    // The table rows add 0, 2 and 19 to VXHS_TABLEANNOTATION, and each must count as a table. A
    // negative index1 marks a handle and 2 a cell. The last two rows differ only in whether data
    // points have hot spots, which decides the cursor over the bare plot.
    const Case cases[] = {
        {"table move handle", VXHS_TABLEANNOTATION + 2, -1, FALSE, "#1583", FALSE},
        {"table left edge", VXHS_TABLEANNOTATION, -2, FALSE, "#32644", FALSE},
        {"table right edge", VXHS_TABLEANNOTATION + 19, -3, FALSE, "#32644", FALSE},
        {"table cell", VXHS_TABLEANNOTATION, 2, FALSE, "#1580", FALSE},
        {"data point", VXHS_DATAPOINT, 0, TRUE, "#1580", FALSE},
        {"plot area", VXHS_GRAPH, 0, FALSE, "#1580", FALSE},
        {"plot area among data points", VXHS_GRAPH, 0, TRUE, "#32512", TRUE},
    };
    BaseGrph& g = Chart();
    const int spots = g.m_aHotSpots.GetSize();
    // An empty corner of the plot, above the data.
    const POINT at = {g.m_rcPlot.left + 10, g.m_rcPlot.top + 10};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g.m_bDataHotSpots = c.dataHotSpots;
        // Cuts the list back to the image's own hot spots, which removes the one added for the
        // case before.
        g.m_aHotSpots.SetSize(spots);
        g.m_aHotSpots.Add(at.x - 8, at.y - 8, at.x + 8, at.y + 8, c.type, c.index1, 0);
        // From the second case on the mouse already rests at the point, so it first steps one
        // pixel aside, still inside the added spot, and then comes back.
        MoveMouse(chartHandle, {at.x - 1, at.y});
        MoveMouse(chartHandle, at);
        RunUntilIdle();
        EXPECT_EQ(CurrentCursorName(), c.cursor);
        EXPECT_EQ(g.m_bDefaultCursorShown, c.defaultShown);
        EXPECT_EQ(CodesAmong({VXWN_MOUSEMOVE}).size(), 2u) << "one report a move";
        received.clear();
    }
    // While a table moves the size cursor shows.
    PlaceFloatingTable(g, -1);
    PressButton(chartHandle, {60, 55});
    MoveMouse(chartHandle, {70, 60});
    RunUntilIdle();
    EXPECT_EQ(CurrentCursorName(), "#1584");
    ReleaseButton(chartHandle, {70, 60});
    RunUntilIdle();
}

TEST_F(MouseOverGraphTest, AMouseFollowingCursorIsDrawnAtEveryMove) {
    struct Case {
        int mode;
        BOOL mouseMoves;
        int subset, point;  // -1: left as it was
    };
    // The mouse is at (300, 200): its x goes to the cursor's point and its y to the cursor's
    // subset. The cross takes both, the vertical line only x, the horizontal one only y. With
    // mouseMoves off the cursor is still drawn, but neither value changes.
    for (const Case& c : {Case{VXCM_MOUSECROSS, TRUE, 200, 300}, Case{VXCM_MOUSEVERT, TRUE, -1, 300},
                          Case{VXCM_MOUSEHORZ, TRUE, 200, -1}, Case{VXCM_MOUSECROSS, FALSE, -1, -1}}) {
        SCOPED_TRACE(c.mode * 10 + c.mouseMoves);
        BaseGrph& g = Chart();
        g.m_nCursorMode = c.mode;
        g.m_bMouseMovesCursor = c.mouseMoves;
        // 7 and 8 differ from both mouse coordinates, so a value that was left alone can be told
        // from one that was written.
        g.m_nCursorSubset = 7;
        g.m_nCursorPoint = 8;
        // Cleared so that a set flag afterwards can come only from the move.
        g.m_bCursorDrawn = FALSE;
        MoveMouse(chartHandle, {300, 200});
        RunUntilIdle();
        EXPECT_TRUE(g.m_bCursorDrawn);
        EXPECT_EQ(g.m_nCursorSubset, c.subset < 0 ? 7 : c.subset);
        EXPECT_EQ(g.m_nCursorPoint, c.point < 0 ? 8 : c.point);
        VXdestroy(chartHandle);
        chartHandle = HWND();
    }
}

// Pixels of the rectangle that differ between two readings.
int Changed(const Pixels& before, const Pixels& after, const RECT& r) {
    // Counts in pixels, with the right and bottom edges of the rectangle left out, as is usual for
    // a RECT.
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += before.At(x, y) != after.At(x, y);
    return n;
}

// Pixels of the rectangle within 80 of the colour in each channel: the
// glyphs' edges are blended.
int Near(const Pixels& p, COLORREF colour, const RECT& r) {
    // All three channels must be close for a pixel to count. Yellow text (255, 255, 0) on (0, 0,
    // 128) differs by 255 in red, so the plain background is never taken for text.
    const auto close = [](int a, int b) { return a - b < 80 && b - a < 80; };
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF c = p.At(x, y);
            n += close(GetRValue(c), GetRValue(colour)) && close(GetGValue(c), GetGValue(colour)) &&
                 close(GetBValue(c), GetBValue(colour));
        }
    return n;
}

// The width of the text in the prompts' font.
int PromptWidth(const BaseGrph& g, const std::string& text) {
    const HDC dc = GetDC(HWND());
    const HFONT font = vx::prompt::CreatePromptFont(g);
    const HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32(dc, text.c_str(), int(text.size()), &size);
    // The font must be out of the device context before it is deleted, and the context is released
    // last.
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(HWND(), dc);
    return size.cx;
}

TEST_F(MouseOverGraphTest, TheHoverPromptIsWrittenWholeAtTheTopOfTheWindow) {
    constexpr COLORREF kFore = RGB(255, 255, 0), kBack = RGB(0, 0, 128);
    struct Case {
        const char* what;
        BOOL topRight;
        COLORREF back;
        COLORREF text, behind;  // as the prompt is written
    };
    // The third case passes the same foreground as the others, but with a background of 1 the
    // prompt is expected in white on black instead of the desk colours.
    for (const Case& c : {Case{"top left", FALSE, kBack, kFore, kBack}, Case{"top right", TRUE, kBack, kFore, kBack},
                          Case{"white on black", FALSE, 1, RGB(255, 255, 255), RGB(0, 0, 0)}}) {
        SCOPED_TRACE(c.what);
        // Values of 21 digits and three decimals, cut to 25 characters each.
        const auto settings = [&](HWND chart) {
            const double high = 1e20;
            VXvset(chart, VXP_dYMANUALMAX, &high, 1);
            VXnset(chart, VXP_bAUTOEXPONENT, FALSE);
            VXnset(chart, VXP_bPROMPTONHOVER, TRUE);
            VXnset(chart, VXP_nPROMPTSTYLE, 3);
            VXnset(chart, VXP_bPROMPTTOPRIGHT, c.topRight);
            VXnset(chart, VXP_dwDESKFORE, int(kFore));
            VXnset(chart, VXP_dwDESKBACK, int(c.back));
            VXszset(chart, VXP_szMAINTITLE, "");
            VXszset(chart, VXP_szSUBTITLE, "");
        };
        BaseGrph& g = Chart(37, "Peak", settings, VXOT_SGRAPH);
        const POINT at = {g.m_rcPlot.left + 7, g.m_rcPlot.top + 9};
        const std::optional<std::string> prompt = vx::prompt::PromptAt(g, at);
        ASSERT_TRUE(prompt);
        // Makes sure the prompt is longer than kPromptTextSize; a shorter one would not show that
        // a long text is written whole.
        EXPECT_GT(prompt->size(), size_t(BaseGrph::kPromptTextSize)) << *prompt;
        // The reading before the move is the reference for both checks of change: the band must
        // differ and the rest must not.
        const Pixels before = ReadPixels(chartHandle);
        MoveMouse(chartHandle, at);
        RunUntilIdle();
        const Pixels after = ReadPixels(chartHandle);
        // Five blanks are measured along with the prompt, so the band covers the background
        // painted beyond the text. It starts 6 pixels from the left of the window or, at the top
        // right, ends 6 pixels from the right.
        const int width = PromptWidth(g, *prompt + "     ");
        const int left = c.topRight ? after.width - 6 - width : 6;
        const RECT band = {left, 3, left + width, 3 + 8};
        EXPECT_GT(Changed(before, after, band), 20) << "written on the window";
        // More than half of the band's width * 8 pixels must have the background colour, so
        // letters drawn straight over the old picture would fail.
        EXPECT_GT(after.Count(c.behind, band), width * 8 / 2) << "on its own background";
        EXPECT_GT(Near(after, c.text, band), 20) << "the text";
        // The last character is there: text in the tenth of the band before the blanks.
        const int blanks = PromptWidth(g, "     ");
        // At the top left the text ends where the blanks begin. At the top right it is looked for
        // up to the very end of the band, so nothing is taken off there.
        const int end = c.topRight ? left + width : left + width - blanks;
        EXPECT_GT(Near(after, c.text, RECT{end - width / 10, 3, end, 3 + 8}), 0);
        // The prompt may change only the top 20 rows; from there down the window must be the same
        // pixel for pixel.
        EXPECT_EQ(Changed(before, after, RECT{0, 20, after.width, after.height}), 0) << "nothing else";
        VXdestroy(chartHandle);
        chartHandle = HWND();
    }
}

}  // namespace
