// CString: the framework's single-byte string, owned and copied by value.
//
// A CString is a class object, so it cannot travel through "..." as the
// framework's did: pass (LPCTSTR)s, or s.GetString(), to Format and to the
// printf family.
#pragma once

#include <cstdarg>
#include <string>
#include <type_traits>

#include "vxplatform.h"

// The framework is the library's interface to the layer: all of it is exported.
#pragma GCC visibility push(default)

class CString {
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(TCHAR ch, int nRepeat = 1);
    // A null pointer gives an empty string; a value below 0x10000 is taken as
    // a string resource id, as the framework does.
    CString(LPCTSTR lpsz);
    CString(LPCTSTR lpch, int nLength);
    CString(const unsigned char* psz);
    ~CString() = default;

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(TCHAR ch);
    CString& operator=(LPCTSTR lpsz);
    CString& operator=(const unsigned char* psz);

    int GetLength() const { return static_cast<int>(text_.size()); }
    BOOL IsEmpty() const { return text_.empty(); }
    void Empty() { text_.clear(); }

    // Reading outside the string answers 0 and writing there does nothing
    // (a failed check in debug builds).
    TCHAR GetAt(int nIndex) const;
    template <class Index>
        requires std::is_integral_v<Index>
    TCHAR operator[](Index nIndex) const
    {
        return GetAt(static_cast<int>(nIndex));
    }
    void SetAt(int nIndex, TCHAR ch);

    operator LPCTSTR() const { return text_.c_str(); }
    LPCTSTR GetString() const { return text_.c_str(); }

    CString& operator+=(const CString& string);
    CString& operator+=(TCHAR ch);
    CString& operator+=(LPCTSTR lpsz);
    friend VXPLATFORM_API CString operator+(const CString& string1, const CString& string2);
    friend VXPLATFORM_API CString operator+(const CString& string, TCHAR ch);
    friend VXPLATFORM_API CString operator+(TCHAR ch, const CString& string);
    friend VXPLATFORM_API CString operator+(const CString& string, LPCTSTR lpsz);
    friend VXPLATFORM_API CString operator+(LPCTSTR lpsz, const CString& string);

    // strcmp order; the NoCase forms fold ASCII letters.
    int Compare(LPCTSTR lpsz) const;
    int CompareNoCase(LPCTSTR lpsz) const;
    int Collate(LPCTSTR lpsz) const { return Compare(lpsz); }
    int CollateNoCase(LPCTSTR lpsz) const { return CompareNoCase(lpsz); }

    // Out-of-range positions and counts are clipped to the string.
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString SpanIncluding(LPCTSTR lpszCharSet) const;
    CString SpanExcluding(LPCTSTR lpszCharSet) const;

    void MakeUpper();
    void MakeLower();
    void MakeReverse();

    // Without an argument, white space (space, tab, new line...) is trimmed.
    void TrimRight();
    void TrimRight(TCHAR chTarget);
    void TrimRight(LPCTSTR lpszTargets);
    void TrimLeft();
    void TrimLeft(TCHAR chTarget);
    void TrimLeft(LPCTSTR lpszTargets);

    // Zero-based position of the first match at or after nStart, or -1.
    int Find(TCHAR ch, int nStart = 0) const;
    int Find(LPCTSTR lpszSub, int nStart = 0) const;
    int ReverseFind(TCHAR ch) const;
    int FindOneOf(LPCTSTR lpszCharSet) const;

    // printf forms, any length.  The id form takes the format from the
    // string resources.
    void Format(LPCTSTR lpszFormat, ...) __attribute__((format(printf, 2, 3)));
    void Format(UINT nFormatID, ...);
    void FormatV(LPCTSTR lpszFormat, va_list argList) __attribute__((format(printf, 2, 0)));

    // The string resource nID of AfxGetResourceHandle(); FALSE (string
    // emptied) when there is none.
    BOOL LoadString(UINT nID);

    // A writable buffer of at least nMinBufLength characters plus the
    // terminator; ReleaseBuffer(-1) takes the length up to the first zero,
    // ReleaseBuffer(n) sets it to n.
    LPTSTR GetBuffer(int nMinBufLength);
    LPTSTR GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);
    void FreeExtra() { text_.shrink_to_fit(); }

private:
    std::string text_;
};

bool operator==(const CString& s1, const CString& s2);
bool operator==(const CString& s1, LPCTSTR s2);
bool operator==(LPCTSTR s1, const CString& s2);
bool operator!=(const CString& s1, const CString& s2);
bool operator!=(const CString& s1, LPCTSTR s2);
bool operator!=(LPCTSTR s1, const CString& s2);
bool operator<(const CString& s1, const CString& s2);
bool operator<(const CString& s1, LPCTSTR s2);
bool operator<(LPCTSTR s1, const CString& s2);
bool operator>(const CString& s1, const CString& s2);
bool operator>(const CString& s1, LPCTSTR s2);
bool operator>(LPCTSTR s1, const CString& s2);
bool operator<=(const CString& s1, const CString& s2);
bool operator<=(const CString& s1, LPCTSTR s2);
bool operator<=(LPCTSTR s1, const CString& s2);
bool operator>=(const CString& s1, const CString& s2);
bool operator>=(const CString& s1, LPCTSTR s2);
bool operator>=(LPCTSTR s1, const CString& s2);

#pragma GCC visibility pop
