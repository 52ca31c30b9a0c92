// The ranges one image of a 2D graph is drawn with: the data ranges of the
// range scan, bent by the Y zoom percentages, percent stacking, the
// histogram, the zoom window and the compressed date axis, and their spans.
#include <algorithm>
#include <cmath>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/compressed_dates.h"
#include "graph2d/model/data_messages.h"
#include "graph2d/model/data_cells.h"
#include "render/truncated_product.h"
#include "vxgraphs.h"

namespace {

// Percent stacks are drawn to 102, so the full stack does not touch the top.
constexpr double kPercentStackTop = 102.0;
// While the data are rescaled, a zoom window keeps at least this width.
constexpr double kMinZoomWidth = vx::FloatConstant(0.00003f);

// One side of the Y axis at a shown position: what is drawn, by position,
// and its settings and data range, by axis number.  The spans too are
// rewritten by position here, after the range scan wrote them by axis.
struct YSide {
    BOOL shown;
    double& drawnMin;
    double& drawnMax;
    BOOL& log;
    double& span;
    double& zoomDataMin;
    double& zoomDataMax;
    double& zoomMin;
    double& zoomMax;
    double dataMin;
    double dataMax;
    BOOL logComputed;
    int zoomPercent;
    int zoomOffsetPercent;
    int rangeMode;
};

// The zoom windows are plain arrays (the host addresses them through the
// working axis) but hold one window per shown position.
YSide LeftY(BaseGrph& g, int position) {
    const vx::ShownPos i{position};
    const size_t k = size_t(position);
    const size_t b = g.m_aShownAxes.GetAt(position);
    return {.shown = g.m_abHasLeftY[i],
            .drawnMin = g.m_adYMin[i],
            .drawnMax = g.m_adYMax[i],
            .log = g.m_abYLog[i],
            .span = g.m_adYSpan[k],
            .zoomDataMin = g.m_adYZoomDataMin[i],
            .zoomDataMax = g.m_adYZoomDataMax[i],
            .zoomMin = g.m_adYZoomMin[k],
            .zoomMax = g.m_adYZoomMax[k],
            .dataMin = g.m_adYDataMin[b],
            .dataMax = g.m_adYDataMax[b],
            .logComputed = g.m_abYLogComputed[b],
            .zoomPercent = g.m_anYZoomPercent[b],
            .zoomOffsetPercent = g.m_anYZoomOffsetPercent[b],
            .rangeMode = g.m_anYRangeMode[b]};
}

YSide RightY(BaseGrph& g, int position) {
    const vx::ShownPos i{position};
    const size_t k = size_t(position);
    const size_t b = g.m_aShownAxes.GetAt(position);
    return {.shown = g.m_abHasRightY[i],
            .drawnMin = g.m_adRightYMin[i],
            .drawnMax = g.m_adRightYMax[i],
            .log = g.m_abRightYLog[i],
            .span = g.m_adRightYSpan[k],
            .zoomDataMin = g.m_adRightYZoomDataMin[i],
            .zoomDataMax = g.m_adRightYZoomDataMax[i],
            .zoomMin = g.m_adRightYZoomMin[k],
            .zoomMax = g.m_adRightYZoomMax[k],
            .dataMin = g.m_adRightYDataMin[b],
            .dataMax = g.m_adRightYDataMax[b],
            .logComputed = g.m_abRightYLogComputed[b],
            .zoomPercent = g.m_anRightYZoomPercent[b],
            .zoomOffsetPercent = g.m_anRightYZoomOffsetPercent[b],
            .rangeMode = g.m_anRightYRangeMode[b]};
}

void SetExtraRange(const EXTRAAXISINFO& axis, double& min, double& max, BOOL& log) {
    min = axis.fMin;
    max = axis.fMax;
    log = axis.bLog;
}

void SetDataXRanges(BaseGrph& g) {
    if (g.m_bHasBottomX) {
        g.m_dXDrawnMin = g.m_dXDataMin;
        g.m_dXMax = g.m_dXDataMax;
        g.m_bXLog = g.m_bXLogComputed;
    }
    if (g.m_wObjectType == VXOT_SGRAPH) {
        for (size_t i = 0; i < size_t(vx::kExtraAxisCount); ++i) {
            SetExtraRange(g.m_aExtraXAxis[i], g.m_adExtraXMin[i], g.m_adExtraXMax[i], g.m_abExtraXLog[i]);
            SetExtraRange(g.m_aExtraTopXAxis[i], g.m_adExtraTopXMin[i], g.m_adExtraTopXMax[i], g.m_abExtraTopXLog[i]);
        }
    }
    if (g.m_bHasTopX) {
        g.m_dTopXMin = g.m_dTopXDataMin;
        g.m_dTopXMax = g.m_dTopXDataMax;
        g.m_bTopXLog = g.m_bTopXLogComputed;
    }
}

// Points 1..N with half a slot (the point margin) beyond each end.
void SetPointNumberXRange(BaseGrph& g) {
    const int points = g.m_nCurPointsPerPage >= g.m_nPoints ? g.m_nPoints : g.PointsInView();
    const double margin = g.m_fPointMargin;
    g.m_bXLog = FALSE;
    g.m_dXDrawnMin = 1.0 - margin;
    g.m_dXMax = points + margin;
}

// The data range, or with a zoom percentage z the range of which the data
// fill z percent, starting the offset's share of it below the data minimum.
void SetDataYRange(YSide side) {
    side.log = side.logComputed;
    if (side.zoomPercent == 0) {
        side.drawnMin = side.dataMin;
        side.drawnMax = side.dataMax;
        side.zoomDataMin = 0.0;
        side.zoomDataMax = 0.0;
        return;
    }
    const double width = (100.0 / side.zoomPercent) * (side.dataMax - side.dataMin);
    side.drawnMin = side.dataMin - (side.zoomOffsetPercent / 100.0) * width;
    side.drawnMax = side.drawnMin + width;
    side.zoomDataMin = side.dataMin;
    side.zoomDataMax = side.dataMax;
}

int PositionOfAxis(const BaseGrph& g, int axis) {
    for (int i = 0; i < g.ShownAxisCount(); ++i) {
        if (g.m_aShownAxes.GetAt(i) == UINT(axis)) return i;
    }
    return -1;
}

void SetStackedRange(BaseGrph& g) {
    const int position = PositionOfAxis(g, g.m_nPercentAxis);
    if (position < 0) return;
    const bool right = g.m_nStackedPercent != 0 ? g.m_nStackedPercent == 2 : g.m_bStacked == 2;
    const YSide side = right ? RightY(g, position) : LeftY(g, position);
    if (g.m_nStackedPercent != 0) {
        side.drawnMin = 0.0;
        side.drawnMax = kPercentStackTop;
    } else {
        // With a manual maximum (range modes 2 and 3) the stack alone sets it.
        const bool fixedMax = side.rangeMode == 2 || side.rangeMode == 3;
        side.drawnMax = fixedMax ? g.m_dStackedDataMax : std::max(side.dataMax, g.m_dStackedDataMax);
        side.drawnMin = g.m_dStackedDataMin;
    }
    side.log = FALSE;
}

void SetHistogramRanges(BaseGrph& g) {
    const vx::ShownPos first{0};
    g.m_dXDrawnMin = 0.0;
    g.m_dXMax = g.m_nHistogramBins + 1.0;
    g.m_adYMin[first] = 0.0;
    g.m_adYMax[first] = g.m_nHistogramMaxCount;
    g.m_abYLog[first] = FALSE;
}

void KeepMinimumZoomWidth(double& min, double max) {
    if (max - min < kMinZoomWidth) min = max - kMinZoomWidth;
}

void DrawZoomWindow(double& drawnMin, double& drawnMax, double zoomMin, double zoomMax) {
    drawnMin = zoomMin;
    drawnMax = zoomMax;
}

void DrawXZoomWindows(BaseGrph& g) {
    if (g.m_bExponentScalesData) KeepMinimumZoomWidth(g.m_dXZoomMin, g.m_dXZoomMax);
    DrawZoomWindow(g.m_dXDrawnMin, g.m_dXMax, g.m_dXZoomMin, g.m_dXZoomMax);
    DrawZoomWindow(g.m_dTopXMin, g.m_dTopXMax, g.m_dTopXZoomMin, g.m_dTopXZoomMax);
    for (size_t i = 0; i < size_t(vx::kExtraAxisCount); ++i) {
        DrawZoomWindow(g.m_adExtraXMin[i], g.m_adExtraXMax[i], g.m_adExtraXZoomMin[i], g.m_adExtraXZoomMax[i]);
        DrawZoomWindow(g.m_adExtraTopXMin[i], g.m_adExtraTopXMax[i], g.m_adExtraTopXZoomMin[i],
                       g.m_adExtraTopXZoomMax[i]);
    }
}

void DrawYZoomWindow(const BaseGrph& g, YSide side) {
    if (g.m_bExponentScalesData) KeepMinimumZoomWidth(side.zoomMin, side.zoomMax);
    // Scaled to the points in view, the scan has already ranged the zoomed data.
    if (side.shown && !g.m_bScaleToPointsInView)
        DrawZoomWindow(side.drawnMin, side.drawnMax, side.zoomMin, side.zoomMax);
}

void DrawZoomWindows(BaseGrph& g) {
    if (g.m_wObjectType == VXOT_SGRAPH) DrawXZoomWindows(g);
    for (int i = 0; i < g.ShownAxisCount(); ++i) {
        DrawYZoomWindow(g, LeftY(g, i));
        DrawYZoomWindow(g, RightY(g, i));
    }
}

// A compressed date axis leaves out the gaps between days (and weekends),
// so its drawn maximum is moved down by a day gap for every whole day.
double CompressedXSpan(BaseGrph& g) {
    g.m_dCompressedXMin = g.m_dXDrawnMin;
    if (g.m_bZoomed) {
        g.m_dCompressedXMax = g.m_dXMax;
    } else {
        const double days = std::trunc(g.m_dXMax) - std::trunc(g.m_dXDrawnMin);
        g.m_dCompressedXMax = g.m_nFirstWeekendDay != 0 ? g.m_dXMax - (days - vx::kWeekendDays) * g.m_dDayGap - vx::kWeekendDays
                                                        : g.m_dXMax - days * g.m_dDayGap;
    }
    return g.m_dCompressedXMax - g.m_dCompressedXMin;
}

void SetYSpan(YSide side) {
    if (side.shown) side.span = side.drawnMax - side.drawnMin;
}

void ComputeSpans(BaseGrph& g) {
    if (g.m_bHasBottomX) g.m_dXSpan = g.m_bCompressedDateAxis ? CompressedXSpan(g) : g.m_dXMax - g.m_dXDrawnMin;
    if (g.m_bHasTopX) g.m_dTopXSpan = g.m_dTopXMax - g.m_dTopXMin;
    for (size_t i = 0; i < size_t(vx::kExtraAxisCount); ++i) {
        g.m_adExtraXSpan[i] = g.m_adExtraXMax[i] - g.m_adExtraXMin[i];
        g.m_adExtraTopXSpan[i] = g.m_adExtraTopXMax[i] - g.m_adExtraTopXMin[i];
    }
    for (int i = 0; i < g.ShownAxisCount(); ++i) {
        SetYSpan(LeftY(g, i));
        SetYSpan(RightY(g, i));
    }
}

// A span of 0, or one that infinite or undefined ends made, scales nothing.
bool Spans(double span) { return std::isfinite(span) && span != 0.0; }

bool DrawnSpansValid(BaseGrph& g) {
    if (g.m_bHasBottomX && !Spans(g.m_dXSpan)) return false;
    if (g.m_bHasTopX && !Spans(g.m_dTopXSpan)) return false;
    for (int i = 0; i < g.ShownAxisCount(); ++i) {
        for (const YSide& side : {LeftY(g, i), RightY(g, i)}) {
            if (side.shown && !Spans(side.span)) return false;
        }
    }
    return true;
}

// The decade labels of logarithmic axes then follow the exponent in effect.
void SetExponentShifts(BaseGrph& g) {
    g.m_bXLogExponentShift = TRUE;
    g.m_bTopXLogExponentShift = TRUE;
    for (int i = 0; i < g.ShownAxisCount(); ++i) {
        g.m_abYLogExponentShift[vx::ShownPos(i)] = TRUE;
        g.m_abRightYLogExponentShift[vx::ShownPos(i)] = TRUE;
    }
}

struct HistogramBins {
    double min;
    double width;
    int count;
    bool log;  // the values are counted by their decades
};

int HistogramBinCount(int points) {
    if (points < 30) return 7;
    if (points < 70) return 9;
    if (points < 150) return 11;
    if (points < 250) return 13;
    return 15;
}

// Bin j holds the values above min + (j - 1) x width up to min + j x width;
// the minimum and what lies below fall into bin 1, what lies beyond into
// the last (an undefined quotient, of a zero width, into bin 1).
int HistogramBinOf(double value, const HistogramBins& bins) {
    const double bin = std::ceil((value - bins.min) / bins.width);
    if (bin >= bins.count) return bins.count;
    return bin > 1 ? int(bin) : 1;
}

// Counts one subset's values at the points in view into its row of bins;
// the largest count of the row.
template <class Cells>
float CountInBins(const BaseGrph& g, const Cells& cells, UINT subset, const HistogramBins& bins, float* row) {
    const vx::CellLayout layout = vx::CellLayoutOf(g);
    float largest = 0.0f;
    for (int k = 0; k < g.PointsInView(); ++k) {
        const double value = cells.At(layout.Index(subset, g.m_pActivePoints->GetAt(k)));
        // Infinite and undefined values are missing, as in the range scan.
        if (value == g.m_dNullValue || !std::isfinite(value)) continue;
        float& count = row[HistogramBinOf(bins.log ? std::log10(value) : value, bins) - 1];
        count += 1.0f;
        largest = std::max(largest, count);
    }
    return largest;
}

}  // namespace

