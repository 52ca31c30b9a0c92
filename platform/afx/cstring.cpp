#include "platform/afx/cstring.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "platform/afx/diagnostics.h"

namespace {

LPCTSTR OrEmpty(LPCTSTR lpsz) { return lpsz ? lpsz : ""; }

int FoldCase(unsigned char ch) { return std::tolower(ch); }

int CompareFolded(LPCTSTR a, LPCTSTR b)
{
    const auto* pa = reinterpret_cast<const unsigned char*>(a);
    const auto* pb = reinterpret_cast<const unsigned char*>(b);
    while (*pa && FoldCase(*pa) == FoldCase(*pb)) {
        ++pa;
        ++pb;
    }
    return FoldCase(*pa) - FoldCase(*pb);
}

bool IsWhiteSpace(char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; }

}  // namespace

CString::CString(TCHAR ch, int nRepeat) : text_(static_cast<size_t>(std::max(nRepeat, 0)), ch) {}

CString::CString(LPCTSTR lpsz)
{
    if (lpsz && reinterpret_cast<uintptr_t>(lpsz) < 0x10000)
        LoadString(static_cast<UINT>(reinterpret_cast<uintptr_t>(lpsz)));
    else
        text_.assign(OrEmpty(lpsz));
}

CString::CString(LPCTSTR lpch, int nLength)
{
    if (lpch && nLength > 0) text_.assign(lpch, static_cast<size_t>(nLength));
}

CString::CString(const unsigned char* psz) : CString(reinterpret_cast<LPCTSTR>(psz)) {}

CString& CString::operator=(TCHAR ch)
{
    text_.assign(1, ch);
    return *this;
}

CString& CString::operator=(LPCTSTR lpsz)
{
    text_.assign(OrEmpty(lpsz));
    return *this;
}

CString& CString::operator=(const unsigned char* psz) { return *this = reinterpret_cast<LPCTSTR>(psz); }

TCHAR CString::GetAt(int nIndex) const
{
    ASSERT(nIndex >= 0 && nIndex < GetLength());
    return nIndex >= 0 && nIndex < GetLength() ? text_[static_cast<size_t>(nIndex)] : '\0';
}

void CString::SetAt(int nIndex, TCHAR ch)
{
    ASSERT(nIndex >= 0 && nIndex < GetLength());
    if (nIndex >= 0 && nIndex < GetLength()) text_[static_cast<size_t>(nIndex)] = ch;
}

CString& CString::operator+=(const CString& string)
{
    text_ += string.text_;
    return *this;
}

CString& CString::operator+=(TCHAR ch)
{
    text_ += ch;
    return *this;
}

CString& CString::operator+=(LPCTSTR lpsz)
{
    text_ += OrEmpty(lpsz);
    return *this;
}

CString operator+(const CString& string1, const CString& string2)
{
    CString result(string1);
    return result += string2;
}

CString operator+(const CString& string, TCHAR ch)
{
    CString result(string);
    return result += ch;
}

CString operator+(TCHAR ch, const CString& string)
{
    CString result(ch);
    return result += string;
}

CString operator+(const CString& string, LPCTSTR lpsz)
{
    CString result(string);
    return result += lpsz;
}

CString operator+(LPCTSTR lpsz, const CString& string)
{
    CString result(lpsz);
    return result += string;
}

int CString::Compare(LPCTSTR lpsz) const { return std::strcmp(text_.c_str(), OrEmpty(lpsz)); }

int CString::CompareNoCase(LPCTSTR lpsz) const { return CompareFolded(text_.c_str(), OrEmpty(lpsz)); }

CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength()); }

CString CString::Mid(int nFirst, int nCount) const
{
    nFirst = std::clamp(nFirst, 0, GetLength());
    nCount = std::clamp(nCount, 0, GetLength() - nFirst);
    return CString(text_.data() + nFirst, nCount);
}

CString CString::Left(int nCount) const { return Mid(0, nCount); }

CString CString::Right(int nCount) const
{
    nCount = std::clamp(nCount, 0, GetLength());
    return Mid(GetLength() - nCount, nCount);
}

CString CString::SpanIncluding(LPCTSTR lpszCharSet) const
{
    return Left(static_cast<int>(std::strspn(text_.c_str(), OrEmpty(lpszCharSet))));
}

CString CString::SpanExcluding(LPCTSTR lpszCharSet) const
{
    return Left(static_cast<int>(std::strcspn(text_.c_str(), OrEmpty(lpszCharSet))));
}

void CString::MakeUpper()
{
    for (char& ch : text_) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
}

