/*
 * Runs the system's colour and file dialogs on behalf of framework objects. The constructors fill
 * the system structures, DoModal adds the owner and, for files, the filter and extension pointers,
 * and RunCommon makes the call with the object attached. Results stay in the structure and buffers
 * of the object, where the getters read them afterwards.
 */
#include "platform/afx/wnd/common_dialogs.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CCommonDialog, CDialog)
IMPLEMENT_DYNAMIC(CColorDialog, CCommonDialog)
IMPLEMENT_DYNAMIC(CFileDialog, CCommonDialog)

namespace {

// "Text|*.txt|All|*.*||" as the system's NUL-separated pairs; the closing
// bars may be missing.
std::vector<char> FilterPairs(LPCTSTR filter) {
    std::vector<char> pairs;
    if (filter == nullptr) return pairs;
    // "Text|*.txt||" becomes Text, NUL, *.txt, NUL, NUL; the loop below drops the trailing NULs,
    // so filters with and without closing bars end alike.
    for (const char* c = filter; *c != '\0'; ++c) pairs.push_back(*c == '|' ? '\0' : *c);
    while (!pairs.empty() && pairs.back() == '\0') pairs.pop_back();
    if (pairs.empty()) return pairs;
    // The first NUL ends the last string and the second ends the list.
    pairs.push_back('\0');
    pairs.push_back('\0');
    return pairs;
}

}  // namespace

INT_PTR CCommonDialog::RunCommon(const std::function<BOOL()>& run) {
    DWORD error = 0;
    INT_PTR result = vxp::afx::CreateAttached(*this, [&]() -> INT_PTR {
        BOOL chosen = run();
        // Read directly after the dialog returns, before another common dialog can replace the
        // error. It is 0 when the user merely cancelled.
        error = CommDlgExtendedError();
        return chosen ? IDOK : IDCANCEL;
    });
    // Callers can thus see three outcomes: IDOK, IDCANCEL, and -1 for a dialog that failed.
    return result == IDCANCEL && error != 0 ? -1 : result;  // failures are not a cancel
}

CColorDialog::CColorDialog(COLORREF clrInit, DWORD dwFlags, CWnd* pParentWnd) : CCommonDialog(pParentWnd) {
    m_cc.lStructSize = sizeof(m_cc);
    m_cc.rgbResult = clrInit;
    // Colour 0 counts as no choice, so to preselect black call SetCurrentColor(0) or pass
    // CC_RGBINIT.
    m_cc.Flags = dwFlags | (clrInit != 0 ? CC_RGBINIT : 0);
    m_cc.lpCustColors = GetSavedCustomColors();
}

// Hands out the one static array itself, so colours edited in one dialog appear in the next for
// the life of the process.
COLORREF* PASCAL CColorDialog::GetSavedCustomColors() {
    static COLORREF custom[16] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                  0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    return custom;
}

void CColorDialog::SetCurrentColor(COLORREF clr) {
    m_cc.rgbResult = clr;
    m_cc.Flags |= CC_RGBINIT;
}

INT_PTR CColorDialog::DoModal() {
    m_cc.hwndOwner = vxp::afx::DialogOwner(m_pParentWnd);
    return RunCommon([this] { return ::ChooseColor(&m_cc); });
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_bOpenFileDialog(bOpenFileDialog), m_filter(FilterPairs(lpszFilter)),
      m_strDefExt(lpszDefExt != nullptr ? lpszDefExt : "") {
    // Copies at most one less than the buffer size; the zero-initialised last byte keeps a longer
    // name terminated.
    if (lpszFileName != nullptr) std::strncpy(m_szFileName, lpszFileName, sizeof(m_szFileName) - 1);
    m_ofn.lStructSize = sizeof(m_ofn);
    m_ofn.Flags = dwFlags;
    // The structure points into this object's own buffers, so they must live as long as it is
    // used.
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = sizeof(m_szFileName);
    m_ofn.lpstrFileTitle = m_szFileTitle;
    m_ofn.nMaxFileTitle = sizeof(m_szFileTitle);
}

INT_PTR CFileDialog::DoModal() {
    m_ofn.hwndOwner = vxp::afx::DialogOwner(m_pParentWnd);
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.data();
    m_ofn.lpstrDefExt = m_strDefExt.IsEmpty() ? nullptr : static_cast<LPCTSTR>(m_strDefExt);
    return RunCommon([this] { return m_bOpenFileDialog ? ::GetOpenFileName(&m_ofn) : ::GetSaveFileName(&m_ofn); });
}

// After choosing "/tmp/a.txt" the file offset is 5, giving "a.txt", and the extension offset is 7,
// giving "txt".
CString CFileDialog::GetFileName() const { return CString(m_szFileName + m_ofn.nFileOffset); }

CString CFileDialog::GetFileExt() const {
    return m_ofn.nFileExtension == 0 ? CString() : CString(m_szFileName + m_ofn.nFileExtension);
}
