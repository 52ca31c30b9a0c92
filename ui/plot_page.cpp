/*
 * Lets the user pick a plotting method per axis or, when the chart has a method array for its
 * subsets, per subset. InitControls settles which mode applies and fills the lists, and
 * LoadControls then copies the chart's per-axis values into working arrays. Axis choices change
 * those arrays and reach the chart in ApplyControls, while a subset's choice goes straight into
 * the chart's array. Since stacked and high-low methods depend on the axis, their list items are
 * removed and added again whenever another axis is shown.
 */
#include "ui/plot_page.h"

#include <string>
#include <vector>

#include "graph2d/model/base_grph.h"
#include "resources/general_page_templates.h"
#include "resources/string_table.h"
#include "ui/method_items.h"
#include "ui/page_controls.h"
#include "vxgraphs.h"

IMPLEMENT_DYNAMIC(CPlotPage, CChartPage)

using namespace vx;
using namespace vx::page;

// The buttons of axes 2 to 5 are reached by offset from the first, and kAxes spans all six, so
// their IDs must stay consecutive.
BEGIN_MESSAGE_MAP(CPlotPage, CChartPage)
    ON_BN_CLICKED(IDC_PLOT_AXIS1, OnClickedAxis1)
    ON_BN_CLICKED(IDC_PLOT_AXIS1 + 1, OnClickedAxis2)
    ON_BN_CLICKED(IDC_PLOT_AXIS1 + 2, OnClickedAxis3)
    ON_BN_CLICKED(IDC_PLOT_AXIS1 + 3, OnClickedAxis4)
    ON_BN_CLICKED(IDC_PLOT_AXIS1 + 4, OnClickedAxis5)
    ON_BN_CLICKED(IDC_PLOT_AXIS6, OnClickedAxis6)
    ON_LBN_SELCHANGE(IDC_PLOT_STYLE, OnSelChangePlotStyle)
    ON_LBN_SELCHANGE(IDC_PLOT_COMPARESTYLE, OnSelChangeComparisonStyle)
    ON_LBN_SELCHANGE(IDC_PLOT_SUBSETS, OnSelChangeSubset)
END_MESSAGE_MAP()

