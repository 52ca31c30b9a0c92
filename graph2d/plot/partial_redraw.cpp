// The partial redraw of appended points: the plotting routines draw only the
// points to redraw, into a recording of its own that is played onto the
// memory bitmap the window paints from.  The data layer keeps the whole
// data of the last image, so a later composition of the kept layers lacks
// nothing.
#include <algorithm>
#include <cstdint>
#include <new>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/data_messages.h"
#include "graph2d/plot/plotting_passes.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/image_frame.h"
#include "vxgraphs.h"

namespace {

// What a partial redraw draws for one plotting method: its routine, and
// whether the point before the range goes first, so that the new segment
// joins the line already on screen.
struct PartialForm {
    void (*plot)(BaseGrph& g, int nPos, int nMethod);  // null: the method has none
    bool pointBefore;
};

PartialForm PartialFormOf(int method) {
    switch (method) {
    case VXPM_LINE: return {[](BaseGrph& g, int i, int) { g.PlotLine(i, 0, 0); }, true};
    case VXPM_BAR: return {[](BaseGrph& g, int i, int) { g.PlotBars(i, 0); }, false};
    case VXPM_POINT: return {[](BaseGrph& g, int i, int) { g.PlotPoints(i, 0); }, false};
    case VXPM_BARSTACKED: return {[](BaseGrph& g, int i, int) { g.PlotBars(i, 1); }, false};
    case VXPM_BARSTACKEDPERCENT: return {[](BaseGrph& g, int i, int) { g.PlotBars(i, 2); }, false};
    case VXPM_HIGHLOW: case VXPM_HIGHLOW1: case VXPM_HIGHLOW2: case VXPM_HIGHLOWCLOSE: case VXPM_OPENHIGHLOWCLOSE:
    case VXPM_CANDLESTICK:
        return {[](BaseGrph& g, int i, int m) { g.PlotHighLowGroup(i, m); }, false};
    case VXPM_POINTSLINE: return {[](BaseGrph& g, int i, int) { g.PlotPoints(i, 7); }, true};
    case VXPM_STEP: return {[](BaseGrph& g, int i, int) { g.PlotLine(i, 0, 1); }, true};
    case VXPM_RIBBON: return {[](BaseGrph& g, int i, int) { g.PlotAreaFamily(i, 1); }, true};
    default: return {nullptr, false};
    }
}

// The comparison subsets of an axis are redrawn only as lines, points,
// points + line, steps and ribbons; an axis without them draws nothing.
bool ComparisonRedrawn(const BaseGrph& g, int nPos, int method) {
    const size_t axis = g.m_aShownAxes.GetAt(nPos);
    if (axis >= g.m_aComparisonSubsets.size() || g.m_aComparisonSubsets[axis].GetSize() == 0) return false;
    switch (method) {
    case VXPM_LINE: case VXPM_POINT: case VXPM_POINTSLINE: case VXPM_STEP: case VXPM_RIBBON: return true;
    default: return false;
    }
}

// The host's range held inside the data: every point redrawn, and the one
// before them, is a point of the data arrays.
struct PointRange {
    int first = 0, count = 0;
};

PointRange HeldInData(int nFirst, int nCount, int points) {
    const int64_t first = std::clamp<int64_t>(nFirst, 0, points);
    const int64_t end = std::clamp<int64_t>(int64_t(nFirst) + nCount, first, points);
    return {int(first), int(end - first)};
}

// While it lives, the routines see the points to redraw in view and the
// points of the last image as the full list.
class PartialImageScope {
public:
    PartialImageScope(BaseGrph& g, NCUIntArray& points) : g_(g) {
        g_.m_bPartialImage = TRUE;
        g_.m_pSavedActivePoints = g_.m_pActivePoints;
        g_.m_pActivePoints = &points;
    }
    ~PartialImageScope() {
        g_.m_pActivePoints = g_.m_pSavedActivePoints;
        g_.m_pSavedActivePoints = nullptr;
        g_.m_bPartialImage = FALSE;
    }
    PartialImageScope(const PartialImageScope&) = delete;
    PartialImageScope& operator=(const PartialImageScope&) = delete;

private:
    BaseGrph& g_;
};

// The data-layer DC of one partial redraw, a recording of its own that no
// way out leaves behind.
class PartialRecording {
public:
    explicit PartialRecording(BaseGrph& g) : g_(g) { g_.m_pDataDC = vx::NewRecordingDC(); }
    ~PartialRecording() { Drop(); }
    PartialRecording(const PartialRecording&) = delete;
    PartialRecording& operator=(const PartialRecording&) = delete;

