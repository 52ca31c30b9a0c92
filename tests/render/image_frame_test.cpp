/*
 * Tests how a chart builds its image: BeginImage settles action and size and opens the recordings,
 * drawing goes into the layer DCs, and EndImage composes the layers into the display metafile,
 * while DiscardImage drops a build instead. The tests read the resulting metafiles back as lists
 * of record types, so they check which layers were rebuilt and in what order they were composed. A
 * shared fixture owns the chart and its host windows and compares live handle counts around each
 * test, which turns a leaked DC, metafile or GDI object into a failure.
 */
#include "render/image_frame.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/rbase_ent.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "platform/kernel/handle_table.h"
#include "render/metafile_records.h"

namespace {

constexpr char kWindowClass[] = "ImageFrameTestClass";

// Called by the constructor of each test's fixture; the result is ignored, so a repeated
// registration of the same name goes unnoticed.
void RegisterWindowClass() {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = kWindowClass;
    RegisterClass(&wc);
}

// The drawing records of a metafile, in order; object and state records
// (selections, stock objects, extents) are left out.
std::vector<WORD> DrawingRecords(HMETAFILE hMeta) {
    std::vector<WORD> records;
    // Only the four shapes that DrawEveryLayer uses pass the filter, so a test that draws anything
    // else will not see it in this list.
    for (const WORD function : vxtest::RecordFunctions(vxtest::MetafileRecords(hMeta)))
        if (function == META_RECTANGLE || function == META_ELLIPSE || function == META_ROUNDRECT ||
            function == META_LINETO)
            records.push_back(function);
    return records;
}

// The first window extent a metafile sets.
CSize RecordedWindowExt(HMETAFILE hMeta) {
    // The record stores its parameters in reverse order, height first, so the width is read from
    // index 1.
    for (const vxtest::MetafileRecord& r : vxtest::MetafileRecords(hMeta))
        if (r.function == META_SETWINDOWEXT) return CSize(r.At(1), r.At(0));
    return CSize();
}

// Stands for a chart kind's drawing: one shape per layer, `times` times,
// each routine following the layer rule.
void DrawEveryLayer(RBaseEnt& chart, int times = 1) {
    for (int i = 0; i < times; ++i) {
        // Each layer gets a shape of its own, so a record type tells which layer it came from.
        // When LayerDrawingDC returns null the shape is skipped, which is how a build leaves a
        // layer untouched.
        if (CDC* dc = vx::LayerDrawingDC(chart, chart.m_pDataDC)) dc->Rectangle(0, 0, 10, 10);
        if (CDC* dc = vx::LayerDrawingDC(chart, chart.m_pFrameDC)) dc->Ellipse(0, 0, 10, 10);
        if (CDC* dc = vx::LayerDrawingDC(chart, chart.m_pLegendDC)) dc->RoundRect(0, 0, 10, 10, 2, 2);
        if (CDC* dc = vx::LayerDrawingDC(chart, chart.m_pOverlayDC)) dc->LineTo(5, 5);
    }
}

constexpr WORD R = META_RECTANGLE, E = META_ELLIPSE, RR = META_ROUNDRECT, L = META_LINETO;
using Records = std::vector<WORD>;

class ImageFrameTest : public ::testing::Test {
protected:
    ImageFrameTest() { RegisterWindowClass(); }
    ~ImageFrameTest() override {
        // The chart must go before the counts are read, since the handles it still owns would
        // otherwise look like leaks; as a member it would be destroyed only after this body.
        chart.reset();
        for (HWND hWnd : windows_) DestroyWindow(hWnd);
        EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::Metafile), metafilesBefore_);
        EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::Dc), dcsBefore_);
        EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::GdiObject), objectsBefore_);
    }

    void GiveChartWindow(int cx, int cy) {
        // A failed assertion here returns from this helper only; the calling test carries on.
        ASSERT_TRUE(chart->CreateEx(0, kWindowClass, "", WS_POPUP, 0, 0, cx, cy, HWND(), HMENU()));
    }
    HWND MakeHostWindow(int cx, int cy) {
        HWND hWnd = CreateWindowEx(0, kWindowClass, "", WS_POPUP, 0, 0, cx, cy, HWND(), HMENU(), HINSTANCE(), nullptr);
        // Recorded so that the destructor can destroy the host windows, which are created here and
        // not by the chart.
        windows_.push_back(hWnd);
        return hWnd;
    }

    // One whole build with the chart kind's drawing; the action built.
    int Build(int nAction, int cx = 400, int cy = 300, int times = 1) {
        // BeginImage may rewrite the action and the size through the pointers. EndImage therefore
        // gets the settled action, not the one the caller asked for.
        chart->BeginImage(&nAction, &cx, &cy);
        DrawEveryLayer(*chart, times);
        chart->EndImage(nAction);
        return nAction;
    }

    std::unique_ptr<RBaseEnt> chart = std::make_unique<RBaseEnt>();

