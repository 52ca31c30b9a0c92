// The library's own dialog templates, entered as resources of its module at
// start-up, so that a resource library can replace them.
#pragma once

#include "vxplatform.h"

namespace vx {

// The export dialog ("Export Control").
inline constexpr WORD kExportDialogTemplate = 127;
// The "Export Text / Data" dialog.
inline constexpr WORD kTextExportDialogTemplate = 131;
// The print dialog ("Print").
inline constexpr WORD kPrintDialogTemplate = 130;
// The print job's progress dialog ("Printing Graph"), made hidden.
inline constexpr WORD kPrintProgressDialogTemplate = 133;
// The maximize window: a visible captioned popup without controls.
inline constexpr WORD kMaximizeDialogTemplate = 134;

// The customization sheet's Font and Color pages.
inline constexpr WORD kFontPageTemplate = 141;
inline constexpr WORD kColorPageTemplate = 142;
// The pie chart's Slices page.
inline constexpr WORD kSlicesPageTemplate = 144;
// The Style page: colours, point types and line types of the subsets.
inline constexpr WORD kStylePageTemplate = 149;

// Controls of the export dialog: the formats, destinations and units are
// each a run of ids in the order of their codes.
enum ExportControl : WORD {
    IDC_EXPORT_HELP = 9,
    IDC_EXPORT_CLIPBOARD = 1024,
    IDC_EXPORT_FILE = 1025,
    IDC_EXPORT_PRINTER = 1026,
    IDC_EXPORT_FILENAME = 1027,
    IDC_EXPORT_BROWSE = 1030,
    IDC_EXPORT_WIDTH = 1037,
    IDC_EXPORT_HEIGHT = 1038,
    IDC_EXPORT_WIDTHLABEL = 1041,
    IDC_EXPORT_HEIGHTLABEL = 1042,
    IDC_EXPORT_UNITLABEL = 1043,
    IDC_EXPORT_NOSIZE = 1055,
    IDC_EXPORT_MILLIMETERS = 1056,
    IDC_EXPORT_INCHES = 1057,
    IDC_EXPORT_POINTS = 1058,
    IDC_EXPORT_METAFILE = 1500,
    IDC_EXPORT_BMP = 1501,
    IDC_EXPORT_JPG = 1502,
    IDC_EXPORT_PNG = 1503,
    IDC_EXPORT_EMBEDDED = 1504,
    IDC_EXPORT_TEXTDATA = 1505,
    IDC_EXPORT_SIZEGROUP = 1556,
    IDC_EXPORT_FORMATGROUP = 1720,
    IDC_EXPORT_DESTGROUP = 1721,
};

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

// Controls of the Color page: the seven attributes, the sixteen swatches
// (two rows of eight), the twelve quick styles (Light, Medium, Dark columns
// of Inset, Shadow, Line, No Border) and the bitmap / gradient switch.
enum ColorPageControl : WORD {
    IDC_COLOR_DESKFORE = 201,
    IDC_COLOR_DESKBACK = 202,
    IDC_COLOR_SHADOW = 203,
    IDC_COLOR_GRAPHFORE = 204,
    IDC_COLOR_GRAPHBACK = 205,
    IDC_COLOR_TABLEFORE = 206,
    IDC_COLOR_TABLEBACK = 207,
    IDC_SWATCH1 = 403,
    IDC_SWATCH16 = 418,
    IDC_COLOR_QUICKSTYLE1 = 419,
    IDC_COLOR_QUICKSTYLE12 = 430,
    IDC_COLOR_QUICKSTYLEGROUP = 1686,
    IDC_COLOR_BITMAPGRADIENT = 1701,
    IDC_COLOR_DARKHEAD = 1711,
    IDC_COLOR_MEDIUMHEAD = 1712,
    IDC_COLOR_LIGHTHEAD = 1713,
    IDC_COLOR_ATTRIBUTEGROUP = 1745,
};

// Controls of the Font page: a face combo and its three style boxes per
// font, the table face alone, and the sample line.
enum FontPageControl : WORD {
    IDC_FONT_TITLEFACE = 1009,
    IDC_FONT_TITLEBOLD = 1010,
    IDC_FONT_TITLEITALIC = 1011,
    IDC_FONT_TITLEUNDERLINE = 1012,
    IDC_FONT_SUBTITLEFACE = 1013,
    IDC_FONT_SUBTITLEBOLD = 1014,
    IDC_FONT_SUBTITLEITALIC = 1015,
    IDC_FONT_SUBTITLEUNDERLINE = 1016,
    IDC_FONT_LABELFACE = 1017,
    IDC_FONT_LABELBOLD = 1018,
    IDC_FONT_LABELITALIC = 1019,
    IDC_FONT_LABELUNDERLINE = 1020,
    IDC_FONT_TABLEFACE = 1021,
    IDC_FONT_TABLELABEL = 1022,
    IDC_FONT_SAMPLE = 1084,
};

// Controls of the print dialog; the three style buttons and the two
// subset choices are runs in the order of their codes.
enum PrintControl : WORD {
    IDC_PRINT_HELP = 9,
    IDC_PRINT_PRINTER = 1067,
    IDC_PRINT_ORIENTATION_ICON = 1068,
    IDC_PRINT_SETUP = 1071,
    IDC_PRINT_ORIENTATION_GROUP = 1076,
    IDC_PRINT_ORIENTATION = 1079,
    IDC_PRINT_PAPER_SIZE = 1080,
    IDC_PRINT_PAPER_SOURCE = 1081,
    IDC_PRINT_SUBSETS_GROUP = 1530,
    IDC_PRINT_CURRENT = 1531,
    IDC_PRINT_REVOLVE = 1532,
    IDC_PRINT_GRAPHCOUNT = 1533,
    IDC_PRINT_GRAPHS_LABEL = 1536,
    IDC_PRINT_GRAPHSCROLL = 1537,
    IDC_PRINT_SIZE_LABEL = 1571,
    IDC_PRINT_SOURCE_LABEL = 1572,
    IDC_PRINT_PAPER_GROUP = 1573,
    IDC_PRINT_STYLE_GROUP = 1714,
    IDC_PRINT_COLOR = 1715,
    IDC_PRINT_MONOCHROME = 1716,
    IDC_PRINT_MONOSYMBOL = 1717,
    IDC_PRINT_PRINTER_LABEL = 1733,
};

// Controls of the print job's progress dialog.
enum PrintProgressControl : WORD {
    IDC_PRINTING_TITLE = 1538,
    IDC_PRINTING_PAGE = 1539,
};

// Controls of the Slices page: a mode's button is the first one plus the
// mode; the list holds one item per point.
enum SlicesPageControl : WORD {
    IDC_SLICES_LIST = 1524,
    IDC_SLICES_DEFAULT = 1527,
    IDC_SLICES_EXPLODE = 1528,
    IDC_SLICES_CHART = 1529,
    IDC_SLICES_GROUP = 1746,
};

// Controls of the Style page beside its swatches (403-418).
enum StylePageControl : WORD {
    IDC_STYLE_SUBSETS = 1638,
    IDC_STYLE_POINTTYPE = 1639,
    IDC_STYLE_LINETYPE = 1640,
    IDC_STYLE_POINTTYPELABEL = 1641,
    IDC_STYLE_LINETYPELABEL = 1642,
};

// Enters every library dialog template as a dialog resource of `module`.
void RegisterLibraryDialogs(HINSTANCE module);

}  // namespace vx
