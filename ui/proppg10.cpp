/*
 * Carries rotation, shading, contour and plot style settings between a 3D chart and the page's
 * radio groups, combo and method lists. InitControls first hides or grays what the chart does not
 * offer and fills the lists, recording in m_bScatterLists which numbering their items use.
 * LoadControls and ApplyControls translate between items and styles by that flag, so they depend
 * on InitControls having run. Values go straight into the chart's settings in use, and into its
 * host set as well when it keeps no user set.
 */
#include "ui/proppg10.h"

#include <algorithm>
#include <string>

#include "charts/graph3d/sgraph3d.h"
#include "resources/general_page_templates.h"
#include "resources/string_table.h"
#include "ui/method_items.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

IMPLEMENT_DYNCREATE(Proppg10, CChartPage)

using namespace vx;
using namespace vx::page;

namespace {

constexpr WORD kPageContext = 400;
// Each group is its first control id and its number of buttons. The ids must be consecutive,
// because the checked button's offset from the first is the value stored.
constexpr RadioGroup kDetail{IDC_3D_DETAILWIREFRAME, 3};
constexpr RadioGroup kShading{IDC_3D_SHADINGWHITE, 2};
constexpr RadioGroup kContour{IDC_3D_CONTOUROFF, 5};

constexpr PageControlHelp kHelp[] = {
    {kDetail.first, kDetail.last(), 475},
    {IDC_3D_INCREMENT, IDC_3D_INCREMENT, 480},
    {kShading.first, kShading.last(), 490},
    {kContour.first, kContour.last(), 500},
    {IDC_3D_PLOTSTYLE, IDC_3D_COMPARESTYLE, 510},
};

// The increments from "15 degree" down to "-15 degree", in the order of
// their indexes.
constexpr UINT kFirstIncrementText = 62174;
// The string ids must be consecutive too: index 0 reads 62174 and index 9 reads 62183.
constexpr int kIncrementCount = 10;
constexpr size_t kMostIncrementCharacters = 80;

// Method items: the surface styles carry 25 and up, the scatter styles the
// numbers of the 2D methods Line, Points and Points+Line.
constexpr UINT kWireFrameItem = 62153, kSurfaceItem = 62154, kShadingItem = 62155, kContourItem = 62156,
               kPixelsItem = 62157;
constexpr UINT kPointsItem = 61758, kLineItem = 61756, kPointsLineItem = 61777;
constexpr int kFirstSurfaceMethod = 25, kLastSurfaceMethod = 29;
// Points (2) stores as an unknown method does: VXSS_POINT, 0.
constexpr int kLineMethod = 0, kPointsLineMethod = 17;

// The style an item stores; an unknown method stores 0.
int StyleOf(const MethodItem& item, bool scatter) {
    // The style is the offset from the first surface method, so 25 gives 0 and 29 gives 4. A
    // number outside that range falls back to 0, the same style as 25.
    if (!scatter)
        return item.number >= kFirstSurfaceMethod && item.number <= kLastSurfaceMethod
                   ? item.number - kFirstSurfaceMethod
                   : 0;
    switch (item.number) {
    case kLineMethod:
        return VXSS_LINE;
    case kPointsLineMethod:
        return VXSS_POINTSLINE;
    default:
        return VXSS_POINT;
    }
}

// Matches by style and not by list index, because methods the chart does not allow are missing
// from the list: without Points, Line is the first item. The test for a negative number is needed
// since StyleOf would turn such an item into style 0.
void SelectStyle(HWND list, int style, bool scatter) {
    SelectMethodItem(list, [&](const MethodItem& item) { return item.number >= 0 && StyleOf(item, scatter) == style; });
}

// The selected item's style; the style kept when nothing is selected.
void ReadStyle(HWND list, int& style, bool scatter) {
    const MethodItem selected = SelectedMethod(list);
    if (selected.number >= 0) style = StyleOf(selected, scatter);
}

}  // namespace

