// The object stream of the archive.  Every class and object stored gets the
// next number of one sequence, starting at 1 (0 is the null object); a
// later reference stores only its number:
//   0x0000                      null object
//   n (below 0x7FFF)            object n again
//   0x7FFF, DWORD n             object n again, large numbers
//   0xFFFF, schema, name        a new class (WORD schema, WORD length, name)
//   0x8000 | n                  class n again
//   0x7FFF, DWORD 0x80000000|n  class n again, large numbers
// A class reference is followed by the object's own Serialize data.
#include <cstring>
#include <memory>

#include "platform/afx/archive.h"

namespace {
constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000u;
constexpr WORD kLongestClassName = 64;
}  // namespace

void CRuntimeClass::Store(CArchive& ar) const
{
    WORD nLength = static_cast<WORD>(std::strlen(m_lpszClassName));
    ar << static_cast<WORD>(m_wSchema) << nLength;
    ar.Write(m_lpszClassName, nLength);
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, UINT* pwSchemaNum)
{
    WORD wSchema;
    WORD nLength;
    ar >> wSchema >> nLength;
    if (nLength >= kLongestClassName) return nullptr;
    char name[kLongestClassName];
    if (ar.Read(name, nLength) != nLength) AfxThrowArchiveException(CArchiveException::endOfFile);
    name[nLength] = '\0';
    if (pwSchemaNum) *pwSchemaNum = wSchema;
    return FromName(name);
}

void CArchive::MapStored(const void* p) { m_storeMap.emplace(p, m_nMapCount++); }

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    CheckStoring();
    if (pClassRef->m_wSchema == 0xFFFF) AfxThrowNotSupportedException();
    auto known = m_storeMap.find(pClassRef);
    if (known == m_storeMap.end()) {
        *this << kNewClassTag;
        pClassRef->Store(*this);
        MapStored(pClassRef);
    } else if (known->second < kBigObjectTag) {
        *this << static_cast<WORD>(kClassTag | known->second);
    } else {
        *this << kBigObjectTag << (kBigClassTag | known->second);
    }
}

void CArchive::WriteObject(const CObject* pOb)
{
    CheckStoring();
    if (!pOb) {
        *this << kNullTag;
        return;
    }
    auto known = m_storeMap.find(pOb);
    if (known != m_storeMap.end()) {
        if (known->second < kBigObjectTag)
            *this << static_cast<WORD>(known->second);
        else
            *this << kBigObjectTag << known->second;
        return;
    }
    WriteClass(pOb->GetRuntimeClass());
    MapStored(pOb);
    // Storing does not change the object; Serialize serves both directions.
    const_cast<CObject*>(pOb)->Serialize(*this);
}

CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag)
{
    CheckLoading();
    WORD wTag;
    *this >> wTag;
    DWORD obTag;
    if (wTag == kBigObjectTag)
        *this >> obTag;
    else
        obTag = (static_cast<DWORD>(wTag & kClassTag) << 16) | (wTag & ~kClassTag);
    if (!(obTag & kBigClassTag)) {
        if (pObTag) *pObTag = obTag;
        return nullptr;
    }

    CRuntimeClass* pClassRef;
    UINT nSchema = 0;
    if (wTag == kNewClassTag) {
        pClassRef = CRuntimeClass::Load(*this, &nSchema);
        if (!pClassRef) Fail(CArchiveException::badClass);
        if (!(pClassRef->m_wSchema & VERSIONABLE_SCHEMA) && pClassRef->m_wSchema != nSchema)
            Fail(CArchiveException::badSchema);
        m_loadArray.push_back({pClassRef, true, nSchema});
    } else {
        DWORD nClassIndex = obTag & ~kBigClassTag;
        if (nClassIndex == 0 || nClassIndex >= m_loadArray.size() || !m_loadArray[nClassIndex].isClass)
            Fail(CArchiveException::badIndex);
        pClassRef = static_cast<CRuntimeClass*>(m_loadArray[nClassIndex].p);
        nSchema = m_loadArray[nClassIndex].schema;
    }
    if (pClassRefRequested && !pClassRef->IsDerivedFrom(pClassRefRequested)) Fail(CArchiveException::badClass);
    if (pSchema) *pSchema = nSchema;
    if (pObTag) *pObTag = 0;
    return pClassRef;
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    UINT nSchema = 0;
    DWORD obTag = 0;
    CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &nSchema, &obTag);
    if (!pClassRef) {
        if (obTag >= m_loadArray.size() || m_loadArray[obTag].isClass) Fail(CArchiveException::badIndex);
        CObject* pOb = static_cast<CObject*>(m_loadArray[obTag].p);
        if (pOb && pClassRefRequested && !pOb->IsKindOf(pClassRefRequested)) Fail(CArchiveException::badClass);
        return pOb;
    }

    std::unique_ptr<CObject> pOb(pClassRef->CreateObject());
    if (!pOb) AfxThrowMemoryException();
    size_t slot = m_loadArray.size();
    m_loadArray.push_back({pOb.get(), false, 0});
    UINT nSchemaSave = m_nObjectSchema;
    m_nObjectSchema = nSchema;
    try {
        pOb->Serialize(*this);
    } catch (...) {
        // The object never reaches the caller: later references must not
        // find it either.
        m_loadArray[slot].p = nullptr;
        m_nObjectSchema = nSchemaSave;
        throw;
    }
    m_nObjectSchema = nSchemaSave;
    return pOb.release();
}
