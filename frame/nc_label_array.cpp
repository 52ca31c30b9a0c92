#include "frame/nc_label_array.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

namespace {

// At most maxFields fields of a tab-separated text.
std::vector<CString> SplitFields(LPCTSTR text, int maxFields) {
    std::vector<CString> fields;
    if (!text) return fields;
    const char* cursor = text;
    while (*cursor && int(fields.size()) < maxFields) {
        const char* tab = std::strchr(cursor, '\t');
        const char* end = tab ? tab : cursor + std::strlen(cursor);
        fields.emplace_back(cursor, int(end - cursor));
        if (!tab) break;
        cursor = tab + 1;
    }
    return fields;
}

// Whether any field holds a character: a text of tabs alone gives no
// label, so it leaves the n empty labels instead of cutting the list.
bool HasLabelText(const std::vector<CString>& fields) {
    return std::any_of(fields.begin(), fields.end(), [](const CString& field) { return !field.IsEmpty(); });
}

int CopyBounded(const CString& text, LPSTR destination, int capacity) {
    if (!destination || capacity <= 0) return 0;
    const int written = std::min(capacity, text.GetLength());
    std::memcpy(destination, text.GetString(), size_t(written));
    return written;
}

}  // namespace

CString NCLabelArray::GetLabel(int i) const {
    std::string scratch;
    const std::string_view text = LabelText(i, scratch);
    return CString(text.data(), int(text.size()));
}

std::string_view NCLabelArray::UnstoredLabelText(int i, std::string& scratch) const {
    if (i < 0) return TextOf(m_strDefault);
    char number[24];
    char* end = std::to_chars(number, std::end(number), static_cast<long long>(i) + 1).ptr;
    scratch.assign(TextOf(m_strPrefix));
    scratch.append(number, size_t(end - number));
    return scratch;
}

CString NCLabelArray::GetAt(int i) const {
    return (i >= 0 && i < GetSize()) ? CStringArray::GetAt(i) : m_strDefault;
}

void NCLabelArray::SetAt(int i, LPCTSTR text) {
    if (i >= 0 && i < GetSize()) CStringArray::SetAt(i, text);
}

CString NCLabelArray::JoinLabels(int start, int count) const {
    CString joined;
    for (int64_t i = start; i < int64_t(start) + count; ++i) {
        joined += GetLabel(int(i));
        joined += '\t';
    }
    return joined;
}

int NCLabelArray::GetTextLength() const {
    const int count = m_nCountOverride != 0 ? m_nCountOverride : int(GetSize());
    int64_t length = 0;
    for (int i = 0; i < count; ++i) length += GetLabel(i).GetLength() + 1;
    return int(std::min<int64_t>(length, std::numeric_limits<int>::max()));
}

int NCLabelArray::ExportText(LPSTR destination, int capacity) const {
    const int count = m_nCountOverride != 0 ? m_nCountOverride : int(GetSize());
    return CopyBounded(JoinLabels(0, count), destination, capacity);
}

int NCLabelArray::ExportRange(LPSTR destination, int capacity, int start, int count) const {
    return CopyBounded(JoinLabels(start, count), destination, capacity);
}

void NCLabelArray::ImportText(LPCTSTR text, int n) {
    if (n < 0) return;
    RemoveAll();
    if (n == 0) return;
    SetSize(n);
    const std::vector<CString> fields = SplitFields(text, n);
    if (!HasLabelText(fields)) return;
    for (int k = 0; k < int(fields.size()); ++k) CStringArray::SetAt(k, fields[size_t(k)]);
    if (int(fields.size()) < n) SetSize(int(fields.size()));
}

void NCLabelArray::ImportRange(LPCTSTR text, int start, int count) {
    if (start < 0 || int64_t(start) + count > std::numeric_limits<int>::max()) return;
    if (GetSize() < start + count) SetSize(start + count);
    if (count < 1) return;
    const std::vector<CString> fields = SplitFields(text, count);
    for (int k = 0; k < int(fields.size()); ++k) CStringArray::SetAt(start + k, fields[size_t(k)]);
}

void NCLabelArray::ScrollAppend(LPCTSTR text, int n, bool towardsStart) {
    const int size = int(GetSize());
    if (n <= 0 || n >= size) return;
    const std::vector<CString> fields = text ? SplitFields(text, n) : std::vector<CString>();
    if (towardsStart) {
        for (int i = n; i < size; ++i) CStringArray::SetAt(i - n, CStringArray::GetAt(i));
    } else {
        for (int i = size - n - 1; i >= 0; --i) CStringArray::SetAt(i + n, CStringArray::GetAt(i));
    }
    const int first = towardsStart ? size - n : 0;
    for (int k = 0; k < n; ++k) {
        CStringArray::SetAt(first + k, k < int(fields.size()) ? fields[size_t(k)] : CString());
    }
}

void NCLabelArray::Serialize(CArchive& ar) {
    CStringArray::Serialize(ar);
    if (ar.IsStoring()) {
        ar << LONG(m_nCountOverride) << m_strPrefix;
    } else {
        LONG countOverride = 0;
        ar >> countOverride >> m_strPrefix;
        m_nCountOverride = int(countOverride);
    }
}
