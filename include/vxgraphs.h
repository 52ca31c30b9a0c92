/* The library's interface for hosts: the VX* exports with C linkage, the
   constant families and the records exchanged with the host.  C-compatible. */
#ifndef VXGRAPHS_H
#define VXGRAPHS_H

#include "vxplatform.h"

#define VXGRAPHS_API __attribute__((visibility("default")))

/* A place in a chart image the user can point at.  The host receives it as
   is, so the layout stays 28 bytes on every build. */
typedef struct tagVXHOTSPOT {
    RECT rcArea;  /* image logical units */
    INT nType;    /* VXHS_ kind */
    INT nIndex1;
    INT nIndex2;
} VXHOTSPOT, *LPVXHOTSPOT;

#ifdef __cplusplus
static_assert(sizeof(VXHOTSPOT) == 28, "VXHOTSPOT is exchanged with hosts as 28 bytes");
#endif

/* Hot-spot kinds. */
#define VXHS_SUBSET 1
#define VXHS_POINT 2
#define VXHS_GRAPH 3
#define VXHS_TABLECELL 4
#define VXHS_DATAPOINT 5
#define VXHS_ANNOTATION 6
#define VXHS_HORZLINEANNOTATION 9
#define VXHS_VERTLINEANNOTATION 10
#define VXHS_MAINTITLE 11
#define VXHS_SUBTITLE 12
#define VXHS_MULTITITLE 13
#define VXHS_MULTIBOTTOMTITLE 14
#define VXHS_YAXISTITLE 15
#define VXHS_XAXISTITLE 16
#define VXHS_YAXIS 17
#define VXHS_XAXIS 18
#define VXHS_YGRIDNUMBER 19
#define VXHS_RIGHTYGRIDNUMBER 20
#define VXHS_XGRIDNUMBER 21
#define VXHS_TOPXGRIDNUMBER 22
#define VXHS_TABLEANNOTATION 23 /* + table number 0..19 */
#define VXHS_ZGRIDNUMBER 43

/* The hot-spot lists of a chart. */
#define VXHA_LEGEND 0
#define VXHA_LABEL 1
#define VXHA_IMAGE 2
#define VXHA_TITLE 3
#define VXHA_AXIS 4

VX_BEGIN_C_CALLS

/* Hit-tests the chart at client point (x, y): the hot spot found there, or
   one of type 0 when none is, goes into VXP_hsHOTSPOTDATA, and a hit on a
   2D graph's plot area or axis sets VXP_glGRAPHLOCATION.  1 for a
   registered chart, hit or not. */
VX_EXTERN_C VXGRAPHS_API int VXgethotspot(HWND hObject, int x, int y);
/* Hot spot nIndex of list nArray (VXHA_) of the last image into *pHotSpot,
   its rectangle in image pixels (a region's record as it is kept); 1 when
   copied.  nIndex -1 gives the number of hot spots in the list instead. */
VX_EXTERN_C VXGRAPHS_API int VXgethotspotdata(HWND hObject, int nArray, int nIndex, VXHOTSPOT* pHotSpot);
/* Between client pixels (*pnX, *pnY) and the values (*pdX, *pdY) of a 2D
   graph in the scales of its last image: with bToPixels the values of axis
   *pnAxis become pixels, else the pixels become values and the axis under
   them (set to -1, with result 0, where no axis area lies).  bRightAxis and
   bTopAxis choose the right Y and the top X axis.  The inputs are replaced
   as well: pixels by logical units, values by their offsets from the axis
   minima.  0 for a Pie Chart and where no finite answer exists; 1 for a 3D
   Surface Graph, which converts nothing. */
VX_EXTERN_C VXGRAPHS_API BOOL VXconvpixeltograph(HWND hObject, int* pnAxis, int* pnX, int* pnY, double* pdX,
                                                 double* pdY, BOOL bRightAxis, BOOL bTopAxis, BOOL bToPixels);

/* Writes debug message `nMessageId` of the string table to the debugger
   while debug output is switched on. */
VX_EXTERN_C VXGRAPHS_API void VXDebugOutput(UINT nMessageId);

