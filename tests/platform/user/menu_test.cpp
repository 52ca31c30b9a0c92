/*
 * Checks menus as data, as something tracked on screen, and as a window's menu bar. No user picks
 * an item: AnswerNextPopupMenu sets the choice, the next TrackPopupMenu uses it up, and
 * PopupMenusShown keeps the position and image of what was shown. An answer must therefore be set
 * before the call that tracks. A choice reaches the owner as a posted WM_COMMAND, so tests call
 * RunUntilIdle before they look for it in the recorder's log.
 */
#include "user_test_support.h"

namespace vxp::testing {
namespace {

class MenuTest : public UserTest {
protected:
    // File (popup: Open 101, separator, Exit 102 grayed), View 103 checked.
    HMENU MakeMenu() {
        HMENU file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 101, "&Open");
        AppendMenu(file, MF_SEPARATOR, 0, nullptr);
        AppendMenu(file, MF_STRING | MF_GRAYED, 102, "E&xit");
        HMENU menu = CreatePopupMenu();
        // A popup item carries its submenu's handle in place of an id. From here on the submenu
        // belongs to the outer menu, and destroying that one is enough.
        AppendMenu(menu, MF_POPUP, file.value, "&File");
        AppendMenu(menu, MF_STRING | MF_CHECKED, 103, "&View");
        return menu;
    }
    // Keeps the whole wParam, so a comparison checks the high word, which is 0 for a menu, as well
    // as the item's id.
    std::vector<WPARAM> Commands(HWND hwnd) const {
        std::vector<WPARAM> out;
        for (const Delivered& d : recorder.log)
            if (d.hwnd == hwnd && d.message == WM_COMMAND) out.push_back(d.wParam);
        return out;
    }
};

TEST_F(MenuTest, ItemsByCommandAndPosition) {
    HMENU menu = MakeMenu();
    EXPECT_EQ(GetMenuItemCount(menu), 2);
    HMENU file = GetSubMenu(menu, 0);
    ASSERT_TRUE(IsMenu(file));
    EXPECT_EQ(GetMenuItemID(menu, 0), 0xFFFFFFFFu) << "a popup item has no id";
    EXPECT_EQ(GetMenuItemID(file, 2), 102u);
    EXPECT_EQ(GetMenuState(menu, 103, MF_BYCOMMAND), UINT(MF_CHECKED));
    EXPECT_EQ(GetMenuState(menu, 102, MF_BYCOMMAND), UINT(MF_GRAYED)) << "found in the submenu";
    // For a popup item the count sits above the low byte of flags. File holds Open, the separator
    // and Exit, hence 3.
    EXPECT_EQ(GetMenuState(menu, 0, MF_BYPOSITION) >> 8, 3u) << "a popup reports its item count";
    EXPECT_EQ(GetMenuState(menu, 999, MF_BYCOMMAND), 0xFFFFFFFFu);
    // CheckMenuItem and EnableMenuItem return the state before the change, so the old flag is
    // expected here and not the new one.
    EXPECT_EQ(CheckMenuItem(menu, 103, MF_BYCOMMAND | MF_UNCHECKED), DWORD(MF_CHECKED));
    EXPECT_EQ(CheckMenuItem(menu, 999, MF_BYCOMMAND), 0xFFFFFFFFu);
    EXPECT_EQ(EnableMenuItem(menu, 102, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    char text[32];
    // The length counts the ampersand but not the terminating null.
    EXPECT_EQ(GetMenuString(menu, 101, text, sizeof text, MF_BYCOMMAND), 5);
    EXPECT_STREQ(text, "&Open");
    // The new item goes in front of 103, which puts it at position 1, right after File.
    InsertMenu(menu, 103, MF_BYCOMMAND | MF_STRING, 104, "Before");
    EXPECT_EQ(GetMenuItemID(menu, 1), 104u);
    // The item keeps its position but takes a new id, so from here on it is found as 105.
    ModifyMenu(menu, 104, MF_BYCOMMAND | MF_STRING, 105, "Changed");
    GetMenuString(menu, 1, text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "Changed");
    EXPECT_TRUE(RemoveMenu(menu, 0, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(file)) << "RemoveMenu keeps the submenu";
    // Once removed, the submenu no longer belongs to the menu, so the test has to destroy it
    // itself.
    DestroyMenu(file);
    EXPECT_TRUE(DeleteMenu(menu, 105, MF_BYCOMMAND));
    // File and 105 are gone, and only View is left.
    EXPECT_EQ(GetMenuItemCount(menu), 1);
    EXPECT_TRUE(DestroyMenu(menu));
    EXPECT_FALSE(DestroyMenu(menu));
    EXPECT_EQ(GetMenuItemCount(menu), -1);
}

TEST_F(MenuTest, DestroyMenuTakesItsSubmenus) {
    HMENU menu = MakeMenu();
    HMENU file = GetSubMenu(menu, 0);
    // Two menus, the outer one and the File popup.
    EXPECT_EQ(LiveMenus(), menusBefore_ + 2);
    DestroyMenu(menu);
    EXPECT_FALSE(IsMenu(file));
    EXPECT_EQ(LiveMenus(), menusBefore_);
}

TEST_F(MenuTest, ScriptedChoiceDeliversWmCommandToTheOwner) {
    HWND owner = CreateTop();
    HMENU menu = MakeMenu();
    RunUntilIdle();
    recorder.Clear();
    AnswerNextPopupMenu(101);
    // The chosen item 101 is not in this menu itself but in its File submenu.
    EXPECT_TRUE(TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, 50, 60, 0, owner, nullptr));
    EXPECT_TRUE(Commands(owner).empty()) << "posted, not sent";
    RunUntilIdle();
    EXPECT_EQ(Commands(owner), (std::vector<WPARAM>{MAKEWPARAM(101, 0)}));
    // WM_INITMENU comes once for the whole tracking, WM_INITMENUPOPUP once for each popup that
    // opens: the menu, then File.
    EXPECT_EQ(recorder.Only({WM_INITMENU, WM_INITMENUPOPUP}, owner),
              (std::vector<UINT>{WM_INITMENU, WM_INITMENUPOPUP, WM_INITMENUPOPUP}))
        << "the submenu holding the choice opened too";
    ASSERT_FALSE(PopupMenusShown().empty());
    EXPECT_EQ(PopupMenusShown().back().screen.x, 50);
    DestroyMenu(menu);
}

TEST_F(MenuTest, NoChoiceOrAnUnavailableItemDeliversNothing) {
    HWND owner = CreateTop();
    HMENU menu = MakeMenu();
    struct Case {
        std::optional<UINT> answer;
        UINT flags;
        BOOL result;
    };
    // Without TPM_RETURNCMD the call returns TRUE whether or not something was chosen. With it the
    // result is the chosen id, or 0 for none, and no WM_COMMAND follows even for the valid choice
    // 103.
    const Case cases[] = {
        {std::nullopt, 0, TRUE},
        {102, 0, TRUE},  // grayed
        {999, 0, TRUE},  // no such item
        {std::nullopt, TPM_RETURNCMD, 0},
        {103, TPM_RETURNCMD, 103},
    };
    for (const Case& c : cases) {
        RunUntilIdle();
        recorder.Clear();
        // With no answer set, the menu closes without a choice.
        if (c.answer) AnswerNextPopupMenu(*c.answer);
        EXPECT_EQ(TrackPopupMenu(menu, c.flags, 0, 0, 0, owner, nullptr), c.result);
        RunUntilIdle();
        EXPECT_TRUE(Commands(owner).empty());
    }
    DestroyMenu(menu);
}

TEST_F(MenuTest, OwnerDrawItemsAreMeasuredAndDrawn) {
    HWND owner = CreateTop();
    HMENU menu = CreatePopupMenu();
    // For an owner-drawn item the last argument is the program's own value and not text. It comes
    // back unchanged as itemData.
    AppendMenu(menu, MF_OWNERDRAW, 201, reinterpret_cast<LPCSTR>(uintptr_t(0xAB)));
    AppendMenu(menu, MF_OWNERDRAW | MF_CHECKED, 202, reinterpret_cast<LPCSTR>(uintptr_t(0xCD)));
    std::vector<ULONG_PTR> measured;
    std::vector<UINT> drawnStates;
    On(owner, [&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
        if (message == WM_MEASUREITEM) {
            auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
            EXPECT_EQ(mi->CtlType, UINT(ODT_MENU));
            measured.push_back(mi->itemData);
            mi->itemWidth = 40;
            mi->itemHeight = 10;
            return TRUE;
        }
        if (message == WM_DRAWITEM) {
            auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
            drawnStates.push_back(di->itemState);
            HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
            FillRect(di->hDC, &di->rcItem, red);
            DeleteObject(red);
            // The items are stacked by their measured heights: the first starts at 0 and the
            // second at 10.
            EXPECT_EQ(di->rcItem.top, di->itemID == 201 ? 0 : 10);
            return TRUE;
        }
        return std::nullopt;
    });
    // No item is chosen, but the menu is still measured, drawn and recorded.
    AnswerNextPopupMenu(std::nullopt);
    TrackPopupMenu(menu, 0, 0, 0, 0, owner, nullptr);
    EXPECT_EQ(measured, (std::vector<ULONG_PTR>{0xAB, 0xCD}));
    EXPECT_EQ(drawnStates, (std::vector<UINT>{0, ODS_CHECKED}));
    // The image is as wide as the measured 40 and as high as both items together, 2 times 10.
    const auto& image = PopupMenusShown().back().image;
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), 40);
    EXPECT_EQ(image->Height(), 20);
    // Row 15 lies in the second item. The image keeps red in the high colour byte, whereas a
    // COLORREF has it in the low one.
    EXPECT_EQ(image->Pixel(20, 15), 0x00FF0000u);
    DestroyMenu(menu);
}

TEST_F(MenuTest, MenuDestroyedWhileTrackedEndsTheTracking) {
    HWND owner = CreateTop();
    HMENU menu = MakeMenu();
    On(owner, [&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
        // wParam is the handle of the popup about to open. The first to open is the tracked menu
        // itself, so it is gone before the answer 103 can be looked up.
        if (message == WM_INITMENUPOPUP) DestroyMenu(HMENU(uint32_t(wParam)));
        return std::nullopt;
    });
    AnswerNextPopupMenu(103);
    TrackPopupMenu(menu, 0, 0, 0, 0, owner, nullptr);
    RunUntilIdle();
    EXPECT_TRUE(Commands(owner).empty());
    EXPECT_FALSE(IsMenu(menu));
    // A destroyed menu cannot be tracked, and the call fails at once.
    EXPECT_FALSE(TrackPopupMenu(menu, 0, 0, 0, 0, owner, nullptr));
    HMENU other = CreatePopupMenu();
    EXPECT_FALSE(TrackPopupMenu(other, 0, 0, 0, 0, HWND(0x00019999u), nullptr)) << "a stale owner";
    DestroyMenu(other);
}

TEST_F(MenuTest, WindowMenuBarTakesRoomAndGoesWithTheWindow) {
    HMENU bar = CreateMenu();
    AppendMenu(bar, MF_STRING, 1, "One");
    // For a top-level window this argument is the menu bar, which the window then owns.
    HWND top = CreateWindowEx(0, "RecTop", "", WS_OVERLAPPED | WS_CAPTION, 0, 0, 300, 200, HWND(), bar, HINSTANCE(),
                              nullptr);
    RECT client;
    GetClientRect(top, &client);
    // The client area starts at 0, so its bottom is its height: 200 less the frame at top and
    // bottom, the caption and one menu row.
    EXPECT_EQ(client.bottom, 200 - 2 * GetSystemMetrics(SM_CYDLGFRAME) - GetSystemMetrics(SM_CYCAPTION) -
                                 GetSystemMetrics(SM_CYMENU));
    EXPECT_EQ(GetMenu(top), bar);
    DestroyWindow(top);
    // The window took the bar with it, so the test must not destroy it again.
    EXPECT_FALSE(IsMenu(bar));
}

}  // namespace
}  // namespace vxp::testing
