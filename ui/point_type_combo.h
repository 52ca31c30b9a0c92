// The Style page's point-type list: an owner-drawn combo box whose item
// index is the point type, each item drawn as its marker and its name in
// the colour of the subset shown.
#pragma once

#include "platform/afx/gdi/gdi_objects.h"
#include "platform/afx/wnd/controls.h"

class CPointTypeCombo : public CComboBox {
public:
    static constexpr int kPointTypes = 12;
    static constexpr UINT kLeastItemHeight = 16;

    CPointTypeCombo();

    // Takes over the page's combo nId and gives its items their height.
    BOOL SubclassOnto(UINT nId, CWnd* pParent);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    int CompareItem(LPCOMPAREITEMSTRUCT) override { return 0; }

    COLORREF m_crColor = 0;  // set by the page before the control draws

private:
    CFont m_font;  // bold "MS Sans Serif" of a 12-pixel character height
};