/* Makes a chart of type nObjectType (VXOT_, vxgraphs_props.h), with a child window of
   hWndParent at *pRect when a parent is given, else windowless.  Given the
   handle of a registered chart instead, gives that same chart a new window
   (or none) and a new handle; the old handle is then no longer valid.
   nID is the child-window id and the id of the chart's notifications.
   Returns the chart handle, 0 on failure (a failed re-creation leaves the
   chart registered, windowless, under its old handle). */
VX_EXTERN_C VXGRAPHS_API HWND VXcreate(int nObjectType, DWORD dwStyle, const RECT* pRect, HWND hWndParent, UINT nID);
/* Destroys the chart and its window; 1 when it was registered. */
VX_EXTERN_C VXGRAPHS_API BOOL VXdestroy(HWND hObject);
/* Gives the chart the data and settings of a new chart of its kind, keeping
   its handle and window; 1 on success. */
VX_EXTERN_C VXGRAPHS_API BOOL VXreset(HWND hObject);

/* The chart's whole state into a new movable block (*phGlobal, *pdwSize);
   *pdwSize must hold less than 65536 on entry.  The block is the caller's. */
VX_EXTERN_C VXGRAPHS_API BOOL VXstore(HWND hObject, HGLOBAL* phGlobal, DWORD* pdwSize);
/* Replaces the chart's state by the one in *phGlobal, which stays the
   caller's; the chart is reinitialized by VXreinitialize afterwards. */
VX_EXTERN_C VXGRAPHS_API BOOL VXload(HWND hObject, HGLOBAL* phGlobal);
/* VXstore and VXload of a partial state: without the data, the point and
   subset labels and the lists of graph annotations, extra legend entries
   and multiple titles. */
VX_EXTERN_C VXGRAPHS_API BOOL VXstorepartial(HWND hObject, HGLOBAL* phGlobal, DWORD* pdwSize);
VX_EXTERN_C VXGRAPHS_API BOOL VXloadpartial(HWND hObject, HGLOBAL* phGlobal);
/* The chart's whole state into a state file: a 44-byte header (3, 0, the
   object type, the state's length, 32 zero bytes), then the state. */
VX_EXTERN_C VXGRAPHS_API BOOL VXsavetofile(HWND hObject, LPCSTR lpszFilename);
/* Loads a state file of the chart's kind, then reinitializes the chart and
   rebuilds its image; 0 when the file or its state cannot be read. */
VX_EXTERN_C VXGRAPHS_API BOOL VXloadfromfile(HWND hObject, LPCSTR lpszFilename);
/* A visible chart of the kind a state file holds, as VXcreate makes it,
   with the file's state loaded and its image built; 0 when any of it fails. */
VX_EXTERN_C VXGRAPHS_API HWND VXcreatefromfile(LPCSTR lpszFilename, HWND hWndParent, const RECT* pRect, UINT nID);
/* The serialized stream: a 23-byte header (0x00010000, 3175, 3175, 0x60 as
   32-bit values, a 16-bit 0, the byte 1, the state's length), then the
   whole state; into a file, or into a new movable block whose length the
   second returns (0 on failure). */
VX_EXTERN_C VXGRAPHS_API BOOL VXserializetofile(HWND hObject, LPCSTR lpszFilename);
VX_EXTERN_C VXGRAPHS_API DWORD VXserializetohglobal(HWND hObject, HGLOBAL* phGlobal);
/* Normalises the chart's settings and rebuilds its derived tables. */
VX_EXTERN_C VXGRAPHS_API BOOL VXreinitialize(HWND hObject);
/* Puts the chart's active settings set in use and prepares its view
   without rebuilding its data; 0 when that fails. */
VX_EXTERN_C VXGRAPHS_API BOOL VXreinitializecustoms(HWND hObject);
/* Draws the chart's picture anew at nWidth by nHeight device pixels (0, 0:
   the window's size) into its cached image; 1 when an image was built. */
VX_EXTERN_C VXGRAPHS_API BOOL VXresetimage(HWND hObject, int nWidth, int nHeight);
/* VXresetimage for an image the host will play in the device area of
   nWidth by nHeight at (nX, nY); the drawing maps to that area. */
VX_EXTERN_C VXGRAPHS_API BOOL VXresetimageEx(HWND hObject, int nWidth, int nHeight, int nX, int nY);
/* Draws points nFirstPoint .. nFirstPoint + nPoints - 1 of every subset of
   a 2D graph onto the bitmap its window paints from, without rebuilding the
   picture (keep and use the memory bitmap, and paint once first); the host
   then invalidates the window.  Pending reinitializes and image resets stay
   pending.  0 when nothing could be drawn. */
