/*
 * Drives the controls of a modeless dialog with simulated clicks and keys or direct messages, then
 * checks their state, their pixels and what the dialog was told. The dialog procedure stores
 * notifications and draw requests in the shared Log(), and the tests count or search those
 * records. SetUp opens the dialog, lets it settle and clears the recorded commands, so counts
 * start at zero in the test body. Draw records are not cleared there, so tests that depend on
 * fresh ones clear them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dialog_test_support.h"

namespace vxp::testing {
namespace {

// The fixture dialog opened modeless and shown, for driving its controls.
class ControlTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // FixtureProc fills the controls while handling WM_INITDIALOG, so when this returns the
        // list has eight rows, the sorted combo three and the swatch combo two.
        dialog_ = CreateDialogParam(module_, MAKEINTRESOURCE(kFixtureTemplate), HWND(), &FixtureProc, 0);
        ASSERT_TRUE(dialog_);
        ShowWindow(dialog_, SW_SHOW);
        SetActiveWindow(dialog_);
        // Showing and activating the dialog moves the focus, which sends notifications of its own.
        // The queue has to be drained before the clear, or late ones would be counted by the test.
        RunUntilIdle();
        Log().commands.clear();
    }
    HWND Item(int id) const { return GetDlgItem(dialog_, id); }
    // Both the control and the code must match, since different control classes reuse the same
    // small numbers for their notification codes.
    int CountOf(int id, int code) const {
        return static_cast<int>(std::count_if(Log().commands.begin(), Log().commands.end(),
                                              [&](const Notification& n) { return n.id == id && n.code == code; }));
    }
    // LB_GETSELITEMS returns how many indexes it wrote, at most 16 here, or LB_ERR (-1) on a
    // single-selection list. The max turns that -1 into an empty vector instead of a range that
    // ends before it starts.
    std::vector<int> Selected() const {
        int items[16] = {};
        LRESULT n = SendMessage(Item(kList), LB_GETSELITEMS, 16, reinterpret_cast<LPARAM>(items));
        return std::vector<int>(items, items + std::max<LRESULT>(n, 0));
    }
    // Clicks the centre of a row while holding at most one virtual key, where 0 means none. The
    // rectangle is in the list's client coordinates, so the row has to be scrolled into view for
    // the click to hit it.
    void ClickListItem(int index, int keys = 0) {
        RECT item{};
        SendMessage(Item(kList), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
        if (keys) KeyDown(keys);
        Click(Item(kList), POINT{(item.left + item.right) / 2, (item.top + item.bottom) / 2});
        if (keys) KeyUp(keys);
        RunUntilIdle();
    }
    // The tests here leave the dialog open. DialogTest::TearDown runs the clean-up and then checks
    // that the number of live dialogs is back to its starting value.
    HWND dialog_;
};

TEST_F(ControlTest, EditTypesWithinItsLimitAndNotifiesEachChange) {
    HWND edit = Item(kEdit);
    // The limit applies to typing: of seven characters the first five get in, and the two refused
    // ones send no EN_CHANGE, which gives a count of 5 rather than 7.
    SendMessage(edit, EM_LIMITTEXT, 5, 0);
    TypeInto(edit, "abcdefg");
    EXPECT_EQ(ControlText(edit), "abcde");
    EXPECT_EQ(CountOf(kEdit, EN_CHANGE), 5);
    // From "abcde", Backspace at the end leaves "abcd", Home puts the caret at 0, and Delete takes
    // the "a", leaving "bcd".
    PressKeys({VK_BACK, VK_HOME, VK_DELETE});
    EXPECT_EQ(ControlText(edit), "bcd");
    // The range 1 to 2 covers just the "c". Replacing it with two characters gives "bXYd" and
    // leaves an empty selection behind the new text, at 1 + 2 = 3.
    SendMessage(edit, EM_SETSEL, 1, 2);
    SendMessage(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("XY"));
    EXPECT_EQ(ControlText(edit), "bXYd");
    DWORD start = 0, end = 0;
    SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 3u);
    EXPECT_EQ(end, 3u);
    // Shift+Home stretches the selection from the caret at 3 back to 0, so typing "Z" replaces
    // "bXY" and keeps the "d".
    KeyDown(VK_SHIFT);
    PressKeys({VK_HOME});
    KeyUp(VK_SHIFT);
    TypeText("Z");
    RunUntilIdle();
    EXPECT_EQ(ControlText(edit), "Zd");
    // Two bytes hold one character and the terminator. WM_GETTEXT returns the characters copied
    // without the terminator, while WM_GETTEXTLENGTH still gives the full length of 2.
    char cut[2];
    EXPECT_EQ(SendMessage(edit, WM_GETTEXT, sizeof(cut), reinterpret_cast<LPARAM>(cut)), 1);
    EXPECT_STREQ(cut, "Z");
    EXPECT_EQ(SendMessage(edit, WM_GETTEXTLENGTH, 0, 0), 2);
}

TEST_F(ControlTest, ReadOnlyAndDisabledEditsTakeNoTyping) {
    HWND edit = Item(kEdit);
    SetWindowText(edit, "keep");
    SendMessage(edit, EM_SETREADONLY, TRUE, 0);
    TypeInto(edit, "x");
    EXPECT_EQ(ControlText(edit), "keep");
    // Read-only is lifted first so that the rest depends on the disabled state alone.
    SendMessage(edit, EM_SETREADONLY, FALSE, 0);
    EnableWindow(edit, FALSE);
    ClickControl(edit);
    // The edit is the first tab stop and so starts with the focus. To pass, disabling must take
    // the focus away and the click must not bring it back.
    EXPECT_NE(GetFocus(), edit);
}

TEST_F(ControlTest, EditFocusNotifications) {
    ClickControl(Item(kCheck));  // the edit had the focus
    ClickControl(Item(kEdit));
    // The focus the edit got when the dialog opened is not counted, because SetUp cleared it. One
    // trip to the check box and back leaves one loss and one gain.
    EXPECT_EQ(CountOf(kEdit, EN_SETFOCUS), 1);
    EXPECT_EQ(CountOf(kEdit, EN_KILLFOCUS), 1);
    EXPECT_EQ(ControlCheck(Item(kCheck)), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(CountOf(kCheck, BN_CLICKED), 1);
}

TEST_F(ControlTest, ExtendedSelectionWithShiftAndCtrl) {
    ClickListItem(0);
    // The plain click on row 0 set the anchor, and Shift+click selects everything from the anchor
    // to the clicked row.
    ClickListItem(2, VK_SHIFT);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2}));
    // Ctrl+click toggles one row and leaves the others alone: row 3 is added here, and row 1 is
    // taken out below.
    ClickListItem(3, VK_CONTROL);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2, 3}));
    ClickListItem(1, VK_CONTROL);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 2, 3}));
    // A plain click drops the old selection and moves the anchor to row 3, so two Shift+Down
    // presses stretch it to 3, 4 and 5.
    ClickListItem(3);
    EXPECT_EQ(Selected(), (std::vector<int>{3}));
    KeyDown(VK_SHIFT);
    PressKeys({VK_DOWN, VK_DOWN});
    KeyUp(VK_SHIFT);
    RunUntilIdle();
    EXPECT_EQ(Selected(), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(SendMessage(Item(kList), LB_GETSELCOUNT, 0, 0), 3);
    // A lower bound, because the five clicks each change the selection and the arrow keys may add
    // more. The focus enters the list once, at the first click, and stays there.
    EXPECT_GE(CountOf(kList, LBN_SELCHANGE), 5);
    EXPECT_EQ(CountOf(kList, LBN_SETFOCUS), 1);
}

TEST_F(ControlTest, ListOverflowingItsHeightShowsAScrollBarThatFollowsTheCaret) {
    HWND list = Item(kList);
    // The template asks for WS_VSCROLL, but the style bit tells whether the bar is present now.
    // Eight rows do not fit, so it is set; emptying the list clears it.
    EXPECT_TRUE(GetWindowLong(list, GWL_STYLE) & WS_VSCROLL);
    SetFocus(list);
    PressKeys({VK_END});
    EXPECT_GT(SendMessage(list, LB_GETTOPINDEX, 0, 0), 0);
    // A list scrolls by whole rows, so the position of the bar and the index of the top row must
    // be the same number.
    EXPECT_EQ(GetScrollPos(list, SB_VERT), SendMessage(list, LB_GETTOPINDEX, 0, 0));
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    EXPECT_FALSE(GetWindowLong(list, GWL_STYLE) & WS_VSCROLL);
}

TEST_F(ControlTest, ListAndComboMessagesRefuseBadIndexes) {
    HWND list = Item(kList);
    HWND combo = Item(kCombo);
    char buffer[64];
    RECT rect;
    struct Case {
        HWND control;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    // With eight list rows and three combo items, 8 and 3 are the first indexes past the end.
    // Inserting at 8 would be a valid append, hence 10 there. LB_SETSEL takes its index in lParam,
    // unlike its neighbours. For the find messages -1 is no bad index but means searching from the
    // top, and they fail because the text is absent.
    const Case cases[] = {
        {list, LB_GETTEXT, 8, reinterpret_cast<LPARAM>(buffer)},
        {list, LB_GETTEXT, WPARAM(-1), reinterpret_cast<LPARAM>(buffer)},
        {list, LB_GETTEXTLEN, 99, 0},
        {list, LB_DELETESTRING, 8, 0},
        {list, LB_INSERTSTRING, 10, reinterpret_cast<LPARAM>("x")},
        {list, LB_GETSEL, 8, 0},
        {list, LB_SETSEL, TRUE, 8},
        {list, LB_GETITEMDATA, 8, 0},
        {list, LB_SETITEMDATA, 8, 1},
        {list, LB_GETITEMRECT, 8, reinterpret_cast<LPARAM>(&rect)},
        {list, LB_SETCURSEL, 1, 0},  // a multiple-selection list has no current item
        {list, LB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>("none")},
        {combo, CB_GETLBTEXT, 3, reinterpret_cast<LPARAM>(buffer)},
        {combo, CB_GETLBTEXTLEN, WPARAM(-1), 0},
        {combo, CB_SETCURSEL, 3, 0},
        {combo, CB_DELETESTRING, 3, 0},
        {combo, CB_GETITEMDATA, 7, 0},
        {combo, CB_SETITEMDATA, 7, 0},
        {combo, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>("plum")},
    };
    // LB_ERR and CB_ERR are both -1, so one comparison serves both controls. The message number is
    // printed in hex to tell which case failed.
    for (const Case& c : cases)
        EXPECT_EQ(SendMessage(c.control, c.message, c.wParam, c.lParam), LB_ERR) << std::hex << c.message;
    // A refused call must also change nothing: the counts are those FixtureProc set up, and the
    // combo still has no selection.
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 8);
    EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), CB_ERR);
}

TEST_F(ControlTest, SortedComboOrdersWithoutCaseAndFindsExactly) {
    HWND combo = Item(kCombo);
    std::vector<std::string> order;
    for (int i = 0; i < 3; ++i) {
        // CB_GETLBTEXT is given no buffer size, so the array must be large enough for the longest
        // item and its terminator.
        char text[32];
        SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        order.push_back(text);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Apple", "banana", "pear"}));
    // An exact find ignores case but compares the whole text, so "BANANA" matches and the prefix
    // "ban" does not.
    EXPECT_EQ(SendMessage(combo, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>("BANANA")), 1);
    EXPECT_EQ(SendMessage(combo, CB_FINDSTRINGEXACT, WPARAM(-1), reinterpret_cast<LPARAM>("ban")), CB_ERR);
    // CB_ADDSTRING returns the place the sorting chose: "apricot" goes between "Apple" and
    // "banana", at index 1, where its length of 7 is read back.
    EXPECT_EQ(SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("apricot")), 1);
    EXPECT_EQ(SendMessage(combo, CB_GETLBTEXTLEN, 1, 0), 7);
}

TEST_F(ControlTest, ComboDropsItsListAndPicksByMouseAndKeys) {
    HWND combo = Item(kCombo);
    ASSERT_TRUE(PickItem(combo, "pear"));
    // The index counts in sorted order, so "pear", the first one added, is at 2.
    EXPECT_EQ(ControlSelection(combo), 2);
    EXPECT_EQ(ControlText(combo), "pear");
    EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(CountOf(kCombo, CBN_SELCHANGE), 1);
    // With the list closed, an arrow key changes the selection at once and notifies the dialog
    // again.
    PressKeys({VK_UP});
    EXPECT_EQ(ControlText(combo), "banana");
    EXPECT_EQ(CountOf(kCombo, CBN_SELCHANGE), 2);
    PressKeys({VK_F4});
    EXPECT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    // Up moves from "banana" to "Apple" inside the open list, so finding "banana" afterwards shows
    // that Esc undid the move.
    PressKeys({VK_UP, VK_ESCAPE});  // Esc in a dropped list puts the selection back
    EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(ControlText(combo), "banana");
    EXPECT_TRUE(IsWindow(dialog_));  // the Esc went to the list, not the dialog
    EXPECT_FALSE(PickItem(combo, 7));
}

TEST_F(ControlTest, OwnerDrawComboTakesItsHeightAndIsDrawnByItsOwner) {
    HWND swatch = Item(kSwatchCombo);
    // The height comes from FixtureProc's answer to WM_MEASUREITEM.
    EXPECT_EQ(SendMessage(swatch, CB_GETITEMHEIGHT, 0, 0), 20);
    // An owner-drawn combo without CBS_HASSTRINGS keeps the lParam of CB_ADDSTRING as item data,
    // so the colour itself is what comes back.
    EXPECT_EQ(SendMessage(swatch, CB_GETITEMDATA, 1, 0), 0x00FF00);
    Log().drawn.clear();
    InvalidateRect(swatch, nullptr, TRUE);
    RunUntilIdle();
    // ODS_COMBOBOXEDIT marks a draw of the closed field, as opposed to a row in the dropped list.
    auto field = std::find_if(Log().drawn.begin(), Log().drawn.end(), [](const DRAWITEMSTRUCT& d) {
        return d.CtlType == ODT_COMBOBOX && (d.itemState & ODS_COMBOBOXEDIT);
    });
    ASSERT_NE(field, Log().drawn.end());
    EXPECT_EQ(field->CtlID, static_cast<UINT>(kSwatchCombo));
    EXPECT_EQ(field->itemID, 0u);
    EXPECT_EQ(field->itemAction, static_cast<UINT>(ODA_DRAWENTIRE));
    Pixels pixels = ReadPixels(swatch);
    // A COLORREF has red in its lowest byte, so the item data 0x0000FF of item 0 is painted as
    // RGB(255, 0, 0).
    EXPECT_GT(pixels.Count(RGB(255, 0, 0), field->rcItem), 0);
    // Dropping the list adds draw records, which may move the vector's storage, so the iterator
    // found above must not be used from here on.
    ASSERT_TRUE(PickItem(swatch, 1));
    auto item = std::find_if(Log().drawn.begin(), Log().drawn.end(), [](const DRAWITEMSTRUCT& d) {
        return d.CtlType == ODT_COMBOBOX && !(d.itemState & ODS_COMBOBOXEDIT) && d.itemID == 1;
    });
    ASSERT_NE(item, Log().drawn.end());
    EXPECT_EQ(item->rcItem.bottom - item->rcItem.top, 20);
}

TEST_F(ControlTest, OwnerDrawListDrawsSelectionAndFocusChangesAlone) {
    // As a child of the dialog, the list sends its notifications and draw requests to FixtureProc
    // under id 120. Three rows of 20 pixels fit in its height of 80, so no row needs scrolling.
    HWND list = CreateWindowEx(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_NOTIFY, 200, 150, 100,
                               80, dialog_, HMENU(uint32_t(120)), HINSTANCE(), nullptr);
    for (LPARAM colour : {LPARAM(0x0000FF), LPARAM(0x00FF00), LPARAM(0xFF0000)}) SendMessage(list, LB_ADDSTRING, 0, colour);
    RunUntilIdle();
    EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), 20);
    ASSERT_FALSE(Log().drawn.empty());
    EXPECT_EQ(Log().drawn.back().itemAction, static_cast<UINT>(ODA_DRAWENTIRE));
    // Clears the records first, so that what is found afterwards was caused by this click. Row 1
    // is hit at y = 1 * 20 + 10 = 30. The clear also invalidates iterators from an earlier click.
    auto clickItem = [&](int index) {
        Log().drawn.clear();
        Click(list, POINT{50, index * 20 + 10});
        RunUntilIdle();
    };
    auto drawnWith = [&](UINT id, UINT action) {
        return std::find_if(Log().drawn.begin(), Log().drawn.end(), [&](const DRAWITEMSTRUCT& d) {
            return d.CtlID == 120 && d.itemID == id && d.itemAction == action;
        });
    };
    clickItem(1);
    auto selected = drawnWith(1, ODA_SELECT);
    ASSERT_NE(selected, Log().drawn.end());
    EXPECT_TRUE(selected->itemState & ODS_SELECTED);
    EXPECT_NE(drawnWith(1, ODA_FOCUS), Log().drawn.end());
    // Row 2 took no part in the change, so it must not be redrawn for selection.
    EXPECT_EQ(drawnWith(2, ODA_SELECT), Log().drawn.end());
    clickItem(2);
    // Moving the selection takes two draws: the old row without ODS_SELECTED and the new one.
    auto left = drawnWith(1, ODA_SELECT);
    ASSERT_NE(left, Log().drawn.end());
    EXPECT_FALSE(left->itemState & ODS_SELECTED);
    ASSERT_NE(drawnWith(2, ODA_SELECT), Log().drawn.end());
    EXPECT_EQ(CountOf(120, LBN_SELCHANGE), 2);
    EXPECT_GT(ReadPixels(list).Count(RGB(0, 0, 255)), 0);  // item 2's colour, as drawn by the owner
}

TEST_F(ControlTest, OwnerDrawButtonIsDrawnWithItsState) {
    HWND button = Item(kSwatchButton);
    Log().drawn.clear();
    ClickControl(button);
    // Needed before the check below, since all_of is true for an empty range.
    ASSERT_FALSE(Log().drawn.empty());
    EXPECT_TRUE(std::all_of(Log().drawn.begin(), Log().drawn.end(),
                            [](const DRAWITEMSTRUCT& d) { return d.CtlType == ODT_BUTTON && d.CtlID == kSwatchButton; }));
    EXPECT_TRUE(std::any_of(Log().drawn.begin(), Log().drawn.end(),
                            [](const DRAWITEMSTRUCT& d) { return (d.itemState & ODS_FOCUS) != 0; }));
    EXPECT_EQ(CountOf(kSwatchButton, BN_CLICKED), 1);
    EXPECT_GT(ReadPixels(button).Count(RGB(0, 0, 255)), 0);
    WNDCLASS wc{};
    ASSERT_TRUE(GetClassInfo(HINSTANCE(), "BUTTON", &wc));
    // Windows of a class with CS_DBLCLKS get the second press of a quick pair as a double-click
    // message instead of a plain button press.
    EXPECT_TRUE(wc.style & CS_DBLCLKS);
}

TEST_F(ControlTest, ScrollBarControlReportsTheSbCodesToItsParent) {
    HWND bar = Item(kScroll);
    RECT client;
    GetClientRect(bar, &client);
    struct Case {
        POINT at;
        int code;
    };
    // Halfway along the 0 to 100 range the thumb is clear of both ends, so points just inside the
    // arrows fall on the track.
    SetScrollPos(bar, SB_CTL, 50, FALSE);
    // The points take an arrow to be as wide as the bar is high: 2 pixels in from an end hits the
    // arrow, and 3 pixels past one bar height hits the paging area.
    const Case cases[] = {{{2, client.bottom / 2}, SB_LINELEFT},
                          {{client.right - 2, client.bottom / 2}, SB_LINERIGHT},
                          {{client.bottom + 3, client.bottom / 2}, SB_PAGELEFT},
                          {{client.right - client.bottom - 3, client.bottom / 2}, SB_PAGERIGHT}};
    for (const Case& c : cases) {
        Log().commands.clear();
        Click(bar, c.at);
        RunUntilIdle();
        ASSERT_EQ(Log().commands.size(), 2u);
        EXPECT_EQ(Log().commands[0].id, kScroll);  // the control came as lParam
        // FixtureProc adds 0x1000 to scroll codes to keep them apart from WM_COMMAND codes, so it
        // is taken off again here.
        EXPECT_EQ(Log().commands[0].code - 0x1000, c.code);
        EXPECT_EQ(Log().commands[1].code - 0x1000, SB_ENDSCROLL);
    }
    SetFocus(bar);
    Log().commands.clear();
    PressKeys({VK_HOME});
    ASSERT_FALSE(Log().commands.empty());
    EXPECT_EQ(Log().commands[0].id, kScroll);
    EXPECT_EQ(Log().commands[0].code - 0x1000, SB_TOP);
    // SBM_SETPOS returns the previous position. It is still 50 because the bar only reports the
    // user's actions, and FixtureProc records them without moving the thumb.
    EXPECT_EQ(SendMessage(bar, SBM_SETPOS, 70, TRUE), 50);
    EXPECT_EQ(SendMessage(bar, SBM_GETPOS, 0, 0), 70);
}

TEST_F(ControlTest, DisabledControlsDrawGreyAndTakeNoClicks) {
    HWND check = Item(kCheck);
    EnableWindow(check, FALSE);
    ClickControl(check);
    EXPECT_EQ(ControlCheck(check), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(CountOf(kCheck, BN_CLICKED), 0);
    // Counts pixels with all three channels below 0x40, which takes in black text but not mid
    // grey.
    auto darkPixels = [](HWND control) {
        Pixels pixels = ReadPixels(control);
        return std::count_if(pixels.colors.begin(), pixels.colors.end(), [](COLORREF c) {
            return GetRValue(c) < 0x40 && GetGValue(c) < 0x40 && GetBValue(c) < 0x40;
        });
    };
    EXPECT_EQ(darkPixels(check), 0);  // its text is grey
    // An enabled control as counter-check: the zero above would mean little if the count never
    // found any text.
    EXPECT_GT(darkPixels(Item(kRadioB)), 0);
}

TEST_F(ControlTest, StaticHoldsItsIcon) {
    HICON icon = LoadIcon(HINSTANCE(), IDI_APPLICATION);
    HWND label = Item(kLabel);
    // STM_SETICON returns the icon held before, which is none on the first call. The icon is a
    // shared system one, so it is not destroyed here.
    EXPECT_EQ(SendMessage(label, STM_SETICON, icon.value, 0), 0);
    EXPECT_EQ(SendMessage(label, STM_GETICON, 0, 0), static_cast<LRESULT>(icon.value));
}

TEST_F(ControlTest, FixtureDialogPicture) {
    SetWindowText(Item(kEdit), "Chart 1");
    CheckDlgButton(dialog_, kCheck, BST_CHECKED);
    CheckRadioButton(dialog_, kRadioA, kRadioC, kRadioB);
    SendMessage(Item(kCombo), CB_SETCURSEL, 0, 0);
    RunUntilIdle();
    Pixels pixels = ReadPixels(dialog_, true);
    RECT okRect;
    GetWindowRect(Item(IDOK), &okRect);
    RECT frame;
    GetWindowRect(dialog_, &frame);
    // Both rectangles are in screen coordinates. Taking off the window's corner gives coordinates
    // in the picture, which starts at the window frame: a button at 310,260 in a window at 100,80
    // is at 210,180.
    OffsetRect(&okRect, -frame.left, -frame.top);
    EXPECT_GT(pixels.Count(GetSysColor(COLOR_BTNFACE), okRect), 0);
    EXPECT_GT(pixels.Count(GetSysColor(COLOR_BTNTEXT), okRect), 0);  // its text
    // The caption may be painted in either state, so the two colours are added together.
    EXPECT_GT(pixels.Count(GetSysColor(COLOR_ACTIVECAPTION)) + pixels.Count(GetSysColor(COLOR_INACTIVECAPTION)), 0);
    EXPECT_TRUE(SavePng(pixels, BuildDirPath("fixture_dialog.png")));
}

}  // namespace
}  // namespace vxp::testing
