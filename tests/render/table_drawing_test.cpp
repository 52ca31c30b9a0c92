/*
 * Checks which metafile layer each table drawing mode writes to, where grid lines, text and hot
 * spots land, and how DrawTable repaints one table. The fixture lends its DCs to a chart, AddTable
 * fills and lays out a table, a draw call records into a layer, and Lines or Records closes that
 * layer, reads it and opens it afresh. Reading therefore empties a layer, and a count covers what
 * was drawn since the last read. Drawing uses the rectangle and sizes the layout stored, so a test
 * lays out again or overwrites those fields when it needs others.
 */
#include "render/table_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frame/rbase_ent.h"
#include "platform/afx/gdi/cdc.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "platform/kernel/handle_table.h"
#include "render/metafile_lines.h"
#include "render/metafile_records.h"
#include "render/table_layout.h"
#include "render/text_sizes.h"

namespace {

constexpr char kWindowClass[] = "TableDrawingTestClass";

int CountRecords(HMETAFILE hMeta, WORD function) {
    const std::vector<WORD> functions = vxtest::RecordFunctions(vxtest::MetafileRecords(hMeta));
    return int(std::count(functions.begin(), functions.end(), function));
}

// GDI text output can be recorded under either function number, so both are added up.
int TextRecords(HMETAFILE hMeta) { return CountRecords(hMeta, META_TEXTOUT) + CountRecords(hMeta, META_EXTTEXTOUT); }

// A chart of 1000 x 800 logical units with its three table layers.
class TableDrawingTest : public ::testing::Test {
public:
    TableDrawingTest() {
        measure.CreateCompatibleDC(nullptr);
        RBaseEnt& c = *chart;
        c.m_pMeasureDC = &measure;
        c.m_nLogicalWidth = c.m_nImageWidth = 1000;
        c.m_nLogicalHeight = c.m_nImageHeight = 800;
        c.m_nTextHeight = 40;
        c.m_nTextWidth = 16;
        c.m_nAreaLeft = 20;
        c.m_nAreaRight = 980;
        c.m_rcPlot = {100, 100, 900, 700};
        c.m_nThinLineWidth = 1;
        for (auto& face : c.m_astrTableFont) face = "Arial";
        for (CMetaFileDC* layer : {&frame, &data, &overlay, &main}) layer->Create();
        c.m_pFrameDC = &frame;
        c.m_pDataDC = &data;
        c.m_pOverlayDC = &overlay;
        c.m_pMetaDC = &main;
    }
    // The DC members are destroyed before chart, which is declared first. Clearing the chart's
    // pointers keeps it from holding DCs that are already gone when its own destructor runs.
    ~TableDrawingTest() override {
        chart->m_pFrameDC = chart->m_pDataDC = chart->m_pOverlayDC = chart->m_pMetaDC = nullptr;
        chart->m_pMeasureDC = nullptr;
        for (CMetaFileDC* layer : {&frame, &data, &overlay, &main})
            if (layer->GetSafeHdc()) DeleteMetaFile(layer->Close());
        measure.DeleteDC();
    }

    // Gives table t alternating texts and lays it out. Only the texts are cleared first: header
    // rows, cell fonts, hot spot flags and the like stay from earlier calls, so a test that adds
    // the same table again must reset those that matter.
    void AddTable(int t, int location, int rows, int columns) {
        RBaseEnt& c = *chart;
        c.m_abTableShow[t] = TRUE;
        c.m_anTableLocation[t] = location;
        c.m_anTableRows[t] = rows;
        c.m_anTableColumns[t] = columns;
        c.m_anTableBorder[t] = VXBS_THINLINE;
        c.m_aszTableText[t].RemoveAll();
        for (int i = 0; i < rows * columns; ++i) c.m_aszTableText[t].Add(i % 2 ? "Cell" : "Text");
        // Locations below 8 lie around the plot and belong to the outside pass, which also takes
        // their room from m_rcPlot. Adding such a table repeatedly keeps shrinking the plot.
        vx::LayoutTableAnnotations(c, location < 8 ? vx::kTablePassOutside : vx::kTablePassInside, 0, 0, nullptr);
    }

