// The Polar Graph's image build: the 2D build with a square around the
// circle in place of the axes, laid out in at most four passes with ever
// smaller fonts, and the radius ranges and scales of the polar mode.
#include <algorithm>
#include <cmath>

#include "charts/pgraph/pgraph.h"
#include "graph2d/layout/image_state.h"
#include "graph2d/model/data_cells.h"
#include "graph2d/model/data_messages.h"
#include "graph2d/plot/polar_position.h"
#include "render/legend_base.h"
#include "render/pixel_snap.h"
#include "render/table_layout.h"
#include "render/text_sizes.h"
#include "render/truncated_product.h"
#include "vxgraphs.h"

namespace {

constexpr int kMostLayoutPasses = 4;
// The logical width of the fixed drawing space, which leaves the smallest
// zoom box as it was.
constexpr int kFixedLogicalWidth = 5000;
// Smaller fonts than this font-size class are taken only when the size is
// not fixed.
constexpr int kLastFixedFontStep = 2;

// The label-font measure the polar layout takes its margins with.
int LabelTextWidth(const PGraph& g, LPCSTR text, int nPadX) {
    const TEXTMEASURE measure{g.m_nLabelFontHeight, g.m_nLabelFontWidth, TRUE, FALSE, FALSE,
                              g.m_strLabelFont.GetString(), text, nPadX};
    return vx::MeasureTextWidth(g, &measure);
}

bool HasManualMinimum(int rangeMode) { return rangeMode == VXRM_MIN || rangeMode == VXRM_MINMAX; }

void SnapTopLeft(const PGraph& g, RECT& rc) {
    POINT corner{rc.left, rc.top};
    vx::SnapPointToPixels(g, &corner);
    rc.left = corner.x;
    rc.top = corner.y;
}

}  // namespace

BOOL PGraph::ResetImage(int nAction, int cx, int cy) {
    // The polar build logs nothing of its own when it runs a pending
    // reinitialize.
    return BuildGuardedImage(nAction, cx, cy, 0);
}

void PGraph::PrepareImageView(int) {
    if (m_nLogicalWidth != kFixedLogicalWidth) {
        // A zero box would divide the zoom's drag by zero on tiny images.
        const int side = std::max(vx::TruncatedProduct(0.05f, m_nLogicalWidth), 1);
        m_szMinZoomBox = SIZE{side, side};
    }
    // The stacked bands are drawn unclipped, as into an export.
    if (m_nPolarMode == vx::kStackedPolar) m_bMetaExport = TRUE;
    vx::SetAxisSides(*this, vx::AxisUse::kPolar);
}

BOOL PGraph::FitLayout(int cx, int cy) {
    for (int pass = 1;; ++pass) {
        PrepareLayoutAttempt();
        vx::ComputeTextHeights(*this, cx, cy);
        vx::LayoutTitles(*this);
        vx::LayoutTableAnnotations(*this, vx::kTablePassOutside, 0, 0);
        if (!SetPolarDrawRanges()) {
            VXDebugOutput(vx::kMsgDataInvalid);
            return FALSE;
        }
        m_rcPlot.right -= m_nShadowDepthX;
        m_rcPlot.bottom -= m_nShadowDepthY;
        FitPolarLegend();
        const BOOL fits = LayoutPolarPlot();
        SnapTopLeft(*this, m_rcPlot);
        if (fits) {
            ComputePolarScales();
            return TRUE;
        }
        if (pass == kMostLayoutPasses) {
            // No room for the circle: the image holds its background alone,
            // which the host learns of as of data that cannot be drawn.
            VXDebugOutput(vx::kMsgDataInvalid);
            return FALSE;
        }
        if (!m_bFixedFontSizeWork) ++m_nFontSize;
        else if (m_nFontSize < kLastFixedFontStep) ++m_nFontSize;
        else m_bFixedFontSizeWork = FALSE;
    }
}

