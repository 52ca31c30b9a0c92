#include "render/gdi_cache.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "frame/rbase_ent.h"
#include "render/line_types.h"

namespace {

constexpr int kPixelWidthLogicalLimit = 2500;

// Colours compared as signed 32-bit values, as the cache always has.
int64_t ColorDistance(COLORREF a, COLORREF b) {
    return std::llabs(int64_t(int32_t(a)) - int64_t(int32_t(b)));
}

// Where a lookup found its object: an exact entry, else the nearest
// candidate (-1 when none).
struct CacheHit {
    int nExact = -1;
    int nNearest = -1;
};

// Scans newest to oldest; among equally near candidates the newest wins.
template <class Entry, class Exact, class Candidate>
CacheHit Scan(const Entry* entries, int count, COLORREF crColor, Exact exact, Candidate candidate) {
    CacheHit hit;
    int64_t best = INT64_MAX;
    for (int i = count - 1; i >= 0; --i) {
        if (exact(entries[i])) {
            hit.nExact = i;
            return hit;
        }
        if (!candidate(entries[i])) continue;
        const int64_t distance = ColorDistance(entries[i].crColor, crColor);
        if (distance < best) {
            best = distance;
            hit.nNearest = i;
        }
    }
    return hit;
}

// Selects the exact entry, or in a full cache the nearest candidate; else
// creates the object, dropping the oldest entry of a full cache, whose
// object is deleted once the new one is selected.
template <class Entry, class Handle, class Exact, class Candidate, class Create>
Handle Lookup(CDC* pDC, Entry* entries, int& count, int capacity, COLORREF crColor, Handle Entry::*handle,
              Exact exact, Candidate candidate, Create create) {
    if (!entries || !pDC) return Handle();
    const CacheHit hit = Scan(entries, count, crColor, exact, candidate);
    const bool full = count >= capacity - 1;
    int slot = hit.nExact >= 0 ? hit.nExact : (full ? hit.nNearest : -1);
    if (slot >= 0) {
        pDC->SelectObject(HGDIOBJ(entries[slot].*handle));
        return entries[slot].*handle;
    }
    Entry fresh = create();
    if (!(fresh.*handle)) return Handle();
    Handle dropped{};
    if (full) {
        dropped = entries[0].*handle;
        std::memmove(entries, entries + 1, sizeof(Entry) * size_t(count - 1));
        slot = count - 1;
    } else {
        slot = count++;
    }
    entries[slot] = fresh;
    pDC->SelectObject(HGDIOBJ(fresh.*handle));
    if (dropped) DeleteObject(dropped);
    return fresh.*handle;
}

template <class T>
void Allocate(T*& block, int capacity) {
    block = new T[size_t(capacity)]();
}

// A width of 0 asks for the width of line type nStyle in this image.
vx::PenShape PenShapeFor(const RBaseEnt& chart, int nStyle, int nWidth) {
    if (nWidth != 0) return {nStyle, nWidth};
    const bool pixelWidths = chart.m_bPixelLineWidths && !chart.m_bExporting &&
                             (::IsWindow(chart.m_hWnd) || chart.m_nLogicalWidth < kPixelWidthLogicalLimit);
    return vx::LineTypePen(nStyle, {chart.m_nThinLineWidth, chart.m_nThickLineWidth, pixelWidths,
                                    chart.m_nLogicalWidth, chart.m_nLogicalHeight, chart.m_nImageWidth,
                                    chart.m_nImageHeight});
}

}  // namespace

void RBaseEnt::AllocGdiCaches() {
    FreeGdiCaches();
    Allocate(m_pPenCache, vx::kPenCacheCapacity);
    Allocate(m_pBrushCache, vx::kBrushCacheCapacity);
    Allocate(m_pHatchCache, vx::kHatchCacheCapacity);
}


HPEN RBaseEnt::SelectCachedPen(CDC* pDC, int nStyle, int nWidth, COLORREF crColor) {
    const vx::PenShape shape = PenShapeFor(*this, nStyle, nWidth);
    auto sameShape = [shape](const PENCACHEENTRY& entry) {
        return entry.nStyle == shape.nStyle && entry.nWidth == shape.nWidth;
    };
    return Lookup(
        pDC, m_pPenCache, m_nPenCacheCount, vx::kPenCacheCapacity, crColor, &PENCACHEENTRY::hPen,
        [&](const PENCACHEENTRY& entry) { return sameShape(entry) && entry.crColor == crColor; }, sameShape,
        [&] { return PENCACHEENTRY{CreatePen(shape.nStyle, shape.nWidth, crColor), shape.nStyle, shape.nWidth, crColor}; });
}

// A hollow brush only ever matches itself: drawn in place of a near colour
// (black is next to it) it would leave the area empty.
HBRUSH RBaseEnt::SelectCachedBrush(CDC* pDC, COLORREF crColor) {
    const bool hollow = crColor == vx::kHollowBrushColor;
    return Lookup(
        pDC, m_pBrushCache, m_nBrushCacheCount, vx::kBrushCacheCapacity, crColor, &BRUSHCACHEENTRY::hBrush,
        [crColor](const BRUSHCACHEENTRY& entry) { return entry.crColor == crColor; },
        [hollow](const BRUSHCACHEENTRY& entry) { return !hollow && entry.crColor != vx::kHollowBrushColor; },
        [&] {
            LOGBRUSH brush = {UINT(hollow ? BS_NULL : BS_SOLID), crColor, 0};
            return BRUSHCACHEENTRY{CreateBrushIndirect(&brush), crColor};
        });
}

HBRUSH RBaseEnt::SelectCachedHatchBrush(CDC* pDC, COLORREF crColor, int nHatch) {
    return Lookup(
        pDC, m_pHatchCache, m_nHatchCacheCount, vx::kHatchCacheCapacity, crColor, &HATCHCACHEENTRY::hBrush,
        [&](const HATCHCACHEENTRY& entry) { return entry.nHatch == nHatch && entry.crColor == crColor; },
        [nHatch](const HATCHCACHEENTRY& entry) { return entry.nHatch == nHatch; },
        [&] { return HATCHCACHEENTRY{CreateHatchBrush(nHatch, crColor), crColor, nHatch}; });
}
