/*
 * Shows a chart's seven colour attributes for editing and writes them back. Loading copies the
 * colour record in use into m_acrAttributes; a swatch pick then replaces the attribute whose
 * button is checked, and ApplyNow puts all seven back and redraws the chart. A quick style runs
 * the other way: the chart applies it, the page reads the host colours into its attributes and
 * then applies those. The palette's own colours go back to the chart in ApplyControls.
 */
#include "ui/color_page.h"

#include "charts/graph3d/sgraph3d.h"
#include "charts/pie/pie_chart.h"
#include "frame/rbase_ent.h"
#include "resources/dialog_templates.h"
#include "resources/string_table.h"
#include "vxgraphs.h"

IMPLEMENT_DYNAMIC(CColorPage, CChartPage)

BEGIN_MESSAGE_MAP(CColorPage, CChartPage)
    ON_MESSAGE(VXWM_COLORPICKED, OnColorPicked)
    ON_COMMAND_RANGE(vx::IDC_COLOR_DESKFORE, vx::IDC_COLOR_TABLEBACK, OnClickedAttribute)
    ON_COMMAND_RANGE(vx::IDC_COLOR_QUICKSTYLE1, vx::IDC_COLOR_QUICKSTYLE12, OnClickedQuickStyle)
    ON_BN_CLICKED(vx::IDC_COLOR_BITMAPGRADIENT, OnClickedBitmapGradient)
END_MESSAGE_MAP()

namespace {

using namespace vx;
using ColorRecord = std::array<COLORREF, CColorPage::kAttributes>;

// The chart's colour records start with the desk background; the page's
// attributes with the desk foreground.
constexpr int kRecordOfAttribute[CColorPage::kAttributes] = {1, 0, 2, 3, 4, 5, 6};
// Places in m_acrAttributes that otherwise belong to the table foreground and background; a 3D
// surface graph uses the same two buttons for its floor and walls.
constexpr int kFloorAttribute = 5, kWallsAttribute = 6;
// A button's id less this base is its quick style number, counted from 1: the third button,
// IDC_COLOR_QUICKSTYLE1 + 2, gives style 3.
constexpr int kQuickStyleBase = IDC_COLOR_QUICKSTYLE1 - 1;
constexpr int kQuickStylesPerColumn = 4;
// Inset, Shadow, Line, No Border down each column.
constexpr unsigned kQuickStyleTexts[kQuickStylesPerColumn] = {62247, 62248, 62250, 62249};
constexpr unsigned kFloorText = 62201, kWallsText = 62202, kBitmapGradientText = 62243;
struct Caption {
    int id;
    unsigned text;
};
constexpr Caption kColumnHeads[] = {
    {IDC_COLOR_LIGHTHEAD, 62253}, {IDC_COLOR_MEDIUMHEAD, 62252}, {IDC_COLOR_DARKHEAD, 62251}};

// Returns a reference into the chart, so a write through it changes the colours in use directly.
// Any viewing style other than VXVS_COLOR works on the mono record.
ColorRecord& RecordInUse(RBaseEnt& chart) {
    return chart.m_nViewingStyle == VXVS_COLOR ? chart.m_acrColorWork : chart.m_acrMonoWork;
}

}  // namespace

CColorPage::CColorPage(const RBaseEnt& chart)
    : CChartPage(kColorPageTemplate, HelpContextOf(chart, {120, 290, 210, 518})) {}

bool CColorPage::Is3D() const { return m_pChart->m_wObjectType == VXOT_SGRAPH3D; }

void CColorPage::InitControls() {
    m_palette.Attach(this, m_pChart->m_acrSwatchColors);
    // Only the Graph has a data table; the 3D surface graph's last two
    // attributes are its floor and walls.
    if (m_pChart->m_wObjectType != VXOT_GRAPH && !Is3D())
        for (int id : {IDC_COLOR_TABLEFORE, IDC_COLOR_TABLEBACK}) ::EnableWindow(::GetDlgItem(m_hWnd, id), FALSE);
    SetCaptions();
    ShowQuickStylesAsMenu();
}