    // Closes a layer and returns its lines; the layer is open again after.
    std::vector<RECT> Lines(CMetaFileDC& layer) {
        HMETAFILE hMeta = layer.Close();
        std::vector<RECT> lines = vxtest::LineSegments(hMeta);
        DeleteMetaFile(hMeta);
        layer.Create();
        return lines;
    }

    // The hot spots of table t after drawing it alone (mode VXTD_ONE).
    std::vector<VXHOTSPOT> HotSpotsOfOneTable(int t, BOOL headerColumnOnly) {
        chart->m_aHotSpots.RemoveAll();
        vx::DrawTableAnnotations(*chart, vx::kTableDrawOne, headerColumnOnly, t);
        std::vector<VXHOTSPOT> spots(size_t(chart->m_aHotSpots.GetSize()));
        for (size_t i = 0; i < spots.size(); ++i) chart->m_aHotSpots.GetAt(int(i), &spots[i]);
        return spots;
    }

    // Closes a layer and counts records in it; the layer is open again after.
    int Records(CMetaFileDC& layer, WORD function = 0) {
        HMETAFILE hMeta = layer.Close();
        const int n = function ? CountRecords(hMeta, function) : TextRecords(hMeta);
        DeleteMetaFile(hMeta);
        layer.Create();
        return n;
    }

