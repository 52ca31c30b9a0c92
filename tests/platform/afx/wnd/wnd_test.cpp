/*
 * Drives the CWnd layer with real windows: classes derived from CWnd are created, sent messages or
 * simulated input, and judged by what their handlers recorded. Handlers leave traces in the shared
 * events list or in fields of their object, and the tests compare those with exact sequences and
 * values. The message maps chain from the derived class through ChartLike to CWnd, so a message
 * without an entry in one map is looked up in the next. The fixture empties the list before each
 * test and compares the count of live windows before and after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/afx/winapp.h"
#include "platform/afx/wnd/menu.h"
#include "platform/afx/wnd/wait_cursor.h"
#include "platform/afx/wnd/wnd.h"
#include "platform/testing/test_interface.h"

namespace {

using namespace vxp::testing;

// Shared by all windows of a test, so it shows the order of messages across a host and its child.
std::vector<std::string> events;

void RegisterPlainClass() {
    static bool done = false;
    if (done) return;
    WNDCLASS wc{};
    wc.lpfnWndProc = ::DefWindowProc;
    wc.lpszClassName = "AfxTestWnd";
    // Without CS_DBLCLKS Windows sends a second WM_LBUTTONDOWN in place of WM_LBUTTONDBLCLK, and
    // OnLButtonDblClk would not run.
    wc.style = CS_DBLCLKS;
    RegisterClass(&wc);
    done = true;
}

class ChartLike : public CWnd {
public:
    BOOL CreateChild(CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_VISIBLE) {
        RegisterPlainClass();
        // The rectangle is given by its corners: 210 - 10 by 110 - 10 makes the 200x100 that
        // OnSize reports for a child.
        return CreateEx(0, "AfxTestWnd", "chart", style, CRect(10, 10, 210, 110), parent, id);
    }
    BOOL CreateTop() {
        RegisterPlainClass();
        return CreateEx(0, "AfxTestWnd", "host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, HWND(), HMENU());
    }
    int created = 0;
    UINT lastCommand = 0;
    CPoint lastClick;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        ++created;
        // The name is the window text handed to CreateEx, so a child logs "create chart" and a top
        // window "create host".
        events.push_back(std::string("create ") + cs->lpszName);
        return CWnd::OnCreate(cs);
    }
    afx_msg void OnLButtonDown(UINT, CPoint point) { lastClick = point; }
    afx_msg void OnLButtonDblClk(UINT, CPoint) { events.push_back("dblclk"); }
    afx_msg void OnSize(UINT, int cx, int cy) { events.push_back("size " + std::to_string(cx) + "x" + std::to_string(cy)); }
    afx_msg void OnDestroy() {
        events.push_back("destroy");
        CWnd::OnDestroy();
    }
    afx_msg void OnMenuCommand(UINT id) { lastCommand = id; }
    // Doubling wParam shows that a handler's result travels back through SendMessage: 21 comes
    // back as 42.
    afx_msg LRESULT OnLayout(WPARAM wParam, LPARAM) { return static_cast<LRESULT>(wParam * 2); }
    DECLARE_MESSAGE_MAP()
};

// Both ends of the command range belong to it: 1042 reaches OnMenuCommand, 2000 finds no entry and
// stays unhandled.
BEGIN_MESSAGE_MAP(ChartLike, CWnd)
    ON_WM_CREATE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_COMMAND_RANGE(1000, 1099, OnMenuCommand)
    ON_MESSAGE(0xF76, OnLayout)
END_MESSAGE_MAP()

// A kind of chart adds handlers and takes one over; the rest come from the base.
class PieLike : public ChartLike {
public:
    int wheel = 0;
    bool clicked = false;

protected:
    afx_msg BOOL OnMouseWheel(UINT, short delta, CPoint) {
        wheel += delta;
        return TRUE;
    }
    // The entry in PieLike's map hides the base's, so lastClick is set only because this handler
    // calls ChartLike's itself.
    afx_msg void OnLButtonDown(UINT flags, CPoint point) {
        clicked = true;
        ChartLike::OnLButtonDown(flags, point);
    }
    afx_msg void OnHelp() { events.push_back("help"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PieLike, ChartLike)
    ON_WM_MOUSEWHEEL()
    ON_WM_LBUTTONDOWN()
    ON_COMMAND(57669, OnHelp)
END_MESSAGE_MAP()

class WndTest : public ::testing::Test {
protected:
    void SetUp() override {
        events.clear();
        // Taken before the test creates its windows; TearDown expects the same number again.
        windowsBefore_ = LiveWindows();
    }
    void TearDown() override {
        Reset();
        // The idle pass deletes the temporary wrappers that FromHandle made.
        app_.OnIdle(0);
        EXPECT_EQ(LiveWindows(), windowsBefore_);
    }
    CWinApp app_{"wndtest"};
    size_t windowsBefore_ = 0;
};

TEST_F(WndTest, MessageMapsReceiveTheirMessagesFromCreationOn) {
    ChartLike host;
    ASSERT_TRUE(host.CreateTop());
    PieLike pie;
    ASSERT_TRUE(pie.CreateChild(&host, 77));
    EXPECT_EQ(pie.created, 1) << "WM_CREATE reached the map: attached before the first message";
    EXPECT_EQ(CWnd::FromHandlePermanent(pie.m_hWnd), &pie);
    EXPECT_EQ(pie.GetParent(), &host);
    EXPECT_EQ(pie.GetDlgCtrlID(), 77);
    // The host's messages all arrive inside CreateTop, before the child exists, hence the strict
    // order.
    EXPECT_EQ(events, (std::vector<std::string>{"create host", "size 400x300", "create chart", "size 200x100"}));

    RunUntilIdle();
    Click(pie.m_hWnd, POINT{12, 34});
    TurnWheel(pie.m_hWnd, POINT{5, 5}, WHEEL_DELTA);  // the host has the focus
    RunUntilIdle();
    pie.SetFocus();
    // Wheel messages follow the focus, not the pointer. Had the first turn reached the pie as
    // well, the sum would be 120 - 240 = -120 instead of -240.
    TurnWheel(pie.m_hWnd, POINT{5, 5}, -2 * WHEEL_DELTA);
    RunUntilIdle();
    EXPECT_TRUE(pie.clicked);
    EXPECT_EQ(pie.lastClick, CPoint(12, 34)) << "the base class's handler, called by the derived one";
    EXPECT_EQ(pie.wheel, -2 * WHEEL_DELTA) << "only the turn with the focus on it";

    // The low word holds the command id and the high word 0 marks a menu command. The result is 1
    // when a map entry took it and 0 when none did.
    EXPECT_EQ(pie.SendMessage(WM_COMMAND, MAKEWPARAM(1042, 0), 0), 1);
    EXPECT_EQ(pie.lastCommand, 1042u);
    EXPECT_EQ(pie.SendMessage(WM_COMMAND, MAKEWPARAM(2000, 0), 0), 0) << "no entry for it";
    pie.SendMessage(WM_COMMAND, 57669, 0);
    EXPECT_EQ(events.back(), "help");
    EXPECT_EQ(pie.SendMessage(0xF76, 21, 0), 42);

    events.clear();
    EXPECT_TRUE(pie.DestroyWindow());
    EXPECT_EQ(events, (std::vector<std::string>{"destroy"}));
    EXPECT_FALSE(pie.m_hWnd) << "detached at WM_NCDESTROY";
}

TEST_F(WndTest, DoubleClicksReachTheMap) {
    ChartLike host;
    host.CreateTop();
    ChartLike chart;
    chart.CreateChild(&host, 1);
    RunUntilIdle();
    DoubleClick(chart.m_hWnd, POINT{3, 3});
    RunUntilIdle();
    EXPECT_EQ(events.back(), "dblclk");
}

TEST_F(WndTest, ForeignHandlesGetTemporaryWrappersUntilIdle) {
    RegisterPlainClass();
    // Made by the plain window call, so no CWnd object is tied to this handle yet.
    HWND foreign = CreateWindowEx(0, "AfxTestWnd", "", WS_POPUP, 0, 0, 10, 10, HWND(), HMENU(), HINSTANCE(), nullptr);
    ASSERT_TRUE(foreign);
    CWnd* temporary = CWnd::FromHandle(foreign);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->m_hWnd, foreign);
    EXPECT_EQ(CWnd::FromHandle(foreign), temporary) << "the same wrapper until idle";
    EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
    EXPECT_EQ(CWnd::FromHandle(HWND(0x00017777u)), nullptr) << "not a window";
    // From here on the pointer in temporary is dead and must not be used again.
    app_.OnIdle(0);
    EXPECT_TRUE(IsWindow(foreign)) << "deleting the wrapper leaves the window";
    // Attach makes owner the permanent object of the handle, so FromHandle returns it instead of a
    // new temporary wrapper.
    CWnd owner;
    EXPECT_TRUE(owner.Attach(foreign));
    EXPECT_EQ(CWnd::FromHandle(foreign), &owner);
    EXPECT_EQ(owner.Detach(), foreign);
    DestroyWindow(foreign);
}

LRESULT CALLBACK CountingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // The 5 marks an answer from this procedure: a bare 5 means it ran alone, a 6 that Interceptor
    // added one on top.
    if (message == WM_USER) return 5;
    return ::DefWindowProc(hwnd, message, wParam, lParam);
}

class Interceptor : public CWnd {
public:
    int seen = 0;

protected:
    afx_msg LRESULT OnUserMessage(WPARAM, LPARAM) {
        ++seen;
        // Default passes the message being handled on to the procedure that was in place before
        // subclassing, here CountingProc, so the result is 5 + 1 = 6.
        return Default() + 1;  // the original procedure answers underneath
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Interceptor, CWnd)
    ON_MESSAGE(WM_USER, OnUserMessage)
END_MESSAGE_MAP()

TEST_F(WndTest, SubclassedWindowsPassTheRestToTheirOldProcedure) {
    WNDCLASS wc{};
    wc.lpfnWndProc = CountingProc;
    wc.lpszClassName = "Counting";
    RegisterClass(&wc);
    HWND hwnd = CreateWindowEx(0, "Counting", "", WS_POPUP, 0, 0, 10, 10, HWND(), HMENU(), HINSTANCE(), nullptr);
    {
        Interceptor wnd;
        ASSERT_TRUE(wnd.SubclassWindow(hwnd));
        EXPECT_EQ(SendMessage(hwnd, WM_USER, 0, 0), 6);
        EXPECT_EQ(wnd.seen, 1);
        // Puts CountingProc back and releases the handle while the window lives on, so the same
        // message gives 5 again below.
        EXPECT_EQ(wnd.UnsubclassWindow(), hwnd);
    }
    EXPECT_EQ(SendMessage(hwnd, WM_USER, 0, 0), 5);
    DestroyWindow(hwnd);
    // A class can be unregistered only once no window of it is left, so this follows
    // DestroyWindow.
    UnregisterClass("Counting", HINSTANCE());
}

// Objects of this class must come from new, because the end of the window deletes them.
class SelfDeleting : public ChartLike {
public:
    // Static, since the count has to be read after the object is gone.
    static int deleted;
    ~SelfDeleting() override { ++deleted; }

protected:
    void PostNcDestroy() override { delete this; }
    // DestroyWindow runs PostNcDestroy before it returns, so the object no longer exists
    // afterwards and no member may be touched after this call.
    afx_msg void OnClose() { DestroyWindow(); }
    DECLARE_MESSAGE_MAP()
};
int SelfDeleting::deleted = 0;

BEGIN_MESSAGE_MAP(SelfDeleting, ChartLike)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

TEST_F(WndTest, WindowDestroyedInsideItsOwnHandlerDeletesItselfSafely) {
    auto* wnd = new SelfDeleting;
    ASSERT_TRUE(wnd->CreateTop());
    // Copied out first, because wnd is a dangling pointer once WM_CLOSE has been handled.
    HWND hwnd = wnd->m_hWnd;
    SendMessage(hwnd, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(SelfDeleting::deleted, 1);
}

class OwnerDrawMenu : public CMenu {
public:
    std::vector<UINT> measured, drawn;
    void MeasureItem(LPMEASUREITEMSTRUCT mi) override {
        measured.push_back(mi->itemID);
        mi->itemWidth = 30;
        mi->itemHeight = 12;
    }
    void DrawItem(LPDRAWITEMSTRUCT di) override { drawn.push_back(di->itemID); }
};

TEST_F(WndTest, OwnerDrawMenuItemsReachTheirCMenu) {
    ChartLike host;
    host.CreateTop();
    OwnerDrawMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    // For an owner-drawn item the last argument is the application's own data, not text, so a
    // plain number can be passed as a pointer.
    menu.AppendMenu(MF_OWNERDRAW, 1001, reinterpret_cast<LPCTSTR>(uintptr_t(1)));
    menu.AppendMenu(MF_STRING, 1002, "Plain");
    // The choice has to be set up beforehand, since TrackPopupMenu itself carries it out.
    AnswerNextPopupMenu(1001);
    menu.TrackPopupMenu(TPM_LEFTALIGN, 10, 10, &host);
    RunUntilIdle();
    // Only the owner-drawn item is measured and drawn by the class; 1002 is a string item and
    // appears in neither list.
    EXPECT_EQ(menu.measured, (std::vector<UINT>{1001}));
    EXPECT_EQ(menu.drawn, (std::vector<UINT>{1001}));
    EXPECT_EQ(host.lastCommand, 1001u);
    // The popup menu above is still alive and counted here, so the check below looks for exactly
    // one more.
    size_t menus = LiveMenus();
    {
        CMenu temporary;
        temporary.CreateMenu();
        EXPECT_EQ(LiveMenus(), menus + 1);
    }
    EXPECT_EQ(LiveMenus(), menus) << "an attached CMenu destroys its menu";
}

class PageLike : public ChartLike {
public:
    std::vector<std::string> notes;

protected:
    afx_msg void OnClickedColor() { notes.push_back("clicked"); }
    afx_msg void OnChangeSize() { notes.push_back("changed"); }
    afx_msg void OnSelChangeFont() { notes.push_back("selchange"); }
    afx_msg HBRUSH OnCtlColor(CDC*, CWnd*, UINT nCtlColor) {
        notes.push_back("ctlcolor " + std::to_string(nCtlColor));
        return HBRUSH(GetStockObject(WHITE_BRUSH));
    }
    DECLARE_MESSAGE_MAP()
};

// Id and notification code must both match: BN_CLICKED from 10 is taken, BN_DOUBLECLICKED from 10
// is not.
BEGIN_MESSAGE_MAP(PageLike, ChartLike)
    ON_BN_CLICKED(10, OnClickedColor)
    ON_EN_CHANGE(11, OnChangeSize)
    ON_CBN_SELCHANGE(12, OnSelChangeFont)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

TEST_F(WndTest, ControlNotificationsRouteByCodeAndId) {
    PageLike page;
    page.CreateTop();
    ChartLike control;
    control.CreateChild(&page, 10);
    // A control's handle in lParam is what tells a notification from a menu command.
    LPARAM from = static_cast<LPARAM>(control.m_hWnd.value);
    struct Case {
        WORD id;
        WORD code;
        const char* note;
    };
    // The last three cases miss on purpose: two have a known id with another code, one a known
    // code with an unknown id.
    const Case cases[] = {
        {10, BN_CLICKED, "clicked"},  {11, EN_CHANGE, "changed"}, {12, CBN_SELCHANGE, "selchange"},
        {10, BN_DOUBLECLICKED, nullptr}, {11, EN_KILLFOCUS, nullptr}, {13, BN_CLICKED, nullptr},
    };
    for (const Case& c : cases) {
        page.notes.clear();
        LRESULT handled = page.SendMessage(WM_COMMAND, MAKEWPARAM(c.id, c.code), from);
        EXPECT_EQ(handled, c.note != nullptr ? 1 : 0) << c.id << " " << c.code;
        EXPECT_EQ(page.notes, c.note ? std::vector<std::string>{c.note} : std::vector<std::string>{});
    }
    page.notes.clear();
    HDC dc = GetDC(page.m_hWnd);
    LRESULT brush = page.SendMessage(WM_CTLCOLORSTATIC, static_cast<WPARAM>(dc.value), from);
    ReleaseDC(page.m_hWnd, dc);
    // The handler's brush comes back as the message result and is turned into a handle again for
    // the comparison.
    EXPECT_EQ(HBRUSH(uint32_t(brush)), HBRUSH(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(page.notes, (std::vector<std::string>{"ctlcolor 6"})) << "CTLCOLOR_STATIC";
}

class KeyEater : public ChartLike {
public:
    int eaten = 0;
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message != WM_KEYDOWN) return FALSE;
        ++eaten;
        return TRUE;
    }
};

TEST_F(WndTest, ApplicationPreTranslationWalksUpTheParents) {
    KeyEater host;
    host.CreateTop();
    ChartLike chart;
    chart.CreateChild(&host, 1);
    // Built by hand and never queued. It is addressed to the child, which does not override
    // PreTranslateMessage, so the host gets its turn as the parent.
    MSG msg{chart.m_hWnd, WM_KEYDOWN, 'A', 0, 0, {}};
    EXPECT_TRUE(app_.PreTranslateMessage(&msg));
    EXPECT_EQ(host.eaten, 1);
    // KeyEater takes only WM_KEYDOWN, so nobody claims this one and the result is FALSE.
    msg.message = WM_KEYUP;
    EXPECT_FALSE(app_.PreTranslateMessage(&msg));
}

TEST_F(WndTest, WaitCursorShowsAndRestores) {
    HCURSOR arrow = LoadCursor(HINSTANCE(), IDC_ARROW);
    SetCursor(arrow);
    {
        CWaitCursor wait;
        EXPECT_EQ(CurrentCursorName(), "#32514");
        {
            CWaitCursor nested;
            // Stands for code that changes the cursor during a wait; Restore has to bring the wait
            // cursor back.
            SetCursor(arrow);
            nested.Restore();
            EXPECT_EQ(CurrentCursorName(), "#32514");
        }
        EXPECT_EQ(CurrentCursorName(), "#32514") << "still waiting";
    }
    // Only the end of the outermost object brings back the cursor that was set before it.
    EXPECT_EQ(GetCursor(), arrow);
}

}  // namespace