Proppg10::Proppg10() : CChartPage(kMore3DPageTemplate, kPageContext) {}

std::span<const PageControlHelp> Proppg10::ControlHelpContexts() const { return kHelp; }

// The cast is unchecked, so this page may only be given an SGraph3D, and m_pChart must be set
// before any call.
SGraph3D& Proppg10::Surface() const { return static_cast<SGraph3D&>(*m_pChart); }

// False until FillMethodLists has set m_bScatterLists, whatever the chart holds.
bool Proppg10::ComparesSubsets() const { return m_bScatterLists && Surface().m_nComparisonSubsets != 0; }

void Proppg10::ShowOptionAsMenu(int nVisibility, std::initializer_list<int> controls,
                                std::initializer_list<int> boxes) {
    ShowAsMenu(nVisibility, controls);
    // Boxes and labels change only for VXMV_HIDE; under any other visibility they are left as they
    // are.
    if (nVisibility == VXMV_HIDE) ShowControls(m_hWnd, boxes, false);
}

// In this order: a later rule may hide what an earlier one left.
void Proppg10::InitControls() {
    const SGraph3D& s = Surface();
    ShowOptionAsMenu(s.m_nMenuRotation, {kDetail.first, kDetail.first + 1, kDetail.last(), IDC_3D_INCREMENT},
                     {IDC_3D_DETAILGROUP, IDC_3D_INCREMENTLABEL});
    // The plotting method's visibility governs the shading buttons as well as both style lists.
    ShowOptionAsMenu(s.m_nMenuPlotMethod,
                     {kShading.first, kShading.last(), IDC_3D_PLOTSTYLE, IDC_3D_COMPARESTYLE},
                     {IDC_3D_SHADINGGROUP, IDC_3D_PLOTSTYLELABEL, IDC_3D_COMPARESTYLELABEL});
    ShowRangeAsMenu(m_hWnd, s.m_nMenuContour, kContour.first, kContour.last());
    if (s.m_nMenuContour == VXMV_HIDE) ShowControls(m_hWnd, {IDC_3D_CONTOURGROUP}, false);
    HideWhatTheChartOffersNot();
    FillMethodLists();
}

// Only hides, so it cannot bring back what the menu visibilities hid. The contour test relies on
// the numeric order of the VXPD_ modes: every mode from VXPD_BAR up loses the contour group.
void Proppg10::HideWhatTheChartOffersNot() {
    const SGraph3D& s = Surface();
    // Bars, host polygons and the scatter have no 2D contour.
    if (!s.m_bAllow2DContour || s.m_nPolyMode >= VXPD_BAR) {
        ShowControls(m_hWnd, {IDC_3D_CONTOURGROUP}, false);
        ShowRange(m_hWnd, kContour.first, kContour.last(), false);
    }
    if (!s.m_bAllowStyleMenu)
        ShowControls(m_hWnd, {IDC_3D_PLOTSTYLELABEL, IDC_3D_COMPARESTYLELABEL, IDC_3D_PLOTSTYLE, IDC_3D_COMPARESTYLE},
                     false);
    // A scatter also loses the first detail button; the other two stay.
    if (s.m_nPolyMode == VXPD_SCATTER)
        ShowControls(m_hWnd, {IDC_3D_SHADINGGROUP, kShading.first, kShading.last(), kDetail.first}, false);
}