private:
    // Members are initialised in declaration order, so these counts are taken after the chart is
    // constructed but compared after it is destroyed. They agree only while constructing a chart
    // creates no counted handles.
    size_t metafilesBefore_ = vxp::LiveHandleCount(vxp::HandleKind::Metafile);
    size_t dcsBefore_ = vxp::LiveHandleCount(vxp::HandleKind::Dc);
    size_t objectsBefore_ = vxp::LiveHandleCount(vxp::HandleKind::GdiObject);
    std::vector<HWND> windows_;
};

struct SizeCase {
    const char* name;
    int cx, cy;           // requested
    int windowCx, windowCy;  // the chart's own window; 0: none
    int hostCx, hostCy;      // host window; -1: none
    int wantCx, wantCy;
};

TEST_F(ImageFrameTest, SettlesTheRequestedSize) {
    // A request is judged by width over height: 800/50 = 16 and 100/400 = 0.25 are refused, while
    // 1000/100 = 10 and 1/3 pass. 33/100 lies just below 1/3 and is refused. An accepted ratio
    // still has short sides raised, so 1 x 3 ends as 75 x 75.
    const SizeCase cases[] = {
        {"small sides become 75", 60, 60, 0, 0, -1, -1, 75, 75},
        {"ratio 1:3 is kept", 1, 3, 0, 0, -1, -1, 75, 75},
        {"too wide takes the window", 800, 50, 640, 480, -1, -1, 640, 480},
        {"too tall takes the window", 100, 400, 640, 480, -1, -1, 640, 480},
        {"exactly 33:100 is refused", 33, 100, 640, 480, -1, -1, 640, 480},
        {"ratio 10 is kept", 1000, 100, 640, 480, -1, -1, 1000, 100},
        {"narrow own window gives 500", 0, 0, 40, 300, -1, -1, 500, 500},
        {"small host window is used", 0, 0, 40, 300, 30, 30, 50, 50},
        {"host window before own", -5, 10, 640, 480, 320, 200, 320, 200},
        {"minimised host gives 5000", 0, 0, 0, 0, 0, 0, 5000, 5000},
        {"windowless first build", 0, 0, 0, 0, -1, -1, 5000, 5000},
        {"5000 wide keeps its height", 5000, 2500, 0, 0, -1, -1, 5000, 2500},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new chart for each case, because a windowless chart would otherwise fall back on the
        // size settled by the case before.
        chart = std::make_unique<RBaseEnt>();
        if (c.windowCx) GiveChartWindow(c.windowCx, c.windowCy);
        // Zero is a real host size here, standing for a minimised window, so only a negative value
        // means no host.
        if (c.hostCx >= 0) chart->m_hWndHost = MakeHostWindow(c.hostCx, c.hostCy);
        int action = VXRI_TOTAL, cx = c.cx, cy = c.cy;
        chart->BeginImage(&action, &cx, &cy);
        EXPECT_EQ(cx, c.wantCx);
        EXPECT_EQ(cy, c.wantCy);
        EXPECT_EQ(chart->m_nImageWidth, c.wantCx);
        EXPECT_EQ(chart->m_nLogicalHeight, c.wantCy);
        chart->EndImage(action);
    }
}

TEST_F(ImageFrameTest, RefusedRequestOfAWindowlessChartKeepsThePreviousSize) {
    Build(VXRI_TOTAL, 300, 200);
    // 900/10 = 90 is too wide a ratio and there is no window to ask, so the 300 x 200 of the first
    // build is expected back.
    int action = VXRI_TOTAL, cx = 900, cy = 10;
    chart->BeginImage(&action, &cx, &cy);
    EXPECT_EQ(cx, 300);
    EXPECT_EQ(cy, 200);
    chart->EndImage(action);
}