namespace {

constexpr WORD kPageContext = 10;
constexpr RadioGroup kAxes{IDC_PLOT_AXIS1, 6};
constexpr RadioGroup kShadows{IDC_PLOT_SHADOWSOFF, 3};
constexpr UINT kAllSubsets = 62010;

// The method-list strings.
constexpr UINT kLineItem = 61756, kBarItem = 61757, kPointsItem = 61758, kAreaItem = 61759;
constexpr UINT kAreaStackedItem = 61760, kAreaStackedPercentItem = 61761;
constexpr UINT kBarStackedItem = 61762, kBarStackedPercentItem = 61763;
constexpr UINT kBestFitLineItem = 61764, kBestFitLine2Item = 61765, kHistogramItem = 61766;
constexpr UINT kHighLowItem = 61767, kHighLowCloseItem = 61768, kOpenHighLowCloseItem = 61769;
constexpr UINT kCandleStickItem = 61770, kBestFitCurveItem = 61772, kBestFitCurve2Item = 61773;
constexpr UINT kPointsSplineItem = 61774, kSplineItem = 61775, kPointsLineItem = 61777;
constexpr UINT kHorizontalBarItem = 61778, kUndefinedItem = 62035;
constexpr UINT kHorzBarStackedItem = 62136, kHorzBarStackedPercentItem = 62137, kStepItem = 62139;
constexpr UINT kRibbonItem = 62141, kContourLinesItem = 62142, kContourColorsItem = 62143;

// High-low styles 4 and 5 draw open/high/low/close bars and candle sticks.
constexpr int kOpenHighLowCloseStyle = 4, kCandleStickStyle = 5, kHighLowCloseStyle = 3;
// The high-low variants share the method number VXPM_HIGHLOW, so the item's letter is what tells
// open/high/low/close from candle stick.
constexpr char kOpenHighLowCloseLetter = 'a', kCandleStickLetter = 'b';

constexpr PageControlHelp kHelp[] = {
    {IDC_PLOT_AXIS1, IDC_PLOT_AXIS6, 40},
    {IDC_PLOT_SUBSETS, IDC_PLOT_SUBSETS, 40},
    {IDC_PLOT_STYLE, IDC_PLOT_STYLE, 40},
    {IDC_PLOT_COMPARESTYLE, IDC_PLOT_COMPARESTYLE, 40},
    {kShadows.first, kShadows.last(), 126},
    {IDC_PLOT_MARKPOINTS, IDC_PLOT_MARKPOINTS, 40},
    {IDC_PLOT_COMPARISONASNORMAL, IDC_PLOT_COMPARISONASNORMAL, 100},
};

// This is a range test: it holds only while the VXPM_ numbers from the first bound to the second
// belong to stacked methods alone.
bool IsStackedMethod(const MethodItem& item) { return item.number >= VXPM_AREASTACKED && item.number <= VXPM_BARSTACKEDPERCENT; }
bool IsHighLowMethod(const MethodItem& item) { return item.number == VXPM_HIGHLOW; }

// The high-low items of a style; `other` for a style none of them draws.
std::vector<UINT> HighLowItems(int style, UINT other) {
    // Style 3 gives one item, while 4 and 5 both give the same pair, so the user can switch
    // between these two drawings. The callers pass different fallbacks: the first fill uses the
    // undefined item, an axis change the plain high-low item.
    switch (style) {
        case 1:
        case 2: return {kHighLowItem};
        case kHighLowCloseStyle: return {kHighLowCloseItem};
        case kOpenHighLowCloseStyle:
        case kCandleStickStyle: return {kOpenHighLowCloseItem, kCandleStickItem};
        default: return {other};
    }
}

// Method 11 stands for the variant of the axis's high-low style.
bool ShowsAxisMethod(const MethodItem& item, int method, int highLowStyle) {
    if (item.number != method) return false;
    if (method != VXPM_HIGHLOW) return true;
    // With style 5, for example, the item lettered 'a' is refused and the one lettered 'b' is
    // selected. For other styles the list holds a single high-low item, so the number is enough.
    if (highLowStyle == kOpenHighLowCloseStyle) return item.letter == kOpenHighLowCloseLetter;
    if (highLowStyle == kCandleStickStyle) return item.letter == kCandleStickLetter;
    return true;
}

// A subset's entry names the high-low variants by their own codes; an
// entry with an axis offset matches no item.
bool ShowsSubsetMethod(const MethodItem& item, int entry) {
    if (entry == VXPM_OPENHIGHLOWCLOSE) return IsHighLowMethod(item) && item.letter == kOpenHighLowCloseLetter;
    if (entry == VXPM_CANDLESTICK) return IsHighLowMethod(item) && item.letter == kCandleStickLetter;
    // High-low items are shut out here, so an entry equal to plain VXPM_HIGHLOW selects nothing.
    return !IsHighLowMethod(item) && item.number == entry;
}

}  // namespace

CPlotPage::CPlotPage() : CChartPage(kPlotPageTemplate, kPageContext) {}

std::span<const PageControlHelp> CPlotPage::ControlHelpContexts() const { return kHelp; }

BaseGrph& CPlotPage::Graph() const { return static_cast<BaseGrph&>(*m_pChart); }

void CPlotPage::InitControls() {
    NameAxisButtons();
    // The mode is settled here, before the first LoadControls reads m_bPerSubset to decide whether
    // the subset list or the axis buttons drive the method list.
    if (Graph().m_aSubsetPlottingMethod.GetSize() > 0)
        EnterPerSubsetMode();
    else
        ShowControls(m_hWnd, {IDC_PLOT_SUBSETS}, false);
    FillMethodLists();
    ShowOptionsAsMenus();
}

// An axis of the multi-axis table is named by its Y label up to "|"; a
// chart without the table works on axis 0 with every button disabled.
void CPlotPage::NameAxisButtons() {
    const BaseGrph& g = Graph();
    for (int axis = 0; axis < kAxes.count; ++axis) {
        const int button = kAxes.first + axis;
        // An axis without subsets has nothing to plot, so its button is disabled and keeps the
        // caption from the template.
        if (g.m_aSubsetsPerAxis.GetAt(axis) == 0) {
            EnableControls(m_hWnd, {button}, false);
            continue;
        }
        // "Price|USD" becomes "Price". Without a "|" find returns npos and substr keeps the whole
        // label.
        const std::string label(g.m_astrYLabel[size_t(axis)]);
        SetDlgItemText(button, label.substr(0, label.find('|')).c_str());
    }
}