VX_EXTERN_C VXGRAPHS_API int VXpartialresetimage(HWND hObject, int nFirstPoint, int nPoints);
/* The chart's cached picture, after the reinitialize and image reset still
   pending when force-update is on; 0 when it has none.  The metafile stays
   the chart's: play or copy it, never delete it. */
VX_EXTERN_C VXGRAPHS_API HMETAFILE VXgetmeta(HWND hObject);

/* The image outputs take *pSize as width and height in 0.01 mm (inches x
   2540, millimetres x 100); the ratio width / height must lie in 0.1 .. 10.
   Each returns 1 when the picture got there, else 0.
   The chart's picture at that size on the clipboard as CF_METAFILEPICT. */
/* One page of the chart on the default printer (hDC 0) or on the host's
   printer DC, which stays the host's: full page with margins when both sizes
   are 0, else that size in 0.01 mm, centred.  nOrientation 0 keeps the
   printer's, 2 portrait, another value landscape.  1 printed, 0 failed. */
VX_EXTERN_C VXGRAPHS_API int VXprintgraph(HWND hObject, HDC hDC, int nWidth, int nHeight, int nOrientation);
VX_EXTERN_C VXGRAPHS_API BOOL VXcopymetatoclipboard(HWND hObject, SIZE* pSize);
/* The picture as a placeable metafile file, 1000 units per inch in its
   header; after a file error the user is asked to retry or cancel. */
VX_EXTERN_C VXGRAPHS_API BOOL VXcopymetatofile(HWND hObject, SIZE* pSize, LPCSTR lpszFilename);
/* The chart on the clipboard as an OLE 1.0 object: its picture
   (CF_METAFILEPICT), "Native" (the words 0xDEDE, 1, the object type and the
   low 16 bits of each side, then the state VXstore writes) and "OwnerLink";
   nothing stays on the clipboard after a failure. */
VX_EXTERN_C VXGRAPHS_API BOOL VXcopyoletoclipboard(HWND hObject, SIZE* pSize);

/* The bitmap outputs take *pSize in pixels; the checked ones take 32 to
   2000 a side and a ratio width / height in 0.1 .. 10.  Each returns 1 when
   the picture got there, else 0.
   The chart's picture on the clipboard as CF_BITMAP (also
   VXcopyjpegtoclipboard). */
VX_EXTERN_C VXGRAPHS_API BOOL VXcopybitmaptoclipboard(HWND hObject, SIZE* pSize);
VX_EXTERN_C VXGRAPHS_API BOOL VXcopyjpegtoclipboard(HWND hObject, SIZE* pSize);
/* A BMP file of the screen's depth; after a file error the user is asked
   to retry or cancel. */
VX_EXTERN_C VXGRAPHS_API BOOL VXcopybitmaptofile(HWND hObject, SIZE* pSize, LPCSTR lpszFilename);
/* A JPEG file at the quality of property 2686. */
VX_EXTERN_C VXGRAPHS_API BOOL VXcopyjpegtofile(HWND hObject, SIZE* pSize, LPCSTR lpszFilename);
/* A JPEG file in a new movable block at *phGlobal, which is the caller's;
   its length, or 0 with a null block. */
VX_EXTERN_C VXGRAPHS_API int VXcopyjpegtohglobal(HWND hObject, SIZE* pSize, HGLOBAL* phGlobal);
/* A PNG file in the clipboard's registered format "PNG" (sizes checked). */
VX_EXTERN_C VXGRAPHS_API BOOL VXcopypngtoclipboard(HWND hObject, SIZE* pSize);
/* A PNG file with the options of properties 2683-2685, at any size a bitmap
   can have (5000 x 5000 included); not on a palette display. */
VX_EXTERN_C VXGRAPHS_API BOOL VXcopypngtofile(HWND hObject, SIZE* pSize, LPCSTR lpszFilename);
/* A PNG file in a new movable block at *phGlobal, as VXcopyjpegtohglobal. */
VX_EXTERN_C VXGRAPHS_API int VXcopypngtohglobal(HWND hObject, SIZE* pSize, HGLOBAL* phGlobal);

