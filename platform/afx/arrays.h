// The framework's growable arrays: the CArray template and the named arrays
// built on it.  Indexes are signed 32-bit.  An index outside the array is a
// failed check (ASSERT) and never touches memory: GetAt answers a default
// value, SetAt and RemoveAt do nothing, ElementAt and operator[] give a
// scratch element whose writes are lost.  Growing past what memory allows
// raises CMemoryException.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/afx/archive.h"
#include "platform/afx/cstring.h"
#include "platform/afx/exceptions.h"
#include "platform/afx/object.h"
#include "platform/kernel/large_blocks.h"

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

// Stored form of n elements, used by CArray::Serialize: the host image of
// each element, little-endian.  The string form is the archive's.
template <class TYPE>
void SerializeElements(CArchive& ar, TYPE* pElements, int nCount)
{
    static_assert(std::is_trivially_copyable_v<TYPE> && std::endian::native == std::endian::little);
    UINT nBytes = static_cast<UINT>(nCount) * sizeof(TYPE);
    if (ar.IsStoring()) {
        ar.Write(pElements, nBytes);
    } else if (ar.Read(pElements, nBytes) != nBytes) {
        AfxThrowArchiveException(CArchiveException::endOfFile);
    }
}
template <>
void SerializeElements<CString>(CArchive& ar, CString* pElements, int nCount);
template <>
void SerializeElements<CObject*>(CArchive& ar, CObject** pElements, int nCount);

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    CArray() = default;
    ~CArray() override { FreeStorage(); }
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;

    int GetSize() const { return m_nSize; }
    int GetCount() const { return m_nSize; }
    BOOL IsEmpty() const { return m_nSize == 0; }
    int GetUpperBound() const { return m_nSize - 1; }

    // nNewSize 0 frees the storage.  Growth beyond the storage allocates
    // exactly nNewSize the first time, later at least nGrowBy more (when
    // nGrowBy is 0: a step of GetSize()/8, within 4 .. 1024).  New elements
    // are default values (zero).  nGrowBy -1 keeps the current step.
    void SetSize(int nNewSize, int nGrowBy = -1)
    {
        ASSERT(nNewSize >= 0);
        if (nGrowBy >= 0) m_nGrowBy = nGrowBy;
        if (nNewSize < 0) return;
        if (nNewSize == 0) {
            Reallocate(0);
        } else if (!m_pData) {
            Reallocate(nNewSize);
        } else if (nNewSize > m_nMaxSize) {
            Reallocate(std::max(nNewSize, GrownCapacity()));
        }
        Resize(nNewSize);
    }

    void FreeExtra()
    {
        if (m_nSize != m_nMaxSize) Reallocate(m_nSize);
    }
    void RemoveAll() { SetSize(0); }

    TYPE GetAt(int nIndex) const
    {
        ASSERT(IsIndex(nIndex));
        return IsIndex(nIndex) ? m_pData[nIndex] : TYPE();
    }
    void SetAt(int nIndex, ARG_TYPE newElement)
    {
        ASSERT(IsIndex(nIndex));
        if (IsIndex(nIndex)) m_pData[nIndex] = newElement;
    }
    TYPE& ElementAt(int nIndex)
    {
        ASSERT(IsIndex(nIndex));
        return IsIndex(nIndex) ? m_pData[nIndex] : Scratch();
    }
    const TYPE& ElementAt(int nIndex) const { return const_cast<CArray*>(this)->ElementAt(nIndex); }
    TYPE& operator[](int nIndex) { return ElementAt(nIndex); }
    TYPE operator[](int nIndex) const { return GetAt(nIndex); }

    const TYPE* GetData() const { return m_pData; }
    TYPE* GetData() { return m_pData; }

    void SetAtGrow(int nIndex, ARG_TYPE newElement)
    {
        ASSERT(nIndex >= 0);
        if (nIndex < 0) return;
        TYPE copy(newElement);  // newElement may live in the storage that grows
        if (nIndex >= m_nSize) SetSize(nIndex + 1);
        m_pData[nIndex] = std::move(copy);
    }
    int Add(ARG_TYPE newElement)
    {
        int nIndex = m_nSize;
        SetAtGrow(nIndex, newElement);
        return nIndex;
    }
    // Returns the index of the first element appended.
    int Append(const CArray& src)
    {
        int nOldSize = m_nSize;
        int nCount = src.m_nSize;
        SetSize(m_nSize + nCount);
        std::copy_n(src.m_pData, nCount, m_pData + nOldSize);  // src may be this array
        return nOldSize;
    }
    void Copy(const CArray& src)
    {
        if (this == &src) return;
        SetSize(src.m_nSize);
        std::copy_n(src.m_pData, src.m_nSize, m_pData);
    }

    // Inserting at or beyond the end grows the array to nIndex + nCount.
    void InsertAt(int nIndex, ARG_TYPE newElement, int nCount = 1)
    {
        ASSERT(nIndex >= 0 && nCount > 0);
        if (nIndex < 0 || nCount <= 0) return;
        TYPE copy(newElement);
        OpenGap(nIndex, nCount);
        std::fill_n(m_pData + nIndex, nCount, copy);
    }
    void InsertAt(int nStartIndex, const CArray* pNewArray)
    {
        ASSERT(pNewArray && nStartIndex >= 0);
        if (!pNewArray || nStartIndex < 0 || pNewArray->m_nSize == 0) return;
        if (pNewArray == this) {
            CArray copy;
            copy.Copy(*this);
            InsertAt(nStartIndex, &copy);
            return;
        }
        OpenGap(nStartIndex, pNewArray->m_nSize);
        std::copy_n(pNewArray->m_pData, pNewArray->m_nSize, m_pData + nStartIndex);
    }
    // A range reaching past the end is cut at the end.
    void RemoveAt(int nIndex, int nCount = 1)
    {
        ASSERT(IsIndex(nIndex) && nCount >= 0 && nCount <= m_nSize - nIndex);
        if (!IsIndex(nIndex) || nCount <= 0) return;
        nCount = std::min(nCount, m_nSize - nIndex);
        std::move(m_pData + nIndex + nCount, m_pData + m_nSize, m_pData + nIndex);
        Resize(m_nSize - nCount);
    }

    // The count (WriteCount form), then the elements.  Loading sizes the
    // array to the count; a count beyond 64K elements is grown into as the
    // elements arrive, so that a corrupt count ends in endOfFile instead of
    // one huge allocation.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar.WriteCount(static_cast<DWORD>(m_nSize));
            SerializeElements<TYPE>(ar, m_pData, m_nSize);
            return;
        }
        DWORD nCount = ar.ReadCount();
        if (nCount > 0x7FFFFFFFu) AfxThrowArchiveException(CArchiveException::badIndex);
        constexpr int kFirstStep = 1 << 16;
        int nTotal = static_cast<int>(nCount);
        SetSize(std::min(nTotal, kFirstStep));
        for (int nDone = 0; nDone < nTotal;) {
            int nNext = static_cast<int>(std::min<long long>(nTotal, std::max(static_cast<long long>(nDone) + kFirstStep, 2LL * nDone)));
            if (nNext > m_nSize) SetSize(nNext);
            SerializeElements<TYPE>(ar, m_pData + nDone, nNext - nDone);
            nDone = nNext;
        }
    }

