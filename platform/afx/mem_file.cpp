/*
 * Keeps a file's contents in one memory block, with a position, a data length and a block size
 * that is at least the data length. Write and SetLength call GrowFile before touching the block,
 * because growing can move it or throw. Attach, Detach and Close exchange or drop the block, and
 * m_bAutoDelete records whether FreeBuffer has to free it.
 */
#include "platform/afx/mem_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNAMIC(CMemFile, CFile)

CMemFile::CMemFile(UINT nGrowBytes) : m_nGrowBytes(nGrowBytes) {}

CMemFile::CMemFile(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) : m_nGrowBytes(0)
{
    Attach(lpBuffer, nBufferSize, nGrowBytes);
}

CMemFile::~CMemFile() { FreeBuffer(); }

void CMemFile::FreeBuffer()
{
    if (m_bAutoDelete) std::free(m_lpBuffer);
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
}

void CMemFile::Attach(BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
{
    // Has to come before m_bAutoDelete changes, since the flag still describes the old block here.
    FreeBuffer();
    m_lpBuffer = lpBuffer;
    m_nBufferSize = lpBuffer ? nBufferSize : 0;
    // A fixed buffer is a file of its whole size; a growable one starts empty.
    m_nFileSize = nGrowBytes == 0 ? m_nBufferSize : 0;
    m_nGrowBytes = nGrowBytes;
    m_bAutoDelete = FALSE;
}

BYTE* CMemFile::Detach()
{
    BYTE* lpBuffer = m_lpBuffer;
    m_lpBuffer = nullptr;
    m_nBufferSize = m_nFileSize = m_nPosition = 0;
    m_bAutoDelete = TRUE;
    return lpBuffer;
}

void CMemFile::Close()
{
    FreeBuffer();
    // A block allocated by a later write belongs to this object again, even if the last one was
    // the caller's.
    m_bAutoDelete = TRUE;
}

void CMemFile::GrowFile(DWORD dwNewLen)
{
    if (dwNewLen <= m_nBufferSize) return;
    if (m_nGrowBytes == 0) AfxThrowMemoryException();
    // Whole steps, at least doubling the block so that writing a large file
    // piece by piece stays linear; computed wide so that a length near 4 GB
    // cannot wrap.
    const uint64_t wanted = std::max<uint64_t>(dwNewLen, 2 * static_cast<uint64_t>(m_nBufferSize));
    // Rounds up to whole steps. With steps of 1024 and a block of 1024, a length of 1025 gives
    // 2048 by doubling, and a length of 5000 gives 5120.
    uint64_t newSize = (wanted + m_nGrowBytes - 1) / m_nGrowBytes * m_nGrowBytes;
    if (newSize > 0xFFFFFFFFu) newSize = 0xFFFFFFFFu;
    void* lpNew = std::realloc(m_lpBuffer, static_cast<size_t>(newSize));
    // A failed realloc leaves the old block valid, so the members still describe it when this
    // throws.
    if (!lpNew) AfxThrowMemoryException();
    m_lpBuffer = static_cast<BYTE*>(lpNew);
    m_nBufferSize = static_cast<DWORD>(newSize);
}

LONG CMemFile::Seek(LONG lOff, UINT nFrom)
{
    int64_t base = nFrom == begin ? 0 : nFrom == current ? m_nPosition : nFrom == end ? m_nFileSize : -1;
    // A target beyond the end is accepted and does not change the length; the upper limit keeps
    // the result within a LONG.
    int64_t target = base + lOff;
    if (base < 0 || target < 0 || target > 0x7FFFFFFF)
        AfxThrowFileException(CFileException::badSeek, ERROR_NEGATIVE_SEEK, m_strFileName);
    m_nPosition = static_cast<DWORD>(target);
    return static_cast<LONG>(m_nPosition);
}

void CMemFile::SetLength(DWORD dwNewLen)
{
    GrowFile(dwNewLen);
    // Only growth needs clearing; shrinking keeps the block at its size.
    if (dwNewLen > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, dwNewLen - m_nFileSize);
    m_nFileSize = dwNewLen;
    if (m_nPosition > dwNewLen) m_nPosition = dwNewLen;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount)
{
    // The position can lie beyond the end after a Seek, and the subtraction below would then wrap.
    if (!lpBuf || m_nPosition >= m_nFileSize || nCount == 0) return 0;
    UINT nRead = std::min<DWORD>(nCount, m_nFileSize - m_nPosition);
    std::memcpy(lpBuf, m_lpBuffer + m_nPosition, nRead);
    m_nPosition += nRead;
    return nRead;
}

void CMemFile::Write(const void* lpBuf, UINT nCount)
{
    if (nCount == 0) return;
    if (!lpBuf) AfxThrowFileException(CFileException::generic, ERROR_INVALID_PARAMETER, m_strFileName);
    // Added in 64 bits so that a sum past the DWORD range is seen instead of wrapping.
    uint64_t end = static_cast<uint64_t>(m_nPosition) + nCount;
    if (end > 0xFFFFFFFFu) AfxThrowMemoryException();
    GrowFile(static_cast<DWORD>(end));
    // A write after a seek beyond the end leaves zeros in the gap.
    if (m_nPosition > m_nFileSize) std::memset(m_lpBuffer + m_nFileSize, 0, m_nPosition - m_nFileSize);
    std::memcpy(m_lpBuffer + m_nPosition, lpBuf, nCount);
    m_nPosition = static_cast<DWORD>(end);
    if (m_nPosition > m_nFileSize) m_nFileSize = m_nPosition;
}
