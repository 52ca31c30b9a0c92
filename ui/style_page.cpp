/*
 * Subset colours, point types and line types are edited in copies that InitControls takes from the
 * chart, and the row selected in the list says which entry the controls show and change. An edit
 * goes into its copy, then ApplyNow writes all three arrays back and redraws. On a 3D surface
 * graph a row may instead stand for a colour held by the graph itself; RoleColor finds it and
 * StoreColor writes it there directly.
 */
#include "ui/style_page.h"

#include <cstdlib>
#include <vector>

#include "charts/graph3d/sgraph3d.h"
#include "frame/rbase_ent.h"
#include "platform/afx/wnd/data_exchange.h"
#include "resources/dialog_templates.h"
#include "resources/string_table.h"
#include "vxgraphs.h"

IMPLEMENT_DYNAMIC(CProppg11, CChartPage)

BEGIN_MESSAGE_MAP(CProppg11, CChartPage)
    ON_MESSAGE(VXWM_COLORPICKED, OnColorPicked)
    ON_LBN_SELCHANGE(vx::IDC_STYLE_SUBSETS, OnSelChangeSubset)
    ON_CBN_SELCHANGE(vx::IDC_STYLE_POINTTYPE, OnSelChangePointType)
    ON_CBN_SELCHANGE(vx::IDC_STYLE_LINETYPE, OnSelChangeLineType)
END_MESSAGE_MAP()

namespace {

using namespace vx;

constexpr unsigned kWireFrameText = 62158, kSolidText = 62159, kPixelText = 62160;
// RGB() leaves the top byte zero, so no picked colour made with it can equal this mark.
constexpr COLORREF kSubsetColor = COLORREF(-1);  // a 3D role drawn in the subset colour
constexpr int kTypeControls[] = {IDC_STYLE_POINTTYPE, IDC_STYLE_LINETYPE, IDC_STYLE_POINTTYPELABEL,
                                 IDC_STYLE_LINETYPELABEL};

// The colour roles a surface plotting style lists.
std::vector<unsigned> RoleTexts(int nPlotStyle) {
    // The order is binding: RoleColor takes row 0 of VXPS_SURFACE as m_crSurface and row 1 as
    // m_crSurfaceLines. VXPS_CONTOUR does not reach this switch, because AddItems lists subset
    // labels for it.
    switch (nPlotStyle) {
        case VXPS_SURFACE: return {kSolidText, kWireFrameText};
        case VXPS_SHADING: return {kSolidText};
        case VXPS_PIXELS: return {kPixelText};
        default: return {kWireFrameText};
    }
}

}  // namespace

CProppg11::CProppg11(const RBaseEnt& chart)
    : CChartPage(kStylePageTemplate, HelpContextOf(chart, {121, 291, 211, 520})) {}

// Only the list is bound here, and it must be bound before InitControls fills it; InitControls
// attaches the combos and swatches itself.
void CProppg11::DoDataExchange(CDataExchange* pDX) {
    CChartPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STYLE_SUBSETS, m_subsetList);
}

SGraph3D* CProppg11::ColourRoles() const {
    auto* graph = dynamic_cast<SGraph3D*>(m_pChart);
    return graph && graph->m_nPolyMode != VXPD_SCATTER ? graph : nullptr;
}

// The lists and the items are made once, from the chart as it is now.
void CProppg11::InitControls() {
    RBaseEnt& chart = *m_pChart;
    m_pointTypes.SubclassOnto(IDC_STYLE_POINTTYPE, this);
    m_lineTypes.SubclassDlgItem(IDC_STYLE_LINETYPE, this);
    m_palette.Attach(this, chart.m_acrSwatchColors2);
    m_subsetList.ResetContent();
    m_aColors.Copy(chart.m_acrSubsetColors);
    m_aPointTypes.Copy(chart.m_anSubsetPointTypes);
    m_aLineTypes.Copy(chart.m_anSubsetLineTypes);
    AddItems();
    // Colour roles have no point or line type, so the type controls are hidden and the combos are
    // left unfilled.
    if (ColourRoles()) {
        for (int id : kTypeControls) ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_HIDE);
        return;
    }
    // The type number itself travels in place of a string pointer, so it must not be read as text.
    // Adding from 0 upwards makes position equal type, which ShowItem and OnSelChangePointType
    // rely on.
    for (int type = 0; type < CPointTypeCombo::kPointTypes; ++type) m_pointTypes.AddString(LPCTSTR(intptr_t(type)));
    m_lineTypes.FillLineTypes();
    m_lineTypes.SetCurSel(0);
    if (chart.m_wObjectType == VXOT_PIECHART)
        for (int id : kTypeControls) ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_HIDE);
}

void CProppg11::AddLabels(const NCLabelArray& labels, int nCount) {
    for (int i = 0; i < nCount; ++i) m_subsetList.AddString(labels.GetLabel(i));
    m_nItems += nCount;
}

// Slices, subsets, or the colour roles of the surface's plotting style.
void CProppg11::AddItems() {
    const RBaseEnt& chart = *m_pChart;
    const SGraph3D* roles = ColourRoles();
    if (chart.m_wObjectType == VXOT_PIECHART) return AddLabels(chart.m_aszPointLabels, chart.m_nPoints);
    if (!roles || roles->m_nCurPlotStyle == VXPS_CONTOUR) return AddLabels(chart.m_aszSubsetLabels, chart.m_nSubsets);
    for (unsigned text : RoleTexts(roles->m_nCurPlotStyle)) {
        m_subsetList.AddString(LoadResourceText(text).c_str());
        ++m_nItems;
    }
}

