// The common submenus of the chart's popup menu, which every chart kind
// attaches to its own menu with the opening and closing items they all
// share, and their check marks and grey states.
#include <algorithm>
#include <span>

#include "frame/menu_items.h"
#include "frame/rbase_ent.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

// A setting with this value leaves its item or submenu out when the menu is built, and the update
// methods test the same value before they touch it.
constexpr int kMenuHide = VXMV_HIDE;

using vx::AppendMenuItem;
using vx::AppendMenuSeparator;
using vx::CheckMenuCommand;
using vx::CheckOneOf;
using vx::GrayBySetting;
using vx::MenuItem;

// Each pair is a command id and the string id of its text.
constexpr MenuItem kViewingStyles[] = {{52999, 61989}, {53000, 61990}, {53001, 61991}};
constexpr unsigned kFirstQuickStyleString = 62228;
// Quick style i, from 0, has command VXMC_LIGHTINSET + i and string 62228 + i, so the last one, i
// = 11, takes string 62239. Commands and strings must both stay consecutive.
constexpr int kQuickStyles = 12;
constexpr MenuItem kFontSizes[] = {{53002, 61992}, {53003, 61993}, {53004, 61994}};
constexpr int kAlwaysShownPrecisions = 3;
constexpr MenuItem kPrecisions[] = {{53098, 62161}, {53099, 62162}, {53100, 62163}, {53101, 62164},
                                    {53102, 62165}, {53103, 62166}, {53104, 62167}, {53105, 62168}};
constexpr MenuItem kDataShadows[] = {{53095, 62198}, {53096, 62199}, {53097, 62200}};
constexpr MenuItem kLegendPlaces[] = {{53107, 62205}, {53108, 62206}, {53109, 62207}, {53110, 62208}};
// The commands are not in ascending order here: this list sets the order in the menu, while
// UpdateCommonMenuItems addresses the items by command range.
constexpr MenuItem kBorderStyles[] = {{53121, 62210}, {53120, 62211}, {53119, 62212}, {53122, 62213}};

// Pairs a submenu's field with its title. The member pointer lets one constant table serve every
// chart, with the handle read from the object when the submenu is appended.
struct SubMenuTitle {
    HMENU RBaseEntFields::*subMenu;
    unsigned titleId;
};
constexpr SubMenuTitle kSubMenuTitles[] = {
    {&RBaseEntFields::m_hMenuViewingStyle, 62011}, {&RBaseEntFields::m_hMenuFontSize, 62012},
    {&RBaseEntFields::m_hMenuPrecision, 62013},    {&RBaseEntFields::m_hMenuDataShadows, 62037},
    {&RBaseEntFields::m_hMenuLegend, 62209},       {&RBaseEntFields::m_hMenuBorder, 62214},
};

// Hiding the quick styles also drops the bitmap gradient item, whatever its own setting, because
// the return comes before both.
HMENU CreateViewingStyleMenu(int quickStyles, int bitmapGradient) {
    const HMENU menu = ::CreatePopupMenu();
    vx::AppendMenuItems(menu, kViewingStyles);
    if (quickStyles == kMenuHide) return menu;
    AppendMenuSeparator(menu);
    if (bitmapGradient != kMenuHide) {
        AppendMenuItem(menu, {VXMC_BITMAPGRADIENT, 62243});
        AppendMenuSeparator(menu);
    }
    for (int i = 0; i < kQuickStyles; ++i)
        AppendMenuItem(menu, {VXMC_LIGHTINSET + UINT(i), kFirstQuickStyleString + unsigned(i)});
    return menu;
}

HMENU CreateFontSizeMenu(int fixedFont) {
    const HMENU menu = ::CreatePopupMenu();
    if (fixedFont != kMenuHide) {
        AppendMenuItem(menu, {VXMC_FIXEDFONT, 62218});
        AppendMenuSeparator(menu);
    }
    vx::AppendMenuItems(menu, kFontSizes);
    return menu;
}

HMENU CreatePrecisionMenu(int maxPrecision) {
    const HMENU menu = ::CreatePopupMenu();
    // Items up to the highest precision allowed, but never fewer than three.
    const int shown = maxPrecision < kAlwaysShownPrecisions ? kAlwaysShownPrecisions : maxPrecision + 1;
    // A maximum of 0 to 2 shows three items, 3 shows four and 7 shows all eight. A maximum of 9
    // gives 10, which min cuts to 8, since first() must not reach past the table.
    vx::AppendMenuItems(menu, std::span(kPrecisions).first(size_t(std::min(shown, int(std::size(kPrecisions))))));
    return menu;
}

