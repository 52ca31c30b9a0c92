/*
 * Runs the modeless cancel window of a print job and the message loop GDI calls while spooling.
 * That loop dispatches the cancel click, whose handler sets the static flag, and the loop's return
 * value then reports the flag to GDI. The job reads the same flag to tell a cancel from a spooler
 * error.
 */
#include "output/print_progress_dlg.h"

#include <cstdlib>

#include "frame/rbase_ent.h"
#include "output/chart_dialog.h"
#include "resources/dialog_templates.h"
#include "vxgraphs_window.h"

namespace {

constexpr int kLongestPageText = 8;

}  // namespace

BOOL CPrintProgressDlg::s_bAbort = FALSE;

BEGIN_MESSAGE_MAP(CPrintProgressDlg, CDialog)
    ON_MESSAGE(VXWM_PRINTPAGE, OnPrintPage)
END_MESSAGE_MAP()

CPrintProgressDlg::CPrintProgressDlg(const char* pszDocName, RBaseEnt* pChart)
    : CDialog(vx::kPrintProgressDialogTemplate, pChart), m_docName(pszDocName ? pszDocName : "") {
    Create(vx::kPrintProgressDialogTemplate, pChart);
}

CPrintProgressDlg::~CPrintProgressDlg() {
    if (GetSafeHwnd()) DestroyWindow();
}

BOOL CPrintProgressDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    vx::PlaceDialogOnScreen(*this);
    ShowWindow(SW_HIDE);
    // Without this reset, a cancel in one job would abort the next one.
    s_bAbort = FALSE;
    m_strTitle = m_docName.c_str();
    SetDlgItemText(vx::IDC_PRINTING_TITLE, m_strTitle);
    return TRUE;
}

// The job ends at its next page end.
void CPrintProgressDlg::OnCancel() {
    s_bAbort = TRUE;
    // Only the window goes; the job still owns the object, so it tests the handle before sending a
    // page message.
    DestroyWindow();
}

LRESULT CPrintProgressDlg::OnPrintPage(WPARAM, LPARAM) {
    char text[kLongestPageText + 1] = {};
    // The control's own text is the counter: "1" becomes 2, and empty text counts as 0.
    GetDlgItemText(vx::IDC_PRINTING_PAGE, text, sizeof text);
    ::SetDlgItemInt(m_hWnd, vx::IDC_PRINTING_PAGE, UINT(std::atoi(text) + 1), FALSE);
    return 0;
}

BOOL CALLBACK PrintAbortProc(HDC, int) {
    MSG msg{};
    while (::PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    return !CPrintProgressDlg::s_bAbort;
}
