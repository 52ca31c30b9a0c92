// The 3D chart's graph annotations: each point mapped into the cube, turned
// and projected like the data, then its symbol, line, box, polygon, text or
// text block drawn flat on the screen around it, coded texts at their given
// place and the others clear of what is taken, with their hot spots.  The
// type table, the coded-text places and the fonts are the 2D graphs'.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "charts/graph3d/sgraph3d.h"
#include "graph2d/annot/annotation_fonts.h"
#include "graph2d/annot/annotation_shapes.h"
#include "graph2d/annot/annotation_position.h"
#include "graph2d/annot/annotation_text.h"
#include "graph2d/annot/annotation_types.h"
#include "graph2d/plot/aspect_extents.h"
#include "platform/afx/gdi/cdc.h"
#include "render/gdi_cache_scope.h"
#include "render/label_placement.h"
#include "render/pixel_snap.h"
#include "render/point_symbols.h"
#include "render/text_sizes.h"
#include "render/titles.h"

namespace {

// Walks the chart's annotation list and draws each entry flat around its projected screen point.
// DrawGraphAnnotations decides whether the pass runs and hands it to a SurfaceAnnotations object,
// which lives for that one call. Its Run reserves the annotations' areas first, then sends the
// entries through Draw, in one walk or two, where text is placed, the shape drawn and the hot spot
// added. Box corners, the last line point, the point list and the text block carry over from entry
// to entry, so the order of the list matters. Projection goes through the chart's current-point
// members.
constexpr int kHiddenFrom = 30000;
constexpr size_t kMaxTextLength = 255;
// A text back colour of this value selects the transparent background mode and is not used as a
// colour.
constexpr COLORREF kTransparentText = 1;
constexpr int kLastSymbolType = 36;
constexpr int kLastWideLine = 89;

// Line points, box corners and point-list starts are drawn in both walks.
bool LineLike(int type) {
    return (type >= vx::kAnnotLineStart && type <= vx::kAnnotBottomRight) || type == vx::kAnnotPolyStart ||
           type == vx::kAnnotPolyPoint || (type >= vx::kAnnotWideLineStart && type <= vx::kAnnotLastLineStart);
}

// The first range stops short of kAnnotLineTo, because that type ends a segment and goes to
// DrawLineTo.
bool StartsLine(int type) {
    return (type >= vx::kAnnotLineStart && type < vx::kAnnotLineTo) ||
           (type >= vx::kAnnotWideLineStart && type <= kLastWideLine);
}

bool HasSquareHotSpot(int t) {
    return (t >= 1 && t <= kLastSymbolType) || (t >= vx::kAnnotLineStart && t <= vx::kAnnotLineTo) ||
           (t >= vx::kAnnotDash && t <= vx::kAnnotLastPolyline) || (t >= vx::kAnnotWideLineStart && t <= kLastWideLine) ||
           (t >= vx::kFirstArrow && t <= vx::kLastArrow);
}

}  // namespace

// Types from kAnnotLineStart up pass whatever their values, so a line or box keeps its shape when
// one of its points lies outside the axis ranges. The types below need x and y in view; z is not
// compared.
bool SGraph3D::AnnotationVisible(int nType, double x, double y) const {
    // The 3D chart's axes are linear: no logarithm is compared.
    return nType >= vx::kAnnotLineStart ||
           (vx::AnnotationValueInView(x, m_dXMin, m_dXMax, false, true) &&
            vx::AnnotationValueInView(y, m_dYMin, m_dYMax, false, true));
}

// Overwrites the chart's current data point and its screen position, so a caller must not count on
// either surviving the call.
POINT SGraph3D::AnnotationPoint(int i) {
    m_dPointX = m_adGraphAnnotX.GetAt(i);
    m_dPointY = m_adGraphAnnotY.GetAt(i);
    m_dPointZ = m_adAnnotationZ.GetAt(i);
    ProjectDataPoint(TRUE);
    return {m_nPointScreenX, m_nPointScreenY};
}

// Must run before any text is placed, as the free texts are to keep clear of these areas. It
// applies the same type limit and visibility test as Draw.
void SGraph3D::ReserveAnnotationAreas() {
    // The annotation size is a percentage of the text height, cut to a whole number: height 120 at
    // size 75 gives 90.
    const int height = int(float(m_nTextHeight) * float(m_nGraphAnnotTextSize) / 100.0f);
    POINT first{0, 0}, second{100, 100};
    for (int i = 0; i < m_adGraphAnnotX.GetSize(); ++i) {
        const int type = int(m_anGraphAnnotType.GetAt(i));
        if (type >= kHiddenFrom || !AnnotationVisible(type, m_adGraphAnnotX.GetAt(i), m_adGraphAnnotY.GetAt(i)))
            continue;
        const POINT at = AnnotationPoint(i);
        // Corners are taken over before the rectangle is asked for, so a box uses the corners that
        // precede it in the list. Until then the starting values stand, the same ones as in
        // SurfaceAnnotations.
        if (type == vx::kAnnotTopLeft) first = at;
        if (type == vx::kAnnotBottomRight) second = at;
        std::optional<RECT> rc = vx::ReservedAnnotationRect(type, at, vx::ReservedHalfSizes(*this, type), first, second);
        if (rc) vx::PlaceLabelRect(*this, height, 0, &*rc, 0, 0, 0, 0, 0, 1);
    }
}

