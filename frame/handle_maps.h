// The library's two registries keyed by a window handle (or, for a chart
// without a window, its small number): chart handle to chart object, and
// window to help context.  A chained hash table with a fixed bucket count
// whose entries come from blocks and are recycled through a free list.
#pragma once

#include "platform/afx/afx.h"

template <class V>
class CMapHWndTo : public CObject {
protected:
    struct CAssoc {
        CAssoc* pNext;
        UINT nBucket;
        HWND key;
        V value;
    };

public:
    explicit CMapHWndTo(int nBlockSize = 10) : m_nBlockSize(nBlockSize < 1 ? 1 : nBlockSize) {}
    ~CMapHWndTo() override { RemoveAll(); }
    CMapHWndTo(const CMapHWndTo&) = delete;
    CMapHWndTo& operator=(const CMapHWndTo&) = delete;

    // A new zero-filled bucket array of that many entries (0 is taken as 1);
    // entries already present move over to it.
    void InitHashTable(UINT nHashSize);
    static UINT HashKey(HWND key) { return key.value >> 4; }

    BOOL Lookup(HWND key, V& rValue) const;
    // The key's value, entered as 0 when absent.
    V& operator[](HWND key);
    void SetAt(HWND key, V value) { (*this)[key] = value; }
    BOOL RemoveKey(HWND key);
    // Empties the map and frees every storage block.
    void RemoveAll();

protected:
    CAssoc* GetAssocAt(HWND key, UINT& nBucket) const;
    CAssoc* NewAssoc();
    void FreeAssoc(CAssoc* pAssoc);
    // The head of the first non-empty chain from bucket `first` on, or null.
    CAssoc* FirstAssocFrom(UINT first) const;

    CAssoc** m_pBuckets = nullptr;
    UINT m_nBuckets = 17;
    int m_nCount = 0;
    CAssoc* m_pFreeList = nullptr;
    struct HWndMapBlock* m_pBlocks = nullptr;
    int m_nBlockSize;
};

// The chart registry: it also counts and walks its entries, for shutdown.
class CMapHWndToPtr : public CMapHWndTo<void*> {
    DECLARE_DYNAMIC(CMapHWndToPtr)
public:
    using CMapHWndTo::CMapHWndTo;

    int GetCount() const { return m_nCount; }
    // The position before the first entry, or null for an empty map.
    POSITION GetStartPosition() const;
    // The entry at rNextPosition, which moves on (to null after the last);
    // bucket order, the latest entry of a bucket first.
    void GetNextAssoc(POSITION& rNextPosition, HWND& rKey, void*& rValue) const;
};

// The help contexts of open dialogs, pages, controls and chart windows.
class CMapHWndToWord : public CMapHWndTo<WORD> {
    DECLARE_DYNAMIC(CMapHWndToWord)
public:
    using CMapHWndTo::CMapHWndTo;

    // Keeps the low 16 bits of the context.
    void SetAt(HWND key, UINT context) { CMapHWndTo::SetAt(key, WORD(context)); }
};

namespace vx {

// The help context of a chart kind (VXHC_) for its windows and dialogs; 0
// for an id that is no chart kind.
UINT ChartHelpContext(WORD wObjectType);

}  // namespace vx