TEST_F(ImageFrameTest, AspectAndMeasuringModeFollowTheLogicalWidth) {
    struct Case {
        int cx, cy;
        float aspect;
        int mapMode;
    };
    // 5000/2500 gives aspect 2, and 0 x 0 settles at 5000 x 5000 and gives 1. 4000 x 2000 has the
    // same 2:1 shape as the first case but keeps aspect 1 and MM_TEXT, which shows that the width
    // decides and not the ratio.
    for (const Case& c : {Case{5000, 2500, 2.0f, MM_ANISOTROPIC}, Case{0, 0, 1.0f, MM_ANISOTROPIC},
                          Case{4000, 2000, 1.0f, MM_TEXT}}) {
        SCOPED_TRACE(c.cx);
        chart = std::make_unique<RBaseEnt>();
        int action = VXRI_TOTAL, cx = c.cx, cy = c.cy;
        chart->BeginImage(&action, &cx, &cy);
        EXPECT_FLOAT_EQ(chart->m_fAspect, c.aspect);
        // Fatal on failure, because the next line dereferences the pointer.
        ASSERT_NE(chart->m_pMeasureDC, nullptr);
        EXPECT_EQ(chart->m_pMeasureDC->GetMapMode(), c.mapMode);
        chart->EndImage(action);
        // By now cx and cy hold the settled size, so the 0 x 0 case expects a window extent of
        // 5000 x 5000.
        EXPECT_EQ(RecordedWindowExt(chart->m_hDisplayMeta), CSize(cx, cy));
        EXPECT_EQ(chart->m_pMeasureDC, nullptr);
        EXPECT_EQ(chart->m_pMetaDC, nullptr);
    }
}

TEST_F(ImageFrameTest, EachActionRebuildsItsLayersAndComposesAllInOrder) {
    EXPECT_EQ(Build(VXRI_TOTAL), VXRI_TOTAL);
    EXPECT_EQ(DrawingRecords(chart->m_hDataMeta), Records({R}));
    EXPECT_EQ(DrawingRecords(chart->m_hFrameMeta), Records({E}));
    EXPECT_EQ(DrawingRecords(chart->m_hLegendMeta), Records({RR}));
    EXPECT_EQ(DrawingRecords(chart->m_hOverlayMeta), Records({L}));
    EXPECT_EQ(DrawingRecords(chart->m_hDisplayMeta), Records({R, E, RR, L})) << "data, frame, legend, overlay";

    struct Case {
        int action;
        Records display;
    };
    // Each build draws two shapes into the layers it rebuilds; kept layers
    // keep the shapes of the build before.
    const Case cases[] = {
        {VXRI_LEGEND, {R, R, E, RR, RR, L}},
        {VXRI_OVERLAY, {R, R, E, RR, RR, L, L}},
        {3, {R, R, E, RR, RR, L, L}},
        {7, {R, R, E, RR, RR, L, L}},
    };
    // The order of the cases matters, since they share one chart. The legend build takes data and
    // legend from one shape to two and leaves frame and overlay at one; the overlay build then
    // adds the second line, and actions 3 and 7 leave that display unchanged.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        const HMETAFILE hFrame = chart->m_hFrameMeta;
        Build(c.action, 400, 300, 2);
        EXPECT_EQ(chart->m_hFrameMeta, hFrame) << "the frame layer is kept";
        EXPECT_EQ(DrawingRecords(chart->m_hDisplayMeta), c.display);
    }
}

TEST_F(ImageFrameTest, ExportBuildLeavesTheDisplayImageAlone) {
    Build(VXRI_TOTAL);
    const HMETAFILE hDisplay = chart->m_hDisplayMeta;
    // Cleared by hand so that a build setting it can be noticed: the export must leave it FALSE,
    // the full build at the end must set it.
    chart->m_bCacheDirty = FALSE;

    int action = VXRI_EXPORT, cx = 2000, cy = 1500;
    chart->BeginImage(&action, &cx, &cy);
    // The export request comes back as a full build, so from here on m_bExporting is what tells
    // the two apart.
    EXPECT_EQ(action, VXRI_TOTAL);
    EXPECT_TRUE(chart->m_bExporting);
    DrawEveryLayer(*chart);
    chart->EndImage(action);

    EXPECT_EQ(chart->m_hDisplayMeta, hDisplay);
    EXPECT_EQ(DrawingRecords(hDisplay), Records({R, E, RR, L}));
    EXPECT_FALSE(chart->m_bCacheDirty);
    EXPECT_TRUE(chart->m_bExporting) << "until the next build";
    EXPECT_EQ(DrawingRecords(chart->m_hExportMeta), Records({R, E, RR, L})) << "drawn in drawing order";
    // An export draws straight into the main recording, so the layer metafiles hold no shapes
    // afterwards.
    for (HMETAFILE hLayer : {chart->m_hDataMeta, chart->m_hFrameMeta, chart->m_hLegendMeta, chart->m_hOverlayMeta})
        EXPECT_TRUE(DrawingRecords(hLayer).empty());

    Build(VXRI_TOTAL);
    EXPECT_FALSE(chart->m_bExporting);
    EXPECT_TRUE(chart->m_bCacheDirty);
    // The image outlives the next build, yet the fixture's metafile count still requires it to be
    // gone once the chart is destroyed.
    EXPECT_NE(chart->m_hExportMeta, HMETAFILE()) << "the export path deletes its image itself";
}

