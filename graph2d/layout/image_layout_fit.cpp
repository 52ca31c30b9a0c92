// The layout of a total rebuild: up to four attempts of text sizing,
// titles, tables, drawing ranges and the 2D layout, each attempt snapped to
// device pixels and judged by the layout's result and the axis bands.
#include <algorithm>

#include "graph2d/layout/image_state.h"
#include "graph2d/model/base_grph.h"
#include "graph2d/model/data_messages.h"
#include "render/pixel_snap.h"
#include "render/table_layout.h"
#include "render/text_sizes.h"
#include "vxgraphs.h"

namespace {

constexpr int kMostRedos = 3;
constexpr int kFontClassLosingFixedSize = 3;

// LayoutGraph's results.
constexpr int kLayoutRanOut = 0;
constexpr int kLayoutFits = 1;
constexpr int kLayoutRedoSmaller = 2;

void SnapTopLeft(const RBaseEntFields& chart, RECT& rc) {
    POINT corner{rc.left, rc.top};
    vx::SnapPointToPixels(chart, &corner);
    rc.left = corner.x;
    rc.top = corner.y;
}

// The plot and band corners on device pixels; the plot ends with the
// lowest band.
void SnapLayoutToPixels(BaseGrph& g) {
    SnapTopLeft(g, g.m_rcPlot);
    int bottom = 0;
    for (int i = 0; i < g.ShownAxisCount(); ++i) {
        SnapTopLeft(g, g.m_arcAxisArea[vx::ShownPos(i)]);
        CRect& plot = g.m_arcPlotArea[vx::ShownPos(i)];
        SnapTopLeft(g, plot);
        bottom = std::max<int>(bottom, plot.bottom);
    }
    g.m_rcPlot.bottom = bottom;
}

}  // namespace

int BaseGrph::LayoutOnce() { return LayoutGraph(); }

BOOL BaseGrph::FitLayout(int cx, int cy) {
    for (int redos = 0;; ++redos) {
        vx::ComputeTextHeights(*this, cx, cy);
        vx::LayoutTitles(*this);
        vx::LayoutTableAnnotations(*this, vx::kTablePassOutside, 0, 0);
        PrepareLayoutAttempt();
        if (!ComputeDrawRanges()) return FALSE;
        int result = LayoutOnce();
        SnapLayoutToPixels(*this);
        if (vx::AnyAxisBandTooLow(*this)) {
            result = kLayoutRedoSmaller;
            ++m_nFontSize;
        }
        const bool resultDecides = result == kLayoutRedoSmaller || !m_bFixedFontSizeWork;
        if (!resultDecides || result == kLayoutFits) return TRUE;
        if (result != kLayoutRanOut && result != kLayoutRedoSmaller) return FALSE;
        if (m_bFixedFontSizeWork && m_nFontSize >= kFontClassLosingFixedSize) m_bFixedFontSizeWork = FALSE;
        if (redos == kMostRedos) {
            VXDebugOutput(vx::kMsgDataInvalid);  // the layout never settled
            return FALSE;
        }
    }
}
