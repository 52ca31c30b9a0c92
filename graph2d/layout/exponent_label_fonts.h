// The label font of a logarithmic axis and, for mantissa labels, the
// smaller font of the raised exponent, deleted when the call ends while
// still selected: the recording DC keeps them usable.
#pragma once

#include "platform/afx/gdi/cdc.h"
#include "vxplatform.h"

namespace vx {

class ExponentLabelFonts {
public:
    // Takes both fonts (the exponent font may be null); the label font is
    // selected.
    ExponentLabelFonts(CDC& dc, HFONT label, HFONT exponent) : dc_(dc), label_(label), exponent_(exponent) {
        Use(false);
    }
    ~ExponentLabelFonts() {
        DeleteObject(label_);
        if (exponent_) DeleteObject(exponent_);
    }
    ExponentLabelFonts(const ExponentLabelFonts&) = delete;
    ExponentLabelFonts& operator=(const ExponentLabelFonts&) = delete;

    void Use(bool exponent) { dc_.SelectObject(HGDIOBJ(exponent ? exponent_ : label_)); }

private:
    CDC& dc_;
    HFONT label_, exponent_;
};

}  // namespace vx
