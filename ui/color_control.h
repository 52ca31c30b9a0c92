// The colour swatch of the customization pages: an owner-drawn button of
// one colour, a member of a grid of sixteen (403-418, two rows of eight)
// that the arrow keys walk.  Every focus change and every click reports the
// swatch to its page as a pick; a double click lets the user give it
// another colour through the colour dialog.
#pragma once

#include "platform/afx/wnd/controls.h"

// From a swatch to its page: wParam the swatch's control id, lParam 0.
inline constexpr UINT VXWM_COLORPICKED = 0x5F4;

class ColorControl : public CButton {
    DECLARE_DYNCREATE(ColorControl)
public:
    // The grid's first and last swatch ids.
    static constexpr int kFirstSwatch = 403, kLastSwatch = 418;
    static constexpr int kSwatchesPerRow = 8;
    static constexpr int kSwatches = kLastSwatch - kFirstSwatch + 1;

    COLORREF m_crColor = RGB(255, 255, 255);
    BOOL m_bSelected = FALSE;  // drawn as the selection ring

    // Where arrow key nVirtualKey moves from swatch nId: left and right
    // wrap around the whole grid, up and down stay inside their column.
    static int NextSwatch(int nId, UINT nVirtualKey);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg UINT OnGetDlgCode();
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);

private:
    void ReportPick();

    DECLARE_MESSAGE_MAP()
};
