/*
 * Drives the chart's right-click menu and its WM_COMMAND handling: first the items a host adds,
 * then the built-in commands. The menu tests fill the host arrays on the chart, give it an empty
 * popup menu, call AppendUserMenuItems and, where checks or greys matter, UpdateUserMenuItems,
 * then compare DumpMenu's text. The check and state arrays are indexed by 30 * item + part, and a
 * host item's menu id is 53144 plus that index. The command tests send an id to the chart window
 * and compare the copies of a setting: the one in use, the host's (Orig) and the user's (Custom).
 * m_bNoCustomSet decides which stored copy takes the change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/menu_dump.h"
#include "frame/menu_recording_chart.h"
#include "frame/window_host.h"
#include "platform/kernel/handle_table.h"
#include "vxgraphs.h"

namespace {

using vx::testing::WindowHost;
using vxp::testing::RunUntilIdle;

using vx::testing::DumpMenu;

// A new chart may already hold a menu, whose items would mix into the dumps, so the helpers swap
// it for an empty one before a test appends host items.
class PopupTest : public WindowHost {
protected:
    // Stores the texts as items 0, 1, 2 and so on and empties the menu, but appends nothing. The
    // test calls AppendUserMenuItems itself, after setting the locations and states that must be
    // in place when the items are built.
    RBaseEnt& ChartWithTexts(std::initializer_list<const char*> texts) {
        RBaseEnt& chart = MakeChart();
        int i = 0;
        for (const char* text : texts) chart.m_aszUserMenuText.SetAtGrow(i++, text);
        EmptyPopupMenu(chart);
        return chart;
    }

    // In place of the chart kind's own menu.
    static void EmptyPopupMenu(RBaseEnt& chart) {
        // The field holds the old menu's handle, so the menu is destroyed before the field is
        // overwritten; afterwards the handle would be lost.
        if (chart.m_hPopupMenu) DestroyMenu(chart.m_hPopupMenu);
        chart.m_hPopupMenu = CreatePopupMenu();
    }
};

// The menu text is in DumpMenu's notation: text=id for a plain item, text{...} for a submenu, -
// for a separator, with * after the text for checked and ~ for greyed. The name ends up in the
// test's name, where gtest accepts only letters, digits and underscores.
struct TextsCase {
    const char* name;
    std::vector<const char*> texts;
    const char* menu;
};

class PopupTextsTest : public PopupTest, public ::testing::WithParamInterface<TextsCase> {};

TEST_P(PopupTextsTest, HostTextsBecomeItems) {
    // Repeats the steps of ChartWithTexts because that helper takes an initializer_list, which
    // cannot be made from the vector in the parameter.
    RBaseEnt& chart = MakeChart();
    for (size_t i = 0; i < GetParam().texts.size(); ++i) chart.m_aszUserMenuText.SetAtGrow(int(i), GetParam().texts[i]);
    EmptyPopupMenu(chart);
    chart.AppendUserMenuItems(0);
    EXPECT_EQ(DumpMenu(chart.m_hPopupMenu), GetParam().menu);
}

// Ids step by 30 per item, so World, item 1, gets 53144 + 30 = 53174. Parts after the first |
// count from 1: Zoom is 53145 and Pan 53146. A title with a single part adds no item at all, while
// an empty part becomes a separator and still uses up its number, which is why B in "A||B" is part
// 2 with id 53146.
INSTANTIATE_TEST_SUITE_P(
    Texts, PopupTextsTest,
    ::testing::Values(TextsCase{"Plain", {"Hello", "World"}, "Hello=53144 World=53174"},
                      TextsCase{"Submenu", {"Tools|Zoom|Pan"}, "Tools{Zoom=53145 Pan=53146}"},
                      TextsCase{"SinglePartAddsNothing", {"Tools|Zoom"}, ""},
                      TextsCase{"SeparatorAlone", {"A", "|"}, "A=53144 -"},
                      TextsCase{"EmptyPartIsASeparator", {"A||B"}, "A{- B=53146}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupTest, LocationsAndHiddenStatesChooseWhatIsBuilt) {
    RBaseEnt& chart = ChartWithTexts({"First", "Second", "Third|x|y|z"});
    // Item 0 moves to location 1; the other two are given no location here and turn up at location
    // 0.
    chart.m_anUserMenuLocation.SetAtGrow(0, 1);
    chart.m_anUserMenuState.SetAtGrow(30, 2);      // item 1 hidden
    chart.m_anUserMenuState.SetAtGrow(60 + 2, 2);  // sub-item y hidden
    // Of the location 0 items, Second is hidden (state 2) and Third loses y. Hiding does not
    // renumber the rest: z is still part 3 of item 2, so its id is 53144 + 60 + 3 = 53207.
    chart.AppendUserMenuItems(0);
    EXPECT_EQ(DumpMenu(chart.m_hPopupMenu), "Third{x=53205 z=53207}");
    // The second call adds to the same menu instead of rebuilding it, so First lands after Third
    // although it is item 0. It keeps id 53144, since the id follows the item number and not the
    // position.
    chart.AppendUserMenuItems(1);
    EXPECT_EQ(DumpMenu(chart.m_hPopupMenu), "Third{x=53205 z=53207} First=53144");
}

// Items for a popup menu that was destroyed are not made: their submenus
// would outlive every menu.
TEST_F(PopupTest, NoItemsForADestroyedPopupMenu) {
    RBaseEnt& chart = ChartWithTexts({"Tools|Zoom|Pan"});
    DestroyMenu(chart.m_hPopupMenu);
    // Counted after the destroy, so that any submenu made by the append shows as a difference.
    const size_t menusBefore = vxp::LiveHandleCount(vxp::HandleKind::Menu);
    chart.AppendUserMenuItems(0);
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::Menu), menusBefore);
    EXPECT_EQ(chart.m_anUserSubMenuCount[0], 0);
    // DestroyMenu leaves the caller's field as it was, so it is cleared here before the fixture
    // takes the chart down.
    chart.m_hPopupMenu = HMENU();
}

// An item that had a submenu in the last menu and is plain in the new one
// is checked and greyed as a plain item.
TEST_F(PopupTest, ARebuiltMenuForgetsTheOldSubmenus) {
    RBaseEnt& chart = ChartWithTexts({"Sub|a|b"});
    chart.AppendUserMenuItems(0);
    // The first append recorded two parts for item 0. The menu is replaced by hand and the text
    // changed, so the second append has to bring that count back to 0.
    DestroyMenu(chart.m_hPopupMenu);
    chart.m_aszUserMenuText.SetAt(0, "Plain");
    chart.m_hPopupMenu = CreatePopupMenu();
    chart.AppendUserMenuItems(0);
    // Index 0 is the check of item 0 itself. With a stale submenu count the update would take the
    // item for a submenu, and the * would be missing from the dump.
    chart.m_anUserMenuCheck.SetAtGrow(0, 1);
    chart.UpdateUserMenuItems();
    EXPECT_EQ(chart.m_anUserSubMenuCount[0], 0);
    EXPECT_EQ(DumpMenu(chart.m_hPopupMenu), "Plain*=53144");
}

TEST_F(PopupTest, ChecksAndGreysFollowTheHostValues) {
    RBaseEnt& chart = ChartWithTexts({"Plain", "Sub|a|b"});
    // The items are built before any check or state is set, so the marks in the dump can come only
    // from UpdateUserMenuItems. Index 30 is item 1 itself, 31 its part a and 32 its part b,
    // matching ids 53175 and 53176.
    chart.AppendUserMenuItems(0);
    chart.m_anUserMenuCheck.SetAtGrow(0, 1);
    chart.m_anUserMenuState.SetAtGrow(30, 1);      // the submenu greyed
    chart.m_anUserMenuCheck.SetAtGrow(30 + 2, 1);  // b checked
    chart.m_anUserMenuState.SetAtGrow(30 + 1, 1);  // a greyed
    chart.UpdateUserMenuItems();
    EXPECT_EQ(DumpMenu(chart.m_hPopupMenu), "Plain*=53144 Sub~{a~=53175 b*=53176}");
}

// Host data beyond the 30 items and 29 sub-items is left out, so it cannot
// overrun the submenu tables or take the id of a built-in command (item 33,
// part 10 would be 54144, Show Table Annotations).
TEST_F(PopupTest, ItemsBeyondTheTablesAreIgnored) {
    RBaseEnt& chart = MakeChart();
    // Items 1 to 28 are separators and items 29 to 33 are submenus of ten parts. That puts a real
    // submenu in the last table slot, 29, and four more past its end.
    for (int i = 0; i < 34; ++i) chart.m_aszUserMenuText.SetAtGrow(i, i < 29 ? "-" : "T|1|2|3|4|5|6|7|8|9|10");
    // Item 0 gets 31 parts, two more than the 29 that fit between one item's id and the next: part
    // 30 would have id 53174, which belongs to item 1.
    std::string longText = "L";
    for (int j = 1; j <= 31; ++j) longText += "|p" + std::to_string(j);
    chart.m_aszUserMenuText.SetAt(0, longText.c_str());
    EmptyPopupMenu(chart);
    chart.AppendUserMenuItems(0);
    EXPECT_EQ(chart.m_anUserSubMenuCount[0], 29);
    EXPECT_EQ(chart.m_anUserSubMenuCount[29], 10);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(chart.m_hPopupMenu, 0)), 29);
    // One submenu, 28 separators and the submenu of item 29 make 30; items 30 to 33 add nothing.
    EXPECT_EQ(GetMenuItemCount(chart.m_hPopupMenu), 30);
    const BOOL tableAnnotations = chart.m_bShowTableAnnotations;
    // 54044 is 53144 + 30 * 30, the first id past the host items. It must neither notify the host
    // nor act as a built-in command.
    SendMessage(chartHandle, WM_COMMAND, 54044, 0);
    EXPECT_TRUE(Codes().empty());
    EXPECT_EQ(chart.m_bShowTableAnnotations, tableAnnotations);
}

TEST_F(PopupTest, ChoosingAHostItemTellsTheHost) {
    RBaseEnt& chart = ChartWithTexts({"Tools|Zoom|Pan"});
    chart.AppendUserMenuItems(0);
    // The answer has to be queued before the click, as it is meant for the next popup menu shown.
    // 53146 is 53144 + 2, so the chart should report item 0, part 2.
    vxp::testing::AnswerNextPopupMenu(UINT(53146));
    vxp::testing::Click(chartHandle, {30, 30}, vxp::testing::Button::Right);
    RunUntilIdle();
    // An ASSERT, because the checks below index the first entry of the list.
    ASSERT_EQ(vxp::testing::PopupMenusShown().size(), 1u);
    RECT frame{};
    GetWindowRect(chartHandle, &frame);
    // The menu opens at screen coordinates. The window rectangle is measured from its outer edge,
    // so 33 is the click's 30 plus 3 pixels.
    EXPECT_EQ(vxp::testing::PopupMenusShown()[0].screen.x, frame.left + 33);
    EXPECT_EQ(vxp::testing::PopupMenusShown()[0].screen.y, frame.top + 33);
    EXPECT_EQ(chart.m_nUserMenuItem, 0);
    EXPECT_EQ(chart.m_nUserMenuSubItem, 2);
    const auto codes = Codes();
    // Searches the codes rather than comparing the whole list, so other notifications around the
    // click do no harm.
    EXPECT_NE(std::find(codes.begin(), codes.end(), UINT(VXWN_CUSTOMMENU)), codes.end());
}

}  // namespace

namespace {

// Pointers to members let one test body read a different setting per case: the value in use and
// the host's stored copy. Each expected value differs from the host default, so a command that did
// nothing would fail.
struct CommandCase {
    const char* name;
    UINT id;
    int RBaseEntFields::*inUse;
    int RBaseEntFields::*host;
    int expected;
};

class MenuCommandTest : public vx::testing::WindowHost, public ::testing::WithParamInterface<CommandCase> {};

// With the default no-custom-set switch on, a choice becomes the host value.
TEST_P(MenuCommandTest, AChoiceIsUsedAndWrittenBack) {
    RBaseEnt& chart = MakeChart();
    SendMessage(chartHandle, WM_COMMAND, GetParam().id, 0);
    EXPECT_EQ(chart.*GetParam().inUse, GetParam().expected);
    EXPECT_EQ(chart.*GetParam().host, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, MenuCommandTest,
    ::testing::Values(
        CommandCase{"Monochrome", 53000, &RBaseEntFields::m_nViewingStyle, &RBaseEntFields::m_nViewingStyleOrig, 1},
        CommandCase{"SmallFont", 53004, &RBaseEntFields::m_nFontSize, &RBaseEntFields::m_nFontSizeOrig, 2},
        CommandCase{"Shadows3D", 53097, &RBaseEntFields::m_nDataShadows, &RBaseEntFields::m_nDataShadowsOrig, 2},
        CommandCase{"Precision5", 53103, &RBaseEntFields::m_nPrecision, &RBaseEntFields::m_nPrecisionOrig, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// With a user set any common command makes the whole appearance in use the
// user's: styles, fonts and colour sets; the host set keeps its values.
TEST_F(MenuCommandTest, UserSetTakesTheAppearanceWhenCustomSetsAreOn) {
    RBaseEnt& chart = MakeChart();
    // Turning the switch off sends menu changes to the user set. Only values in use are changed
    // below, so whatever appears in the Custom fields was copied there by the command.
    chart.m_bNoCustomSet = FALSE;
    chart.m_nViewingStyleOrig = 0;
    chart.m_strLabelFont = "Liberation Mono";
    chart.m_strTableFont = "Liberation Serif";
    chart.m_bSubTitleFontItalic = TRUE;
    chart.m_acrColorWork[3] = 0x123456;
    chart.m_acrMonoWork[6] = 0x654321;
    chart.m_nAuxSetting = 7;
    // Taken before the command, to show that the host's font is left alone.
    const CString hostLabelFont = chart.m_strLabelFontOrig;
    // 53001 chooses viewing style 2, two ids after 52999. The setting the menu item does not
    // touch, m_nAuxSetting, goes along to the user set.
    SendMessage(chartHandle, WM_COMMAND, 53001, 0);
    EXPECT_EQ(chart.m_nViewingStyleCustom, 2);
    EXPECT_EQ(chart.m_nViewingStyleOrig, 0);
    EXPECT_EQ(chart.m_nAuxSettingCustom, 7);
    EXPECT_EQ(chart.m_nAuxSettingOrig, 0);
    EXPECT_STREQ(chart.m_strLabelFontCustom, "Liberation Mono");
    EXPECT_STREQ(chart.m_strTableFontCustom, "Liberation Serif");
    EXPECT_EQ(chart.m_bSubTitleFontItalicCustom, TRUE);
    EXPECT_EQ(chart.m_acrColorCustom[3], 0x123456u);
    EXPECT_EQ(chart.m_acrMonoCustom[6], 0x654321u);
    EXPECT_EQ(chart.m_strLabelFontOrig, hostLabelFont);
    EXPECT_EQ(chart.m_acrColorOrig, vx::kDefaultColorSet);
}

TEST_F(MenuCommandTest, HostSetTakesOnlyTheMenuValues) {
    RBaseEnt& chart = MakeChart();
    chart.m_strLabelFont = "Liberation Mono";
    chart.m_acrColorWork[3] = 0x123456;
    // The switch keeps its default here, so the host set is the target. The setting in use is
    // copied to it, but the changed font and colour in use are not.
    chart.m_nAuxSetting = 5;
    const CString userLabelFont = chart.m_strLabelFontCustom;
    SendMessage(chartHandle, WM_COMMAND, 53065, 0);
    EXPECT_EQ(chart.m_bShowAnnotationsOrig, chart.m_bShowAnnotations);
    EXPECT_EQ(chart.m_nAuxSettingOrig, 5);
    EXPECT_EQ(chart.m_nAuxSettingCustom, 0);
    EXPECT_EQ(chart.m_strLabelFontCustom, userLabelFont);
    EXPECT_NE(chart.m_strLabelFontOrig, CString("Liberation Mono"));
    EXPECT_EQ(chart.m_acrColorCustom, vx::kDefaultColorSet);
}

// Choosing the value already in use writes nothing back.
TEST_F(MenuCommandTest, AnUnchangedChoiceWritesNothing) {
    RBaseEnt& chart = MakeChart();
    // The value in use and the host value are set apart on purpose. 53100 chooses 2, which is
    // already in use, so the host keeps 4; 53099 chooses 1, a real change, and the host value
    // becomes 1.
    chart.m_nPrecision = 2;
    chart.m_nPrecisionOrig = 4;
    SendMessage(chartHandle, WM_COMMAND, 53100, 0);
    EXPECT_EQ(chart.m_nPrecisionOrig, 4);
    SendMessage(chartHandle, WM_COMMAND, 53099, 0);
    EXPECT_EQ(chart.m_nPrecisionOrig, 1);
}

TEST_F(MenuCommandTest, TogglesInvert) {
    RBaseEnt& chart = MakeChart();
    const BOOL tables = chart.m_bShowTableAnnotations;
    const BOOL fixed = chart.m_bFixedFontSize;
    SendMessage(chartHandle, WM_COMMAND, 54144, 0);
    SendMessage(chartHandle, WM_COMMAND, 53127, 0);
    // The negation yields 0 or 1, so a toggle has to store exactly those values and not just some
    // nonzero number.
    EXPECT_EQ(chart.m_bShowTableAnnotations, !tables);
    EXPECT_EQ(chart.m_bFixedFontSize, !fixed);
}

}  // namespace

namespace {

// A quick style chosen while the user set takes the menu's changes reaches
// the user colour set, so it shows once the chart kind puts that set in
// use; a choice that applies no style keeps the user's colours.
struct QuickStyleCase {
    const char* name;
    UINT id;
    int quickStyleBefore;
    BOOL bitmapGradientsBefore;
    bool styleColors;  // the user set takes the style's colours
};

class QuickStyleCommandTest : public vx::testing::WindowHost, public ::testing::WithParamInterface<QuickStyleCase> {};

TEST_P(QuickStyleCommandTest, TheStyleReachesTheUserSet) {
    RBaseEnt& chart = MakeChart();
    chart.m_bNoCustomSet = FALSE;
    chart.m_nQuickStyle = GetParam().quickStyleBefore;
    chart.m_bBitmapGradients = GetParam().bitmapGradientsBefore;
    // A marker colour in the set in use. Finding it in the user set afterwards means the colours
    // were copied from there and no style replaced them.
    chart.m_acrColorWork.fill(0x123456);
    SendMessage(chartHandle, WM_COMMAND, GetParam().id, 0);
    if (GetParam().styleColors) {
        // A style writes its colours to the host set. This check rules out that the marker went to
        // both sets, which would make the equality below hold for the wrong reason.
        EXPECT_NE(chart.m_acrColorOrig[0], 0x123456u);
        EXPECT_EQ(chart.m_acrColorCustom, chart.m_acrColorOrig);
    } else {
        EXPECT_EQ(chart.m_acrColorCustom[0], 0x123456u);
    }
}

// 53141 toggles the bitmap gradients. Switching them on with style 7 applies that style again;
// switching them off with style 0 has no style to apply, so the marker colour reaches the user
// set.
INSTANTIATE_TEST_SUITE_P(Styles, QuickStyleCommandTest,
                         ::testing::Values(QuickStyleCase{"DarkInset", 53137, 0, FALSE, true},
                                           QuickStyleCase{"GradientsOn", 53141, 7, FALSE, true},
                                           QuickStyleCase{"GradientsOffWithoutStyle", 53141, 0, TRUE, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The help command opens the chart kind's help context with the chart's
// owner window.
struct HelpCase {
    int objectType;
    ULONG_PTR context;
};

class HelpCommandTest : public vx::testing::WindowHost, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpCommandTest, OpensTheContextOfTheChartKind) {
    MakeChart(GetParam().objectType);
    // Compares against the count before the command, so earlier calls in the list do not matter.
    const size_t callsBefore = vxp::testing::WinHelpCalls().size();
    SendMessage(chartHandle, WM_COMMAND, 53056, 0);
    ASSERT_EQ(vxp::testing::WinHelpCalls().size(), callsBefore + 1);
    const vxp::user::WinHelpCall& call = vxp::testing::WinHelpCalls().back();
    EXPECT_EQ(call.hwnd, recorder);
    EXPECT_EQ(call.file, "vxgraphs.hlp");
    EXPECT_EQ(call.command, UINT(HELP_CONTEXT));
    EXPECT_EQ(call.data, GetParam().context);
    EXPECT_TRUE(Codes().empty());
}

// Two kinds, VXOT_SGRAPH and VXOT_PGRAPH, share one context. The test name is made from the object
// type, so a kind can be listed only once: gtest refuses duplicate names.
INSTANTIATE_TEST_SUITE_P(Kinds, HelpCommandTest,
                         ::testing::Values(HelpCase{VXOT_GRAPH, VXHC_GRAPH}, HelpCase{VXOT_SGRAPH, VXHC_SGRAPH},
                                           HelpCase{VXOT_PGRAPH, VXHC_SGRAPH}, HelpCase{VXOT_PIECHART, VXHC_PIE},
                                           HelpCase{VXOT_SGRAPH3D, VXHC_3D}),
                         [](const auto& info) { return std::to_string(info.param.objectType); });

// Which commands the chart kind is asked to finish (and so to redraw):
// none that open a window, help, host items, or a choice already in use.
constexpr char kRecordingClass[] = "MenuRecordingChart";

struct ReachCase {
    const char* name;
    UINT id;
    bool reaches;
};

class CommandReachTest : public ::testing::TestWithParam<ReachCase> {};

TEST_P(CommandReachTest, OnlyChangesReachTheChartKind) {
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = kRecordingClass;
    RegisterClass(&wc);
    vx::testing::MenuRecordingChart chart;
    ASSERT_TRUE(chart.CreateEx(0, kRecordingClass, "", WS_POPUP, 0, 0, 100, 50, HWND(), HMENU()));
    // These are the values that 53003, 53099 and 53120 choose, which makes the three Same cases
    // choices already in use. 53004 chooses font size 2 and so counts as a change.
    chart.m_nFontSize = 1;
    chart.m_nPrecision = 1;
    chart.m_nBorderStyle = 1;
    chart.SendMessage(WM_COMMAND, GetParam().id, 0);
    EXPECT_EQ(chart.commands, GetParam().reaches ? std::vector<UINT>{GetParam().id} : std::vector<UINT>{});
    // There is no WindowHost fixture here, so the test ends the window itself, while the chart is
    // still a complete object, and resets the test platform.
    chart.DestroyWindow();
    vxp::testing::Reset();
}

// HostItem is the first host id, 53144, and stays with the base. LastId, 54145, lies above the
// host range, which ends at 54043, and is passed on.
INSTANTIATE_TEST_SUITE_P(
    Commands, CommandReachTest,
    ::testing::Values(ReachCase{"Maximize", 52994, false}, ReachCase{"ExportDialog", 52995, false},
                      ReachCase{"Customize", 52998, false}, ReachCase{"Help", 53056, false},
                      ReachCase{"HostItem", 53144, false}, ReachCase{"SameFontSize", 53003, false},
                      ReachCase{"SamePrecision", 53099, false}, ReachCase{"SameBorder", 53120, false},
                      ReachCase{"FontPage", 52996, true}, ReachCase{"ColorPage", 52997, true},
                      ReachCase{"ViewingStyle", 52999, true}, ReachCase{"OtherFontSize", 53004, true},
                      ReachCase{"Shadows", 53096, true}, ReachCase{"QuickStyle", 53129, true},
                      ReachCase{"ChartKindItem", 53010, true}, ReachCase{"LastId", 54145, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
