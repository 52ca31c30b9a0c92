// The popup menu parts of the 2D graphs that the Graph and the Scientific
// Graph build, show and carry out alike: grid options, multiple axis style,
// the legend items and undo zoom.
#include <algorithm>

#include "frame/menu_items.h"
#include "graph2d/model/base_grph.h"
#include "vxgraphs_window.h"

namespace {

using vx::MenuItem;

constexpr int kMenuHide = VXMV_HIDE;
constexpr int kMenuGray = VXMV_GRAY;

constexpr MenuItem kGridLines[] = {{53042, 61999}, {53043, 62000}, {53044, 62001}, {53045, 62002}};
constexpr MenuItem kGridLineStyles[] = {{53114, 62223}, {53115, 62224}, {53116, 62225}, {53117, 62226},
                                        {53118, 62227}};
constexpr UINT kAxesGrouped = 53124;
constexpr UINT kAxesSeparated = 53125;
constexpr MenuItem kAxisStyles[] = {{kAxesGrouped, 62215}, {kAxesSeparated, 62216}};

// Legend styles: 0 and 1 rows beside the plot, 2 and 4 inside the axes,
// 3 outside them with the axes separated.
constexpr int kRowStyle = 1;
constexpr int kFirstInsideStyle = 2;
constexpr int kOutsideStyle = 3;
constexpr int kInsideStyle = 4;
constexpr int kSeparatedAxes = 1;

using vx::CommandWithin;

}  // namespace

BaseGrph::MenuChange BaseGrph::ChooseOneOf(int& value, UINT nID, UINT nFirst) {
    const int chosen = int(nID - nFirst);
    if (value == chosen) return MenuChange::kNone;
    value = chosen;
    return MenuChange::kChanged;
}

BaseGrph::MenuChange BaseGrph::Toggle(BOOL& value) {
    value = !value;
    return MenuChange::kChanged;
}

HMENU BaseGrph::CreateGridMenu() {
    const HMENU menu = ::CreatePopupMenu();
    if (m_nMenuGridInFront != kMenuHide) vx::AppendMenuItem(menu, {VXMC_GRIDINFRONT, 62039});
    if (m_nMenuExtendTicks1 != kMenuHide) vx::AppendMenuItem(menu, {VXMC_EXTENDYTICKS, 62241});
    if (m_nMenuGridInFront != kMenuHide || m_nMenuExtendTicks1 != kMenuHide) vx::AppendMenuSeparator(menu);
    vx::AppendMenuItems(menu, kGridLines);
    vx::AppendMenuSeparator(menu);
    vx::AppendMenuItems(menu, kGridLineStyles);
    return menu;
}

HMENU BaseGrph::CreateAxisStyleMenu() {
    const HMENU menu = ::CreatePopupMenu();
    vx::AppendMenuItems(menu, kAxisStyles);
    return menu;
}

void BaseGrph::AppendLegendMenu() {
    if (m_nMenuLegend == kMenuHide) {
        if (m_nMenuLegendItems != kMenuHide) vx::AppendMenuItem(m_hPopupMenu, {VXMC_SHOWLEGEND, 62219});
        return;
    }
    const int groups = m_aAxisGroups.GetSize();
    const bool severalAreas = groups > 1 || (groups == 0 && m_aSubsetsPerAxis.GetSize() > 1);
    vx::AppendMenuItem(m_hMenuLegend, {VXMC_LEGENDINSIDE, 62221});
    if (severalAreas) vx::AppendMenuItem(m_hMenuLegend, {VXMC_LEGENDOUTSIDE, 62222});
    AppendCommonSubMenu(m_hMenuLegend);
}

void BaseGrph::UpdateLegendMenuItems() {
    const HMENU menu = m_hPopupMenu;
    if (m_nMenuLegend == kMenuHide) {
        vx::UpdateToggleItem(menu, VXMC_SHOWLEGEND, m_nMenuLegendItems, m_bShowLegend);
        return;
    }
    vx::CheckOneOf(menu, VXMC_HIDELEGEND, VXMC_LEGENDOUTSIDE, -1);
    if (m_nMenuLegendItems != kMenuHide && !m_bShowLegend) {
        vx::CheckMenuCommand(menu, VXMC_HIDELEGEND, true);
    } else if (m_nLegendStyle == kFirstInsideStyle || m_nLegendStyle == kInsideStyle) {
        vx::CheckMenuCommand(menu, VXMC_LEGENDINSIDE, true);
    } else if (m_nLegendStyle == kOutsideStyle) {
        vx::CheckMenuCommand(menu, VXMC_LEGENDOUTSIDE, true);
    } else if (m_nLegendStyle == 0 || m_nLegendStyle == kRowStyle) {
        vx::CheckOneOf(menu, VXMC_LEGENDTOP, VXMC_LEGENDRIGHT, m_nLegendLocation);
    }
    GraySubMenuBySetting(m_hMenuLegend, m_nMenuLegend);
}

