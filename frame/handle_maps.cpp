/*
 * Maps window handles to pointers or words through a chained hash table, and picks the help
 * context for a chart type. Associations are carved from blocks and recycled through a free list,
 * so removing one key returns no memory; RemoveAll releases the table and the blocks. The bucket
 * array may be absent until operator[] first inserts, and lookup, removal and iteration treat that
 * as an empty map. Each association records its bucket, which lets iteration go on from the end of
 * a chain.
 */
#include "frame/handle_maps.h"

#include <new>

#include "vxgraphs.h"

IMPLEMENT_DYNAMIC(CMapHWndToPtr, CObject)
IMPLEMENT_DYNAMIC(CMapHWndToWord, CObject)

// A storage block: this header, then the map's block size of associations.
struct HWndMapBlock {
    HWndMapBlock* pNext;
};

namespace {

void* AllocateOrThrow(size_t bytes) {
    void* memory = ::operator new(bytes, std::nothrow);
    if (!memory) AfxThrowMemoryException();
    return memory;
}

}  // namespace

template <class V>
void CMapHWndTo<V>::InitHashTable(UINT nHashSize) {
    if (nHashSize == 0) nHashSize = 1;
    // Allocated before anything is changed, so a memory exception leaves the old table intact.
    auto** buckets = static_cast<CAssoc**>(AllocateOrThrow(sizeof(CAssoc*) * nHashSize));
    for (UINT b = 0; b < nHashSize; ++b) buckets[b] = nullptr;
    for (CAssoc* pAssoc = FirstAssocFrom(0); pAssoc;) {
        // The successor is found before relinking, while pNext and nBucket still describe the old
        // table.
        CAssoc* pNext = pAssoc->pNext ? pAssoc->pNext : FirstAssocFrom(pAssoc->nBucket + 1);
        pAssoc->nBucket = HashKey(pAssoc->key) % nHashSize;
        pAssoc->pNext = buckets[pAssoc->nBucket];
        buckets[pAssoc->nBucket] = pAssoc;
        pAssoc = pNext;
    }
    ::operator delete(m_pBuckets);
    m_pBuckets = buckets;
    m_nBuckets = nHashSize;
}

template <class V>
typename CMapHWndTo<V>::CAssoc* CMapHWndTo<V>::GetAssocAt(HWND key, UINT& nBucket) const {
    // Set even when there is no table, because operator[] links the new association into this
    // bucket afterwards.
    nBucket = HashKey(key) % m_nBuckets;
    if (!m_pBuckets) return nullptr;
    for (CAssoc* pAssoc = m_pBuckets[nBucket]; pAssoc; pAssoc = pAssoc->pNext) {
        if (pAssoc->key == key) return pAssoc;
    }
    return nullptr;
}

template <class V>
typename CMapHWndTo<V>::CAssoc* CMapHWndTo<V>::FirstAssocFrom(UINT first) const {
    if (!m_pBuckets) return nullptr;
    for (UINT b = first; b < m_nBuckets; ++b) {
        if (m_pBuckets[b]) return m_pBuckets[b];
    }
    return nullptr;
}

// The storage is raw memory, so key and value are set here; the caller must fill in the bucket and
// link the association.
template <class V>
typename CMapHWndTo<V>::CAssoc* CMapHWndTo<V>::NewAssoc() {
    if (!m_pFreeList) {
        auto* pBlock = static_cast<HWndMapBlock*>(AllocateOrThrow(sizeof(HWndMapBlock) + sizeof(CAssoc) * size_t(m_nBlockSize)));
        pBlock->pNext = m_pBlocks;
        m_pBlocks = pBlock;
        // Pushed from the last, so the block's first association goes out first.
        auto* assocs = reinterpret_cast<CAssoc*>(pBlock + 1);
        for (int i = m_nBlockSize - 1; i >= 0; --i) {
            assocs[i].pNext = m_pFreeList;
            m_pFreeList = &assocs[i];
        }
    }
    CAssoc* pAssoc = m_pFreeList;
    m_pFreeList = pAssoc->pNext;
    ++m_nCount;
    pAssoc->key = HWND();
    pAssoc->value = V();
    return pAssoc;
}

