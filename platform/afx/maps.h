// The framework's hash maps: the CMap template and the named maps built on
// it.  Keys hash as the framework's do (numbers and pointers shifted right by
// 4, strings by the multiply-by-33 sum), in 17 buckets until InitHashTable
// sets another count.  GetNextAssoc walks the buckets in order.
#pragma once

#include <new>

#include "platform/afx/arrays.h"
#include "platform/afx/position.h"

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

template <class ARG_KEY>
inline UINT HashKey(ARG_KEY key)
{
    // The value is cut to 32 bits before the shift, so the low four bits never count: 0x1230 gives
    // 0x123, and the word keys 0 to 15 all hash to 0 and share bucket 0.
    return static_cast<UINT>((uintptr_t)key) >> 4;
}
template <>
inline UINT HashKey<LPCTSTR>(LPCTSTR key)
{
    // Strings hash by their characters, where the general form would hash the pointer. "ab" gives
    // 97 * 33 + 98 = 3299, which falls in bucket 3299 % 17 = 1. A NULL key hashes like an empty
    // string, to 0.
    UINT nHash = 0;
    for (const char* p = key ? key : ""; *p; ++p) nHash = (nHash << 5) + nHash + static_cast<unsigned char>(*p);
    return nHash;
}

// A chained hash table. Each entry is a separate allocation that stays in place until it is
// removed, so a reference from operator[] survives later insertions. The bucket count never
// changes by itself; more entries only mean longer chains.
template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
    struct CAssoc {
        CAssoc* pNext;
        // The full hash, not the bucket number; GetNextAssoc reduces it again to find where an
        // entry sits.
        UINT nHashValue;
        KEY key;
        VALUE value;
    };

public:
    // The block size is accepted but has no effect: entries are allocated one by one.
    explicit CMap(int nBlockSize = 10) { (void)nBlockSize; }
    ~CMap() override
    {
        // The entries go first, because RemoveAll reaches them through the table that the next
        // line frees.
        RemoveAll();
        delete[] m_pHashTable;
    }
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }
    UINT GetHashTableSize() const { return m_nHashTableSize; }

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const
    {
        CAssoc* pAssoc = Find(key);
        // On a miss rValue keeps what the caller had in it.
        if (!pAssoc) return FALSE;
        rValue = pAssoc->value;
        return TRUE;
    }
    // The value of the key, a new zero value when the key is new.
    VALUE& operator[](ARG_KEY key)
    {
        if (CAssoc* pAssoc = Find(key)) return pAssoc->value;
        return Insert(key)->value;
    }
    // For a new key the entry is first made with a zero value and then assigned; for a known key
    // the old value is overwritten and the count stays the same.
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }

    BOOL RemoveKey(ARG_KEY key)
    {
        if (!m_pHashTable) return FALSE;
        // ppLink points at the link that leads to the entry, either the bucket head or the pNext
        // of the entry before, so unlinking is the same at any place in the chain.
        for (CAssoc** ppLink = &m_pHashTable[HashKey<ARG_KEY>(key) % m_nHashTableSize]; *ppLink;
             ppLink = &(*ppLink)->pNext) {
            CAssoc* pAssoc = *ppLink;
            if (pAssoc->key == key) {
                *ppLink = pAssoc->pNext;
                delete pAssoc;
                --m_nCount;
                return TRUE;
            }
        }
        return FALSE;
    }

    void RemoveAll()
    {
        // The bucket array itself is kept, so a refilled map goes on with the same bucket count.
        for (UINT nBucket = 0; m_pHashTable && nBucket < m_nHashTableSize; ++nBucket) {
            while (CAssoc* pAssoc = m_pHashTable[nBucket]) {
                m_pHashTable[nBucket] = pAssoc->pNext;
                delete pAssoc;
            }
        }
        m_nCount = 0;
    }

    // Gives a marker rather than the first entry's address; the first GetNextAssoc call looks up
    // that entry.
    POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
    // The entry at rNextPosition; rNextPosition moves on, NULL after the last.
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const
    {
        ASSERT(rNextPosition && m_pHashTable);
        if (!rNextPosition || !m_pHashTable) {
            rNextPosition = nullptr;
            return;
        }
        CAssoc* pAssoc = rNextPosition == BEFORE_START_POSITION ? FirstFrom(0) : reinterpret_cast<CAssoc*>(rNextPosition);
        if (!pAssoc) {
            rNextPosition = nullptr;
            return;
        }
        rKey = pAssoc->key;
        rValue = pAssoc->value;
        // The successor is found now, so the caller may remove the entry just returned and go on.
        // Removing the entry that rNextPosition names would leave it dangling. At the end of a
        // chain the search resumes in the next bucket: hash 3299 lies in bucket 1, so it continues
        // at 2. From bucket 16 of 17 it starts at 17 and gives NULL.
        CAssoc* pNext = pAssoc->pNext ? pAssoc->pNext : FirstFrom(pAssoc->nHashValue % m_nHashTableSize + 1);
        rNextPosition = reinterpret_cast<POSITION>(pNext);
    }

    // Sets the bucket count (a prime about 20% above the expected count is
    // best); only while the map is empty.
    void InitHashTable(UINT nHashSize, BOOL bAllocNow = TRUE)
    {
        ASSERT(m_nCount == 0 && nHashSize > 0);
        // Entries are placed by the old bucket count and are not moved here, and a count of 0
        // would make every modulo divide by zero.
        if (m_nCount != 0 || nHashSize == 0) return;
        delete[] m_pHashTable;
        m_pHashTable = nullptr;
        m_nHashTableSize = nHashSize;
        // Without bAllocNow the first Insert allocates the table, using the count just set.
        if (bAllocNow) AllocateTable();
    }

    // The count (WriteCount form), then each key and its value.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar.WriteCount(static_cast<DWORD>(m_nCount));
            for (UINT nBucket = 0; m_pHashTable && nBucket < m_nHashTableSize; ++nBucket) {
                for (CAssoc* pAssoc = m_pHashTable[nBucket]; pAssoc; pAssoc = pAssoc->pNext) {
                    SerializeElements<KEY>(ar, &pAssoc->key, 1);
                    SerializeElements<VALUE>(ar, &pAssoc->value, 1);
                }
            }
            return;
        }
        // Loading adds to what the map already holds. Since it goes through SetAt, a key that is
        // present, or that occurs twice in the archive, ends with the value read last.
        for (DWORD nCount = ar.ReadCount(); nCount > 0; --nCount) {
            KEY newKey{};
            VALUE newValue{};
            SerializeElements<KEY>(ar, &newKey, 1);
            SerializeElements<VALUE>(ar, &newValue, 1);
            SetAt(newKey, newValue);
        }
    }

