// The graph annotations of the 2D graphs: symbols, pointers, lines,
// shapes, polygons and texts at data coordinates, their texts placed clear
// of one another and of the labels already placed, and their hot spots.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graph2d/annot/annotation_fonts.h"
#include "graph2d/annot/annotation_shapes.h"
#include "graph2d/annot/annotation_position.h"
#include "graph2d/annot/annotation_text.h"
#include "graph2d/annot/annotation_types.h"
#include "graph2d/model/base_grph.h"
#include "graph2d/plot/plot_clips.h"
#include "platform/afx/gdi/cdc.h"
#include "render/gdi_cache_scope.h"
#include "render/image_frame.h"
#include "render/label_placement.h"
#include "render/pixel_snap.h"
#include "render/point_symbols.h"
#include "render/text_sizes.h"
#include "render/titles.h"
#include "vxgraphs.h"

namespace {

// TextOf applies this limit to each text it returns, so one annotation adds at most 254 characters
// to a text block, however long the stored text is.
constexpr size_t kMaxTextLength = 254;
// A marker and not a colour: Run compares the stored text background with it to choose between
// transparent and opaque text, so a real background of value 1 cannot be shown.
constexpr COLORREF kTransparentText = 1;

// The last two box corners met while drawing. A rectangle or ellipse that comes before any corner
// annotation uses the defaults, (0,0) to (100,100), and the reservation step starts from the same
// values. Rect() does not sort its sides, so a "first" corner to the right of the second gives
// left > right.
struct Corners {
    POINT first{0, 0}, second{100, 100};
    RECT Rect() const { return {first.x, first.y, second.x, second.y}; }
};

using vx::AroundPoint;
using vx::OrderedRect;

// The corner placement modes of the placement settings 2 to 5; 3 tries
// every corner.
int CornerMode(int placement) { return placement >= 2 && placement <= 5 ? placement + 2 : 3; }

// One annotation on its way through the steps.
struct Annotation {
    int i = 0;
    int type = 0;
    double x = 0.0, y = 0.0;
    // SetSizes may move this point to bring a symbol's tip onto it, so whatever is drawn or
    // registered afterwards uses the moved point.
    POINT at{};
    int w = 0, h = 0;
    vx::AnnotationText text;
    bool hasText = false;
    // Set once the text has a box that may be used. A placed text that is refused leaves it false,
    // and then neither the text, its pointer nor its hot spot appears.
    bool textShown = false;
    RECT textBox{};
};

// Walks the annotations by shown axis and pass, and keeps what one annotation leaves for the next:
// corners, point list, line start and text block. None of this is cleared between axes or passes.
// The line and state types run in both passes, so that shapes drawn in pass 2 find these values
// set again. The order of the annotations in the data therefore matters: a corner or line start
// has to come before the type that uses it.
class GraphAnnotationDrawing {
public:
    GraphAnnotationDrawing(BaseGrph& g, CDC* dc)
        : g_(g), dc_(dc), placer_(g), fonts_(g), twoPasses_(g.m_nLabelGrowSteps != 0) {}
    void Run();

private:
    void RunPosition(int k, int pass);
    void SelectPositionClip(int k);
    void Draw(const vx::PositionedAnnotation& a, int pass);
    bool SkippedInPass(const Annotation& an, int pass) const;
    void SelectTypePen(int type, COLORREF color);
    void SetSizes(Annotation& an);
    int TextWidth(const Annotation& an) const;
    void DrawCodedText(Annotation& an, const vx::AnnotationAxes& axes);
    void PlaceFreeText(Annotation& an);
    void DrawGeometry(Annotation& an);
    void DrawLineTo(Annotation& an);
    void DrawShape(const Annotation& an);
    void DrawPointList(const Annotation& an);
    void DrawTextBlock(const Annotation& an);
    void DrawPointer(const Annotation& an);
    void AddHotSpots(const Annotation& an, const vx::AnnotationAxes& axes);
    void AddHotSpot(const Annotation& an, const RECT& rc, const vx::AnnotationAxes& axes);
    RECT ContinuationBox(const Annotation& an, const vx::AnnotationAxes& axes) const;
    void Output(int x, int y, std::string_view text);
    void SelectFont(HFONT font);
    COLORREF ColorOf(int i) const;
    std::string_view TextOf(int i);
    bool Selected(int i) const;

