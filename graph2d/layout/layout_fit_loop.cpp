// The layout fit loop of the 2D graphs: the label widths depend on the tick
// intervals, the intervals on the axis lengths, the lengths on the margins
// and the margins on the label widths, so a layout pass repeats until it
// changes nothing an earlier one depended on.
#include <array>
#include <optional>

#include "graph2d/layout/layout_margins.h"
#include "graph2d/model/base_grph.h"
#include "graph2d/model/data_messages.h"
#include "render/truncated_product.h"

using namespace vx::margins;

namespace {

constexpr int kMaxPasses = 33;
// A pass outcome that is no result of the layout: start the next pass.
constexpr int kNextPass = -2;
constexpr int kLaidOut = 1, kAnotherAttempt = 2, kUnsettled = 0, kZeroScale = -1;
constexpr int kModeGraphOnly = 0;

bool Inverted(const RECT& rc) { return rc.right < rc.left || rc.bottom < rc.top; }

bool LabelsMeasured(int style) { return style == 0 || style == 2; }

// The working state of one layout call and its pass.  A step that may end
// the pass returns no value to go on, else kNextPass or the layout's result.
class FitLoop {
public:
    explicit FitLoop(BaseGrph& g) : g_(g) {}

    void Prepare();
    // kNextPass or the layout's result.
    int Pass();
    int OutOfPasses();

private:
    using Outcome = std::optional<int>;

    int SwitchOffFixedFont();
    bool FitsVertically() const;
    int ShrinkPointLabels();
    Outcome PlaceRectangles(int labelColumn);
    bool RefitPointLabels();
    bool LegendChanged();
    void KeepLegend();
    bool LabelsChanged(int leftBeforeHeaders);
    bool XDecimalsTracked() const;
    bool ShrinkTurnedPointLabels();
    int ZeroScaleTest() const;