void CPlotPage::EnterPerSubsetMode() {
    const BaseGrph& g = Graph();
    ShowRange(m_hWnd, kAxes.first, kAxes.last(), false);
    const HWND subsets = ::GetDlgItem(m_hWnd, IDC_PLOT_SUBSETS);
    // The list index is later used directly as the subset number, so labels must go in from subset
    // 0 upwards and the list box must not sort them.
    for (int s = 0; s < g.m_nSubsets; ++s)
        ::SendMessage(subsets, LB_ADDSTRING, 0, LPARAM(LPCSTR(g.m_aszSubsetLabels.GetLabel(s))));
    SetDlgItemText(IDC_PLOT_AXESGROUP, LoadResourceText(kAllSubsets).c_str());
    ShowControls(m_hWnd, {IDC_PLOT_COMPARESTYLEGROUP, IDC_PLOT_COMPARESTYLE}, false);
    m_bPerSubset = TRUE;
}

void CPlotPage::FillMethodLists() {
    const BaseGrph& g = Graph();
    const HWND plot = ::GetDlgItem(m_hWnd, IDC_PLOT_STYLE), comparison = ::GetDlgItem(m_hWnd, IDC_PLOT_COMPARESTYLE);
    const bool graph = g.m_wObjectType == VXOT_GRAPH;
    // Percent stacking needs both permissions. The plain stacked area item hangs on it too, as in
    // OfferStackedMethods, so with percent stacking barred the stacked bar is the only one of
    // these four vertical stacked items left.
    const bool stacking = !g.m_bNoStacking, percentStacking = stacking && !g.m_bNoPercentStacking;
    // Items are added in table order. The last flag sends an item to the comparison list as well,
    // which takes no bar, area, stacked, contour or histogram method.
    const struct {
        UINT item;
        bool offered;
        bool comparison;  // in both lists
    } items[] = {
        {kRibbonItem, g.m_bAllowRibbon != 0, true},
        {kContourLinesItem, g.m_bAllowContourLines != 0, false},
        {kContourColorsItem, g.m_bAllowContourColors != 0, false},
        {kLineItem, g.m_bAllowLine != 0, true},
        {kStepItem, g.m_bAllowStep != 0, true},
        {kBarItem, g.m_bAllowBar != 0, false},
        {kHorizontalBarItem, graph && g.m_bAllowHorizontalBar, false},
        {kHorzBarStackedItem, graph && g.m_bAllowHorzBarStacked, false},
        {kHorzBarStackedPercentItem, graph && g.m_bAllowHorzBarStacked && !g.m_bNoPercentStacking, false},
        {kPointsItem, g.m_bAllowPoints != 0, true},
        {kAreaItem, g.m_bAllowArea != 0, false},
        {kBarStackedItem, stacking, false},
        {kBarStackedPercentItem, percentStacking, false},
        {kAreaStackedItem, percentStacking && !g.m_bNoStackedArea, false},
        {kAreaStackedPercentItem, percentStacking, false},
        {kBestFitLineItem, g.m_bAllowBestFitLine != 0, true},
        {kBestFitLine2Item, graph && g.m_bAllowBestFitLine2, true},
        {kBestFitCurveItem, g.m_bAllowBestFitCurve != 0, true},
        {kBestFitCurve2Item, graph && g.m_bAllowBestFitCurve2, true},
        {kPointsLineItem, g.m_bAllowPointsLine != 0, true},
        {kPointsSplineItem, g.m_bAllowPointsSpline != 0, true},
        {kSplineItem, g.m_bAllowSpline != 0, true},
        {kHistogramItem, graph && g.m_bAllowHistogram, false},
    };
    for (const auto& item : items) {
        if (!item.offered) continue;
        AddMethodItem(plot, item.item);
        if (item.comparison) AddMethodItem(comparison, item.item);
    }
    // Axis 0 is the one LoadControls shows first. In axis mode ShowAxisMethods later replaces
    // these items for the axis chosen; in per-subset mode they stay, because ShowSubsetMethod
    // swaps only the stacked ones.
    if (const int style = g.m_anHighLowStyle[0]; style != 0)
        for (UINT item : HighLowItems(style, kUndefinedItem)) AddMethodItem(plot, item);
}

void CPlotPage::ShowOptionsAsMenus() {
    const BaseGrph& g = Graph();
    ShowGroupsAsMenu(m_hWnd, {{g.m_nMenuDataShadows, kShadows, IDC_PLOT_SHADOWSGROUP}});
    ShowAsMenu(g.m_nMenuMarkPoints, {IDC_PLOT_MARKPOINTS});
    ShowAsMenu(g.m_nMenuComparison, {IDC_PLOT_COMPARISONASNORMAL});
    if (g.m_aComparisonSubsets[0].GetSize() == 0) EnableControls(m_hWnd, {IDC_PLOT_COMPARISONASNORMAL}, false);
}