/* Opens the "Export Text / Data" dialog and writes the chosen data as text
   to the file lpszFilename (bToFile non-zero) or to the clipboard.  With
   modal dialogs 1 when the text got there, else 0; with modeless dialogs
   0, and the dialog exports when the user confirms. */
VX_EXTERN_C VXGRAPHS_API int VXlaunchtextexport(HWND hObject, BOOL bToFile, LPCSTR lpszFilename);

/* Overlays the host draws onto a played image.  The data cursor into hDC
   (0: the chart's window), drawn, moved or erased (XOR, so an erase takes
   what a draw put there); table annotation nTable into hDC.  Both give 1 for
   a registered chart, also where the chart kind draws nothing. */
#define VXCD_REDRAW 0
#define VXCD_MOVE 1
#define VXCD_ERASE 2
VX_EXTERN_C VXGRAPHS_API int VXdrawcursor(HWND hObject, HDC hDC, int nAction);
VX_EXTERN_C VXGRAPHS_API int VXdrawtable(HWND hObject, int nTable, HDC hDC);

/* The chart's dialogs.  The customization sheet at its first page, or at
   the page of id nPageId (VXP_bPAGEGENERAL .. VXP_bPAGEAXIS; an id whose
   page is not shown gives the first); with modal dialogs the sheet's result
   (1 OK, 2 Cancel), with modeless ones 0; -1 for an unregistered chart. */
VX_EXTERN_C VXGRAPHS_API int VXlaunchcustomize(HWND hObject);
VX_EXTERN_C VXGRAPHS_API int VXlaunchcustomizeEx(HWND hObject, int nPageId);
/* The export dialog; 1 when it ran. */
VX_EXTERN_C VXGRAPHS_API int VXlaunchexport(HWND hObject);
/* The print dialog, for the picture at pSize's width and height in 0.01 mm
   (a null pSize: 0 and 0) or the full page with bFullPage; 1 when printed
   or a modeless one was shown, else 0. */
VX_EXTERN_C VXGRAPHS_API int VXlaunchprintdialog(HWND hObject, BOOL bFullPage, const SIZE* pSize);
/* The maximize window; 1 when it was shown. */
VX_EXTERN_C VXGRAPHS_API int VXlaunchmaximize(HWND hObject);
/* The customization sheet at its Color or Font page; after a change the
   chart applies the colours of its viewing style again.  The sheet's result
   as VXlaunchcustomize gives it; -1 for an unregistered chart. */
VX_EXTERN_C VXGRAPHS_API int VXlaunchcolordialog(HWND hObject);
VX_EXTERN_C VXGRAPHS_API int VXlaunchfontdialog(HWND hObject);
/* The chart's popup menu at client point *pPoint, when the chart allows it;
   0 when nothing was shown (a null pPoint included). */
VX_EXTERN_C VXGRAPHS_API int VXlaunchpopupmenu(HWND hObject, const POINT* pPoint);

/* Host integration.  The help context of an open dialog, page, control or
   chart window, 0 for a window none registered. */
VX_EXTERN_C VXGRAPHS_API int VXgethelpcontext(HWND hWnd);
/* Offers a message the host's loop has just taken to the library's modeless
   dialogs; non-zero: consumed, not to be translated or dispatched. */
VX_EXTERN_C VXGRAPHS_API BOOL VXfilterdllmsg(MSG* pMsg);
/* The library's idle work, for a host showing its modeless dialogs to call
   when its queue is empty; returns 0. */
VX_EXTERN_C VXGRAPHS_API int VXprocessdllidle(void);
/* Paints the chart's bitmap and gradient backgrounds into hTargetDC within
   *pRect, with work bitmaps compatible with hReferenceDC; 1 when the chart
   is registered, painted or not. */
VX_EXTERN_C VXGRAPHS_API BOOL VXbitmapandgradients(HWND hObject, HDC hReferenceDC, HDC hTargetDC, RECT* pRect);
/* Makes the memory DC and bitmap (client size) the chart's window paints
   through when painting through a memory bitmap is on; 1 on success. */
VX_EXTERN_C VXGRAPHS_API BOOL VXallocateindmemory(HWND hObject);

/* A date split into its parts, exchanged with the host as eight 32-bit
   integers (32 bytes).  In a daylight-saving rule nDay holds the week of the
   month (1..5, 5 = the last). */
