// The customization sheet: a property sheet with the pages that the page
// rule gives the chart, opened at a 0-based page index, and a row of seven
// buttons: OK, Cancel, Apply Now, Help and the sheet's own "Original",
// "Export..." and "Maximize...".  Run modally it ends with one of them and
// the chart acts on that; modeless, the sheet acts on its buttons itself,
// closes by posting WM_CLOSE and is kept by the chart until its next launch.
#pragma once

#include <memory>
#include <vector>

#include "platform/afx/wnd/property_sheet.h"

class CChartPage;
class RBaseEnt;

// The sheet's own results beside OK and Cancel.
inline constexpr int IDC_SHEET_EXPORT = 1015;
inline constexpr int IDC_SHEET_MAXIMIZE = 1016;
inline constexpr int IDC_SHEET_ORIGINAL = 1109;

class CPropSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CPropSheet)
public:
    // pParentWnd owns the sheet; pChart is the chart customized, not owned.
    CPropSheet(CWnd* pParentWnd, RBaseEnt* pChart, UINT iSelectPage);
    ~CPropSheet() override;

    // The hook this sheet installed, null when none is.
    HHOOK KeyboardHook() const { return m_hKeyboardHook; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnClose();
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    afx_msg void OnOK();
    afx_msg void OnCancel();
    afx_msg void OnApplyNow();
    afx_msg void OnHelp();
    afx_msg void OnClickedOriginal();
    afx_msg void OnClickedExport();
    afx_msg void OnClickedMaximize();

private:
    void AddRulePages();
    void LayOutButtonRow();
    void AddHelpContext(HWND window, UINT context);
    void RegisterHelpContexts();
    void RemoveHelpContexts();
    void SetChartCaption();
    void HideButtonsNotOffered();
    // The active page writes its controls into the chart (its OnKillActive);
    // the buttons go on whatever it returns.
    void ApplyActivePage();
    // A modal sheet ends with nResult; a modeless one posts its closing and
    // the chart acts on the button.
    void Finish(int nResult);
    bool Modeless() const { return !m_bRunningModal; }

    RBaseEnt* m_pChart;
    std::vector<std::unique_ptr<CChartPage>> m_chartPages;
    HHOOK m_hKeyboardHook{};
    std::vector<HWND> m_helpWindows;

    DECLARE_MESSAGE_MAP()
};
