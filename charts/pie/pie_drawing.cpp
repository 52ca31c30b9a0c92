// The layout-and-paint routine of a pie: the measure call answers whether
// the pie and its labels fit, the draw call paints the slices by their
// look.  Both run the same cycles: measuring cycles fit the pie box to the
// extremes of its labels, a collecting cycle gathers the slices of a
// stepped shadow, and the drawing cycle runs the slice passes.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "charts/pie/pie_3d.h"
#include "charts/pie/pie_faces.h"
#include "charts/pie/pie_label_anchor.h"
#include "charts/pie/pie_label_text.h"
#include "charts/pie/pie_labels.h"
#include "charts/pie/pie_slice_record.h"
#include "charts/pie/pie_slice_sequence.h"
#include "platform/afx/gdi/cdc.h"
#include "render/gdi_cache_scope.h"
#include "render/hatches.h"
#include "render/image_frame.h"
#include "render/text_sizes.h"
#include "render/titles.h"
#include "vxgraphs.h"

namespace {

using namespace vx::pie;

constexpr double kDepthScale3D = 0.5;
constexpr float kThickness3D = 0.04f;
// Measuring cycles after the first, at most.
constexpr int kLastRefinement = 10;

// The values are those of m_nDataShadows, so RunPasses can take the look in use as its first pass
// and then go on to the face pass.
enum PassLook { kFacePass = VXDS_OFF, kShadowPass = VXDS_SHADOW, kWallsPass = VXDS_3D };

// m_pSliceGeometry points at the records of the call that is running.
class SliceRecords {
public:
    // Publishes the record array through the chart for the life of this object; the destructor
    // clears the pointer, so it does not outlive the array. The array must keep its size from here
    // on, since growing it would leave the pointer dangling.
    SliceRecords(PieChart& pie, size_t count) : pie_(pie), records_(count) { pie_.m_pSliceGeometry = records_.data(); }
    ~SliceRecords() { pie_.m_pSliceGeometry = nullptr; }
    // Destroying a copy would clear the chart's pointer while the first object still needs it.
    SliceRecords(const SliceRecords&) = delete;
    SliceRecords& operator=(const SliceRecords&) = delete;

    void Store(size_t i, SliceRecord record) {
        if (i < records_.size()) records_[i] = std::move(record);
    }
    // The first `count` records, those of the slices drawn.
    std::vector<SliceRecord> First(size_t count) const {
        return {records_.begin(), records_.begin() + std::ptrdiff_t(std::min(count, records_.size()))};
    }

private:
    PieChart& pie_;
    std::vector<SliceRecord> records_;
};

// Runs one DrawPie call as a small state machine. measuring_ starts true and stays so until the
// label extremes settle; a measure call then answers, while a draw call goes on, through a
// collecting_ cycle if the look has a shadow, to the drawing cycle. A cycle's slices pass from
// RunPasses through RunSliceLoop to DrawSlice.
class PieDrawing {
public:
    PieDrawing(PieChart& pie, bool bMeasure, CDC* pDC)
        : pie_(pie),
          measure_(bMeasure),
          dc_(pDC),
          look_(pie.m_nDataShadows),
          threeD_(look_ == VXDS_3D),
          ds_(threeD_ ? kDepthScale3D : 1.0),
          thickness_(int(pie.m_nLogicalHeight * kThickness3D)),
          margins_(ComputeMargins(pie.m_nLogicalWidth, pie.m_nLogicalHeight, threeD_)),
          shadow_(ComputeShadowLook(pie)),
          content_(LabelContentInUse(pie)),
          hatching_(pie.m_anHatchStyles.GetSize() > 0 && (pie.m_nViewingStyle != VXVS_COLOR || pie.m_bHatchSlices)),
          extremes_(pie.m_nLogicalWidth, pie.m_nLogicalHeight),
          records_(pie, size_t(pie.m_paSlices->GetSize()) + 1),
          faces_(pie, pDC, hatching_, !threeD_),
          solid_(pie, pDC, hatching_, thickness_, size_t(pie.m_paSlices->GetSize()) + 1) {
        // A total of zero is drawn as if it were one, so the angles stay
        // defined; the chart's own total stays as it is.
        total_ = pie.m_dTotal != 0.0 ? pie.m_dTotal : 1.0;
        // Stays zero unless subsets scroll, so LayOutBox can add it to the top without asking
        // whether a subset label is shown.
        subsetLabelHeight_ = pie.m_bScrollSubsets ? pie.m_nLabelFontHeight : 0;
        groupLineHeight_ =
            pie.m_nGroupedSlices >= 1 || pie.m_nZeroSlices >= 1 ? pie.m_nLabelFontHeight : 0;
        labelMargin_ = ClampLabelMargin(pie.m_nLabelMargin, margins_);
        if (pie.m_nCurSliceMode == VXSM_EXPLODE) BuildExplodeList();
        // Only a draw call gets labels_. A measure call leaves Run before any cycle in which
        // Drawing() is true, so the unguarded uses of labels_ are not reached there.
        if (!bMeasure) labels_.emplace(pie, pDC, content_, LabelRoom{pie.m_rcPlot, subsetLabelHeight_, groupLineHeight_});
    }

