// The library's own dialog templates, entered as resources of its module at
// start-up, so that a resource library can replace them.
#pragma once

#include "vxplatform.h"

namespace vx {

// The "Export Text / Data" dialog.
inline constexpr WORD kTextExportDialogTemplate = 131;
// The maximize window: a visible captioned popup without controls.
inline constexpr WORD kMaximizeDialogTemplate = 134;

// Controls of the "Export Text / Data" dialog.
enum TextExportControl : WORD {
    IDC_TEXTEXPORT_SUBSETS = 1506,
    IDC_TEXTEXPORT_POINTS = 1507,
    IDC_TEXTEXPORT_ALLDATA = 1508,
    IDC_TEXTEXPORT_SELECTEDDATA = 1509,
    IDC_TEXTEXPORT_DATA = 1510,
    IDC_TEXTEXPORT_DATALABELS = 1511,
    IDC_TEXTEXPORT_TABLE = 1516,
    IDC_TEXTEXPORT_LIST = 1517,
    IDC_TEXTEXPORT_HELP = 1518,
    IDC_TEXTEXPORT_SUBSETSPOINTS = 1519,
    IDC_TEXTEXPORT_POINTSSUBSETS = 1520,
    IDC_TEXTEXPORT_CURPRECISION = 1521,
    IDC_TEXTEXPORT_MAXPRECISION = 1522,
    IDC_TEXTEXPORT_TYPE1 = 1526,
    IDC_TEXTEXPORT_TYPE2 = 1527,
    IDC_TEXTEXPORT_TYPE3 = 1528,
    IDC_TEXTEXPORT_TAB = 1558,
    IDC_TEXTEXPORT_COMMA = 1559,
};

// Enters every library dialog template as a dialog resource of `module`.
void RegisterLibraryDialogs(HINSTANCE module);

}  // namespace vx