void CPlotPage::LoadControls() {
    const BaseGrph& g = Graph();
    // The copies must be filled before the lists are shown, since ShowAxisMethods selects from
    // them. Each activation reloads them from the chart.
    m_anHighLowStyle = g.m_anHighLowStyle;
    m_anPlottingMethod = g.m_anCurPlottingMethod;
    m_anComparisonMethod = g.m_anCurComparisonMethod;
    CheckRadio(m_hWnd, kAxes, 0);
    if (m_bPerSubset) {
        ::SendDlgItemMessage(m_hWnd, IDC_PLOT_SUBSETS, LB_SETCURSEL, 0, 0);
        // LB_SETCURSEL sends no LBN_SELCHANGE, so the handler does not run and the method has to
        // be shown from here.
        ShowSubsetMethod(0);
    } else {
        ShowAxisMethods(0);
    }
    CheckRadio(m_hWnd, kShadows, g.m_nDataShadows);
    // This has to follow ShowAxisMethods, which enables the comparison list for an axis with
    // comparison subsets and would undo the lock. With the axis buttons disabled too, no later
    // click on them can enable it again.
    if (!g.m_bAllowMethodMenu) {
        EnableRange(m_hWnd, kAxes.first, kAxes.last(), false);
        EnableControls(m_hWnd, {IDC_PLOT_STYLE, IDC_PLOT_COMPARESTYLE}, false);
    }
    SetCheck(m_hWnd, IDC_PLOT_COMPARISONASNORMAL, g.m_bCurComparisonAsNormal);
    SetCheck(m_hWnd, IDC_PLOT_MARKPOINTS, g.m_bMarkPoints);
}

// Graph only: the stacked methods are drawn on one axis.
void CPlotPage::OfferStackedMethods(bool offered) {
    const BaseGrph& g = Graph();
    if (g.m_wObjectType != VXOT_GRAPH) return;
    const HWND plot = ::GetDlgItem(m_hWnd, IDC_PLOT_STYLE);
    // Deleting repeats until a pass removes nothing. Clearing the old items before adding any
    // keeps the stacked methods from appearing twice when the user moves between axes.
    while (DeleteMethodItems(plot, IsStackedMethod) > 0) {
    }
    if (!offered || g.m_bNoStacking) return;
    AddMethodItem(plot, kBarStackedItem);
    // Without percent stacking only the stacked bar comes back, the same result as the table in
    // FillMethodLists.
    if (g.m_bNoPercentStacking) return;
    if (!g.m_bNoStackedArea) AddMethodItem(plot, kAreaStackedItem);
    AddMethodItem(plot, kAreaStackedPercentItem);
    AddMethodItem(plot, kBarStackedPercentItem);
}

void CPlotPage::ShowAxisMethods(int nAxis) {
    // The axis number indexes six-element arrays, so anything outside 0 to 5 is turned away first.
    if (nAxis < 0 || nAxis >= kAxes.count) return;
    const BaseGrph& g = Graph();
    const HWND plot = ::GetDlgItem(m_hWnd, IDC_PLOT_STYLE), comparison = ::GetDlgItem(m_hWnd, IDC_PLOT_COMPARESTYLE);
    const size_t a = size_t(nAxis);
    // Of the axes, only the chart's percent axis gets the stacked methods. This and the high-low
    // exchange below must come before the selection, which can only find items already in the
    // list.
    OfferStackedMethods(nAxis == g.m_nPercentAxis);
    while (DeleteMethodItems(plot, IsHighLowMethod) > 0) {
    }
    const int style = g.m_anHighLowStyle[a];
    if (style != 0)
        for (UINT item : HighLowItems(style, kHighLowItem)) AddMethodItem(plot, item);
    SelectMethodItem(plot, [&](const MethodItem& item) { return ShowsAxisMethod(item, m_anPlottingMethod[a], style); });
    // An axis without comparison subsets has its comparison list disabled, and its working
    // comparison method is left as it was.
    const bool comparisons = g.m_aComparisonSubsets[a].GetSize() > 0;
    ::EnableWindow(comparison, comparisons);
    if (comparisons)
        SelectMethodItem(comparison, [&](const MethodItem& item) { return item.number == m_anComparisonMethod[a]; });
}

