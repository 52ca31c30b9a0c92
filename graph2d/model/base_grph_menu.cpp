// The popup menu of the 2D graphs as far as the Graph and the Scientific
// Graph build, show and carry out alike: the common and host items, legend,
// method, grid options, multiple axis style, the toggles and undo zoom, and
// the end of every command that stores the settings and tells the host.
#include <algorithm>

#include "frame/menu_items.h"
#include "frame/rbase_ent_triples.h"
#include "graph2d/model/base_grph.h"
#include "graph2d/model/base_grph_triples.h"
#include "vxgraphs_window.h"

namespace {

using vx::MenuItem;

// An item set to hide is not built at all. Gray is tested here only for undo zoom; elsewhere the
// raw setting goes to the update helpers.
constexpr int kMenuHide = VXMV_HIDE;
constexpr int kMenuGray = VXMV_GRAY;

constexpr MenuItem kGridLines[] = {{53042, 61999}, {53043, 62000}, {53044, 62001}, {53045, 62002}};
constexpr MenuItem kGridLineStyles[] = {{53114, 62223}, {53115, 62224}, {53116, 62225}, {53117, 62226},
                                        {53118, 62227}};
// ChooseOneOf stores the distance from kAxesGrouped, so 53124 gives style 0 and 53125 gives style
// 1, the value of kSeparatedAxes. The two commands must stay adjacent and in this order.
constexpr UINT kAxesGrouped = 53124;
constexpr UINT kAxesSeparated = 53125;
constexpr MenuItem kAxisStyles[] = {{kAxesGrouped, 62215}, {kAxesSeparated, 62216}};

// Legend styles: 0 and 1 rows beside the plot, 2 and 4 inside the axes,
// 3 outside them with the axes separated.
constexpr int kRowStyle = 1;
// RememberLegendStyles takes every style below this one as a row style, so a new inside or outside
// style must not be numbered below 2.
constexpr int kFirstInsideStyle = 2;
constexpr int kOutsideStyle = 3;
constexpr int kInsideStyle = 4;
constexpr int kSeparatedAxes = 1;

constexpr int kCursorModesToErase[] = {4, 5, 6, 7};
constexpr int kEraseCursor = 2;

using vx::CommandWithin;

// The high-low item reads as the first axis's high-low style draws.
unsigned HighLowText(int nStyle) {
    // Styles 1 and 2 share one text. Style 0 would fall to the default text, but
    // CreatePlotMethodMenu asks only for a nonzero style.
    switch (nStyle) {
        case 1:
        case 2: return 62031;
        case 3: return 62032;
        case 4: return 62033;
        case 5: return 62034;
        default: return 62035;
    }
}

// Command 0 stands for "no X tick item": both CreateGridMenu and UpdateGridMenuItems test for it
// before they use the entry.
constexpr BaseGrph::GridMenuItems GridItemsOf(bool bExtendXTicksItem) {
    return {{VXMC_GRIDINFRONT, 62039},
            {VXMC_EXTENDYTICKS, 62241},
            bExtendXTicksItem ? MenuItem{VXMC_EXTENDXTICKS, 62244} : MenuItem{0, 0},
            kGridLines};
}
// Only the Scientific Graph builds the X tick item; marking it in the
// Graph's menu, which has no such command, changes nothing.
constexpr BaseGrph::GridMenuItems kGridItems = GridItemsOf(true);

// The high-low item follows the offered methods and depends on the first axis alone; styles set
// for other axes do not bring it up.
HMENU CreatePlotMethodMenu(const BaseGrph& g, std::span<const BaseGrph::MethodItem> methods) {
    const HMENU menu = g.CreateMethodMenu(methods);
    if (g.m_anHighLowStyle[0] != 0) vx::AppendMenuItem(menu, {VXMC_HIGHLOW, HighLowText(g.m_anHighLowStyle[0])});
    return menu;
}

bool HasComparisonSubsets(const BaseGrph& g) { return g.m_aComparisonSubsets[0].GetSize() != 0; }

// The branches must match what AppendLegendMenu built: with the legend submenu hidden there is at
// most one show/hide toggle, otherwise the hide, place and side items.
void UpdateLegendMenuItems(BaseGrph& g) {
    const HMENU menu = g.m_hPopupMenu;
    if (g.m_nMenuLegend == kMenuHide) {
        vx::UpdateToggleItem(menu, VXMC_SHOWLEGEND, g.m_nMenuLegendItems, g.m_bShowLegend);
        return;
    }
    vx::CheckOneOf(menu, VXMC_HIDELEGEND, VXMC_LEGENDOUTSIDE, -1);
    // A hidden legend takes precedence over its place, so the hide item is marked rather than the
    // place the legend would return to. This applies only where the user can hide the legend.
    if (g.m_nMenuLegendItems != kMenuHide && !g.m_bShowLegend) {
        vx::CheckMenuCommand(menu, VXMC_HIDELEGEND, true);
    } else if (g.m_nLegendStyle == kFirstInsideStyle || g.m_nLegendStyle == kInsideStyle) {
        vx::CheckMenuCommand(menu, VXMC_LEGENDINSIDE, true);
    } else if (g.m_nLegendStyle == kOutsideStyle) {
        vx::CheckMenuCommand(menu, VXMC_LEGENDOUTSIDE, true);
    } else if (g.m_nLegendStyle == 0 || g.m_nLegendStyle == kRowStyle) {
        // The location is the distance from VXMC_LEGENDTOP, the same encoding that
        // ApplySharedMenuCommand stores.
        vx::CheckOneOf(menu, VXMC_LEGENDTOP, VXMC_LEGENDRIGHT, g.m_nLegendLocation);
    }
    g.GraySubMenuBySetting(g.m_hMenuLegend, g.m_nMenuLegend);
}

}  // namespace

