// Lines, steps and sticks of one shown axis (BaseGrph::PlotLine): a shadow
// pass, the normal pass with the markers, hot spots and the rectangles that
// labels avoid, and an overlay pass of data labels and monochrome symbols.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "graph2d/model/base_grph.h"
#include "graph2d/model/data_cells.h"
#include "graph2d/plot/aspect_extents.h"
#include "graph2d/plot/data_labels.h"
#include "graph2d/plot/line_class_width.h"
#include "graph2d/plot/line_to_fills.h"
#include "graph2d/plot/ordered_pieces.h"
#include "graph2d/plot/pass_over_scan.h"
#include "graph2d/plot/plotted_position.h"
#include "graph2d/plot/point_hot_spots.h"
#include "graph2d/plot/polar_position.h"
#include "graph2d/plot/subset_colors.h"
#include "platform/afx/gdi/cdc.h"
#include "platform/gdi/metafile_dc.h"
#include "platform/kernel/worker_pool.h"
#include "render/gdi_cache_scope.h"
#include "render/image_frame.h"
#include "render/pixel_snap.h"
#include "render/point_symbols.h"
#include "render/truncated_product.h"
#include "vxgraphs.h"

namespace {

constexpr COLORREF kBlack = 0x000000;
// From this maximum X gap on, lines never break at X gaps.
constexpr double kNoXGap = double(1e30f);
// The previous X of a subset before its first point.
constexpr double kNoPreviousX = 9.999e30;
constexpr int kMarkerSymbol = 3;  // solid circle
constexpr int kLookBackPoints = 20;
constexpr int kMonoSymbolStyle = 2;
// From this many points on, the dense lines of the subsets are scanned on
// the worker pool while they are drawn, each in pieces where it splits
// anywhere: about kPiecesPerThread pieces for each of the pool's threads
// in all, none shorter than kPiecePoints.
constexpr int kPointsForThreads = 1 << 15;
constexpr size_t kPiecesPerThread = 2;
constexpr int kPiecePoints = 1 << 14;
// The most lines a plain run of a dense line records in one call.
constexpr size_t kBatchPoints = 1024;
// Each piece scanned ahead may hand the records of kHandedRunsPerPiece
// runs shorter than a LineToFills part to the pool's threads.
constexpr size_t kHandedRunsPerPiece = 4;

enum class Pass { kShadow, kNormal, kOverlay };

// A drawn point whose marker and hot spot may still be due.
struct DrawnPoint {
    POINT at{};
    COLORREF color = kBlack;
    int point = 0;
};

// A piece of a dense line's points off the last drawn one.  Where the
// normal pass draws its runs by plain lines, found with it: the offs a
// plain run stops at, offs.size() last (none otherwise).
struct OffPiece {
    vx::PointOffs offs;
    std::vector<size_t> stops;
};

// A dense line's points off the last drawn one, found once for all passes,
// piece after piece of the line.
using OffPieces = std::vector<OffPiece>;

// Positions from .. to of an entry's dense line, to be scanned as piece
// `piece` of its OffPieces.
struct ScanPiece {
    size_t entry, piece;
    int from, to;
};

// Room for the parts the pieces' runs hand: one for each part's points,
// and a few short runs; parts beyond it are written at once.
size_t HandedPartsOf(const std::vector<ScanPiece>& pieces) {
    size_t most = 0;
    for (const ScanPiece& piece : pieces)
        most += size_t(piece.to - piece.from + 1) / vx::LineToFills::kPartLines + kHandedRunsPerPiece;
    return most;
}

// The value type of an array's cells.
template <class Cells>
using CellValue = decltype(std::declval<const Cells&>().At(0));

// Where the points in view sit among the data cells.
struct ViewCells {
    vx::CellLayout layout;
    vx::Cells<const UINT> points;

    // The point at 1-based position i of the points in view, and its cell.
    UINT PointAt(int i) const { return points.At(size_t(i - 1)); }
    size_t Of(UINT subset, int i) const { return layout.Index(subset, PointAt(i)); }
};

// One point as read: its values, its point and cell index; passedOver when
// a partial redraw of the Graph places it beyond the points shown.
struct PointValue {
    double x = 0.0, y = 0.0;
    int point = 0;
    size_t cell = 0;
    bool passedOver = false;
};

// A point as read and placed; not placed when it is missing or has no
// number.  (A plain flag: the compiler builds an optional in memory and
// reads it back in a wider piece than it wrote, which stalls.)
struct PlacedPoint {
    PointValue v;
    bool placed = false;
    POINT at{};

