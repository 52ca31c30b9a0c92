// Bounded text moves between host buffers and chart fields, shared by the
// string, array, cell, range and record exports.
#pragma once

#include <algorithm>
#include <cstring>

#include "frame/nc_label_array.h"
#include "frame/nc_string.h"

namespace vx::props {

// The host's text up to its terminator or `kept` characters, whichever
// comes first; nothing beyond is read.
inline CString BoundedText(LPCSTR text, int kept) {
    return CString(text, int(strnlen(text, size_t(kept))));
}

// Writes at most `kept` characters of `text` and a terminator.
inline void CopyTextOut(const CString& text, LPSTR destination, int kept) {
    const size_t length = strnlen(text.GetString(), size_t(std::min(text.GetLength(), kept)));
    std::memcpy(destination, text.GetString(), length);
    destination[length] = '\0';
}

// Replaces the list by the first n fields of the text.  The new list is
// built aside first, so a memory failure leaves the old labels in place.
inline void ReplaceLabels(NCLabelArray& labels, LPCSTR text, int n) {
    if (n < 0) return;
    NCLabelArray fresh;
    fresh.ImportText(text, n);
    labels.SwapLabels(fresh);
}

}  // namespace vx::props
