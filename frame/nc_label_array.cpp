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
    return (i >= 0 && i < GetSize()) ? labels_.At(i) : m_strDefault;
}

void NCLabelArray::SetAt(int i, CString text) {
    if (i >= 0 && i < GetSize()) labels_.Set(i, std::move(text));
}

void NCLabelArray::SetAtGrow(int i, CString text) {
    if (i < 0) return;
    if (i >= GetSize()) SetSize(i + 1);
    labels_.Set(i, std::move(text));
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
    for (int k = 0; k < int(fields.size()); ++k) labels_.Set(k, fields[size_t(k)]);
    if (int(fields.size()) < n) SetSize(int(fields.size()));
}

void NCLabelArray::ImportRange(LPCTSTR text, int start, int count) {
    if (start < 0 || int64_t(start) + count > std::numeric_limits<int>::max()) return;
    if (GetSize() < start + count) SetSize(start + count);
    if (count < 1) return;
    const std::vector<CString> fields = SplitFields(text, count);
    for (int k = 0; k < int(fields.size()); ++k) labels_.Set(start + k, fields[size_t(k)]);
}

void NCLabelArray::ScrollAppend(LPCTSTR text, int n, bool towardsStart) {
    const int size = int(GetSize());
    if (n <= 0 || n >= size) return;
    const std::vector<CString> fields = SplitFields(text, n);
    // The labels that come in are empty where the text gives no field.
    labels_.Shift(n, towardsStart);
    const int first = towardsStart ? size - n : 0;
    for (int k = 0; k < int(fields.size()); ++k) labels_.Set(first + k, fields[size_t(k)]);
}

void NCLabelArray::StoreLabels(CArchive& ar) const {
    ar.WriteCount(DWORD(GetSize()));
    // An empty text is stored as its length byte alone.
    static constexpr BYTE kEmptyTexts[LabelStore::kBlockLabels] = {};
    labels_.Visit(
        0, GetSize(), [&](int, const CString& text) { ar << text; },
        [&](int, int count) {
            for (; count > 0; count -= LabelStore::kBlockLabels)
                ar.Write(kEmptyTexts, UINT(std::min(count, LabelStore::kBlockLabels)));
        });
}

// Loaded aside, so that a failed load leaves the labels as they were.
void NCLabelArray::LoadLabels(CArchive& ar) {
    const DWORD count = ar.ReadCount();
    if (count > 0x7FFFFFFFu) AfxThrowArchiveException(CArchiveException::badIndex);
    LabelStore loaded;
    for (DWORD i = 0; i < count; ++i) {
        CString text;
        ar >> text;
        loaded.Add(std::move(text));
    }
    labels_.Swap(loaded);
}

void NCLabelArray::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        StoreLabels(ar);
        ar << LONG(m_nCountOverride) << m_strPrefix;
    } else {
        LoadLabels(ar);
        LONG countOverride = 0;
        ar >> countOverride >> m_strPrefix;
        m_nCountOverride = int(countOverride);
    }
}