void CColorPage::SetCaptions() {
    if (Is3D()) {
        SetDlgItemText(IDC_COLOR_TABLEFORE, LoadResourceText(kFloorText).c_str());
        SetDlgItemText(IDC_COLOR_TABLEBACK, LoadResourceText(kWallsText).c_str());
    }
    SetDlgItemText(IDC_COLOR_BITMAPGRADIENT, LoadResourceText(kBitmapGradientText).c_str());
    for (const Caption& head : kColumnHeads) SetDlgItemText(head.id, LoadResourceText(head.text).c_str());
    for (int id = IDC_COLOR_QUICKSTYLE1; id <= IDC_COLOR_QUICKSTYLE12; ++id) {
        // The ids run down the columns, so the remainder is the row: the sixth button has offset
        // 5, and 5 % 4 = 1 picks the second text, as offsets 1 and 9 do.
        const unsigned text = kQuickStyleTexts[(id - IDC_COLOR_QUICKSTYLE1) % kQuickStylesPerColumn];
        SetDlgItemText(id, LoadResourceText(text).c_str());
    }
}

// The quick styles' menu setting; the switch beside them stays usable
// while its own menu item is shown.
void CColorPage::ShowQuickStylesAsMenu() {
    const int visibility = m_pChart->m_nMenuQuickStyles;
    for (int id = IDC_COLOR_QUICKSTYLE1; id <= IDC_COLOR_QUICKSTYLE12; ++id) ShowAsMenu(visibility, {id});
    if (visibility == VXMV_HIDE) ShowAsMenu(VXMV_HIDE, {IDC_COLOR_BITMAPGRADIENT, IDC_COLOR_QUICKSTYLEGROUP});
    if (visibility == VXMV_GRAY)
        ShowAsMenu(m_pChart->m_nMenuBitmapGradient != VXMV_HIDE ? VXMV_GRAY : VXMV_HIDE, {IDC_COLOR_BITMAPGRADIENT});
}

void CColorPage::LoadControls() {
    RBaseEnt& chart = *m_pChart;
    CheckDlgButton(IDC_COLOR_BITMAPGRADIENT, chart.m_bBitmapGradients ? BST_CHECKED : BST_UNCHECKED);
    // A style outside this range would turn into the id of some other control, so no style button
    // is checked for it.
    if (chart.m_nQuickStyle > VXQS_NONE && chart.m_nQuickStyle <= VXQS_DARKNOBORDER)
        CheckRadioButton(IDC_COLOR_QUICKSTYLE1, IDC_COLOR_QUICKSTYLE12, kQuickStyleBase + chart.m_nQuickStyle);
    // Must come before SelectAttribute below, which takes the colour to look for from
    // m_acrAttributes.
    LoadAttributes(RecordInUse(chart));
    CheckRadioButton(IDC_COLOR_DESKFORE, IDC_COLOR_TABLEBACK, IDC_COLOR_DESKFORE);
    SelectAttribute(IDC_COLOR_DESKFORE);
}

// The first two attributes change places with the record: attribute 0 comes from record[1] and
// attribute 1 from record[0], while from 2 on the places agree. For a 3D surface graph the last
// two are loaded too and then replaced by the floor and wall colours.
void CColorPage::LoadAttributes(const ColorRecord& record) {
    for (int i = 0; i < kAttributes; ++i) m_acrAttributes[size_t(i)] = record[size_t(kRecordOfAttribute[i])];
    if (!Is3D()) return;
    // The cast has no run-time check; it rests on Is3D having matched the object type.
    const auto& graph = static_cast<const SGraph3D&>(*m_pChart);
    m_acrAttributes[kFloorAttribute] = graph.m_crFloor;
    m_acrAttributes[kWallsAttribute] = graph.m_crWalls;
}

void CColorPage::SelectSwatch(int nId) { m_palette.Select(nId); }

// The button's distance from the first one is the index, so nId has to be one of the seven
// attribute buttons.
void CColorPage::SelectAttribute(int nId) { m_palette.SelectColor(m_acrAttributes[size_t(nId - IDC_COLOR_DESKFORE)]); }