void BaseGrph::UpdateGridMenuItems() {
    if (m_nMenuGrid == kMenuHide) return;
    const HMENU menu = m_hPopupMenu;
    vx::UpdateChoiceSubMenu(menu, m_hMenuGrid, m_nMenuGrid, VXMC_GRIDBOTH, VXMC_GRIDNONE, m_nCurGridLines);
    vx::UpdateToggleItem(menu, VXMC_GRIDINFRONT, m_nMenuGridInFront, m_bCurGridInFront);
    vx::UpdateToggleItem(menu, VXMC_EXTENDYTICKS, m_nMenuExtendTicks1, m_abExtendYTicks[0]);
    vx::CheckOneOf(menu, VXMC_GRIDTHIN, VXMC_GRIDPIXEL, m_nGridLineStyle);
}

void BaseGrph::UpdateAxisStyleMenuItems() {
    vx::UpdateChoiceSubMenu(m_hPopupMenu, m_hMenuAxisStyle, m_nMenuAxisStyle, kAxesGrouped, kAxesSeparated,
                            m_nMultiAxisStyle);
}

// Undo Zoom can only be chosen while the chart is zoomed.
void BaseGrph::UpdateUndoZoomItem() {
    if (m_nMenuUndoZoom == kMenuHide || m_nZoomStyle == 0) return;
    const bool enabled = m_bZoomed && m_nMenuUndoZoom != kMenuGray;
    ::EnableMenuItem(m_hPopupMenu, VXMC_UNDOZOOM, enabled ? MF_ENABLED : MF_GRAYED);
}

void BaseGrph::RememberLegendStyles() {
    if (m_nSavedLegendStyle == -1)
        m_nSavedLegendStyle = m_nLegendStyle < kFirstInsideStyle ? m_nLegendStyle : kRowStyle;
    if (m_nLegendInsideStyle == -1) m_nLegendInsideStyle = m_nLegendStyle == kInsideStyle ? kInsideStyle : 0;
}

BaseGrph::MenuChange BaseGrph::ApplySharedMenuCommand(UINT nID) {
    // A legend place chosen also shows a legend that the user can hide.
    auto placeLegend = [this](int style) {
        m_nLegendStyle = style;
        if (m_nMenuLegendItems != kMenuHide) m_bShowLegend = TRUE;
        return MenuChange::kChanged;
    };
    switch (nID) {
        case VXMC_GRIDINFRONT: return Toggle(m_bCurGridInFront);
        case VXMC_HIDELEGEND:
            if (!m_bShowLegend) return MenuChange::kNone;
            m_bShowLegend = FALSE;
            return MenuChange::kChanged;
        case VXMC_LEGENDINSIDE:
            return placeLegend(m_nLegendInsideStyle == kInsideStyle ? kInsideStyle : kFirstInsideStyle);
        case VXMC_LEGENDOUTSIDE: m_nMultiAxisStyle = kSeparatedAxes; return placeLegend(kOutsideStyle);
        case VXMC_SHOWLEGEND: return Toggle(m_bShowLegend);
        case VXMC_EXTENDYTICKS:
            m_abExtendYTicks[0] = !m_abExtendYTicks[0];
            std::fill(m_abExtendYTicks.begin() + 1, m_abExtendYTicks.end(), m_abExtendYTicks[0]);
            return MenuChange::kChanged;
        default: break;
    }
    if (CommandWithin(nID, VXMC_GRIDBOTH, VXMC_GRIDNONE)) return ChooseOneOf(m_nCurGridLines, nID, VXMC_GRIDBOTH);
    if (CommandWithin(nID, VXMC_GRIDTHIN, VXMC_GRIDPIXEL)) return ChooseOneOf(m_nGridLineStyle, nID, VXMC_GRIDTHIN);
    if (CommandWithin(nID, kAxesGrouped, kAxesSeparated)) return ChooseOneOf(m_nMultiAxisStyle, nID, kAxesGrouped);
    if (CommandWithin(nID, VXMC_LEGENDTOP, VXMC_LEGENDRIGHT)) {
        m_nLegendLocation = int(nID - VXMC_LEGENDTOP);
        return placeLegend(m_nSavedLegendStyle);
    }
    return MenuChange::kNotShared;
}