    BOOL Run() {
        vx::SelectTextColor(pie_, dc_, pie_.m_crGraphFore);
        dc_->SetBkColor(pie_.m_crGraphBack);
        dc_->SetBkMode(TRANSPARENT);
        for (;;) {
            // Emptied each cycle, so rectangles entered during an earlier one do not count in this
            // one.
            pie_.m_aOccupiedRects.RemoveAll();
            subset_ = pie_.ShownSubset();
            const RECT box = LayOutBox();
            // A measure call ends here, on the box fitted to the final extremes and before any
            // slice is painted.
            if (!measuring_ && measure_) return TooSmall(box, pie_.m_nImageWidth, pie_.m_nImageHeight) ? FALSE : TRUE;
            box_ = box;
            if (RunPasses()) return TRUE;
            if (measuring_) DecideAfterMeasuring();
        }
    }

private:
    // The box of this cycle: fitted, fixed by the pie size, a circle (or
    // the 3D ellipse), centred when the labels leave room.
    RECT LayOutBox() const {
        const int lw = pie_.m_nLogicalWidth;
        RECT start = pie_.m_rcPlot;
        if (pie_.m_nSubsets >= 2) start.top += subsetLabelHeight_;
        const BoxSpace space{start,          pie_.m_nMaxLabelWidth, pie_.m_nLabelFontHeight, subsetLabelHeight_,
                             groupLineHeight_, pie_.m_nTextWidth,   labelMargin_};
        // The first cycle has no label extremes yet and starts from an estimate; later ones fit
        // the box to what the labels needed before.
        RECT box = measuring_ && refinement_ == 0 ? FirstEstimate(space, margins_)
                                                  : FitToExtremes(space, margins_, extremes_);
        // A nonzero pie size replaces the fitted box. This has to come before KeepAspect, which
        // gives either box the proportions set by ds_.
        if (pie_.m_nPieSize != 0) box = FixedSizeBox(pie_.m_rcPlot, lw, pie_.m_nPieSize);
        box = KeepAspect(box, ds_);
        return CentreOnImage(box, pie_.m_rcPlot, pie_.m_nTextWidth, extremes_, pie_.m_nImageWidth);
    }

