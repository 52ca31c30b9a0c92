/*
 * Turns the chart's annotation font fields into styles and owns the GDI fonts made from them. A
 * style starts as the label font and takes over whatever annotation i sets; a pair then makes one
 * upright and one turned font from it and deletes both at its end. AnnotationFonts keeps the label
 * pair for its whole life and at most one custom pair, so a reference returned by For lasts only
 * until a later call replaces that pair.
 */
#include "graph2d/annot/annotation_fonts.h"

#include "frame/rbase_ent_fields.h"
#include "render/text_sizes.h"

namespace vx {

namespace {

constexpr int kTurned = 900;
constexpr int kDraftQuality = 1;

// The result is truncated: base 200 at text size 75 and factor 1.5 gives 225.
int Scaled(int base, const RBaseEntFields& chart, float factor) {
    return int(float(base) * float(chart.m_nGraphAnnotTextSize) / 100.0f * factor);
}

// A list shorter than the annotations is normal: with two flags, annotation 2 takes the fallback.
bool FlagOr(const NCUIntArray& flags, int i, bool fallback) {
    return i < flags.GetSize() ? flags.GetAt(i) != 0 : fallback;
}

HFONT MakeFont(const RBaseEntFields& chart, const AnnotationFontStyle& style, int height, int width, int escapement) {
    return CreateChartFont(chart, height, width, escapement, escapement, style.nWeight, style.bItalic, style.bUnderline,
                           FALSE, chart.m_nCharSet, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, kDraftQuality,
                           FF_ROMAN, style.face.c_str());
}

}  // namespace

AnnotationFontStyle LabelAnnotationFont(const RBaseEntFields& chart) {
    return {std::string(chart.m_strLabelFont.GetString()), 1.0f, chart.m_bLabelFontBold != 0,
            chart.m_bLabelFontItalic != 0, chart.m_bLabelFontUnderline != 0, LabelFontWeight(chart)};
}

AnnotationFontStyle OwnAnnotationFont(const RBaseEntFields& chart, int i) {
    const AnnotationFontStyle label = LabelAnnotationFont(chart);
    AnnotationFontStyle own = label;
    const CString face = chart.m_aszGraphAnnotFont.GetAt(i);
    if (!face.IsEmpty()) own.face = face.GetString();
    const float factor = chart.m_afGraphAnnotTextSize.GetAt(i);
    own.fFactor = factor > 0.0f ? factor : 1.0f;
    own.bBold = FlagOr(chart.m_anGraphAnnotBold, i, label.bBold);
    own.bItalic = FlagOr(chart.m_anGraphAnnotItalic, i, label.bItalic);
    own.bUnderline = FlagOr(chart.m_anGraphAnnotUnderline, i, label.bUnderline);
    // SameAs ignores the weight, so a style equal to the label's uses the label pair and its
    // LabelFontWeight, not this value.
    own.nWeight = own.bBold ? kWeightBold : kWeightNormal;
    return own;
}

bool HasOwnAnnotationFonts(const RBaseEntFields& chart) {
    return chart.m_aszGraphAnnotFont.GetSize() || chart.m_afGraphAnnotTextSize.GetSize() ||
           chart.m_anGraphAnnotBold.GetSize() || chart.m_anGraphAnnotItalic.GetSize() ||
           chart.m_anGraphAnnotUnderline.GetSize();
}

// height_ and width_ must stay declared before the two handles, because members are initialised in
// declaration order and the fonts are made from them.
AnnotationFontPair::AnnotationFontPair(const RBaseEntFields& chart, const AnnotationFontStyle& style)
    : style_(style),
      height_(Scaled(chart.m_nTextHeight, chart, style.fFactor)),
      width_(Scaled(chart.m_nTextWidth, chart, style.fFactor)),
      upright_(MakeFont(chart, style, height_, width_, 0)),
      turned_(MakeFont(chart, style, height_, width_, kTurned)) {}

AnnotationFontPair::~AnnotationFontPair() {
    if (upright_) DeleteObject(upright_);
    if (turned_) DeleteObject(turned_);
}

// The chart is held by reference and must outlive this object; own_ is read once, here.
AnnotationFonts::AnnotationFonts(const RBaseEntFields& chart)
    : chart_(chart), own_(HasOwnAnnotationFonts(chart)), label_(chart, LabelAnnotationFont(chart)) {}

const AnnotationFontPair& AnnotationFonts::For(int i) {
    if (!own_) return label_;
    const AnnotationFontStyle style = OwnAnnotationFont(chart_, i);
    if (style.SameAs(label_.Style())) return label_;
    if (!custom_ || !custom_->Style().SameAs(style)) {
        // The old fonts are deleted before new ones are made, so they must no longer be selected
        // into a device context.
        custom_.reset();
        custom_ = std::make_unique<AnnotationFontPair>(chart_, style);
        ++generation_;
    }
    return *custom_;
}

}  // namespace vx
