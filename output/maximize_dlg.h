// The maximize window: a captioned popup that shows a copy of a chart,
// built from the chart's stored state, over the whole screen.  A click on
// its caption, or Esc in the window or in the copy, closes it.
#pragma once

#include "platform/afx/wnd/dialog_window.h"

class CMaximizeDlg : public CDialog {
public:
    // phChartState: the chart's handle of its stored state.  The window frees
    // the block once the copy holds the state, or when it closes before, and
    // clears the chart's handle, so the block is freed once.  The object
    // goes before the chart it points into.
    CMaximizeDlg(WORD wObjectType, HGLOBAL* phChartState, CWnd* pOwnerWnd);
    ~CMaximizeDlg() override;

    BOOL m_bModal = FALSE;      // run by DoModal: closing ends the run
    BOOL m_bAutoClose = FALSE;  // modeless: closes itself when deactivated

    BOOL OnInitDialog() override;
    void OnCancel() override;

protected:
    afx_msg void OnNcLButtonDown(UINT nHitTest, CPoint point);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);

private:
    BOOL CreateChartCopy();
    void SwitchOffExtras();
    void DestroyChartCopy();
    void FreeChartState();
    void Close();

    HGLOBAL* m_phChartState;
    HWND m_hChartCopy{};
    WORD m_wObjectType;

    DECLARE_MESSAGE_MAP()
};
