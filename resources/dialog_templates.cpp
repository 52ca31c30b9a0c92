/*
 * Builds dialogs and property pages as lists of controls in memory and enters them as resources of
 * a module. Each builder starts from a frame, Dialog for a stand-alone box or PageFrame for a
 * page, adds its controls and returns the template by value. Positions and sizes are in dialog
 * units. The order of a list matters as much as the coordinates: Windows takes the Tab order from
 * it, and a control with WS_GROUP opens a group that lasts until the next such control.
 */
#include "resources/dialog_templates.h"

#include "resources/axis_page_template.h"
#include "resources/general_page_templates.h"
#include "resources/selection_page_templates.h"
#include "resources/template_controls.h"

namespace vx {
namespace {

using namespace templates;

// Starts disabled, so a list stays grey until it is enabled at run time. LBS_NOINTEGRALHEIGHT
// keeps the template's height instead of shrinking it to whole rows. LBS_NOTIFY is left to the
// page that needs to hear of selection changes, as SlicesPage does.
constexpr DWORD kSelectionList = DWORD(LBS_EXTENDEDSEL | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_DISABLED | WS_TABSTOP);

// A template in the library's dialog font.
vxp::DialogTemplate Dialog(DWORD style, const char* caption, short cx, short cy) {
    vxp::DialogTemplate dialog;
    // Callers pass DS_SETFONT in the style, without which a dialog template carries no font and
    // the size and face below have no effect. Dialog units derive from this font, so changing it
    // rescales the whole box.
    dialog.style = style;
    dialog.cx = cx;
    dialog.cy = cy;
    dialog.caption = caption;
    dialog.pointSize = 8;
    dialog.face = "MS Sans Serif";
    return dialog;
}

constexpr DWORD kDialogStyle = DWORD(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);

// No ES_NUMBER, so a size with a decimal fraction can be typed; ES_AUTOHSCROLL lets it run past
// the narrow box.
constexpr DWORD kSizeEdit = DWORD(ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP);

// Format, destination and size side by side, the file name below them.
vxp::DialogTemplate ExportDialog() {
    vxp::DialogTemplate dialog = Dialog(kDialogStyle, "Export Control", 330, 170);
    // The three frames fill the 330 units with margins of 7 and gaps of 6: 7 + 95 = 102, 108 + 100
    // = 208, 214 + 109 = 323. The Units label at y 83 lies between the width and height rows at 74
    // and 89 and so serves both. WS_GROUP on the Export button ends the group of the size
    // controls.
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
    vxp::DialogTemplate dialog = Dialog(kDialogStyle, "Export Text / Data", 330, 223);
    // Both lists, the three Type choices and the Row vs Column choice start disabled and need
    // enabling at run time. The precision buttons just fit one row: the first ends at 176 + 67 =
    // 243, the second runs from 245 to 321, inside the frame's edge at 323.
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

// The step includes the gap: 24 - 20 leaves 4 units between swatches in a row, while rows are 16 +
// 6 = 22 apart.
constexpr short kSwatchStep = 24, kSwatchWidth = 20, kSwatchHeight = 16;
constexpr int kSwatchesPerRow = 8;
constexpr short kQuickStyleColumn = 62, kQuickStyleRow = 12;
constexpr int kQuickStylesPerColumn = 4;

// The sixteen swatches, two rows of eight from (x, y).
void AddSwatches(vxp::DialogTemplate& page, short x, short y) {
    // The count comes from the ids, so the swatch ids have to be consecutive. Swatches fill row by
    // row: from (128, 10), i = 9 is column 1 of row 1 and lands at (152, 32).
    for (int i = 0; i <= IDC_SWATCH16 - IDC_SWATCH1; ++i) {
        // Only the first swatch has a tab stop and opens the group, so Tab enters the palette once
        // and the arrow keys move within it. It also ends the group of the controls added before.
        const DWORD first = i == 0 ? DWORD(WS_GROUP | WS_TABSTOP) : 0;
        page.controls.push_back(Control("BUTTON", "", WORD(IDC_SWATCH1 + i), BS_OWNERDRAW | first,
                                        short(x + (i % kSwatchesPerRow) * kSwatchStep),
                                        short(y + (i / kSwatchesPerRow) * (kSwatchHeight + 6)), kSwatchWidth,
                                        kSwatchHeight));
    }
}

// The attributes on the left; the palette above the quick styles on the
// right.  The captions the page sets from the string table are left empty.
vxp::DialogTemplate ColorPage() {
    vxp::DialogTemplate page = PageFrame("Color");
    // Assigning the list replaces whatever it held, so this has to come before the calls that
    // append to it.
    page.controls = {
        Group("Graph Attributes", IDC_COLOR_ATTRIBUTEGROUP, 7, 7, 110, 100),
        Radio("Desk Foreground", IDC_COLOR_DESKFORE, kFirstRadio, 14, 20, 98),
        Radio("Desk Background", IDC_COLOR_DESKBACK, kRadio, 14, 32, 98),
        Radio("Shadow Color", IDC_COLOR_SHADOW, kRadio, 14, 44, 98),
        Radio("Graph Foreground", IDC_COLOR_GRAPHFORE, kRadio, 14, 56, 98),
        Radio("Graph Background", IDC_COLOR_GRAPHBACK, kRadio, 14, 68, 98),
        Radio("Table Foreground", IDC_COLOR_TABLEFORE, kRadio, 14, 80, 98),
        Radio("Table Background", IDC_COLOR_TABLEBACK, kRadio, 14, 92, 98),
    };
    AddSwatches(page, 128, 10);
    page.controls.push_back(Group("Quick Styles", IDC_COLOR_QUICKSTYLEGROUP, 125, 54, 198, 90));
    const WORD heads[] = {IDC_COLOR_LIGHTHEAD, IDC_COLOR_MEDIUMHEAD, IDC_COLOR_DARKHEAD};
    for (int column = 0; column < 3; ++column)
        page.controls.push_back(Label("", heads[column], short(134 + column * kQuickStyleColumn), 66, 55));
    // These fill column by column, unlike the swatches, and need consecutive ids too. The integer
    // division has to come before the multiplication: i = 5 gives 5 / 4 = 1, so x = 134 + 62 =
    // 196, and 5 % 4 = 1, so y = 78 + 12 = 90.
    for (int i = 0; i <= IDC_COLOR_QUICKSTYLE12 - IDC_COLOR_QUICKSTYLE1; ++i)
        page.controls.push_back(Radio("", WORD(IDC_COLOR_QUICKSTYLE1 + i), i == 0 ? kFirstRadio : kRadio,
                                      short(134 + i / kQuickStylesPerColumn * kQuickStyleColumn),
                                      short(78 + i % kQuickStylesPerColumn * kQuickStyleRow), 55));
    // WS_GROUP takes the check box out of the radio group before it.
    page.controls.push_back(Control("BUTTON", "", IDC_COLOR_BITMAPGRADIENT,
                                    BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, 134, 128, 150, 10));
    return page;
}

// CBS_DROPDOWNLIST limits the choice to listed faces. CBS_SORT orders added strings by text, so
// insertion order does not give an item's index.
constexpr DWORD kFaceList = DWORD(CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP);
constexpr short kFontRow = 28;

// One row per font: its label above the face list and the style boxes.
vxp::DialogTemplate FontPage() {
    vxp::DialogTemplate page = PageFrame("Font");
    struct Row {
        const char* label;
        WORD labelId, face;
    };
    const Row rows[] = {{"&Main Title:", 1716, IDC_FONT_TITLEFACE},
                        {"&Sub-Title:", 1717, IDC_FONT_SUBTITLEFACE},
                        {"Subset / Point / Axis &Labels:", 1743, IDC_FONT_LABELFACE},
                        {"&Table Data:", IDC_FONT_TABLELABEL, IDC_FONT_TABLEFACE}};
    short y = 7;
    for (const Row& row : rows) {
        page.controls.push_back(Label(row.label, row.labelId, 7, y, 150));
        page.controls.push_back(Control("COMBOBOX", "", row.face, kFaceList, 7, short(y + 10), 150, 80));
        if (row.face != IDC_FONT_TABLEFACE) {
            const char* styles[] = {"bold", "italic", "underline"};
            // Box ids are derived from the face id: face + 1 is bold, + 2 italic and + 3
            // underline. Each face id except the table's has to keep the three ids behind it free
            // for them, in this order.
            for (int i = 0; i < 3; ++i)
                page.controls.push_back(
                    Check(styles[i], WORD(row.face + 1 + i), short(170 + i * 48), short(y + 12), 45));
        }
        // Rows start at 7, 35, 63 and 91, so the last face list begins at 101 and leaves room for
        // the sample label at 122.
        y = short(y + kFontRow);
    }
    page.controls.push_back(Label("sample:", 1744, 7, 122, 60));
    page.controls.push_back(Control("STATIC", "", IDC_FONT_SAMPLE, SS_LEFT | WS_BORDER, 7, 132, 316, 30));
    return page;
}

// The printer on top; orientation and paper, then style and subsets,
// side by side; the buttons down the right.
vxp::DialogTemplate PrintDialog() {
    vxp::DialogTemplate dialog = Dialog(kDialogStyle, "Print", 330, 170);
    // The second subset option reads as one sentence across several controls: the radio button
    // ends at 120 + 132 = 252, and the count at 253, its scroll bar at 272 and "graphs." at 295
    // follow. The count is read-only and, like the scroll bar, starts disabled. The buttons come
    // last in the Tab order although they stand at the top right.
    dialog.controls = {
        Control("STATIC", "&Printer:", IDC_PRINT_PRINTER_LABEL, SS_LEFT, 7, 9, 32, 8),
        Control("COMBOBOX", "", IDC_PRINT_PRINTER, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 40, 7, 210, 80),
        Group("Orientation:", IDC_PRINT_ORIENTATION_GROUP, 7, 26, 100, 50),
        Control("STATIC", "", IDC_PRINT_ORIENTATION_ICON, SS_ICON, 16, 40, 20, 20),
        Control("STATIC", "Portrait", IDC_PRINT_ORIENTATION, SS_LEFT, 44, 47, 58, 8),
        Group("Paper:", IDC_PRINT_PAPER_GROUP, 113, 26, 137, 50),
        Control("STATIC", "Size:", IDC_PRINT_SIZE_LABEL, SS_LEFT, 120, 41, 28, 8),
        Control("STATIC", "", IDC_PRINT_PAPER_SIZE, SS_LEFT, 150, 41, 96, 8),
        Control("STATIC", "Source:", IDC_PRINT_SOURCE_LABEL, SS_LEFT, 120, 57, 28, 8),
        Control("STATIC", "", IDC_PRINT_PAPER_SOURCE, SS_LEFT, 150, 57, 96, 8),
        Group("Printing Style", IDC_PRINT_STYLE_GROUP, 7, 82, 100, 52),
        Radio("Color", IDC_PRINT_COLOR, kFirstRadio, 14, 94, 88),
        Radio("Monochrome", IDC_PRINT_MONOCHROME, kRadio, 14, 106, 88),
        Radio("Mono plus Symbol", IDC_PRINT_MONOSYMBOL, kRadio, 14, 118, 88),
        Group("Scrolling Subsets Print Options", IDC_PRINT_SUBSETS_GROUP, 113, 82, 210, 52),
        Radio("Print current graph.", IDC_PRINT_CURRENT, kFirstRadio, 120, 95, 190),
        Radio("Print from current graph and revolve ", IDC_PRINT_REVOLVE, kRadio, 120, 113, 132),
        Control("EDIT", "", IDC_PRINT_GRAPHCOUNT, ES_LEFT | ES_READONLY | WS_BORDER | WS_DISABLED, 253, 112, 18, 12),
        Control("SCROLLBAR", "", IDC_PRINT_GRAPHSCROLL, SBS_HORZ | WS_DISABLED | WS_TABSTOP, 272, 112, 20, 12),
        Control("STATIC", "graphs.", IDC_PRINT_GRAPHS_LABEL, SS_LEFT, 295, 114, 26, 8),
        Control("BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 263, 7, 60, 14),
        Control("BUTTON", "Cancel", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 263, 24, 60, 14),
        Control("BUTTON", "&Setup...", IDC_PRINT_SETUP, BS_PUSHBUTTON | WS_TABSTOP, 263, 41, 60, 14),
        Control("BUTTON", "&Help", IDC_PRINT_HELP, BS_PUSHBUTTON | WS_TABSTOP, 263, 58, 60, 14),
    };
    return dialog;
}

// Hidden until the job has started its document.
vxp::DialogTemplate PrintProgressDialog() {
    vxp::DialogTemplate dialog = Dialog(DWORD(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT),
                                        "Printing Graph", 172, 67);
    // Cancel is both IDCANCEL and the default button, so Enter and Esc send the same command. The
    // title starts empty and the page number at 1.
    dialog.controls = {
        Control("STATIC", "Currently Printing:", 1718, SS_LEFT, 10, 10, 64, 8),
        Control("STATIC", "", IDC_PRINTING_TITLE, SS_LEFT, 76, 10, 90, 8),
        Control("STATIC", "Page:", 1719, SS_LEFT, 10, 24, 64, 8),
        Control("STATIC", "1", IDC_PRINTING_PAGE, SS_LEFT, 76, 24, 40, 8),
        Control("BUTTON", "Cancel Printing", IDCANCEL, BS_DEFPUSHBUTTON | WS_TABSTOP, 51, 44, 70, 14),
    };
    return dialog;
}

// The three modes on the left, the slices to pick on the right.
vxp::DialogTemplate SlicesPage() {
    vxp::DialogTemplate page = PageFrame("Slices");
    // The list starts disabled through kSelectionList. LBS_NOTIFY makes it report selection
    // changes to its parent, and WS_GROUP separates it from the radio buttons.
    page.controls = {
        Group("Slice Parameters", IDC_SLICES_GROUP, 7, 7, 150, 58),
        Radio("Default Behavior", IDC_SLICES_DEFAULT, kFirstRadio, 14, 20, 136),
        Radio("Custom Slices to Explode", IDC_SLICES_EXPLODE, kRadio, 14, 34, 136),
        Radio("Custom Slices to Chart", IDC_SLICES_CHART, kRadio, 14, 48, 136),
        Control("LISTBOX", "", IDC_SLICES_LIST, kSelectionList | LBS_NOTIFY | WS_VSCROLL | WS_GROUP, 165, 7, 158, 150),
    };
    return page;
}

// The parent paints the items, all of one height. Without CBS_HASSTRINGS the combo box keeps a
// value per item and no text; the point list is used that way, while the line list adds the flag
// so its items hold strings.
constexpr DWORD kTypeList = DWORD(CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL | WS_TABSTOP);

// The subsets on the left; the palette above the two type lists on the
// right.
vxp::DialogTemplate StylePage() {
    vxp::DialogTemplate page = PageFrame("Style");
    page.controls = {Control("LISTBOX", "", IDC_STYLE_SUBSETS, kChoiceList, 7, 7, 110, 150)};
    AddSwatches(page, 128, 10);
    page.controls.push_back(Label("Point Type:", IDC_STYLE_POINTTYPELABEL, 128, 60, 100));
    page.controls.push_back(Control("COMBOBOX", "", IDC_STYLE_POINTTYPE, kTypeList | WS_GROUP, 128, 70, 150, 120));
    page.controls.push_back(Label("Line Type:", IDC_STYLE_LINETYPELABEL, 128, 94, 100));
    page.controls.push_back(
        Control("COMBOBOX", "", IDC_STYLE_LINETYPE, kTypeList | CBS_HASSTRINGS, 128, 104, 150, 120));
    return page;
}

vxp::DialogTemplate MaximizeDialog() {
    // No controls and no WS_SYSMENU: the frame has no close box, and the caption itself tells the
    // user how to leave.
    return Dialog(WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT, "Click Here or Press 'Esc' to Return", 187, 94);
}

}  // namespace

// Builds each template on the spot and hands it over under its id; the general, selection and axis
// pages have registering functions of their own. A new template needs a call here or in one of
// those.
void RegisterLibraryDialogs(HINSTANCE module) {
    vxp::RegisterDialogTemplate(module, kExportDialogTemplate, ExportDialog());
    vxp::RegisterDialogTemplate(module, kTextExportDialogTemplate, TextExportDialog());
    vxp::RegisterDialogTemplate(module, kPrintDialogTemplate, PrintDialog());
    vxp::RegisterDialogTemplate(module, kPrintProgressDialogTemplate, PrintProgressDialog());
    vxp::RegisterDialogTemplate(module, kMaximizeDialogTemplate, MaximizeDialog());
    vxp::RegisterDialogTemplate(module, kFontPageTemplate, FontPage());
    vxp::RegisterDialogTemplate(module, kColorPageTemplate, ColorPage());
    RegisterGeneralPageTemplates(module);
    RegisterSelectionPageTemplates(module);
    vxp::RegisterDialogTemplate(module, kSlicesPageTemplate, SlicesPage());
    vxp::RegisterDialogTemplate(module, kStylePageTemplate, StylePage());
    RegisterAxisPageTemplate(module);
}

}  // namespace vx
