// The exports through which a host asks what lies under a point of a chart,
// reads the hot spots of its last image and converts between client pixels
// and graph values.
#include <array>

#include "frame/chart_registry.h"
#include "frame/export_guard.h"
#include "graph2d/model/base_grph.h"
#include "vxgraphs.h"

namespace {

// Passed as nIndex, this asks for the length of a list instead of an entry, and pHotSpot may then
// be null.
constexpr int kCountIndex = -1;

const CHotSpotArray* HotSpotList(const RBaseEnt& chart, int nArray) {
    // nArray is used directly as the index, so the order here must follow the VXHA numbers from
    // VXHA_LEGEND to VXHA_AXIS. The pointers lead into the chart and are good only while it lives.
    const std::array<const CHotSpotArray*, 5> lists = {&chart.m_aLegendHotSpots, &chart.m_aLabelHotSpots,
                                                       &chart.m_aHotSpots, &chart.m_aTitleHotSpots,
                                                       &chart.m_aAxisHotSpots};
    if (nArray < VXHA_LEGEND || nArray > VXHA_AXIS) return nullptr;
    return lists[size_t(nArray)];
}

// Logical units of the image to its pixels, truncated.
LONG ToImagePixels(LONG v, int logical, int pixels) { return LONG(float(v) / float(logical) * float(pixels)); }

// A region travels unscaled: its handle and the marks 1, 2, 3 tell the host
// what it is.
void ScaleToImagePixels(const RBaseEnt& chart, const CHotSpotArray& list, int nIndex, VXHOTSPOT& spot) {
    if (list.GetRegion(nIndex)) return;
    RECT& rc = spot.rcArea;
    // Width and height scale separately. With a logical width of 1000 and an image 500 pixels
    // wide, a left edge of 333 becomes 166.5 and is cut to 166.
    rc.left = ToImagePixels(rc.left, chart.m_nLogicalWidth, chart.m_nImageWidth);
    rc.right = ToImagePixels(rc.right, chart.m_nLogicalWidth, chart.m_nImageWidth);
    rc.top = ToImagePixels(rc.top, chart.m_nLogicalHeight, chart.m_nImageHeight);
    rc.bottom = ToImagePixels(rc.bottom, chart.m_nLogicalHeight, chart.m_nImageHeight);
}

}  // namespace

VX_EXTERN_C VXGRAPHS_API int VXgethotspot(HWND hObject, int x, int y) {
    return vx::GuardedExport(0, [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        if (!chart) return 0;
        // Cleared before the test so that the type of an earlier hit does not remain when nothing
        // lies under the point. The return value 1 says only that the chart was found.
        chart->m_hsLastHit.nType = 0;
        chart->HitTest(x, y);
        return 1;
    });
}

VX_EXTERN_C VXGRAPHS_API int VXgethotspotdata(HWND hObject, int nArray, int nIndex, VXHOTSPOT* pHotSpot) {
    return vx::GuardedExport(0, [&] {
        const RBaseEnt* chart = vx::LookUpChart(hObject);
        if (!chart) return 0;
        const CHotSpotArray* list = HotSpotList(*chart, nArray);
        if (!list) return 0;
        // An empty list answers 0, the same as an unknown chart or list.
        if (nIndex == kCountIndex) return list->GetSize();
        if (!pHotSpot || nIndex < 0 || nIndex >= list->GetSize()) return 0;
        // Both sizes are divisors in the scaling below, so a chart without a logical size has no
        // pixel positions to give.
        if (chart->m_nLogicalWidth <= 0 || chart->m_nLogicalHeight <= 0) return 0;
        // The entry is copied to the host's record and scaled there, so the chart's own list stays
        // in logical units.
        list->GetAt(nIndex, pHotSpot);
        ScaleToImagePixels(*chart, *list, nIndex, *pHotSpot);
        return 1;
    });
}

VX_EXTERN_C VXGRAPHS_API BOOL VXconvpixeltograph(HWND hObject, int* pnAxis, int* pnX, int* pnY, double* pdX,
                                                 double* pdY, BOOL bRightAxis, BOOL bTopAxis, BOOL bToPixels) {
    return vx::GuardedExport(BOOL(FALSE), [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        if (!chart) return FALSE;
        // Answers TRUE without writing to any of the pointers, so a host must not take TRUE as
        // proof that its values were converted.
        if (chart->m_wObjectType == VXOT_SGRAPH3D) return TRUE;
        // The conversion belongs to BaseGrph, so a chart of any kind not derived from it gets
        // FALSE.
        auto* graph = dynamic_cast<BaseGrph*>(chart);
        if (!graph) return FALSE;
        return graph->ConvertPixelToGraph(pnAxis, pnX, pnY, pdX, pdY, bRightAxis, bTopAxis, bToPixels);
    });
}