// The hide item depends on its own setting; UpdateLegendItems repeats this test to know whether
// the item exists.
HMENU CreateLegendMenu(int legendItems) {
    const HMENU menu = ::CreatePopupMenu();
    if (legendItems != kMenuHide) AppendMenuItem(menu, {VXMC_HIDELEGEND, 62204});
    vx::AppendMenuItems(menu, kLegendPlaces);
    return menu;
}

}  // namespace

// Old submenus in the old popup menu go when the chart kind destroys it;
// those it never attached are destroyed here.
void RBaseEnt::CreateCommonSubMenus() {
    // Has to run first, because the assignments below overwrite the handles of the old submenus.
    DestroyCommonSubMenus();
    if (m_nMenuViewingStyle != kMenuHide)
        m_hMenuViewingStyle = CreateViewingStyleMenu(m_nMenuQuickStyles, m_nMenuBitmapGradient);
    if (m_nMenuFontSize != kMenuHide) m_hMenuFontSize = CreateFontSizeMenu(m_nMenuFixedFont);
    if (m_nMenuPrecision != kMenuHide) m_hMenuPrecision = CreatePrecisionMenu(m_nMaxPrecision);
    if (m_nMenuDataShadows != kMenuHide) m_hMenuDataShadows = vx::CreateMenuOf(kDataShadows);
    if (m_nMenuLegend != kMenuHide) m_hMenuLegend = CreateLegendMenu(m_nMenuLegendItems);
    if (m_nMenuBorder != kMenuHide) m_hMenuBorder = vx::CreateMenuOf(kBorderStyles);
}

// Finds the title by comparing the handle with the chart's own submenu fields, so a handle held in
// none of them appends nothing.
void RBaseEnt::AppendCommonSubMenu(HMENU hSubMenu) {
    // Without this return a null handle would match every field that is null, and each of those
    // titles would be appended.
    if (!hSubMenu) return;
    for (const SubMenuTitle& title : kSubMenuTitles)
        if (this->*title.subMenu == hSubMenu) vx::AppendSubMenu(m_hPopupMenu, hSubMenu, title.titleId);
}

// Needs the popup menu and the submenus from CreateCommonSubMenus to exist already. The precision,
// data shadow and legend submenus are not attached here.
void RBaseEnt::AppendOpeningMenuItems() {
    AppendUserMenuItems(0);
    AppendCommonSubMenu(m_hMenuViewingStyle);
    AppendCommonSubMenu(m_hMenuBorder);
    AppendCommonSubMenu(m_hMenuFontSize);
}

void RBaseEnt::AppendClosingMenuItems() {
    const HMENU menu = m_hPopupMenu;
    AppendUserMenuItems(1);
    if (m_bMenuSeparators) AppendMenuSeparator(menu);
    AppendUserMenuItems(2);
    // Maximize, customize and export each need both a setting other than hide and the chart's
    // permission flag.
    if (m_nMenuMaximize != kMenuHide && m_bAllowMaximize) AppendMenuItem(menu, {VXMC_MAXIMIZE, 62047});
    if (m_nMenuCustomize != kMenuHide && m_bAllowCustomize) AppendMenuItem(menu, {VXMC_CUSTOMIZE, 62048});
    if (m_nMenuExport != kMenuHide && m_bAllowExport) AppendMenuItem(menu, {VXMC_EXPORTDIALOG, 62049});
    if (m_nMenuHelp != kMenuHide && !m_bNoHelp) {
        // The separator is added together with the help item, so a menu without help does not get
        // a stray line here.
        AppendMenuSeparator(menu);
        AppendMenuItem(menu, {VXMC_HELP, 62050});
    }
    AppendUserMenuItems(3);
}

void RBaseEnt::GraySubMenuBySetting(HMENU sub, int setting) { vx::GraySubMenuBySetting(m_hPopupMenu, sub, setting); }

void RBaseEnt::UpdateQuickStyleItems() {
    const HMENU menu = m_hPopupMenu;
    vx::UpdateToggleItem(menu, VXMC_BITMAPGRADIENT, m_nMenuBitmapGradient, m_bBitmapGradients);
    // m_nQuickStyle counts from 1: style 1 becomes offset 0, the light inset item, and 0 becomes
    // -1, which checks none.
    CheckOneOf(menu, VXMC_LIGHTINSET, VXMC_DARKNOBORDER, m_nQuickStyle - 1);
    // The quick styles share the viewing style submenu with other items, so they are greyed one by
    // one instead of through the submenu.
    for (UINT id = VXMC_LIGHTINSET; id <= VXMC_DARKNOBORDER; ++id) GrayBySetting(menu, id, m_nMenuQuickStyles);
}

