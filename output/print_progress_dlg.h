// The "Printing Graph" dialog a print job shows while it spools: the
// document name, the page and the "Cancel Printing" button, which sets the
// library's one abort flag; the job's abort procedure keeps it responsive.
#pragma once

#include <string>

#include "platform/afx/wnd/dialog_window.h"

class RBaseEnt;

class CPrintProgressDlg : public CDialog {
public:
    // The modeless window is made at once over the chart, hidden; without
    // a window GetSafeHwnd() is null.
    CPrintProgressDlg(const char* pszDocName, RBaseEnt* pChart);
    ~CPrintProgressDlg() override;

    BOOL OnInitDialog() override;
    void OnCancel() override;

    // Set by a cancel, cleared when a progress dialog opens.
    static BOOL s_bAbort;

    CString m_strTitle;

protected:
    // Before each further page: the page shown goes up by one.
    afx_msg LRESULT OnPrintPage(WPARAM wParam, LPARAM lParam);

private:
    std::string m_docName;

    DECLARE_MESSAGE_MAP()
};

// The job's abort procedure: dispatches what waits for the thread, then
// FALSE once the user cancelled.
BOOL CALLBACK PrintAbortProc(HDC hDC, int nError);
