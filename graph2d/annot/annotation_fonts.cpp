#include "graph2d/annot/annotation_fonts.h"

#include "frame/rbase_ent_fields.h"
#include "render/text_sizes.h"

namespace vx {

namespace {

constexpr int kTurned = 900;
constexpr int kDraftQuality = 1;

int Scaled(int base, const RBaseEntFields& chart, float factor) {
    return int(float(base) * float(chart.m_nGraphAnnotTextSize) / 100.0f * factor);
}

bool FlagOr(const NCUIntArray& flags, int i, bool fallback) {
    return i < flags.GetSize() ? flags.GetAt(i) != 0 : fallback;
}

HFONT MakeFont(const RBaseEntFields& chart, const AnnotationFontSpec& spec, int height, int width, int escapement) {
    return CreateChartFont(chart, height, width, escapement, escapement, spec.nWeight, spec.bItalic, spec.bUnderline,
                           FALSE, chart.m_nCharSet, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, kDraftQuality,
                           FF_ROMAN, spec.face.c_str());
}

}  // namespace

AnnotationFontSpec LabelAnnotationFont(const RBaseEntFields& chart) {
    return {std::string(chart.m_strLabelFont.GetString()), 1.0f, chart.m_bLabelFontBold != 0,
            chart.m_bLabelFontItalic != 0, chart.m_bLabelFontUnderline != 0, LabelFontWeight(chart)};
}

AnnotationFontSpec OwnAnnotationFont(const RBaseEntFields& chart, int i) {
    const AnnotationFontSpec label = LabelAnnotationFont(chart);
    AnnotationFontSpec own = label;
    const CString face = chart.m_aszGraphAnnotFont.GetAt(i);
    if (!face.IsEmpty()) own.face = face.GetString();
    const float factor = chart.m_afGraphAnnotTextSize.GetAt(i);
    own.fFactor = factor > 0.0f ? factor : 1.0f;
    own.bBold = FlagOr(chart.m_anGraphAnnotBold, i, label.bBold);
    own.bItalic = FlagOr(chart.m_anGraphAnnotItalic, i, label.bItalic);
    own.bUnderline = FlagOr(chart.m_anGraphAnnotUnderline, i, label.bUnderline);
    own.nWeight = own.bBold ? kWeightBold : kWeightNormal;
    return own;
}

bool HasOwnAnnotationFonts(const RBaseEntFields& chart) {
    return chart.m_aszGraphAnnotFont.GetSize() || chart.m_afGraphAnnotTextSize.GetSize() ||
           chart.m_anGraphAnnotBold.GetSize() || chart.m_anGraphAnnotItalic.GetSize() ||
           chart.m_anGraphAnnotUnderline.GetSize();
}

AnnotationFontPair::AnnotationFontPair(const RBaseEntFields& chart, const AnnotationFontSpec& spec)
    : spec_(spec),
      height_(Scaled(chart.m_nTextHeight, chart, spec.fFactor)),
      width_(Scaled(chart.m_nTextWidth, chart, spec.fFactor)),
      upright_(MakeFont(chart, spec, height_, width_, 0)),
      turned_(MakeFont(chart, spec, height_, width_, kTurned)) {}

AnnotationFontPair::~AnnotationFontPair() {
    if (upright_) DeleteObject(upright_);
    if (turned_) DeleteObject(turned_);
}

AnnotationFonts::AnnotationFonts(const RBaseEntFields& chart)
    : chart_(chart), own_(HasOwnAnnotationFonts(chart)), label_(chart, LabelAnnotationFont(chart)) {}

const AnnotationFontPair& AnnotationFonts::For(int i) {
    if (!own_) return label_;
    const AnnotationFontSpec spec = OwnAnnotationFont(chart_, i);
    if (spec.SameAs(label_.Spec())) return label_;
    if (!custom_ || !custom_->Spec().SameAs(spec)) {
        custom_.reset();
        custom_ = std::make_unique<AnnotationFontPair>(chart_, spec);
        ++generation_;
    }
    return *custom_;
}

}  // namespace vx