    // The slice passes of one cycle; true once the drawing is done.
    bool RunPasses() {
        // frame_ is not set for this box until RunSliceLoop, hence a frame built here just for its
        // centre.
        if (Drawing() && pie_.m_bScrollSubsets) labels_->DrawSubsetLabel(FrameOf(box_, 0.0, ds_).cx, subset_);
        // The flat look needs the face pass alone. The shadow and 3D looks run their own pass over
        // the slices first, so that faces and tops land on top of the shadows and walls.
        int look = look_;
        for (;;) {
            RunSliceLoop(look);
            if (measuring_) return false;
            if (threeD_) PaintSolid(look);
            if (look == kFacePass) {
                labels_->Finish(records_.First(size_t(drawn_)), subset_);
                return true;
            }
            // The shadow shapes are now gathered. Leaving before the face pass makes Run start one
            // more cycle, this time with Drawing() true.
            if (collecting_) {
                collecting_ = false;
                return false;
            }
            look = kFacePass;
        }
    }

    void DecideAfterMeasuring() {
        // A cycle on the estimated box is followed by at least one on a fitted box. With
        // kLastRefinement at 10, measuring ends after 11 cycles at the latest, even if the angles
        // keep moving.
        if (refinement_ == 0) {
            refinement_ = 1;
            RestartHorizontalExtremes();
            return;
        }
        if (refinement_ < kLastRefinement) {
            ++refinement_;
            if (ExtremeAnglesMoved()) {
                RestartHorizontalExtremes();
                return;
            }
        }
        measuring_ = false;
        // A stepped shadow is painted whole before the slices, so the slice shapes have to be
        // gathered in a cycle of their own.
        collecting_ = look_ == VXDS_SHADOW || (threeD_ && !pie_.m_b3DNoShadow);
    }

    bool ExtremeAnglesMoved() const {
        // Only the whole parts are compared, so a small shift ends the refinement: 1.2 to 1.9
        // counts as settled, 1.9 to 2.1 as moved.
        for (size_t i = 0; i < extremesAngles_.size(); ++i)
            if (int(extremes_.angle[i]) != int(extremesAngles_[i])) return true;
        return false;
    }

    void RestartHorizontalExtremes() {
        // The snapshot follows the reset, so the next comparison shows what the coming cycle
        // changed.
        extremes_.ResetHorizontal(pie_.m_nLogicalWidth);
        extremesAngles_ = extremes_.angle;
    }

    bool Drawing() const { return !measuring_ && !collecting_; }

    void RunSliceLoop(int look) {
        // Each pass walks the slices again from the beginning, so frame, angles, counters and 3D
        // records are renewed together. A leftover measured_ would pair cached label widths with
        // the wrong slices.
        frame_ = FrameOf(box_, RotationOffset(pie_.m_nRotation), ds_);
        angles_ = SliceAngleWalk();
        drawn_ = 0;
        measured_ = 0;
        solid_.Clear();
        // Painted before the first slice so that it lies under them, from the shapes the
        // collecting cycle left in faces_.
        if (Drawing() && StepsShadow(look)) faces_.DrawSteppedShadow(shadow_);
        const bool labelling = Drawing() && look == kFacePass;
        if (labelling) labels_->StartGroupText();
        SliceColors colors(pie_);
        const int last = pie_.m_paSlices->GetSize();
        WalkSlices(
            pie_,
            [&](const SkippedSlice& slice) {
                // Some skipped slices still use up a colour, so the colours of the slices after
                // them come out as if they had been drawn.
                if (slice.usesColor && !measuring_) colors.Skip();
                if (labelling) labels_->AddToGroupText(slice, pie_.SliceValue(subset_, slice.point));
            },
            [&](const SliceVisit& slice) {
                const COLORREF color = Drawing() ? colors.Next(slice) : COLORREF();
                // Positions count from 1: with four listed slices and no grouping, the one at
                // position 4 closes the circle. Once slices are grouped, only the Other slice can
                // close it.
                const bool closes = slice.other || (pie_.m_nGroupedSlices == 0 && slice.position == last);
                DrawSlice(slice, color, closes, look);
            });
    }

    bool StepsShadow(int look) const {
        return shadow_.steps > 1 && (look == kShadowPass || (look == kWallsPass && !pie_.m_b3DNoShadow));
    }

