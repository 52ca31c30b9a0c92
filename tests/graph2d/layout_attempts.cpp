/*
 * Runs up to four layout attempts on a chart and records what each returned. Every attempt sizes
 * the text, lays out titles and tables, computes the drawing ranges, runs the chart's own fit loop
 * and snaps the resulting corners to pixels. The font-size class and the working fixed-font flag
 * live in the chart and carry over from one attempt to the next.
 */
#include "graph2d/layout_attempts.h"

#include <algorithm>

#include "graph2d/model/base_grph.h"
#include "render/pixel_snap.h"
#include "render/table_layout.h"
#include "render/text_sizes.h"

namespace vxtest {

namespace {

constexpr int kLastAttempt = 3;
constexpr int kShortestBand = 10;

void SnapTopLeft(const BaseGrph& g, LONG& left, LONG& top) {
    POINT corner{left, top};
    vx::SnapPointToPixels(g, &corner);
    left = corner.x;
    top = corner.y;
}

// The plot's bottom becomes the lowest bottom of the band plot areas.
void SnapLayoutCorners(BaseGrph& g) {
    SnapTopLeft(g, g.m_rcPlot.left, g.m_rcPlot.top);
    LONG bottom = g.m_rcPlot.bottom;
    for (int k = 0; k < g.ShownAxisCount(); ++k) {
        const vx::ShownPos pos{k};
        SnapTopLeft(g, g.m_arcAxisArea[pos].left, g.m_arcAxisArea[pos].top);
        SnapTopLeft(g, g.m_arcPlotArea[pos].left, g.m_arcPlotArea[pos].top);
        // The first band replaces the old bottom instead of competing with it, so a larger value
        // from before cannot survive; with no axis shown the bottom stays as it was.
        bottom = k == 0 ? g.m_arcPlotArea[pos].bottom : std::max(bottom, g.m_arcPlotArea[pos].bottom);
    }
    g.m_rcPlot.bottom = bottom;
}

// Only the shown bands count: the lengths of axes out of view are stale.
bool BandTooShort(const BaseGrph& g) {
    for (int k = 0; k < g.ShownAxisCount(); ++k)
        if (g.m_anYAxisLength[vx::ShownPos(k)] < kShortestBand) return true;
    return false;
}

}  // namespace

LayoutAttempts RunLayoutAttempts(BaseGrph& g, int cx, int cy, const std::function<void()>& setImageFlags,
                                 const std::function<void()>& beforeLayout) {
    LayoutAttempts attempts;
    g.m_bFixedFontSizeWork = g.m_bFixedFontSize;
    g.m_nFontSize = g.m_bUseCustomSet ? g.m_nFontSizeCustom : g.m_nFontSizeOrig;
    for (int attempt = 0;; ++attempt) {
        vx::ComputeTextHeights(g, cx, cy);
        vx::LayoutTitles(g);
        vx::LayoutTableAnnotations(g, vx::kTablePassOutside, 0, 0);
        setImageFlags();
        if (!g.ComputeDrawRanges()) {
            attempts.rangesFailed = true;
            return attempts;
        }
        attempts.fontSizeClasses.push_back(g.m_nFontSize);
        if (beforeLayout) beforeLayout();
        int result = g.LayoutGraph();
        SnapLayoutCorners(g);
        if (BandTooShort(g)) {
            // A short band overrides whatever the layout returned, and the larger class takes
            // effect when the next attempt measures its text.
            result = 2;
            ++g.m_nFontSize;
        }
        attempts.results.push_back(result);
        if (result == 1 || (result != 2 && g.m_bFixedFontSizeWork)) {
            attempts.drawGraph = true;
            return attempts;
        }
        if (result == -1) return attempts;
        // With a fixed font only a result of 2 gets this far. Starting at class 1, two short bands
        // raise it to 3 and release the font for the attempts left.
        if (g.m_bFixedFontSizeWork && g.m_nFontSize >= 3) g.m_bFixedFontSizeWork = FALSE;
        if (attempt == kLastAttempt) return attempts;
    }
}

}  // namespace vxtest
