/*
 * Boxes a drawn label according to its escapement and ties the box to the slot that holds its
 * value.
 */
#include "graph2d/layout/x_label_hot_spot.h"

#include "graph2d/layout/grid_number_slots.h"
#include "graph2d/model/base_grph.h"
#include "render/text_sizes.h"

namespace {

constexpr int kUpward = 900, kDownward = 2700;

}  // namespace

namespace vx {

void AddXLabelHotSpot(BaseGrph& c, const XLabelSpot& spot, int type) {
    if (c.m_nGridNumberCount >= kGridNumberSlots) return;
    const TEXTMEASURE measure{spot.fontHeight,     spot.fontWidth,  c.m_bLabelFontBold, c.m_bLabelFontItalic,
                              c.m_bLabelFontUnderline, c.m_strLabelFont, spot.text.c_str(), 0};
    const int measured = MeasureTextWidth(c, &measure);
    const int w = spot.escapement != 0 ? int(measured * c.m_fAspect) : measured;
    const int tw = c.m_nTextWidth, x = spot.x, y = spot.y;
    RECT r{x - w / 2, y, x + w / 2, y + spot.fontHeight};
    // Turned text runs along y, so w becomes the height: x 100, y 410, tw 8 and w 40 give 84 to
    // 100 by 410 to 450.
    if (spot.escapement == kDownward) r = {x - 2 * tw, y, x, y + w};
    if (spot.escapement == kUpward) r = {x, y - w, x + 2 * tw, y};
    AddXLabelHotSpotBox(c, r, spot.value, type);
}

void AddXLabelHotSpotBox(BaseGrph& c, const RECT& box, double value, int type) {
    // Recorded first, since the hot spot carries the slot index; a negative one adds no box.
    const int n = RecordGridNumber(c, value);
    if (n < 0) return;
    c.m_aTitleHotSpots.Add(box.left, box.top, box.right, box.bottom, type, 0, n);
}

}  // namespace vx