namespace {

// One annotation on its way through the steps.
struct Annotation {
    int i = 0, type = 0;
    POINT at{};
    // Half sizes in screen units; HalfSizes keeps the size it works from at 1 or more.
    int w = 1, h = 1;
    vx::AnnotationText text;
    // textShown says that textBox has been filled, which the pointer's hot spot depends on.
    bool hasText = false, textShown = false;
    RECT textBox{};
};

class SurfaceAnnotations {
public:
    SurfaceAnnotations(SGraph3D& chart, CDC* dc)
        : c_(chart), dc_(dc), fonts_(chart, vx::LabelAnnotationFont(chart)), twoWalks_(chart.m_nLabelGrowSteps != 0) {}

    void Run() {
        c_.ReserveAnnotationAreas();
        const vx::GdiCacheScope caches(c_);
        const HGDIOBJ oldFont = dc_->SelectObject(HGDIOBJ(fonts_.Font(false)));
        vx::SelectTextColor(c_, dc_, ColorOf(-1));
        if (c_.m_crAnnotationTextBack == kTransparentText) {
            dc_->SetBkMode(TRANSPARENT);
        } else {
            dc_->SetBkMode(OPAQUE);
            dc_->SetBkColor(c_.m_crAnnotationTextBack);
        }
        dc_->SetTextAlign(TA_LEFT | TA_TOP);
        c_.SelectCachedPen(dc_, PS_SOLID, 1, c_.m_crGraphFore);
        // With two walks, coded texts go down in the first and the other entries follow in the
        // second, so free texts are placed when the fixed ones have already taken their room. With
        // one walk everything is drawn in list order.
        for (int walk = 1; walk <= (twoWalks_ ? 2 : 1); ++walk)
            for (int i = 0; i < c_.m_adGraphAnnotX.GetSize(); ++i) Draw(i, walk);
        dc_->SelectObject(oldFont);
    }

private:
    COLORREF ColorOf(int i) const {
        // Outside the colour style the annotation's own colour is ignored: a background of 0 gives
        // white, any other gives black.
        if (c_.m_nViewingStyle != VXVS_COLOR) return c_.m_crGraphBack != 0 ? RGB(0, 0, 0) : RGB(255, 255, 255);
        // Index -1 asks for the default colour, which also serves when the host gave no colours.
        if (i < 0 || c_.m_acrGraphAnnotColor.GetSize() == 0) return c_.m_crGraphFore;
        return c_.m_acrGraphAnnotColor.GetAt(i);
    }

    // The host's text, cut at the length the annotations show.
    std::string_view TextOf(int i) {
        if (c_.m_aszGraphAnnotText.GetSize() == 0) return {};
        const std::string_view text = c_.m_aszGraphAnnotText.LabelText(i, scratch_);
        // The result is a view into text_, so the next call overwrites it. A text of 300
        // characters comes back as its first 255.
        text_.assign(text.substr(0, std::min(text.size(), kMaxTextLength)));
        return text_;
    }

