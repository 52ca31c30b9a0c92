// The framework's doubly linked lists: the CList template and the named
// lists built on it.  A NULL POSITION or an empty list where an element is
// needed is a failed check (ASSERT) that changes nothing: reads give a
// default value or a scratch element whose writes are lost.
#pragma once

#include <new>

#include "platform/afx/arrays.h"
#include "platform/afx/position.h"

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
    struct CNode {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    explicit CList(int nBlockSize = 10) { (void)nBlockSize; }
    ~CList() override { RemoveAll(); }
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead() { return Element(m_pNodeHead); }
    const TYPE& GetHead() const { return const_cast<CList*>(this)->GetHead(); }
    TYPE& GetTail() { return Element(m_pNodeTail); }
    const TYPE& GetTail() const { return const_cast<CList*>(this)->GetTail(); }

    TYPE RemoveHead() { return Take(m_pNodeHead); }
    TYPE RemoveTail() { return Take(m_pNodeTail); }

    POSITION AddHead(ARG_TYPE newElement) { return Link(NewNode(newElement), nullptr, m_pNodeHead); }
    POSITION AddTail(ARG_TYPE newElement) { return Link(NewNode(newElement), m_pNodeTail, nullptr); }
    void AddHead(const CList* pNewList)
    {
        // Walked backwards so the new elements keep their order at the head;
        // counted, since the list may be this one.
        int nCount = pNewList ? pNewList->m_nCount : 0;
        POSITION pos = pNewList ? pNewList->GetTailPosition() : nullptr;
        for (; nCount > 0; --nCount) AddHead(pNewList->GetPrev(pos));
    }
    void AddTail(const CList* pNewList)
    {
        int nCount = pNewList ? pNewList->m_nCount : 0;
        POSITION pos = pNewList ? pNewList->GetHeadPosition() : nullptr;
        for (; nCount > 0; --nCount) AddTail(pNewList->GetNext(pos));
    }

    void RemoveAll()
    {
        while (m_pNodeHead) {
            CNode* pNext = m_pNodeHead->pNext;
            delete m_pNodeHead;
            m_pNodeHead = pNext;
        }
        m_pNodeTail = nullptr;
        m_nCount = 0;
    }

    POSITION GetHeadPosition() const { return ToPosition(m_pNodeHead); }
    POSITION GetTailPosition() const { return ToPosition(m_pNodeTail); }
    TYPE& GetNext(POSITION& rPosition) { return Step(rPosition, &CNode::pNext); }
    const TYPE& GetNext(POSITION& rPosition) const { return const_cast<CList*>(this)->GetNext(rPosition); }
    TYPE& GetPrev(POSITION& rPosition) { return Step(rPosition, &CNode::pPrev); }
    const TYPE& GetPrev(POSITION& rPosition) const { return const_cast<CList*>(this)->GetPrev(rPosition); }

    TYPE& GetAt(POSITION position) { return Element(ToNode(position)); }
    const TYPE& GetAt(POSITION position) const { return const_cast<CList*>(this)->GetAt(position); }
    void SetAt(POSITION pos, ARG_TYPE newElement)
    {
        ASSERT(pos);
        if (pos) ToNode(pos)->data = newElement;
    }
    void RemoveAt(POSITION position)
    {
        ASSERT(position);
        if (position) Unlink(ToNode(position));
    }

    // A NULL position inserts at the head (before) or the tail (after).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement)
    {
        if (!position) return AddHead(newElement);
        CNode* pOld = ToNode(position);
        return Link(NewNode(newElement), pOld->pPrev, pOld);
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement)
    {
        if (!position) return AddTail(newElement);
        CNode* pOld = ToNode(position);
        return Link(NewNode(newElement), pOld, pOld->pNext);
    }

    // The first element equal to searchValue after startAfter (from the
    // head when NULL), or NULL.
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const
    {
        CNode* pNode = startAfter ? ToNode(startAfter)->pNext : m_pNodeHead;
        while (pNode && !(pNode->data == searchValue)) pNode = pNode->pNext;
        return ToPosition(pNode);
    }
    // The position of the element at that zero-based index, or NULL.
    POSITION FindIndex(int nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nCount) return nullptr;
        CNode* pNode = m_pNodeHead;
        while (nIndex-- > 0) pNode = pNode->pNext;
        return ToPosition(pNode);
    }

    // The count (WriteCount form), then the elements from the head.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar.WriteCount(static_cast<DWORD>(m_nCount));
            for (CNode* pNode = m_pNodeHead; pNode; pNode = pNode->pNext) SerializeElements<TYPE>(ar, &pNode->data, 1);
            return;
        }
        for (DWORD nCount = ar.ReadCount(); nCount > 0; --nCount) {
            TYPE newData{};
            SerializeElements<TYPE>(ar, &newData, 1);
            AddTail(newData);
        }
    }

