/*
 * Stores rectangles by index in a block that grows on demand; Add appends by writing at the
 * current size through SetAtGrow.
 */
#include "frame/rect_array.h"

#include <limits>

IMPLEMENT_DYNAMIC(CRectArray, CObject)

void CRectArray::SetAtGrow(int i, int left, int top, int right, int bottom) {
    // The largest int is refused because i + 1, the new size, would overflow.
    if (i < 0 || i == std::numeric_limits<int>::max()) return;
    if (i >= GetSize()) SetSize(i + 1);
    block_.GetData()[i] = RECT{left, top, right, bottom};
}

int CRectArray::Add(int left, int top, int right, int bottom) {
    const int index = GetSize();
    SetAtGrow(index, left, top, right, bottom);
    return index;
}

RECT* CRectArray::GetAt(int i, RECT* destination) const {
    if (!destination) return destination;
    *destination = (i >= 0 && i < GetSize()) ? block_.GetData()[i] : RECT{};
    return destination;
}
