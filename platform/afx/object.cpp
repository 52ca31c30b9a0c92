/*
 * Keeps the linked list of registered classes and answers questions about them. AFX_CLASSINIT
 * objects enter themselves on construction and leave on destruction, FromName searches the list,
 * and all three hold registryLock. Kinship tests need no lock, as they only follow the base class
 * pointers from record to record.
 */
#include "platform/afx/object.h"

#include <cstring>
#include <mutex>
#include <new>

// The registry is a list threaded through the AFX_CLASSINIT members, so it
// needs no construction of its own and works from any module's static
// initialisation; a module's classes leave it when the module is unloaded.
namespace {
std::mutex registryLock;
AFX_CLASSINIT* registryHead = nullptr;
}  // namespace

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass) : m_pClass(pNewClass)
{
    std::lock_guard<std::mutex> hold(registryLock);
    // New entries go in front, so of two classes with the same name FromName finds the one
    // registered later.
    m_pNext = registryHead;
    registryHead = this;
}

AFX_CLASSINIT::~AFX_CLASSINIT()
{
    std::lock_guard<std::mutex> hold(registryLock);
    for (AFX_CLASSINIT** link = &registryHead; *link; link = &(*link)->m_pNext) {
        if (*link == this) {
            *link = m_pNext;
            break;
        }
    }
}

CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr};
// CObject is entered by hand because it has no base class to name in an IMPLEMENT_ macro.
static AFX_CLASSINIT initCObject(RUNTIME_CLASS(CObject));

CObject* CRuntimeClass::CreateObject() const
{
    if (!m_pfnCreateObject) return nullptr;
    try {
        return m_pfnCreateObject();
    } catch (const std::bad_alloc&) {
        // Only running out of memory becomes NULL; other exceptions from the constructor reach the
        // caller.
        return nullptr;
    }
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    // The walk starts at the class itself, so a class counts as derived from itself.
    for (const CRuntimeClass* pClass = this; pClass; pClass = pClass->m_pBaseClass) {
        if (pClass == pBaseClass) return TRUE;
    }
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (!lpszClassName) return nullptr;
    std::lock_guard<std::mutex> hold(registryLock);
    for (AFX_CLASSINIT* entry = registryHead; entry; entry = entry->m_pNext) {
        if (std::strcmp(entry->m_pClass->m_lpszClassName, lpszClassName) == 0) return entry->m_pClass;
    }
    return nullptr;
}

CObject* CRuntimeClass::CreateObject(LPCSTR lpszClassName)
{
    const CRuntimeClass* pClass = FromName(lpszClassName);
    return pClass ? pClass->CreateObject() : nullptr;
}

CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }

void CObject::Serialize(CArchive&) {}
