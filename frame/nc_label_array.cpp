/*
 * Turns a label list into tab-separated text and back, and stores and loads it through an archive.
 * Both the length queries and the exports run through WriteLabels, which feeds a sink: ByteCount
 * measures and BoundedCopy writes, so the two agree on what the text is. Imports run through
 * ForEachField, which cuts the text into fields that are then set in the label store. An index
 * falls below 0, among the stored labels or beyond them, and UnstoredLabelText supplies the text
 * for the two outer cases.
 */
#include "frame/nc_label_array.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <limits>

namespace {

// Calls field(k, text) for at most maxFields fields of a tab-separated
// text, k counting from 0; returns the number of fields.
template <class Field>
int ForEachField(LPCTSTR text, int maxFields, Field field) {
    // With room for enough fields, a, tab, tab, b gives three fields, the middle one empty. A text
    // that ends in a tab gives no extra field, because the cursor then stands on the terminator. A
    // null text gives 0.
    int count = 0;
    for (const char* cursor = text; cursor && *cursor && count < maxFields;) {
        const char* tab = std::strchr(cursor, '\t');
        const char* end = tab ? tab : cursor + std::strlen(cursor);
        field(count++, std::string_view(cursor, size_t(end - cursor)));
        cursor = tab ? tab + 1 : nullptr;
    }
    return count;
}

CString TextOfView(std::string_view text) { return CString(text.data(), int(text.size())); }

// Where the text forms go: the bytes counted ...
struct ByteCount {
    int64_t bytes = 0;
    void Append(std::string_view text) { bytes += int64_t(text.size()); }
    void Tabs(int count) { bytes += count; }
};

// ... or written into a destination, as far as it holds them.
struct BoundedCopy {
    LPSTR destination;
    int capacity;
    int written = 0;
    void Append(std::string_view text) {
        // Compared in 64 bits, so a size beyond int is not cut before the comparison. With
        // capacity 5 and 3 bytes written, a text of 4 bytes adds 2; written never passes capacity.
        const int n = int(std::min<int64_t>(capacity - written, int64_t(text.size())));
        std::memcpy(destination + written, text.data(), size_t(n));
        written += n;
    }
    void Tabs(int count) {
        const int n = std::min(capacity - written, count);
        std::memset(destination + written, '\t', size_t(n));
        written += n;
    }
};

}  // namespace

CString NCLabelArray::GetLabel(int i) const {
    std::string scratch;
    const std::string_view text = LabelText(i, scratch);
    return CString(text.data(), int(text.size()));
}