    std::unique_ptr<RBaseEnt> chart = std::make_unique<RBaseEnt>();
    CDC measure;
    CMetaFileDC frame, data, overlay, main;
};

// Table 0 moves through the locations, and after each draw the expected layer must hold text and
// the other two none. A null layer equals none of the three, so all must be empty, as for a
// floating table in the outside mode. While exporting, the inside table goes to the main metafile
// instead of the data layer.
TEST_F(TableDrawingTest, EachModeDrawsItsLocationsIntoItsLayer) {
    struct Case {
        int mode, location;
        CMetaFileDC TableDrawingTest::*layer;  // null: drawn nowhere
    } cases[] = {
        {vx::kTableDrawOutside, VXTA_BOTTOMLEFT, &TableDrawingTest::frame},
        {vx::kTableDrawInside, VXTA_INSIDETOPLEFT, &TableDrawingTest::data},
        {vx::kTableDrawFloating, VXTA_FLOATING, &TableDrawingTest::overlay},
        {vx::kTableDrawOne, VXTA_AXIS + 1, &TableDrawingTest::data},
        {vx::kTableDrawOne, VXTA_AXISOUTSIDE, &TableDrawingTest::frame},
        {vx::kTableDrawOutside, VXTA_FLOATING, nullptr},
        {vx::kTableDrawInside, VXTA_AXIS + 5, nullptr},
        {vx::kTableDrawOne, VXTA_LEFTCENTER, nullptr},
    };
    for (const Case& k : cases) {
        AddTable(0, k.location, 1, 1);
        vx::DrawTableAnnotations(*chart, k.mode, FALSE, 0);
        for (CMetaFileDC TableDrawingTest::*layer :
             {&TableDrawingTest::frame, &TableDrawingTest::data, &TableDrawingTest::overlay}) {
            EXPECT_EQ(Records(this->*layer) > 0, layer == k.layer) << "mode " << k.mode << " location " << k.location;
        }
    }
    chart->m_bExporting = TRUE;
    AddTable(0, VXTA_INSIDETOPLEFT, 1, 1);
    vx::DrawTableAnnotations(*chart, vx::kTableDrawInside, FALSE, 0);
    EXPECT_GT(Records(main), 0);
    EXPECT_EQ(Records(data), 0);
    vx::DrawTableAnnotations(*chart, vx::kTableDrawOne, FALSE, 20);  // outside 0..19: nothing
}

// Three rows with one header row leave two body rows and so one line between them; four columns
// give three lines, 1 + 3 in total. The count without grid is subtracted so that other lines do
// not matter.
TEST_F(TableDrawingTest, GridLinesRunBetweenBodyRowsAndColumns) {
    AddTable(0, VXTA_INSIDETOPLEFT, 3, 4);
    chart->m_anTableHeaderRows[0] = 1;
    chart->m_anTableBorder[0] = VXBS_NONE;
    vx::DrawTableAnnotations(*chart, vx::kTableDrawInside, FALSE, 0);
    const int withoutGrid = Records(data, META_LINETO);
    chart->m_anTableGridLines[0] = 3;
    vx::DrawTableAnnotations(*chart, vx::kTableDrawInside, FALSE, 0);
    EXPECT_EQ(Records(data, META_LINETO) - withoutGrid, 1 + 3);
    EXPECT_EQ(Records(data), 0);
    vx::DrawTableAnnotations(*chart, vx::kTableDrawInside, FALSE, 0);
    EXPECT_EQ(Records(data), 12);  // every cell's text
}

// With m_anTableGridLines at 1 only column lines appear, two for three columns. They start one row
// height below the table's top in all three orientations, whatever height the long heading makes
// the header take.
TEST_F(TableDrawingTest, ColumnLinesStartOneRowPerHeaderRowDown) {
    for (int orientation : {0, 1, 2}) {
        AddTable(0, VXTA_INSIDETOPLEFT, 3, 3);
        RBaseEnt& c = *chart;
        c.m_aszTableText[0].SetAt(0, "A long heading");
        c.m_anTableHeaderRows[0] = 1;
        c.m_anTableHeaderOrientation[0] = orientation;
        c.m_anTableBorder[0] = VXBS_NONE;
        c.m_anTableGridLines[0] = 1;
        vx::LayoutTableAnnotations(c, vx::kTablePassInside, 0, 0, nullptr);
        Lines(data);
        vx::DrawTableAnnotations(c, vx::kTableDrawInside, FALSE, 0);
        const RECT& rc = c.m_rcTables[0];
        const std::vector<RECT> lines = Lines(data);
        ASSERT_EQ(lines.size(), 2u) << "orientation " << orientation;
        for (const RECT& line : lines) {
            EXPECT_EQ(line.left, line.right) << "orientation " << orientation;
            EXPECT_EQ(line.top, rc.top + c.m_anTableRowHeight[0]) << "orientation " << orientation;
            EXPECT_EQ(line.bottom, rc.bottom) << "orientation " << orientation;
        }
    }
}

// A heading at orientation 2 runs vertically, so its text length shows up as the height of the hot
// spot. The eight narrow letters are normally much shorter in proportional Arial, the table's
// face, than in fixed-pitch Courier New, the cell's face, which tells the two apart.
TEST_F(TableDrawingTest, RotatedHeaderHotSpotsSpanTheTextInTheCellsFace) {
    AddTable(0, VXTA_INSIDETOPLEFT, 2, 1);
    RBaseEnt& c = *chart;
    c.m_aszTableText[0].SetAt(0, "iiiiiiii");
    c.m_aszTableCellFont[0].Add("Courier New");
    c.m_aTableCellHotSpot[0].Add(1);
    c.m_anTableHeaderRows[0] = 1;
    c.m_anTableHeaderOrientation[0] = 2;
    vx::LayoutTableAnnotations(c, vx::kTablePassInside, 0, 0, nullptr);
    const auto length = [&](LPCSTR face) {
        const TEXTMEASURE m{c.m_anTableRowHeight[0], c.m_anTableCharWidth[0], FALSE, FALSE, FALSE, face, "iiiiiiii", 0};
        return vx::MeasureTextWidth(c, &m);
    };
    // Font substitution can map both names to one face, and the final check would then prove
    // nothing.
    if (length("Courier New") == length("Arial")) GTEST_SKIP() << "both faces measure alike here";
    c.m_aHotSpots.RemoveAll();
    vx::DrawTableAnnotations(c, vx::kTableDrawInside, FALSE, 0);
    ASSERT_EQ(c.m_aHotSpots.GetSize(), 1);
    VXHOTSPOT spot{};
    c.m_aHotSpots.GetAt(0, &spot);
    EXPECT_EQ(spot.rcArea.bottom - spot.rcArea.top, length("Courier New"));
}

// The header text ends left of the table by a gap that depends on the location. With the table's
// left edge at 5, the hot spot ends at 5 - 32 = -27 for VXTA_AXIS, 5 - 16 = -11 for
// VXTA_AXISOUTSIDE and 5 - 18 = -13 for VXTA_DATATABLE, whose gap follows the data table's text
// width of 12, not the table's 16.
TEST_F(TableDrawingTest, PointAlignedHeaderTextEndsLeftOfTheTableByLocation) {
    RBaseEnt& c = *chart;
    c.m_nDataTableTextHeight = 30;
    c.m_nDataTableTextWidth = 12;
    struct Case {
        int location;
        int gap;  // right edge of the text left of the table's left edge
    } cases[] = {{VXTA_AXIS, 2 * 16}, {VXTA_AXISOUTSIDE, 16}, {VXTA_DATATABLE, 12 + 6}};
    for (const Case& k : cases) {
        AddTable(0, k.location, 1, 2);
        c.m_anTableAxisPlacement[0] = 108;
        c.m_abTableHeaderColumn[0] = TRUE;
        // Set after AddTable, whose layout writes this width and the rectangle below; fixed values
        // keep the expected edges independent of font metrics.
        c.m_anTableCharWidth[0] = 16;
        c.m_aTableJustify[0].RemoveAll();
        c.m_aTableJustify[0].Add(2);
        c.m_aTableCellHotSpot[0].RemoveAll();
        c.m_aTableCellHotSpot[0].Add(1);
        c.m_nActiveGraphTableMode = 1;
        // Near the image's left edge the text ends left of it, at x < 0.
        c.m_rcTables[0] = {5, 300, 600, 340};
        const std::vector<VXHOTSPOT> spots = HotSpotsOfOneTable(0, TRUE);
        ASSERT_EQ(spots.size(), 1u) << "location " << k.location;
        EXPECT_EQ(spots[0].rcArea.right, 5 - k.gap) << "location " << k.location;
    }
}

// The spots drawn with an interval of 100 serve as the reference. Zero or a negative interval
// gives no usable step, and the columns must then land on the same rectangles.
TEST_F(TableDrawingTest, PointColumnsWithoutALabelStepSitOnePointApart) {
    NCUIntArray points;
    for (UINT p : {0u, 1u, 2u}) points.Add(p);
    RBaseEnt& c = *chart;
    c.m_pActivePoints = &points;
    c.m_dXUnitsToLogical = 100.0;
    AddTable(0, VXTA_AXIS, 1, 3);
    c.m_anTableAxisPlacement[0] = 108;
    for (int i = 0; i < 3; ++i) c.m_aTableCellHotSpot[0].Add(1);
    c.m_rcTables[0] = {100, 700, 900, 740};
    c.m_dXMajorInterval = 100.0;
    const std::vector<VXHOTSPOT> oneApart = HotSpotsOfOneTable(0, FALSE);
    ASSERT_EQ(oneApart.size(), 3u);
    for (double interval : {0.0, -100.0}) {
        c.m_dXMajorInterval = interval;
        const std::vector<VXHOTSPOT> spots = HotSpotsOfOneTable(0, FALSE);
        ASSERT_EQ(spots.size(), oneApart.size()) << "interval " << interval;
        for (size_t i = 0; i < spots.size(); ++i) {
            EXPECT_EQ(spots[i].nIndex2, oneApart[i].nIndex2) << "interval " << interval;
            EXPECT_TRUE(EqualRect(&spots[i].rcArea, &oneApart[i].rcArea)) << "interval " << interval;
        }
    }
    // The array is local to this test while the chart lives on in the fixture, so the pointer is
    // taken back.
    c.m_pActivePoints = nullptr;
}

// Handles are numbered -1, -2, -3 in nIndex1, which keeps them apart from cell spots, whose row
// index starts at 0. The type carries the table number, VXHS_TABLEANNOTATION + 3 for table 3.
TEST_F(TableDrawingTest, FloatingTablesGetHandlesAndCellsTheirHotSpots) {
    struct Case {
        BOOL movable, wrapped;
        int handles;
    } cases[] = {{TRUE, TRUE, 3}, {TRUE, FALSE, 1}, {FALSE, FALSE, 0}};
    for (const Case& k : cases) {
        chart->m_aHotSpots.RemoveAll();
        chart->m_abTableMovable[3] = k.movable;
        chart->m_abTableWordWrap[3] = k.wrapped;
        AddTable(3, VXTA_FLOATING, 1, 1);
        // The table argument is 0 although table 3 gets the handles: this mode picks tables by
        // location, not by that index.
        vx::DrawTableAnnotations(*chart, vx::kTableDrawFloating, FALSE, 0);
        EXPECT_EQ(chart->m_aHotSpots.GetSize(), k.handles);
        for (int i = 0; i < k.handles; ++i) {
            VXHOTSPOT spot{};
            chart->m_aHotSpots.GetAt(i, &spot);
            EXPECT_EQ(spot.nType, VXHS_TABLEANNOTATION + 3);
            EXPECT_EQ(spot.nIndex1, -1 - i);
        }
    }
}

// Only the second of two cells is flagged, so one spot comes out, with row 0 in nIndex1 and column
// 1 in nIndex2. Its text begins one character width inside the second column.
TEST_F(TableDrawingTest, CellHotSpotsCoverTheirText) {
    AddTable(0, VXTA_INSIDETOPLEFT, 1, 2);
    RBaseEnt& c = *chart;
    for (UINT hot : {0u, 1u}) c.m_aTableCellHotSpot[0].Add(hot);
    vx::DrawTableAnnotations(c, vx::kTableDrawInside, FALSE, 0);
    ASSERT_EQ(c.m_aHotSpots.GetSize(), 1);
    VXHOTSPOT spot{};
    c.m_aHotSpots.GetAt(0, &spot);
    const RECT& rc = c.m_rcTables[0];
    const int x = rc.left + c.m_anTableCharWidth[0] + int(c.m_aTableColumnWidths[0].GetAt(0));
    const TEXTMEASURE m{c.m_anTableRowHeight[0], c.m_anTableCharWidth[0], FALSE, FALSE, FALSE, "Arial", "Cell", 0};
    EXPECT_EQ(spot.nType, VXHS_TABLEANNOTATION);
    EXPECT_EQ(spot.nIndex1, 0);
    EXPECT_EQ(spot.nIndex2, 1);
    EXPECT_EQ(spot.rcArea.left, x);
    EXPECT_EQ(spot.rcArea.right, x + vx::MeasureTextWidth(c, &m));
    EXPECT_EQ(spot.rcArea.top, rc.top);
    EXPECT_EQ(spot.rcArea.bottom, rc.top + c.m_anTableRowHeight[0]);

    // A word-wrapped cell's hot spot spans the table.
    c.m_aHotSpots.RemoveAll();
    c.m_aTableCellHotSpot[0].SetAt(0, 1);
    c.m_abTableWordWrap[0] = TRUE;
    c.m_anTableFloatWidth[0] = 300;
    vx::LayoutTableAnnotations(c, vx::kTablePassInside, 0, 0, nullptr);
    vx::DrawTableAnnotations(c, vx::kTableDrawInside, FALSE, 0);
    ASSERT_GE(c.m_aHotSpots.GetSize(), 1);
    c.m_aHotSpots.GetAt(0, &spot);
    EXPECT_EQ(spot.rcArea.left, c.m_rcTables[0].left);
    EXPECT_EQ(spot.rcArea.right, c.m_rcTables[0].right);
}

// Each wrapped line is written as one text record, so records times row height must equal the
// height the layout reserved. Text cut short while drawing would leave too few records; the long
// text, 300 times five characters, tests that.
TEST_F(TableDrawingTest, WrappedTextIsWrittenLineByLineWithEveryCharacter) {
    std::string beyondTheCellLimit;
    while (beyondTheCellLimit.size() < 1500) beyondTheCellLimit += "word ";
    for (const std::string& text : {std::string("one two three four five six seven"), beyondTheCellLimit}) {
        AddTable(0, VXTA_INSIDETOPLEFT, 1, 1);
        RBaseEnt& c = *chart;
        c.m_aszTableText[0].SetAt(0, text.c_str());
        c.m_abTableWordWrap[0] = TRUE;
        c.m_anTableFloatWidth[0] = 200;
        vx::LayoutTableAnnotations(c, vx::kTablePassInside, 0, 0, nullptr);
        Records(data);
        vx::DrawTableAnnotations(c, vx::kTableDrawInside, FALSE, 0);
        EXPECT_EQ(Records(data) * c.m_anTableRowHeight[0], c.m_anTableHeight[0]) << text.size() << " characters";
    }
}

// Registers a window class but leaves creating the window to the tests, so that behaviour without
// one can be checked too.
class SingleTableTest : public TableDrawingTest {
protected:
    SingleTableTest() {
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = kWindowClass;
        // The result is ignored: the class stays registered for the process, so in later tests
        // this call fails and the earlier registration serves.
        RegisterClass(&wc);
    }
    ~SingleTableTest() override {
        // Runs before the base destructor, so the window goes while the chart still has its DCs.
        if (chart->m_hWnd) chart->DestroyWindow();
    }

