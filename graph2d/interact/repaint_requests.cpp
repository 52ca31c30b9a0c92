// Repaint requests for the parts of a 2D graph that a partial rebuild
// changed: the plot area with or without its X label band, the data table,
// and after a scroll step the legend band and the table rows, or the whole
// image where the scroll position reaches everything.
#include <algorithm>
#include <optional>
#include <vector>

#include "frame/chart_guard.h"
#include "graph2d/layout/layout_margins.h"
#include "graph2d/model/base_grph.h"
#include "render/legend_base.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

using namespace vx::margins;

constexpr int kScaledSpace = 5000;
constexpr int kGraphOnly = 0, kTableOnly = 1;
constexpr float kFrameAllowance = 0.002366f;
// The X label band runs across the image, inside the focus frame or the
// scaled space's border.
constexpr int kScaledBandLeft = 25;
constexpr int kScaledBandRight = 4975;
// The whole image in the scaled space, inside its border.
constexpr RECT kScaledImage{5, 5, 4995, 4995};
// The lowest a bottom legend band reaches in the scaled space.
constexpr int kScaledLegendLimit = 4970;
// The table rows' labels start within this many pixels of the left edge.
constexpr int kRowLabelsLeft = 5;
// The legend style drawn as rows of entries beside their samples.
constexpr int kRowLegendStyle = 1;
// A single legend entry takes a third of the plot's width.
constexpr int kSingleEntryShare = 3;

using Requests = std::vector<RECT>;

bool Scaled(const BaseGrph& g) { return g.m_nLogicalWidth == kScaledSpace; }
int UppX(const BaseGrph& g) { return int(g.m_fLogicalPerPixelX); }
int UppY(const BaseGrph& g) { return int(g.m_fLogicalPerPixelY); }
bool TableShown(const BaseGrph& g) { return g.m_nActiveGraphTableMode != kGraphOnly; }

// One by one: a host that destroys the chart while it handles one request
// gets no more.
void RequestRepaints(BaseGrph& g, const Requests& requests) {
    const ChartBusy busy(g);
    for (const RECT& rc : requests) {
        if (!busy.Alive()) return;
        g.RequestRepaint(rc, false);
    }
}

RECT WholeImage(const BaseGrph& g) {
    if (Scaled(g)) return kScaledImage;
    if (g.m_bFocusRect) return {1, 1, g.m_nImageWidth - 1, g.m_nImageHeight - 1};
    return {0, 0, g.m_nImageWidth, g.m_nImageHeight};
}

void SpanImageWidth(const BaseGrph& g, RECT& rc) {
    if (Scaled(g)) {
        rc.left = kScaledBandLeft;
        rc.right = kScaledBandRight;
    } else if (g.m_bFocusRect) {
        rc.left = 1;
        rc.right = g.m_nImageWidth - 1;
    } else {
        rc.left = 0;
        rc.right = g.m_nImageWidth;
    }
}

// The plot area, with its X labels (the bottom X axis's band across the
// image, or with rotated axes the labels beside it) when withLabels; none
// while the Graph shows its data table alone.
std::optional<RECT> PlotArea(const BaseGrph& g, bool withLabels) {
    if (g.m_nActiveGraphTableMode == kTableOnly) return std::nullopt;
    const auto& m = g.m_anLayoutMargins;
    const auto& t = g.m_anXLabelMargins;
    RECT rc = g.m_rcPlot;
    const int dx = int(kFrameAllowance * float(g.m_nLogicalWidth)), dy = int(kFrameAllowance * float(g.m_nLogicalHeight));
    if (Scaled(g)) {
        rc.left -= dx;
        rc.right += dx;
        rc.top -= dy;
    }
    if (!withLabels) {
        if (g.m_bFocusRect) rc.bottom += dy;
    } else if (g.m_bAxesRotated) {
        rc.left -= m[kLeftTicks] + m[kLeftLabels];
    } else if (g.m_bHasBottomX) {
        SpanImageWidth(g, rc);
        const int band = m[kXLabels] + 2 * m[kXTicks];
        (g.m_bXAxisOnTop ? rc.top : rc.bottom) += g.m_bXAxisOnTop ? -band : band;
    }
    const bool captionBand = !g.m_strTopMarginText.IsEmpty() && (g.m_bShowAnnotations || g.m_bShowVertLineAnnotations);
    if (g.m_bHasTopX || captionBand) {
        const int band = t[kTopLabels] + 2 * t[kTopTicks];
        (g.m_bXAxisOnTop ? rc.bottom : rc.top) += g.m_bXAxisOnTop ? band : -band;
    }
    return rc;
}

