// The common submenus of the chart's popup menu, which every chart kind
// attaches to its own menu, and their check marks and grey states.
#include <string>

#include "frame/menu_tree.h"
#include "frame/rbase_ent.h"
#include "resources/string_table.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

constexpr int kMenuHide = VXMV_HIDE;
constexpr int kMenuGray = VXMV_GRAY;

struct MenuItem {
    UINT command;
    unsigned stringId;
};

constexpr MenuItem kViewingStyles[] = {{52999, 61989}, {53000, 61990}, {53001, 61991}};
constexpr unsigned kFirstQuickStyleString = 62228;
constexpr int kQuickStyles = 12;
constexpr MenuItem kFontSizes[] = {{53002, 61992}, {53003, 61993}, {53004, 61994}};
constexpr int kAlwaysShownPrecisions = 3;
constexpr MenuItem kPrecisions[] = {{53098, 62161}, {53099, 62162}, {53100, 62163}, {53101, 62164},
                                    {53102, 62165}, {53103, 62166}, {53104, 62167}, {53105, 62168}};
constexpr MenuItem kDataShadows[] = {{53095, 62198}, {53096, 62199}, {53097, 62200}};
constexpr MenuItem kLegendPlaces[] = {{53107, 62205}, {53108, 62206}, {53109, 62207}, {53110, 62208}};
constexpr MenuItem kBorderStyles[] = {{53121, 62210}, {53120, 62211}, {53119, 62212}, {53122, 62213}};

// Menu texts are read into an 80-character buffer, as a menu item holds.
std::string MenuText(unsigned stringId) {
    constexpr size_t kLongestMenuText = 79;
    return vx::LoadResourceText(stringId).substr(0, kLongestMenuText);
}

void AppendItem(HMENU menu, const MenuItem& item) {
    ::AppendMenu(menu, MF_STRING, item.command, MenuText(item.stringId).c_str());
}

void AppendSeparator(HMENU menu) { ::AppendMenu(menu, MF_SEPARATOR, 0, nullptr); }

template <size_t N>
void AppendItems(HMENU menu, const MenuItem (&items)[N], size_t count = N) {
    for (size_t i = 0; i < count && i < N; ++i) AppendItem(menu, items[i]);
}

UINT GrayFlags(int setting) { return setting == kMenuGray ? MF_GRAYED : MF_ENABLED; }

void Check(HMENU menu, UINT command, bool checked) {
    ::CheckMenuItem(menu, command, checked ? MF_CHECKED : MF_UNCHECKED);
}

// Unchecks first..last and checks first + chosen (when it is one of them).
void CheckOneOf(HMENU menu, UINT first, UINT last, int chosen) {
    for (UINT id = first; id <= last; ++id) Check(menu, id, false);
    if (chosen >= 0 && first + UINT(chosen) <= last) Check(menu, first + UINT(chosen), true);
}

void GrayBySetting(HMENU menu, UINT command, int setting) { ::EnableMenuItem(menu, command, GrayFlags(setting)); }

bool HasItem(HMENU menu, UINT command) { return ::GetMenuState(menu, command, MF_BYCOMMAND) != UINT(-1); }

HMENU CreateViewingStyleMenu(int quickStyles, int bitmapGradient) {
    const HMENU menu = ::CreatePopupMenu();
    AppendItems(menu, kViewingStyles);
    if (quickStyles == kMenuHide) return menu;
    AppendSeparator(menu);
    if (bitmapGradient != kMenuHide) {
        AppendItem(menu, {VXMC_BITMAPGRADIENT, 62243});
        AppendSeparator(menu);
    }
    for (int i = 0; i < kQuickStyles; ++i)
        AppendItem(menu, {VXMC_LIGHTINSET + UINT(i), kFirstQuickStyleString + unsigned(i)});
    return menu;
}

HMENU CreateFontSizeMenu(int fixedFont) {
    const HMENU menu = ::CreatePopupMenu();
    if (fixedFont != kMenuHide) {
        AppendItem(menu, {VXMC_FIXEDFONT, 62218});
        AppendSeparator(menu);
    }
    AppendItems(menu, kFontSizes);
    return menu;
}