void RBaseEnt::UpdateViewingStyleItems() {
    // Some chart kinds drop Monochrome + Symbol; its style then falls back
    // to plain monochrome.
    const int monoSymbol = int(VXMC_MONOSYMBOL - VXMC_COLOR);
    // This changes the chart's stored style, not just the check mark, so the viewing style submenu
    // must already be attached when the test looks for the command.
    if (!vx::MenuHasCommand(m_hPopupMenu, VXMC_MONOSYMBOL) && m_nViewingStyle == monoSymbol)
        m_nViewingStyle = monoSymbol - 1;
    vx::UpdateChoiceSubMenu(m_hPopupMenu, m_hMenuViewingStyle, m_nMenuViewingStyle, VXMC_COLOR, VXMC_MONOSYMBOL,
                            m_nViewingStyle);
}

// The legend has two forms: a submenu of places, or, when that is hidden, a single show legend
// item that works as a toggle.
void RBaseEnt::UpdateLegendItems() {
    const HMENU menu = m_hPopupMenu;
    if (m_nMenuLegend != kMenuHide) {
        const bool hideItem = m_nMenuLegendItems != kMenuHide;
        // Clears the whole range first, as the check may move between the hide item and the
        // places. Going from hidden to top would otherwise leave both checked.
        CheckOneOf(menu, hideItem ? VXMC_HIDELEGEND : VXMC_LEGENDTOP, VXMC_LEGENDRIGHT, -1);
        // Without a hide item, a hidden legend still has its place checked.
        if (hideItem && !m_bShowLegend)
            CheckMenuCommand(menu, VXMC_HIDELEGEND, true);
        else
            CheckOneOf(menu, VXMC_LEGENDTOP, VXMC_LEGENDRIGHT, m_nLegendLocation);
        GraySubMenuBySetting(m_hMenuLegend, m_nMenuLegend);
    } else {
        vx::UpdateToggleItem(menu, VXMC_SHOWLEGEND, m_nMenuLegendItems, m_bShowLegend);
    }
}

// Check and uncheck act on the items wherever they sit in the popup menu,
// so they reach into the attached submenus.
void RBaseEnt::UpdateCommonMenuItems() {
    const HMENU menu = m_hPopupMenu;
    if (m_nMenuQuickStyles != kMenuHide) UpdateQuickStyleItems();
    // The test matters beyond the menu: with the submenu left out, the monochrome symbol command
    // would be missing and UpdateViewingStyleItems would overwrite the stored style.
    if (m_nMenuViewingStyle != kMenuHide) UpdateViewingStyleItems();
    // A font size above VXFS_SMALL is shown as small, while m_nFontSize itself keeps its value.
    vx::UpdateChoiceSubMenu(menu, m_hMenuFontSize, m_nMenuFontSize, VXMC_FONTLARGE, VXMC_FONTSMALL,
                            m_nFontSize > VXFS_SMALL ? VXFS_SMALL : m_nFontSize);
    vx::UpdateToggleItem(menu, VXMC_FIXEDFONT, m_nMenuFixedFont, m_bFixedFontSize);
    if (m_bAnnotationsInUse) vx::UpdateToggleItem(menu, VXMC_ANNOTATIONS, m_nMenuAnnotations, m_bShowAnnotations);
    vx::UpdateToggleItem(menu, VXMC_TABLEANNOTATIONS, m_nMenuTableAnnotations, m_bShowTableAnnotations);
    vx::UpdateChoiceSubMenu(menu, m_hMenuPrecision, m_nMenuPrecision, VXMC_PRECISION0, VXMC_PRECISION7, m_nPrecision);
    vx::UpdateChoiceSubMenu(menu, m_hMenuDataShadows, m_nMenuDataShadows, VXMC_SHADOWSOFF, VXMC_SHADOWS3D,
                            m_nDataShadows);
    vx::UpdateChoiceSubMenu(menu, m_hMenuBorder, m_nMenuBorder, VXMC_BORDERSHADOW, VXMC_BORDERINSET, m_nBorderStyle);
    if (m_wObjectType != VXOT_GRAPH && m_wObjectType != VXOT_SGRAPH) UpdateLegendItems();
    if (m_nMenuMaximize != kMenuHide) GrayBySetting(menu, VXMC_MAXIMIZE, m_nMenuMaximize);
    if (m_nMenuCustomize != kMenuHide && m_wObjectType != VXOT_SGRAPH3D)
        GrayBySetting(menu, VXMC_CUSTOMIZE, m_nMenuCustomize);
    if (m_nMenuExport != kMenuHide) GrayBySetting(menu, VXMC_EXPORTDIALOG, m_nMenuExport);
    if (m_nMenuHelp != kMenuHide) GrayBySetting(menu, VXMC_HELP, m_nMenuHelp);
}
