// The Style page's line-type list: an owner-drawn combo box of the ten line
// types offered, each item a sample line in the pen of its type on white,
// in the colour of the subset shown.
#pragma once

#include "platform/afx/wnd/controls.h"

class CLineTypeCombo : public CComboBox {
public:
    static constexpr int kLineTypes = 10;

    // Inserts the items: the line-type numbers in the offered order.
    void FillLineTypes();
    // The item of line type nLineType; 0 for a type that is not offered.
    static int PositionOf(int nLineType);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    int CompareItem(LPCOMPAREITEMSTRUCT) override { return 0; }

    COLORREF m_crColor = 0;  // set by the page before the control draws
};