void Proppg10::FillMethodLists() {
    const SGraph3D& s = Surface();
    const HWND styles = ::GetDlgItem(m_hWnd, IDC_3D_PLOTSTYLE), comparisons = ::GetDlgItem(m_hWnd, IDC_3D_COMPARESTYLE);
    // Must be set before ComparesSubsets is called below, which reads it.
    m_bScatterLists = s.m_nPolyMode == VXPD_SCATTER;
    if (m_bScatterLists) {
        for (auto [allowed, item] : {std::pair{s.m_bAllowPoint, kPointsItem}, std::pair{s.m_bAllowLine, kLineItem},
                                     std::pair{s.m_bAllowPointsLine, kPointsLineItem}}) {
            if (!allowed) continue;
            AddMethodItem(styles, item);
            AddMethodItem(comparisons, item);
        }
        if (!ComparesSubsets()) ShowControls(m_hWnd, {IDC_3D_COMPARESTYLE, IDC_3D_COMPARESTYLELABEL}, false);
        return;
    }
    // The contour and pixels methods are offered only in surface mode, even if the chart allows
    // them.
    const bool surface = s.m_nPolyMode == VXPD_SURFACE;
    for (auto [allowed, item] :
         {std::pair{bool(s.m_bAllowWireFrame), kWireFrameItem}, std::pair{bool(s.m_bAllowSurface), kSurfaceItem},
          std::pair{bool(s.m_bAllowShading), kShadingItem}, std::pair{surface && s.m_bAllowContour, kContourItem},
          std::pair{surface && s.m_bAllowPixels, kPixelsItem}})
        if (allowed) AddMethodItem(styles, item);
    ShowControls(m_hWnd, {IDC_3D_COMPARESTYLE, IDC_3D_COMPARESTYLELABEL}, false);
}

void Proppg10::LoadControls() {
    const SGraph3D& s = Surface();
    const HWND increments = ::GetDlgItem(m_hWnd, IDC_3D_INCREMENT);
    // Loading happens each time the page becomes active, so the combo is filled only while empty;
    // otherwise every visit would add the ten texts again.
    if (::SendMessage(increments, CB_GETCOUNT, 0, 0) == 0) {
        for (int i = 0; i < kIncrementCount; ++i) {
            std::string text = LoadResourceText(kFirstIncrementText + UINT(i));
            text.resize(std::min(text.size(), kMostIncrementCharacters));
            ::SendMessage(increments, CB_ADDSTRING, 0, LPARAM(text.c_str()));
        }
    }
    ::SendMessage(increments, CB_SETCURSEL, WPARAM(s.m_nRotationIncrement), 0);
    CheckRadio(m_hWnd, kDetail, s.m_nRotationDetail);
    CheckRadio(m_hWnd, kContour, s.m_n2DContour);
    CheckRadio(m_hWnd, kShading, s.m_nShadingStyle);
    SelectStyle(::GetDlgItem(m_hWnd, IDC_3D_PLOTSTYLE), s.m_nCurPlotStyle, m_bScatterLists);
    if (ComparesSubsets())
        SelectStyle(::GetDlgItem(m_hWnd, IDC_3D_COMPARESTYLE), s.m_nCurComparisonStyle, m_bScatterLists);
}

// A group showing no value, a list without a selected item and a combo
// without one keep what the chart had.
void Proppg10::ApplyControls() {
    SGraph3D& s = Surface();
    s.m_nRotationDetail = CheckedRadio(m_hWnd, kDetail, s.m_nRotationDetail);
    s.m_n2DContour = CheckedRadio(m_hWnd, kContour, s.m_n2DContour);
    // The combo index is itself the setting. CB_ERR is -1 and must not be stored as an index.
    const LRESULT increment = ::SendMessage(::GetDlgItem(m_hWnd, IDC_3D_INCREMENT), CB_GETCURSEL, 0, 0);
    if (increment != CB_ERR) s.m_nRotationIncrement = int(increment);
    s.m_nShadingStyle = CheckedRadio(m_hWnd, kShading, s.m_nShadingStyle);
    ReadStyle(::GetDlgItem(m_hWnd, IDC_3D_PLOTSTYLE), s.m_nCurPlotStyle, m_bScatterLists);
    if (ComparesSubsets()) ReadStyle(::GetDlgItem(m_hWnd, IDC_3D_COMPARESTYLE), s.m_nCurComparisonStyle, true);
    // Comes after all the writes, since it copies what is shown. Without it the common apply,
    // which puts the host set in use when there is no user set, would bring back the old values.
    if (!UserSetTarget()) s.StoreShownAsHostSet();
}
