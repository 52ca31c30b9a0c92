// CFile: a binary file over the kernel's file calls.  Failures after a
// successful Open raise CFileException.
#pragma once

#include "platform/afx/cstring.h"
#include "platform/afx/exceptions.h"
#include "platform/afx/object.h"

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000
    };
    enum SeekPosition : UINT { begin = 0x0, current = 0x1, end = 0x2 };
    static constexpr HANDLE hFileNull = INVALID_HANDLE_VALUE;

    CFile() = default;
    // Works on an open kernel file; the handle is not closed on destruction.
    explicit CFile(HANDLE hFile) : m_hFile(hFile) {}
    // Opens or throws the CFileException of the failure.
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // FALSE on failure, with its cause in *pError when given.  Creating
    // (modeCreate) empties an existing file unless modeNoTruncate is set.
    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);

    virtual DWORD GetPosition() const;
    virtual LONG Seek(LONG lOff, UINT nFrom);
    void SeekToBegin() { Seek(0, begin); }
    DWORD SeekToEnd() { return static_cast<DWORD>(Seek(0, end)); }
    virtual DWORD GetLength() const;
    virtual void SetLength(DWORD dwNewLen);

    // The number of bytes read: fewer than asked at the end of the file.
    virtual UINT Read(void* lpBuf, UINT nCount);
    virtual void Write(const void* lpBuf, UINT nCount);

    virtual void Flush();
    virtual void Close();
    // Closes without raising errors.
    virtual void Abort();

    virtual CString GetFileName() const;
    virtual CString GetFilePath() const { return m_strFileName; }

    HANDLE m_hFile = hFileNull;

protected:
    [[noreturn]] void ThrowLastError() const;
    void CheckOpen() const;

    BOOL m_bCloseOnDelete = FALSE;
    CString m_strFileName;
};

#pragma GCC visibility pop
