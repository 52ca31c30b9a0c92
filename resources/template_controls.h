// The controls of the library's dialog templates, in dialog units, and the
// frame of a customization page: 330 x 170 in "MS Sans Serif" 8, the
// caption its tab text.
#pragma once

#include "platform/user/dialog_template.h"

namespace vx::templates {

inline constexpr DWORD kRadio = DWORD(BS_AUTORADIOBUTTON);
// WS_GROUP opens a radio group that runs, in control order, to the next control with WS_GROUP.
// Give this style to the first button of a group and kRadio to the rest.
inline constexpr DWORD kFirstRadio = DWORD(BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP);
inline constexpr DWORD kCheck = DWORD(BS_AUTOCHECKBOX | WS_TABSTOP);
// ES_AUTOHSCROLL lets the text grow longer than the box is wide.
inline constexpr DWORD kTitleEdit = DWORD(ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP);
inline constexpr DWORD kChoiceList =
    DWORD(LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP);

inline vxp::DialogControlTemplate Control(const char* className, const char* text, WORD id, DWORD style, short x,
                                          short y, short cx, short cy) {
    // Child and visible are added here, so callers pass only the styles particular to the control.
    return {className, text, id, DWORD(WS_CHILD | WS_VISIBLE) | style, 0, x, y, cx, cy};
}
inline vxp::DialogControlTemplate Group(const char* text, WORD id, short x, short y, short cx, short cy) {
    return Control("BUTTON", text, id, BS_GROUPBOX, x, y, cx, cy);
}
inline vxp::DialogControlTemplate Radio(const char* text, WORD id, DWORD style, short x, short y, short cx) {
    // The height is fixed at 10 units, so buttons placed 11 apart, such as those at y 19 and 30,
    // leave a gap of one.
    return Control("BUTTON", text, id, style, x, y, cx, 10);
}
inline vxp::DialogControlTemplate Check(const char* text, WORD id, short x, short y, short cx) {
    return Control("BUTTON", text, id, kCheck, x, y, cx, 10);
}
inline vxp::DialogControlTemplate Label(const char* text, WORD id, short x, short y, short cx) {
    return Control("STATIC", text, id, SS_LEFT, x, y, cx, 8);
}

inline vxp::DialogTemplate PageFrame(const char* caption) {
    vxp::DialogTemplate page;
    // DS_SETFONT makes the point size and face below part of the dialog; without it they would not
    // apply.
    page.style = WS_CHILD | WS_CAPTION | DS_SETFONT;
    page.cx = 330;
    page.cy = 170;
    page.caption = caption;
    page.pointSize = 8;
    page.face = "MS Sans Serif";
    return page;
}

}  // namespace vx::templates
