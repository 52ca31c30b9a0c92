// What every chart of the library shares: the registries, the debug switch,
// the resource library and its character set (resources/resource_library.h),
// the optional graphics entries and the regional settings read at start-up.  Written by the application
// object's start-up and shutdown; the debug switch and the partial-state
// flag also by the property interface and persistence.
#pragma once

#include "resources/resource_library.h"
#include "vxplatform.h"

class CMapHWndToPtr;
class CMapHWndToWord;

typedef BOOL(WINAPI* VXGRADIENTFILLPROC)(HDC, PTRIVERTEX, ULONG, LPVOID, ULONG, ULONG);
typedef BOOL(WINAPI* VXALPHABLENDPROC)(HDC, int, int, int, int, HDC, int, int, int, int, BLENDFUNCTION);

extern CMapHWndToPtr* dllChartRegistry;     // chart handle to chart object
extern CMapHWndToWord* dllHelpContextMap;   // window to help context
extern BOOL dllDebugOutput;                 // VXP_bDEBUGOUTPUT, one switch for all charts
extern BOOL dllPartialState;                // a partial state transfer is under way
extern HMODULE dllMsimg32;                  // "msimg32.dll", or null
extern VXGRADIENTFILLPROC dllGradientFill;  // its entries, null when absent
extern VXALPHABLENDPROC dllAlphaBlend;

// Regional settings of the "intl" profile section, cut to these widths
// (terminator included).
extern char dllIntlThousand[4];
extern char dllIntlList[4];
extern char dllIntlTime[4];
extern char dllIntlDate[4];
extern char dllIntlDecimal[4];
extern char dllIntlAM[10];
extern char dllIntlPM[10];
extern char dllIntlShortDate[20];
extern char dllIntlLongDate[40];
extern int dllIntlTLZero;
extern int dllIntlTimeFormat;
extern int dllIntlDateOrder;

namespace vx {

// Every value above back to zero or null (the registries are not deleted).
void ClearLibraryState();

}  // namespace vx
