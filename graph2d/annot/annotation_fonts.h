// The fonts graph annotation texts are drawn in: a horizontal and a rotated
// (reading upward) font of the label font, and one pair of another face,
// size factor or style, made again only when an annotation asks for a
// different one.
#pragma once

#include <memory>
#include <string>

#include "vxplatform.h"

class CDC;
class RBaseEntFields;

namespace vx {

// The font an annotation asks for.
struct AnnotationFontStyle {
    std::string face;
    float fFactor = 1.0f;
    bool bBold = false, bItalic = false, bUnderline = false;
    int nWeight = 400;

    // The same font as far as annotations tell fonts apart: the weight
    // follows the bold flag.
    bool SameAs(const AnnotationFontStyle& o) const {
        return face == o.face && fFactor == o.fFactor && bBold == o.bBold && bItalic == o.bItalic &&
               bUnderline == o.bUnderline;
    }
};

// The label font as an annotation font (factor 1.0).
AnnotationFontStyle LabelAnnotationFont(const RBaseEntFields& chart);
// Annotation i's own font: its face (empty: the label font's), its size
// factor (not above 0: 1.0) and its flags (beyond a flag list: the label
// font's).
AnnotationFontStyle OwnAnnotationFont(const RBaseEntFields& chart, int i);
// Whether any annotation has a font setting of its own.
bool HasOwnAnnotationFonts(const RBaseEntFields& chart);

// A horizontal and a rotated font of one style, at the annotation text size.
class AnnotationFontPair {
public:
    AnnotationFontPair(const RBaseEntFields& chart, const AnnotationFontStyle& style);
    ~AnnotationFontPair();
    AnnotationFontPair(const AnnotationFontPair&) = delete;
    AnnotationFontPair& operator=(const AnnotationFontPair&) = delete;

    const AnnotationFontStyle& Style() const { return style_; }
    HFONT Font(bool bRotated) const { return bRotated ? turned_ : upright_; }
    int Height() const { return height_; }
    int Width() const { return width_; }

private:
    AnnotationFontStyle style_;
    int height_, width_;
    HFONT upright_, turned_;
};

// The label pair and the last custom pair of one drawing call.
class AnnotationFonts {
public:
    explicit AnnotationFonts(const RBaseEntFields& chart);
    // The pair for annotation i: its own font when per-annotation fonts are
    // in use and it differs from the label font, else the label pair.
    const AnnotationFontPair& For(int i);
    const AnnotationFontPair& Label() const { return label_; }
    // Counts the custom pairs made: a new one may reuse the handles of the
    // one it replaced.
    int Generation() const { return generation_; }

private:
    const RBaseEntFields& chart_;
    const bool own_;
    AnnotationFontPair label_;
    std::unique_ptr<AnnotationFontPair> custom_;
    int generation_ = 0;
};

}  // namespace vx
