// The customization sheet: a property sheet with the pages that suit the
// chart's kind, opened at a 0-based page index.  Run modally it ends with
// IDOK, IDCANCEL or one of the sheet's own results below, and the chart acts
// on that; modeless, the chart keeps the object until its next launch.
#pragma once

#include "platform/afx/wnd/property_sheet.h"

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

protected:
    // The sheet and its buttons enter the help-context registry while the
    // sheet is open.
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();

private:
    RBaseEnt* m_pChart;

    DECLARE_MESSAGE_MAP()
};
