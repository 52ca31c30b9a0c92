/*
 * Redraws a few points without rebuilding the whole image. HeldInData and ListRedrawnPoints settle
 * which points are drawn, and ShowsPaintedImage tells whether the memory bitmap can take them.
 * DrawOntoPaintedImage then puts a fresh recording into m_pDataDC, lets the callback draw, closes
 * the recording and plays it onto the bitmap.
 */
#include "render/partial_recording.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "frame/rbase_ent.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/image_frame.h"

namespace vx {

namespace {

// The data-layer DC of one partial redraw, a recording of its own that no
// way out leaves behind.
class PartialRecording {
public:
    explicit PartialRecording(RBaseEnt& chart) : chart_(chart) { chart_.m_pDataDC = NewRecordingDC(); }
    ~PartialRecording() { Drop(); }
    PartialRecording(const PartialRecording&) = delete;
    PartialRecording& operator=(const PartialRecording&) = delete;

    bool IsOpen() const { return chart_.m_pDataDC != nullptr; }
    HMETAFILE Close() {
        SelectStockObjects(chart_.m_pDataDC);
        const HMETAFILE hMeta = chart_.m_pDataDC->Close();
        Drop();
        return hMeta;
    }

private:
    // Runs in Close and again in the destructor; the second time the pointer is null and the
    // delete does nothing.
    void Drop() {
        delete chart_.m_pDataDC;
        chart_.m_pDataDC = nullptr;
    }
    RBaseEnt& chart_;
};

// At the client size, in the mapping the last paint left on the memory DC.
void PlayOntoMemoryBitmap(const RBaseEnt& chart, HMETAFILE hMeta) {
    RECT client{};
    ::GetClientRect(chart.m_hWnd, &client);
    // The bitmap is selected just for the playing, because Windows lets a bitmap be selected into
    // one DC at a time.
    const HGDIOBJ previous = ::SelectObject(chart.m_hMemDC, chart.m_hMemBitmap);
    ::SetViewportExtEx(chart.m_hMemDC, client.right, client.bottom, nullptr);
    ::PlayMetaFile(chart.m_hMemDC, hMeta);
    ::SelectObject(chart.m_hMemDC, previous);
}

}  // namespace

// A first of -2 with count 5 in 10 points gives {0, 3}: the points cut off in front shorten the
// count. The end is summed in 64 bits, so a huge count cannot overflow, and a negative count gives
// an empty range. points must not be negative.
PointRange HeldInData(int nFirst, int nCount, int points) {
    const int64_t first = std::clamp<int64_t>(nFirst, 0, points);
    const int64_t end = std::clamp<int64_t>(int64_t(nFirst) + nCount, first, points);
    return {int(first), int(end - first)};
}

// {5, 3} with pointBefore lists 4, 5, 6, 7; a range starting at 0 has no point before it.
void ListRedrawnPoints(NCUIntArray& points, PointRange range, bool pointBefore) {
    points.RemoveAll();
    if (pointBefore && range.first > 0) points.Add(UINT(range.first - 1));
    for (int p = range.first; p < range.first + range.count; ++p) points.Add(UINT(p));
}

bool ShowsPaintedImage(const RBaseEnt& chart) {
    // m_pDataDC must be null before a partial redraw, since PartialRecording takes the pointer
    // over without keeping its earlier value.
    const bool building = chart.m_pMetaDC || chart.m_pMeasureDC || chart.m_pDataDC;
    return chart.m_hWnd && ::IsWindow(chart.m_hWnd) && chart.m_hDisplayMeta && !building && !chart.m_bExporting &&
           chart.m_hMemDC && chart.m_hMemBitmap && !chart.m_bCacheDirty;
}

BOOL DrawOntoPaintedImage(RBaseEnt& chart, const std::function<bool()>& draw) {
    try {
        // Declared inside the try, so its destructor has reset m_pDataDC before a handler runs.
        PartialRecording recording(chart);
        if (!recording.IsOpen() || !draw()) return FALSE;
        const HMETAFILE hPartial = recording.Close();
        if (!hPartial) return FALSE;
        PlayOntoMemoryBitmap(chart, hPartial);
        ::DeleteMetaFile(hPartial);
        return TRUE;
    } catch (CException* e) {
        // MFC exceptions caught by pointer are released with their own Delete.
        e->Delete();
    } catch (const std::bad_alloc&) {
    }
    return FALSE;
}

}  // namespace vx
