// CArchive: the framework's binary stream over a CFile.  Numbers are
// little-endian; strings carry the framework's length prefix; objects go
// with a class reference so that loading can create them by name.  Reading
// past the end raises CArchiveException(endOfFile); a loading archive never
// reads beyond what the file holds.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/afx/cstring.h"
#include "platform/afx/exceptions.h"
#include "platform/afx/file.h"
#include "platform/afx/object.h"

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

class CArchive {
public:
    enum Mode { store = 0, load = 1, bNoFlushOnDelete = 2, bNoByteSwap = 4 };

    // lpBuf is accepted for the framework's signature; the archive keeps a
    // buffer of nBufSize bytes of its own.
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    // Flushes and closes unless closed or made with bNoFlushOnDelete;
    // errors are dropped here, call Close to see them.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return !IsLoading(); }
    BOOL IsByteSwapping() const { return FALSE; }
    BOOL IsBufferEmpty() const { return m_nBufPos == m_nBufEnd; }
    CFile* GetFile() const { return m_pFile; }

    // The schema of the object being loaded; answers it once, then -1.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT nSchema) { m_nObjectSchema = nSchema; }

    // Raw bytes.  Read answers the number read, fewer at the end.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);

    // Storing: writes the buffer to the file.  Loading: gives back to the
    // file what was read ahead, so that the file is positioned just after
    // the data taken so far.
    void Flush();
    void Close();
    void Abort();

    // Counts below 0xFFFF take a WORD; larger ones the WORD 0xFFFF and a DWORD.
    void WriteCount(DWORD dwCount);
    DWORD ReadCount();

    void WriteObject(const CObject* pOb);
    // The object stored next, created by its class name; CArchiveException
    // when it is not of pClassRefRequested (badClass), refers to nothing
    // loaded (badIndex) or has another schema (badSchema).
    CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
    void WriteClass(const CRuntimeClass* pClassRef);
    CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested = nullptr, UINT* pSchema = nullptr,
                             DWORD* pObTag = nullptr);

    CArchive& operator<<(BYTE by) { return WriteValue(by); }
    CArchive& operator<<(char ch) { return WriteValue(ch); }
    CArchive& operator<<(WORD w) { return WriteValue(w); }
    CArchive& operator<<(SHORT n) { return WriteValue(n); }
    // int and BOOL are LONG: 32 bits.
    CArchive& operator<<(LONG l) { return WriteValue(l); }
    CArchive& operator<<(DWORD dw) { return WriteValue(dw); }
    CArchive& operator<<(float f) { return WriteValue(f); }
    CArchive& operator<<(double d) { return WriteValue(d); }
    CArchive& operator<<(const CObject* pOb)
    {
        WriteObject(pOb);
        return *this;
    }

    CArchive& operator>>(BYTE& by) { return ReadValue(by); }
    CArchive& operator>>(char& ch) { return ReadValue(ch); }
    CArchive& operator>>(WORD& w) { return ReadValue(w); }
    CArchive& operator>>(SHORT& n) { return ReadValue(n); }
    CArchive& operator>>(LONG& l) { return ReadValue(l); }
    CArchive& operator>>(DWORD& dw) { return ReadValue(dw); }
    CArchive& operator>>(float& f) { return ReadValue(f); }
    CArchive& operator>>(double& d) { return ReadValue(d); }
    CArchive& operator>>(CObject*& pOb)
    {
        pOb = ReadObject(nullptr);
        return *this;
    }

    // Opaque to the archive: the library keeps the stored state's format
    // version here while loading.
    void* m_pDocument = nullptr;

private:
    template <class T>
    CArchive& WriteValue(T value);
    template <class T>
    CArchive& ReadValue(T& value);
    // Reads exactly nCount bytes or raises endOfFile.
    void ReadExactly(void* lpBuf, UINT nCount);
    void FillBuffer();
    void CheckStoring() const;
    void CheckLoading() const;
    void MapStored(const void* p);
    [[noreturn]] void Fail(int cause) const;

    struct Loaded {
        void* p;
        bool isClass;
        UINT schema;
    };

    CFile* m_pFile;
    UINT m_nMode;
    UINT m_nObjectSchema = static_cast<UINT>(-1);
    std::vector<BYTE> m_buffer;
    size_t m_nBufPos = 0;
    size_t m_nBufEnd = 0;
    DWORD m_nMapCount = 1;
    std::unordered_map<const void*, DWORD> m_storeMap;
    std::vector<Loaded> m_loadArray;
};

// The framework's string form: the length in one byte below 255; else 0xFF
// and a WORD below 0xFFFE; else 0xFF, 0xFFFF and a DWORD; then the
// characters without terminator.  0xFF 0xFFFE on loading marks a text of
// 2-byte characters, brought down to single bytes.
CArchive& operator<<(CArchive& ar, const CString& string);
CArchive& operator>>(CArchive& ar, CString& string);

#pragma GCC visibility pop