    PlacedPoint(const PointValue& value, bool isPlaced, POINT where) : v(value), placed(isPlaced), at(where) {}
    PlacedPoint(const PointValue& value, const std::optional<POINT>& where)
        : PlacedPoint(value, where.has_value(), where.value_or(POINT{})) {}
};

class LinePlot {
public:
    LinePlot(BaseGrph& g, CDC* dc, int nPos, bool sticks, bool step);
    void Run();

private:
    void RunPasses();
    // The passes while the worker pool scans the dense lines they draw.
    template <class XCells, class YCells>
    void RunScanningAhead(const XCells& xs, const YCells& ys);
    // The pieces of the dense lines to scan ahead, each entry's OffPieces
    // made ready for them and its first piece noted; scans[entry] for
    // each entry that has them.
    template <class Scan>
    std::vector<ScanPiece> PiecesAhead(const std::vector<std::optional<Scan>>& scans, int count);
    void RunPass(Pass pass);
    bool Draws(UINT subset) const;
    void PlotSubset(int entry);
    void SelectPassObjects();
    void DrawConstantSubset();
    bool ColorsPoints(UINT subset) const;
    bool AvoidsLines(UINT subset) const { return g_.m_anAvoidSubsetLines.GetAt(int(subset)) != 0; }
    bool LeavesWork(UINT subset) const { return markPoints_ || hotSpots_->On() || AvoidsLines(subset); }
    template <class XCells, class YCells>
    void PlotPoints(const XCells& xs, const YCells& ys);
    template <class XCells, class YCells>
    using ScanOf = vx::PassOverScan<CellValue<XCells>, CellValue<YCells>>;
    // The scan of a subset's values where they lie one after another in
    // the order of the points in view.
    template <class XCells, class YCells>
    std::optional<ScanOf<XCells, YCells>> DenseScan(const XCells& xs, const YCells& ys, UINT subset,
                                                    const vx::StraightPlacing& placing, int count) const;
    // The entry's points off the last drawn one, found once for all passes
    // (or being found ahead); null when there is no memory for them.
    template <class XCells, class YCells>
    const OffPieces* OffsOf(ScanOf<XCells, YCells>& scan);
    // How many pieces each of `lines` dense lines of count points is
    // scanned in.
    size_t PiecesOf(int count, size_t lines, bool splitsAnywhere) const;
    // Piece k of the entry's OffPieces, waited for where it is being
    // scanned ahead (and found in its spare place where the caller made it
    // there); null where it could not be made.
    const OffPiece* PieceAt(const OffPieces& pieces, size_t k) const;
    // The dense line by its points off the last drawn one: the points
    // between them are passed over.  Answers where the point by point loop
    // goes on: count + 1 once the line is drawn, else after the last point
    // drawn, where a piece could not be scanned.
    template <class XCells, class YCells, class Scan>
    int PlotOffs(const XCells& xs, const YCells& ys, const OffPieces& pieces, const Scan& scan, int count);
    // Whether the pass draws every point after the first, but the last, by
    // a LineTo alone: no step, sticks, X gap tests, overlay work, markers,
    // hot spots or avoided lines, onto a DC that records LineTo calls.
    bool DrawsPlainLines() const;
    // Whether a pass with that work pending draws every point so.
    bool PlainLinesWith(bool pendingWork) const;
    // Whether the normal pass draws the subset's dense line by plain lines
    // from the stops a scan ahead finds.
    bool StopsAhead(UINT subset) const;
    // The stops of a piece just scanned, for the normal pass, whose scan
    // gave the offs not placed; count is the number of points.
    static void EndStops(OffPiece& piece, int count);
    // The plain run of the piece from offs[k] on, up to its next stop, as
    // PlotPlainLines draws it, its records written by the fills; where the
    // next point starts.
    template <class Scan>
    size_t PlotRecordedLines(const OffPiece& piece, size_t k, const Scan& scan, int count, int& done);
    // Whether a plain run can start at *first, after the point at done.
    bool OpensPlainRun(const vx::PointOff* first, const vx::PointOff* end, int count, int done) const;
    // Whether the run of offs first .. last passes over any point after done.
    static bool PassesOver(const vx::PointOff* first, const vx::PointOff* last, int done);
    // The routine's state after a plain run ending at last.
    template <class Scan>
    void EndPlainRun(const vx::PointOff& last, const Scan& scan, int& done);
    // The points from offs[k] on that a plain LineTo draws (placed, not the
    // last, no null gap due), recorded in one call per batch and followed as
    // PlotPlaced would; where the next point starts.  done is the position
    // of the last point handled.
    template <class Scan>
    size_t PlotPlainLines(const vx::PointOffs& offs, size_t k, const Scan& scan, int count, int& done);
    // The points from i on that land on the last drawn one are passed
    // over, with what the loop reads in locals; the first that does not is
    // plotted.  Answers its position (count + 1 when none is left).
    template <class XCells, class YCells>
    int PassOverRun(const XCells& xs, const YCells& ys, int i, int count, vx::StraightPlacing placing);
    // Point i, whatever it is.
    template <class XCells, class YCells>
    void PlotPoint(const XCells& xs, const YCells& ys, int i, bool last);
    // Point i as read and placed; out of line, so that the loops over the
    // points keep their own values in registers.
    template <class XCells, class YCells>
    [[gnu::noinline]] void PlotPlaced(const XCells& xs, const YCells& ys, int i, bool last, const PlacedPoint& p);
    template <class XCells, class YCells>
    PointValue ReadPoint(const XCells& xs, const YCells& ys, UINT subset, int i) const;
    bool IsMissing(double x, double y) const;
    std::optional<POINT> Place(double x, double y) const;
    template <class XCells, class YCells>
    bool XGapConfirmed(const XCells& xs, const YCells& ys, int i, double x) const;
    bool Draw(POINT at, bool last, auto xGapBreak);
    // A point on the last drawn one is not drawn, but ends a gap.
    void PassOver(double x, bool last);
    void Break(POINT at, bool last);
    void FinishLastDrawn();
    void DoPendingWork(POINT at, int point, bool last, bool connected);
    void OverlayWork(POINT at, const PointValue& v);

    void MoveTo(POINT at) { dc_->MoveTo(at.x + offset_.x, at.y + offset_.y); }
    void LineTo(POINT at) { dc_->LineTo(at.x + offset_.x, at.y + offset_.y); }
    COLORREF PenColor() const { return pass_ == Pass::kShadow ? kBlack : pointColor_; }
    void SelectLinePen() { g_.SelectCachedPen(dc_, lineType_, 0, PenColor()); }
    void DrawSymbol(const DrawnPoint& p);
    void DrawMarker(const DrawnPoint& p);
    void RecordHotSpot(const DrawnPoint& p) {
        if (hotSpots_->On()) hotSpots_->Record(p.at, subset_, p.point);
    }
    void AddOccupiedRects(POINT from, POINT to);
    COLORREF PointColorAt(int i, size_t cell) const;
    void FollowPointColor(int i, size_t cell);
    int StickBase() const;