HMENU CreatePrecisionMenu(int maxPrecision) {
    const HMENU menu = ::CreatePopupMenu();
    // Items up to the highest precision allowed, but never fewer than three.
    const int shown = maxPrecision < kAlwaysShownPrecisions ? kAlwaysShownPrecisions : maxPrecision + 1;
    AppendItems(menu, kPrecisions, size_t(shown));
    return menu;
}

HMENU CreateLegendMenu(int legendItems) {
    const HMENU menu = ::CreatePopupMenu();
    if (legendItems != kMenuHide) AppendItem(menu, {VXMC_HIDELEGEND, 62204});
    AppendItems(menu, kLegendPlaces);
    return menu;
}

HMENU CreateMenuOf(const MenuItem* first, const MenuItem* last) {
    const HMENU menu = ::CreatePopupMenu();
    for (const MenuItem* item = first; item != last; ++item) AppendItem(menu, *item);
    return menu;
}

}  // namespace

// Old submenus in the old popup menu go when the chart kind destroys it;
// those it never attached are destroyed here.
void RBaseEnt::CreateCommonSubMenus() {
    DestroyCommonSubMenus();
    if (m_nMenuViewingStyle != kMenuHide)
        m_hMenuViewingStyle = CreateViewingStyleMenu(m_nMenuQuickStyles, m_nMenuBitmapGradient);
    if (m_nMenuFontSize != kMenuHide) m_hMenuFontSize = CreateFontSizeMenu(m_nMenuFixedFont);
    if (m_nMenuPrecision != kMenuHide) m_hMenuPrecision = CreatePrecisionMenu(m_nMaxPrecision);
    if (m_nMenuDataShadows != kMenuHide)
        m_hMenuDataShadows = CreateMenuOf(std::begin(kDataShadows), std::end(kDataShadows));
    if (m_nMenuLegend != kMenuHide) m_hMenuLegend = CreateLegendMenu(m_nMenuLegendItems);
    if (m_nMenuBorder != kMenuHide) m_hMenuBorder = CreateMenuOf(std::begin(kBorderStyles), std::end(kBorderStyles));
}

void RBaseEnt::GraySubMenuBySetting(HMENU sub, int setting) {
    const int position = vx::PositionOfSubMenu(m_hPopupMenu, sub);
    if (position >= 0) ::EnableMenuItem(m_hPopupMenu, UINT(position), MF_BYPOSITION | GrayFlags(setting));
}

void RBaseEnt::UpdateQuickStyleItems() {
    const HMENU menu = m_hPopupMenu;
    if (m_nMenuBitmapGradient != kMenuHide) {
        Check(menu, VXMC_BITMAPGRADIENT, m_bBitmapGradients);
        GrayBySetting(menu, VXMC_BITMAPGRADIENT, m_nMenuBitmapGradient);
    }
    CheckOneOf(menu, VXMC_LIGHTINSET, VXMC_DARKNOBORDER, m_nQuickStyle - 1);
    for (UINT id = VXMC_LIGHTINSET; id <= VXMC_DARKNOBORDER; ++id) GrayBySetting(menu, id, m_nMenuQuickStyles);
}

void RBaseEnt::UpdateViewingStyleItems() {
    // Some chart kinds drop Monochrome + Symbol; its style then falls back
    // to plain monochrome.
    const int monoSymbol = int(VXMC_MONOSYMBOL - VXMC_COLOR);
    if (!HasItem(m_hPopupMenu, VXMC_MONOSYMBOL) && m_nViewingStyle == monoSymbol) m_nViewingStyle = monoSymbol - 1;
    CheckOneOf(m_hPopupMenu, VXMC_COLOR, VXMC_MONOSYMBOL, m_nViewingStyle);
    GraySubMenuBySetting(m_hMenuViewingStyle, m_nMenuViewingStyle);
}