bool PGraph::SetPolarDrawRanges() {
    const vx::ShownPos first{0};
    m_dXDrawnMin = m_dXDataMin;
    m_dXMax = m_dXDataMax;
    m_bXLog = m_bXLogComputed;
    m_adYMin[first] = m_adYDataMin[0];
    m_adYMax[first] = m_adYDataMax[0];
    m_abYLog[first] = m_abYLogComputed[0];
    m_adRightYMin[first] = m_adRightYDataMin[0];
    m_adRightYMax[first] = m_adRightYDataMax[0];
    m_abRightYLog[first] = m_abRightYLogComputed[0];
    m_dXSpan = m_dXMax - m_dXDrawnMin;
    m_adYSpan[0] = m_adYMax[first] - m_adYMin[first];
    m_adRightYSpan[0] = m_adRightYMax[first] - m_adRightYMin[first];
    return m_dXSpan != 0.0 && !(m_abHasLeftY[first] && m_adYSpan[0] == 0.0);
}

// A legend above or below takes its height from the plot, laid out again
// for the plot left; one beside it its width.
void PGraph::FitPolarLegend() {
    const RECT start = m_rcPlot;
    const bool beside = m_nLegendLocation == vx::kLegendLeft || m_nLegendLocation == vx::kLegendRight;
    int previous = 0;
    m_anLegendHeight[0] = 0;
    for (;;) {
        LayoutLegend(m_rcPlot.right - m_rcPlot.left);
        if (m_nLegendLocation == vx::kLegendLeft) m_rcPlot.left += m_nLegendWidth;
        else if (m_nLegendLocation == vx::kLegendRight) m_rcPlot.right -= m_nLegendWidth;
        const int height = m_anLegendHeight[0];
        if (beside || height == previous) return;
        m_rcPlot = start;
        if (m_nLegendLocation == vx::kLegendTop) m_rcPlot.top += height;
        else m_rcPlot.bottom -= height;
        previous = height;
    }
}

BOOL PGraph::LayoutPolarPlot() {
    const double labelScale = double(m_fLabelTextScale) * 0.75;
    m_nLabelFontHeight = int(m_nTextHeight * labelScale);
    m_nLabelFontWidth = int(m_nTextWidth * labelScale);
    m_nPolarLabelMargin = LabelTextWidth(*this, "270", m_nFontSize + 3);
    const RECT& plot = m_rcPlot;
    CRect polar(plot.left + m_nPolarLabelMargin, plot.top + m_nLabelFontHeight, plot.right - m_nPolarLabelMargin,
                plot.bottom - m_nLabelFontHeight);
    if (m_nPolarMode == vx::kStackedPolar) {
        // Room for the value scale under the circle and its key beside it.
        polar.bottom -= 2 * m_nLabelFontHeight;
        const BandUnit band = StackedBandUnit();
        const CString widest = m_aszSubsetLabels.GetLabel(m_nWidestSubsetLabel);
        m_nStackScaleWidth = LabelTextWidth(*this, widest.GetString(), 5);
        if (m_fAspect >= 1.0f) {
            const int keep = int(5 * m_nLabelFontWidth + m_nPolarLabelMargin + m_nStackScaleWidth + band.x);
            if (plot.right - polar.right < keep) polar.right -= keep - (plot.right - polar.right);
        } else {
            const int keep = int(7 * m_nLabelFontHeight + band.y);
            if (plot.bottom - polar.bottom < keep) polar.bottom -= keep - (plot.bottom - polar.bottom);
        }
    }
    float testWidth = float(polar.Width()), testHeight = float(polar.Height());
    if (testWidth <= 0.0f || testHeight <= 0.0f) {
        m_rcPolarPlot = polar;
        return FALSE;
    }
    // Square on the device: the longer side gives up the difference.
    const float q = 1.0f / ((testWidth / testHeight) * m_fAspect);
    if (q > 1.0f) {
        const int d = int((testHeight - testHeight / q) / 2.0f);
        polar.top += d;
        polar.bottom -= d;
    } else {
        const int d = int((testWidth - q * testWidth) / 2.0f);
        polar.left += d;
        polar.right -= d;
    }
    if (m_bZoomed) {
        const float grownX = float(polar.Width()) * m_fZoomFactor, grownY = float(polar.Height()) * m_fZoomFactor;
        polar.InflateRect(int(grownX), int(grownY));
        const float px = float(polar.left) + float(polar.Width()) * m_fZoomOriginX;
        const float py = float(polar.top) + float(polar.Height()) * m_fZoomOriginY;
        polar.OffsetRect(int(-(px - float(plot.left))), int(-(py - float(plot.top))));
        testWidth = grownX;
        testHeight = grownY;
    }
    m_rcPolarPlot = polar;
    const int least = vx::TruncatedProduct(0.2f, m_nLogicalWidth);
    return least <= int(testWidth) && least <= int(testHeight);
}