void CString::MakeLower()
{
    for (char& ch : text_) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
}

void CString::MakeReverse() { std::reverse(text_.begin(), text_.end()); }

void CString::TrimRight()
{
    while (!text_.empty() && IsWhiteSpace(text_.back())) text_.pop_back();
}

void CString::TrimRight(TCHAR chTarget)
{
    while (!text_.empty() && text_.back() == chTarget) text_.pop_back();
}

void CString::TrimRight(LPCTSTR lpszTargets)
{
    size_t keep = text_.find_last_not_of(OrEmpty(lpszTargets));
    text_.erase(keep == std::string::npos ? 0 : keep + 1);
}

void CString::TrimLeft()
{
    auto first = std::find_if_not(text_.begin(), text_.end(), IsWhiteSpace);
    text_.erase(text_.begin(), first);
}

void CString::TrimLeft(TCHAR chTarget)
{
    text_.erase(0, text_.find_first_not_of(chTarget));
}

void CString::TrimLeft(LPCTSTR lpszTargets)
{
    text_.erase(0, text_.find_first_not_of(OrEmpty(lpszTargets)));
}

int CString::Find(TCHAR ch, int nStart) const
{
    if (nStart < 0 || nStart >= GetLength()) return -1;
    size_t at = text_.find(ch, static_cast<size_t>(nStart));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::Find(LPCTSTR lpszSub, int nStart) const
{
    if (!lpszSub || nStart < 0 || nStart > GetLength()) return -1;
    // Stops at an embedded zero, as the C search of the framework does.
    const char* found = std::strstr(text_.c_str() + nStart, lpszSub);
    return found ? static_cast<int>(found - text_.c_str()) : -1;
}

int CString::ReverseFind(TCHAR ch) const
{
    size_t at = text_.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(LPCTSTR lpszCharSet) const
{
    if (!lpszCharSet) return -1;
    const char* found = std::strpbrk(text_.c_str(), lpszCharSet);
    return found ? static_cast<int>(found - text_.c_str()) : -1;
}

void CString::Format(LPCTSTR lpszFormat, ...)
{
    va_list argList;
    va_start(argList, lpszFormat);
    FormatV(lpszFormat, argList);
    va_end(argList);
}

void CString::FormatV(LPCTSTR lpszFormat, va_list argList)
{
    if (!lpszFormat) {
        Empty();
        return;
    }
    va_list measure;
    va_copy(measure, argList);
    int length = std::vsnprintf(nullptr, 0, lpszFormat, measure);
    va_end(measure);
    if (length < 0) {
        Empty();
        return;
    }
    std::string formatted(static_cast<size_t>(length), '\0');
    std::vsnprintf(formatted.data(), formatted.size() + 1, lpszFormat, argList);
    text_ = std::move(formatted);
}

LPTSTR CString::GetBuffer(int nMinBufLength)
{
    if (nMinBufLength > GetLength()) text_.resize(static_cast<size_t>(nMinBufLength));
    return text_.data();
}

LPTSTR CString::GetBufferSetLength(int nNewLength)
{
    text_.resize(static_cast<size_t>(std::max(nNewLength, 0)));
    return text_.data();
}

void CString::ReleaseBuffer(int nNewLength)
{
    size_t length = nNewLength < 0 ? std::strlen(text_.c_str()) : static_cast<size_t>(nNewLength);
    text_.resize(std::min(length, text_.size()));
}

bool operator==(const CString& s1, const CString& s2) { return s1.Compare(s2) == 0; }
bool operator==(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) == 0; }
bool operator==(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) == 0; }
bool operator!=(const CString& s1, const CString& s2) { return s1.Compare(s2) != 0; }
bool operator!=(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) != 0; }
bool operator!=(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) != 0; }
bool operator<(const CString& s1, const CString& s2) { return s1.Compare(s2) < 0; }
bool operator<(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) < 0; }
bool operator<(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) > 0; }
bool operator>(const CString& s1, const CString& s2) { return s1.Compare(s2) > 0; }
bool operator>(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) > 0; }
bool operator>(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) < 0; }
bool operator<=(const CString& s1, const CString& s2) { return s1.Compare(s2) <= 0; }
bool operator<=(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) <= 0; }
bool operator<=(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) >= 0; }
bool operator>=(const CString& s1, const CString& s2) { return s1.Compare(s2) >= 0; }
bool operator>=(const CString& s1, LPCTSTR s2) { return s1.Compare(s2) >= 0; }
bool operator>=(LPCTSTR s1, const CString& s2) { return s2.Compare(s1) <= 0; }