std::string_view NCLabelArray::UnstoredLabelText(int i, std::string& scratch) const {
    if (i < 0) return TextOf(m_strDefault);
    // Room for the sign and 19 digits of a 64-bit number. Widening before the addition lets index
    // 2147483647 give 2147483648 instead of overflowing.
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

// Label i for i from start to end - 1, each followed by a tab; the stored
// labels never written are tabs alone.
template <class Sink>
void NCLabelArray::WriteLabels(int64_t start, int64_t end, Sink& sink) const {
    // Indexes are int, so the range stops after 2147483647 and the casts of i below keep its
    // value.
    end = std::min<int64_t>(end, int64_t(std::numeric_limits<int>::max()) + 1);
    std::string scratch;
    const auto unstored = [&](int64_t first, int64_t last) {
        for (int64_t i = first; i < last; ++i) {
            sink.Append(UnstoredLabelText(int(i), scratch));
            sink.Tabs(1);
        }
    };
    const int64_t stored = GetSize();
    // The range is written in three stretches, any of which may be empty. With 3 stored labels,
    // start -1 and end 5, the default text comes first, then labels 0 to 2, then the prefix with 4
    // and with 5.
    unstored(start, std::min<int64_t>(end, 0));
    const int64_t first = std::max<int64_t>(start, 0);
    const int64_t last = std::min(end, stored);
    if (first < last) {
        labels_.Visit(
            int(first), int(last),
            [&](int, const CString& text) {
                sink.Append(TextOf(text));
                sink.Tabs(1);
            },
            [&](int, int count) { sink.Tabs(count); });
    }
    unstored(std::max(start, stored), end);
}

int NCLabelArray::ExportedCount() const { return m_nCountOverride != 0 ? m_nCountOverride : int(GetSize()); }

int NCLabelArray::TextLength(int start, int count) const {
    ByteCount counted;
    WriteLabels(start, int64_t(start) + count, counted);
    // The sum is kept in 64 bits; a longer total is answered as the largest int.
    return int(std::min<int64_t>(counted.bytes, std::numeric_limits<int>::max()));
}

int NCLabelArray::GetTextLength() const { return TextLength(0, ExportedCount()); }

int NCLabelArray::ExportText(LPSTR destination, int capacity) const {
    return ExportRange(destination, capacity, 0, ExportedCount());
}

int NCLabelArray::ExportRange(LPSTR destination, int capacity, int start, int count) const {
    if (!destination || capacity <= 0) return 0;
    BoundedCopy copy{destination, capacity};
    WriteLabels(start, int64_t(start) + count, copy);
    return copy.written;
}

void NCLabelArray::ImportText(LPCTSTR text, int n) {
    if (n < 0) return;
    // Emptied before it is sized again, so that a label whose field is empty or absent does not
    // keep its old text.
    RemoveAll();
    if (n == 0) return;
    SetSize(n);
    // With n 5, a, tab, tab, b gives 3 fields and the list is cut to 3. Two tabs alone give 2
    // fields but no text, so all 5 labels stay.
    bool anyText = false;
    const int fields = ForEachField(text, n, [&](int k, std::string_view field) {
        if (field.empty()) return;
        anyText = true;
        labels_.Set(k, TextOfView(field));
    });
    // A text of tabs alone gives no label, so it leaves the n empty labels
    // instead of cutting the list.
    if (anyText && fields < n) SetSize(fields);
}

void NCLabelArray::ImportRange(LPCTSTR text, int start, int count) {
    // Adding in 64 bits makes the int sums below free of overflow.
    if (start < 0 || int64_t(start) + count > std::numeric_limits<int>::max()) return;
    // Done before the count is checked, so a count of 0 still grows a shorter list to start
    // labels.
    if (GetSize() < start + count) SetSize(start + count);
    if (count < 1) return;
    // Empty fields are set too, unlike in ImportText, because these labels may hold an older text
    // that has to go.
    ForEachField(text, count, [&](int k, std::string_view field) { labels_.Set(start + k, TextOfView(field)); });
}

void NCLabelArray::ScrollAppend(LPCTSTR text, int n, bool towardsStart) {
    const int size = int(GetSize());
    if (n <= 0 || n >= size) return;
    // The labels that come in are empty where the text gives no field.
    labels_.Shift(n, towardsStart);
    // With 10 labels and n 3, a shift towards the start fills 7 to 9 from the text; the other
    // direction fills 0 to 2.
    const int first = towardsStart ? size - n : 0;
    ForEachField(text, n, [&](int k, std::string_view field) { labels_.Set(first + k, TextOfView(field)); });
}

void NCLabelArray::StoreLabels(CArchive& ar) const {
    ar.WriteCount(DWORD(GetSize()));
    // An empty text is stored as its length byte alone.
    static constexpr BYTE kEmptyTexts[LabelStore::kBlockLabels] = {};
    labels_.Visit(
        0, GetSize(), [&](int, const CString& text) { ar << text; },
        [&](int, int count) {
            // A run longer than the table goes out in several writes, the last one taking what
            // remains.
            for (; count > 0; count -= LabelStore::kBlockLabels)
                ar.Write(kEmptyTexts, UINT(std::min(count, LabelStore::kBlockLabels)));
        });
}

// Loaded aside, so that a failed load leaves the labels as they were.
void NCLabelArray::LoadLabels(CArchive& ar) {
    const DWORD count = ar.ReadCount();
    // Labels are counted in int, so a larger count is refused before any label is read.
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
    // Both branches must keep the same order: labels, count override, prefix. The default text is
    // not part of the archive.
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