// The association must already be out of its chain, since its pNext is reused for the free list.
template <class V>
void CMapHWndTo<V>::FreeAssoc(CAssoc* pAssoc) {
    pAssoc->pNext = m_pFreeList;
    m_pFreeList = pAssoc;
    --m_nCount;
}

template <class V>
BOOL CMapHWndTo<V>::Lookup(HWND key, V& rValue) const {
    UINT nBucket = 0;
    const CAssoc* pAssoc = GetAssocAt(key, nBucket);
    if (!pAssoc) return FALSE;
    rValue = pAssoc->value;
    return TRUE;
}

// A missing key is inserted with a null or zero value. The reference stays good through a rehash,
// which relinks associations without moving them, but not past the key's removal.
template <class V>
V& CMapHWndTo<V>::operator[](HWND key) {
    UINT nBucket = 0;
    if (CAssoc* pAssoc = GetAssocAt(key, nBucket)) return pAssoc->value;
    if (!m_pBuckets) InitHashTable(m_nBuckets);
    CAssoc* pAssoc = NewAssoc();
    pAssoc->nBucket = nBucket;
    pAssoc->key = key;
    pAssoc->pNext = m_pBuckets[nBucket];
    m_pBuckets[nBucket] = pAssoc;
    return pAssoc->value;
}

template <class V>
BOOL CMapHWndTo<V>::RemoveKey(HWND key) {
    if (!m_pBuckets) return FALSE;
    // Walking the links instead of the associations makes removing the first of a chain the same
    // as removing a later one.
    for (CAssoc** ppLink = &m_pBuckets[HashKey(key) % m_nBuckets]; *ppLink; ppLink = &(*ppLink)->pNext) {
        if ((*ppLink)->key == key) {
            CAssoc* pMatch = *ppLink;
            *ppLink = pMatch->pNext;
            FreeAssoc(pMatch);
            return TRUE;
        }
    }
    return FALSE;
}

template <class V>
void CMapHWndTo<V>::RemoveAll() {
    ::operator delete(m_pBuckets);
    // m_nBuckets is kept, so the next insertion builds a table of the same size.
    m_pBuckets = nullptr;
    m_nCount = 0;
    m_pFreeList = nullptr;
    while (m_pBlocks) {
        HWndMapBlock* pNext = m_pBlocks->pNext;
        ::operator delete(m_pBlocks);
        m_pBlocks = pNext;
    }
}

// The member bodies are in this source file, so other sources can link only against the value
// types instantiated here.
template class CMapHWndTo<void*>;
template class CMapHWndTo<WORD>;

POSITION CMapHWndToPtr::GetStartPosition() const {
    return m_nCount == 0 ? nullptr : BEFORE_START_POSITION;
}

// Returns the current association and moves the position to the next, or to null after the last.
// Removing the key just returned leaves the walk intact; removing the one after it does not.
void CMapHWndToPtr::GetNextAssoc(POSITION& rNextPosition, HWND& rKey, void*& rValue) const {
    CAssoc* pAssoc = rNextPosition == BEFORE_START_POSITION ? FirstAssocFrom(0)
                                                            : reinterpret_cast<CAssoc*>(rNextPosition);
    // The key and value are left untouched in this case.
    if (!pAssoc) {
        rNextPosition = nullptr;
        return;
    }
    CAssoc* pNext = pAssoc->pNext ? pAssoc->pNext : FirstAssocFrom(pAssoc->nBucket + 1);
    rNextPosition = reinterpret_cast<POSITION>(pNext);
    rKey = pAssoc->key;
    rValue = pAssoc->value;
}

UINT vx::ChartHelpContext(WORD wObjectType) {
    switch (wObjectType) {
        case VXOT_GRAPH: return VXHC_GRAPH;
        case VXOT_PIECHART: return VXHC_PIE;
        case VXOT_SGRAPH:
        case VXOT_PGRAPH: return VXHC_SGRAPH;
        case VXOT_SGRAPH3D: return VXHC_3D;
        default: return 0;
    }
}
