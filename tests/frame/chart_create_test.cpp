/*
 * Creates, re-creates, resets and destroys charts through the library's C interface and checks the
 * handle, the window, the registry entry and the chart object after each step. A chart with a
 * parent is known by its window handle, a windowless one by a small number, and VXcreate takes
 * such a handle in place of an object type to move an existing chart. The registry ties handles to
 * objects, so most tests look a chart up there before and after a call to tell whether the same
 * object lived on. Failures are read from the returned handle or flag and from the logged message
 * numbers. Host behavior is played by extra windows and by a window procedure that calls back into
 * the library.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "charts/graph/graph.h"
#include "charts/graph3d/sgraph3d.h"
#include "charts/pgraph/pgraph.h"
#include "charts/pie/pie_chart.h"
#include "charts/sgraph/sgraph.h"
#include "graph2d/model/as_graph.h"
#include "api/allocation_failure.h"
#include "frame/chart_host.h"

namespace {

using vx::testing::ChartHost;
using vx::testing::kChartId;
using vx::testing::kChartRect;

struct KindCase {
    int objectType;
    const char* windowClass;
    CRuntimeClass* runtimeClass;
};

// The last two kinds share one window class, so the class name alone doesn't tell them apart; the
// runtime class and the object type do.
const KindCase kKinds[] = {
    {VXOT_GRAPH, "VXGraphClass", RUNTIME_CLASS(Graph)},
    {VXOT_PIECHART, "VXPieClass", RUNTIME_CLASS(PieChart)},
    {VXOT_SGRAPH, "VXSGraphClass", RUNTIME_CLASS(SGraph)},
    {VXOT_PGRAPH, "VXPGraphClass", RUNTIME_CLASS(PGraph)},
    {VXOT_SGRAPH3D, "VXPGraphClass", RUNTIME_CLASS(SGraph3D)},
};

class ChartCreateTest : public ChartHost {
protected:
    HWND CreateWindowless(int type = VXOT_GRAPH) { return VXcreate(type, 0, &kChartRect, HWND(), kChartId); }
    // `type` may also be the value of an existing chart's handle, in which case that chart is
    // re-created under `parent`.
    HWND CreateChild(int type, HWND parent, UINT id = kChartId) {
        return VXcreate(type, WS_VISIBLE, &kChartRect, parent, id);
    }
};

TEST_F(ChartCreateTest, EachKindGetsAChildWindowOfItsClass) {
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.objectType);
        const HWND chart = CreateChild(kind.objectType, hostWindow);
        ASSERT_TRUE(IsWindow(chart));
        char className[64] = {};
        GetClassName(chart, className, sizeof(className));
        EXPECT_STREQ(className, kind.windowClass);
        // The 2D graphs and a pie of one subset hide the scroll bars they
        // do not page with.
        const DWORD style = DWORD(GetWindowLong(chart, GWL_STYLE));
        const bool hidesBars = vx::AsGraph(*vx::FindChart(chart)) != nullptr || kind.objectType == VXOT_PIECHART;
        const DWORD bars = hidesBars ? 0 : DWORD(WS_HSCROLL | WS_VSCROLL);
        // Only WS_VISIBLE was passed in. WS_CHILD and, for the 3D chart, both scroll bars are put
        // there by the library.
        EXPECT_EQ(style & (WS_CHILD | WS_HSCROLL | WS_VSCROLL | WS_VISIBLE), DWORD(WS_CHILD | WS_VISIBLE) | bars);
        EXPECT_EQ(GetParent(chart), hostWindow);
        EXPECT_EQ(GetDlgCtrlID(chart), int(kChartId));
        RECT placed{};
        GetWindowRect(chart, &placed);
        EXPECT_EQ(placed.right - placed.left, kChartRect.right - kChartRect.left);

        RBaseEnt* object = vx::FindChart(chart);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetRuntimeClass(), kind.runtimeClass);
        EXPECT_EQ(object->GetSafeHwnd(), chart);
        EXPECT_EQ(VXnget(chart, VXP_nOBJECTTYPE), kind.objectType);

        EXPECT_TRUE(VXdestroy(chart));
        EXPECT_FALSE(IsWindow(chart));
        EXPECT_EQ(vx::FindChart(chart), nullptr);
    }
}

TEST_F(ChartCreateTest, WindowlessChartsTakeTheLowestFreeNumber) {
    const HWND first = CreateWindowless(VXOT_PIECHART);
    const HWND second = CreateWindowless(VXOT_SGRAPH3D);
    EXPECT_EQ(first, HWND(1u));
    EXPECT_EQ(second, HWND(2u));
    EXPECT_EQ(vx::FindChart(first)->GetSafeHwnd(), HWND()) << "no window";
    EXPECT_EQ(VXnget(second, VXP_nOBJECTTYPE), VXOT_SGRAPH3D);

    EXPECT_TRUE(VXdestroy(first));
    const HWND third = CreateWindowless();
    // Numbers 1 and 2 were taken and 1 was given back, so the search starts again from the bottom
    // and doesn't go on to 3.
    EXPECT_EQ(third, HWND(1u)) << "a destroyed chart's number is free again";
    EXPECT_EQ(VXnget(third, VXP_nOBJECTTYPE), VXOT_GRAPH);
    EXPECT_TRUE(VXdestroy(second));
    EXPECT_TRUE(VXdestroy(third));
    EXPECT_FALSE(VXdestroy(third));
    EXPECT_TRUE(TakeLogged(50009));
}

// Registry entries that stand for charts already holding those numbers
// (never the object type ids, which no chart gets).
class OccupiedNumbersTest : public ChartCreateTest {
protected:
    // Fills both ends of the range and leaves the type ids free, so a search that failed to skip
    // them would hand one out.
    void Occupy(uint32_t first, uint32_t last) {
        for (uint32_t number = first; number <= last; ++number) {
            if (!vx::IsObjectTypeId(int(number))) dllChartRegistry->SetAt(HWND(number), &stand_in_);
        }
    }
    void TearDown() override {
        // The entries point to a member of this fixture and not to charts made by VXcreate, so
        // they go before the base class cleans up.
        dllChartRegistry->RemoveAll();
        ChartCreateTest::TearDown();
    }

private:
    Graph stand_in_;
};

// A windowless chart numbered like a type id would make VXcreate with that
// id re-create the chart instead of making a new one.
TEST_F(OccupiedNumbersTest, NumbersOfTheObjectTypesAreNeverHandedOut) {
    // With 1 to 299 taken the search reaches 300. It must pass over 300, 302, 304 and 308, which
    // gives the six numbers below, and go on with 310.
    Occupy(1, 299);
    std::vector<HWND> charts;
    for (int i = 0; i < 6; ++i) charts.push_back(CreateWindowless());
    EXPECT_EQ(charts, (std::vector<HWND>{HWND(301u), HWND(303u), HWND(305u), HWND(306u), HWND(307u), HWND(309u)}));
    const HWND graph = CreateWindowless(VXOT_GRAPH);
    EXPECT_EQ(graph, HWND(310u)) << "300 still makes a new Graph";
    charts.push_back(graph);
    for (HWND chart : charts) EXPECT_TRUE(VXdestroy(chart));
}

// 32000 serves once; another chart there would push the first one out of
// the registry, lost for good.
TEST_F(OccupiedNumbersTest, NumberOfLastResortServesOnce) {
    Occupy(1, 31999);
    const HWND last = CreateWindowless(VXOT_PIECHART);
    ASSERT_EQ(last, HWND(32000u));
    RBaseEnt* chart = vx::FindChart(last);
    // An unchanged count together with the unchanged pointer below shows that the refused creation
    // neither added an entry nor replaced the one at 32000.
    const int registered = dllChartRegistry->GetCount();
    EXPECT_EQ(CreateWindowless(), HWND());
    EXPECT_EQ(dllChartRegistry->GetCount(), registered);
    EXPECT_EQ(vx::FindChart(last), chart);
    EXPECT_EQ(VXnget(last, VXP_nOBJECTTYPE), VXOT_PIECHART);
    EXPECT_TRUE(VXdestroy(last));
}

TEST_F(ChartCreateTest, BadArgumentsAreRefusedWithTheirMessages) {
    struct Case {
        int objectType;
        bool withRect;
        UINT id;
        HWND parent;
        UINT message;
    };
    // A missing rectangle or a zero id gives 50014 with or without a parent. 301 is no type id but
    // could be a windowless chart's number; it is refused here because no chart holds it.
    const Case cases[] = {
        {VXOT_GRAPH, false, kChartId, HWND(), 50014},   {VXOT_GRAPH, true, 0, HWND(), 50014},
        {VXOT_GRAPH, false, kChartId, hostWindow, 50014}, {VXOT_GRAPH, true, 0, hostWindow, 50014},
        {301, true, kChartId, HWND(), 50015},           {0, true, kChartId, hostWindow, 50015},
        {-1, true, kChartId, HWND(), 50015},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.objectType);
        EXPECT_EQ(VXcreate(c.objectType, 0, c.withRect ? &kChartRect : nullptr, c.parent, c.id), HWND());
        EXPECT_TRUE(TakeLogged(c.message));
    }
    EXPECT_FALSE(VXdestroy(HWND(77u)));
    EXPECT_TRUE(TakeLogged(50009));
    EXPECT_EQ(VXnget(HWND(77u), VXP_nOBJECTTYPE), -1);
    EXPECT_TRUE(TakeLogged(50009));
    EXPECT_FALSE(VXreset(HWND(77u)));
    EXPECT_TRUE(TakeLogged(50015)) << "the getter's -1 is no object type";
}

TEST_F(ChartCreateTest, AParentThatIsNoWindowLeavesNothingBehind) {
    // The window can't be created under this parent, and the chart made for it must not stay in
    // the registry.
    EXPECT_EQ(CreateChild(VXOT_PIECHART, HWND(0x7FFF0000u)), HWND());
    EXPECT_EQ(dllChartRegistry->GetCount(), 0);
}

TEST_F(ChartCreateTest, ReCreationMovesTheSameChartToANewWindow) {
    const HWND secondHost = MakeHostWindow();
    const HWND old = CreateChild(VXOT_SGRAPH, hostWindow);
    RBaseEnt* chart = vx::FindChart(old);
    ASSERT_NE(chart, nullptr);
    // Two marks with opposite fates: the data belongs to the chart and must survive the move,
    // while the exponent letters are a library value and are copied in afresh.
    chart->m_afYData.SetAt(0, 42.0f);
    std::strcpy(chart->m_szExponentLetters.data(), "a b c");

    // The old handle stands where the object type would, which asks for re-creation.
    const HWND moved = CreateChild(old.value, secondHost, 77);
    ASSERT_TRUE(IsWindow(moved));
    EXPECT_NE(moved, old);
    EXPECT_FALSE(IsWindow(old));
    EXPECT_EQ(GetParent(moved), secondHost);
    EXPECT_EQ(GetDlgCtrlID(moved), 77);
    EXPECT_EQ(vx::FindChart(moved), chart) << "same object";
    EXPECT_EQ(vx::FindChart(old), nullptr);
    EXPECT_EQ(chart->m_afYData.GetAt(0), 42.0f) << "data kept";
    EXPECT_STREQ(chart->m_szExponentLetters.data(), "p n u m K M B T") << "the library's letters again";
    EXPECT_EQ(VXnget(moved, VXP_nOBJECTTYPE), VXOT_SGRAPH);

    const HWND windowless = VXcreate(moved.value, 0, &kChartRect, HWND(), kChartId);
    // The chart was known by window handles until now, so number 1 is still free. It stays the
    // only entry, since the same object is registered anew.
    EXPECT_EQ(windowless, HWND(1u));
    EXPECT_FALSE(IsWindow(moved));
    EXPECT_EQ(vx::FindChart(windowless), chart);
    EXPECT_EQ(chart->GetSafeHwnd(), HWND());
    EXPECT_EQ(dllChartRegistry->GetCount(), 1);

    EXPECT_TRUE(VXdestroy(windowless));
    DestroyWindow(secondHost);
}

TEST_F(ChartCreateTest, ReCreationOfAWindowlessChartMayKeepItsNumber) {
    const HWND first = CreateWindowless(VXOT_PGRAPH);
    RBaseEnt* chart = vx::FindChart(first);
    // The chart's own number counts as free during its re-creation; otherwise it would come back
    // as 2.
    EXPECT_EQ(VXcreate(first.value, 0, &kChartRect, HWND(), kChartId), first);
    EXPECT_EQ(vx::FindChart(first), chart);
    const HWND child = CreateChild(first.value, hostWindow);
    EXPECT_TRUE(IsWindow(child));
    EXPECT_EQ(vx::FindChart(first), nullptr);
    EXPECT_TRUE(VXdestroy(child));
}

// The old window is gone by then; the host's handle still reaches the chart
// and its data.
TEST_F(ChartCreateTest, FailedReCreationKeepsTheChartUnderItsOldHandle) {
    const HWND old = CreateChild(VXOT_GRAPH, hostWindow);
    RBaseEnt* chart = vx::FindChart(old);
    chart->m_afYData.SetAt(1, 7.0f);
    // The parent is no window, so the new window fails after the old one has been destroyed. The
    // chart is then left without a window but registered as before, and VXdestroy below still
    // finds it.
    EXPECT_EQ(CreateChild(old.value, HWND(0x7FFF0000u)), HWND());
    EXPECT_FALSE(IsWindow(old));
    EXPECT_EQ(vx::FindChart(old), chart);
    EXPECT_EQ(chart->GetSafeHwnd(), HWND());
    EXPECT_EQ(chart->m_afYData.GetAt(1), 7.0f);
    EXPECT_TRUE(VXdestroy(old));
}

// A host that destroys charts from a chart window's own WM_DESTROY, the way
// a control wrapper cleans up after its window.
class CallBackOnDestroy {
public:
    // A window procedure gets no object pointer, so the instance is reached through a static. Only
    // one may exist at a time, and watched windows must be gone before it is, because Proc uses
    // the pointer without a check.
    CallBackOnDestroy() { current_ = this; }
    ~CallBackOnDestroy() { current_ = nullptr; }
    // A copy would not be the one `current_` points to, yet its destructor would clear the
    // pointer.
    CallBackOnDestroy(const CallBackOnDestroy&) = delete;
    CallBackOnDestroy& operator=(const CallBackOnDestroy&) = delete;

    // `window` calls VXdestroy on each of `charts` when it is destroyed.
    void Watch(HWND window, std::vector<HWND> charts) {
        // SetWindowLongPtr returns the procedure it replaces, which is kept so that Proc can pass
        // messages on to it.
        watched_[window.value] = {
            reinterpret_cast<WNDPROC>(SetWindowLongPtr(window, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc))),
            std::move(charts)};
    }
    std::vector<BOOL> results;

private:
    struct Watched {
        WNDPROC previous;
        std::vector<HWND> charts;
    };
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
        // A copy, so the loop and the final call don't depend on the map entry while VXdestroy
        // runs.
        const Watched watched = current_->watched_.at(hWnd.value);
        if (message == WM_DESTROY) {
            for (HWND chart : watched.charts) current_->results.push_back(VXdestroy(chart));
        }
        // WM_DESTROY is passed on as well, so the chart's own handling comes after the host's
        // calls.
        return CallWindowProc(watched.previous, hWnd, message, wParam, lParam);
    }
    static inline CallBackOnDestroy* current_ = nullptr;
    std::map<uint32_t, Watched> watched_;
};

// The old handle is no chart's any more while its window goes, so the
// host's VXdestroy finds nothing and the re-created chart lives on.
TEST_F(ChartCreateTest, HostDestroyingTheOldHandleDuringReCreationFindsNoChart) {
    const HWND old = CreateChild(VXOT_GRAPH, hostWindow);
    RBaseEnt* chart = vx::FindChart(old);
    chart->m_afYData.SetAt(0, 5.0f);
    CallBackOnDestroy host;
    host.Watch(old, {old});
    // Cleared so that the message found below can only come from the re-creation.
    debugLines.clear();

    const HWND moved = CreateChild(old.value, hostWindow, 78);
    // Exactly one entry: the old window was destroyed once, and the call made from there was
    // refused.
    EXPECT_EQ(host.results, std::vector<BOOL>{FALSE});
    EXPECT_TRUE(TakeLogged(50009));
    ASSERT_TRUE(IsWindow(moved));
    EXPECT_EQ(vx::FindChart(moved), chart);
    EXPECT_EQ(chart->m_afYData.GetAt(0), 5.0f);
    EXPECT_TRUE(VXdestroy(moved));
}

// Charts left at unload are deleted once each, whatever the host does from
// their windows' destruction.
TEST_F(ChartCreateTest, ShutdownDeletesLeftoverChartsOnceWhileTheHostCallsBack) {
    const HWND first = CreateChild(VXOT_GRAPH, hostWindow);
    const HWND second = CreateChild(VXOT_PIECHART, hostWindow, 79);
    CallBackOnDestroy host;
    host.Watch(first, {first, second});
    host.Watch(second, {first, second});
    debugLines.clear();

    app.ExitInstance();
    // Two windows each try to destroy two charts, which makes four refusals with 50009. The one
    // 50008 comes before them, five lines in all.
    std::vector<std::string> expected(5, vx::LoadResourceText(50009));
    expected[0] = vx::LoadResourceText(50008);
    EXPECT_EQ(debugLines, expected) << "50008 once; the host finds no chart";
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(IsWindow(second));
    EXPECT_EQ(host.results, std::vector<BOOL>(4, FALSE));
    // Started again for the checks that end every test.
    ASSERT_TRUE(app.InitInstance());
}

TEST_F(ChartCreateTest, DestroyAfterTheParentTookTheWindow) {
    const HWND chart = CreateChild(VXOT_PIECHART, hostWindow);
    // Windows destroys child windows along with their parent. The chart object outlives its window
    // and waits for VXdestroy.
    DestroyWindow(hostWindow);
    EXPECT_FALSE(IsWindow(chart));
    ASSERT_NE(vx::FindChart(chart), nullptr) << "still registered under its old handle";
    EXPECT_EQ(vx::FindChart(chart)->GetSafeHwnd(), HWND());
    EXPECT_TRUE(VXdestroy(chart));
}

TEST_F(ChartCreateTest, LibraryValuesAreCopiedIn) {
    // The globals are changed before the chart exists, since it takes its copies on creation.
    std::strcpy(dllIntlList, ";");
    std::strcpy(dllIntlDecimal, ",");
    std::strcpy(dllIntlLongDate, "dddd d MMMM yyyy");
    dllIntlTimeFormat = 1;
    dllIntlDateOrder = 2;
    dllResourceCharSet = 128;
    const HWND handle = CreateChild(VXOT_GRAPH, hostWindow);
    const RBaseEnt& chart = *vx::FindChart(handle);
    // The list separator gets a space added, so ";" arrives as "; ", while the decimal sign is
    // taken as it is.
    EXPECT_STREQ(chart.m_szListSep.data(), "; ");
    EXPECT_STREQ(chart.m_szDecimal.data(), ",");
    EXPECT_STREQ(chart.m_szThousand.data(), dllIntlThousand);
    EXPECT_STREQ(chart.m_szLongDate.data(), "dddd d MMMM yyyy");
    EXPECT_EQ(chart.m_nTimeFormat, 1);
    EXPECT_EQ(chart.m_nDateOrder, 2);
    EXPECT_EQ(chart.m_nCharSet, 128);
    EXPECT_STREQ(chart.m_szExponentLetters.data(), "p n u m K M B T") << "15 characters and the terminator";
    EXPECT_FALSE(chart.m_bWin9xPlatform);
    EXPECT_EQ(chart.m_hMsimg32, dllMsimg32);
    EXPECT_EQ(chart.m_pfnGradientFill, dllGradientFill);
    EXPECT_EQ(chart.m_pfnAlphaBlend, dllAlphaBlend);
    dllResourceCharSet = 0;
    EXPECT_TRUE(VXdestroy(handle));
}

// The sanitizer build reports an object lost on the way.
TEST_F(ChartCreateTest, AMemoryFailureInTheDefaultsGivesNoChart) {
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.objectType);
        {
            // The inner block ends the failure before the registry is read, and each kind starts
            // with a new one.
            vx::testing::ScopedAllocationFailure failing(1);
            EXPECT_EQ(CreateWindowless(kind.objectType), HWND());
        }
        EXPECT_EQ(dllChartRegistry->GetCount(), 0);
    }
}

TEST_F(ChartCreateTest, ResetGivesTheDefaultsBackInPlace) {
    const HWND handle = CreateChild(VXOT_PIECHART, hostWindow);
    RBaseEnt* chart = vx::FindChart(handle);
    chart->m_afXData.SetAt(0, 999.0f);
    chart->m_strMainTitle = "changed";
    chart->m_nPoints = 9;

    EXPECT_TRUE(VXreset(handle));
    EXPECT_EQ(dllChartRegistry->GetCount(), 1) << "the temporary chart is gone";
    // The same object under the same handle: pointers and handles held by the host stay valid
    // across a reset.
    EXPECT_EQ(vx::FindChart(handle), chart);
    EXPECT_EQ(chart->GetSafeHwnd(), handle);
    EXPECT_EQ(chart->m_afXData.GetAt(0), 100.0f);
    EXPECT_EQ(chart->m_afXData.GetSize(), 4);
    EXPECT_EQ(chart->m_nPoints, 4);
    // An untouched pie serves as the measure for the title, so the default text need not be
    // repeated here.
    const HWND fresh = CreateWindowless(VXOT_PIECHART);
    EXPECT_EQ(chart->m_strMainTitle, vx::FindChart(fresh)->m_strMainTitle);
    EXPECT_TRUE(VXdestroy(fresh));
    EXPECT_TRUE(VXdestroy(handle));
}

}  // namespace
