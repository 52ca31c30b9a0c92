#include "platform/afx/exceptions.h"

#include <algorithm>
#include <cstring>
#include <utility>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace vxp::afx {

namespace {
thread_local CatchLink* innermostLink = nullptr;
}

CatchLink::CatchLink() : outer_(innermostLink) { innermostLink = this; }

CatchLink::~CatchLink()
{
    innermostLink = outer_;
    if (held_) held_->Delete();
}

void CatchLink::Forget(const CException* pException)
{
    for (CatchLink* link = innermostLink; link; link = link->outer_) {
        if (link->held_ == pException) link->held_ = nullptr;
    }
}

}  // namespace vxp::afx

CException::~CException() { vxp::afx::CatchLink::Forget(this); }

void CException::Delete()
{
    vxp::afx::CatchLink::Forget(this);
    if (m_bAutoDelete) delete this;
}

BOOL CException::CopyMessage(LPCTSTR lpszText, LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext)
{
    if (pnHelpContext) *pnHelpContext = 0;
    if (!lpszError || nMaxError == 0) return FALSE;
    size_t length = std::min<size_t>(std::strlen(lpszText), nMaxError - 1);
    std::memcpy(lpszError, lpszText, length);
    lpszError[length] = '\0';
    return TRUE;
}

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext)
{
    if (pnHelpContext) *pnHelpContext = 0;
    if (lpszError && nMaxError > 0) *lpszError = '\0';
    return FALSE;
}

BOOL CMemoryException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext)
{
    return CopyMessage("Out of memory.", lpszError, nMaxError, pnHelpContext);
}

BOOL CNotSupportedException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext)
{
    return CopyMessage("Unsupported operation was attempted.", lpszError, nMaxError, pnHelpContext);
}

BOOL CResourceException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext)
{
    return CopyMessage("A required resource was unavailable.", lpszError, nMaxError, pnHelpContext);
}

namespace {

LPCTSTR FileCauseText(int cause)
{
    switch (cause) {
    case CFileException::none: return "No error occurred.";
    case CFileException::fileNotFound: return "was not found.";
    case CFileException::badPath: return "contains an invalid path.";
    case CFileException::tooManyOpenFiles: return "could not be opened because there are too many open files.";
    case CFileException::accessDenied: return "could not be accessed.";
    case CFileException::invalidFile: return "is not a valid open file.";
    case CFileException::removeCurrentDir: return "could not be removed because it is the current directory.";
    case CFileException::directoryFull: return "could not be created because the directory is full.";
    case CFileException::badSeek: return "could not be positioned.";
    case CFileException::hardIO: return "could not be read or written: device error.";
    case CFileException::sharingViolation: return "is in use by another process.";
    case CFileException::lockViolation: return "is locked.";
    case CFileException::diskFull: return "could not be written: the disk is full.";
    case CFileException::endOfFile: return "was read beyond its end.";
    default: return "could not be read or written.";
    }
}

LPCTSTR ArchiveCauseText(int cause)
{
    switch (cause) {
    case CArchiveException::none: return "No error occurred.";
    case CArchiveException::readOnly: return "was written while it is open for reading.";
    case CArchiveException::endOfFile: return "ends unexpectedly.";
    case CArchiveException::writeOnly: return "was read while it is open for writing.";
    case CArchiveException::badIndex: return "has an invalid format.";
    case CArchiveException::badClass: return "contains an unexpected object.";
    case CArchiveException::badSchema: return "contains an incorrect version of an object.";
    default: return "could not be read or written.";
    }
}

CString NamedMessage(const CString& name, LPCTSTR causeText)
{
    return (name.IsEmpty() ? CString("An unnamed file") : "'" + name + "'") + " " + causeText;
}

}  // namespace

BOOL CFileException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext)
{
    return CopyMessage(NamedMessage(m_strFileName, FileCauseText(m_cause)), lpszError, nMaxError, pnHelpContext);
}

BOOL CArchiveException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext)
{
    return CopyMessage(NamedMessage(m_strFileName, ArchiveCauseText(m_cause)), lpszError, nMaxError, pnHelpContext);
}

int CFileException::OsErrorToException(LONG lOsError)
{
    switch (lOsError) {
    case ERROR_SUCCESS: return none;
    case ERROR_FILE_NOT_FOUND: return fileNotFound;
    case ERROR_PATH_NOT_FOUND: return badPath;
    case ERROR_TOO_MANY_OPEN_FILES: return tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return accessDenied;
    case ERROR_INVALID_HANDLE: return invalidFile;
    case ERROR_NEGATIVE_SEEK: return badSeek;
    case ERROR_SHARING_VIOLATION: return sharingViolation;
    case ERROR_DISK_FULL: return diskFull;
    case ERROR_HANDLE_EOF: return endOfFile;
    default: return generic;
    }
}

void CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName)
{
    if (lOsError != 0) AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

namespace {

// Thrown when even a small allocation may fail, so it is not allocated.
CMemoryException outOfMemory(FALSE);

template <class E, class... Args>
[[noreturn]] void ThrowNew(Args&&... args)
{
    E* pException;
    try {
        pException = new E(std::forward<Args>(args)...);
    } catch (const std::bad_alloc&) {
        throw &outOfMemory;
    }
    throw pException;
}

}  // namespace

void AfxThrowMemoryException() { throw &outOfMemory; }

void AfxThrowNotSupportedException() { ThrowNew<CNotSupportedException>(); }

void AfxThrowResourceException() { ThrowNew<CResourceException>(); }

void AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
{
    ThrowNew<CFileException>(cause, lOsError, lpszFileName);
}

void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName)
{
    ThrowNew<CArchiveException>(cause, lpszArchiveName);
}
