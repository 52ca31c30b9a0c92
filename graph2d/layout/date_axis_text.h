// What the date X axes of the Graph and the Scientific Graph share for
// their labels: the settings the texts are written with, and the fonts,
// colours and alignment they are drawn in.
#pragma once

#include <string>

#include "graph2d/model/date_text.h"
#include "vxplatform.h"

class BaseGrph;
class CDC;

namespace vx {

// Escapements of turned date labels.
inline constexpr int kDateLabelsUpward = 900, kDateLabelsDownward = 2700;

// The escapement of the chart's date labels: 0 upright, else up or down.
int DateLabelEscapement(const BaseGrph& chart);

// The hot spot over the bottom X axis line, half a text height each side.
void AddXAxisHotSpot(BaseGrph& chart);

// The width of `text` in the label font.
int DateLabelWidth(const BaseGrph& chart, const std::string& text);

// The chart's date text settings on the 12-hour clock with lower-case
// morning and afternoon suffixes, as the date axes write their labels.  A
// copy: the chart's own clock setting and suffixes stay as they are.
DateTextSettings DateAxisTextSettings(const BaseGrph& chart);

// While it lives, the DC draws date labels: the desk colours, then the X
// label colour when set; the label font (turned by `escapement`, made from
// the label font at the label text scale) selected with its alignment,
// left/top when turned and centred/top when not; an upright font of the
// same face at hand for the context texts.  Both fonts go at the end.
class DateLabelText {
public:
    DateLabelText(BaseGrph& chart, CDC& dc, int escapement);
    ~DateLabelText();
    DateLabelText(const DateLabelText&) = delete;
    DateLabelText& operator=(const DateLabelText&) = delete;

    // The upright font, aligned left/top, for a text the caller places.
    void UseUpright();
    // The label font, its alignment and the label colour again.
    void UseLabelLook();
    // `text` at (x, y) after its shadow copies, in the DC's text colour.
    void Draw(int x, int y, const std::string& text);

    int Escapement() const { return escapement_; }

private:
    BaseGrph& c_;
    CDC& dc_;
    int escapement_;
    COLORREF labelColor_;
    HFONT label_, upright_;
    HGDIOBJ oldFont_;
};

}  // namespace vx