// Turns a command into a zero-based choice. With nFirst 53124, command 53125 stores 1. Choosing
// the value already set returns kNone, so EndMenuCommand neither stores anything nor notifies the
// host.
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

// The new value is always the opposite of the one in use, but with the host set in force it goes
// into the host value and the one in use keeps its old state. Such a setting must therefore not be
// among the triples in store.inEitherSet, or StoreMenuSettings would write the old value in use
// back over the toggled host value.
BaseGrph::MenuChange BaseGrph::ToggleInSet(BOOL& inUse, BOOL& host) const {
    (m_bNoCustomSet ? host : inUse) = !inUse;
    return MenuChange::kChanged;
}

HMENU BaseGrph::CreateGridMenu(const GridMenuItems& items) const {
    const HMENU menu = ::CreatePopupMenu();
    const bool inFront = m_nMenuGridInFront != kMenuHide;
    const bool yTicks = m_nMenuExtendTicks1 != kMenuHide;
    const bool xTicks = items.xTicks.command != 0 && m_nMenuExtendTicks2 != kMenuHide;
    if (inFront) vx::AppendMenuItem(menu, items.inFront);
    if (yTicks) vx::AppendMenuItem(menu, items.yTicks);
    if (xTicks) vx::AppendMenuItem(menu, items.xTicks);
    // The separator is added only when a toggle stands above it; otherwise the submenu would open
    // with a line.
    if (inFront || yTicks || xTicks) vx::AppendMenuSeparator(menu);
    vx::AppendMenuItems(menu, items.lines);
    vx::AppendMenuSeparator(menu);
    vx::AppendMenuItems(menu, kGridLineStyles);
    return menu;
}

// Each method's own test against this chart decides whether it appears, and the menu may come out
// empty if none is offered.
HMENU BaseGrph::CreateMethodMenu(std::span<const MethodItem> methods) const {
    const HMENU menu = ::CreatePopupMenu();
    for (const MethodItem& method : methods)
        if (method.offered(*this)) vx::AppendMenuItem(menu, method.item);
    return menu;
}

void BaseGrph::AppendLegendMenu(bool bPlaces) {
    if (m_nMenuLegend == kMenuHide) {
        if (m_nMenuLegendItems != kMenuHide) vx::AppendMenuItem(m_hPopupMenu, {VXMC_SHOWLEGEND, 62219});
        return;
    }
    if (bPlaces) {
        // The outside place needs more than one plot area. Three axis groups qualify, and so do
        // two axes without groups; one group holding four axes does not, because groups is then 1
        // and the axis count is not consulted.
        const int groups = m_aAxisGroups.GetSize();
        const bool severalAreas = groups > 1 || (groups == 0 && m_aSubsetsPerAxis.GetSize() > 1);
        vx::AppendMenuItem(m_hMenuLegend, {VXMC_LEGENDINSIDE, 62221});
        if (severalAreas) vx::AppendMenuItem(m_hMenuLegend, {VXMC_LEGENDOUTSIDE, 62222});
    }
    AppendCommonSubMenu(m_hMenuLegend);
}

