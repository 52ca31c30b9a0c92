// The first section of every chart's state, behind RBaseEnt::Serialize.
#include "output/chart_state.h"

#include <cstring>

#include "frame/archive_version.h"
#include "frame/rbase_ent.h"

namespace {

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

void TransferItem(CArchive& ar, CString& text) {
    if (ar.IsStoring()) {
        ar << text;
    } else {
        ar >> text;
    }
}

void TransferItem(CArchive& ar, CObject& list) { list.Serialize(ar); }

void TransferReserved(CArchive& ar) {
    DWORD zero = 0;
    TransferValue(ar, zero);
}

// Reads identifier and version straight from the file, before the archive
// has buffered anything.  A state without identifier is read from its first
// byte with the archive's version unchanged; FALSE for an empty state.
BOOL ReadStateHeader(CArchive& ar) {
    CFile* file = ar.GetFile();
    const DWORD start = file->GetPosition();
    vx::StateIdentifier identifier{};
    DWORD version = 0;
    const bool whole = file->Read(identifier.data(), UINT(identifier.size())) == identifier.size() &&
                       file->Read(&version, sizeof(version)) == sizeof(version);
    if (whole && identifier == vx::kEmptyStateIdentifier) {
        vx::SetArchiveFormatVersion(ar, vx::kEmptyStateVersion);
        return FALSE;
    }
    if (whole && identifier == vx::kStateIdentifier) {
        vx::SetArchiveFormatVersion(ar, int(version));
    } else {
        file->Seek(LONG(start), CFile::begin);
    }
    return TRUE;
}

}  // namespace

namespace vx {

void SerializeChartBase(RBaseEnt& chart, CArchive& ar, BOOL bPartial) {
    if (ar.IsStoring()) {
        ar.Write(vx::kStateIdentifier.data(), UINT(vx::kStateIdentifier.size()));
        ar << vx::kStateVersion;
    } else {
        chart.m_bCacheDirty = TRUE;  // the memory bitmap is repainted at the next paint
        if (!ReadStateHeader(ar)) return;
    }
#define VX_STATE_VALUE(field) TransferValue(ar, chart.field);
#define VX_STATE_ITEM(field) TransferItem(ar, chart.field);
#define VX_STATE_FULL(field) \
    if (!bPartial) TransferItem(ar, chart.field);
#define VX_STATE_RESERVED() TransferReserved(ar);
#include "output/chart_state_rows.h"
}

}  // namespace vx
