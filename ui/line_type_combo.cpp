/*
 * Fills the combo box with line-type numbers as item texts and paints each item as a sample line
 * instead of its text. DrawItem reads the number back from the text, so the box must keep its
 * strings. Position and line type differ, and kOffered alone relates them.
 */
#include "ui/line_type_combo.h"

#include <cstdlib>

#include "render/line_types.h"
#include "ui/selection_frame.h"

namespace {

// Thin to thick: the dashed styles between the thin and the wider solids.
constexpr int kOffered[CLineTypeCombo::kLineTypes] = {0, 1, 2, 3, 4, 9, 5, 10, 6, 11};

// One logical unit to the pixel, at each type's own pixel width.
constexpr vx::LineWidthBasis kPixelWidths{1, 1, true, 1, 1, 1, 1};

}  // namespace

void CLineTypeCombo::FillLineTypes() {
    for (int position = 0; position < kLineTypes; ++position) {
        CString text;
        text.Format("%d", kOffered[position]);
        InsertString(position, text);
    }
}

// Type 9 gives position 5, for example, while type 7 is not in the list and gives 0, the same
// answer as type 0.
int CLineTypeCombo::PositionOf(int nLineType) {
    for (int position = 0; position < kLineTypes; ++position)
        if (kOffered[position] == nLineType) return position;
    return 0;
}

void CLineTypeCombo::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) {
    const DRAWITEMSTRUCT& item = *lpDrawItemStruct;
    // An empty combo box asks for drawing with item -1, which has no text to read.
    if (int(item.itemID) < 0) return;
    if (item.itemAction & ODA_DRAWENTIRE) {
        CString text;
        GetLBText(int(item.itemID), text);
        const vx::PenShape shape = vx::LineTypePen(std::atoi(text), kPixelWidths);
        const HPEN pen = ::CreatePen(shape.nStyle, shape.nWidth, m_crColor);
        // White fills the gaps of a dashed pen. The old pen and colour go back before the pen is
        // deleted, since a pen still selected into a device context must not be deleted.
        const COLORREF oldBack = ::SetBkColor(item.hDC, RGB(255, 255, 255));
        const HGDIOBJ oldPen = ::SelectObject(item.hDC, pen);
        const int middle = item.rcItem.top + (item.rcItem.bottom - item.rcItem.top) / 2;
        ::MoveToEx(item.hDC, 0, middle, nullptr);
        ::LineTo(item.hDC, item.rcItem.right, middle);
        ::SelectObject(item.hDC, oldPen);
        ::SetBkColor(item.hDC, oldBack);
        ::DeleteObject(pen);
    }
    vx::DrawSelectionFrame(item);
}
