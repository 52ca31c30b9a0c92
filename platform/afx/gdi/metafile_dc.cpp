/*
 * Attaches a new metafile DC to start recording and detaches it to finish.
 */
#include "platform/afx/gdi/metafile_dc.h"

IMPLEMENT_DYNAMIC(CMetaFileDC, CDC)

BOOL CMetaFileDC::Create(LPCTSTR lpszFilename) {
    if (m_hDC) return FALSE;
    HDC recording = ::CreateMetaFileA(lpszFilename);
    if (!recording) return FALSE;
    if (Attach(recording)) return TRUE;
    ::DeleteDC(recording);
    return FALSE;
}

HMETAFILE CMetaFileDC::Close() {
    if (!m_hDC) return HMETAFILE();
    // CloseMetaFile consumes the DC handle, so the wrapper lets go of it first.
    return ::CloseMetaFile(Detach());
}

void CMetaFileDC::SetAttribDC(HDC hDC) {
    if (hDC != m_hDC) CDC::SetAttribDC(hDC);
    else ReleaseAttribDC();
}
