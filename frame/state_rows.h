// The one walk over the row lists of the chart state, shared by every
// section: a row list (frame/chart_state_rows.h and the chart kinds' lists)
// expanded through frame/state_row_macros.h calls these once per row, in
// stored order.  Each row carries the first state version that has it:
// storing writes every row, loading reads a row only from a state at least
// that new and otherwise leaves the field alone, unless the row asks for
// the member table's default.
#pragma once

#include <cstddef>

#include "frame/archive_version.h"
#include "frame/chart_state.h"
#include "frame/state_codec.h"

namespace vx::state {

class RowTransfer {
public:
    RowTransfer(CArchive& ar, BOOL bPartial)
        : ar_(ar),
          partial_(bPartial != FALSE),
          version_(ar.IsStoring() ? int(kStateVersion) : GetArchiveFormatVersion(ar)) {}

    bool Loading() const { return ar_.IsLoading(); }
    // The state's version; the current one while storing.
    int Version() const { return version_; }
    // Whether the state holds the rows that version `since` added.
    bool Has(int since) const { return version_ >= since; }

    template <class T>
    void Value(int since, T& field) {
        if (Has(since)) TransferValue(ar_, field);
    }
    // As Value; a state without the row gives the field `missing`.
    template <class T>
    void ValueOr(int since, T& field, const T& missing) {
        if (Has(since))
            TransferValue(ar_, field);
        else
            field = missing;
    }
    template <class T>
    void Raw(int since, T& field) {
        if (Has(since)) TransferRaw(ar_, field);
    }
    template <size_t N, class T>
    void Padded(int since, T& field) {
        if (Has(since)) TransferPadded<N>(ar_, field);
    }
    template <class T>
    void Item(int since, T& field) {
        if (Has(since)) TransferItem(ar_, field);
    }
    template <class T>
    void Full(int since, T& field) {
        if (!partial_) Item(since, field);
    }
    template <class T>
    void PartialOnly(int since, T& field) {
        if (partial_) Item(since, field);
    }
    // A handle's 4 bytes, read and not kept: it means nothing to another run.
    template <class Handle>
    void Dropped(int since, const Handle& handle) {
        DWORD raw = DWORD(handle.value);
        Value(since, raw);
    }
    void Reserved(int since) {
        if (Has(since)) TransferReserved(ar_);
    }

private:
    CArchive& ar_;
    bool partial_;
    int version_;
};

}  // namespace vx::state