    // Works out a slice's geometry, then either widens the extremes with its label (measuring) or
    // paints or gathers it. angles_.Next must be called once a slice, in walking order, since the
    // walk carries its state from one slice to the next.
    void DrawSlice(const SliceVisit& slice, COLORREF color, bool closes, int look) {
        const float value = slice.other ? 0.0f : pie_.SliceValue(subset_, slice.point);
        const SliceAngles angles = angles_.Next(value, total_, slice.other, closes);
        NormaliseRotation(frame_, angles.middle);
        const double m = angles.middle + frame_.rot;
        const Offset explode = Exploded(slice) ? ExplodeOffset(frame_, angles.middle, margins_.explode) : Offset{};
        const LabelAnchor anchor = AnchorLabel(frame_, m, explode, margins_.base, pie_.m_nLabelFontHeight,
                                               pie_.m_nLabelFontWidth);
        const double number = LabelNumber(pie_, content_, slice.other, value, angles.unclampedSweep);
        if (measuring_) {
            UpdateExtremes(extremes_, anchor, LabelWidth(slice, number, anchor.right), pie_.m_nLabelFontHeight,
                           pie_.m_nTextWidth, m, explode);
            return;
        }
        const SliceShape shape{frame_,
                               box_,
                               angles,
                               explode,
                               color,
                               hatching_ ? int(pie_.m_anHatchStyles.GetAt(slice.point)) : 0,
                               slice.other ? VXPI_OTHER : slice.point,
                               slice.point,
                               subset_};
        if (look == kFacePass && Drawing()) {
            // The leader comes before the slice's own face, which then covers any part of the line
            // beneath it. The record goes in at drawn_ before that is incremented, so Finish finds
            // the records without gaps.
            labels_->DrawLeader(anchor);
            records_.Store(size_t(drawn_), labels_->Complete(anchor, slice, number, subset_));
        }
        PaintSlice(shape, look);
        ++drawn_;
    }

    void PaintSlice(const SliceShape& shape, int look) {
        // The 3D body is not painted slice by slice: PaintSolid draws it from these records once
        // the loop has seen all the slices.
        if (threeD_) solid_.Record(shape);
        if (collecting_) {
            // The 3D shadow starts from the foot of the body: with a thickness of 40 and a
            // vertical offset of 10 it is gathered 50 lower. The flat look gathers its shapes
            // unshifted.
            faces_.Gather(shape, threeD_ ? Offset{shadow_.offset.dx, thickness_ + shadow_.offset.dy} : Offset{});
            return;
        }
        const bool shadowPass = look == kShadowPass || (look == kWallsPass && !pie_.m_b3DNoShadow);
        // A one-step shadow is painted slice by slice, without the gathered shapes. It belongs to
        // the first pass, so it cannot fall on a neighbour's face, which is painted in the second.
        if (shadowPass && shadow_.steps == 1) faces_.DrawShadow(shape, shadow_, threeD_ ? thickness_ : 0);
        // With the drop shadow, the 3D look paints the flat faces under its sorted tops too.
        if (look == kFacePass && (!threeD_ || !pie_.m_b3DNoShadow)) faces_.DrawFace(shape);
    }

    // The 3D body after a pass's slice loop, hatches opaque throughout.
    void PaintSolid(int look) {
        if (hatching_) vx::UseHatchBackground(pie_, dc_);
        if (look == kWallsPass) solid_.DrawWalls(frame_);
        else solid_.DrawTops(frame_, box_);
        dc_->SetBkMode(TRANSPARENT);
    }

    // In explode mode the list of exploded slices decides; in the other modes the flag in the Y
    // data does. The Other slice stands for no single point and is never pulled out.
    bool Exploded(const SliceVisit& slice) const {
        if (slice.other) return false;
        if (pie_.m_nCurSliceMode == VXSM_EXPLODE)
            return pie_.m_aExplodedSlices.GetSize() > 0 && slice.point >= 0 &&
                   size_t(slice.point) < explodeList_.size() && explodeList_[size_t(slice.point)];
        return pie_.SliceExploded(slice.point);
    }