    BaseGrph& g_;
    CDC* dc_;
    const vx::AnnotationPlacer placer_;
    vx::AnnotationFonts fonts_;
    // Set by Draw for each annotation before anything measures or outputs text; TextWidth,
    // DrawTextBlock and the placing methods use it without a null test.
    const vx::AnnotationFontPair* font_ = nullptr;
    const bool twoPasses_;
    // Mirrors the font held by the DC. Code that selects a font on the DC directly has to update
    // it too, or SelectFont skips a selection that is needed.
    HFONT selectedFont_{};
    std::pair<int, int> marker_{1, 1};
    int topLimit_ = 0, bottomLimit_ = 0;
    std::string scratch_, textBuffer_, block_;
    Corners corners_;
    vx::AnnotationPointList points_;
    // Empty until the first line start; DrawLineTo then treats a continuation as a start.
    std::optional<POINT> lineStart_;
    // linePosition_ is the end of the line drawn so far; segmentFrom_ is where its latest segment
    // began, which ContinuationBox needs for rotated axes.
    POINT linePosition_{}, segmentFrom_{};
};

void GraphAnnotationDrawing::Run() {
    // Has to run before the loop below: the areas of the symbols must be taken before the first
    // text looks for a free place.
    g_.ReserveGraphAnnotationAreas();
    vx::GdiCacheScope caches(g_);
    g_.GetMarkerSize(&marker_.first, &marker_.second, 0.004f);
    const HGDIOBJ oldFont = dc_->SelectObject(HGDIOBJ(fonts_.Label().Font(false)));
    selectedFont_ = fonts_.Label().Font(false);
    vx::SelectTextColor(g_, dc_, ColorOf(-1));
    if (g_.m_crAnnotationTextBack == kTransparentText) {
        dc_->SetBkMode(TRANSPARENT);
    } else {
        dc_->SetBkMode(OPAQUE);
        dc_->SetBkColor(g_.m_crAnnotationTextBack);
    }
    dc_->SetTextAlign(TA_LEFT | TA_TOP);
    g_.SelectCachedPen(dc_, PS_SOLID, 1, g_.m_crGraphFore);
    // The second pass exists because free texts give way to coded ones; with m_nLabelGrowSteps at
    // 0 everything is drawn in one pass in data order.
    for (int pass = 1; pass <= (twoPasses_ ? 2 : 1); ++pass) {
        for (int k = 0; k < g_.m_aShownAxes.GetSize(); ++k) RunPosition(k, pass);
    }
    // Undoes the narrowing by SelectPositionClip. The condition is the same as there, so a clip is
    // put back just where one was set.
    if (!g_.m_bMetaExport && !g_.m_bNoDataClip) vx::SelectClip(dc_, vx::WholePicture(g_));
    dc_->SelectObject(oldFont);
}

void GraphAnnotationDrawing::SelectPositionClip(int k) {
    // Set before the early returns, so that an unclipped export and a polar plot search for text
    // places over the height of the whole plot.
    topLimit_ = g_.m_rcPlot.top, bottomLimit_ = g_.m_rcPlot.bottom;
    if (g_.m_bMetaExport || g_.m_bNoDataClip) return;
    if (placer_.Polar()) {
        vx::SelectEllipticClip(dc_, vx::TargetPixels(g_, g_.m_rcPolarPlot));
        return;
    }
    const CRect& area = g_.m_arcAxisArea[vx::ShownPos(k)];
    vx::SelectClip(dc_, vx::TargetPixels(g_, area));
    // With several axis areas the limits shrink to this one, which keeps a free text from being
    // searched for in a neighbouring area.
    topLimit_ = area.top, bottomLimit_ = area.bottom;
}

void GraphAnnotationDrawing::RunPosition(int k, int pass) {
    SelectPositionClip(k);
    vx::ForEachAnnotationAt(g_, k, [&](const vx::PositionedAnnotation& a) { Draw(a, pass); });
}

COLORREF GraphAnnotationDrawing::ColorOf(int i) const {
    // Outside the colour style the stored colours are ignored: black is used unless the graph
    // background is 0 (black), and then white.
    if (g_.m_nViewingStyle != VXVS_COLOR) return g_.m_crGraphBack != 0 ? RGB(0, 0, 0) : RGB(255, 255, 255);
    // An index of -1 asks for the default colour, as Run does before the first annotation; an
    // empty colour array gives that default to every annotation.
    if (i < 0 || g_.m_acrGraphAnnotColor.GetSize() == 0) return g_.m_crGraphFore;
    return g_.m_acrGraphAnnotColor.GetAt(i);
}

// The annotation's text cut to the buffer's length: drag-written texts
// are not bounded.
std::string_view GraphAnnotationDrawing::TextOf(int i) {
    if (g_.m_aszGraphAnnotText.GetSize() == 0) return {};
    const std::string_view text = g_.m_aszGraphAnnotText.LabelText(i, scratch_);
    // The view returned points into textBuffer_, which the next call overwrites, so it must be
    // used up or copied before then. A text of 300 characters comes back as its first 254.
    textBuffer_.assign(text.substr(0, std::min(text.size(), kMaxTextLength)));
    return textBuffer_;
}

bool GraphAnnotationDrawing::Selected(int i) const {
    // Without a selection array every annotation gets its hot spot; with one, a zero entry leaves
    // that annotation out.
    return g_.m_anGraphAnnotHotSpot.GetSize() == 0 || g_.m_anGraphAnnotHotSpot.GetAt(i) != 0;
}

// With two passes the coded texts take their places first: a free text
// (or none) waits for pass 2, a coded one is done in pass 1; the line and
// state types run in both.
bool GraphAnnotationDrawing::SkippedInPass(const Annotation& an, int pass) const {
    if (!twoPasses_ || vx::IsAnnotationStateType(an.type)) return false;
    // In pass 1 the right side is false, so uncoded texts are skipped; in pass 2 it is true, so
    // coded ones are. Each remaining annotation is thus drawn in exactly one pass.
    return an.text.IsCoded() == (pass == 2);
}

void GraphAnnotationDrawing::Draw(const vx::PositionedAnnotation& a, int pass) {
    Annotation an;
    an.i = a.i, an.type = a.type.nType;
    an.x = vx::AnnotationX(g_, g_.m_adGraphAnnotX.GetAt(a.i));
    // A set starts the block afresh and an add extends it. Both return before the view test, so
    // block text is collected even when the annotation's point lies outside the axes.
    if (an.type == vx::kAnnotTextBlockSet) block_.clear();
    if (an.type == vx::kAnnotTextBlockSet || an.type == vx::kAnnotTextBlockAdd) {
        block_ += TextOf(a.i);
        return;
    }
    an.y = g_.m_adGraphAnnotY.GetAt(a.i);
    if (!vx::AnnotationInView(g_, a.axes, an.type, an.x, an.y, false)) return;
    const std::string_view text = TextOf(a.i);
    an.text = vx::ParseAnnotationText(text, char(g_.m_chSeparator));
    if (SkippedInPass(an, pass)) return;
    const int generation = fonts_.Generation();
    font_ = &fonts_.For(a.i);
    // A new generation forgets the remembered handle, so the font is selected again even if the
    // new handle happens to have the old one's value.
    if (fonts_.Generation() != generation) selectedFont_ = HFONT();
    SelectFont(font_->Font(false));
    const COLORREF color = ColorOf(a.i);
    if (color != g_.m_crText) vx::SelectTextColor(g_, dc_, color);
    an.hasText = !an.text.proper.empty();
    const std::optional<POINT> placed = placer_.Place(a.axes, an.x, an.y);
    // A point that cannot be placed ends the annotation here, before the corners are stored, so a
    // corner that fails leaves the previous one in use.
    if (!placed) return;
    an.at = *placed;
    SelectTypePen(an.type, color);
    // Stored before SetSizes can shift the point, as the reservation step does, so both work with
    // the same box.
    if (an.type == vx::kAnnotTopLeft) corners_.first = an.at;
    if (an.type == vx::kAnnotBottomRight) corners_.second = an.at;
    SetSizes(an);
    // A box without a text is empty: it would meet no other box, so it is
    // not placed at all.
    if (an.hasText && an.text.IsCoded()) {
        // A state type with a coded text comes by in both passes; the test keeps that text from
        // being placed and drawn twice.
        if (pass == 1) DrawCodedText(an, a.axes);
    } else if (an.hasText) {
        PlaceFreeText(an);
    }
    // Types below 1 are plain texts and the hidden point has no mark, but both can still have a
    // text.
    if (an.type >= 1 && an.type != vx::kAnnotHiddenPoint) DrawGeometry(an);
    if (!an.text.IsCoded() && an.textShown) {
        // Free text goes over the mark, whereas coded text was drawn before it. The alignment is
        // set again because a coded text leaves its own behind.
        dc_->SetTextAlign(TA_LEFT | TA_TOP);
        Output(an.textBox.left, an.textBox.top, an.text.proper);
    }
    if (g_.m_bGraphAnnotHotSpots && Selected(a.i)) AddHotSpots(an, a.axes);
}

void GraphAnnotationDrawing::SelectTypePen(int type, COLORREF color) { vx::SelectAnnotationPen(g_, dc_, type, color); }

void GraphAnnotationDrawing::SetSizes(Annotation& an) {
    std::tie(an.w, an.h) = vx::AnnotationHalfSizes(g_, an.type, marker_);
    // Moving the point here, ahead of text placement and drawing, keeps text, symbol and hot spot
    // together.
    if (g_.m_nGraphAnnotSetting) an.at = vx::TipAlignedPoint(an.type, an.at, an.w, an.h);
}

// Each selection is a record of the layer, so a font already selected is
// not selected again.
void GraphAnnotationDrawing::SelectFont(HFONT font) {
    if (font == selectedFont_) return;
    dc_->SelectObject(HGDIOBJ(font));
    selectedFont_ = font;
}

void GraphAnnotationDrawing::Output(int x, int y, std::string_view text) {
    const bool bold = font_ && font_->Style().nWeight >= vx::kWeightBold;
    const int length = int(text.size());
    // Mode 2 shadows every text and mode 1 bold ones. The shadow goes first so that the text lies
    // on top of it.
    if (g_.m_nTextShadowMode == 2 || (g_.m_nTextShadowMode == 1 && bold))
        vx::DrawTextShadow(g_, dc_, x, y, text.data(), length);
    dc_->TextOut(x, y, text.data(), length);
}

// The width of the text proper in the annotation's font.
int GraphAnnotationDrawing::TextWidth(const Annotation& an) const {
    // The measuring structure takes C strings and a view has no terminator, so the text is copied;
    // the copy has to live until MeasureTextWidth returns.
    const std::string proper(an.text.proper);
    const vx::AnnotationFontStyle& style = font_->Style();
    const TEXTMEASURE measure{font_->Height(), font_->Width(), style.bBold,        style.bItalic,
                              style.bUnderline,  style.face.c_str(), proper.c_str(), 0};
    return vx::MeasureTextWidth(g_, &measure);
}

void GraphAnnotationDrawing::DrawCodedText(Annotation& an, const vx::AnnotationAxes& axes) {
    const bool rotated = vx::IsRotatedAnnotationCode(an.text.code);
    SelectFont(font_->Font(rotated));
    const vx::CodedTextMeasures m{an.w, an.h, g_.m_fAspect, font_->Height(), font_->Width(), TextWidth(an)};
    POINT origin = an.at;
    // A prefixed text may carry its own data position. If that cannot be placed, the text falls
    // back to the annotation's own point.
    if (an.text.IsPrefixed() && an.text.position) {
        const double px = vx::AnnotationX(g_, an.text.position->x);
        origin = placer_.Place(axes, px, an.text.position->y).value_or(an.at);
    }
    const vx::CodedTextPlace place = vx::PlaceCodedText(an.text.code, origin, m);
    an.textBox = place.box;
    const bool placedAsGiven = an.text.IsPrefixed() || g_.m_nGraphAnnotPlacement == 0;
    // A refused box drops the text. Prefixed texts and placement setting 0 skip this test and
    // appear exactly where their code puts them.
    if (!placedAsGiven && !vx::PlaceLabelRect(g_, m.th, 0, &an.textBox, 0, 0, 0, 0, 0, 2)) return;
    an.textShown = true;
    dc_->SetTextAlign(place.align);
    Output(place.origin.x, place.origin.y, an.text.proper);
    // With setting 0 the box was not tested, but it is still taken as the reserved symbol areas
    // are, so that texts placed later keep clear of it.
    if (g_.m_nGraphAnnotPlacement == 0) vx::PlaceLabelRect(g_, m.th, 0, &an.textBox, 0, 0, 0, 0, 0, 1);
    SelectFont(font_->Font(false));
}

void GraphAnnotationDrawing::PlaceFreeText(Annotation& an) {
    const int tw = TextWidth(an), th = font_->Height();
    // Three quarters of the half sizes: 8 by 4 gives offsets of 6 and 3, so the text starts
    // slightly inside the symbol's box.
    const int dx = int(0.75 * an.w), dy = int(0.75 * an.h);
    if (g_.m_nGraphAnnotPlacement != 0) {
        // Setting 4 gives corner mode 6, while setting 1 or anything above 5 gives mode 3. A
        // refusal hides the text.
        const BOOL accepted = vx::PlaceLabelRect(g_, th, 0, &an.textBox, an.at.x, an.at.y, dx, dy, tw,
                                                 CornerMode(g_.m_nGraphAnnotPlacement));
        an.textShown = accepted;
        return;
    }
    constexpr int kSearch = 0, kRegisteredUntested = 8, kUnregistered = 99;
    // Growth steps below 1 come first and give 99 for every type. Otherwise a bare text (type 0)
    // gets 8, and an annotation with a mark gets 0.
    const int mode = g_.m_nLabelGrowSteps < 1           ? kUnregistered
                     : an.type == vx::kAnnotNone ? kRegisteredUntested
                                                 : kSearch;
    vx::PlaceLabelAtAngle(g_, th, 0, &an.textBox, an.at.x, an.at.y, dx, dy, tw, mode, topLimit_, bottomLimit_);
    // Unlike the corner placement above, the call's outcome is not consulted, so the text is shown
    // wherever it ended up.
    an.textShown = true;
}

void GraphAnnotationDrawing::DrawGeometry(Annotation& an) {
    const int type = an.type;
    if (type == vx::kAnnotPointer) return DrawPointer(an);
    if (vx::StartsAnnotationLine(type)) {
        dc_->MoveTo(an.at.x, an.at.y);
        // Both points begin together; lineStart_ then stays while linePosition_ follows each
        // continuation.
        lineStart_ = linePosition_ = an.at;
        return;
    }
    if (type == vx::kAnnotLineTo) return DrawLineTo(an);
    if (type == vx::kAnnotTopLeft || type == vx::kAnnotBottomRight) return;
    if (type >= vx::kAnnotRectangle && type <= vx::kAnnotLastEllipse) return DrawShape(an);
    if (type >= vx::kAnnotPolyStart && type <= vx::kAnnotLastPolyline) return DrawPointList(an);
    if (type == vx::kAnnotTextBlock) return DrawTextBlock(an);
    if (type == vx::kAnnotDash || type == vx::kAnnotDot) {
        // Dash and dot pass their type directly as the symbol code and keep their unsnapped sizes.
        vx::DrawPointSymbol(g_, type, dc_, an.at.x, an.at.y, an.w, an.h, ColorOf(an.i), FALSE);
        return;
    }
    // Snapping works on copies, so the hot spot still uses the annotation's own half sizes.
    int w = an.w, h = an.h;
    vx::SnapSizeToPixels(g_, &w, &h);
    vx::DrawPointSymbol(g_, vx::AnnotationSymbolCode(type), dc_, an.at.x, an.at.y, w, h, ColorOf(an.i), TRUE);
}

void GraphAnnotationDrawing::DrawPointer(const Annotation& an) {
    if (an.textShown) vx::DrawAnnotationPointer(g_, dc_, an.textBox, an.at, ColorOf(an.i));
}

// A continuation whose segment would run wholly beside the plot starts the
// line again at its point, as does one without a line started before it.
void GraphAnnotationDrawing::DrawLineTo(Annotation& an) {
    const RECT& plot = g_.m_rcPlot;
    // The comparison is with the point where the line started. With the plot's left edge at 50, a
    // start at x 20 and a continuation at 30, nothing is drawn and the line starts again at 30.
    const bool besidePlot = lineStart_ && ((an.at.x < plot.left && lineStart_->x < plot.left) ||
                                           (an.at.x > plot.right && lineStart_->x > plot.right));
    if (!lineStart_ || besidePlot) {
        dc_->MoveTo(an.at.x, an.at.y);
        lineStart_ = linePosition_ = an.at;
        // The changed type makes AddHotSpots mark the point instead of a segment that was not
        // drawn.
        an.type = vx::kAnnotLineStart;
        return;
    }
    dc_->LineTo(an.at.x, an.at.y);
    segmentFrom_ = linePosition_;
    linePosition_ = an.at;
}

void GraphAnnotationDrawing::DrawShape(const Annotation& an) {
    vx::DrawAnnotationBox(dc_, an.type, corners_.Rect(), g_.m_rcPlot, an.w, an.h);
}

void GraphAnnotationDrawing::DrawPointList(const Annotation& an) { points_.Step(dc_, an.type, an.at); }

// Every line of the block, one text height below the last; the block stays
// whole for the text blocks after this one.
void GraphAnnotationDrawing::DrawTextBlock(const Annotation& an) {
    int y = an.at.y;
    size_t start = 0;
    // The test is <= so that an empty rest still ends cleanly. For "A\nB" (size 3) start goes 0,
    // 2, 4 and the loop ends. An empty line outputs nothing but still moves y down by one height.
    while (start <= block_.size()) {
        size_t end = block_.find('\n', start);
        if (end == std::string::npos) end = block_.size();
        const std::string_view line(block_.data() + start, end - start);
        if (!line.empty()) Output(an.at.x, y, line);
        y += font_->Height();
        start = end + 1;
    }
}

void GraphAnnotationDrawing::AddHotSpot(const Annotation& an, const RECT& rc, const vx::AnnotationAxes& axes) {
    RECT inArea;
    // IntersectRect needs ordered sides, and both the corner and the continuation boxes can arrive
    // reversed. A spot wholly outside its axis area is dropped.
    const RECT ordered = OrderedRect(rc);
    if (!::IntersectRect(&inArea, &ordered, &g_.m_arcAxisArea[axes.pos])) return;
    g_.m_aHotSpots.Add(inArea.left, inArea.top, inArea.right, inArea.bottom, VXHS_ANNOTATION, an.i, 0);
}

void GraphAnnotationDrawing::AddHotSpots(const Annotation& an, const vx::AnnotationAxes& axes) {
    const int t = an.type, w = an.w, h = an.h;
    const RECT c = corners_.Rect();
    if (t < 1 || t == vx::kAnnotPointer || t == vx::kAnnotHiddenPoint) {
        if (an.textShown) AddHotSpot(an, an.textBox, axes);
    } else if (t >= vx::kAnnotRectangle && t < vx::kAnnotEllipse) {
        // The corners get a spot each, not the interior: a box from (100,50) to (200,90) answers
        // around its four corner points.
        for (const POINT p : {POINT{c.left, c.top}, POINT{c.right, c.top}, POINT{c.right, c.bottom},
                              POINT{c.left, c.bottom}})
            AddHotSpot(an, AroundPoint(p, w, h), axes);
    } else if (t >= vx::kAnnotEllipse && t <= vx::kAnnotLastEllipse) {
        // An ellipse does not touch its box corners, so its spots lie at the middle of each side;
        // for left 100 and right 200, mx is 150.
        const int mx = (c.left + c.right) / 2, my = (c.top + c.bottom) / 2;
        for (const POINT p : {POINT{mx, c.top}, POINT{c.right, my}, POINT{mx, c.bottom}, POINT{c.left, my}})
            AddHotSpot(an, AroundPoint(p, w, h), axes);
    } else if (t == vx::kAnnotLineTo) {
        AddHotSpot(an, ContinuationBox(an, axes), axes);
    } else if ((t >= 1 && t <= 36) || (t >= vx::kAnnotLineStart && t < vx::kAnnotLineTo) ||
               (t >= vx::kAnnotDash && t <= vx::kAnnotLastPolyline) || (t >= vx::kAnnotWideLineStart && t <= 89) ||
               (t >= vx::kFirstArrow && t <= vx::kLastArrow)) {
        AddHotSpot(an, AroundPoint(an.at, w, h), axes);
    }
}

// Along a horizontal or vertical segment from the previous annotation, else
// around the point; with rotated axes over the drawn segment.
RECT GraphAnnotationDrawing::ContinuationBox(const Annotation& an, const vx::AnnotationAxes& axes) const {
    const int w = an.w, h = an.h;
    if (an.i == 0 || placer_.Polar()) return AroundPoint(an.at, w, h);
    // The neighbour is the previous entry of the data arrays, whatever its type.
    const double px = vx::AnnotationX(g_, g_.m_adGraphAnnotX.GetAt(an.i - 1)), py = g_.m_adGraphAnnotY.GetAt(an.i - 1);
    const bool xDiffers = px != an.x, yDiffers = py != an.y;
    if (xDiffers && yDiffers) return AroundPoint(an.at, w, h);
    if (g_.m_bAxesRotated) {
        // Uses the pixels of the segment as drawn, widened on every side by the half sizes.
        const RECT span = OrderedRect({segmentFrom_.x, segmentFrom_.y, an.at.x, an.at.y});
        return {span.left - w, span.top - h, span.right + w, span.bottom + h};
    }
    const POINT prev = placer_.PlaceUpright(axes, px, py);
    // With a previous x of 100, a point at (180,60) and h of 4, the box is 100 to 180 by 56 to 64.
    // The caller sorts the sides if the line runs leftwards.
    if (xDiffers) return {prev.x, an.at.y - h, an.at.x, an.at.y + h};
    return {an.at.x - w, prev.y, an.at.x + w, an.at.y};
}

}  // namespace

void BaseGrph::DrawGraphAnnotations() {
    // Without a DC for the layer, or on a histogram, no annotation is drawn and no area is
    // reserved.
    CDC* dc = vx::LayerDrawingDC(*this, m_pDataDC);
    if (!dc || m_bHistogram) return;
    GraphAnnotationDrawing(*this, dc).Run();
}