private:
    void AllocateTable()
    {
        // The trailing parentheses zero the array, which makes every bucket an empty chain.
        m_pHashTable = new (std::nothrow) CAssoc*[m_nHashTableSize]();
        if (!m_pHashTable) AfxThrowMemoryException();
    }

    CAssoc* Find(ARG_KEY key) const
    {
        if (!m_pHashTable) return nullptr;
        CAssoc* pAssoc = m_pHashTable[HashKey<ARG_KEY>(key) % m_nHashTableSize];
        while (pAssoc && !(pAssoc->key == key)) pAssoc = pAssoc->pNext;
        return pAssoc;
    }

    // Does not look for the key: operator[] calls Find first, and skipping that would put
    // duplicates in the chain.
    CAssoc* Insert(ARG_KEY key)
    {
        if (!m_pHashTable) AllocateTable();
        UINT nHashValue = HashKey<ARG_KEY>(key);
        // A reference to the bucket slot, so assigning head below links the entry in front of the
        // chain. That happens only after the allocation has succeeded; a failure leaves chain and
        // count as they were.
        CAssoc*& head = m_pHashTable[nHashValue % m_nHashTableSize];
        CAssoc* pAssoc = new (std::nothrow) CAssoc{head, nHashValue, KEY(key), VALUE()};
        if (!pAssoc) AfxThrowMemoryException();
        head = pAssoc;
        ++m_nCount;
        return pAssoc;
    }

    // Reads the table without a check, so the caller must know that it exists.
    CAssoc* FirstFrom(UINT nBucket) const
    {
        for (; nBucket < m_nHashTableSize; ++nBucket) {
            if (m_pHashTable[nBucket]) return m_pHashTable[nBucket];
        }
        return nullptr;
    }

    CAssoc** m_pHashTable = nullptr;
    UINT m_nHashTableSize = 17;
    int m_nCount = 0;
};

// DECLARE_FORM is the name of the macro that gives the class its run-time record. Values are
// passed by value, since VALUE also serves as ARG_VALUE.
#define AFX_DECLARE_MAP_CLASS(class_name, KEY, ARG_KEY, VALUE, DECLARE_FORM)                          \
    class class_name : public CMap<KEY, ARG_KEY, VALUE, VALUE> {                                 \
        DECLARE_FORM(class_name)                                                                 \
    public:                                                                                      \
        explicit class_name(int nBlockSize = 10) : CMap<KEY, ARG_KEY, VALUE, VALUE>(nBlockSize) {} \
    }

// Maps holding pointers cannot be stored: no Serialize of their own.
#define AFX_DECLARE_POINTER_MAP_CLASS(class_name, KEY, ARG_KEY, VALUE)                                \
    class class_name : public CMap<KEY, ARG_KEY, VALUE, VALUE> {                                 \
        DECLARE_DYNAMIC(class_name)                                                              \
    public:                                                                                      \
        explicit class_name(int nBlockSize = 10) : CMap<KEY, ARG_KEY, VALUE, VALUE>(nBlockSize) {} \
        void Serialize(CArchive& ar) override { CObject::Serialize(ar); }                        \
    }

AFX_DECLARE_POINTER_MAP_CLASS(CMapPtrToPtr, void*, void*, void*);
AFX_DECLARE_POINTER_MAP_CLASS(CMapPtrToWord, void*, void*, WORD);
AFX_DECLARE_POINTER_MAP_CLASS(CMapWordToPtr, WORD, WORD, void*);
// Keys are looked up by LPCTSTR, which selects the string hash, while each entry keeps its own
// CString.
AFX_DECLARE_POINTER_MAP_CLASS(CMapStringToPtr, CString, LPCTSTR, void*);
// Objects are stored through the archive's object stream; the maps do not
// own them.
AFX_DECLARE_MAP_CLASS(CMapWordToOb, WORD, WORD, CObject*, DECLARE_SERIAL);
AFX_DECLARE_MAP_CLASS(CMapStringToOb, CString, LPCTSTR, CObject*, DECLARE_SERIAL);
AFX_DECLARE_MAP_CLASS(CMapStringToString, CString, LPCTSTR, CString, DECLARE_SERIAL);

#pragma GCC visibility pop