    bool IsOpen() const { return g_.m_pDataDC != nullptr; }
    HMETAFILE Close() {
        vx::SelectStockObjects(g_.m_pDataDC);
        const HMETAFILE hMeta = g_.m_pDataDC->Close();
        Drop();
        return hMeta;
    }

private:
    void Drop() {
        delete g_.m_pDataDC;
        g_.m_pDataDC = nullptr;
    }
    BaseGrph& g_;
};

// The memory bitmap shows the last display image as painted: the drawing
// of that image's geometry lands on it where the image put it.  Not while
// a build (or an export's geometry) is in place.
bool ShowsPaintedImage(const BaseGrph& g) {
    const bool building = g.m_pMetaDC || g.m_pMeasureDC || g.m_pDataDC;
    return g.m_hWnd && ::IsWindow(g.m_hWnd) && g.m_hDisplayMeta && g.m_pActivePoints && !building &&
           !g.m_bExporting && g.m_hMemDC && g.m_hMemBitmap && !g.m_bCacheDirty;
}

// At the client size, in the mapping the last paint left on the memory DC.
void PlayOntoMemoryBitmap(const BaseGrph& g, HMETAFILE hMeta) {
    RECT client{};
    ::GetClientRect(g.m_hWnd, &client);
    const HGDIOBJ previous = ::SelectObject(g.m_hMemDC, g.m_hMemBitmap);
    ::SetViewportExtEx(g.m_hMemDC, client.right, client.bottom, nullptr);
    ::PlayMetaFile(g.m_hMemDC, hMeta);
    ::SelectObject(g.m_hMemDC, previous);
}

}  // namespace

BOOL BaseGrph::PlotPartialPasses(int nFirstPoint, int nPoints) {
    const PointRange range = HeldInData(nFirstPoint, nPoints, std::max(m_nPoints, 0));
    NCUIntArray points;
    const PartialImageScope scope(*this, points);
    bool drawn = false;
    const auto redraw = [&](int nPos, int method) {
        const PartialForm form = PartialFormOf(method);
        if (!form.plot) return;
        points.RemoveAll();
        if (form.pointBefore && range.first > 0) points.Add(UINT(range.first - 1));
        for (int p = range.first; p < range.first + range.count; ++p) points.Add(UINT(p));
        form.plot(*this, nPos, method);
        drawn = true;
    };
    for (int i = 0; i < ShownAxisCount(); ++i) {
        vx::ForEachPlottingPass(*this, i, [&](int method, bool comparison) {
            if (!comparison || ComparisonRedrawn(*this, i, method)) redraw(i, method);
        });
    }
    return drawn ? TRUE : FALSE;
}

BOOL BaseGrph::PartialResetImage(int nFirstPoint, int nPoints) {
    if (!m_bDataValid) {
        VXDebugOutput(vx::kMsgDataInvalid);
        return FALSE;
    }
    if (!ShowsPaintedImage(*this)) return FALSE;
    try {
        PartialRecording recording(*this);
        if (!recording.IsOpen() || !PlotPartialPasses(nFirstPoint, nPoints)) return FALSE;
        const HMETAFILE hPartial = recording.Close();
        if (!hPartial) return FALSE;
        PlayOntoMemoryBitmap(*this, hPartial);
        ::DeleteMetaFile(hPartial);
        return TRUE;
    } catch (CException* e) {
        e->Delete();
    } catch (const std::bad_alloc&) {
    }
    return FALSE;
}