void CPlotPage::ShowSubsetMethod(int nSubset) {
    const int entry = int(Graph().m_aSubsetPlottingMethod.GetAt(nSubset));
    // The stacked items have to be present before a stacked entry can be selected. For a subset
    // with any other method they are taken out of a Graph's list.
    OfferStackedMethods(entry >= VXPM_AREASTACKED && entry <= VXPM_BARSTACKEDPERCENT);
    SelectMethodItem(::GetDlgItem(m_hWnd, IDC_PLOT_STYLE),
                     [entry](const MethodItem& item) { return ShowsSubsetMethod(item, entry); });
}

int CPlotPage::CheckedAxis() const { return CheckedRadio(m_hWnd, kAxes, 0); }

// A subset takes its method at once, the high-low variants by their own
// codes; an axis's choice waits in the working copies for the apply.
void CPlotPage::OnSelChangePlotStyle() {
    const MethodItem chosen = SelectedMethod(::GetDlgItem(m_hWnd, IDC_PLOT_STYLE));
    // A negative number means that no method is selected, and it must not reach the arrays.
    if (chosen.number < 0) return;
    BaseGrph& g = Graph();
    if (m_bPerSubset) {
        const int subset = int(::SendDlgItemMessage(m_hWnd, IDC_PLOT_SUBSETS, LB_GETCURSEL, 0, 0));
        int entry = chosen.number;
        // Example: the item lettered 'b' is stored as VXPM_CANDLESTICK, not VXPM_HIGHLOW, which is
        // the form ShowsSubsetMethod looks for. A high-low item with neither letter has no subset
        // code, so nothing is stored.
        if (IsHighLowMethod(chosen)) {
            if (chosen.letter == kOpenHighLowCloseLetter)
                entry = VXPM_OPENHIGHLOWCLOSE;
            else if (chosen.letter == kCandleStickLetter)
                entry = VXPM_CANDLESTICK;
            else
                return;
        }
        // LB_GETCURSEL gives LB_ERR, which is -1, when no subset is selected.
        if (subset >= 0) g.m_aSubsetPlottingMethod.SetAt(subset, UINT(entry));
        return;
    }
    const size_t axis = size_t(CheckedAxis());
    m_anPlottingMethod[axis] = chosen.number;
    // Choosing candle stick on an axis of style 4 leaves the method at VXPM_HIGHLOW and turns the
    // working style into 5. An axis whose style is 0 keeps 0.
    if (!IsHighLowMethod(chosen) || g.m_anHighLowStyle[axis] == 0) return;
    if (chosen.letter == kOpenHighLowCloseLetter) m_anHighLowStyle[axis] = kOpenHighLowCloseStyle;
    if (chosen.letter == kCandleStickLetter) m_anHighLowStyle[axis] = kCandleStickStyle;
}

void CPlotPage::OnSelChangeComparisonStyle() {
    const MethodItem chosen = SelectedMethod(::GetDlgItem(m_hWnd, IDC_PLOT_COMPARESTYLE));
    if (chosen.number >= 0) m_anComparisonMethod[size_t(CheckedAxis())] = chosen.number;
}

void CPlotPage::OnSelChangeSubset() {
    const int subset = int(::SendDlgItemMessage(m_hWnd, IDC_PLOT_SUBSETS, LB_GETCURSEL, 0, 0));
    if (subset >= 0) ShowSubsetMethod(subset);
}

// The high-low styles are the host's alone: a user set keeps none.
void CPlotPage::ApplyControls() {
    BaseGrph& g = Graph();
    WriteChoice(kShadows, g.m_nDataShadowsOrig, g.m_nDataShadowsCustom, g.m_nDataShadows);
    WriteSetting(g.m_bComparisonAsNormal, g.m_bCustomComparisonAsNormal, g.m_bCurComparisonAsNormal,
                 Checked(m_hWnd, IDC_PLOT_COMPARISONASNORMAL));
    WriteSetting(g.m_bMarkPointsOrig, g.m_bMarkPointsCustom, g.m_bMarkPoints, Checked(m_hWnd, IDC_PLOT_MARKPOINTS));
    // The arrays are written whole, so axes the user did not visit get back the values
    // LoadControls copied.
    WriteSetting(g.m_anPlottingMethod, g.m_anCustomPlottingMethod, g.m_anCurPlottingMethod, m_anPlottingMethod);
    WriteSetting(g.m_anComparisonMethod, g.m_anCustomComparisonMethod, g.m_anCurComparisonMethod,
                 m_anComparisonMethod);
    if (!UserSetTarget()) g.m_anHighLowStyle = m_anHighLowStyle;
}
