/*
 * Wraps one kernel file handle and turns failed system calls into exceptions. Open translates the
 * flag bits through the three helpers below and takes ownership of the new handle. The read, write
 * and positioning calls then check that a handle is present before using it. Close reports a
 * failure to close, while Abort, which the destructor uses, stays silent. The stored name is kept
 * after closing so that later errors can still name the file.
 */
#include "platform/afx/file.h"

IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

// The low two bits are one value, not separate flags, so they are compared after masking. The
// value 3 would fall to the default, but Open rejects it first.
DWORD DesiredAccess(UINT nOpenFlags)
{
    switch (nOpenFlags & 3) {
    case CFile::modeWrite: return GENERIC_WRITE;
    case CFile::modeReadWrite: return GENERIC_READ | GENERIC_WRITE;
    default: return GENERIC_READ;
    }
}

DWORD ShareMode(UINT nOpenFlags)
{
    // Sharing is a number in bits 4 to 6: 0x30 is shareDenyRead, not exclusive plus deny-write.
    // Compatibility mode, 0, shares like shareDenyNone.
    switch (nOpenFlags & 0x70) {
    case CFile::shareExclusive: return 0;
    case CFile::shareDenyWrite: return FILE_SHARE_READ;
    case CFile::shareDenyRead: return FILE_SHARE_WRITE;
    default: return FILE_SHARE_READ | FILE_SHARE_WRITE;
    }
}

DWORD CreationDisposition(UINT nOpenFlags)
{
    // modeNoTruncate counts only together with modeCreate: 0x3000 gives OPEN_ALWAYS, 0x1000 gives
    // CREATE_ALWAYS, and 0x2000 alone still needs an existing file.
    if (!(nOpenFlags & CFile::modeCreate)) return OPEN_EXISTING;
    return (nOpenFlags & CFile::modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
}

}  // namespace

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags)
{
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile()
{
    // A handle given to the HANDLE constructor has m_bCloseOnDelete FALSE and is left open for its
    // owner.
    if (m_hFile != hFileNull && m_bCloseOnDelete) Abort();
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    // Text mode has no meaning for the kernel's files: both are binary.
    m_strFileName = lpszFileName;
    // Reported when the arguments or the object's state are refused before the system is asked.
    LONG osError = ERROR_INVALID_PARAMETER;
    if (m_hFile == hFileNull && lpszFileName && *lpszFileName && (nOpenFlags & 3) != 3) {
        HANDLE hFile = CreateFile(lpszFileName, DesiredAccess(nOpenFlags), ShareMode(nOpenFlags), nullptr,
                                  CreationDisposition(nOpenFlags), FILE_ATTRIBUTE_NORMAL, nullptr);
        if (hFile != INVALID_HANDLE_VALUE) {
            m_hFile = hFile;
            m_bCloseOnDelete = TRUE;
            return TRUE;
        }
        // Read at once, before another system call can replace the error code.
        osError = static_cast<LONG>(GetLastError());
    }
    if (pError) {
        pError->m_cause = CFileException::OsErrorToException(osError);
        pError->m_lOsError = osError;
        pError->m_strFileName = lpszFileName;
    }
    return FALSE;
}

void CFile::ThrowLastError() const
{
    LONG osError = static_cast<LONG>(GetLastError());
    // A failed call that left no error code is still raised, as generic.
    AfxThrowFileException(osError ? CFileException::OsErrorToException(osError) : CFileException::generic, osError,
                          m_strFileName);
}

void CFile::CheckOpen() const
{
    if (m_hFile == hFileNull) AfxThrowFileException(CFileException::invalidFile, ERROR_INVALID_HANDLE, m_strFileName);
}

DWORD CFile::GetPosition() const
{
    CheckOpen();
    DWORD position = SetFilePointer(m_hFile, 0, nullptr, FILE_CURRENT);
    if (position == INVALID_SET_FILE_POINTER) ThrowLastError();
    return position;
}

LONG CFile::Seek(LONG lOff, UINT nFrom)
{
    CheckOpen();
    // The check keeps nFrom to 0, 1 or 2, which equal the kernel's FILE_BEGIN, FILE_CURRENT and
    // FILE_END and so pass through unchanged.
    if (nFrom > end) AfxThrowFileException(CFileException::badSeek, ERROR_INVALID_PARAMETER, m_strFileName);
    DWORD position = SetFilePointer(m_hFile, lOff, nullptr, nFrom);
    if (position == INVALID_SET_FILE_POINTER) ThrowLastError();
    return static_cast<LONG>(position);
}

DWORD CFile::GetLength() const
{
    CheckOpen();
    DWORD length = GetFileSize(m_hFile, nullptr);
    if (length == INVALID_FILE_SIZE) ThrowLastError();
    return length;
}

void CFile::SetLength(DWORD dwNewLen)
{
    // Leaves the file positioned at its new end, as the framework does.
    Seek(static_cast<LONG>(dwNewLen), begin);
    // The file is cut or extended at the current position, so the seek has to come first.
    if (!SetEndOfFile(m_hFile)) ThrowLastError();
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    CheckOpen();
    if (nCount == 0) return 0;
    DWORD nRead = 0;
    if (!ReadFile(m_hFile, lpBuf, nCount, &nRead, nullptr)) ThrowLastError();
    return nRead;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    CheckOpen();
    if (nCount == 0) return;
    DWORD nWritten = 0;
    if (!WriteFile(m_hFile, lpBuf, nCount, &nWritten, nullptr)) ThrowLastError();
    // A short write that reports no error is treated as a full disk, so a normal return means that
    // all nCount bytes were accepted.
    if (nWritten != nCount) AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, m_strFileName);
}

void CFile::Flush()
{
    // Without an open file there is nothing to flush, so this returns quietly instead of calling
    // CheckOpen.
    if (m_hFile == hFileNull) return;
    if (!FlushFileBuffers(m_hFile)) ThrowLastError();
}

void CFile::Close()
{
    HANDLE hFile = m_hFile;
    // The members are cleared before the handle is closed, so if the close throws, the destructor
    // does not close the same handle again. Unlike Abort, this also closes a handle the object
    // does not own.
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    if (hFile != hFileNull && !CloseHandle(hFile)) ThrowLastError();
}

void CFile::Abort()
{
    if (m_hFile != hFileNull && m_bCloseOnDelete) CloseHandle(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
}

CString CFile::GetFileName() const
{
    // With no slash ReverseFind gives -1 and Mid(0) returns the whole name; for "dir/a.bin" it
    // gives 3 and Mid(4) returns "a.bin".
    int slash = m_strFileName.ReverseFind('/');
    return m_strFileName.Mid(slash + 1);
}