protected:
    TYPE* m_pData = nullptr;
    int m_nSize = 0;
    int m_nMaxSize = 0;
    int m_nGrowBy = 0;

private:
    bool IsIndex(int nIndex) const { return nIndex >= 0 && nIndex < m_nSize; }

    static TYPE& Scratch()
    {
        static thread_local TYPE scratch;
        scratch = TYPE();
        return scratch;
    }

    int GrownCapacity() const
    {
        int nGrowBy = m_nGrowBy != 0 ? m_nGrowBy : std::clamp(m_nSize / 8, 4, 1024);
        return static_cast<int>(std::min<long long>(static_cast<long long>(m_nMaxSize) + nGrowBy, 0x7FFFFFFF));
    }

    // New storage of nCapacity elements holding the first min(size,
    // capacity) elements; the elements beyond the size stay unconstructed.
    void Reallocate(int nCapacity)
    {
        if (nCapacity <= 0) {
            FreeStorage();
            m_pData = nullptr;
            m_nSize = m_nMaxSize = 0;
            return;
        }
        if (static_cast<size_t>(nCapacity) > static_cast<size_t>(PTRDIFF_MAX) / sizeof(TYPE))
            AfxThrowMemoryException();
        auto* pNew = static_cast<TYPE*>(vxp::AllocateBlock(sizeof(TYPE) * static_cast<size_t>(nCapacity)));
        if (!pNew) AfxThrowMemoryException();
        int nKeep = std::min(m_nSize, nCapacity);
        if (nKeep > 0) std::uninitialized_move_n(m_pData, nKeep, pNew);
        FreeStorage();
        m_pData = pNew;
        m_nSize = nKeep;
        m_nMaxSize = nCapacity;
    }

    void FreeStorage()
    {
        std::destroy_n(m_pData, m_nSize);
        vxp::FreeBlock(m_pData, sizeof(TYPE) * static_cast<size_t>(m_nMaxSize));
    }

    // Within the storage: constructs default elements up to nNewSize or
    // destroys those beyond it.
    void Resize(int nNewSize)
    {
        if (nNewSize > m_nSize)
            std::uninitialized_value_construct_n(m_pData + m_nSize, nNewSize - m_nSize);
        else
            std::destroy_n(m_pData + nNewSize, m_nSize - nNewSize);
        m_nSize = nNewSize;
    }

    // Makes room for nCount elements at nIndex, which then hold default values.
    void OpenGap(int nIndex, int nCount)
    {
        if (nIndex >= m_nSize) {
            SetSize(nIndex + nCount);
            return;
        }
        int nOldSize = m_nSize;
        SetSize(m_nSize + nCount);
        std::move_backward(m_pData + nIndex, m_pData + nOldSize, m_pData + nOldSize + nCount);
        std::fill_n(m_pData + nIndex, nCount, TYPE());
    }
};

#define AFX_DECLARE_ARRAY_CLASS(class_name, TYPE, ARG_TYPE) \
    class class_name : public CArray<TYPE, ARG_TYPE> {  \
        DECLARE_SERIAL(class_name)                     \
    public:                                            \
        class_name() = default;                        \
    }

AFX_DECLARE_ARRAY_CLASS(CByteArray, BYTE, BYTE);
AFX_DECLARE_ARRAY_CLASS(CWordArray, WORD, WORD);
AFX_DECLARE_ARRAY_CLASS(CDWordArray, DWORD, DWORD);
AFX_DECLARE_ARRAY_CLASS(CUIntArray, UINT, UINT);
AFX_DECLARE_ARRAY_CLASS(CStringArray, CString, LPCTSTR);
// Objects are stored through the archive's object stream; the array does
// not own them.
AFX_DECLARE_ARRAY_CLASS(CObArray, CObject*, CObject*);

// Pointers cannot be stored: no Serialize of its own.
class CPtrArray : public CArray<void*, void*> {
    DECLARE_DYNAMIC(CPtrArray)
public:
    CPtrArray() = default;
    void Serialize(CArchive& ar) override { CObject::Serialize(ar); }
};

#pragma GCC visibility pop
