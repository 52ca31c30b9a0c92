#include "resources/axis_page_template.h"

#include "resources/template_controls.h"

namespace vx {
namespace {

using namespace templates;

constexpr short kPageHeight = 182;
constexpr short kGroupWidth = 155, kGroupHeight = 82;
constexpr DWORD kLimitEdit = DWORD(ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP);

// One axis's group with its top left corner at (x, y): the scale on the
// left, the range in two columns beside it, the limits below.
void AddAxisGroup(vxp::DialogTemplate& page, const AxisControls& axis, const char* caption, short x, short y) {
    const short rangeX = short(x + 55), rangeX2 = short(x + 105);
    page.controls.insert(page.controls.end(), {
        Group(caption, axis.group, x, y, kGroupWidth, kGroupHeight),
        Radio("Linear", axis.linear, kFirstRadio, short(x + 8), short(y + 14), 42),
        Radio("Log", axis.log, kRadio, short(x + 8), short(y + 27), 42),
        Radio("Auto ", axis.range[0], kFirstRadio, rangeX, short(y + 14), 45),
        Radio("Min", axis.range[1], kRadio, rangeX, short(y + 27), 45),
        Radio("Max", axis.range[2], kRadio, rangeX2, short(y + 14), 45),
        Radio("Min/Max", axis.range[3], kRadio, rangeX2, short(y + 27), 45),
        Label("Min", axis.minLabel, short(x + 8), short(y + 46), 20),
        Control("EDIT", "", axis.minEdit, kLimitEdit | WS_GROUP, short(x + 30), short(y + 44), 117, 12),
        Label("Max", axis.maxLabel, short(x + 8), short(y + 63), 20),
        Control("EDIT", "", axis.maxEdit, kLimitEdit, short(x + 30), short(y + 61), 117, 12),
    });
}

// Y and right Y above, X and top X below.
vxp::DialogTemplate AxisPage() {
    vxp::DialogTemplate page = PageFrame("Axis");
    page.cy = kPageHeight;
    AddAxisGroup(page, kAxisControls[0], "Y Axis", 7, 7);
    AddAxisGroup(page, kAxisControls[1], "Right Y Axis", 168, 7);
    AddAxisGroup(page, kAxisControls[2], "X Axis", 7, 93);
    AddAxisGroup(page, kAxisControls[3], "Top X  Axis", 168, 93);
    return page;
}

}  // namespace

void RegisterAxisPageTemplate(HINSTANCE module) { vxp::RegisterDialogTemplate(module, kAxisPageTemplate, AxisPage()); }

}  // namespace vx
