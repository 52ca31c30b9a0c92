/*
 * Moves bytes between callers and a CFile through one buffer that serves a single direction for
 * the archive's life. Storing fills it from the front, with m_nBufEnd as the pending count;
 * loading hands out what lies between m_nBufPos and m_nBufEnd and refills when the two meet.
 * Numbers, counts and strings all pass through Write and Read, which check the direction. After
 * Close or Abort the file pointer is null, and further reads and writes raise an exception.
 */
#include "platform/afx/archive.h"

#include <algorithm>
#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the stored forms are the host's little-endian images");

// The floor of 128 is taken before the cast, so a zero or negative size still gives a usable
// buffer; with an empty one the loop in Write would never advance.
CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void*)
    : m_pFile(pFile), m_nMode(nMode), m_buffer(static_cast<size_t>(std::max(nBufSize, 128)))
{
    // Slot 0 stands for the null object, so stored numbers, which start at 1, index this array
    // directly.
    m_loadArray.push_back({nullptr, false, 0});
}

CArchive::~CArchive()
{
    if (!m_pFile) return;
    if (m_nMode & bNoFlushOnDelete) {
        Abort();
        return;
    }
    // An exception leaving a destructor would end the program. CException is thrown by pointer, so
    // the handler has to release it.
    try {
        Close();
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
}

UINT CArchive::GetObjectSchema()
{
    UINT nResult = m_nObjectSchema;
    m_nObjectSchema = static_cast<UINT>(-1);
    return nResult;
}

void CArchive::Fail(int cause) const
{
    AfxThrowArchiveException(cause, m_pFile ? m_pFile->GetFilePath().GetString() : nullptr);
}

void CArchive::CheckStoring() const
{
    if (!m_pFile) Fail(CArchiveException::generic);
    if (IsLoading()) Fail(CArchiveException::readOnly);
}

void CArchive::CheckLoading() const
{
    if (!m_pFile) Fail(CArchiveException::generic);
    if (IsStoring()) Fail(CArchiveException::writeOnly);
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    CheckStoring();
    if (nMax == 0) return;
    if (!lpBuf) Fail(CArchiveException::generic);
    const BYTE* source = static_cast<const BYTE*>(lpBuf);
    while (nMax > 0) {
        // Flushes only when more data meets a full buffer. With 4096 bytes, an empty buffer and
        // 10000 to write, two full buffers go out and 1808 bytes stay pending.
        if (m_nBufEnd == m_buffer.size()) Flush();
        size_t chunk = std::min<size_t>(nMax, m_buffer.size() - m_nBufEnd);
        std::memcpy(m_buffer.data() + m_nBufEnd, source, chunk);
        m_nBufEnd += chunk;
        source += chunk;
        nMax -= static_cast<UINT>(chunk);
    }
}

void CArchive::FillBuffer()
{
    m_nBufPos = 0;
    m_nBufEnd = m_pFile->Read(m_buffer.data(), static_cast<UINT>(m_buffer.size()));
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    CheckLoading();
    if (nMax == 0) return 0;
    if (!lpBuf) Fail(CArchiveException::generic);
    BYTE* target = static_cast<BYTE*>(lpBuf);
    UINT nRead = 0;
    while (nRead < nMax) {
        if (IsBufferEmpty()) {
            FillBuffer();
            // Still empty after a refill means the end of the file; the caller gets the short
            // count.
            if (IsBufferEmpty()) break;
        }
        size_t chunk = std::min<size_t>(nMax - nRead, m_nBufEnd - m_nBufPos);
        std::memcpy(target + nRead, m_buffer.data() + m_nBufPos, chunk);
        m_nBufPos += chunk;
        nRead += static_cast<UINT>(chunk);
    }
    return nRead;
}

void CArchive::ReadExactly(void* lpBuf, UINT nCount)
{
    if (Read(lpBuf, nCount) != nCount) Fail(CArchiveException::endOfFile);
}

void CArchive::Flush()
{
    if (!m_pFile) return;
    if (IsStoring()) {
        size_t pending = m_nBufEnd;
        // Cleared before the write, so that if it throws, a later Close or the destructor does not
        // send the same bytes again.
        m_nBufEnd = 0;
        if (pending > 0) m_pFile->Write(m_buffer.data(), static_cast<UINT>(pending));
        m_pFile->Flush();
    } else {
        size_t unread = m_nBufEnd - m_nBufPos;
        m_nBufPos = m_nBufEnd = 0;
        // With 4096 bytes read ahead and 100 taken, the file moves back by 3996.
        if (unread > 0) m_pFile->Seek(-static_cast<LONG>(unread), CFile::current);
    }
}

void CArchive::Close()
{
    Flush();
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    m_nBufPos = m_nBufEnd = 0;
    m_pFile = nullptr;
}

template <class T>
CArchive& CArchive::WriteValue(T value)
{
    Write(&value, sizeof value);
    return *this;
}

template <class T>
CArchive& CArchive::ReadValue(T& value)
{
    ReadExactly(&value, sizeof value);
    return *this;
}

// The templates are defined here while the header's inline operators call them from elsewhere, so
// a new operand type needs its own pair of lines or it fails to link.
template CArchive& CArchive::WriteValue(BYTE);
template CArchive& CArchive::WriteValue(char);
template CArchive& CArchive::WriteValue(WORD);
template CArchive& CArchive::WriteValue(SHORT);
template CArchive& CArchive::WriteValue(LONG);
template CArchive& CArchive::WriteValue(DWORD);
template CArchive& CArchive::WriteValue(float);
template CArchive& CArchive::WriteValue(double);
template CArchive& CArchive::ReadValue(BYTE&);
template CArchive& CArchive::ReadValue(char&);
template CArchive& CArchive::ReadValue(WORD&);
template CArchive& CArchive::ReadValue(SHORT&);
template CArchive& CArchive::ReadValue(LONG&);
template CArchive& CArchive::ReadValue(DWORD&);
template CArchive& CArchive::ReadValue(float&);
template CArchive& CArchive::ReadValue(double&);

void CArchive::WriteCount(DWORD dwCount)
{
    // 0xFFFF itself takes the long form, since that WORD is the escape: 65535 is stored as FF FF,
    // then FF FF 00 00.
    if (dwCount < 0xFFFF) {
        *this << static_cast<WORD>(dwCount);
    } else {
        *this << static_cast<WORD>(0xFFFF) << dwCount;
    }
}

DWORD CArchive::ReadCount()
{
    WORD wCount;
    *this >> wCount;
    if (wCount != 0xFFFF) return wCount;
    DWORD dwCount;
    *this >> dwCount;
    return dwCount;
}

namespace {

// The WORD form stops short of 0xFFFE because the reader takes that value as the wide marker. A
// length of 254 is FE, 255 is FF FF 00, and 300 is FF 2C 01.
void WriteStringLength(CArchive& ar, DWORD nLength)
{
    if (nLength < 0xFF) {
        ar << static_cast<BYTE>(nLength);
    } else if (nLength < 0xFFFE) {
        ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(nLength);
    } else {
        ar << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << nLength;
    }
}

// The length that follows; wide is set by the 2-byte character marker.
// Repeated markers are taken in a loop: a stream of nothing but markers
// must end in endOfFile, not in a recursion as deep as the data is long.
DWORD ReadStringLength(CArchive& ar, bool& wide)
{
    for (;;) {
        BYTE bLength;
        ar >> bLength;
        if (bLength < 0xFF) return bLength;
        WORD wLength;
        ar >> wLength;
        if (wLength == 0xFFFE) {
            wide = true;
            // The marker is followed by a complete length: FF FE FF 03 announces three characters
            // in six bytes.
            continue;
        }
        if (wLength < 0xFFFF) return wLength;
        DWORD dwLength;
        ar >> dwLength;
        return dwLength;
    }
}

// Reads the characters in bounded steps, so that a corrupt length ends in
// endOfFile instead of one huge allocation.
void ReadCharacters(CArchive& ar, DWORD nCount, UINT charSize, std::string& text)
{
    constexpr DWORD kStep = 1 << 16;
    std::vector<BYTE> chunk;
    while (nCount > 0) {
        DWORD take = std::min(nCount, kStep);
        chunk.resize(static_cast<size_t>(take) * charSize);
        if (ar.Read(chunk.data(), static_cast<UINT>(chunk.size())) != chunk.size())
            AfxThrowArchiveException(CArchiveException::endOfFile);
        for (DWORD i = 0; i < take; ++i) {
            // Two-byte characters are low byte first: 41 00 becomes 'A', while AC 20 (0x20AC) does
            // not fit a byte and becomes '?'.
            unsigned code = charSize == 1 ? chunk[i] : chunk[2 * i] | (chunk[2 * i + 1] << 8);
            text += static_cast<char>(code < 0x100 ? code : '?');
        }
        nCount -= take;
    }
}

}  // namespace

CArchive& operator<<(CArchive& ar, const CString& string)
{
    DWORD nLength = static_cast<DWORD>(string.GetLength());
    WriteStringLength(ar, nLength);
    ar.Write(string.GetString(), nLength);
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& string)
{
    bool wide = false;
    DWORD nLength = ReadStringLength(ar, wide);
    std::string text;
    ReadCharacters(ar, nLength, wide ? 2 : 1, text);
    // Assigned only once all characters have arrived, so a failed read leaves the caller's string
    // as it was.
    string = CString(text.data(), static_cast<int>(text.size()));
    return ar;
}
