/*
 * Checks how an RBaseEnt chart is created, set up, hit-tested and torn down. The fixture registers
 * a window class and notes the number of live window handles before each test, so a test can
 * compare that count once its chart is gone. Tests that need a window make it through
 * CreateWindowFor, while the others work on the bare object. The bitmap test points
 * dllChartRegistry at a map of its own and must put the old pointer back before that map goes out
 * of scope.
 */
#include "frame/rbase_ent.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/handle_maps.h"
#include "frame/menu_recording_chart.h"
#include "platform/kernel/handle_table.h"

namespace {

constexpr char kChartClass[] = "RBaseEntTestClass";

// Runs for every test, since gtest builds a new fixture each time. On Windows a second
// registration of the same name fails and leaves the first class in place, so the ignored result
// does no harm here.
void RegisterChartClass() {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = kChartClass;
    RegisterClass(&wc);
}

// Stands for a modeless dialog the chart owns.
class OwnedDialog : public CWnd {
public:
    // The dialog keeps a reference to the caller's flag and writes it in its destructor, so the
    // flag must outlive the dialog.
    explicit OwnedDialog(bool& deleted) : deleted_(deleted) {}
    ~OwnedDialog() override { deleted_ = true; }

private:
    bool& deleted_;
};

class RBaseEntTest : public ::testing::Test {
protected:
    RBaseEntTest() { RegisterChartClass(); }
    static BOOL CreateWindowFor(RBaseEnt& chart, int cx, int cy) {
        return chart.CreateEx(0, kChartClass, "", WS_POPUP, 0, 0, cx, cy, HWND(), HMENU());
    }
    // A member initialiser runs before the constructor body and before the test, so the count
    // holds none of the test's own windows.
    size_t windowsBefore = vxp::LiveHandleCount(vxp::HandleKind::Window);
};

TEST_F(RBaseEntTest, RunTimeClassCreatesCharts) {
    CRuntimeClass* runtimeClass = RUNTIME_CLASS(RBaseEnt);
    EXPECT_STREQ(runtimeClass->m_lpszClassName, "RBaseEnt");
    EXPECT_EQ(runtimeClass->m_wSchema, 1u);
    EXPECT_EQ(runtimeClass->m_pBaseClass, RUNTIME_CLASS(CWnd));
    EXPECT_EQ(CRuntimeClass::FromName("RBaseEnt"), runtimeClass);

    std::unique_ptr<CObject> object(runtimeClass->CreateObject());
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CWnd)));
    auto* chart = static_cast<RBaseEnt*>(object.get());
    EXPECT_EQ(chart->GetRuntimeClass(), runtimeClass);
    EXPECT_EQ(chart->m_nPoints, 4);
    EXPECT_EQ(chart->GetSafeHwnd(), HWND());
}

TEST_F(RBaseEntTest, InitDefaultsGivesTheSampleChart) {
    std::unique_ptr<RBaseEnt> chart(new RBaseEnt);
    EXPECT_TRUE(chart->InitDefaults());
    // The second call must leave the same sizes, 4 and 160, and not add to what the first one
    // stored.
    EXPECT_TRUE(chart->InitDefaults());
    EXPECT_EQ(chart->m_afYData.GetSize(), 4);
    EXPECT_EQ(chart->m_acrSubsetColors.GetSize(), 160);
}

TEST_F(RBaseEntTest, BaseOperationsOfAChartKindWithoutItsOwn) {
    std::unique_ptr<RBaseEnt> chart(new RBaseEnt);
    chart->InitDefaults();
    EXPECT_TRUE(chart->ResetImage(0, 0, 0));
    EXPECT_EQ(chart->m_hDisplayMeta, HMETAFILE()) << "builds no image";
    EXPECT_TRUE(chart->PartialResetImage(0, 4));
    char prompt[64] = "";
    POINT point{1, 1};
    EXPECT_FALSE(chart->GetPromptText(&point, prompt));
    EXPECT_FALSE(chart->ShowPopupMenu(5, 5)) << "no popup menu";
    EXPECT_EQ(chart->GetCustomizePage(2934), 3);
}