// The data table, with the X labels above it when it is shown alone.
std::optional<RECT> TableArea(const BaseGrph& g) {
    if (!TableShown(g)) return std::nullopt;
    RECT rc = g.m_rcGraphTable;
    if (Scaled(g)) {
        rc.left += UppX(g);
        rc.right -= UppX(g);
    }
    if (g.m_nActiveGraphTableMode == kTableOnly) rc.top -= g.m_anLayoutMargins[kXTicks] + g.m_anLayoutMargins[kXLabels];
    return rc;
}

// The rows of the data table that a subset step changes, with their
// subset labels, which stand left of the table from near the image's edge.
RECT TableRows(const BaseGrph& g) {
    RECT rc = g.m_rcGraphTable;
    rc.left = kRowLabelsLeft * UppX(g);
    if (Scaled(g)) rc.right -= UppX(g);
    const int row = g.m_nDataTableTextHeight;
    rc.top += row / 4;
    const bool graphedSubsetsOnly = g.m_nCurTableSubsets == 0 || g.m_bHistogram;
    rc.bottom = graphedSubsetsOnly ? rc.top + row * g.m_nSubsetsPerPage : rc.bottom - UppY(g);
    return rc;
}

// The width the legend gives an entry.
int LegendEntryWidth(const BaseGrph& g) {
    const int firstRow = g.m_anLegendRowItems[0];
    if (g.m_paActiveSubsets && g.m_paActiveSubsets->GetSize() == 1)
        return int(double(g.m_nXAxisLength) / kSingleEntryShare);
    return firstRow >= 1 ? int(double(g.m_nXAxisLength) / firstRow) : 0;
}

// The lowest a bottom legend's band reaches.
int BottomLegendLimit(const BaseGrph& g) {
    return Scaled(g) ? kScaledLegendLimit : g.m_bFocusRect ? g.m_nImageHeight : g.m_nImageHeight - 1;
}

// The band of a legend above or below the plot, `width` wide from its left
// edge, over all its rows: two legend text heights a row up from the edge
// its drawing takes, and a text height below that edge, where a row
// legend's last line ends.  `limited` keeps a bottom legend's band inside
// the image.
RECT LegendRows(const BaseGrph& g, int width, bool limited) {
    const int lth = g.m_nLegendTextHeight, rows = std::max(g.m_anLegendRows[0], 1);
    if (g.m_nLegendLocation == vx::kLegendTop) {
        const int edge = g.LegendTopEdge();
        const int bottom = std::min(edge + lth, int(g.m_rcPlot.top) - (g.m_bFocusRect ? UppY(g) : 0));
        return {g.m_rcPlot.left, edge - 2 * lth * rows, g.m_rcPlot.left + width, bottom};
    }
    const int edge = g.LegendBottomEdge(g.m_nLegendStyle == kRowLegendStyle ? TRUE : FALSE);
    const int left = TableShown(g) ? g.m_rcGraphTable.left : g.m_rcPlot.left;
    const int bottom = limited ? std::min(edge + lth, BottomLegendLimit(g)) : edge + lth;
    return {left, edge - 2 * lth * rows, left + width, bottom};
}

// A legend beside the plot, over the image's height from the plot's top.
RECT LegendColumns(const BaseGrph& g) {
    const RECT& plot = g.m_rcPlot;
    const int bottom = g.m_nLogicalHeight - (g.m_bFocusRect ? 2 * UppY(g) : 0);
    if (g.m_nLegendLocation == vx::kLegendLeft) return {2 * UppX(g), plot.top, plot.left, bottom};
    // The entries' line samples reach the image's right edge; the paint
    // draws a focus frame again over what it repaints.
    return {plot.right, plot.top, g.m_nLogicalWidth, bottom};
}