    void Draw(int i, int walk) {
        Annotation an;
        an.i = i;
        an.type = int(c_.m_anGraphAnnotType.GetAt(i));
        if (an.type >= kHiddenFrom) return;
        // A set entry empties the block and an add entry appends to it: set "A" then add "B"
        // leaves "AB" for the next text block entry. Both return before the visibility test, so
        // their position plays no part.
        if (an.type == vx::kAnnotTextBlockSet) block_.clear();
        if (an.type == vx::kAnnotTextBlockSet || an.type == vx::kAnnotTextBlockAdd) {
            block_ += TextOf(i);
            return;
        }
        if (!c_.AnnotationVisible(an.type, c_.m_adGraphAnnotX.GetAt(i), c_.m_adGraphAnnotY.GetAt(i))) return;
        an.text = vx::ParseAnnotationText(TextOf(i), char(c_.m_chSeparator));
        an.hasText = !an.text.proper.empty();
        // Line-like entries pass in both walks because they leave the pen position and corners
        // that later entries of the same walk build on. After the first walk those members hold
        // the last values of the list.
        if (twoWalks_ && !LineLike(an.type) && an.text.IsCoded() != (walk == 1)) return;
        const COLORREF color = ColorOf(i);
        vx::SelectTextColor(c_, dc_, color);
        an.at = c_.AnnotationPoint(i);
        vx::SelectAnnotationPen(c_, dc_, an.type, color);
        if (an.type == vx::kAnnotTopLeft) first_ = an.at;
        if (an.type == vx::kAnnotBottomRight) second_ = an.at;
        std::tie(an.w, an.h) = HalfSizes(an.type);
        if (an.hasText && an.text.IsCoded()) {
            if (walk == 1) DrawCodedText(an);
        } else if (an.hasText) {
            // Finds the box without drawing the text. The pointer shape needs the box, and the
            // text goes out after the shape so that it lies on top.
            PlaceFreeText(an);
        }
        if (an.type >= 1 && an.type != vx::kAnnotHiddenPoint) DrawShape(an);
        if (an.hasText && !an.text.IsCoded()) {
            dc_->SetTextAlign(TA_LEFT | TA_TOP);
            Output(an.textBox.left, an.textBox.top, an.text.proper);
        }
        // An empty flag array gives every annotation a hot spot; otherwise a zero flag leaves its
        // entry out.
        if (c_.m_bGraphAnnotHotSpots && (c_.m_anGraphAnnotHotSpot.GetSize() == 0 || c_.m_anGraphAnnotHotSpot.GetAt(i) != 0))
            AddHotSpot(an);
    }

    // Up to the pointer by the type's own size; every type after it as
    // large as the smallest symbols.
    std::pair<int, int> HalfSizes(int type) const {
        if (type <= vx::kAnnotPointer) {
            const auto [w, h] = vx::AnnotationHalfSizes(c_, type, {1, 1});
            return {std::max(w, 1), std::max(h, 1)};
        }
        // Half of one percent of the logical width times the size factor: width 5000 at factor 1
        // gives 25, and a result that truncates to 0 is raised to 1.
        const int s = std::max(int(0.005 * double(c_.m_nLogicalWidth) * c_.m_dGraphAnnotSize), 1);
        return vx::AspectExtents(s, c_.m_fAspect);
    }

    int TextWidth(std::string_view text) const {
        // The measure keeps a bare pointer to a terminated string, so this copy has to outlive the
        // measuring call.
        const std::string proper(text);
        const TEXTMEASURE measure{fonts_.Height(), fonts_.Width(), FALSE, FALSE, FALSE,
                                  c_.m_strLabelFont.GetString(), proper.c_str(), 0};
        return vx::MeasureTextWidth(c_, &measure);
    }

    void Output(int x, int y, std::string_view text) {
        const int length = int(text.size());
        if (vx::ShadowsLabelText(c_)) vx::DrawTextShadow(c_, dc_, x, y, text.data(), length);
        dc_->TextOut(x, y, text.data(), length);
    }

    // The codes of the 2D graphs' position prefixes stand for no place here.
    void DrawCodedText(Annotation& an) {
        const char code = an.text.IsPrefixed() ? '\0' : an.text.code;
        const bool turned = code != '\0' && vx::IsRotatedAnnotationCode(code);
        // The turned font is put back to the upright one at the end, since the texts that follow
        // rely on it being selected.
        dc_->SelectObject(HGDIOBJ(fonts_.Font(turned)));
        const vx::CodedTextMeasures m{an.w, an.h, c_.m_fAspect, fonts_.Height(), fonts_.Width(), TextWidth(an.text.proper)};
        const vx::CodedTextPlace place = vx::PlaceCodedText(code, an.at, m);
        an.textBox = place.box;
        an.textShown = true;
        dc_->SetTextAlign(place.align);
        Output(place.origin.x, place.origin.y, an.text.proper);
        // Registers the box with three quarters of the half sizes around the point, so a half
        // width of 25 is passed as 18.
        vx::PlaceLabelRect(c_, m.th, m.fw, &an.textBox, an.at.x, an.at.y, int(0.75 * an.w), int(0.75 * an.h), m.tw, 1);
        dc_->SelectObject(HGDIOBJ(fonts_.Font(false)));
        dc_->SetTextAlign(TA_LEFT | TA_TOP);
    }

    void PlaceFreeText(Annotation& an) {
        constexpr int kSearch = 0, kRegisteredUntested = 8, kUnregistered = 99;
        // A step count below 1 decides first, whatever the type; the type matters only when label
        // growing is on.
        const int mode = c_.m_nLabelGrowSteps < 1          ? kUnregistered
                         : an.type == vx::kAnnotNone ? kRegisteredUntested
                                                     : kSearch;
        dc_->SetTextAlign(TA_LEFT | TA_TOP);
        vx::PlaceLabelAtAngle(c_, fonts_.Height(), fonts_.Width(), &an.textBox, an.at.x, an.at.y, int(0.75 * an.w),
                              int(0.75 * an.h), TextWidth(an.text.proper), mode, c_.m_rcPlot.top, c_.m_rcPlot.bottom);
        an.textShown = true;
    }