void PGraph::ComputePolarScales() {
    const vx::ShownPos first{0};
    if (vx::IsSmithMode(m_nPolarMode)) {
        m_adYMin[first] = 0.0;
        m_adRightYMin[first] = 0.0;
    } else {
        m_adYMin[first] = HasManualMinimum(m_anYRangeMode[0]) ? m_adYManualMin[0] : 0.0;
        m_adRightYMin[first] = HasManualMinimum(m_anRightYRangeMode[0]) ? m_adRightYManualMin[0] : 0.0;
    }
    m_nXAxisLength = m_rcPlot.right - m_rcPlot.left;
    m_anYAxisLength[first] = m_rcPlot.bottom - m_rcPlot.top;
    // The X span is the radius span too; the stacked mode keeps the right
    // Y span of the drawn ranges.
    if (m_nPolarMode == vx::kStackedPolar) {
        ComputeStackedRadiusRange();
        m_dXSpan = m_adYSpan[0] = m_dStackedRadiusMax - m_adYMin[first];
    } else if (vx::IsSmithMode(m_nPolarMode)) {
        m_dXSpan = m_adYSpan[0] = m_adRightYSpan[0] = 1.0;
    } else {
        m_dXSpan = m_adYSpan[0] = m_adYMax[first] - m_adYMin[first];
        m_adRightYSpan[0] = m_adRightYMax[first] - m_adRightYMin[first];
    }
    const double halfWidth = m_rcPolarPlot.Width() / 2.0, halfHeight = m_rcPolarPlot.Height() / 2.0;
    if (m_adYSpan[0] > 0.0) {
        m_dXUnitsToLogical = halfHeight / m_adYSpan[0];
        m_adYScale[first] = halfWidth / m_adYSpan[0];
    }
    if (m_adRightYSpan[0] > 0.0) {
        m_dTopXScale = halfHeight / m_adRightYSpan[0];
        m_adRightYScale[first] = halfWidth / m_adRightYSpan[0];
    }
    ComputeTicks(0, kTicksLeftY);
    ComputeTicks(0, kTicksRightY);
    if (!m_abYManualInterval[0]) {
        m_adYManualMajorInterval[0] = m_adYMajorInterval[first] / 100.0;
        m_adYManualMinorInterval[0] = m_adYMinorInterval[first] / 100.0;
    }
    if (!m_abRightYManualInterval[0]) {
        m_adRightYManualMajorInterval[0] = m_adRightYMajorInterval[first] / 100.0;
        m_adRightYManualMinorInterval[0] = m_adRightYMinorInterval[first] / 100.0;
    }
}

void PGraph::ComputeStackedRadiusRange() {
    const vx::CellLayout layout = vx::CellLayoutOf(*this);
    const NCUIntArray& comparison = m_aComparisonSubsets[0];
    double maximum = 0.0;
    vx::WithYCells(*this, [&](auto ys) {
        for (size_t p = 0; p < layout.points; ++p) {
            double sum = 0.0;
            for (size_t s = 0; s < layout.subsets; ++s) {
                const double v = ys.At(layout.Index(s, p));
                if (v == m_dNullValue || !std::isfinite(v) || comparison.Contains(UINT(s))) continue;
                sum += v;
            }
            if (sum > maximum || std::isnan(maximum)) maximum = sum;
        }
    });
    maximum += m_nRangeMargin * double(0.01f) * maximum;
    m_dStackedRadiusMax = maximum;
    m_adYMin[vx::ShownPos(0)] = maximum * double(-0.1f);
}
