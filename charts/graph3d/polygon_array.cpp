/*
 * Holds the polygon list's records in a locked global block, with an optional second block of the
 * same length for the unturned copy. Outside records, from the host or a loaded archive, pass
 * through one acceptance step before that copy is taken. Resizing drops both blocks, so one count
 * serves the two of them.
 */
#include "charts/graph3d/polygon_array.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace vx {
namespace {

constexpr size_t kRecordBytes = sizeof(POLYGON3D);
// Records read from a stream per step: what a short stream makes us hold
// stays near what it really has.
constexpr int kLoadStep = 4096;

bool FiniteVertex(const VERTEX3D& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// NaN compares false with everything, so unmapped it would answer 1 in both directions and give
// qsort a contradictory order.
float SortKey(float depth) { return std::isnan(depth) ? -INFINITY : depth; }

}  // namespace

int GridField(int position) {
    // Tested before the clamp, which would turn the skirt code into kLastGridPosition, an ordinary
    // cell.
    if (position == VXPF_SKIRT) return position;
    return std::clamp(position, 0, kLastGridPosition);
}

DWORD PolygonFlags(int shade, int row, int column) {
    // Shade 40, row 2, column 3 gives 31 | 2 << 6 | 3 << 19 = 0x18009F.
    return DWORD(std::clamp(shade, 0, kBrightestShade)) | (DWORD(GridField(row)) << kGridRowShift) |
           (DWORD(GridField(column)) << kGridColumnShift);
}

void SetShadeLevel(POLYGON3D& polygon, int shade) {
    polygon.dwFlags = (polygon.dwFlags & ~kShadeMask) | DWORD(std::clamp(shade, 0, kBrightestShade));
}

void AcceptOutsidePolygon(POLYGON3D& polygon) {
    // HasShape comes first: it bounds nVertices to 3 or 4 before the count is used to walk vtx.
    const bool usable = HasShape(polygon) && std::all_of(polygon.vtx, polygon.vtx + polygon.nVertices, FiniteVertex);
    if (!usable) polygon = POLYGON3D{};
}

int ComparePolygonDepth(const void* first, const void* second) {
    const float a = SortKey(static_cast<const POLYGON3D*>(first)->fDepth);
    const float b = SortKey(static_cast<const POLYGON3D*>(second)->fDepth);
    if (a == b) return 0;
    return a < b ? -1 : 1;
}

}  // namespace vx

CPolygonArray::~CPolygonArray() { Free(); }

namespace {

// A locked, zeroed block of n records; null (and no handle) when none can be had.
POLYGON3D* LockedRecords(HGLOBAL& hMem, int n) {
    hMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SIZE_T(uint64_t(n) * vx::kRecordBytes));
    POLYGON3D* records = hMem ? static_cast<POLYGON3D*>(GlobalLock(hMem)) : nullptr;
    // A block that cannot be locked is given back, so a handle never stays without its pointer.
    if (!records && hMem) GlobalFree(hMem);
    if (!records) hMem = HGLOBAL();
    return records;
}

void FreeRecords(HGLOBAL& hMem, POLYGON3D*& records) {
    if (hMem) {
        GlobalUnlock(hMem);
        GlobalFree(hMem);
    }
    hMem = HGLOBAL();
    records = nullptr;
}

}  // namespace

void CPolygonArray::Free() {
    FreeUnturned();
    FreeRecords(m_hMem, m_pData);
    m_nSize = 0;
}

void CPolygonArray::FreeUnturned() { FreeRecords(m_hUnturned, m_pUnturned); }

int CPolygonArray::SetSize(int n) {
    Free();
    if (n <= 0) return 0;
    m_pData = LockedRecords(m_hMem, n);
    m_nSize = m_pData ? n : 0;
    return m_nSize;
}

void CPolygonArray::KeepUnturned() {
    FreeUnturned();
    if (m_nSize == 0) return;
    m_pUnturned = LockedRecords(m_hUnturned, m_nSize);
    if (m_pUnturned) std::memcpy(m_pUnturned, m_pData, size_t(m_nSize) * vx::kRecordBytes);
}

bool CPolygonArray::RestoreUnturned() {
    if (!m_pUnturned) return false;
    // The sizes agree because SetSize frees the copy along with the records it replaces.
    std::memcpy(m_pData, m_pUnturned, size_t(m_nSize) * vx::kRecordBytes);
    return true;
}

int CPolygonArray::AssignOutsidePolygons(const POLYGON3D* records, int count) {
    // SetSize frees the old blocks first, so `records` must not point into this list.
    if (SetSize(count) == 0) return 0;
    std::memcpy(m_pData, records, size_t(m_nSize) * vx::kRecordBytes);
    for (int i = 0; i < m_nSize; ++i) vx::AcceptOutsidePolygon(m_pData[i]);
    // Taken after the acceptance pass, so a restore cannot bring back a rejected record.
    KeepUnturned();
    return m_nSize;
}

void CPolygonArray::Serialize(CArchive& ar, BOOL) {
    if (ar.IsStoring()) {
        ar << LONG(m_nSize);
        const POLYGON3D* records = m_pUnturned ? m_pUnturned : m_pData;
        for (int done = 0; done < m_nSize;) {
            // 10000 records go out in steps of 4096, 4096 and 1808.
            const int step = std::min(m_nSize - done, vx::kLoadStep);
            ar.Write(records + done, UINT(size_t(step) * vx::kRecordBytes));
            done += step;
        }
        return;
    }
    LONG stored = 0;
    ar >> stored;
    const int count = std::max<LONG>(stored, 0);
    std::vector<POLYGON3D> records;
    for (int done = 0; done < count;) {
        const int step = std::min(count - done, vx::kLoadStep);
        records.resize(size_t(done + step));
        const UINT bytes = UINT(size_t(step) * vx::kRecordBytes);
        // Thrown before the list is touched, so its former records survive a short stream.
        if (ar.Read(records.data() + done, bytes) != bytes) AfxThrowArchiveException(CArchiveException::endOfFile);
        done += step;
    }
    AssignOutsidePolygons(records.data(), count);
}
