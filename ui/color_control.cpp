#include "ui/color_control.h"

#include "platform/afx/wnd/common_dialogs.h"

IMPLEMENT_DYNCREATE(ColorControl, CButton)

BEGIN_MESSAGE_MAP(ColorControl, CButton)
    ON_WM_SETFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_GETDLGCODE()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

constexpr int kSelectedInset = 4;

}  // namespace

int ColorControl::NextSwatch(int nId, UINT nVirtualKey) {
    switch (nVirtualKey) {
        case VK_LEFT: return nId == kFirstSwatch ? kLastSwatch : nId - 1;
        case VK_RIGHT: return nId == kLastSwatch ? kFirstSwatch : nId + 1;
        case VK_UP: return nId >= kFirstSwatch + kSwatchesPerRow ? nId - kSwatchesPerRow : nId;
        case VK_DOWN: return nId <= kLastSwatch - kSwatchesPerRow ? nId + kSwatchesPerRow : nId;
        default: return nId;
    }
}

// A framed swatch; the selected one is drawn over once more inverted, and a
// framed swatch inset inside that, so it shows an inverted ring.  The item
// state is not read: only the selected flag marks a swatch.
void ColorControl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const HPEN pen = ::CreatePen(PS_SOLID, 1, ::GetSysColor(COLOR_WINDOWFRAME));
    const HBRUSH brush = ::CreateSolidBrush(m_crColor);
    const HGDIOBJ oldPen = dc->SelectObject(HGDIOBJ(pen));
    const HGDIOBJ oldBrush = dc->SelectObject(HGDIOBJ(brush));
    CRect rect(lpDrawItemStruct->rcItem);
    dc->Rectangle(rect);
    if (m_bSelected) {
        const int oldMode = dc->SetROP2(R2_NOT);
        dc->Rectangle(rect);
        dc->SetROP2(oldMode);
        rect.DeflateRect(kSelectedInset, kSelectedInset);
        dc->Rectangle(rect);
    }
    dc->SelectObject(oldPen);
    dc->SelectObject(oldBrush);
    ::DeleteObject(pen);
    ::DeleteObject(brush);
}

void ColorControl::ReportPick() {
    if (const HWND parent = ::GetParent(m_hWnd)) ::SendMessage(parent, VXWM_COLORPICKED, WPARAM(GetDlgCtrlID()), 0);
}

// Selected without a repaint: the page's pick repaints the swatches.
void ColorControl::OnSetFocus(CWnd* pOldWnd) {
    CButton::OnSetFocus(pOldWnd);
    m_bSelected = TRUE;
    ReportPick();
}

// The arrow keys move the focus through the grid, and the focus change
// reports the pick; no key goes on to the button.
void ColorControl::OnKeyDown(UINT nChar, UINT, UINT) {
    const int next = NextSwatch(GetDlgCtrlID(), nChar);
    const HWND parent = ::GetParent(m_hWnd);
    ::CheckRadioButton(parent, kFirstSwatch, kLastSwatch, next);
    ::SetFocus(::GetDlgItem(parent, next));
}

UINT ColorControl::OnGetDlgCode() { return CButton::OnGetDlgCode() | DLGC_WANTARROWS; }

void ColorControl::OnLButtonDown(UINT nFlags, CPoint point) {
    ReportPick();
    CButton::OnLButtonDown(nFlags, point);
}

// The colour dialog on the swatch's colour; Cancel changes nothing.
void ColorControl::OnLButtonDblClk(UINT, CPoint) {
    CColorDialog dialog(m_crColor, 0, GetParent());
    if (dialog.DoModal() != IDOK) return;
    m_crColor = dialog.GetColor();
    ReportPick();
    Invalidate(TRUE);
}
