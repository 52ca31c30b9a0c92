// The framework's exception classes and its TRY/CATCH macros, on C++
// exceptions.  Exceptions are thrown as pointers to heap objects; whoever
// catches one with plain try/catch frees it with e->Delete(), while the CATCH
// macros free it when the handler ends (unless THROW_LAST passes it on).
#pragma once

#include <new>

#include "platform/afx/cstring.h"
#include "platform/afx/object.h"

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    CException() = default;
    explicit CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete) {}
    ~CException() override;

    // Frees a heap exception; a static one (m_bAutoDelete FALSE) stays.
    void Delete();

    // Copies a description, cut to nMaxError - 1 characters; FALSE when
    // there is none.
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr);

    BOOL m_bAutoDelete = TRUE;

protected:
    static BOOL CopyMessage(LPCTSTR lpszText, LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext);
};

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    using CException::CException;
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) override;
};

class CNotSupportedException : public CException {
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    using CException::CException;
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) override;
};

class CResourceException : public CException {
    DECLARE_DYNAMIC(CResourceException)
public:
    using CException::CException;
    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) override;
};

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none,
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = CFileException::none, LONG lOsError = -1, LPCTSTR lpszArchiveName = nullptr)
        : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszArchiveName)
    {
    }

    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) override;

    // The cause that matches a system error code (GetLastError).
    static int PASCAL OsErrorToException(LONG lOsError);
    static void PASCAL ThrowOsError(LONG lOsError, LPCTSTR lpszFileName = nullptr);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum { none, generic, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };

    explicit CArchiveException(int cause = CArchiveException::none, LPCTSTR lpszArchiveName = nullptr)
        : m_cause(cause), m_strFileName(lpszArchiveName)
    {
    }

    BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) override;

    int m_cause;
    CString m_strFileName;
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr);
[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = nullptr);

namespace vxp::afx {

// The exception a CATCH handler of the macros holds, freed when the TRY
// block is left.  Links form a per-thread stack so that an exception thrown
// on or deleted by hand inside the handler is not freed twice.
class CatchLink {
public:
    CatchLink();
    ~CatchLink();
    CatchLink(const CatchLink&) = delete;
    CatchLink& operator=(const CatchLink&) = delete;

    void Hold(CException* pException) { held_ = pException; }
    void Release() { held_ = nullptr; }

    // Takes the exception out of every handler that holds it.
    static void Forget(const CException* pException);

private:
    CException* held_ = nullptr;
    CatchLink* outer_;
};

template <class E>
E* ThrownOn(E* pException)
{
    CatchLink::Forget(pException);
    return pException;
}

}  // namespace vxp::afx

// Inside TRY an allocation failure of the C++ library (std::bad_alloc)
// arrives at the handlers as a CMemoryException.
#define TRY                                   \
    {                                         \
        ::vxp::afx::CatchLink _afxCatchLink;  \
        try {                                 \
            try {
#define AFX_MAP_BAD_ALLOC                    \
    }                                         \
    catch (const std::bad_alloc&)             \
    {                                         \
        AfxThrowMemoryException();            \
    }
#define CATCH(class_name, e)                  \
    AFX_MAP_BAD_ALLOC                        \
    }                                         \
    catch (class_name * e)                    \
    {                                         \
        _afxCatchLink.Hold(e);
#define AND_CATCH(class_name, e)              \
    }                                         \
    catch (class_name * e)                    \
    {                                         \
        _afxCatchLink.Hold(e);
#define END_CATCH                             \
    }                                         \
    }
#define CATCH_ALL(e) CATCH(CException, e)
#define AND_CATCH_ALL(e) AND_CATCH(CException, e)
#define END_CATCH_ALL END_CATCH

#define THROW(e) throw ::vxp::afx::ThrownOn(e)
// Passes the exception of the current handler on to the next TRY.
#define THROW_LAST()            \
    do {                        \
        _afxCatchLink.Release(); \
        throw;                  \
    } while (0)

#pragma GCC visibility pop
