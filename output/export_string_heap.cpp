// The text export's string heap: the cells one after another in a growing
// movable block, with a second block of their offsets.  A cell never
// crosses a 64 KB boundary nor lies within 1 KB of one, as the stored
// text's 16-bit readers expect.
#include <algorithm>
#include <cstring>
#include <limits>

#include "frame/rbase_ent.h"

namespace {

constexpr int kFirstBlockBytes = 4096;
constexpr int kTextGrowth = 32768;
constexpr int kTextHeadroom = 3072;
constexpr int kIndexGrowth = 16384;
constexpr int kSegmentBytes = 65536;
constexpr int kSegmentMargin = 1024;
constexpr UINT kBlockFlags = GMEM_MOVEABLE | GMEM_ZEROINIT;

// A block locked; null, with nothing held, when either step fails.
template <class T>
T* AllocateLocked(HGLOBAL& block, int bytes) {
    block = ::GlobalAlloc(kBlockFlags, SIZE_T(bytes));
    if (!block) return nullptr;
    if (void* locked = ::GlobalLock(block)) return static_cast<T*>(locked);
    ::GlobalFree(block);
    block = HGLOBAL();
    return nullptr;
}

// The block grown by `growth` bytes, or by half its size once that is
// more, so that a big export copies its text a few times and not once a
// step; locked again, its real size in *pnSize; raises the memory
// exception when it cannot grow.
template <class T>
void Grow(HGLOBAL& block, T*& locked, int* pnSize, int growth) {
    ::GlobalUnlock(block);
    locked = nullptr;
    const SIZE_T size = SIZE_T(*pnSize) + SIZE_T(std::max(growth, *pnSize / 2));
    if (size > SIZE_T(std::numeric_limits<int>::max())) AfxThrowMemoryException();
    const HGLOBAL grown = ::GlobalReAlloc(block, size, kBlockFlags);
    if (grown) block = grown;
    locked = static_cast<T*>(::GlobalLock(block));
    if (!grown || !locked) AfxThrowMemoryException();
    *pnSize = int(::GlobalSize(block));
}

}  // namespace

BOOL RBaseEnt::BeginExportHeap() {
    FreeTextExportHeap();
    m_pExportText = AllocateLocked<char>(m_hExportText, kFirstBlockBytes);
    m_pExportIndex = AllocateLocked<DWORD>(m_hExportIndex, kFirstBlockBytes);
    if (!m_pExportText || !m_pExportIndex) {
        FreeTextExportHeap();
        return FALSE;
    }
    m_nExportTextSize = int(::GlobalSize(m_hExportText));
    m_nExportIndexSize = int(::GlobalSize(m_hExportIndex));
    m_nExportTextUsed = 0;
    m_nExportIndexUsed = 0;
    m_nExportTextTotal = 0;
    m_nExportSegments = 1;
    return TRUE;
}

void RBaseEnt::AppendExportString(LPCSTR text) {
    if (!m_pExportText || !m_pExportIndex) AfxThrowMemoryException();
    const int bytes = int(std::strlen(text)) + 1;
    int position = m_nExportTextUsed;
    if (position + bytes >= m_nExportSegments * kSegmentBytes - kSegmentMargin) {
        position = m_nExportSegments * kSegmentBytes + kSegmentMargin;
        ++m_nExportSegments;
    }
    while (position + bytes >= m_nExportTextSize - kTextHeadroom)
        Grow(m_hExportText, m_pExportText, &m_nExportTextSize, kTextGrowth);
    m_pExportIndex[m_nExportIndexUsed++] = DWORD(position);
    std::memcpy(m_pExportText + position, text, size_t(bytes));
    m_nExportTextUsed = position + bytes;
    m_nExportTextTotal += bytes;
    if (m_nExportIndexUsed * 4 + 4 >= m_nExportIndexSize)
        Grow(m_hExportIndex, m_pExportIndex, &m_nExportIndexSize, kIndexGrowth);
}

LPCSTR RBaseEnt::GetExportString(int i) const {
    if (!m_pExportText || !m_pExportIndex || i < 0 || i >= m_nExportIndexUsed) return "";
    return m_pExportText + m_pExportIndex[i];
}