typedef struct tagVXDATEPARTS {
    INT nMonth;      /* 1 = January .. 12 = December */
    INT nDay;        /* day of the month, 1..31 */
    INT nYear;       /* year minus 1900: 2005 is 105, year 1 is -1899 */
    INT nHour;       /* 0..23 */
    INT nMinute;     /* 0..59 */
    INT nSecond;     /* 0..59 */
    INT nWeekday;    /* 0 = Sunday .. 6 = Saturday; written by decoding only */
    INT nDayOfYear;  /* 1 = 1 January; written by decoding only */
} VXDATEPARTS, *LPVXDATEPARTS;

#ifdef __cplusplus
static_assert(sizeof(VXDATEPARTS) == 32, "VXDATEPARTS is exchanged with hosts as 32 bytes");
#endif

/* Serial-date modes: the whole part of a serial counts days, the fraction is
   the time of day. */
#define VXSD_EPOCH1899 1 /* 30 December 1899 is day 0 */
#define VXSD_EPOCH0001 2 /* 1 January of year 1 is day 1 */

/* Range modes of the axes (VXP_nYRANGEMODE and its X, top-X, right-Y and Z
   twins): where the automatic range takes the manual ends instead. */
#define VXRM_AUTO 0
#define VXRM_MIN 1
#define VXRM_MAX 2
#define VXRM_MINMAX 3

/* Scale controls of the axes (VXP_nYSCALECONTROL and its twins). */
#define VXSC_AUTO 0   /* logarithmic when the data span more than three decades */
#define VXSC_LINEAR 1
#define VXSC_LOG 2    /* logarithmic when all the data are positive */

/* Date units of the date X axes, coarsest first. */
#define VXDU_20YEARS 0
#define VXDU_10YEARS 1
#define VXDU_5YEARS 2
#define VXDU_2YEARS 3
#define VXDU_YEAR 4
#define VXDU_QUARTER 5
#define VXDU_MONTH 6
#define VXDU_WEEK 7
#define VXDU_DAY 8
#define VXDU_DAYHOURS 9
#define VXDU_6HOURS 10
#define VXDU_3HOURS 11
#define VXDU_HOUR 12
#define VXDU_30MINUTES 13
#define VXDU_15MINUTES 14
#define VXDU_5MINUTES 15
#define VXDU_MINUTE 16
#define VXDU_30SECONDS 17
#define VXDU_15SECONDS 18
#define VXDU_5SECONDS 19
#define VXDU_SECOND 20

/* Stores in *pdSerial the serial date of the parts in mode nMode.  Stores
   nothing for a null pointer, another mode, a month above 13 or a date
   outside 1 January 1 .. 31 December 9999. */
VX_EXTERN_C VXGRAPHS_API void VXcreateserialdate(double* pdSerial, const VXDATEPARTS* pParts, int nMode);

/* Splits *pdSerial (mode nMode) into *pParts: the date members when the
   serial holds a day number (1 or more), the time members always.  Writes
   nothing for a null pointer, a serial that is not a finite number or one
   beyond 31 December 9999. */
VX_EXTERN_C VXGRAPHS_API void VXdecipherserialdate(const double* pdSerial, VXDATEPARTS* pParts, int nMode);

/* The tick or grid label offered to the host with VXWN_CUSTOMLABEL; the host
   may write a shorter reply into szText and set the record back whole. */
typedef struct tagCUSTOMLABELREQUEST {
    INT nAxisCode;  /* 0 Y axis, 1 right Y axis, 2 X axis, 3 top X axis */
    INT nAxisIndex;
    double dValue;
    char szText[48]; /* zero-terminated, 47 characters at most */
} CUSTOMLABELREQUEST;

#ifdef __cplusplus
static_assert(sizeof(CUSTOMLABELREQUEST) == 64, "CUSTOMLABELREQUEST is exchanged with hosts as 64 bytes");
#endif

/* Statistical subsets appended to the Y data (VXP_anAUTOSTATSUBSETS): one
   value over all points (1-9), one value per point across the subsets
   (51-60), or every subset sorted with an accumulated-percent subset on the
   right Y axis (90, 91).  The deviations are sample standard deviations. */
