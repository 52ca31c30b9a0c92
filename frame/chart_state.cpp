// The first section of every chart's state, behind RBaseEnt::Serialize.
#include "frame/chart_state.h"

#include <algorithm>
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

// Subsets x points of a chart whose data is not given yet: at most this
// many cells, whatever data the chart holds.
constexpr int64_t kCellsWithoutData = int64_t(1) << 20;

struct ChartCounts {
    int subsets;
    int points;

    explicit ChartCounts(const RBaseEnt& chart) : subsets(chart.m_nSubsets), points(chart.m_nPoints) {}
    void Restore(RBaseEnt& chart) const {
        chart.m_nSubsets = subsets;
        chart.m_nPoints = points;
    }
};

// Counts below 1 stand for 1, as Reinitialize makes them.
bool CountsFitTheData(const RBaseEnt& chart) {
    const int64_t dataCells =
        std::max({chart.m_afXData.GetSize(), chart.m_afYData.GetSize(), chart.m_afZData.GetSize()});
    const int64_t cells = std::max<int64_t>(chart.m_nSubsets, 1) * std::max<int64_t>(chart.m_nPoints, 1);
    return cells <= std::max(dataCells, kCellsWithoutData);
}

// The override is the chart's count made at Reinitialize: a stored one
// beyond the list's own count would make the text exports generate labels
// without end.
void BoundCountOverride(NCLabelArray& labels, int count) {
    const int limit = std::max(labels.GetSize(), count);
    labels.m_nCountOverride = std::clamp(labels.m_nCountOverride, 0, limit);
}

void BoundCountOverrides(RBaseEnt& chart) {
    BoundCountOverride(chart.m_aszSubsetLabels, chart.m_nSubsets);
    BoundCountOverride(chart.m_aszPointLabels, chart.m_nPoints);
    BoundCountOverride(chart.m_aszGraphAnnotText, 0);
    BoundCountOverride(chart.m_aszExtraLegendText, 0);
}

// The bitmap names read take effect at the next image, as built-in
// bitmaps only until the host sets them again.
void DistrustRestoredBitmapNames(RBaseEnt& chart) {
    chart.DeleteNamedBitmaps();
    chart.m_nStoredBitmapNames = ~0u;
}

}  // namespace

namespace vx {

void LoadChartState(RBaseEnt& chart, CArchive& ar, BOOL bPartial) {
    const ChartCounts before(chart);
    try {
        chart.Serialize(ar, bPartial);
        if (!CountsFitTheData(chart)) AfxThrowArchiveException(CArchiveException::badIndex);
    } catch (CException*) {
        before.Restore(chart);
        BoundCountOverrides(chart);
        DistrustRestoredBitmapNames(chart);
        throw;
    }
    BoundCountOverrides(chart);
    DistrustRestoredBitmapNames(chart);
}

void SerializeChartBase(RBaseEnt& chart, CArchive& ar, BOOL bPartial) {
    if (ar.IsStoring()) {
        // Counts asking more cells than the data holds would make the state
        // one that no chart loads: nothing is written.
        if (!CountsFitTheData(chart)) {
            VXDebugOutput(50021);
            AfxThrowArchiveException(CArchiveException::badIndex);
        }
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
#include "frame/chart_state_rows.h"
}

}  // namespace vx
