/*
 * Sets up the drawing state for one legend and undoes it afterwards: both constructors empty the
 * hot spots, Start readies the DC and font, and the destructor puts the old font back. dc() must
 * be tested before drawing, and Entry does no range check, so its index must lie below Entries().
 */
#include "render/legend_pass.h"

#include <algorithm>

#include "frame/rbase_ent.h"
#include "render/image_frame.h"
#include "render/text_sizes.h"
#include "render/titles.h"

namespace vx {

// A stored count of 350 gives 300, and a negative count or a null table gives 0, so a loop up to
// this result stays inside the table.
int FilledLegendEntries(const RBaseEntFields& chart) {
    constexpr int kLegendEntryCapacity = 300;
    return chart.m_pLegendEntries ? std::clamp(chart.m_nLegendEntries, 0, kLegendEntryCapacity) : 0;
}

LegendPass::LegendPass(RBaseEnt& chart) : chart_(chart) {
    chart.m_aLegendHotSpots.RemoveAll();
    if (chart.m_anLegendRowItems[0] < 1 && chart.m_anLegendColumnItems[0] < 1) return;
    Start({chart.m_crDeskBack, chart.m_crDeskFore});
}

LegendPass::LegendPass(RBaseEnt& chart, LegendColors colors) : chart_(chart) {
    chart.m_aLegendHotSpots.RemoveAll();
    Start(colors);
}

void LegendPass::Start(LegendColors colors) {
    RBaseEnt& chart = chart_;
    dc_ = LayerDrawingDC(chart, chart.m_pLegendDC);
    if (!dc_) return;
    dc_->SetBkColor(colors.back);
    SelectTextColor(chart, dc_, colors.fore);
    dc_->SetBkMode(TRANSPARENT);
    dc_->SetTextAlign(TA_CENTER | TA_TOP);
    font_ = CreateChartFont(chart, chart.m_nLegendTextHeight, chart.m_nLegendTextWidth, 0, 0, LabelFontWeight(chart),
                            chart.m_bLabelFontItalic, chart.m_bLabelFontUnderline, FALSE, chart.m_nCharSet,
                            OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, PROOF_QUALITY, FF_ROMAN,
                            chart.m_strLabelFont);
    if (font_) oldFont_ = dc_->SelectObject(HGDIOBJ(font_));
}

LegendPass::~LegendPass() {
    // Null font_ means nothing was selected, and dc_ may be null too.
    if (!font_) return;
    // The font has to leave the DC before it can be deleted.
    dc_->SelectObject(oldFont_);
    DeleteObject(font_);
}

int LegendPass::Entries() const { return FilledLegendEntries(chart_); }

const LEGENDENTRY& LegendPass::Entry(int k) const { return chart_.m_pLegendEntries[k]; }

}  // namespace vx
