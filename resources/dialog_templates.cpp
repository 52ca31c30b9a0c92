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

constexpr DWORD kSizeEdit = DWORD(ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP);

// Format, destination and size side by side, the file name below them.
vxp::DialogTemplate ExportDialog() {
    vxp::DialogTemplate dialog;
    dialog.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    dialog.cx = 330;
    dialog.cy = 170;
    dialog.caption = "Export Control";
    dialog.pointSize = 8;
    dialog.face = "MS Sans Serif";
    dialog.controls = {
        Group("Export", IDC_EXPORT_FORMATGROUP, 7, 7, 95, 100),
        Radio("&MetaFile", IDC_EXPORT_METAFILE, kFirstRadio, 14, 20, 80),
        Radio("&BMP", IDC_EXPORT_BMP, kRadio, 14, 33, 80),
        Radio("&JPG", IDC_EXPORT_JPG, kRadio, 14, 46, 80),
        Radio("&PNG", IDC_EXPORT_PNG, kRadio, 14, 59, 80),
        Radio("&Embedded Object", IDC_EXPORT_EMBEDDED, kRadio, 14, 85, 80),
        Radio("&Text / Data Only", IDC_EXPORT_TEXTDATA, kRadio, 14, 72, 80),
        Group("Export Destination", IDC_EXPORT_DESTGROUP, 108, 7, 100, 100),
        Radio("&ClipBoard", IDC_EXPORT_CLIPBOARD, kFirstRadio, 115, 20, 80),
        Radio("&File", IDC_EXPORT_FILE, kRadio, 115, 33, 80),
        Radio("&Printer", IDC_EXPORT_PRINTER, kRadio, 115, 46, 80),
        Control("BUTTON", "B&rowse", IDC_EXPORT_BROWSE, BS_PUSHBUTTON | WS_TABSTOP, 115, 85, 50, 14),
        Control("EDIT", "", IDC_EXPORT_FILENAME, ES_LEFT | ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP, 7,
                116, 316, 12),
        Group("Object Size", IDC_EXPORT_SIZEGROUP, 214, 7, 109, 100),
        Radio("No Specific Size", IDC_EXPORT_NOSIZE, kFirstRadio, 221, 20, 95),
        Radio("Millimeters", IDC_EXPORT_MILLIMETERS, kRadio, 221, 33, 95),
        Radio("Inches", IDC_EXPORT_INCHES, kRadio, 221, 46, 95),
        Radio("Points", IDC_EXPORT_POINTS, kRadio, 221, 59, 95),
        Control("STATIC", "Width:", IDC_EXPORT_WIDTHLABEL, SS_LEFT, 221, 76, 30, 8),
        Control("EDIT", "", IDC_EXPORT_WIDTH, kSizeEdit, 253, 74, 34, 12),
        Control("STATIC", "/ Height:", IDC_EXPORT_HEIGHTLABEL, SS_LEFT, 221, 91, 30, 8),
        Control("EDIT", "", IDC_EXPORT_HEIGHT, kSizeEdit, 253, 89, 34, 12),
        Control("STATIC", "Units", IDC_EXPORT_UNITLABEL, SS_LEFT, 291, 83, 30, 8),
        Control("BUTTON", "Export", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 7, 149, 50, 14),
        Control("BUTTON", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 62, 149, 50, 14),
        Control("BUTTON", "&Help", IDC_EXPORT_HELP, BS_PUSHBUTTON | WS_TABSTOP, 273, 149, 50, 14),
    };
    return dialog;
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
    vxp::RegisterDialogTemplate(module, kExportDialogTemplate, ExportDialog());
    vxp::RegisterDialogTemplate(module, kTextExportDialogTemplate, TextExportDialog());
    vxp::RegisterDialogTemplate(module, kMaximizeDialogTemplate, MaximizeDialog());
}

}  // namespace vx
