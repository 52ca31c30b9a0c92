// Selecting a new GDI object that the DC then owns.
#pragma once

#include "platform/afx/gdi/cdc.h"

namespace vx {

// Selects a newly created object and releases its handle at once: the DC
// keeps a deleted object usable while it stays selected and frees it when
// it is replaced, so nothing is left to delete.  A null object is ignored.
inline void SelectAndRelease(CDC* pDC, HGDIOBJ hObject) {
    if (!hObject) return;
    pDC->SelectObject(hObject);
    DeleteObject(hObject);
}

}  // namespace vx
