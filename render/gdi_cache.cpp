#include "render/gdi_cache.h"

#include <cstdint>
#include <cstdlib>

#include "frame/rbase_ent.h"
#include "render/line_types.h"

namespace {

constexpr int kPixelWidthLogicalLimit = 2500;

// Colours compared as signed 32-bit values, as the cache always has.
int64_t ColorDistance(COLORREF a, COLORREF b) {
    return std::llabs(int64_t(int32_t(a)) - int64_t(int32_t(b)));
}

// Where a lookup found its object: an exact entry, else the nearest
// candidate and the nearest entry of all (-1 when none).
struct CacheHit {
    int nExact = -1;
    int nNearest = -1;
    int nNearestAny = -1;
};

// Scans newest to oldest; among equally near entries the newest wins.
template <class Entry, class Exact, class Candidate>
CacheHit Scan(const Entry* entries, int count, COLORREF crColor, Exact exact, Candidate candidate) {
    CacheHit hit;
    int64_t best = INT64_MAX, bestAny = INT64_MAX;
    for (int i = count - 1; i >= 0; --i) {
        if (exact(entries[i])) {
            hit.nExact = i;
            return hit;
        }
        const int64_t distance = ColorDistance(entries[i].crColor, crColor);
        if (distance < bestAny) {
            bestAny = distance;
            hit.nNearestAny = i;
        }
        if (candidate(entries[i]) && distance < best) {
            best = distance;
            hit.nNearest = i;
        }
    }
    return hit;
}

// Selects the exact entry, else a new object while there is room, else the
// nearest candidate or, without one, what `fallback` gives.  No cached
// object is deleted before the caches are freed, so every handle a routine
// was given stays valid to select again.
template <class Entry, class Handle, class Exact, class Candidate, class Create, class Fallback>
Handle Lookup(CDC* pDC, Entry* entries, int& count, int capacity, COLORREF crColor, Handle Entry::*handle,
              Exact exact, Candidate candidate, Create create, Fallback fallback) {
    if (!entries || !pDC) return Handle();
    const CacheHit hit = Scan(entries, count, crColor, exact, candidate);
    Handle chosen{};
    if (hit.nExact >= 0) {
        chosen = entries[hit.nExact].*handle;
    } else if (count < capacity - 1) {
        const Entry fresh = create();
        if (!(fresh.*handle)) return Handle();
        entries[count++] = fresh;
        chosen = fresh.*handle;
    } else {
        chosen = hit.nNearest >= 0 ? entries[hit.nNearest].*handle : fallback(hit);
    }
    if (chosen) pDC->SelectObject(HGDIOBJ(chosen));
    return chosen;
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
        [&] { return PENCACHEENTRY{CreatePen(shape.nStyle, shape.nWidth, crColor), shape.nStyle, shape.nWidth, crColor}; },
        [this](const CacheHit& hit) { return m_pPenCache[hit.nNearestAny].hPen; });
}

// A hollow brush only ever matches itself: drawn in place of a near colour
// (black is next to it) it would leave the area empty, and a near colour in
// its place would fill it.  A full cache without one gives the stock hollow
// brush.
HBRUSH RBaseEnt::SelectCachedBrush(CDC* pDC, COLORREF crColor) {
    const bool hollow = crColor == vx::kHollowBrushColor;
    return Lookup(
        pDC, m_pBrushCache, m_nBrushCacheCount, vx::kBrushCacheCapacity, crColor, &BRUSHCACHEENTRY::hBrush,
        [crColor](const BRUSHCACHEENTRY& entry) { return entry.crColor == crColor; },
        [hollow](const BRUSHCACHEENTRY& entry) { return !hollow && entry.crColor != vx::kHollowBrushColor; },
        [&] {
            LOGBRUSH brush = {UINT(hollow ? BS_NULL : BS_SOLID), crColor, 0};
            return BRUSHCACHEENTRY{CreateBrushIndirect(&brush), crColor};
        },
        [](const CacheHit&) { return HBRUSH(GetStockObject(NULL_BRUSH)); });
}

HBRUSH RBaseEnt::SelectCachedHatchBrush(CDC* pDC, COLORREF crColor, int nHatch) {
    return Lookup(
        pDC, m_pHatchCache, m_nHatchCacheCount, vx::kHatchCacheCapacity, crColor, &HATCHCACHEENTRY::hBrush,
        [&](const HATCHCACHEENTRY& entry) { return entry.nHatch == nHatch && entry.crColor == crColor; },
        [nHatch](const HATCHCACHEENTRY& entry) { return entry.nHatch == nHatch; },
        [&] { return HATCHCACHEENTRY{CreateHatchBrush(nHatch, crColor), crColor, nHatch}; },
        [this](const CacheHit&) { return m_pHatchCache[0].hBrush; });
}