// The legend band of the first row's entries and, for a legend above or
// below the plot whose page holds more subsets than that row, a second
// request over the same band for the rest.
void AddLegendBands(const BaseGrph& g, Requests& requests) {
    const int location = g.m_nLegendLocation;
    if (location != vx::kLegendTop && location != vx::kLegendBottom) {
        requests.push_back(LegendColumns(g));
        return;
    }
    const int firstRow = g.m_anLegendRowItems[0], perPage = g.m_nSubsetsPerPage, w = LegendEntryWidth(g);
    requests.push_back(LegendRows(g, std::min(firstRow, perPage) * w, true));
    if (firstRow < perPage) requests.push_back(LegendRows(g, (perPage - firstRow) * w, false));
}

// The scroll position reaches the whole picture.
bool SubsetStepRedrawsAll(const BaseGrph& g) {
    return g.m_bHistogram || g.m_bAxesRotated || g.m_bBitmapGradients || g.m_bZoomScrollYActive ||
           g.m_bPointAlignedTables;
}

bool PointStepRedrawsAll(const BaseGrph& g) {
    return !g.m_bPartialHScroll || g.m_bPointAlignedTables || g.m_bHistogram ||
           (g.m_bZoomed && g.m_wObjectType == VXOT_SGRAPH);
}

// The requests of a scroll step; without a host window the chart's own
// window shows the step at once.
void FinishScrollStep(BaseGrph& g, const Requests& requests) {
    const ChartBusy busy(g);
    RequestRepaints(g, requests);
    if (busy.Alive() && !::IsWindow(g.m_hWndHost) && g.m_hWnd) ::UpdateWindow(g.m_hWnd);
}

void AddSubsetStepParts(const BaseGrph& g, Requests& requests) {
    if (g.m_nActiveGraphTableMode != kTableOnly) {
        AddLegendBands(g, requests);
        requests.push_back(*PlotArea(g, false));
    }
    if (TableShown(g)) requests.push_back(TableRows(g));
}

void AddPointStepParts(const BaseGrph& g, Requests& requests) {
    if (const std::optional<RECT> plot = PlotArea(g, true)) requests.push_back(*plot);
    if (const std::optional<RECT> table = TableArea(g)) requests.push_back(*table);
}

// A scroll step's rebuild of the layers `action` names (all of them with
// axis hot spots, which every layer adds to) and its requests for the
// parts, or of the whole image when `all`.
void RebuildStep(BaseGrph& g, bool all, int action, void (*addParts)(const BaseGrph&, Requests&)) {
    Requests requests;
    // A failed rebuild leaves no layout to repaint by parts.
    if (!g.ResetImage(all || g.m_bAxisHotSpots ? VXRI_TOTAL : action, 0, 0) || all) requests.push_back(WholeImage(g));
    else addParts(g, requests);
    FinishScrollStep(g, requests);
}

}  // namespace

void BaseGrph::InvalidatePlotArea(BOOL bWithXLabels) {
    if (const std::optional<RECT> rc = PlotArea(*this, bWithXLabels)) RequestRepaint(*rc, false);
}

void BaseGrph::InvalidateTableArea() {
    if (const std::optional<RECT> rc = TableArea(*this)) RequestRepaint(*rc, false);
}

void BaseGrph::RequestChartRepaint() {
    if (::IsWindow(m_hWndHost)) {
        ::SendMessage(m_hWndHost, VXWM_REPAINT, 0, 0);
        return;
    }
    if (m_hWnd) ::InvalidateRect(m_hWnd, nullptr, FALSE);
}

void BaseGrph::RebuildForSubsetStep() {
    RebuildStep(*this, SubsetStepRedrawsAll(*this), VXRI_LEGEND, AddSubsetStepParts);
}

void BaseGrph::RebuildForPointStep() {
    RebuildStep(*this, PointStepRedrawsAll(*this), VXRI_OVERLAY, AddPointStepParts);
}