    BaseGrph& g_;
    CDC* dc_;
    const vx::ShownPos pos_;
    const size_t axis_;
    const vx::PointPlacer placer_;
    const bool sticks_, step_;
    const ViewCells cells_;
    const bool graph_, polar_;
    // The DC records lines, with no attribute DC of its own to follow.
    const bool recordsLines_;
    const CRect area_;
    int tolerance_ = 0;
    int markerX_ = 1, markerY_ = 1;
    bool labels_ = false;
    int labelHeight_ = 0, labelWidth_ = 0;
    bool xGapTest_ = false;
    int symbolSpacing_ = 0;
    int symbolX_ = 0, symbolY_ = 0;
    std::vector<COLORREF> colors_;
    bool shadows_ = false;
    POINT shadow_{};
    vx::PolarFrame frame_;
    bool monoSymbols_ = false;
    bool markPoints_, nullGaps_, histogram_;

    // The pass.
    Pass pass_ = Pass::kNormal;
    POINT offset_{};
    std::optional<vx::PointHotSpots> hotSpots_;
    vx::OccupiedBoxes occupied_;
    POINT lastSymbol_{};

    // Each entry's points off the last drawn one (see OffsOf) and the
    // spare places of its pieces; the pieces scanned ahead, and each
    // entry's first among them (kNotAhead if none).
    static constexpr size_t kNotAhead = SIZE_MAX;
    std::vector<std::optional<OffPieces>> offs_, spares_;
    vx::OrderedPieces* ahead_ = nullptr;
    std::vector<size_t> firstAhead_;
    vx::LineToFills* fills_ = nullptr;

