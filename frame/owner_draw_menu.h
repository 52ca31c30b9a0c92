// A popup menu whose items the library draws: each a raised grey box with
// its text (the item data) centred, whatever the item's state, so that a
// one-item popup reads as a small label.
#pragma once

#include "platform/afx/wnd/menu.h"

class COwnerDrawMenu : public CMenu {
public:
    // The item's size is its text's extent in a screen context's default font.
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};