    // One flag per position of the active list, read at the point number.
    void BuildExplodeList() {
        const NCUIntArray& list = *pie_.m_paSlices;
        explodeList_.resize(size_t(list.GetSize()));
        for (int i = 0; i < list.GetSize(); ++i) explodeList_[size_t(i)] = pie_.m_aExplodedSlices.Contains(list.GetAt(i));
    }

    // The label's value part in the value font and its name part in the
    // label font, measured once a side and slice for the whole call.
    double LabelWidth(const SliceVisit& slice, double number, bool bRight) {
        // The cache is keyed by call order, so this must run exactly once a slice in each
        // measuring loop. The two sides are kept apart because the text is composed for a side; -1
        // marks a width not measured yet.
        const size_t k = size_t(measured_++);
        if (k >= labelWidths_.size()) labelWidths_.resize(k + 1, {-1, -1});
        int& width = labelWidths_[k][bRight ? 1 : 0];
        if (width < 0) {
            const LabelParts parts = ComposeLabel(pie_, content_, slice.other, slice.point, number, bRight);
            TEXTMEASURE measure{pie_.m_nLabelFontHeight, pie_.m_nLabelFontWidth, TRUE, pie_.m_bLabelFontItalic,
                                pie_.m_bLabelFontUnderline, pie_.m_strLabelFont, parts.value.c_str(), 0};
            width = vx::MeasureTextWidth(pie_, &measure);
            measure.bBold = pie_.m_bLabelFontBold;
            measure.pszText = parts.name.c_str();
            width += vx::MeasureTextWidth(pie_, &measure);
        }
        return width;
    }

    PieChart& pie_;
    const bool measure_;
    CDC* const dc_;
    // Members are initialised in the order declared here: threeD_ reads look_, ds_ and margins_
    // read threeD_, and faces_ and solid_ further down take hatching_ and thickness_. Moving one
    // above its source would make it read an unset value.
    const int look_;
    const bool threeD_;
    const double ds_;
    const int thickness_;
    const PieMargins margins_;
    const ShadowLook shadow_;
    const LabelContent content_;
    const bool hatching_;
    double total_ = 1.0;
    int subsetLabelHeight_ = 0;
    int groupLineHeight_ = 0;
    int labelMargin_ = 0;
    std::vector<bool> explodeList_;

    bool measuring_ = true;
    int refinement_ = 0;
    bool collecting_ = false;
    LabelExtremes extremes_;
    std::array<double, 4> extremesAngles_{};

    int subset_ = 1;
    RECT box_{};
    PieFrame frame_{};
    SliceAngleWalk angles_;
    int drawn_ = 0;
    int measured_ = 0;  // labels measured in this slice loop
    std::vector<std::array<int, 2>> labelWidths_;
    SliceRecords records_;
    SliceFaces faces_;
    Pie3D solid_;
    std::optional<SliceLabels> labels_;  // the draw call's
};

}  // namespace

BOOL PieChart::DrawPie(BOOL bMeasure) {
    // Emptied even for a measure call or when there is no DC, so points from an earlier drawing
    // are not left behind or added to.
    m_arcPieSlicePoints.RemoveAll();
    m_arcAuxPiePoints.RemoveAll();
    m_aLegendHotSpots.RemoveAll();
    m_aLabelHotSpots.RemoveAll();
    CDC* pDC = vx::LayerDrawingDC(*this, m_pDataDC);
    // Without a DC a measure call reports a fit, as FALSE is kept for a pie that is too small.
    if (!pDC) return TRUE;
    // Declared before the drawing so that it is destroyed after it.
    const vx::GdiCacheScope caches(*this);
    PieDrawing drawing(*this, bMeasure != FALSE, pDC);
    return drawing.Run();
}