    void DrawShape(const Annotation& an) {
        const int type = an.type;
        // Needs the text box, so the text must be placed by now. A pointer without text goes on to
        // the tests below.
        if (type == vx::kAnnotPointer && an.hasText)
            return vx::DrawAnnotationPointer(c_, dc_, an.textBox, an.at, ColorOf(an.i));
        if (StartsLine(type)) {
            dc_->MoveTo(an.at.x, an.at.y);
            linePoint_ = an.at;
            return;
        }
        if (type == vx::kAnnotLineTo) return DrawLineTo(an);
        if (type == vx::kAnnotTopLeft || type == vx::kAnnotBottomRight) return;
        if (type >= vx::kAnnotRectangle && type <= vx::kAnnotLastEllipse)
            return vx::DrawAnnotationBox(dc_, type, RECT{first_.x, first_.y, second_.x, second_.y}, c_.m_rcPlot, an.w, an.h);
        if (type >= vx::kAnnotPolyStart && type <= vx::kAnnotLastPolyline) return points_.Step(dc_, type, an.at);
        if (type == vx::kAnnotTextBlock) return DrawTextBlock(an);
        if (type == vx::kAnnotDash || type == vx::kAnnotDot) {
            vx::DrawPointSymbol(c_, type, dc_, an.at.x, an.at.y, an.w, an.h, ColorOf(an.i), FALSE);
            return;
        }
        // Snapped copies are used for the symbol; the hot spot is built later from the unsnapped
        // sizes.
        int w = an.w, h = an.h;
        vx::SnapSizeToPixels(c_, &w, &h);
        vx::DrawPointSymbol(c_, vx::AnnotationSymbolCode(type), dc_, an.at.x, an.at.y, w, h, ColorOf(an.i), TRUE);
    }

    // A segment that would run wholly beside the graph area starts the line
    // again at its point.
    void DrawLineTo(const Annotation& an) {
        const RECT& plot = c_.m_rcPlot;
        // With the plot's left edge at 500, going from x 300 to 400 only moves the pen, while 300
        // to 600 is drawn. Height is not tested.
        const bool beside = (an.at.x < plot.left && linePoint_.x < plot.left) ||
                            (an.at.x > plot.right && linePoint_.x > plot.right);
        if (beside)
            dc_->MoveTo(an.at.x, an.at.y);
        else
            dc_->LineTo(an.at.x, an.at.y);
        // Kept in step with the pen in both cases, because the next segment is tested against this
        // point.
        linePoint_ = an.at;
    }

    // Line by line, one text height apart; the block itself stays whole.
    void DrawTextBlock(const Annotation& an) {
        int y = an.at.y;
        // Empty lines keep their row: "a\n\nb" puts b two text heights below a. The bound includes
        // the size, so an empty block still makes one pass with an empty line.
        for (size_t start = 0; start <= block_.size();) {
            size_t end = block_.find('\n', start);
            if (end == std::string::npos) end = block_.size();
            Output(an.at.x, y, std::string_view(block_).substr(start, end - start));
            y += fonts_.Height();
            start = end + 1;
        }
    }

    void AddHotSpot(const Annotation& an) {
        std::optional<RECT> spot;
        // A pointer answers on its text box, and without shown text it gets no hot spot. The other
        // types in the list answer around their point.
        if (an.type == vx::kAnnotPointer && an.textShown) spot = vx::OrderedRect(an.textBox);
        else if (an.type != vx::kAnnotPointer && HasSquareHotSpot(an.type)) spot = vx::AroundPoint(an.at, an.w, an.h);
        if (!spot || spot->right < c_.m_rcPlot.left || spot->left > c_.m_rcPlot.right) return;
        c_.m_aHotSpots.Add(spot->left, spot->top, spot->right, spot->bottom, VXHS_ANNOTATION, an.i, 0);
    }

    SGraph3D& c_;
    CDC* dc_;
    const vx::AnnotationFontPair fonts_;
    const bool twoWalks_;
    std::string scratch_, text_, block_;
    // Corners in the order the list gave them, not sorted into left and right or top and bottom.
    POINT first_{0, 0}, second_{100, 100};
    POINT linePoint_{};
    vx::AnnotationPointList points_;
};

}  // namespace

void SGraph3D::DrawGraphAnnotations() {
    // Any one of these conditions is enough; a shaded style in full detail without the flag gets
    // no annotations from here.
    const bool draws = m_bAnnotationsOverSurface || m_nPolyMode == VXPD_SCATTER || m_nCurPlotStyle <= VXPS_WIREFRAME ||
                       LowDetail();
    CDC* pDC = ChartDC();
    if (!draws || !pDC) return;
    SurfaceAnnotations(*this, pDC).Run();
}