void RBaseEnt::UpdateLegendItems() {
    const HMENU menu = m_hPopupMenu;
    if (m_nMenuLegend != kMenuHide) {
        const bool hideItem = m_nMenuLegendItems != kMenuHide;
        CheckOneOf(menu, hideItem ? VXMC_HIDELEGEND : VXMC_LEGENDTOP, VXMC_LEGENDRIGHT, -1);
        if (hideItem && !m_bShowLegend)
            Check(menu, VXMC_HIDELEGEND, true);
        else
            CheckOneOf(menu, VXMC_LEGENDTOP, VXMC_LEGENDRIGHT, m_nLegendLocation);
        GraySubMenuBySetting(m_hMenuLegend, m_nMenuLegend);
    } else if (m_nMenuLegendItems != kMenuHide) {
        Check(menu, VXMC_SHOWLEGEND, m_bShowLegend);
        GrayBySetting(menu, VXMC_SHOWLEGEND, m_nMenuLegendItems);
    }
}

// Check and uncheck act on the items wherever they sit in the popup menu,
// so they reach into the attached submenus.
void RBaseEnt::UpdateCommonMenuItems() {
    const HMENU menu = m_hPopupMenu;
    if (m_nMenuQuickStyles != kMenuHide) UpdateQuickStyleItems();
    if (m_nMenuViewingStyle != kMenuHide) UpdateViewingStyleItems();
    if (m_nMenuFontSize != kMenuHide) {
        CheckOneOf(menu, VXMC_FONTLARGE, VXMC_FONTSMALL, m_nFontSize > VXFS_SMALL ? VXFS_SMALL : m_nFontSize);
        GraySubMenuBySetting(m_hMenuFontSize, m_nMenuFontSize);
    }
    if (m_nMenuFixedFont != kMenuHide) {
        Check(menu, VXMC_FIXEDFONT, m_bFixedFontSize);
        GrayBySetting(menu, VXMC_FIXEDFONT, m_nMenuFixedFont);
    }
    if (m_nMenuAnnotations != kMenuHide && m_bAnnotationsInUse) {
        Check(menu, VXMC_ANNOTATIONS, m_bShowAnnotations);
        GrayBySetting(menu, VXMC_ANNOTATIONS, m_nMenuAnnotations);
    }
    if (m_nMenuTableAnnotations != kMenuHide) {
        Check(menu, VXMC_TABLEANNOTATIONS, m_bShowTableAnnotations);
        GrayBySetting(menu, VXMC_TABLEANNOTATIONS, m_nMenuTableAnnotations);
    }
    if (m_nMenuPrecision != kMenuHide) {
        CheckOneOf(menu, VXMC_PRECISION0, VXMC_PRECISION7, m_nPrecision);
        GraySubMenuBySetting(m_hMenuPrecision, m_nMenuPrecision);
    }
    if (m_nMenuDataShadows != kMenuHide) {
        CheckOneOf(menu, VXMC_SHADOWSOFF, VXMC_SHADOWS3D, m_nDataShadows);
        GraySubMenuBySetting(m_hMenuDataShadows, m_nMenuDataShadows);
    }
    if (m_nMenuBorder != kMenuHide) {
        CheckOneOf(menu, VXMC_BORDERSHADOW, VXMC_BORDERINSET, m_nBorderStyle);
        GraySubMenuBySetting(m_hMenuBorder, m_nMenuBorder);
    }
    if (m_wObjectType != VXOT_GRAPH && m_wObjectType != VXOT_SGRAPH) UpdateLegendItems();
    if (m_nMenuMaximize != kMenuHide) GrayBySetting(menu, VXMC_MAXIMIZE, m_nMenuMaximize);
    if (m_nMenuCustomize != kMenuHide && m_wObjectType != VXOT_SGRAPH3D)
        GrayBySetting(menu, VXMC_CUSTOMIZE, m_nMenuCustomize);
    if (m_nMenuExport != kMenuHide) GrayBySetting(menu, VXMC_EXPORTDIALOG, m_nMenuExport);
    if (m_nMenuHelp != kMenuHide) GrayBySetting(menu, VXMC_HELP, m_nMenuHelp);
}
