// The value encodings of the chart state, for the row lists of every
// section: each function stores when the archive stores, else loads into
// the same field.  A value that cannot be read raises the archive's
// end-of-file exception.
#pragma once

#include <array>
#include <cstring>
#include <type_traits>

#include "platform/afx/afx.h"

namespace vx::state {

// 4 bytes as held in memory: int, BOOL, COLORREF, a handle or a float.
template <class T>
void TransferValue(CArchive& ar, T& value) {
    static_assert(sizeof(T) == sizeof(DWORD), "state values are 4 bytes");
    DWORD raw = 0;
    if (ar.IsStoring()) {
        std::memcpy(&raw, &value, sizeof(raw));
        ar << raw;
    } else {
        ar >> raw;
        std::memcpy(&value, &raw, sizeof(raw));
    }
}

// A double or a record copied byte for byte as held in memory, padding
// included: the 16-, 18-, 32- and 120-byte records of the 2D section.
template <class T>
void TransferRaw(CArchive& ar, T& record) {
    static_assert(std::is_trivially_copyable_v<T>);
    static_assert(sizeof(T) == 8 || sizeof(T) == 16 || sizeof(T) == 18 || sizeof(T) == 32 || sizeof(T) == 120,
                  "the state's raw values are doubles and records of 16, 18, 32 or 120 bytes");
    if (ar.IsStoring()) {
        ar.Write(&record, UINT(sizeof(T)));
    } else if (ar.Read(&record, UINT(sizeof(T))) != sizeof(T)) {
        AfxThrowArchiveException(CArchiveException::endOfFile);
    }
}

// A character field stored as N bytes: its own bytes as held in memory,
// then zeros.  Loading keeps the field's own width and drops the rest.
template <size_t N, size_t M>
void TransferPadded(CArchive& ar, std::array<char, M>& text) {
    static_assert(N > M, "the stored form is wider than the field");
    std::array<char, N> stored{};
    if (ar.IsStoring()) std::memcpy(stored.data(), text.data(), M);
    TransferRaw(ar, stored);
    if (ar.IsLoading()) std::memcpy(text.data(), stored.data(), M);
}

// A string with the framework's length prefix.
inline void TransferItem(CArchive& ar, CString& text) {
    if (ar.IsStoring()) {
        ar << text;
    } else {
        ar >> text;
    }
}

// A list in its own stored form (float, double, int, dword and text lists).
inline void TransferItem(CArchive& ar, CObject& list) { list.Serialize(ar); }

// 4 zero bytes, skipped on load.
inline void TransferReserved(CArchive& ar) {
    DWORD zero = 0;
    TransferValue(ar, zero);
}

}  // namespace vx::state