    // Text pixels of the redrawn table inside `rc` of a 500 x 400 bitmap.
    int DarkPixelsAfterDrawing(int mode, int table, const RECT& rc) {
        // Draws into a memory bitmap painted white and counts the pixels that come out pure black;
        // grey edges of smoothed text do not count.
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        HDC screen = GetDC(HWND());
        // Made from the screen DC because a new memory DC holds a monochrome bitmap, and one
        // compatible with it would be monochrome as well.
        HBITMAP bitmap = CreateCompatibleBitmap(screen, 500, 400);
        ReleaseDC(HWND(), screen);
        HGDIOBJ old = dc.SelectObject(HGDIOBJ(bitmap));
        dc.PatBlt(0, 0, 500, 400, WHITENESS);
        chart->DrawTable(mode, table, dc.GetSafeHdc());
        // Outside the bitmap GetPixel yields 0xFFFFFFFF, which masks to white and is not counted.
        int dark = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x) dark += (dc.GetPixel(x, y) & 0xFFFFFF) == 0;
        dc.SelectObject(old);
        DeleteObject(bitmap);
        dc.DeleteDC();
        return dark;
    }
};

// The 5000 x 5000 space shrinks to 500 x 400 pixels, x by 10 and y by 2/25, so a row height of 400
// becomes 32 pixels. The table sits outside the plot: the single and the outside mode draw it, the
// inside mode does not.
TEST_F(SingleTableTest, RedrawsOneTableScaledToTheChartWindow) {
    RBaseEnt& c = *chart;  // the 5000 space, replayed at the window's size
    c.m_nLogicalWidth = c.m_nLogicalHeight = 5000;
    c.m_nImageWidth = 500;
    c.m_nImageHeight = 400;
    c.m_nTextHeight = 400;
    c.m_nTextWidth = 160;
    c.m_nAreaLeft = 100;
    c.m_nAreaRight = 4900;
    c.m_rcPlot = {500, 500, 4500, 4000};
    AddTable(0, VXTA_BOTTOMLEFT, 1, 1);
    chart->m_pMeasureDC = nullptr;  // outside a build: the call measures on its own DC
    const RECT& rc = chart->m_rcTables[0];
    // The table's rectangle in window pixels; the extra pixel right and below makes up for the
    // truncating division.
    const RECT half{rc.left / 10, rc.top * 2 / 25, rc.right / 10 + 1, rc.bottom * 2 / 25 + 1};
    EXPECT_EQ(DarkPixelsAfterDrawing(vx::kTableDrawOne, 0, half), 0);  // no window: nothing
    ASSERT_TRUE(chart->CreateEx(0, kWindowClass, "", WS_POPUP, 0, 0, 500, 400, HWND(), HMENU()));
    EXPECT_GT(DarkPixelsAfterDrawing(vx::kTableDrawOne, 0, half), 20);
    const RECT everything{0, 0, 500, 400};
    for (int table : {-1, 20}) EXPECT_EQ(DarkPixelsAfterDrawing(vx::kTableDrawOne, table, everything), 0);
    EXPECT_GT(DarkPixelsAfterDrawing(vx::kTableDrawOutside, 0, half), 20);
    EXPECT_EQ(DarkPixelsAfterDrawing(vx::kTableDrawInside, 0, everything), 0);
}