private:
    static POSITION ToPosition(CNode* pNode) { return reinterpret_cast<POSITION>(pNode); }
    static CNode* ToNode(POSITION position) { return reinterpret_cast<CNode*>(position); }

    static TYPE& Scratch()
    {
        static thread_local TYPE scratch;
        scratch = TYPE();
        return scratch;
    }

    static TYPE& Element(CNode* pNode)
    {
        ASSERT(pNode);
        return pNode ? pNode->data : Scratch();
    }

    TYPE& Step(POSITION& rPosition, CNode* CNode::*link)
    {
        CNode* pNode = ToNode(rPosition);
        ASSERT(pNode);
        if (!pNode) return Scratch();
        rPosition = ToPosition(pNode->*link);
        return pNode->data;
    }

    static CNode* NewNode(ARG_TYPE newElement)
    {
        CNode* pNode = new (std::nothrow) CNode{nullptr, nullptr, TYPE(newElement)};
        if (!pNode) AfxThrowMemoryException();
        return pNode;
    }

    POSITION Link(CNode* pNode, CNode* pPrev, CNode* pNext)
    {
        pNode->pPrev = pPrev;
        pNode->pNext = pNext;
        (pPrev ? pPrev->pNext : m_pNodeHead) = pNode;
        (pNext ? pNext->pPrev : m_pNodeTail) = pNode;
        ++m_nCount;
        return ToPosition(pNode);
    }

    void Unlink(CNode* pNode)
    {
        (pNode->pPrev ? pNode->pPrev->pNext : m_pNodeHead) = pNode->pNext;
        (pNode->pNext ? pNode->pNext->pPrev : m_pNodeTail) = pNode->pPrev;
        --m_nCount;
        delete pNode;
    }

    TYPE Take(CNode* pNode)
    {
        ASSERT(pNode);
        if (!pNode) return TYPE();
        TYPE data(std::move(pNode->data));
        Unlink(pNode);
        return data;
    }

    CNode* m_pNodeHead = nullptr;
    CNode* m_pNodeTail = nullptr;
    int m_nCount = 0;
};

#define AFX_DECLARE_LIST_CLASS(class_name, TYPE, ARG_TYPE, DECLARE_FORM)                  \
    class class_name : public CList<TYPE, ARG_TYPE> {                                \
        DECLARE_FORM(class_name)                                                     \
    public:                                                                          \
        explicit class_name(int nBlockSize = 10) : CList<TYPE, ARG_TYPE>(nBlockSize) {} \
    }

AFX_DECLARE_LIST_CLASS(CStringList, CString, LPCTSTR, DECLARE_SERIAL);
// Objects are stored through the archive's object stream; the list does
// not own them.
AFX_DECLARE_LIST_CLASS(CObList, CObject*, CObject*, DECLARE_SERIAL);

// Pointers cannot be stored: no Serialize of its own.
class CPtrList : public CList<void*, void*> {
    DECLARE_DYNAMIC(CPtrList)
public:
    explicit CPtrList(int nBlockSize = 10) : CList<void*, void*>(nBlockSize) {}
    void Serialize(CArchive& ar) override { CObject::Serialize(ar); }
};

#pragma GCC visibility pop
