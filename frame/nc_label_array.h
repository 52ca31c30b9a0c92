// The label lists of a chart (subset and point labels, annotation texts,
// menu item texts ...): stored labels, a generated default for every label
// beyond them, a count override, and the tab-separated text forms of the
// property interface.  Stored labels that were never given a text cost
// nothing (LabelStore): a Graph of a million points presizes its point
// labels to a million empty ones.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "frame/label_store.h"
#include "platform/afx/afx.h"

// The characters of a string, without a copy.
inline std::string_view TextOf(const CString& text) { return {text.GetString(), size_t(text.GetLength())}; }

class NCLabelArray : public CObject {
public:
    CString m_strDefault;      // answer of GetAt outside the stored labels
    int m_nCountOverride = 0;  // when not 0, the number of labels the text export covers
    CString m_strPrefix;       // prefix of generated labels ("Subset ")

    NCLabelArray() = default;
    NCLabelArray(const NCLabelArray&) = delete;
    NCLabelArray& operator=(const NCLabelArray&) = delete;

    // The stored labels, as on the framework's string array: new ones are
    // empty, a negative size changes nothing.
    int GetSize() const { return labels_.Size(); }
    void SetSize(int nNewSize) {
        if (nNewSize >= 0) labels_.Resize(nNewSize);
    }
    void RemoveAll() { labels_.Resize(0); }
    int Add(CString text) {
        labels_.Add(std::move(text));
        return GetSize() - 1;
    }
    // Grows the stored labels to cover i; a negative i changes nothing.
    void SetAtGrow(int i, CString text);
    // The stored labels of the two lists change places; their prefixes,
    // defaults and count overrides stay.
    void SwapLabels(NCLabelArray& other) noexcept { labels_.Swap(other.labels_); }

    // Stored label i; beyond them the prefix and the 1-based number; below 0
    // the default text.
    CString GetLabel(int i) const;
    // The characters of GetLabel(i) without a copy where they are kept: a
    // stored label's or the default's own, or a generated label written
    // into `scratch` (which the caller keeps, so that a pass over thousands
    // of labels allocates once).  Valid until the list or `scratch` changes.
    std::string_view LabelText(int i, std::string& scratch) const {
        return i >= 0 && i < GetSize() ? TextOf(labels_.At(i)) : UnstoredLabelText(i, scratch);
    }
    // The stored labels first .. last - 1 in order, without a visit per
    // label never given a text: written(i, text) for the others,
    // unwritten(i, count) for each run of those, which read empty.
    template <class Written, class Unwritten>
    void VisitStored(int first, int last, Written&& written, Unwritten&& unwritten) const {
        labels_.Visit(first, last, written, unwritten);
    }
    // Labels from this index on are generated: m_strPrefix and the 1-based
    // number.
    int FirstGenerated() const { return int(GetSize()); }
    // Stored label i, else the default text.
    CString GetAt(int i) const;
    // Replaces a stored label only.
    void SetAt(int i, CString text);

    // Bytes that ExportText would write for the whole list.
    int GetTextLength() const;
    // Bytes that ExportRange would write for these labels.
    int TextLength(int start, int count) const;
    // Each label followed by a tab, no terminator, at most `capacity` bytes;
    // returns the number written.
    int ExportText(LPSTR destination, int capacity) const;
    int ExportRange(LPSTR destination, int capacity, int start, int count) const;

    // Fields are separated by tabs, each tab ending one field, so an empty
    // label survives an export and import; the text after the last tab is a
    // field only when it is not empty.
    //
    // n labels from the text; a text that runs short leaves the list at the
    // fields it gave (no text, or tabs alone: n empty labels).  n < 0
    // changes nothing.
    void ImportText(LPCTSTR text, int n);
    // Labels start .. start + count - 1 from the text, growing the list to
    // cover them; a text that runs short leaves the other labels as they were.
    void ImportRange(LPCTSTR text, int start, int count);
    // The point labels as one row: n labels drop at the start (or the end)
    // and n new ones from the text, or empty, come in at the other end.
    // Only for 0 < n < GetSize().
    void ScrollAppend(LPCTSTR text, int n, bool towardsStart);

    // The framework string array's form, then the count override and the
    // prefix.
    void Serialize(CArchive& ar) override;

private:
    std::string_view UnstoredLabelText(int i, std::string& scratch) const;
    // The labels the text export covers: the count override, else the
    // stored ones.
    int ExportedCount() const;
    template <class Sink>
    void WriteLabels(int64_t start, int64_t end, Sink& sink) const;
    void StoreLabels(CArchive& ar) const;
    void LoadLabels(CArchive& ar);

    LabelStore labels_;
};