TEST_F(ImageFrameTest, DiscardImageDropsWhatTheBuildWasMaking) {
    Build(VXRI_TOTAL);
    // Set by hand to show the difference: discarding an export keeps the flag, discarding a
    // display build clears it.
    chart->m_bDataValid = TRUE;

    int action = VXRI_EXPORT, cx = 800, cy = 600;
    chart->BeginImage(&action, &cx, &cy);
    chart->DiscardImage();
    EXPECT_NE(chart->m_hDisplayMeta, HMETAFILE()) << "a failed export keeps the screen image";
    EXPECT_EQ(chart->m_hExportMeta, HMETAFILE());
    EXPECT_TRUE(chart->m_bDataValid);
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (CDC* dc : {static_cast<CDC*>(chart->m_pMetaDC), chart->m_pMeasureDC, static_cast<CDC*>(chart->m_pDataDC)})
        EXPECT_EQ(dc, nullptr);

    // An export whose main recording could not be opened fails the same way.
    action = VXRI_EXPORT;
    // The action had to be set again, because the first BeginImage turned it into VXRI_TOTAL.
    chart->BeginImage(&action, &cx, &cy);
    delete chart->m_pMetaDC;
    chart->m_pMetaDC = nullptr;
    chart->DiscardImage();
    EXPECT_NE(chart->m_hDisplayMeta, HMETAFILE());
    EXPECT_TRUE(chart->m_bDataValid);

    action = VXRI_TOTAL;
    chart->BeginImage(&action, &cx, &cy);
    DrawEveryLayer(*chart);
    // This time the build was for the screen, so the display image goes too and the data no longer
    // counts as valid.
    chart->DiscardImage();
    EXPECT_EQ(chart->m_hDisplayMeta, HMETAFILE());
    EXPECT_FALSE(chart->m_bDataValid);
    EXPECT_EQ(chart->m_pFrameDC, nullptr);

    chart->EndImage(VXRI_TOTAL);  // nothing in progress: no image appears
    EXPECT_EQ(chart->m_hDisplayMeta, HMETAFILE());
}

TEST_F(ImageFrameTest, BuildStartsFromCleanPerImageRecords) {
    chart->m_aHotSpots.Add(0, 0, 5, 5, 1, 0, 0);
    HRGN hRegion = CreateRectRgn(0, 0, 5, 5);
    // The hot spot list takes over the region: the test never deletes it and expects BeginImage to
    // do so.
    chart->m_aHotSpots.AddRegion(hRegion, 2, 0, 0);
    chart->m_nBackAreas = 3;
    // Index 2 is the last of the three areas in use; marking it shows that the entries are cleared
    // and not just the count.
    chart->m_aBackAreas[2].nKind = 7;
    chart->m_anBarSeriesState.Add(1);
    chart->m_anShadedBarSeries.Add(1);
    chart->m_bBitmapGradients = TRUE;
    chart->m_bStopDrawing = TRUE;

    int action = VXRI_TOTAL, cx = 400, cy = 300;
    chart->BeginImage(&action, &cx, &cy);
    EXPECT_EQ(chart->m_aHotSpots.GetSize(), 0);
    EXPECT_EQ(GetObjectType(hRegion), 0u) << "the region was deleted";
    EXPECT_EQ(chart->m_nBackAreas, 0);
    EXPECT_EQ(chart->m_aBackAreas[2].nKind, 0);
    EXPECT_EQ(chart->m_anBarSeriesState.GetSize(), 0);
    EXPECT_EQ(chart->m_anShadedBarSeries.GetSize(), 0);
    EXPECT_TRUE(chart->m_bUseMemoryBitmap);
    EXPECT_TRUE(chart->m_bStopDrawing) << "lasts for the image being built";
    chart->EndImage(action);
    EXPECT_FALSE(chart->m_bStopDrawing);
}