TEST_F(RBaseEntTest, DeletingAChartRemovesItsWindowAndDialogs) {
    bool dialogDeleted = false;
    HWND hWnd, hDialog;
    {
        // The inner scope ends the chart's life before the checks. Both handles are copied out
        // because neither object can be asked for them afterwards.
        std::unique_ptr<RBaseEnt> chart(new RBaseEnt);
        chart->InitDefaults();
        ASSERT_TRUE(CreateWindowFor(*chart, 100, 50));
        hWnd = chart->GetSafeHwnd();
        auto* dialog = new OwnedDialog(dialogDeleted);
        // From here the chart owns the dialog and deletes it, so it has to come from new and the
        // test must not delete it.
        chart->m_pExportDlg = dialog;
        ASSERT_TRUE(dialog->CreateEx(0, kChartClass, "", WS_POPUP, 0, 0, 40, 30, hWnd, HMENU()));
        hDialog = dialog->GetSafeHwnd();
    }
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_FALSE(IsWindow(hDialog)) << "the open dialog is closed";
    EXPECT_TRUE(dialogDeleted);
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::Window), windowsBefore);
}

TEST_F(RBaseEntTest, HitTestMapsClientPixelsToLogicalUnits) {
    std::unique_ptr<RBaseEnt> chart(new RBaseEnt);
    ASSERT_TRUE(CreateWindowFor(*chart, 100, 50));
    RECT client;
    ::GetClientRect(chart->GetSafeHwnd(), &client);
    // A legend hot spot around logical (500, 1000): pixel (10, 10) of a
    // client area of 100 by 50 in the 5000 by 5000 space.
    const int x = 5000 * 10 / client.right, y = 5000 * 10 / client.bottom;
    // With a client area of 100 by 50, x is 5000 * 10 / 100 = 500 and y is 5000 * 10 / 50 = 1000,
    // so the spot spans 499 to 501 by 999 to 1001.
    chart->m_aLegendHotSpots.Add(x - 1, y - 1, x + 1, y + 1, VXHS_SUBSET, 7, 0);
    chart->m_hsLastHit = VXHOTSPOT{};
    chart->HitTest(10, 10);
    EXPECT_EQ(chart->m_hsLastHit.nIndex1, 7);
    chart->m_hsLastHit = VXHOTSPOT{};
    // Pixel (90, 40) maps to (4500, 4000), far from the spot, so the hit cleared just above must
    // stay empty.
    chart->HitTest(90, 40);
    EXPECT_EQ(chart->m_hsLastHit.nType, 0);
}

TEST_F(RBaseEntTest, PopupMenuCommandsReachTheChartKind) {
    auto chart = std::make_unique<vx::testing::MenuRecordingChart>();
    ASSERT_TRUE(CreateWindowFor(*chart, 100, 50));
    // SendMessage returns after the window has handled the message, so the list is complete when
    // the loop ends. The first and last ids are expected not to arrive.
    for (UINT id : {52993u, 52996u, 53000u, 54145u, 54146u}) chart->SendMessage(WM_COMMAND, id, 0);
    EXPECT_EQ(chart->commands, (std::vector<UINT>{52996, 53000, 54145}));
}

TEST_F(RBaseEntTest, AHostBitmapSetOnTwoChartsIsDeletedOnce) {
    CMapHWndToPtr* savedRegistry = dllChartRegistry;
    CMapHWndToPtr registry(10);
    dllChartRegistry = &registry;
    auto first = std::make_unique<RBaseEnt>();
    auto second = std::make_unique<RBaseEnt>();
    // The handles 1 and 2 are map keys only. The cast settles which base address goes into the
    // untyped map, and whoever reads it must cast back to the same type.
    registry.SetAt(HWND(1), static_cast<CObject*>(first.get()));
    registry.SetAt(HWND(2), static_cast<CObject*>(second.get()));

    HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
    first->TakeHostBitmap(first->m_hBackBitmapHost, bitmap);
    // Giving the second chart the same handle takes it away from the first, even though the two
    // fields differ. That leaves one owner to delete it.
    second->TakeHostBitmap(second->m_hTableBitmapHost, bitmap);
    EXPECT_EQ(first->m_hBackBitmapHost, HBITMAP());
    BITMAP info{};
    // The entry goes before its chart does, so the registry does not point to a deleted object.
    registry.RemoveKey(HWND(1));
    first.reset();
    EXPECT_NE(GetObject(bitmap, sizeof info, &info), 0) << "still the second chart's";
    registry.RemoveKey(HWND(2));
    second.reset();
    EXPECT_EQ(GetObject(bitmap, sizeof info, &info), 0);
    dllChartRegistry = savedRegistry;
}

}  // namespace
