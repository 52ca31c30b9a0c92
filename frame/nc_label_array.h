// The label lists of a chart (subset and point labels, annotation texts,
// menu item texts ...): stored labels on the framework's string array, a
// generated default for every label never given, a count override, and the
// tab-separated text forms of the property interface.
#pragma once

#include <string>
#include <string_view>

#include "platform/afx/afx.h"

// The characters of a string, without a copy.
inline std::string_view TextOf(const CString& text) { return {text.GetString(), size_t(text.GetLength())}; }

class NCLabelArray : public CStringArray {
public:
    CString m_strDefault;      // answer of GetAt outside the stored labels
    int m_nCountOverride = 0;  // when not 0, the number of labels the text export covers
    CString m_strPrefix;       // prefix of generated labels ("Subset ")

    // Stored label i; beyond them the prefix and the 1-based number; below 0
    // the default text.
    CString GetLabel(int i) const;
    // The characters of GetLabel(i) without a copy where they are kept: a
    // stored label's or the default's own, or a generated label written
    // into `scratch` (which the caller keeps, so that a pass over thousands
    // of labels allocates once).  Valid until the list or `scratch` changes.
    std::string_view LabelText(int i, std::string& scratch) const {
        return i >= 0 && i < GetSize() ? TextOf(GetData()[i]) : UnstoredLabelText(i, scratch);
    }
    // Labels from this index on are generated: m_strPrefix and the 1-based
    // number.
    int FirstGenerated() const { return int(GetSize()); }
    // Stored label i, else the default text.
    CString GetAt(int i) const;
    // Replaces a stored label only.
    void SetAt(int i, LPCTSTR text);

    // Bytes that ExportText would write for the whole list.
    int GetTextLength() const;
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

    // The framework array's form, then the count override and the prefix.
    void Serialize(CArchive& ar) override;

private:
    std::string_view UnstoredLabelText(int i, std::string& scratch) const;
    CString JoinLabels(int start, int count) const;
};