void BaseGrph::UpdateGridMenuItems(const GridMenuItems& items) {
    // The toggles and line styles live inside the grid submenu, so when that is hidden there is
    // nothing to update.
    if (m_nMenuGrid == kMenuHide) return;
    const HMENU menu = m_hPopupMenu;
    vx::UpdateChoiceSubMenu(menu, m_hMenuGrid, m_nMenuGrid, VXMC_GRIDBOTH, VXMC_GRIDNONE, m_nCurGridLines);
    vx::UpdateToggleItem(menu, items.inFront.command, m_nMenuGridInFront, m_bCurGridInFront);
    // The first axis speaks for all six, as the command sets them all alike.
    vx::UpdateToggleItem(menu, items.yTicks.command, m_nMenuExtendTicks1, m_abExtendYTicks[0]);
    if (items.xTicks.command != 0)
        vx::UpdateToggleItem(menu, items.xTicks.command, m_nMenuExtendTicks2, m_bExtendXTicks);
    vx::CheckOneOf(menu, VXMC_GRIDTHIN, VXMC_GRIDPIXEL, m_nGridLineStyle);
}

void BaseGrph::UpdateComparisonItem() {
    if (HasComparisonSubsets(*this))
        vx::UpdateToggleItem(m_hPopupMenu, VXMC_COMPARISONNORMAL, m_nMenuComparison, m_bCurComparisonAsNormal);
}

void BaseGrph::UpdateUndoZoomItem() {
    // The same condition by which EndPopupMenu adds the item. An item that exists is enabled only
    // while the chart is zoomed and the host has not grayed it.
    if (m_nMenuUndoZoom == kMenuHide || m_nZoomStyle == 0) return;
    const bool enabled = m_bZoomed && m_nMenuUndoZoom != kMenuGray;
    ::EnableMenuItem(m_hPopupMenu, VXMC_UNDOZOOM, enabled ? MF_ENABLED : MF_GRAYED);
}

void BaseGrph::EraseFollowingCursor() {
    if (std::ranges::find(kCursorModesToErase, m_nCursorMode) != std::end(kCursorModesToErase))
        DrawCursor(HDC(), kEraseCursor);
}

// Used both when the submenu is built and when it is updated, so the two cannot disagree. Charts
// with several axes get no method menu.
bool BaseGrph::OffersMethodMenu() const {
    return m_nMenuPlotMethod != kMenuHide && m_bAllowMethodMenu && m_aSubsetsPerAxis.GetSize() == 1;
}

// Every submenu is attached under the condition it is built by, so none
// outlives the popup menu that destroys it.
void BaseGrph::BeginPopupMenu(const PopupMenuPlan& plan) {
    // A submenu that is not built gets a null handle, which replaces any handle left from an
    // earlier popup menu.
    m_hMenuGrid = m_nMenuGrid != kMenuHide ? CreateGridMenu(GridItemsOf(plan.bExtendXTicksItem)) : HMENU();
    m_hMenuAxisStyle = m_nMenuAxisStyle != kMenuHide ? vx::CreateMenuOf(kAxisStyles) : HMENU();
    m_hMenuPlotMethod = OffersMethodMenu() ? CreatePlotMethodMenu(*this, plan.methods) : HMENU();
    // The calls below append in display order, so moving one moves its item in the menu.
    const HMENU menu = m_hPopupMenu = ::CreatePopupMenu();
    AppendOpeningMenuItems();
    AppendLegendMenu(plan.bLegendPlaces);
    AppendCommonSubMenu(m_hMenuPrecision);
    vx::AppendSubMenu(menu, m_hMenuPlotMethod, 62036);
    AppendCommonSubMenu(m_hMenuDataShadows);
    vx::AppendSubMenu(menu, m_hMenuGrid, 62038);
    vx::AppendSubMenu(menu, m_hMenuAxisStyle, 62217);
}

// Appends to the same m_hPopupMenu that BeginPopupMenu created, so items a caller adds between the
// two calls stand between their parts.
void BaseGrph::EndPopupMenu(bool bMarkPointsItem) {
    const HMENU menu = m_hPopupMenu;
    if (m_nMenuComparison != kMenuHide && HasComparisonSubsets(*this))
        vx::AppendMenuItem(menu, {VXMC_COMPARISONNORMAL, 62043});
    if (bMarkPointsItem && m_nMenuMarkPoints != kMenuHide) vx::AppendMenuItem(menu, {VXMC_MARKPOINTS, 62044});
    if (m_nMenuTableAnnotations != kMenuHide) vx::AppendMenuItem(menu, {VXMC_TABLEANNOTATIONS, 62220});
    if (m_nMenuAnnotations != kMenuHide && m_bAnnotationsInUse) vx::AppendMenuItem(menu, {VXMC_ANNOTATIONS, 62045});
    if (m_nMenuUndoZoom != kMenuHide && m_nZoomStyle != 0) vx::AppendMenuItem(menu, {VXMC_UNDOZOOM, 62046});
    AppendClosingMenuItems();
}