#define VXST_MINALL 1
#define VXST_MAXALL 2
#define VXST_AVGALL 3
#define VXST_AVGPLUS1SALL 4
#define VXST_AVGPLUS2SALL 5
#define VXST_AVGPLUS3SALL 6
#define VXST_AVGMINUS1SALL 7
#define VXST_AVGMINUS2SALL 8
#define VXST_AVGMINUS3SALL 9
#define VXST_SUMPERPOINT 51
#define VXST_MINPERPOINT 52
#define VXST_MAXPERPOINT 53
#define VXST_AVGPERPOINT 54
#define VXST_AVGPLUS1SPERPOINT 55
#define VXST_AVGPLUS2SPERPOINT 56
#define VXST_AVGPLUS3SPERPOINT 57
#define VXST_AVGMINUS1SPERPOINT 58
#define VXST_AVGMINUS2SPERPOINT 59
#define VXST_AVGMINUS3SPERPOINT 60
#define VXST_SORTASCENDING 90
#define VXST_SORTDESCENDING 91

/* Table annotation location codes; the axis families add the axis index. */
#define VXTA_TOPCENTER 0
#define VXTA_TOPLEFT 1
#define VXTA_LEFTCENTER 2
#define VXTA_BOTTOMLEFT 3
#define VXTA_BOTTOMCENTER 4
#define VXTA_BOTTOMRIGHT 5
#define VXTA_RIGHTCENTER 6
#define VXTA_TOPRIGHT 7
#define VXTA_INSIDETOPCENTER 8
#define VXTA_INSIDETOPLEFT 9
#define VXTA_INSIDELEFTCENTER 10
#define VXTA_INSIDEBOTTOMLEFT 11
#define VXTA_INSIDEBOTTOMCENTER 12
#define VXTA_INSIDEBOTTOMRIGHT 13
#define VXTA_INSIDERIGHTCENTER 14
#define VXTA_INSIDETOPRIGHT 15
#define VXTA_FLOATING 16
#define VXTA_AXIS 100
#define VXTA_AXISOUTSIDE 200
#define VXTA_DATATABLE 300
#define VXTA_AXISEDGE 400

/* Border styles of the chart and of table annotations. */
#define VXBS_SHADOW 0
#define VXBS_THINLINE 1
#define VXBS_NONE 2
#define VXBS_INSET 3

/* Image rebuild actions of ResetImage; 3 and above only compose the kept
   layers again. */
#define VXRI_TOTAL 0
#define VXRI_LEGEND 1
#define VXRI_OVERLAY 2
#define VXRI_EXPORT 9

/* Line types: 1-4 are the dashed pen styles themselves. */
#define VXLT_THINSOLID 0
#define VXLT_DASH 1
#define VXLT_DOT 2
#define VXLT_DASHDOT 3
#define VXLT_DASHDOTDOT 4
#define VXLT_MEDIUMSOLID 5
#define VXLT_THICKSOLID 6
#define VXLT_GRIDSTYLE 7 /* and 8: the pen of the grid line style */
#define VXLT_MEDIUMTHIN 9
#define VXLT_MEDIUMTHICK 10
#define VXLT_EXTRATHICK 11
#define VXLT_THIN 12
#define VXLT_EXTRATHIN 13

/* Grid line styles (VXP_nGRIDLINESTYLE). */
#define VXGS_THIN 0
#define VXGS_THICK 1
#define VXGS_DOTTED 2
#define VXGS_DASHED 3
#define VXGS_ONEPIXEL 4

/* Zoom box styles (VXP_nZOOMSTYLE), in the directions of unrotated axes. */
#define VXZS_NONE 0
#define VXZS_HORIZONTAL 1
#define VXZS_VERTICAL 2
#define VXZS_BOTH 3

/* What a left-button drag over the plot does (VXP_nDRAGMODE): zoom, or
   report the values at a box's corners or at a line's ends. */
#define VXDM_ZOOM 0
#define VXDM_RECTANGLE 1
#define VXDM_LINE 2

/* Plotting methods of an axis (VXP_anPLOTTINGMETHOD) and of a subset
   (VXP_anSUBSETPLOTTINGMETHOD, which adds 1000, 2000 or 3000 for the axis
   side it uses). */
