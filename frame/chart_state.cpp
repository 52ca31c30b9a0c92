// The first section of every chart's state, behind RBaseEnt::Serialize.
#include "frame/chart_state.h"

#include <algorithm>
#include <memory>

#include "frame/archive_version.h"
#include "frame/chart_create.h"
#include "frame/rbase_ent.h"
#include "frame/state_rows.h"

namespace {

// The identifier and version read straight from the file, which stays
// behind them; the identifier is all zeros where the file ends first.  The
// archive has given back what it read ahead (Flush), so the file stands
// where the archive does: a state without identifier may follow a section.
struct StateHeader {
    vx::StateIdentifier identifier{};
    DWORD version = 0;
};
StateHeader ReadHeaderBytes(CFile& file) {
    StateHeader header;
    const bool whole =
        file.Read(header.identifier.data(), UINT(header.identifier.size())) == header.identifier.size() &&
        file.Read(&header.version, sizeof(header.version)) == sizeof(header.version);
    if (!whole) header.identifier = {};
    return header;
}

// A state without identifier is read from its first byte with the
// archive's version unchanged, and counts as version 0; FALSE for an
// empty state.
BOOL ReadStateHeader(RBaseEnt& chart, CArchive& ar) {
    ar.Flush();
    CFile* file = ar.GetFile();
    const DWORD start = file->GetPosition();
    const auto [identifier, version] = ReadHeaderBytes(*file);
    const bool empty = identifier == vx::kEmptyStateIdentifier;
    if (empty || identifier == vx::kStateIdentifier) {
        chart.m_nStateVersion = int(version);
        vx::SetArchiveFormatVersion(ar, empty ? vx::kEmptyStateVersion : int(version));
        return !empty;
    }
    chart.m_nStateVersion = 0;
    file->Seek(LONG(start), CFile::begin);
    return TRUE;
}

// Subsets x points of a chart whose data is not given yet: at most this
// many cells, whatever data the chart holds.
constexpr int64_t kCellsWithoutData = int64_t(1) << 20;

// Counts below 1 stand for 1, as Reinitialize makes them.  The data is the
// chart's own unless given apart (a partial state's counts meet the data of
// the chart that loads it).
bool CountsFitTheData(const RBaseEnt& counts, const RBaseEnt& data) {
    const int64_t dataCells = std::max({data.m_afXData.GetSize(), data.m_afYData.GetSize(), data.m_afZData.GetSize()});
    const int64_t cells = std::max<int64_t>(counts.m_nSubsets, 1) * std::max<int64_t>(counts.m_nPoints, 1);
    return cells <= std::max(dataCells, kCellsWithoutData);
}

bool CountsFitTheData(const RBaseEnt& chart) { return CountsFitTheData(chart, chart); }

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

// A chart of the loading chart's class, made as VXcreate makes one but
// without window or registry entry, reads the whole state first: only a
// state that it takes whole, with counts that fit the data the chart then
// holds, is read again into the chart itself.  Raises what the read raised.
void ReadIntoScratch(const RBaseEnt& chart, CFile& file, int archiveVersion, BOOL bPartial) {
    const std::unique_ptr<RBaseEnt> scratch(vx::MakeChartObject(chart.GetRuntimeClass()));
    if (!scratch) AfxThrowMemoryException();
    CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
    vx::SetArchiveFormatVersion(ar, archiveVersion);
    scratch->Serialize(ar, bPartial);
    if (!CountsFitTheData(*scratch, bPartial ? chart : *scratch)) AfxThrowArchiveException(CArchiveException::badIndex);
}

}  // namespace

namespace vx {

void LoadChartState(RBaseEnt& chart, CArchive& ar, BOOL bPartial) {
    CFile* file = ar.GetFile();
    const DWORD start = file->GetPosition();
    ReadIntoScratch(chart, *file, GetArchiveFormatVersion(ar), bPartial);
    file->Seek(LONG(start), CFile::begin);
    chart.Serialize(ar, bPartial);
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
        chart.m_bLegendLayoutStale = TRUE;
        if (!ReadStateHeader(chart, ar)) return;
    }
    state::RowTransfer rows(ar, bPartial);
#include "frame/state_row_macros.h"
#include "frame/chart_state_rows.h"
}

bool StartsWithStateHeader(CArchive& ar) {
    ar.Flush();
    CFile* file = ar.GetFile();
    const DWORD start = file->GetPosition();
    const StateIdentifier identifier = ReadHeaderBytes(*file).identifier;
    file->Seek(LONG(start), CFile::begin);
    return identifier == kStateIdentifier || identifier == kEmptyStateIdentifier;
}

bool LoadsEmptyState(const CArchive& ar) {
    return ar.IsLoading() && GetArchiveFormatVersion(ar) == kEmptyStateVersion;
}

}  // namespace vx