    // The subset.
    int entry_ = 0;
    UINT subset_ = 0;
    COLORREF color_ = kBlack, pointColor_ = kBlack;
    int lineType_ = 0, symbol_ = 0;
    vx::SubsetAxes axes_;
    bool pointColors_ = false;
    bool avoidLines_ = false;
    // Whether a drawn point leaves work for the next one (DoPendingWork).
    bool workPending_ = false;
    size_t histogramRow_ = 0;
    bool first_ = true, runStart_ = false, gapPending_ = false;
    POINT last_{};
    double previousX_ = kNoPreviousX;
    DrawnPoint pending_;
    std::array<POINT, kBatchPoints> batch_;
};

// A metafile DC takes a run of lines in one PolylineTo, which records a
// LineTo a point; any other DC draws PolylineTo as one joined path.
bool RecordsLines(const CDC& dc) {
    const bool ownAttributes = dc.m_hAttribDC && dc.m_hAttribDC != dc.m_hDC;
    return !ownAttributes && ::GetObjectType(HGDIOBJ(dc.m_hDC.value)) == OBJ_METADC;
}

// The points in view; none before the view is set up.
vx::Cells<const UINT> ActivePointsOf(const BaseGrph& g) {
    return g.m_pActivePoints ? vx::Cells<const UINT>(*g.m_pActivePoints) : vx::Cells<const UINT>();
}

int IndexIn(const NCUIntArray* list, UINT value) {
    if (list)
        for (int k = 0; k < list->GetSize(); ++k)
            if (list->GetAt(k) == value) return k;
    return 0;
}

LinePlot::LinePlot(BaseGrph& g, CDC* dc, int nPos, bool sticks, bool step)
    : g_(g),
      dc_(dc),
      pos_(vx::ShownPos(nPos)),
      axis_(g.m_aShownAxes.GetAt(nPos)),
      placer_(g, nPos),
      sticks_(sticks),
      step_(step),
      cells_{vx::CellLayoutOf(g), ActivePointsOf(g)},
      graph_(g.m_wObjectType == VXOT_GRAPH),
      polar_(g.m_wObjectType == VXOT_PGRAPH),
      recordsLines_(RecordsLines(*dc)),
      area_(g.m_arcAxisArea[pos_]),
      markPoints_(g.m_bMarkPoints != 0),
      nullGaps_(g.NullDataGaps() != 0),
      histogram_(g.m_bHistogram != 0),
      occupied_(g, area_),
      offs_(size_t(g.m_aShownAxisSubsets[pos_].GetSize())),
      spares_(offs_.size()),
      firstAhead_(offs_.size(), kNotAhead) {
    tolerance_ = g.m_nPlotTolerance / 10;
    g.GetMarkerSize(&markerX_, &markerY_, 0.003f);
    vx::SnapSizeToPixels(g, &markerX_, &markerY_);
    occupied_.SetHalfSize(markerX_, markerY_);
    hotSpots_.emplace(g, area_, POINT{markerX_, markerY_});
    labels_ = !graph_ && g.m_bCurShowDataLabels;
    if (labels_) g.SelectDataLabelFont(&labelHeight_, &labelWidth_, dc);
    dc->SetBkMode(TRANSPARENT);
    xGapTest_ = !sticks && !step && g.m_dMaxXGap < kNoXGap;
    g.m_nShadowDepth = std::clamp(g.m_nShadowDepth, 0, 9);
    symbolSpacing_ = vx::TruncatedProduct(0.21f - 0.02f * float(g.m_nShadowDepth), g.m_nLogicalWidth);
    std::tie(symbolX_, symbolY_) = vx::AspectExtents(vx::LineClassWidth(g), g.m_fAspect);
    vx::SnapSizeToPixels(g, &symbolX_, &symbolY_);
    colors_ = vx::SubsetColors(g, g.m_aShownAxisSubsets[pos_], g.m_anSubsetLineTypes.GetSize() >= g.m_nSubsets);
    shadows_ = g.m_bLineShadows && g.m_nViewingStyle == VXVS_COLOR && g.m_nDataShadows != 0;
    g.LineWidthToExtents(&shadow_.x, &shadow_.y, vx::TruncatedProduct(0.004f, g.m_nLogicalWidth));
    if (shadows_ && g.m_nLogicalWidth == g.m_nImageWidth) shadow_.x = shadow_.y = std::max(1, g.m_nThinLineWidth / 2);
    frame_ = vx::PolarFrameOf(g);
    const NCUIntArray* inView = g.m_paActiveSubsets;
    monoSymbols_ = g.m_nViewingStyle == kMonoSymbolStyle &&
                   ((inView && inView->GetSize() > 1) || inView == &g.m_aCustomSubsetSelection);
}

void LinePlot::Run() {
    if (histogram_ || g_.PointsInView() < kPointsForThreads) return RunPasses();
    vx::WithXCells(g_, [&](auto xs) { vx::WithYCells(g_, [&](auto ys) { RunScanningAhead(xs, ys); }); });
}

// Every piece's offs go to a place of their own, made before the scans
// begin; the drawing reads a piece once Await saw it made.
template <class XCells, class YCells>
void LinePlot::RunScanningAhead(const XCells& xs, const YCells& ys) {
    const int count = g_.PointsInView();
    const NCUIntArray& shown = g_.m_aShownAxisSubsets[pos_];
    const size_t first = g_.m_nPlottedSubsetPos >= 0 ? size_t(g_.m_nPlottedSubsetPos) : 0;
    const size_t last = g_.m_nPlottedSubsetPos >= 0 ? first : offs_.size() - 1;
    std::vector<std::optional<ScanOf<XCells, YCells>>> scans;
    std::vector<bool> stopsAhead;
    std::vector<ScanPiece> pieces;
    try {
        scans.reserve(offs_.size());
        for (size_t entry = 0; entry < offs_.size(); ++entry) {
            const UINT subset = shown.GetAt(int(entry));
            const bool ahead = entry >= first && entry <= last && Draws(subset);
            const std::optional<vx::StraightPlacing> straight =
                ahead ? placer_.Straight(vx::SubsetAxesOf(g_, int(pos_), subset)) : std::nullopt;
            scans.push_back(straight ? DenseScan(xs, ys, subset, *straight, count) : std::nullopt);
            stopsAhead.push_back(StopsAhead(subset));
        }
        pieces = PiecesAhead(scans, count);
    } catch (const std::exception&) {
        pieces.clear();  // no memory to plan them: each line is scanned as it comes
    }
    if (pieces.empty()) {
        std::fill(offs_.begin(), offs_.end(), std::nullopt);
        std::fill(spares_.begin(), spares_.end(), std::nullopt);
        std::fill(firstAhead_.begin(), firstAhead_.end(), kNotAhead);
        return RunPasses();
    }
    vx::OrderedPieces ahead(pieces.size(), [&](size_t k, bool spare) {
        const ScanPiece& piece = pieces[k];
        try {
            ScanOf<XCells, YCells> scan = *scans[piece.entry];
            OffPiece& made = (*(spare ? spares_ : offs_)[piece.entry])[piece.piece];
            const bool stops = stopsAhead[piece.entry];
            made.offs = scan.PointsOff(piece.from, piece.to, stops ? &made.stops : nullptr);
            if (stops) EndStops(made, count);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    });
    vx::LineToFills fills(dc_->m_hDC, HandedPartsOf(pieces));
    ahead_ = &ahead;
    fills_ = &fills;
    ahead.Run([this] { RunPasses(); }, &fills.Handed());
    ahead_ = nullptr;
    fills_ = nullptr;
}

template <class Scan>
std::vector<ScanPiece> LinePlot::PiecesAhead(const std::vector<std::optional<Scan>>& scans, int count) {
    const size_t lines = size_t(std::count_if(scans.begin(), scans.end(), [](const auto& s) { return bool(s); }));
    std::vector<ScanPiece> pieces;
    for (size_t entry = 0; entry < scans.size(); ++entry) {
        if (!scans[entry]) continue;
        const size_t n = PiecesOf(count, lines, scans[entry]->SplitsAnywhere());
        offs_[entry].emplace(n);
        spares_[entry].emplace(n);
        firstAhead_[entry] = pieces.size();
        for (size_t k = 0; k < n; ++k)
            pieces.push_back({entry, k, int(size_t(count) * k / n) + 1, int(size_t(count) * (k + 1) / n)});
    }
    return pieces;
}

void LinePlot::RunPasses() {
    if (shadows_) RunPass(Pass::kShadow);
    if (!g_.m_bStopDrawing) RunPass(Pass::kNormal);
    if (!g_.m_bStopDrawing && (labels_ || g_.m_nViewingStyle == kMonoSymbolStyle)) RunPass(Pass::kOverlay);
}

void LinePlot::RunPass(Pass pass) {
    pass_ = pass;
    offset_ = pass == Pass::kShadow ? shadow_ : POINT{};
    hotSpots_->Reset();
    occupied_.Reset();
    lastSymbol_ = {};
    const int count = g_.m_aShownAxisSubsets[pos_].GetSize();
    if (g_.m_nPlottedSubsetPos >= 0) {
        if (g_.m_nPlottedSubsetPos < count) PlotSubset(g_.m_nPlottedSubsetPos);
        return;
    }
    for (int entry = 0; entry < count && !g_.m_bStopDrawing; ++entry) PlotSubset(entry);
}

// The comparison subsets are drawn by a call of their own; a histogram
// leaves out those of the right Y axis.
bool LinePlot::Draws(UINT subset) const {
    const bool comparison = g_.m_aComparisonSubsets[axis_].Contains(subset);
    if (g_.m_bPlottingComparison ? !comparison : comparison && !g_.m_bCurComparisonAsNormal) return false;
    return !histogram_ || !g_.m_aRightYSubsets[0].Contains(subset);
}

void LinePlot::PlotSubset(int entry) {
    if (g_.m_bStopDrawing) return;
    entry_ = entry;
    subset_ = g_.m_aShownAxisSubsets[pos_].GetAt(entry);
    if (!Draws(subset_)) return;

    axes_ = vx::SubsetAxesOf(g_, int(pos_), subset_);
    // The histogram's counts stand on a linear axis from 0.
    if (histogram_) axes_.yMin = 0.0, axes_.yLog = false;
    pointColors_ = ColorsPoints(subset_);
    color_ = pointColor_ = colors_[size_t(entry)];
    lineType_ = int(g_.m_anSubsetLineTypes.GetAt(int(subset_)));
    avoidLines_ = AvoidsLines(subset_);
    workPending_ = LeavesWork(subset_);
    symbol_ = int(g_.m_anSubsetPointTypes.GetAt(int(subset_)));
    SelectPassObjects();

    first_ = true;
    runStart_ = gapPending_ = false;
    last_ = {};
    previousX_ = kNoPreviousX;
    if (histogram_) {
        if (g_.m_aConstantSubsets.Contains(subset_)) return DrawConstantSubset();
        histogramRow_ = size_t(IndexIn(g_.m_paActiveSubsets, subset_)) * size_t(std::max(g_.m_nHistogramBins, 0));
        const vx::Cells counts(g_.m_afHistogramCounts);
        return PlotPoints(counts, counts);
    }
    vx::WithXCells(g_, [&](auto xs) { vx::WithYCells(g_, [&](auto ys) { PlotPoints(xs, ys); }); });
}

void LinePlot::SelectPassObjects() {
    switch (pass_) {
    case Pass::kShadow:
        g_.SelectCachedPen(dc_, lineType_, 0, kBlack);
        break;
    case Pass::kOverlay:
        g_.SelectCachedPen(dc_, PS_SOLID, g_.m_nThinLineWidth, color_);
        break;
    case Pass::kNormal:
        SelectLinePen();
        break;
    }
    g_.SelectCachedBrush(dc_, kBlack);
}

bool LinePlot::ColorsPoints(UINT subset) const {
    const NCUIntArray& colorSubsets = g_.m_anPointColorSubsets;
    return !histogram_ && g_.m_acrPointColors.GetSize() > 0 &&
           (colorSubsets.GetSize() == 0 || colorSubsets.Contains(subset));
}

// A histogram's constant subset stands at its value across the bins.
void LinePlot::DrawConstantSubset() {
    double value = 0.0;
    vx::WithYCells(g_, [&](auto ys) { value = ys.At(cells_.layout.Index(subset_, 0)); });
    const CRect plot(g_.m_rcPlot);
    const double binMin = g_.m_adYRawMin[0], binMax = g_.m_adYRawMax[0];
    const double x = double(plot.left) + (value - binMin) * (double(plot.Width()) / (binMax - binMin));
    if (!std::isfinite(x)) return;
    const int column = int(std::clamp(x, double(g_.m_afPixelClamp[0]), double(g_.m_afPixelClamp[1])));
    MoveTo({column, plot.bottom});
    LineTo({column, plot.top});
    if (pass_ == Pass::kShadow || !monoSymbols_) return;
    g_.SelectCachedBrush(dc_, color_);
    vx::DrawPointSymbol(g_, symbol_, dc_, column, (plot.top + plot.bottom) / 2, symbolX_, symbolY_, color_, TRUE);
}

// Most points of a dense line fall on the last drawn one (within the
// tolerance): on straight axes runs of them are passed over in a loop of
// their own, and every other point goes to PlotPoint.
template <class XCells, class YCells>
void LinePlot::PlotPoints(const XCells& xs, const YCells& ys) {
    const int count = histogram_ ? g_.m_nHistogramBins : g_.PointsInView();
    const bool colorsPerPoint = pointColors_ && pass_ == Pass::kNormal;
    const bool readInRuns = !histogram_ && !colorsPerPoint && (!graph_ || placer_.GraphXIsPosition());
    const std::optional<vx::StraightPlacing> straight = readInRuns ? placer_.Straight(axes_) : std::nullopt;
    std::optional<ScanOf<XCells, YCells>> scan = straight ? DenseScan(xs, ys, subset_, *straight, count) : std::nullopt;
    int from = 1;
    if (scan) {
        if (const OffPieces* offs = OffsOf<XCells, YCells>(*scan)) from = PlotOffs(xs, ys, *offs, *scan, count);
    }
    for (int i = from; i <= count && !g_.m_bStopDrawing; ++i) {
        if (!straight || first_) {
            PlotPoint(xs, ys, i, i == count);
            continue;
        }
        i = PassOverRun(xs, ys, i, count, *straight);
    }
}

// The points in view are all points in order (the list of all points holds
// 0 .. points - 1), and the subset's cells lie one after another.
template <class XCells, class YCells>
auto LinePlot::DenseScan(const XCells& xs, const YCells& ys, UINT subset, const vx::StraightPlacing& placing,
                         int count) const -> std::optional<ScanOf<XCells, YCells>> {
    const vx::CellLayout& layout = cells_.layout;
    const bool allInOrder = g_.m_pActivePoints == &g_.m_anAllPoints && size_t(count) == layout.points;
    if (!allInOrder || (!layout.subsetMajor && layout.subsets != 1) || !ScanOf<XCells, YCells>::Applies(placing))
        return std::nullopt;
    const size_t first = layout.Index(subset, 0);
    const auto* y = ys.Run(first, size_t(count));
    const auto* x = graph_ ? nullptr : xs.Run(first, size_t(count));
    if (!y || (!graph_ && !x)) return std::nullopt;
    return std::make_optional<ScanOf<XCells, YCells>>(placing, tolerance_, x, y, count);
}

// The run ends as its last point would have.
template <class XCells, class YCells>
int LinePlot::PassOverRun(const XCells& xs, const YCells& ys, int i, int count, vx::StraightPlacing placing) {
    const int start = i;
    const ViewCells cells = cells_;
    const XCells xCells = xs;
    const YCells yCells = ys;
    const UINT subset = subset_;
    const bool graph = graph_;
    const POINT last = last_;
    const int tolerance = tolerance_;
    double x = 0.0;
    for (; i <= count; ++i) {
        const UINT point = cells.PointAt(i);
        const size_t cell = cells.layout.Index(subset, point);
        const double xi = graph ? double(i) : double(xCells.At(cell));
        const double y = yCells.At(cell);
        POINT at{};
        const bool placed = placing.PlaceAt(xi, y, at);
        if (!placed || !vx::WithinTolerance(last, at, tolerance)) {
            if (i > start) PassOver(x, false);
            PlotPlaced(xs, ys, i, i == count, {{xi, y, int(point), cell}, placed, at});
            return i;
        }
        x = xi;
    }
    PassOver(x, true);
    return i;
}

template <class XCells, class YCells>
const OffPieces* LinePlot::OffsOf(ScanOf<XCells, YCells>& scan) {
    std::optional<OffPieces>& found = offs_[size_t(entry_)];
    if (found) return &*found;
    try {
        found.emplace(1);
        found->front().offs = scan.PointsOff();
    } catch (const std::exception&) {
        return nullptr;
    }
    return &*found;
}

size_t LinePlot::PiecesOf(int count, size_t lines, bool splitsAnywhere) const {
    if (!splitsAnywhere) return 1;
    const size_t wanted = (kPiecesPerThread * vxp::PoolThreads() + lines - 1) / lines;
    return std::clamp<size_t>(size_t(count / kPiecePoints), 1, wanted);
}

const OffPiece* LinePlot::PieceAt(const OffPieces& pieces, size_t k) const {
    const size_t first = firstAhead_[size_t(entry_)];
    if (first == kNotAhead) return &pieces[k];
    switch (ahead_->Await(first + k)) {
    case vx::OrderedPieces::Made::kInPlace:
        return &pieces[k];
    case vx::OrderedPieces::Made::kInSpare:
        return &(*spares_[size_t(entry_)])[k];
    case vx::OrderedPieces::Made::kNot:
        break;
    }
    return nullptr;
}

template <class XCells, class YCells, class Scan>
int LinePlot::PlotOffs(const XCells& xs, const YCells& ys, const OffPieces& pieces, const Scan& scan, int count) {
    const bool plain = DrawsPlainLines();
    int done = 0;
    for (size_t piece = 0; piece < pieces.size(); ++piece) {
        const OffPiece* const ready = PieceAt(pieces, piece);
        if (!ready) return done + 1;
        const OffPiece& made = *ready;
        const vx::PointOffs& offs = made.offs;
        // The fills write the records without the shadow's offset.
        const bool recorded = !made.stops.empty() && fills_ && offset_.x == 0 && offset_.y == 0;
        for (size_t k = 0; k < offs.size(); ++k) {
            if (g_.m_bStopDrawing) return count + 1;
            if (plain && !first_)
                k = recorded ? PlotRecordedLines(made, k, scan, count, done) : PlotPlainLines(offs, k, scan, count, done);
            if (k == offs.size()) break;
            const vx::PointOff& off = offs[k];
            if (off.i > done + 1) PassOver(scan.X(off.i - 1), false);
            const int point = off.i - 1;
            PlotPlaced(xs, ys, off.i, off.i == count,
                       {{scan.X(off.i), scan.Y(off.i), point, cells_.layout.Index(subset_, size_t(point))},
                        off.placed, off.at});
            done = off.i;
        }
    }
    if (done < count && !g_.m_bStopDrawing) PassOver(scan.X(count), true);
    return count + 1;
}

bool LinePlot::DrawsPlainLines() const {
    return pass_ != Pass::kOverlay && PlainLinesWith(pass_ == Pass::kNormal && !histogram_ && workPending_);
}

bool LinePlot::PlainLinesWith(bool pendingWork) const {
    return recordsLines_ && !sticks_ && !step_ && !xGapTest_ && !pendingWork;
}

// Point colours keep the normal pass off the dense scan.
bool LinePlot::StopsAhead(UINT subset) const { return PlainLinesWith(LeavesWork(subset)) && !ColorsPoints(subset); }

// A plain run stops at a missing point and at the line's last, which
// only the piece's last off can be.
void LinePlot::EndStops(OffPiece& piece, int count) {
    const size_t n = piece.offs.size();
    if (n > 0 && piece.offs.back().i == count && piece.offs.back().placed) piece.stops.push_back(n - 1);
    piece.stops.push_back(n);
}

// A point passed over ends a pending null gap (PassOver); one still pending
// at the first point breaks the line there, which PlotPlaced draws.
bool LinePlot::OpensPlainRun(const vx::PointOff* first, const vx::PointOff* end, int count, int done) const {
    if (first == end || !first->placed || first->i == count) return false;
    return !(nullGaps_ && gapPending_ && first->i == done + 1);
}

bool LinePlot::PassesOver(const vx::PointOff* first, const vx::PointOff* last, int done) {
    for (int previous = done; first <= last; previous = first->i, ++first)
        if (first->i > previous + 1) return true;
    return false;
}

template <class Scan>
void LinePlot::EndPlainRun(const vx::PointOff& last, const Scan& scan, int& done) {
    done = last.i;
    previousX_ = scan.X(last.i);
    last_ = last.at;
    pending_ = {last.at, pointColor_, last.i - 1};
    runStart_ = false;
}

// Only the run's last off is read here, and its first ones where a null
// gap is pending: the offs and stops came from the cores that scanned.
template <class Scan>
size_t LinePlot::PlotRecordedLines(const OffPiece& piece, size_t k, const Scan& scan, int count, int& done) {
    const vx::PointOff* const first = piece.offs.data() + k;
    if (!OpensPlainRun(first, piece.offs.data() + piece.offs.size(), count, done)) return k;
    const size_t stop = *std::lower_bound(piece.stops.begin(), piece.stops.end(), k);
    const vx::PointOff* const last = piece.offs.data() + stop - 1;
    if (!fills_->Record({first, stop - k})) return PlotPlainLines(piece.offs, k, scan, count, done);
    if (gapPending_ && PassesOver(first, last, done)) gapPending_ = false;
    EndPlainRun(*last, scan, done);
    return stop;
}

// The offs were written on other cores: they are fetched ahead of the loop.
template <class Scan>
size_t LinePlot::PlotPlainLines(const vx::PointOffs& offs, size_t k, const Scan& scan, int count,
                                int& done) {
    constexpr ptrdiff_t kFetchAhead = 32;
    const vx::PointOff* const first = offs.data() + k;
    const vx::PointOff* const end = offs.data() + offs.size();
    if (!OpensPlainRun(first, end, count, done)) return k;
    const POINT offset = offset_;
    POINT* const batch = batch_.data();
    size_t n = 0;
    const vx::PointOff* p = first;
    for (; p != end && p->placed && p->i != count; ++p) {
        if (end - p > kFetchAhead) __builtin_prefetch(p + kFetchAhead);
        batch[n++] = {p->at.x + offset.x, p->at.y + offset.y};
        if (n == kBatchPoints) dc_->PolylineTo(batch, int(std::exchange(n, 0)));
    }
    if (n > 0) dc_->PolylineTo(batch, int(n));
    if (gapPending_ && PassesOver(first, p - 1, done)) gapPending_ = false;
    EndPlainRun(p[-1], scan, done);
    return size_t(p - offs.data());
}

template <class XCells, class YCells>
void LinePlot::PlotPoint(const XCells& xs, const YCells& ys, int i, bool last) {
    const PointValue v = ReadPoint(xs, ys, subset_, i);
    if (v.passedOver) {
        if (last) FinishLastDrawn();
        return;
    }
    if (pointColors_ && pass_ == Pass::kNormal) FollowPointColor(i, v.cell);
    PlotPlaced(xs, ys, i, last, {v, Place(v.x, v.y)});
}

template <class XCells, class YCells>
void LinePlot::PlotPlaced(const XCells& xs, const YCells& ys, int i, bool last, const PlacedPoint& p) {
    const PointValue& v = p.v;
    if (!p.placed) {
        if (last) FinishLastDrawn();
        if (!first_) gapPending_ = true;
        return;
    }
    const POINT at = p.at;
    if (!first_ && vx::WithinTolerance(last_, at, tolerance_)) return PassOver(v.x, last);
    bool connected = false;
    if (pass_ == Pass::kOverlay)
        OverlayWork(at, v);
    else
        connected = Draw(at, last, [&] {
            return std::fabs(v.x - previousX_) > g_.m_dMaxXGap && XGapConfirmed(xs, ys, i, v.x);
        });
    previousX_ = v.x;
    last_ = at;
    if (pass_ == Pass::kNormal && !histogram_ && (workPending_ || last)) DoPendingWork(at, v.point, last, connected);
    pending_ = {at, pointColor_, v.point};
    first_ = false;
}

template <class XCells, class YCells>
PointValue LinePlot::ReadPoint(const XCells& xs, const YCells& ys, UINT subset, int i) const {
    PointValue v;
    if (histogram_) {
        v.x = i;
        v.cell = histogramRow_ + size_t(i - 1);
        v.y = ys.At(v.cell);
        return v;
    }
    v.point = int(cells_.PointAt(i));
    v.cell = cells_.Of(subset, i);
    v.y = ys.At(v.cell);
    if (!graph_) {
        v.x = xs.At(v.cell);
        return v;
    }
    const std::optional<double> x = placer_.GraphX(i, UINT(v.point));
    v.passedOver = !x;
    v.x = x.value_or(0.0);
    return v;
}

// The histogram's counts are never missing.
bool LinePlot::IsMissing(double x, double y) const {
    return !histogram_ && placer_.IsMissing(axes_, x, y);
}

// None for a missing point; a partial redraw keeps its points inside the plot.
std::optional<POINT> LinePlot::Place(double x, double y) const {
    if (IsMissing(x, y)) return std::nullopt;
    const std::optional<vx::PlotPosition> p = placer_.Unclamped(axes_, x, y);
    if (!p) return std::nullopt;
    return placer_.ClampedToView(*p);
}

// The X gap is real unless the reference subset has points inside it: the
// look-back walks its previous points (at most 20), skipping missing ones.
template <class XCells, class YCells>
bool LinePlot::XGapConfirmed(const XCells& xs, const YCells& ys, int i, double x) const {
    if (!g_.m_bXLabelZeroPad || g_.m_nSubsets <= 1 || i <= 1) return true;
    const UINT reference = subset_ == 0 ? 1 : 0;
    const double gap = g_.m_dMaxXGap;
    double c = x;
    for (int j = i - 1; j >= std::max(1, i - kLookBackPoints); --j) {
        const PointValue r = ReadPoint(xs, ys, reference, j);
        if (r.y == g_.m_dNullValue || !std::isfinite(r.y)) continue;
        if (previousX_ >= r.x) return c - previousX_ > gap;
        if (c - r.x > gap) return true;
        c = r.x;
    }
    return false;
}

// Draws the point in the shadow or the normal pass; true when it was joined
// to the last drawn point.
bool LinePlot::Draw(POINT at, bool last, auto xGapBreak) {
    if (sticks_) {
        MoveTo(at);
        if (polar_)
            LineTo({int(frame_.cx), int(frame_.cy)});
        else
            LineTo({at.x, StickBase()});
        runStart_ = false;
        return false;
    }
    if (first_) {
        MoveTo(at);
        runStart_ = true;
        return false;
    }
    if (xGapTest_ && xGapBreak()) {
        Break(at, last);
        return false;
    }
    if (nullGaps_ && gapPending_) {
        Break(at, last);
        return false;
    }
    if (step_) LineTo({at.x, last_.y});
    LineTo(at);
    runStart_ = false;
    return true;
}

void LinePlot::PassOver(double x, bool last) {
    gapPending_ = false;
    previousX_ = x;
    if (last) FinishLastDrawn();
}

int LinePlot::StickBase() const { return vx::BaseLine(g_, axis_, area_, axes_); }

// A new run starts at the point; a point left alone between two breaks (or
// ending the subset after one) gets the subset's symbol, unless every point
// is marked anyway.
void LinePlot::Break(POINT at, bool last) {
    if (!markPoints_) {
        if (last) DrawSymbol({at, pointColor_, 0});
        if (runStart_) DrawSymbol(pending_);
    }
    MoveTo(at);
    runStart_ = true;
    gapPending_ = false;
}

// The subset ends without drawing its last point: the last drawn point's
// symbol, marker and hot spot are due now.
void LinePlot::FinishLastDrawn() {
    if (pass_ != Pass::kNormal || histogram_ || first_) return;
    if (nullGaps_ && !markPoints_ && runStart_) DrawSymbol(pending_);
    if (markPoints_) DrawMarker(pending_);
    RecordHotSpot(pending_);
}

// The marker and hot spot of the previous point come once the segments on
// both sides of it are drawn; the last point gets its own at once, even as
// the subset's only point.
void LinePlot::DoPendingWork(POINT at, int point, bool last, bool connected) {
    if (!first_) {
        if (markPoints_) DrawMarker(pending_);
        RecordHotSpot(pending_);
        if (connected && avoidLines_) AddOccupiedRects(pending_.at, at);
    }
    if (!last) return;
    const DrawnPoint self{at, pointColor_, point};
    if (markPoints_) DrawMarker(self);
    RecordHotSpot(self);
}

void LinePlot::OverlayWork(POINT at, const PointValue& v) {
    if (labels_) {
        const vx::DataLabelPoint label{v.x,        v.y,         v.point,         v.cell,
                                       axes_.xLog, axes_.yLog, axes_.xExponent, axes_.yExponent};
        vx::DrawDataLabel(g_, dc_, labelHeight_, labelWidth_, at.x, at.y, label);
    }
    if (!monoSymbols_ || first_) return;
    const POINT mid{(pending_.at.x + at.x) / 2, (pending_.at.y + at.y) / 2};
    if (std::abs(mid.x - lastSymbol_.x) <= symbolSpacing_ && std::abs(mid.y - lastSymbol_.y) <= symbolSpacing_) return;
    g_.SelectCachedBrush(dc_, color_);
    vx::DrawPointSymbol(g_, symbol_, dc_, mid.x, mid.y, symbolX_, symbolY_, color_, TRUE);
    g_.SelectCachedBrush(dc_, kBlack);
    lastSymbol_ = mid;
}

void LinePlot::DrawSymbol(const DrawnPoint& p) {
    const COLORREF color = pass_ == Pass::kShadow ? kBlack : p.color;
    g_.SelectCachedPen(dc_, PS_SOLID, 1, color);
    vx::DrawPointSymbol(g_, symbol_, dc_, p.at.x + offset_.x, p.at.y + offset_.y, symbolX_, symbolY_, color, TRUE);
    SelectLinePen();
}

void LinePlot::DrawMarker(const DrawnPoint& p) {
    g_.SelectCachedPen(dc_, PS_SOLID, 1, p.color);
    vx::DrawPointSymbol(g_, kMarkerSymbol, dc_, p.at.x, p.at.y, markerX_, markerY_, p.color, TRUE);
    SelectLinePen();
}

// Rectangles along the segment that point labels keep clear of: two bands
// for a step, else marker-sized boxes along it.
void LinePlot::AddOccupiedRects(POINT from, POINT to) {
    if (!step_) return occupied_.AddSegment(from, to);
    CRectArray& taken = g_.m_aOccupiedRects;
    taken.Add(std::min(from.x, to.x), from.y - markerY_, std::max(from.x, to.x), from.y + markerY_);
    taken.Add(to.x - markerX_, std::min(from.y, to.y), to.x + markerX_, std::max(from.y, to.y));
}

void LinePlot::FollowPointColor(int i, size_t cell) {
    const COLORREF color = PointColorAt(i, cell);
    if (color == pointColor_) return;
    pointColor_ = color;
    SelectLinePen();
}

// A line may take the colour of the point it starts from.
COLORREF LinePlot::PointColorAt(int i, size_t cell) const {
    if (g_.m_bLineColorFromStart && i > 1)
        cell = cells_.Of(subset_, i - 1);
    return g_.m_acrPointColors.GetAt(int(cell));
}

}  // namespace

void BaseGrph::PlotLine(int nPos, int nSticks, int nStep) {
    if (nPos < 0 || nPos >= ShownAxisCount()) return;
    const vx::GdiCacheScope caches(*this);
    CDC* dc = vx::LayerDrawingDC(*this, m_pDataDC);
    if (!dc) return;
    LinePlot(*this, dc, nPos, nSticks != 0, nStep != 0).Run();
}