#define VXPM_LINE 0
#define VXPM_BAR 1
#define VXPM_POLARSTICK 1 /* the Polar Graph's reading of 1: a line from each point to the centre */
#define VXPM_POINT 2
#define VXPM_AREA 3
#define VXPM_AREASTACKED 4
#define VXPM_STICK 4 /* the Scientific Graph's reading of 4: lines with drop sticks */
#define VXPM_AREASTACKEDPERCENT 5
#define VXPM_BARSTACKED 6
#define VXPM_BARSTACKEDPERCENT 7
#define VXPM_POINTSBESTFITLINE 8
#define VXPM_POINTSBESTFITLINE2 9
#define VXPM_HISTOGRAM 10
#define VXPM_HIGHLOW 11
#define VXPM_BUBBLE 12
#define VXPM_POINTSBESTFITCURVE 13
#define VXPM_POINTSBESTFITCURVE2 14
#define VXPM_POINTSSPLINE 15
#define VXPM_SPLINE 16
#define VXPM_POINTSLINE 17
#define VXPM_HORZBAR 18
#define VXPM_HORZBARSTACKED 19
#define VXPM_HORZBARSTACKEDPERCENT 20
#define VXPM_STEP 21
#define VXPM_RIBBON 22
#define VXPM_CONTOURLINES 23
#define VXPM_CONTOURCOLORS 24
#define VXPM_HIGHLOW1 25
#define VXPM_HIGHLOW2 26
#define VXPM_HIGHLOWCLOSE 27
#define VXPM_OPENHIGHLOWCLOSE 28
#define VXPM_CANDLESTICK 29
#define VXPM_LINESTACKED 30
#define VXPM_LINESTACKEDPERCENT 31
#define VXPM_NOTINLEGEND 999
#define VXPM_RIGHTAXIS 1000
#define VXPM_TOPRIGHTAXIS 2000
#define VXPM_TOPAXIS 3000

/* Point types of the subset markers. */
#define VXPT_PLUS 0
#define VXPT_SQUARE 4

/* Viewing styles. */
#define VXVS_COLOR 0
#define VXVS_MONO 1
#define VXVS_MONOSYMBOL 2

/* Data shadows: the look of lines, bars, areas and slices. */
#define VXDS_OFF 0
#define VXDS_SHADOW 1
#define VXDS_3D 2

/* Legend locations (VXP_nLEGENDLOCATION). */
#define VXLL_TOP 0
#define VXLL_BOTTOM 1
#define VXLL_LEFT 2
#define VXLL_RIGHT 3

/* Pie slice labels: what they show (VXP_nPIELABELCONTENT) and the data they show. */
#define VXPL_LABELANDDATA 0
#define VXPL_DATA 1
#define VXPL_LABEL 2
#define VXPL_NONE 3
#define VXDL_PERCENT 0
#define VXDL_VALUE 1

/* Pie slice modes of the customization dialog. */
#define VXSM_DEFAULT 0
#define VXSM_EXPLODE 1
#define VXSM_CHART 2

/* Pie double-click explode (VXP_nEXPLODEONDBLCLK): off, the point on every
   subset, the point on the subset shown. */
#define VXEX_OFF 0
#define VXEX_ALLSUBSETS 1
#define VXEX_SUBSET 2

/* The point index of the grouped "Other" pie slice in hot spots and legends. */
#define VXPI_OTHER 999

/* Font size classes; the image builds may go on above small to make text fit. */
#define VXFS_LARGE 0
#define VXFS_MEDIUM 1
#define VXFS_SMALL 2

/* Quick styles. */
#define VXQS_NONE 0
#define VXQS_LIGHTINSET 1
#define VXQS_LIGHTSHADOW 2
#define VXQS_LIGHTLINE 3
#define VXQS_LIGHTNOBORDER 4
#define VXQS_MEDIUMINSET 5
#define VXQS_MEDIUMSHADOW 6
#define VXQS_MEDIUMLINE 7
#define VXQS_MEDIUMNOBORDER 8
#define VXQS_DARKINSET 9
#define VXQS_DARKSHADOW 10
#define VXQS_DARKLINE 11
#define VXQS_DARKNOBORDER 12

/* Help contexts of the chart kinds. */
#define VXHC_GRAPH 10
#define VXHC_SGRAPH 130
#define VXHC_PIE 220
#define VXHC_3D 400
/* Help contexts of the export, text-export and print dialogs. */
#define VXHC_EXPORT 300
#define VXHC_TEXTEXPORT 320
#define VXHC_PRINT 340

#include "vxgraphs_props.h"
#include "vxgraphs_window.h"

VX_END_C_CALLS

#endif
