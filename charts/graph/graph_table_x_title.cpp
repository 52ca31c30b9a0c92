// The X axis title in the free corner left of the point labels, when a
// data table stands under the graph and the title has no line of its own.
#include <string>

#include "charts/graph/graph.h"
#include "platform/afx/gdi/cdc.h"
#include "render/image_frame.h"
#include "render/text_sizes.h"
#include "render/titles.h"

namespace {

constexpr int kExtraCharacters = 2;
constexpr double kShrink = 0.9;

struct TitleSize {
    int height, width, measured;
};

int MeasuredTitle(const Graph& g, const std::string& title, int height, int width) {
    const TEXTMEASURE measure{
        height,           width,         g.m_bLabelFontBold, g.m_bLabelFontItalic, g.m_bLabelFontUnderline,
        g.m_strLabelFont, title.c_str(), kExtraCharacters};
    return vx::MeasureTextWidth(g, &measure);
}

// The point-label size, shrunk by a tenth at a time until the title fits
// left of the plot; false when it never does.
bool FitTitle(const Graph& g, const std::string& title, TitleSize& size) {
    const int room = g.m_rcPlot.left - int(0.01 * g.m_nLogicalWidth);
    size = {g.m_nPointLabelHeight, g.m_nPointLabelWidth, 0};
    for (size.measured = MeasuredTitle(g, title, size.height, size.width); room < size.measured;
         size.measured = MeasuredTitle(g, title, size.height, size.width)) {
        size.height = int(size.height * kShrink);
        size.width = int(size.width * kShrink);
        // A zero size would measure and draw in the default font.
        if (size.height <= 0 || size.width <= 0) return false;
    }
    return true;
}

}  // namespace

void Graph::DrawTableXTitle() {
    CDC* dc = vx::LayerDrawingDC(*this, m_pFrameDC);
    if (!dc) return;
    const std::string title = LPCSTR(m_bHistogram ? m_astrYLabel[0] : m_strXLabel);
    if (title.empty()) return;
    vx::SelectTextColor(*this, dc, m_crDeskFore);
    dc->SetBkColor(m_crDeskBack);
    TitleSize size;
    if (!FitTitle(*this, title, size)) return;
    const HFONT font =
        vx::CreateChartFont(*this, size.height, size.width, 0, 0, vx::LabelFontWeight(*this), m_bLabelFontItalic,
                            m_bLabelFontUnderline, FALSE, m_nCharSet, 0, 0, 0, FF_ROMAN, m_strLabelFont);
    // The recording DC keeps the font usable after its handle goes.
    dc->SelectObject(HGDIOBJ(font));
    DeleteObject(font);
    dc->SetTextAlign(TA_RIGHT | TA_TOP);
    const int x = m_rcGraphTable.left;
    const int y = m_rcGraphTable.top - size.height - int(m_fLogicalPerPixelY) - (m_nTextHeight - size.height) / 2;
    const int n = int(title.size());
    if (vx::ShadowsLabelText(*this)) vx::DrawTextShadow(*this, dc, x, y, title.c_str(), n);
    dc->TextOut(x, y, title.c_str(), n);
    if (m_bAxisTitleHotSpots) m_aTitleHotSpots.Add(x - size.measured, y, x, y + size.height, VXHS_XAXISTITLE, 0, 0);
}
