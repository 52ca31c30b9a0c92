/*
 * Builds the Subsets and Points page templates in code and registers them under their ids for a
 * given module. Each builder takes the common frame from PageFrame and fills in its control list
 * with the template_controls.h helpers, so sizes and positions are in dialog units within a 330 x
 * 170 page. The builders are local to the file, and RegisterSelectionPageTemplates is the way in.
 */
#include "resources/selection_page_templates.h"

#include "resources/template_controls.h"

namespace vx {
namespace {

using namespace templates;

// LBS_NOINTEGRALHEIGHT keeps the list at its template height instead of shrinking it to whole
// rows.
constexpr DWORD kMultiList = DWORD(LBS_EXTENDEDSEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER |
                                   WS_TABSTOP);
// Read-only, so the user cannot type a count here; the scroll bar stands beside it.
constexpr DWORD kCountEdit = DWORD(ES_LEFT | ES_READONLY | WS_BORDER | WS_TABSTOP);
constexpr DWORD kCountBar = DWORD(SBS_HORZ | WS_TABSTOP);

// The subset list on the left, the subsets per page beside it.
vxp::DialogTemplate SubsetsPage() {
    vxp::DialogTemplate page = PageFrame("Subsets");
    page.controls = {
        Group("Subsets to &Graph", IDC_SUBSETS_GROUP, 7, 7, 200, 156),
        Control("LISTBOX", "", IDC_SUBSETS_LIST, kMultiList, 14, 19, 186, 138),
        Label("Scrolling Subsets", IDC_SUBSETS_SCROLLLABEL, 215, 20, 100),
        Control("EDIT", "", IDC_SUBSETS_SCROLLCOUNT, kCountEdit, 215, 32, 30, 12),
        Control("SCROLLBAR", "", IDC_SUBSETS_SCROLLBAR, kCountBar, 250, 32, 73, 11),
    };
    return page;
}

// The mode, the points per page and the point list in one group, the
// label orientation beside it.
vxp::DialogTemplate PointsPage() {
    vxp::DialogTemplate page = PageFrame("Points");
    // The Auto button's kFirstRadio style starts a second radio group. Without it, choosing an
    // orientation would clear the Sequential or Selected choice.
    page.controls = {
        Group("&Points to Graph", IDC_POINTS_GROUP, 7, 7, 200, 156),
        Radio("Sequential", IDC_POINTS_SEQUENTIAL, kFirstRadio, 14, 19, 70),
        Radio("Selected", IDC_POINTS_SELECTED, kRadio, 100, 19, 70),
        Control("EDIT", "", IDC_POINTS_COUNT, kCountEdit, 14, 33, 30, 12),
        Control("SCROLLBAR", "", IDC_POINTS_SCROLLBAR, kCountBar, 49, 33, 151, 11),
        Control("LISTBOX", "", IDC_POINTS_LIST, kMultiList, 14, 51, 186, 106),
        Group("Point Label Orientation", IDC_POINTS_ORIENTATIONGROUP, 215, 7, 108, 60),
        Radio("Auto", IDC_POINTS_AUTO, kFirstRadio, 222, 19, 90),
        Radio("Vertical", IDC_POINTS_AUTO + 1, kRadio, 222, 30, 90),
        Radio("Horizontal", IDC_POINTS_AUTO + 2, kRadio, 222, 41, 90),
        Radio("Slanted", IDC_POINTS_SLANTED, kRadio, 222, 52, 90),
    };
    return page;
}

}  // namespace

void RegisterSelectionPageTemplates(HINSTANCE module) {
    vxp::RegisterDialogTemplate(module, kSubsetsPageTemplate, SubsetsPage());
    vxp::RegisterDialogTemplate(module, kPointsPageTemplate, PointsPage());
}

}  // namespace vx