BOOL BaseGrph::ComputeDrawRanges() {
    // Scaled to the points in view, the data ranges follow every scroll.
    if (m_bScaleToPointsInView && !ScanDataRanges()) {
        m_bDataValid = FALSE;
        return FALSE;
    }
    SetDataXRanges(*this);
    if (m_bXByPointNumber) SetPointNumberXRange(*this);
    for (int i = 0; i < ShownAxisCount(); ++i) {
        SetDataYRange(LeftY(*this, i));
        SetDataYRange(RightY(*this, i));
    }
    if (m_bStacked) SetStackedRange(*this);
    if (m_bHistogram) {
        ComputeHistogramBins();
        SetHistogramRanges(*this);
    } else if (m_bZoomed) {
        DrawZoomWindows(*this);
    }
    ComputeSpans(*this);
    if (!DrawnSpansValid(*this)) {
        VXDebugOutput(vx::kMsgDataInvalid);
        return FALSE;
    }
    SetExponentShifts(*this);
    return TRUE;
}

void BaseGrph::ComputeHistogramBins() {
    const int points = PointsInView();
    const int subsets = SubsetsInView();
    const int count = HistogramBinCount(points);
    const double min = m_adYRawMin[0];
    const HistogramBins bins{min, (m_adYRawMax[0] - min) / count, count, m_abYLogComputed[0] != 0};
    m_nHistogramBins = bins.count;
    m_dHistogramBinWidth = bins.width;
    m_afHistogramCounts.RemoveAll();
    m_afHistogramCounts.SetSize(subsets * bins.count);
    float largest = 0.0f;
    for (int i = 0; i < subsets; ++i) {
        const UINT subset = m_paActiveSubsets->GetAt(i);
        if (m_aConstantSubsets.Contains(subset) || m_aRightYSubsets[0].Contains(subset)) continue;
        float* row = m_afHistogramCounts.GetData() + i * bins.count;
        vx::WithYCells(*this,
                       [&](auto cells) { largest = std::max(largest, CountInBins(*this, cells, subset, bins, row)); });
    }
    m_nHistogramMaxCount = int(largest) + 1;
}
