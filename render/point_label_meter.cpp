#include "render/point_label_meter.h"

#include <cstdlib>

#include "frame/rbase_ent.h"
#include "render/text_sizes.h"

namespace vx {
namespace {

constexpr int kTurnedEscapement = 2700;

// One logical unit is one device pixel along the baseline: the extent of a
// text is then the plain sum of the advances the DC reports per character.
bool KeepsWidths(const CDC& dc) {
    const int mode = dc.GetMapMode();
    if (mode != MM_TEXT && mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC) return false;
    return std::abs(dc.GetWindowExt().cx) == std::abs(dc.GetViewportExt().cx);
}

}  // namespace

PointLabelMeter::PointLabelMeter(RBaseEntFields& chart) : dc_(chart.m_pMeasureDC) {
    if (!dc_) return;
    const int escapement = chart.m_bAxesRotated ? 0 : kTurnedEscapement;
    font_ = CreateChartFont(chart, chart.m_nPointLabelHeight, chart.m_nPointLabelWidth, escapement, escapement,
                            LabelFontWeight(chart), chart.m_bLabelFontItalic, chart.m_bLabelFontUnderline, FALSE,
                            chart.m_nCharSet, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, FF_ROMAN,
                            chart.m_strLabelFont);
    if (!font_) return;
    old_ = dc_->SelectObject(HGDIOBJ(font_));
    summable_ = KeepsWidths(*dc_) && ::GetTextCharacterExtra(dc_->m_hAttribDC) == 0 &&
                dc_->GetCharWidth(0, UINT(widths_.size() - 1), widths_.data());
}

PointLabelMeter::~PointLabelMeter() {
    if (!font_) return;
    dc_->SelectObject(old_);
    DeleteObject(font_);
}

int PointLabelMeter::MeasuredWidth(std::string_view text) const {
    padded_.assign(text);
    padded_ += ' ';
    return dc_->GetTextExtent(padded_.data(), int(padded_.size())).cx;
}

}  // namespace vx
