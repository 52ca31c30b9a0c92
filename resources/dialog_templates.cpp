#include "resources/dialog_templates.h"

#include "platform/user/dialog_template.h"

namespace vx {
namespace {

constexpr DWORD kRadio = DWORD(BS_AUTORADIOBUTTON);
constexpr DWORD kFirstRadio = DWORD(BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP);
constexpr DWORD kSelectionList = DWORD(LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_DISABLED | WS_TABSTOP);

vxp::DialogControlTemplate Control(const char* className, const char* text, WORD id, DWORD style, short x,
                                   short y, short cx, short cy) {
    return {className, text, id, DWORD(WS_CHILD | WS_VISIBLE) | style, 0, x, y, cx, cy};
}
vxp::DialogControlTemplate Group(const char* text, WORD id, short x, short y, short cx, short cy) {
    return Control("BUTTON", text, id, BS_GROUPBOX, x, y, cx, cy);
}
vxp::DialogControlTemplate Radio(const char* text, WORD id, DWORD style, short x, short y, short cx) {
    return Control("BUTTON", text, id, style, x, y, cx, 10);
}

// Subsets and points on the left; what, how and how precisely on the right.
vxp::DialogTemplate TextExportDialog() {
    vxp::DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    dialog.cx = 330;
    dialog.cy = 223;
    dialog.caption = "Export Text / Data";
    dialog.pointSize = 8;
    dialog.face = "MS Sans Serif";
    dialog.controls = {
        Group("&Select Subsets and Points", 1723, 7, 7, 155, 187),
        Radio("All Data", IDC_TEXTEXPORT_ALLDATA, kFirstRadio, 14, 20, 60),
        Radio("Selected Data", IDC_TEXTEXPORT_SELECTEDDATA, kRadio, 80, 20, 70),
        Control("STATIC", "Subsets to Export:", 1724, SS_LEFT, 14, 36, 140, 8),
        Control("LISTBOX", "", IDC_TEXTEXPORT_SUBSETS, kSelectionList | WS_VSCROLL, 14, 46, 141, 66),
        Control("STATIC", "Points to Export:", 1725, SS_LEFT, 14, 118, 140, 8),
        Control("LISTBOX", "", IDC_TEXTEXPORT_POINTS, kSelectionList, 14, 128, 141, 60),
        Group("Export &What", 1726, 170, 7, 153, 26),
        Radio("Data", IDC_TEXTEXPORT_DATA, kFirstRadio, 177, 18, 50),
        Radio("Data and Labels", IDC_TEXTEXPORT_DATALABELS, kRadio, 235, 18, 80),
        Group("Data to Export", 1727, 170, 37, 153, 48),
        Radio("Type 1", IDC_TEXTEXPORT_TYPE1, kFirstRadio | WS_DISABLED, 177, 48, 140),
        Radio("Type 2", IDC_TEXTEXPORT_TYPE2, kRadio | WS_DISABLED, 177, 60, 140),
        Radio("Type 3", IDC_TEXTEXPORT_TYPE3, kRadio | WS_DISABLED, 177, 72, 140),
        Group("Export &Style", 1728, 170, 89, 70, 38),
        Radio("List", IDC_TEXTEXPORT_LIST, kFirstRadio, 177, 100, 55),
        Radio("Table", IDC_TEXTEXPORT_TABLE, kRadio, 177, 112, 55),
        Group("Delimited", 1729, 245, 89, 78, 38),
        Radio("Tab", IDC_TEXTEXPORT_TAB, kFirstRadio, 252, 100, 60),
        Radio("Comma", IDC_TEXTEXPORT_COMMA, kRadio, 252, 112, 60),
        Group("Row vs Column", 1525, 170, 131, 153, 38),
        Radio("Subsets/Points", IDC_TEXTEXPORT_SUBSETSPOINTS, kFirstRadio | WS_DISABLED, 177, 142, 140),
        Radio("Points/Subsets", IDC_TEXTEXPORT_POINTSSUBSETS, kRadio | WS_DISABLED, 177, 154, 140),
        Group("&Numeric Precision", 1730, 170, 173, 153, 21),
        Radio("Current Precision", IDC_TEXTEXPORT_CURPRECISION, kFirstRadio, 176, 182, 67),
        Radio("Maximum Precision", IDC_TEXTEXPORT_MAXPRECISION, kRadio, 245, 182, 76),
        Control("BUTTON", "Export", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 7, 202, 50, 14),
        Control("BUTTON", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 62, 202, 50, 14),
        Control("BUTTON", "Help", IDC_TEXTEXPORT_HELP, BS_PUSHBUTTON | WS_TABSTOP, 273, 202, 50, 14),
    };
    return dialog;
}

vxp::DialogTemplate MaximizeDialog() {
    vxp::DialogTemplate maximize;
    maximize.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT;
    maximize.cx = 187;
    maximize.cy = 94;
    maximize.caption = "Click Here or Press 'Esc' to Return";
    maximize.pointSize = 8;
    maximize.face = "MS Sans Serif";
    return maximize;
}

}  // namespace

void RegisterLibraryDialogs(HINSTANCE module) {
    vxp::RegisterDialogTemplate(module, kTextExportDialogTemplate, TextExportDialog());
    vxp::RegisterDialogTemplate(module, kMaximizeDialogTemplate, MaximizeDialog());
}

}  // namespace vx