// The pick goes into the set the page writes: the user set while the chart
// keeps one, so the host's colours stay for "Original".
LRESULT CColorPage::OnColorPicked(WPARAM wParam, LPARAM) {
    const int id = int(wParam);
    // The id comes in with a message and is used to reach into the palette, so an id that is not a
    // swatch's ends here.
    if (!SwatchPalette::Holds(id)) return 0;
    SelectSwatch(id);
    // The attribute buttons form one radio group, so the first checked one is the attribute being
    // coloured. With none checked no attribute changes, but the page is still applied.
    for (int button = IDC_COLOR_DESKFORE; button <= IDC_COLOR_TABLEBACK; ++button) {
        if (IsDlgButtonChecked(button) != BST_CHECKED) continue;
        m_acrAttributes[size_t(button - IDC_COLOR_DESKFORE)] = m_palette.Swatch(id).m_crColor;
        m_palette.Swatch(id).Invalidate(TRUE);
        break;
    }
    ApplyNow();
    return 0;
}

void CColorPage::OnClickedAttribute(UINT nId) { SelectAttribute(int(nId)); }

void CColorPage::OnClickedQuickStyle(UINT nId) {
    m_pChart->ApplyQuickStyle(int(nId) - kQuickStyleBase);
    ShowQuickStyle();
}

void CColorPage::OnClickedBitmapGradient() {
    const UINT state = IsDlgButtonChecked(IDC_COLOR_BITMAPGRADIENT);
    // Any other button state, such as indeterminate, leaves the chart as it is.
    if (state != BST_CHECKED && state != BST_UNCHECKED) return;
    m_pChart->m_bBitmapGradients = state == BST_CHECKED;
    // The current style is applied again after the flag is set, so that it runs with the new
    // setting.
    m_pChart->ApplyQuickStyle(m_pChart->m_nQuickStyle);
    ShowQuickStyle();
}

// A quick style writes the host colours: the page takes them as its
// attributes and shows them.
void CColorPage::ShowQuickStyle() {
    LoadAttributes(m_pChart->m_acrColorOrig);
    ApplyNow();
}

void CColorPage::PutAttributesInUse() {
    RBaseEnt& chart = *m_pChart;
    ColorRecord& inUse = RecordInUse(chart);
    // The table of LoadAttributes used the other way round: attribute 0 goes to record entry 1 and
    // attribute 1 to entry 0.
    for (int i = 0; i < kAttributes; ++i) inUse[size_t(kRecordOfAttribute[i])] = m_acrAttributes[size_t(i)];
    if (Is3D()) {
        auto& graph = static_cast<SGraph3D&>(chart);
        graph.m_crFloor = m_acrAttributes[kFloorAttribute];
        graph.m_crWalls = m_acrAttributes[kWallsAttribute];
    }
    // The pie's own user values follow what it shows, as the sheet's other
    // pages leave them.
    if (auto* pie = dynamic_cast<PieChart*>(&chart)) {
        pie->m_nCustomDataLabelType = pie->m_nCurDataLabelType;
        pie->m_nCustomGroupPercent = pie->m_nCurGroupPercent;
        pie->m_nCustomSliceMode = pie->m_nCurSliceMode;
    }
    if (UserSetTarget()) return;  // the page's apply stores the user set
    // Both records are copied, not just the one edited, so the host's mono and colour sets each
    // end up equal to the set in use.
    chart.m_acrMonoOrig = chart.m_acrMonoWork;
    chart.m_acrColorOrig = chart.m_acrColorWork;
}

// The order counts: the attributes reach the colours in use before the user set is stored, and the
// redraw comes last so that it shows them.
void CColorPage::ApplyNow() {
    PutAttributesInUse();
    if (UserSetTarget()) m_pChart->StoreShownAsUserSet(false, false);
    m_bChanged = FALSE;
    RedrawChart();
}

// Unlike ApplyNow this neither stores the user set nor redraws; it only hands the values to the
// chart.
void CColorPage::ApplyControls() {
    m_pChart->m_acrSwatchColors = m_palette.CurrentColors();
    PutAttributesInUse();
}