// Without a target DC the redraw goes to the memory bitmap, which it creates when there is none,
// and marks the window for repainting. The pending reinit flag must still be set afterwards.
TEST_F(SingleTableTest, MemoryBitmapRedrawKeepsPendingWork) {
    ASSERT_TRUE(chart->CreateEx(0, kWindowClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 500, 400, HWND(), HMENU()));
    AddTable(0, VXTA_FLOATING, 1, 1);
    RBaseEnt& c = *chart;
    c.m_bUseMemoryBitmap = TRUE;
    c.m_hMemDC = CreateCompatibleDC(HDC());
    c.m_bReinitPending = TRUE;
    c.DrawTable(vx::kTableDrawOne, 0, HDC());
    EXPECT_TRUE(c.m_hMemBitmap);
    EXPECT_TRUE(c.m_bReinitPending);
    RECT update{};
    EXPECT_TRUE(GetUpdateRect(c.m_hWnd, &update, FALSE));
}

TEST_F(SingleTableTest, MemoryBitmapRedrawRepaintsEveryPixelOfTheTable) {
    ASSERT_TRUE(chart->CreateEx(0, kWindowClass, "", WS_POPUP | WS_VISIBLE, 0, 0, 500, 400, HWND(), HMENU()));
    RBaseEnt& c = *chart;
    c.m_nLogicalWidth = c.m_nLogicalHeight = 5000;
    c.m_nImageWidth = 500;
    c.m_nImageHeight = 400;
    AddTable(0, VXTA_FLOATING, 1, 1);
    c.m_rcTables[0] = {1255, 1255, 2510, 2530};  // edges where a float quotient falls a pixel short
    c.m_bUseMemoryBitmap = TRUE;
    c.m_hMemDC = CreateCompatibleDC(HDC());
    // Showing the window may already have marked it for repainting; clearing that leaves only what
    // DrawTable invalidates.
    ValidateRect(c.m_hWnd, nullptr);
    c.DrawTable(vx::kTableDrawOne, 0, HDC());
    RECT update{};
    ASSERT_TRUE(GetUpdateRect(c.m_hWnd, &update, FALSE));
    // Scaled edges are truncated: x 1255 / 10 = 125.5 gives 125 and 2510 / 10 exactly 251; y 1255
    // * 400 / 5000 = 100.4 gives 100 and 2530 * 400 / 5000 = 202.4 gives 202. A right edge of 250
    // would miss a pixel column.
    const RECT expected{125, 100, 251, 202};
    EXPECT_TRUE(EqualRect(&update, &expected))
        << update.left << "," << update.top << "," << update.right << "," << update.bottom;
}

}  // namespace

namespace {

// Called without a size, the layout uses the window's client area, here the full 500 x 400 of a
// borderless popup. The stored position counts in window pixels: x 100 * 1000 / 500 and y 100 *
// 800 / 400 both become 200.
TEST_F(SingleTableTest, LayoutTakesTheClientSizeOfTheChartWindow) {
    AddTable(0, VXTA_FLOATING, 1, 1);
    chart->m_anTableX[0] = 100;
    chart->m_anTableY[0] = 100;
    vx::LayoutTableAnnotations(*chart, vx::kTablePassInside, 0, 0);
    EXPECT_EQ(chart->m_rcTables[0].left, 100);  // windowless: as stored
    ASSERT_TRUE(chart->CreateEx(0, kWindowClass, "", WS_POPUP, 0, 0, 500, 400, HWND(), HMENU()));
    vx::LayoutTableAnnotations(*chart, vx::kTablePassInside, 0, 0);
    EXPECT_EQ(chart->m_rcTables[0].left, 200);  // the 1000-wide image over a 500-pixel client
    EXPECT_EQ(chart->m_rcTables[0].top, 200);
}

}  // namespace
