/* The chart window's messages, notification codes and keyboard settings. */
#ifndef VXGRAPHS_WINDOW_H
#define VXGRAPHS_WINDOW_H

/* Notifications: WM_COMMAND to the chart window's parent (or host window)
   with wParam = MAKEWPARAM(chart id, code) and lParam = the chart's handle. */
/* The data cursor moved to another subset or point. */
#define VXWN_CURSORMOVE 0xF71
#define VXWN_LBUTTONDOWN 0xF72
#define VXWN_LBUTTONDBLCLK 0xF73
#define VXWN_SETFOCUS 0xF74
#define VXWN_KILLFOCUS 0xF75
#define VXWN_REINITIALIZED 0xF79
/* A zoom box was released: the chart zoomed, or the report fields hold
   the values at the box's corners (VXP_nDRAGMODE). */
#define VXWN_ZOOMIN 0xF7E
#define VXWN_ZOOMOUT 0xF7F
#define VXWN_RBUTTONDOWN 0xF80
#define VXWN_MOUSEMOVE 0xF81
#define VXWN_RBUTTONDBLCLK 0xF82
#define VXWN_LBUTTONUP 0xF83
#define VXWN_RBUTTONUP 0xF84
/* A cursor key moved the data cursor; the host may set the cursor's
   point and subset from its handler. */
#define VXWN_CURSORKEY 0xF85
#define VXWN_CUSTOMIZATION 0xF86
/* The user changed a setting through the popup menu. */
#define VXWN_MENUSETTING 0xF87
#define VXWN_KEYDOWN 0xF88
/* The user dragged the separator of two stacked axes: the working
   proportions changed (VXWN_AXISPROPORTIONS: the host's followed them). */
#define VXWN_AXISSIZED 0xF89
#define VXWN_AXISPROPORTIONS 0xF8A
/* A custom tick label: the host reads and may answer through VXP_clCUSTOMLABEL. */
#define VXWN_CUSTOMLABEL 0xF8B
#define VXWN_CUSTOMMENU 0xF8C
#define VXWN_HSCROLL 0xF8D
#define VXWN_VSCROLL 0xF8E
/* The print dialog's OK, before printing: the host may change the printer
   texts (VXP_szPRINTERNAME .. VXP_szPRINTERPORT); an empty driver text
   stops the print. */
#define VXWN_PRINTING 0xF8F
#define VXWN_TABLEMOVED 0xF90
#define VXWN_TABLESIZEDLEFT 0xF91
#define VXWN_TABLESIZEDRIGHT 0xF92
#define VXWN_MBUTTONDOWN 0xF93
#define VXWN_MBUTTONDBLCLK 0xF94
#define VXWN_MBUTTONUP 0xF95

/* Sent by a host to place the chart in its parent by page coordinates. */
#define VXWM_LAYOUT 0xF76
/* Sent to the host window (VXP_hwndHOST) to ask for the repaint of part
   of the chart: lParam points to the RECT in the image's logical units,
   0 asks for the whole chart. */
#define VXWM_REPAINT 0xF7A
/* Sent by a print job to its progress dialog before each further page. */
#define VXWM_PRINTPAGE 0xF7D

/* Focus and keyboard modes (VXP_nFOCUSKEYMODE). */
#define VXFK_NONE 0
#define VXFK_ALL 1
#define VXFK_FOCUS 2
#define VXFK_KEYS 3

/* Data cursor modes (VXP_nCURSORMODE). */
#define VXCM_OFF 0
#define VXCM_POINTLINE 1
#define VXCM_POINTCROSS 2
#define VXCM_POINTBOX 3
#define VXCM_POINTMOUSEY 4
#define VXCM_MOUSECROSS 5
#define VXCM_MOUSEVERT 6
#define VXCM_MOUSEHORZ 7

/* Data cursor steps; VXCA_NONE only checks the position set. */
#define VXCA_NONE (-1)
#define VXCA_FIRSTPOINT 0
#define VXCA_LASTPOINT 1
#define VXCA_NEXTPOINT 2
#define VXCA_PAGERIGHT 3
#define VXCA_PREVPOINT 4
#define VXCA_PAGELEFT 5
#define VXCA_FIRSTSUBSET 6
#define VXCA_LASTSUBSET 7
#define VXCA_NEXTSUBSET 8
#define VXCA_SUBSETSUP5 9
#define VXCA_PREVSUBSET 10
#define VXCA_SUBSETSDOWN5 11

/* Popup menu commands (WM_COMMAND ids of the chart window).  F and C send
   the font and colour pages, Z undo zoom; ranges run from the first name to
   the last. */
#define VXMC_MAXIMIZE 52994
#define VXMC_EXPORTDIALOG 52995
#define VXMC_FONTPAGE 52996
#define VXMC_COLORPAGE 52997
#define VXMC_CUSTOMIZE 52998
#define VXMC_COLOR 52999
#define VXMC_MONOSYMBOL 53001
#define VXMC_FONTLARGE 53002
#define VXMC_FONTSMALL 53004
#define VXMC_LINE 53010
#define VXMC_HIGHLOW 53021
#define VXMC_COMPARISONNORMAL 53041
#define VXMC_GRIDBOTH 53042
#define VXMC_GRIDNONE 53045
#define VXMC_GRIDINFRONT 53046
#define VXMC_UNDOZOOM 53053
#define VXMC_LABELPERCENT 53054
#define VXMC_LABELVALUE 53055
#define VXMC_HELP 53056
#define VXMC_GROUPNONE 53057
#define VXMC_GROUP5 53062
#define VXMC_DATALABELS 53063
#define VXMC_MARKPOINTS 53064
#define VXMC_ANNOTATIONS 53065
#define VXMC_SHADOWSOFF 53095
#define VXMC_SHADOWS3D 53097
#define VXMC_PRECISION0 53098
#define VXMC_PRECISION7 53105
#define VXMC_HIDELEGEND 53106
#define VXMC_LEGENDTOP 53107
#define VXMC_LEGENDRIGHT 53110
#define VXMC_LEGENDINSIDE 53111
#define VXMC_LEGENDOUTSIDE 53112
#define VXMC_GRIDTHIN 53114
#define VXMC_GRIDPIXEL 53118
#define VXMC_BORDERSHADOW 53119
#define VXMC_BORDERINSET 53122
#define VXMC_FIXEDFONT 53127
#define VXMC_SHOWLEGEND 53128
#define VXMC_LIGHTINSET 53129
#define VXMC_DARKNOBORDER 53140
#define VXMC_BITMAPGRADIENT 53141
#define VXMC_EXTENDYTICKS 53143
#define VXMC_TABLEANNOTATIONS 54144
#define VXMC_EXTENDXTICKS 54145

/* Visibility of a popup menu item or submenu. */
#define VXMV_HIDE 0
#define VXMV_SHOW 1
#define VXMV_GRAY 2

#endif
