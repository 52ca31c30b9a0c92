#include "ui/prop_sheet.h"

#include "frame/handle_maps.h"
#include "frame/library_state.h"
#include "frame/rbase_ent.h"

IMPLEMENT_DYNAMIC(CPropSheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CPropSheet, CPropertySheet)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

constexpr UINT kButtonHelpContext = 310;

struct HelpEntry {
    int controlId;  // 0: the sheet itself
    bool byChartKind;
};
constexpr HelpEntry kHelpEntries[] = {{0, true}, {IDOK, false}, {IDCANCEL, false}, {ID_HELP, true}};

HWND HelpWindow(HWND sheet, const HelpEntry& entry) {
    return entry.controlId == 0 ? sheet : ::GetDlgItem(sheet, entry.controlId);
}

}  // namespace

// The caption is one blank until the sheet names the chart.
CPropSheet::CPropSheet(CWnd* pParentWnd, RBaseEnt* pChart, UINT iSelectPage)
    : CPropertySheet(" ", pParentWnd, iSelectPage), m_pChart(pChart) {}

int CPropSheet::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CPropertySheet::OnCreate(lpCreateStruct) == -1) return -1;
    if (!dllHelpContextMap) return 0;
    const UINT chartContext = vx::ChartHelpContext(m_pChart->m_wObjectType);
    for (const HelpEntry& entry : kHelpEntries)
        if (const HWND window = HelpWindow(m_hWnd, entry))
            dllHelpContextMap->SetAt(window, entry.byChartKind ? chartContext : kButtonHelpContext);
    return 0;
}

void CPropSheet::OnDestroy() {
    if (dllHelpContextMap)
        for (const HelpEntry& entry : kHelpEntries)
            if (const HWND window = HelpWindow(m_hWnd, entry)) dllHelpContextMap->RemoveKey(window);
    CPropertySheet::OnDestroy();
}
