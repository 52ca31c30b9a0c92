// The X label font turned upright, selected into a DC while it lives: the
// layout measures turned labels in it, and the drawing measures with it
// how far a label reading upward must start below its tick.
#pragma once

#include <string>

#include "graph2d/layout/label_font_size.h"
#include "graph2d/model/base_grph.h"
#include "platform/afx/gdi/cdc.h"
#include "render/text_sizes.h"

namespace vx {

class TurnedLabelFont {
public:
    static constexpr int kEscapement = 900;

    TurnedLabelFont(const BaseGrph& chart, CDC& dc)
        : dc_(dc),
          font_(CreateChartFont(chart, LabelFontHeight(chart), LabelFontWidth(chart), kEscapement, kEscapement,
                                chart.m_bLabelFontBold ? kWeightBold : kWeightNormal, chart.m_bLabelFontItalic,
                                chart.m_bLabelFontUnderline, FALSE, chart.m_nCharSet, OUT_CHARACTER_PRECIS,
                                CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, FF_ROMAN, chart.m_strLabelFont)),
          old_(dc_.SelectObject(HGDIOBJ(font_))) {}
    ~TurnedLabelFont() {
        dc_.SelectObject(old_);
        DeleteObject(font_);
    }
    TurnedLabelFont(const TurnedLabelFont&) = delete;
    TurnedLabelFont& operator=(const TurnedLabelFont&) = delete;

    int Width(const std::string& text) const { return dc_.GetTextExtent(text.c_str(), int(text.size())).cx; }

private:
    CDC& dc_;
    HFONT font_;
    HGDIOBJ old_;
};

}  // namespace vx
