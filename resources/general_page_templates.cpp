/*
 * Builds five customization pages as in-memory dialog templates and registers them as dialog
 * resources of a module. Each page function starts from PageFrame, appends groups of controls from
 * the small builders below and returns the finished template by value, so the builders share no
 * state beyond the layout constants. Within a set of radio buttons the ids run upwards without
 * gaps, so a button's distance from the first id is its value. The ids are unique only within one
 * page: 1601 is the subtitle edit on the General pages and the first axis button on the Plot page.
 * The order of the appends matters, because a dialog takes its tab order and radio grouping from
 * the order of its controls.
 */
#include "resources/general_page_templates.h"

#include <string>
#include <vector>

#include "resources/template_controls.h"

namespace vx {
namespace {

using namespace templates;
using Controls = std::vector<vxp::DialogControlTemplate>;

// Vertical grid shared by the three General pages. The first row of groups spans 34 to 88, the
// second 92 to 142, and the check boxes stand at 148, so a taller row means moving what lies below
// it.
constexpr short kRowTop = 34, kRowHeight = 54, kSecondRowTop = 92, kSecondRowHeight = 50, kCheckRow = 148;
// Serves both as the drop from a group's top to its first button and as the distance between
// buttons, so the nth button of a column sits at y + 11 * n. Four buttons in the first row end
// with a top of 34 + 44 = 78, inside the group's bottom at 88.
constexpr short kStep = 11;
// A drop-down list takes no typed text, and without CBS_SORT its items stay in the order they are
// added.
constexpr DWORD kIncrementCombo = DWORD(CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP);

// The two lists must be different objects, since inserting a vector's own range into itself is
// undefined.
void Append(Controls& to, const Controls& more) { to.insert(to.end(), more.begin(), more.end()); }

// A group box with its radio buttons one below the other.
Controls RadioColumn(const char* title, WORD group, short x, short y, short cx, short cy,
                     std::initializer_list<const char*> captions, WORD first) {
    // The group box goes in ahead of its buttons, so a mnemonic in its title leads to the first of
    // them.
    Controls controls = {Group(title, group, x, y, cx, cy)};
    WORD id = first;
    short top = short(y + kStep);
    for (const char* caption : captions) {
        // Only the button with the first id gets kFirstRadio; a second one in the column would
        // split the choice in two. The button starts 7 inside the frame and ends 5 short of its
        // right edge: for x = 84 and cx = 102 it covers 91 to 181 in a group ending at 186.
        controls.push_back(Radio(caption, id, id == first ? kFirstRadio : kRadio, short(x + 7), top, short(cx - 12)));
        // Ids follow the order of the captions, so reordering captions changes the value each one
        // stands for and must go together with the header's id list.
        ++id;
        top = short(top + kStep);
    }
    return controls;
}

// Each label comes directly before its edit, because a static's mnemonic moves the focus to the
// next control in the dialog's order. The edits end at 55 + 268 = 323, the right edge of the
// precision group on the 2D and 3D pages.
Controls Titles() {
    return {
        Label("&Main Title:", IDC_GENERAL_MAINTITLELABEL, 7, 8, 45),
        Control("EDIT", "", IDC_GENERAL_MAINTITLE, kTitleEdit, 55, 6, 268, 12),
        Label("&Sub Title:", IDC_GENERAL_SUBTITLELABEL, 7, 22, 45),
        Control("EDIT", "", IDC_GENERAL_SUBTITLE, kTitleEdit, 55, 20, 268, 12),
    };
}

// Four captions take the ids 1568 to 1571, from Shadow to 3D Inset.
Controls BorderStyle() {
    return RadioColumn("Border Style", IDC_GENERAL_BORDERGROUP, 7, kRowTop, 72, kRowHeight,
                       {"Shadow", "Line", "No Border", "3D Inset"}, IDC_GENERAL_BORDERSHADOW);
}

// "0" to "3" above "4" to "7".
Controls Precision(short x, short cx) {
    Controls controls = {Group("&Numeric Precision", IDC_GENERAL_PRECISIONGROUP, x, kRowTop, cx, kRowHeight)};
    for (int digit = 0; digit < 8; ++digit) {
        const WORD id = WORD(IDC_GENERAL_PRECISION0 + digit);
        // Fills row by row: the remainder picks the column and the quotient the row. With x = 248,
        // digit 6 gets id 1566, left 248 + 6 + 2 * 17 = 288 and top 34 + 11 + 11 = 56.
        const short left = short(x + 6 + (digit % 4) * 17), top = short(kRowTop + kStep + (digit / 4) * kStep);
        controls.push_back(Radio(std::to_string(digit).c_str(), id, digit == 0 ? kFirstRadio : kRadio, left, top, 16));
    }
    return controls;
}

// Both, Y, X and None two by two.
Controls GridLines() {
    return {
        Group("&Grid Lines", IDC_GENERAL_GRIDGROUP, 7, kSecondRowTop, 112, kSecondRowHeight),
        Radio("Both", IDC_GENERAL_GRIDBOTH, kFirstRadio, 14, 103, 45),
        Radio("Y", IDC_GENERAL_GRIDBOTH + 1, kRadio, 64, 103, 45),
        Radio("X", IDC_GENERAL_GRIDBOTH + 2, kRadio, 14, 114, 45),
        Radio("None", IDC_GENERAL_GRIDBOTH + 3, kRadio, 64, 114, 45),
    };
}

// The groups of a row are 5 apart: the first row spans 7-79, 84-186, 191-243 and 248-323, so
// widening one means shifting those to its right.
vxp::DialogTemplate GeneralPage() {
    vxp::DialogTemplate page = PageFrame("General");
    Append(page.controls, Titles());
    Append(page.controls, BorderStyle());
    Append(page.controls, RadioColumn("&Viewing Style", IDC_GENERAL_VIEWINGGROUP, 84, kRowTop, 102, kRowHeight,
                                      {"Color", "Monochrome", "Monochrome + Symbols"}, IDC_GENERAL_COLOR));
    Append(page.controls, RadioColumn("&Font Size", IDC_GENERAL_FONTSIZEGROUP, 191, kRowTop, 52, kRowHeight,
                                      {"Large", "Medium", "Small"}, IDC_GENERAL_FONTLARGE));
    Append(page.controls, Precision(248, 75));
    Append(page.controls, GridLines());
    // Lies inside the grid group's frame, below its two rows of buttons; GridLines leaves that
    // space free.
    page.controls.push_back(Check("Grid in front of data", IDC_GENERAL_GRIDINFRONT, 14, 127, 100));
    Append(page.controls, RadioColumn("&Display ", IDC_GENERAL_DISPLAYGROUP, 124, kSecondRowTop, 70, kSecondRowHeight,
                                      {"Graph", "Table", "Both"}, IDC_GENERAL_GRAPH));
    Append(page.controls, RadioColumn("Subsets to &Table", IDC_GENERAL_TABLESUBSETSGROUP, 199, kSecondRowTop, 76,
                                      kSecondRowHeight, {"Graphed", "All Subsets"}, IDC_GENERAL_TABLEGRAPHED));
    Append(page.controls, {
                              Check("&Fixed Font", IDC_GENERAL_FIXEDFONT, 7, kCheckRow, 60),
                              Check("Show &Annotations", IDC_GENERAL_SHOWANNOTATIONS, 72, kCheckRow, 80),
                              Check("Show All Table Annotations", IDC_GENERAL_TABLEANNOTATIONS, 157, kCheckRow, 120),
                          });
    return page;
}

// Uses the same ids as the 2D General page for the controls they share, but offers only two
// viewing styles, so id 1103 does not exist here.
vxp::DialogTemplate PieGeneralPage() {
    vxp::DialogTemplate page = PageFrame("General");
    Append(page.controls, Titles());
    Append(page.controls, BorderStyle());
    Append(page.controls, RadioColumn("&Viewing Style", IDC_GENERAL_VIEWINGGROUP, 84, kRowTop, 70, kRowHeight,
                                      {"Color", "Monochrome"}, IDC_GENERAL_COLOR));
    Append(page.controls, RadioColumn("Font &Size", IDC_GENERAL_FONTSIZEGROUP, 159, kRowTop, 56, kRowHeight,
                                      {"Large", "Med", "Small"}, IDC_GENERAL_FONTLARGE));
    Append(page.controls, Precision(220, 75));
    Append(page.controls, RadioColumn("&Data Label Type", IDC_GENERAL_LABELTYPEGROUP, 7, kSecondRowTop, 72,
                                      kSecondRowHeight, {"Percentage", "Value"}, IDC_GENERAL_LABELPERCENT));
    Append(page.controls, {Group("&Group Percentages", IDC_GENERAL_GROUPPERCENTGROUP, 84, kSecondRowTop, 100,
                                 kSecondRowHeight)});
    const char* const groups[] = {"None", "1%", "2% ", "3%", "4%", "5%"};
    // Fills column by column, unlike the precision digits, and the index equals the percentage,
    // with 0 for None. For i = 4 the button "4%" gets id 1578, left 91 + 45 = 136 and top 92 + 11
    // + 11 = 114.
    for (int i = 0; i < 6; ++i)
        page.controls.push_back(Radio(groups[i], WORD(IDC_GENERAL_GROUPNONE + i), i == 0 ? kFirstRadio : kRadio,
                                      short(91 + (i / 3) * 45), short(kSecondRowTop + kStep + (i % 3) * kStep), 40));
    Append(page.controls, RadioColumn("3D", IDC_GENERAL_SHADOWSGROUP, 189, kSecondRowTop, 60, kSecondRowHeight,
                                      {"Off", "Shadow", "3D"}, IDC_GENERAL_SHADOWSOFF));
    Append(page.controls, {
                              Check("&Fixed Font", IDC_GENERAL_FIXEDFONT, 7, kCheckRow, 60),
                              Check("Show All Table Annotations", IDC_GENERAL_TABLEANNOTATIONS, 72, kCheckRow, 120),
                          });
    return page;
}

// The axis buttons and the subset list share the "&Axes" group; the
// per-subset mode shows the list instead of the buttons.
vxp::DialogTemplate PlotPage() {
    vxp::DialogTemplate page = PageFrame("Plot");
    // Assigns the list instead of appending to it, so it has to stay ahead of every other addition
    // to the page's controls.
    page.controls = {Group("&Axes", IDC_PLOT_AXESGROUP, 7, 7, 90, 100)};
    for (int axis = 0; axis < 6; ++axis)
        page.controls.push_back(Radio(("Axis " + std::to_string(axis + 1)).c_str(), WORD(IDC_PLOT_AXIS1 + axis),
                                      axis == 0 ? kFirstRadio : kRadio, 14, short(19 + axis * 13), 76));
    // The subset list covers 18 to 102 in height at the same left edge and width as the axis
    // buttons, whose tops run from 19 to 84. Both are in the template, so the one not in use has
    // to be hidden at run time. The three list boxes carry no items here and must be filled once
    // the dialog exists.
    Append(page.controls, {
                              Control("LISTBOX", "", IDC_PLOT_SUBSETS, kChoiceList, 14, 18, 76, 84),
                              Group("&Plot Style", IDC_PLOT_STYLEGROUP, 102, 7, 110, 100),
                              Control("LISTBOX", "", IDC_PLOT_STYLE, kChoiceList, 109, 18, 96, 84),
                              Group("&Comparison Plot Style", IDC_PLOT_COMPARESTYLEGROUP, 217, 7, 106, 100),
                              Control("LISTBOX", "", IDC_PLOT_COMPARESTYLE, kChoiceList, 224, 18, 92, 84),
                          });
    // These three buttons stand side by side, as a column would put the last one at 112 + 33 =
    // 145, below the group's bottom at 138. Their ids still run in the order Off, Shadow, 3D.
    Append(page.controls, {
                              Group("3D", IDC_PLOT_SHADOWSGROUP, 7, 112, 150, 26),
                              Radio("Off", IDC_PLOT_SHADOWSOFF, kFirstRadio, 14, 124, 40),
                              Radio("Shadow", IDC_PLOT_SHADOWSOFF + 1, kRadio, 58, 124, 45),
                              Radio("3D", IDC_PLOT_SHADOWSOFF + 2, kRadio, 108, 124, 40),
                              Check("&Mark Data Points", IDC_PLOT_MARKPOINTS, 165, 116, 100),
                              Check("Comparisons as &Normal", IDC_PLOT_COMPARISONASNORMAL, 165, 128, 110),
                          });
    return page;
}

// The rows of the other General pages; the grid, the bounding box and the
// rotation animation below them.
vxp::DialogTemplate General3DPage() {
    vxp::DialogTemplate page = PageFrame("General");
    Append(page.controls, Titles());
    Append(page.controls, BorderStyle());
    Append(page.controls, RadioColumn("&Viewing Style", IDC_GENERAL_VIEWINGGROUP, 84, kRowTop, 102, kRowHeight,
                                      {"Color", "Monochrome", "Monochrome + Symbols"}, IDC_GENERAL_COLOR));
    Append(page.controls, RadioColumn("&Font Size", IDC_GENERAL_FONTSIZEGROUP, 191, kRowTop, 52, kRowHeight,
                                      {"Large", "Med", "Small"}, IDC_GENERAL_FONTLARGE));
    Append(page.controls, Precision(248, 75));
    Append(page.controls, GridLines());
    // Takes the place that the display group has on the 2D page; the table subsets group and the
    // "Grid in front of data" box are absent here too.
    Append(page.controls, RadioColumn("Show Bounding Box", IDC_3D_BOUNDGROUP, 124, kSecondRowTop, 90, kSecondRowHeight,
                                      {"While Rotating", "Always", "Never"}, IDC_3D_BOUNDWHILEROTATING));
    Append(page.controls, {
                              Check("Rotation Animation", IDC_3D_AUTOROTATE, 222, 103, 100),
                              Check("&Fixed Font", IDC_GENERAL_FIXEDFONT, 7, kCheckRow, 60),
                              Check("Show &Annotations", IDC_GENERAL_SHOWANNOTATIONS, 72, kCheckRow, 80),
                              Check("Show All Table Annotations", IDC_GENERAL_TABLEANNOTATIONS, 157, kCheckRow, 120),
                          });
    return page;
}

// What is drawn while turning, the turn's step and the shading on the left,
// the 2D contour in the middle, the two method lists on the right.
vxp::DialogTemplate More3DPage() {
    vxp::DialogTemplate page = PageFrame("More");
    Append(page.controls, RadioColumn("Rotation Detail", IDC_3D_DETAILGROUP, 7, 7, 100, 48,
                                      {"Wireframe", "Plotting Method", "Full"}, IDC_3D_DETAILWIREFRAME));
    // The combo's height of 100 includes its dropped list, which is why it may reach past the
    // shading group that starts at 92; closed, it shows only its selection field.
    Append(page.controls, {
                              Label("Rotation Increment", IDC_3D_INCREMENTLABEL, 7, 61, 100),
                              Control("COMBOBOX", "", IDC_3D_INCREMENT, kIncrementCombo, 7, 71, 100, 100),
                              Group("Shading Style", IDC_3D_SHADINGGROUP, 7, 92, 100, 26),
                              Radio("White", IDC_3D_SHADINGWHITE, kFirstRadio, 14, 104, 40),
                              Radio("Color", IDC_3D_SHADINGWHITE + 1, kRadio, 58, 104, 40),
                          });
    // Five buttons have their tops at 18 to 62, which is why this group is 70 high. The on/off
    // choice and the four variants form one set, so just one contour kind can be chosen.
    Append(page.controls, RadioColumn("2D Contour", IDC_3D_CONTOURGROUP, 112, 7, 95, 70,
                                      {"OFF", "Lines on top", "Lines on bottom", "Colors on top", "Colors on bottom"},
                                      IDC_3D_CONTOUROFF));
    Append(page.controls, {
                              Label("Plotting Method", IDC_3D_PLOTSTYLELABEL, 212, 7, 111),
                              Control("LISTBOX", "", IDC_3D_PLOTSTYLE, kChoiceList, 212, 17, 111, 62),
                              Label("Comparison Plotting Method", IDC_3D_COMPARESTYLELABEL, 212, 84, 111),
                              Control("LISTBOX", "", IDC_3D_COMPARESTYLE, kChoiceList, 212, 94, 111, 48),
                          });
    return page;
}

}  // namespace

// Three of the templates have the title "General", so only the id tells them apart: 137 for the 2D
// graphs, 143 for the pie chart and 146 for the 3D chart. A new page needs its own id and a line
// here.
void RegisterGeneralPageTemplates(HINSTANCE module) {
    vxp::RegisterDialogTemplate(module, kGeneralPageTemplate, GeneralPage());
    vxp::RegisterDialogTemplate(module, kPlotPageTemplate, PlotPage());
    vxp::RegisterDialogTemplate(module, kPieGeneralPageTemplate, PieGeneralPage());
    vxp::RegisterDialogTemplate(module, kGeneral3DPageTemplate, General3DPage());
    vxp::RegisterDialogTemplate(module, kMore3DPageTemplate, More3DPage());
}

}  // namespace vx