// Needs the finished menu in m_hPopupMenu. Method commands count from VXMC_LINE, and
// nLastMethodItem ends the range in which the current method is marked.
void BaseGrph::UpdateSharedMenuItems(UINT nLastMethodItem) {
    EraseFollowingCursor();
    const HMENU menu = m_hPopupMenu;
    UpdateUserMenuItems();
    UpdateLegendMenuItems(*this);
    if (OffersMethodMenu())
        vx::UpdateChoiceSubMenu(menu, m_hMenuPlotMethod, m_nMenuPlotMethod, VXMC_LINE, nLastMethodItem,
                                m_anCurPlottingMethod[0]);
    UpdateGridMenuItems(kGridItems);
    UpdateComparisonItem();
    vx::UpdateToggleItem(menu, VXMC_MARKPOINTS, m_nMenuMarkPoints, m_bMarkPoints);
    vx::UpdateChoiceSubMenu(menu, m_hMenuAxisStyle, m_nMenuAxisStyle, kAxesGrouped, kAxesSeparated,
                            m_nMultiAxisStyle);
    UpdateUndoZoomItem();
}

// A value of -1 means nothing is remembered yet, so later calls keep the first result. Style 0 is
// saved as 0; style 3 saves row style 1 and inside style 0; style 4 saves row style 1 and inside
// style 4. It must run before a legend side is chosen, because that command makes the saved style
// current and would otherwise set -1.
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
            // Anything remembered other than style 4 leads to style 2.
            return placeLegend(m_nLegendInsideStyle == kInsideStyle ? kInsideStyle : kFirstInsideStyle);
        // Style 3 belongs with separated axes, so the axis style changes together with the legend.
        case VXMC_LEGENDOUTSIDE: m_nMultiAxisStyle = kSeparatedAxes; return placeLegend(kOutsideStyle);
        case VXMC_SHOWLEGEND: return Toggle(m_bShowLegend);
        case VXMC_EXTENDYTICKS:
            m_abExtendYTicks[0] = !m_abExtendYTicks[0];
            // Axes that differed are brought into line: with the first on and the rest mixed, all
            // six end up off.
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
    // Tells the caller that the command is not one of these, so that it can handle it itself.
    return MenuChange::kNotShared;
}

// The chart base's own menu values were stored by the common command
// handler before the kind's OnMenuCommand ran.  The first command that goes
// to the user set starts it from the host's selections.
void BaseGrph::StoreMenuSettings(const MenuStore& store) {
    using namespace vx::graph2d;
    const bool toHost = m_bNoCustomSet;
    vx::WriteBack<BaseGrph, int>(*this, store.inEitherSet, toHost);
    // In the user set the methods and marks are always stored; in the host set only if the
    // caller's store asks for it.
    if (store.bMethodsAndMarksInEitherSet || !toHost) {
        vx::WriteBack<BaseGrph, AxisMethods>(*this, kMethodTriples, toHost);
        vx::WriteBack<RBaseEntFields, int>(*this, vx::rbase::kOtherIntTriples, toHost);
    }
    if (toHost) {
        m_bUseCustomSet = FALSE;
        return;
    }
    vx::WriteBack<BaseGrph, int>(*this, store.inUserSetOnly, false);
    // This test must come before m_bUseCustomSet is set below. Later commands then find it set and
    // leave the user's own selections alone.
    if (!m_bUseCustomSet) {
        m_aCustomSubsetSelection.Copy(m_aSubsetSelection);
        if (store.bUserPointSelection) m_aCustomPointSelection.Copy(m_aPointSelection);
    }
    m_bUseCustomSet = m_bHasCustomSet = TRUE;
}

// Returns TRUE even when nothing changed, since the command is still handled. Only kNone is
// filtered, so a caller must deal with kNotShared first. Settings are stored before
// FinishMenuCommand runs.
BOOL BaseGrph::EndMenuCommand(MenuChange change, const MenuStore& store, UINT nCode) {
    if (change == MenuChange::kNone) return TRUE;
    StoreMenuSettings(store);
    FinishMenuCommand(nCode);
    return TRUE;
}

// The user set exists only where the host lets the user keep one: with
// m_bNoCustomSet on the T key must not find a user set to switch to.
BOOL BaseGrph::UndoZoom() {
    // Nothing goes through StoreMenuSettings here: only the zoom flag and the existence of the
    // user set change, and m_bUseCustomSet stays as it was.
    m_bZoomed = FALSE;
    if (!m_bNoCustomSet) m_bHasCustomSet = TRUE;
    FinishMenuCommand(VXWN_ZOOMOUT);
    return TRUE;
}
