// CMemFile: a file in a memory block.  The block comes from malloc, so the
// buffer that Detach hands back is the caller's to free().
#pragma once

#include "platform/afx/file.h"

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

class CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    // The block grows in steps of nGrowBytes.
    explicit CMemFile(UINT nGrowBytes = 1024);
    // Works on the caller's buffer, which stays the caller's; with
    // nGrowBytes 0 it never grows (writing past it raises CMemoryException),
    // otherwise it must come from malloc and may be reallocated.
    CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    ~CMemFile() override;

    // As the constructor of that form; a buffer held before is freed.
    void Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes = 0);
    // Gives up the block (which the caller then frees with free()) and
    // leaves the file empty; GetLength told the length of the data first.
    BYTE* Detach();

    DWORD GetPosition() const override { return m_nPosition; }
    LONG Seek(LONG lOff, UINT nFrom) override;
    DWORD GetLength() const override { return m_nFileSize; }
    void SetLength(DWORD dwNewLen) override;
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    void Flush() override {}
    void Close() override;
    void Abort() override { Close(); }

protected:
    void GrowFile(DWORD dwNewLen);
    void FreeBuffer();

    UINT m_nGrowBytes;
    DWORD m_nPosition = 0;
    DWORD m_nBufferSize = 0;
    DWORD m_nFileSize = 0;
    BYTE* m_lpBuffer = nullptr;
    BOOL m_bAutoDelete = TRUE;
};

#pragma GCC visibility pop