// The pointer leads into the graph, so StoreColor can both test the colour and overwrite it. The
// single-row styles ignore n.
COLORREF* CProppg11::RoleColor(int n) const {
    SGraph3D* roles = ColourRoles();
    if (!roles) return nullptr;
    switch (roles->m_nCurPlotStyle) {
        case VXPS_WIREFRAME:
        case VXPS_PIXELS: return &roles->m_crWireFrame;
        case VXPS_SURFACE: return n == 0 ? &roles->m_crSurface : n == 1 ? &roles->m_crSurfaceLines : nullptr;
        case VXPS_SHADING: return n == 0 ? &roles->m_crSurface : nullptr;
        default: return nullptr;
    }
}

// For example, a wireframe whose m_crWireFrame is kSubsetColor shows m_aColors[0] for row 0; with
// any other value it shows m_crWireFrame.
COLORREF CProppg11::ColorOf(int n) const {
    const COLORREF* role = RoleColor(n);
    return role && *role != kSubsetColor ? *role : m_aColors.GetAt(n);
}

// The colour is stored even while a combo has no window; only the repaint needs the handle.
void CProppg11::SetTypeColors(COLORREF crColor) {
    m_pointTypes.m_crColor = m_lineTypes.m_crColor = crColor;
    if (m_pointTypes.GetSafeHwnd()) m_pointTypes.Invalidate(TRUE);
    if (m_lineTypes.GetSafeHwnd()) m_lineTypes.Invalidate(TRUE);
}

void CProppg11::ShowItem(int n) {
    const COLORREF color = ColorOf(n);
    SetTypeColors(color);
    m_palette.SelectColor(color);
    m_pointTypes.SetCurSel(int(m_aPointTypes.GetAt(n)));
    // Unlike point types, a line type number is not used as a list position, so PositionOf
    // converts it.
    m_lineTypes.SetCurSel(CLineTypeCombo::PositionOf(int(m_aLineTypes.GetAt(n))));
}

void CProppg11::LoadControls() {
    // SetCurSel sends no LBN_SELCHANGE, so the first item has to be shown explicitly.
    m_subsetList.SetCurSel(0);
    ShowItem(0);
}

void CProppg11::OnSelChangeSubset() { ShowItem(m_subsetList.GetCurSel()); }

// A role in its own colour takes the pick; one drawn in the subset colour
// gives it to the subset.  The solid surface's colour is also the default
// of the host's polygons.
void CProppg11::StoreColor(int n, COLORREF crColor) {
    COLORREF* role = RoleColor(n);
    if (!role || *role == kSubsetColor) return m_aColors.SetAt(n, crColor);
    *role = crColor;
    // Not null here: RoleColor returned a pointer, which it does only when ColourRoles finds a
    // graph.
    SGraph3D* roles = ColourRoles();
    if (role == &roles->m_crSurface && roles->m_pPolygons) roles->m_pPolygons->m_crDefault = crColor;
}

LRESULT CProppg11::OnColorPicked(WPARAM wParam, LPARAM) {
    const int id = int(wParam);
    // Swatch() indexes its array without a range check, so foreign ids must be turned away first.
    if (!SwatchPalette::Holds(id)) return 1;
    m_palette.Select(id);
    const int item = m_subsetList.GetCurSel();
    // With no row selected the mark still moves to the picked swatch, but no colour is stored.
    if (item != LB_ERR) {
        const COLORREF color = m_palette.Swatch(id).m_crColor;
        StoreColor(item, color);
        SetTypeColors(color);
    }
    ApplyNow();
    return 0;
}

void CProppg11::OnSelChangePointType() {
    m_aPointTypes.SetAt(m_subsetList.GetCurSel(), UINT(m_pointTypes.GetCurSel()));
    ApplyNow();
}

void CProppg11::OnSelChangeLineType() {
    const int selected = m_lineTypes.GetCurSel();
    if (selected != CB_ERR) {
        CString text;
        m_lineTypes.GetLBText(selected, text);
        // The stored type is the number at the start of the item's text, not its position: atoi
        // stops at the first character that is not a digit.
        m_aLineTypes.SetAt(m_subsetList.GetCurSel(), UINT(std::atoi(text)));
    }
    ApplyNow();
}

// Role colours are absent here because StoreColor has already put them in the graph.
void CProppg11::WriteLists() {
    RBaseEnt& chart = *m_pChart;
    chart.m_acrSubsetColors.Copy(m_aColors);
    chart.m_anSubsetPointTypes.Copy(m_aPointTypes);
    chart.m_anSubsetLineTypes.Copy(m_aLineTypes);
}

void CProppg11::ApplyNow() {
    WriteLists();
    RedrawChart();
}

// The swatch colours go back to the chart only here; ApplyNow leaves them out.
void CProppg11::ApplyControls() {
    WriteLists();
    m_pChart->m_acrSwatchColors2 = m_palette.CurrentColors();
}
