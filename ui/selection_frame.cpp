/*
 * Draws or paints over an item's border according to its WM_DRAWITEM state and action flags.
 */
#include "ui/selection_frame.h"

namespace vx {

void DrawSelectionFrame(const DRAWITEMSTRUCT& item) {
    const bool selected = item.itemState & ODS_SELECTED;
    const bool drawn = item.itemAction & ODA_DRAWENTIRE;
    const bool selectionChanged = item.itemAction & ODA_SELECT;
    // An unselected item merely drawn whole gets no frame at all.
    if (selected && (drawn || selectionChanged))
        ::FrameRect(item.hDC, &item.rcItem, HBRUSH(::GetStockObject(BLACK_BRUSH)));
    else if (!selected && selectionChanged)
        ::FrameRect(item.hDC, &item.rcItem, HBRUSH(::GetStockObject(WHITE_BRUSH)));
}

}  // namespace vx