TEST_F(ImageFrameTest, UnfinishedBuildLeavesNoDCIntoTheNext) {
    int action = VXRI_TOTAL, cx = 400, cy = 300;
    chart->BeginImage(&action, &cx, &cy);
    action = VXRI_LEGEND;
    // Begins again without an EndImage. The legend action opens no frame DC, so one left from the
    // first build would show up as a non-null pointer, and one merely forgotten would fail the
    // fixture's DC count.
    chart->BeginImage(&action, &cx, &cy);
    EXPECT_EQ(chart->m_pFrameDC, nullptr) << "the action keeps the frame layer";
    EXPECT_NE(chart->m_pLegendDC, nullptr);
    chart->EndImage(action);
}

// However the build ends, EndImage leaves no DC behind; the fixture checks
// that none leaked.
TEST_F(ImageFrameTest, EndImageLeavesNoDCWhateverTheBuildLacks) {
    struct Case {
        const char* name;
        int beginAction, endAction;
        bool mainRecordingLost;
    };
    // The first two cases end with an action other than the one begun. A full build opens the
    // frame DC, which a legend build does not use, so the clean-up has to go by what is open and
    // not by the action passed in.
    const Case cases[] = {
        {"ended with a narrower action", VXRI_TOTAL, VXRI_LEGEND, false},
        {"ended with a kept-layers action", VXRI_OVERLAY, 3, false},
        {"main recording could not be opened", VXRI_TOTAL, VXRI_TOTAL, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int action = c.beginAction, cx = 400, cy = 300;
        chart->BeginImage(&action, &cx, &cy);
        if (c.mainRecordingLost) {
            // As BeginImage leaves it then: no layer draws into the lost recording.
            if (chart->m_pDataDC == chart->m_pMetaDC) chart->m_pDataDC = nullptr;
            delete chart->m_pMetaDC;
            // Nulled as well as deleted, so that EndImage sees a missing recording and not a
            // dangling pointer.
            chart->m_pMetaDC = nullptr;
        }
        // Set in each case so that the check below proves EndImage resets it even when the build
        // could not finish normally.
        chart->m_bStopDrawing = TRUE;
        chart->EndImage(c.endAction);
        for (CDC* dc : {static_cast<CDC*>(chart->m_pMetaDC), chart->m_pMeasureDC,
                        static_cast<CDC*>(chart->m_pFrameDC), static_cast<CDC*>(chart->m_pLegendDC),
                        static_cast<CDC*>(chart->m_pOverlayDC), static_cast<CDC*>(chart->m_pDataDC)})
            EXPECT_EQ(dc, nullptr);
        EXPECT_FALSE(chart->m_bStopDrawing) << "lasts for one image";
    }
}

TEST_F(ImageFrameTest, DisplayImagePlaysAtTheSettledSize) {
    int action = VXRI_TOTAL, cx = 200, cy = 100;
    chart->BeginImage(&action, &cx, &cy);
    // Blue data fills the whole 200 x 100 image and the red frame covers (10, 10) to (50, 50).
    // Pixel (20, 20) lies in both and must be red; (150, 80) lies outside the frame and must stay
    // blue.
    chart->m_pDataDC->FillSolidRect(0, 0, 200, 100, RGB(0, 0, 255));
    CBrush red;
    red.CreateSolidBrush(RGB(255, 0, 0));
    chart->m_pFrameDC->FillRect(CRect(10, 10, 50, 50), &red);
    chart->EndImage(action);

    HDC screen = GetDC(HWND());
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP hBitmap = CreateCompatibleBitmap(screen, 200, 100);
    HGDIOBJ old = SelectObject(memory, hBitmap);
    ASSERT_TRUE(PlayMetaFile(memory, chart->m_hDisplayMeta));
    EXPECT_EQ(GetPixel(memory, 20, 20), RGB(255, 0, 0)) << "the frame lies over the data";
    EXPECT_EQ(GetPixel(memory, 150, 80), RGB(0, 0, 255));
    SelectObject(memory, old);
    DeleteObject(hBitmap);
    DeleteDC(memory);
    ReleaseDC(HWND(), screen);
}

}  // namespace