    BaseGrph& g_;
    BaseGrph::LayoutMeasures m_;
    RECT start_{};
    bool firstPass_ = true;
    std::array<int, 6> legendHeights_{};
    int legendWidth_ = 0;
    int leftAtLegend_ = -1;
    bool labelColumnWonBefore_ = false;
    int leftSpread_ = 0, rightSpread_ = 0, xDecimals_ = 0, topXDecimals_ = 0;
};

void FitLoop::Prepare() {
    m_.chars = g_.MeasureLayoutCharSizes();
    g_.ClearLayoutMargins();
    g_.DecideXTitleLine();
    g_.CountDataTableRows();
    g_.ChooseLabelledPoints();
    g_.ParseNumberFormats();
    g_.ReserveYTitleAndTickRoom(m_);
    if (!g_.m_bInScroll) g_.SetPointLabelFont();
    start_ = g_.m_rcPlot;
    m_.lastPlaced = start_;
    m_.dateLabelXScale = g_.m_dXUnitsToLogical;
}

int FitLoop::Pass() {
    g_.m_rcPlot = start_;
    g_.MeasureXLabelRows(m_);
    g_.LayoutLegend(firstPass_ ? 0 : g_.m_nXAxisLength);
    KeepLegend();
    g_.MeasureMarginTexts(m_);
    g_.ReserveLegendRoom(m_);
    if (g_.m_bFixedFontSizeWork && Inverted(g_.m_rcPlot)) return SwitchOffFixedFont();
    g_.MeasureTurnedPointLabels(m_);
    if (!FitsVertically()) return ShrinkPointLabels();
    int labelColumn = 0;
    if (!g_.SizeDataTable(&labelColumn)) return kLaidOut;
    if (const Outcome placed = PlaceRectangles(labelColumn)) return *placed;
    if (RefitPointLabels() || LegendChanged()) return kNextPass;
    g_.ComputeAxisScales();
    g_.ComputeAllTicks();
    const int leftBeforeHeaders = g_.m_anLayoutMargins[kLeftLabels];
    g_.WidenLabelMarginForHeaderColumns();
    if (LabelsChanged(leftBeforeHeaders)) {
        g_.SumGroupedYMargins(m_);
        return kNextPass;
    }
    if (ShrinkTurnedPointLabels()) return kNextPass;
    return ZeroScaleTest();
}

int FitLoop::SwitchOffFixedFont() {
    g_.m_bFixedFontSizeWork = FALSE;
    return kAnotherAttempt;
}

bool FitLoop::FitsVertically() const {
    return g_.m_anLayoutMargins[kXLabels] <= g_.XLabelRowRoom();
}

// The point labels shrink by 0.95 while they are 3 or more wide, then are
// dropped; with nothing left to shrink the graph is drawn as it stands.
int FitLoop::ShrinkPointLabels() {
    if (g_.m_nPointLabelWidth >= BaseGrph::kShrinkablePointLabelWidth) {
        g_.m_nPointLabelHeight = vx::TruncatedProduct(0.95f, g_.m_nPointLabelHeight);
        g_.m_nPointLabelWidth = vx::TruncatedProduct(0.95f, g_.m_nPointLabelWidth);
        return kNextPass;
    }
    if (g_.m_nPointLabelHeight != 0) {
        g_.m_nPointLabelHeight = g_.m_nPointLabelWidth = 0;
        return g_.m_bFixedFontSizeWork ? SwitchOffFixedFont() : kNextPass;
    }
    if (g_.m_bFixedFontSizeWork) return SwitchOffFixedFont();
    g_.ComputeAllTicks();
    return kLaidOut;
}

FitLoop::Outcome FitLoop::PlaceRectangles(int labelColumn) {
    if (g_.m_nActiveGraphTableMode == kModeGraphOnly) {
        g_.PlaceOuterMargins(m_);
        g_.FinishPlotWidth(m_);
        // A date X axis measured its turned labels at the scale of the last
        // pass; another scale lays them out anew.
        const bool dateLabelsTurned = g_.m_wObjectType == VXOT_GRAPH && g_.m_bXByPointNumber &&
                                      g_.m_bPointLabelsVertical && g_.m_nDateMode != 0 && !g_.m_bAxesRotated;
        if (dateLabelsTurned && g_.m_dXUnitsToLogical != m_.dateLabelXScale) return kNextPass;
        g_.LayoutAxisBands();
        return std::nullopt;
    }
    if (!g_.PlaceTableModeMargins(m_, labelColumn)) return kAnotherAttempt;
    g_.FinishPlotWidth(m_);
    g_.LayoutAxisBands();
    g_.PlaceDataTable(m_.lastPlaced);
    return std::nullopt;
}

// Labels side by side that no longer fit are staggered or turned, and the
// pass starts again with their new room.
bool FitLoop::RefitPointLabels() {
    if (g_.m_bPointLabelsVertical || g_.m_bPointLabelsStaggered || !g_.m_bXByPointNumber || g_.m_bAxesRotated ||
        g_.m_bInScroll)
        return false;
    g_.FitPointLabels();
    return g_.m_bPointLabelsVertical || g_.m_bPointLabelsStaggered;
}

void FitLoop::KeepLegend() {
    legendHeights_ = g_.m_anLegendHeight;
    legendWidth_ = g_.m_nLegendWidth;
}

// The legend is laid out again for a left margin that moved, or for the
// data table's label column the first time it wins.
bool FitLoop::LegendChanged() {
    const int left = g_.m_anLayoutMargins[kLeftLabels];
    const bool columnFirstWins = m_.labelColumnWon && !labelColumnWonBefore_;
    if (left == leftAtLegend_ && !columnFirstWins) return false;
    labelColumnWonBefore_ = labelColumnWonBefore_ || m_.labelColumnWon;
    leftAtLegend_ = left;
    g_.LayoutLegend(g_.m_nXAxisLength);
    if (g_.m_anLegendHeight == legendHeights_ && g_.m_nLegendWidth == legendWidth_) return false;
    KeepLegend();
    return true;
}

bool FitLoop::XDecimalsTracked() const {
    return g_.m_wObjectType == VXOT_SGRAPH && g_.m_nCurPointLabelOrientation != 0 &&
           LabelsMeasured(g_.m_nXAxisStyle) && g_.m_nDateMode == 0;
}

// Whether this pass's label widths or decimals differ from the last pass's.
bool FitLoop::LabelsChanged(int leftBeforeHeaders) {
    bool changed = false;
    if (!g_.m_bAxesRotated) {
        const BOOL leftMoved = g_.m_anLayoutMargins[kLeftLabels] != leftBeforeHeaders;
        changed = g_.MeasureYLabelWidths(m_, firstPass_, leftMoved);
        changed |= m_.leftTracksDecimals && (firstPass_ || m_.leftDecimalSpread != leftSpread_);
        changed |= m_.rightTracksDecimals && (firstPass_ || m_.rightDecimalSpread != rightSpread_);
        leftSpread_ = m_.leftDecimalSpread;
        rightSpread_ = m_.rightDecimalSpread;
    }
    if (XDecimalsTracked()) {
        changed |= !firstPass_ && g_.m_nXDecimals != xDecimals_;
        if (g_.m_bHasTopX && LabelsMeasured(g_.m_nTopXAxisStyle))
            changed |= !firstPass_ && g_.m_nTopXDecimals != topXDecimals_;
    }
    xDecimals_ = g_.m_nXDecimals;
    topXDecimals_ = g_.m_nTopXDecimals;
    firstPass_ = false;
    return changed;
}

// Turned labels get no taller than the room of one labelled point.
bool FitLoop::ShrinkTurnedPointLabels() {
    if (!g_.m_bPointLabelsVertical || !g_.m_bXByPointNumber || g_.m_bXLog) return false;
    const double room = g_.m_dXMajorInterval / 100.0 * g_.m_dXUnitsToLogical * vx::FloatConstant(1.428f);
    if (!(room < g_.m_nPointLabelHeight)) return false;
    g_.m_nPointLabelHeight = vx::TruncatedOrZero(room);
    g_.m_nPointLabelWidth =
        vx::TruncatedOrZero(g_.m_nPointLabelHeight * vx::FloatConstant(0.425532f) / double(g_.m_fAspect));
    return true;
}

int FitLoop::ZeroScaleTest() const {
    bool zero = (g_.m_bHasBottomX && g_.m_dXUnitsToLogical == 0.0) || (g_.m_bHasTopX && g_.m_dTopXScale == 0.0);
    for (int k = 0; k < g_.ShownAxisCount() && !zero; ++k) {
        const vx::ShownPos pos{k};
        zero = (g_.m_abHasLeftY[pos] && g_.m_adYScale[pos] == 0.0) ||
               (g_.m_abHasRightY[pos] && g_.m_adRightYScale[pos] == 0.0);
    }
    if (!zero) return kLaidOut;
    VXDebugOutput(vx::kMsgDataInvalid);
    return kZeroScale;
}

// The passes ran out: with the fixed font the next attempt gets smaller
// text, first by giving up the fixed font from class 2 on.
int FitLoop::OutOfPasses() {
    if (!g_.m_bFixedFontSizeWork) return kUnsettled;
    if (g_.m_nFontSize >= 2) {
        g_.m_bFixedFontSizeWork = FALSE;
    } else {
        ++g_.m_nFontSize;
    }
    return kAnotherAttempt;
}

}  // namespace

int BaseGrph::LayoutGraph() {
    FitLoop loop(*this);
    loop.Prepare();
    for (int pass = 1; pass <= kMaxPasses; ++pass)
        if (const int outcome = loop.Pass(); outcome != kNextPass) return outcome;
    return loop.OutOfPasses();
}

long long BaseGrph::XLabelRowRoom() const {
    const auto& m = m_anLayoutMargins;
    const auto& t = m_anXLabelMargins;
    const int height = m_nLogicalHeight;
    long long need = vx::TruncatedProduct(0.2f, height) + t[kTopTitle] + m[kXTicks] + t[kTopLabels] + t[kTopTicks] +
                     m_nShadowDepthY + m_rcPlot.top;
    if (m_nLegendStyle < 2) need += m_anLegendHeight[0];
    if (m_nActiveGraphTableMode == kModeGraphOnly || m_bXTitleOwnLine) need += m[kXTitle];
    return vx::TruncatedProduct(0.999999f, height) - need;
}
