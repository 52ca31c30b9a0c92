// CBitmap::LoadBitmap, apart from the other wrappers so that only programs
// that load bitmap resources link the resource loader.
#include "platform/afx/gdi/gdi_objects.h"

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName) {
    return AttachNew(::LoadBitmapA(AfxGetResourceHandle(), lpszResourceName));
}

BOOL CBitmap::LoadBitmap(UINT nIDResource) { return LoadBitmap(MAKEINTRESOURCE(nIDResource)); }
