#include "resources/string_table.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "platform/afx/afx.h"
#include "resources/resource_library.h"

namespace vx {
namespace {

struct StringEntry {
    unsigned id;
    const char* text;
};

// An item of the customization pages' method lists: the label, blanks up
// to 73 characters (72 for the 3D chart's) and the method number in the
// last two (the high-low variants with a letter before it), so that a list
// shows only the label and the page reads the method back from the text.
constexpr size_t kMethodItemLength = 73;
constexpr size_t kSurfaceMethodItemLength = 72;
using MethodItemText = std::array<char, kMethodItemLength + 1>;

template <size_t Length = kMethodItemLength, size_t L, size_t N>
consteval std::array<char, Length + 1> MethodItem(const char (&label)[L], const char (&number)[N]) {
    std::array<char, Length + 1> text{};
    for (char& c : text) c = ' ';
    for (size_t i = 0; i + 1 < L; ++i) text[i] = label[i];
    for (size_t i = 0; i + 1 < N; ++i) text[Length - (N - 1) + i] = number[i];
    text[Length] = '\0';
    return text;
}

constexpr MethodItemText kLineItem = MethodItem("Line", " 0");
constexpr MethodItemText kBarItem = MethodItem("Bar", " 1");
constexpr MethodItemText kPointsItem = MethodItem("Points", " 2");
constexpr MethodItemText kAreaItem = MethodItem("Area", " 3");
constexpr MethodItemText kAreaStackedItem = MethodItem("Area, Stacked", " 4");
constexpr MethodItemText kAreaStackedPercentItem = MethodItem("Area, Stacked Percent", " 5");
constexpr MethodItemText kBarStackedItem = MethodItem("Bar, Stacked", " 6");
constexpr MethodItemText kBarStackedPercentItem = MethodItem("Bar, Stacked Percent", " 7");
constexpr MethodItemText kBestFitLineItem = MethodItem("Points+BestFitLine", " 8");
constexpr MethodItemText kBestFitLine2Item = MethodItem("Points+BestFitLine II", " 9");
constexpr MethodItemText kHistogramItem = MethodItem("Histogram", "10");
constexpr MethodItemText kHighLowItem = MethodItem("High/Low", "11");
constexpr MethodItemText kHighLowCloseItem = MethodItem("High/Low/Close", "11");
constexpr MethodItemText kOpenHighLowCloseItem = MethodItem("Open/High/Low/Close", "a11");
constexpr MethodItemText kCandleStickItem = MethodItem("Candle Stick", "b11");
constexpr MethodItemText kBestFitCurveItem = MethodItem("Points+BestFitCurve", "13");
constexpr MethodItemText kBestFitCurve2Item = MethodItem("Points+BestFitCurve II", "14");
constexpr MethodItemText kPointsSplineItem = MethodItem("Points+Spline", "15");
constexpr MethodItemText kSplineItem = MethodItem("Spline", "16");
constexpr MethodItemText kPointsLineItem = MethodItem("Points+Line", "17");
constexpr MethodItemText kHorizontalBarItem = MethodItem("Horizontal Bar", "18");
constexpr MethodItemText kHorzBarStackedItem = MethodItem("Horz Bar Stacked", "19");
constexpr MethodItemText kHorzBarStackedPercentItem = MethodItem("Horz Bar Stacked Percent", "20");
constexpr MethodItemText kStepItem = MethodItem("Step", "21");
constexpr MethodItemText kRibbonItem = MethodItem("Ribbon", "22");
constexpr MethodItemText kContourLinesItem = MethodItem("Contour Lines", "23");
constexpr MethodItemText kContourColorsItem = MethodItem("Contour Colors", "24");
constexpr auto kWireFrameItem = MethodItem<kSurfaceMethodItemLength>("Wire Frame", "25");
constexpr auto kSurfaceItem = MethodItem<kSurfaceMethodItemLength>("Surface", "26");
constexpr auto kSurfaceShadingItem = MethodItem<kSurfaceMethodItemLength>("Surface with Shading", "27");
constexpr auto kPixelsItem = MethodItem<kSurfaceMethodItemLength>("Pixels", "28");
constexpr auto kSurfaceContourItem = MethodItem<kSurfaceMethodItemLength>("Surface with Contouring", "29");

// Kept sorted by id: lookups are a binary search.
constexpr StringEntry kBuiltInStrings[] = {
    {0, ""},
    // Debug messages: one line each, for the debugger.
    {50002, "VXGRAPHS.DLL Error creating object.\n"},
    {50003, "VXGRAPHS.DLL VXP_nPAGEWIDTH = 0.\n"},
    {50004, "VXGRAPHS.DLL VXP_nPAGEHEIGHT = 0.\n"},
    {50005, "VXGRAPHS.DLL Illegal export dimension.\n"},
    {50006, "VXGRAPHS.DLL Illegal export aspect ratio.\n"},
    {50007, "VXGRAPHS.DLL System does not support raster capabilities.\n"},
    {50008, "VXGRAPHS.DLL Objects not destoyed.  Deleting.\n"},
    {50009, "VXGRAPHS.DLL Invalid object handle.\n"},
    {50010, "VXGRAPHS.DLL Null pointer pointing to data location.\n"},
    {50011, "VXGRAPHS.DLL Null pointer pointing to destination data location.\n"},
    {50012, "VXGRAPHS.DLL Property Id is not recognized.\n"},
    {50013, "VXGRAPHS.DLL Memory Exception setting properties.\n"},
    {50014, "VXGRAPHS.DLL Invalid arguments passed to VXcreate.\n"},
    {50015, "VXGRAPHS.DLL Invalid Object Id passed to VXcreate.\n"},
    {50016, "VXGRAPHS.DLL Invalid argument to VXload.\n"},
    {50017, "VXGRAPHS.DLL Invalid argument to VXstore.\n"},
    {50018, "VXGRAPHS.DLL Invalid VXresetimage action, assuming VXRI_TOTAL.\n"},
    {50019, "VXGRAPHS.DLL Null pointer to lpszFilename.\n"},
    {50020, "VXGRAPHS.DLL Invalid export bitmap dimensions.\n"},
    {50021, "VXGRAPHS.DLL Object data is invalid or missing.\n"},
    {50022, "VXGRAPHS.DLL Object handle does not belong to correct ObjectType.\n"},
    {50023, "VXGRAPHS.DLL Forcing VXreinitialize on Graph.\n"},
    {50024, "VXGRAPHS.DLL Forcing VXreinitialize on SGraph.\n"},
    {50025, "VXGRAPHS.DLL Forcing VXreinitialize on PieChart.\n"},
    {50026, "VXGRAPHS.DLL Forcing VXreinitialize and VXresetimage.\n"},
    {50027, "VXGRAPHS.DLL Forcing VXresetimage.\n"},
    {50028, "VXGRAPHS.DLL Invalid RandomSubsetsToGraph index.\n"},
    {50029, "VXGRAPHS.DLL Invalid RandomPointsToGraph index.\n"},
    {50030, "VXGRAPHS.DLL Invalid AutoStatSubset value.\n"},
    {50031, "VXGRAPHS.DLL lpszFilename is too long.\n"},
    {50032, "VXGRAPHS.DLL Text export cells do not match their layout.\n"},
    // File errors of the exports, offered for Retry.
    {61735,
     "Error attempting to open file.  Make sure the drive door is closed, and  the destination disk is formatted "
     "and free of errors."},
    {61736, "Error writing information to disk. "},
    // The print job's failures.
    {61737, "An error occured while attempting to initialize the printer driver."},
    {61738, "The output device does not support raster capabilities.  The print operation will be canceled."},
    {61739, "An error occured while attempting to start the printing operation."},
    // The export dialog's checks of its choices.
    {61741, "Bitmap width and height dimensions must be at least 32 and not more than 2000 pixels. "},
    {61742, "Image width and height dimensions must be between 1 and 10000 units."},
    {61743, "Image width and height dimensions must be between 1 and 17 inches."},
    {61744, "Image width and height dimensions must be between 25 and 432 millimeters."},
    {61745, "Image width and height dimensions must be between 72 and 1224 points."},
    {61746,
     "The current width to height ratio is greater than 10 to 1.  This will produce an image that is hard to read.  "
     "Please adjust output dimensions."},
    {61747,
     "The current width to height ratio is less than 1 to 3:  This will produce an image that is hard to read.  "
     "Please adjust output dimensions."},
    {61748, "A filename is required."},
    // File dialog filters of the export dialog's formats.
    {61749, "MetaFiles (*.wmf;*.mfp)|All Files (*.*)||"},
    {61750, "Bitmaps (*.bmp;*.dib)|All Files (*.*)||"},
    {61751, "Data Files (*.dat;*.txt)|All Files (*.*)||"},
    // The method lists of the customization pages.
    {61756, kLineItem.data()},
    {61757, kBarItem.data()},
    {61758, kPointsItem.data()},
    {61759, kAreaItem.data()},
    {61760, kAreaStackedItem.data()},
    {61761, kAreaStackedPercentItem.data()},
    {61762, kBarStackedItem.data()},
    {61763, kBarStackedPercentItem.data()},
    {61764, kBestFitLineItem.data()},
    {61765, kBestFitLine2Item.data()},
    {61766, kHistogramItem.data()},
    {61767, kHighLowItem.data()},
    {61768, kHighLowCloseItem.data()},
    {61769, kOpenHighLowCloseItem.data()},
    {61770, kCandleStickItem.data()},
    {61772, kBestFitCurveItem.data()},
    {61773, kBestFitCurve2Item.data()},
    {61774, kPointsSplineItem.data()},
    {61775, kSplineItem.data()},
    {61777, kPointsLineItem.data()},
    {61778, kHorizontalBarItem.data()},
    // The Points page's check of its selection.
    {61779, "At least two points must be selected. "},
    // The print dialog's driver error, before the driver's name.
    {61800, "Error attempting to load printer driver "},
    // Popup menu items and submenu titles.
    {61989, "&Color"},
    {61990, "&Monochrome"},
    {61991, "Monochrome + &Symbol"},
    {61992, "&Large"},
    {61993, "&Medium"},
    {61994, "&Small"},
    {61999, "&Show X and Y Axis Grid Lines"},
    {62000, "Show &Y Axis Grid Lines"},
    {62001, "Show &X Axis Grid Lines"},
    {62002, "&Hide Grid Lines"},
    {62003, "&Graph"},
    {62004, "&Table"},
    {62005, "&Both Graph and Table"},
    {62006, "&Graph and/or Table"},
    {62007, "Graphed Subsets"},
    {62008, "&What to Table"},
    {62009, "Point Label &Orientation"},
    {62010, "All Subsets"},
    {62011, "&Viewing Style"},
    {62012, "&Font Size"},
    {62013, "&Numeric Precision"},
    {62014, "Line"},
    {62015, "Bar"},
    {62016, "Area Stacked"},
    {62017, "Point"},
    {62018, "Area"},
    {62019, "Area Stacked Percent"},
    {62020, "Bar Stacked"},
    {62021, "Bar Stacked Percent"},
    {62022, "Histogram"},
    {62023, "Points + Best Fit Line"},
    {62024, "Points + Best Fit Line II"},
    {62025, "Points + Best Fit Curve"},
    {62026, "Points + Best Fit Curve II"},
    {62027, "Points + Line"},
    {62028, "Points + Spline"},
    {62029, "Spline"},
    {62030, "Horizontal Bar"},
    {62031, "High / Low"},
    {62032, "High / Low / Close"},
    {62033, "Open / High / Low / Close"},
    {62034, "Candle Stick"},
    {62035, "Undefined"},
    {62036, "&Plotting Method"},
    {62037, "&Data Shadows"},
    {62038, "Grid Options"},
    {62039, "Grid in &Front"},
    {62040, "&Auto"},
    {62041, "&Vertical"},
    {62042, "&Horizontal"},
    {62043, "Comparison Subsets as &Normal"},
    {62044, "Mar&k Data Points"},
    {62045, "Show &Annotations"},
    {62046, "Undo &Zoom"},
    {62047, "&Maximize..."},
    {62048, "&Customization Dialog..."},
    {62049, "E&xport Dialog..."},
    {62050, "&Help"},
    // Data-type captions of the 2D graphs' text export.
    {62051, "Y Axis Value"},
    {62052, "Point Number, Y Axis Value"},
    {62053, "Stick"},
    {62054, "Step"},
    {62055, "&Include Data Labels"},
    // Month and weekday names of the date texts: fixed-width slices, three
    // bytes each here (four and six in a double-byte resource library).
    {62057, "JanFebMarAprMayJunJulAugSepOctNovDec"},
    {62058, "SunMonTueWedThuFriSat"},
    // The Polar Graph's grid items: the polar texts, then the Smith ones.
    {62060, "Both Degrees and Radius"},
    {62061, "Degrees"},
    {62062, "Radius"},
    {62063, "Both R and X Rings"},
    {62064, "R Rings"},
    {62065, "X Rings"},
    {62066, "Radius Line Labels"},
    {62067, "R Ring Labels"},
    // Data-type captions of the polar charts' text exports.
    {62068, "Degrees, Radius"},
    {62069, "R Values, X Values"},
    // The pie's popup menu: the data its labels show and its grouping.
    {62070, "Percentage"},
    {62071, "Value"},
    {62072, "No Grouping"},
    {62073, "1% and Under"},
    {62074, "2% and Under"},
    {62075, "3% and Under"},
    {62076, "4% and Under"},
    {62077, "5% and Under"},
    {62078, "Data &Labels as"},
    {62079, "&Group Percentages"},
    // Data-type captions of the pie's text export.
    {62080, "Slice Values"},
    {62081, "Slice Percentages"},
    // The pie's grouped and zero slices: the legend and group-line heads,
    // and the "Other" slice's label.
    {62082, "* Other"},
    {62083, "* Zero Data"},
    {62084, " Other *"},
    // Labels of the statistical subsets and the title of their percent axis.
    {62085, " Accum %"},
    {62086, "Percentage"},
    {62087, "* Sum per pt"},
    {62088, "* Min all pts"},
    {62089, "* Min per pt"},
    {62090, "* Max all pts"},
    {62091, "* Max per pt"},
    {62092, "* Avg all pts"},
    {62093, "* Avg per pt"},
    {62094, "* u+1s all pts"},
    {62095, "* u+1s per pt"},
    {62096, "* u+2s all pts"},
    {62097, "* u+2s per pt"},
    {62098, "* u+3s all pts"},
    {62099, "* u+3s per pt"},
    {62100, "* u-1s all pts"},
    {62101, "* u-1s per pt"},
    {62102, "* u-2s all pts"},
    {62103, "* u-2s per pt"},
    {62104, "* u-3s all pts"},
    {62105, "* u-3s per pt"},
    // Replacement texts of the Y titles.
    {62106, "Percent of 100"},
    {62107, " Occurences"},
    // The export dialog's caption and the captions its choices give.
    {62108, "Exporting "},
    {62109, "Print..."},
    {62110, "Export..."},
    {62111, "Export"},
    {62112, "Pixels"},
    {62113, "Full Page"},
    {62114, "No Specific Size"},
    {62115, "Units"},
    {62116, "Millimeters"},
    {62117, "Inches"},
    {62118, "Points"},
    // Popup menu items.
    {62119, "Horz Bar Stacked"},
    {62120, "Horz Bar Stacked Percent"},
    {62121, "Slanted"},
    // The print dialog's caption and printer texts.
    {62122, "Printing "},
    {62123, " on "},
    {62124, "Unknown"},
    {62125, "Portrait"},
    {62126, "Landscape"},
    // The General page's grid-in-front check on a Polar Graph and a Smith chart.
    {62127, "Radius Labels"},
    {62128, "R Ring Labels"},
    // The customization sheet's own buttons and the end of its caption.
    // The Slices page's answer to a pie of fewer than two slices.
    {62129, "Not enough slices, switching to default slice parameters."},
    {62130, "Original"},
    {62131, "Maximize..."},
    {62132, " Customization..."},
    // Caption of the text-export dialog, before the chart's title.
    {62133, "Export... "},
    // Data-type captions of the 3D chart's text export: bars, other modes.
    {62134, "Y values"},
    {62135, "X, Z, and Y values"},
    // The method lists of the customization pages.
    {62136, kHorzBarStackedItem.data()},
    {62137, kHorzBarStackedPercentItem.data()},
    // Popup menu items.
    {62138, "Ribbon"},
    // The method lists of the customization pages.
    {62139, kStepItem.data()},
    // File dialog filter of JPEG exports.
    {62140, "JPEGS (*.jpg)|All Files (*.*)"},
    // The method lists of the customization pages.
    {62141, kRibbonItem.data()},
    {62142, kContourLinesItem.data()},
    {62143, kContourColorsItem.data()},
    // Popup menu items.
    {62144, "Bubble"},
    {62145, "Contour Lines"},
    {62146, "Contour Colors"},
    {62148, "Wire Frame"},
    {62149, "Surface"},
    {62150, "Surface with Shading"},
    {62151, "Surface with Contouring"},
    {62152, "Pixels"},
    // The 3D chart's method list on its More page.
    {62153, kWireFrameItem.data()},
    {62154, kSurfaceItem.data()},
    {62155, kSurfaceShadingItem.data()},
    {62156, kSurfaceContourItem.data()},
    {62157, kPixelsItem.data()},
    // The Style page's colour roles of a 3D surface.
    {62158, "WireFrame Color"},
    {62159, "Solid Color"},
    {62160, "Pixel Color"},
    {62161, "No Decimals"},
    {62162, "&1 Decimal"},
    {62163, "&2 Decimals"},
    {62164, "&3 Decimals"},
    {62165, "&4 Decimals"},
    {62166, "&5 Decimals"},
    {62167, "&6 Decimals"},
    {62168, "&7 Decimals"},
    {62169, "&While Rotating"},
    {62170, "&Always"},
    {62171, "&Never"},
    {62172, "&Show Bounding Box"},
    {62173, "&Rotation Animation"},
    {62174, "15 degree"},
    {62175, "10 degree"},
    {62176, "5 degree"},
    {62177, "2 degree"},
    {62178, "1 degree"},
    {62179, "-1 degree"},
    {62180, "-2 degree"},
    {62181, "-5 degree"},
    {62182, "-10 degree"},
    {62183, "-15 degree"},
    {62184, "&Rotation Increment"},
    {62185, "&Wire Frame"},
    {62186, "&Plotting Style"},
    {62187, "&Full Detail"},
    {62188, "Rotation &Detail"},
    {62189, "White"},
    {62190, "Color"},
    {62191, "&Shading Style"},
    {62192, "Off"},
    {62193, "Contour Lines on Top"},
    {62194, "Contour Lines on Bottom"},
    {62195, "Contour Colors on Top"},
    {62196, "Contour Colors on Bottom"},
    {62197, "&2D Contour"},
    {62198, "Off"},
    {62199, "Shadow"},
    {62200, "3D"},
    // Captions of the Color page's table colours on a 3D surface graph.
    {62201, "X and Z Axis Plane"},
    {62202, "Y Axis Planes"},
    // Exponent letters of the value labels: pico to tera, two bytes each.
    {62203, "p n u m K M B T "},
    // Popup menu items and submenu titles.
    {62204, "&Hide Legend"},
    {62205, "Top"},
    {62206, "Bottom"},
    {62207, "Left"},
    {62208, "Right"},
    {62209, "&Legend Style"},
    {62210, "&No Border"},
    {62211, "&Thin Line"},
    {62212, "&Shadow"},
    {62213, "&Inset"},
    {62214, "&Border Style"},
    {62215, "Axes &Grouped Together"},
    {62216, "Axes &Separated"},
    {62217, "&Multiple Axis Style"},
    {62218, "&Fixed Font Size"},
    {62219, "&Show Legend"},
    {62220, "Show Table &Annotations"},
    {62221, "&Inside Axis"},
    {62222, "&Outside Axis"},
    {62223, "Thin Grid Lines"},
    {62224, "Thick Grid Lines"},
    {62225, "Dotted Grid Lines"},
    {62226, "Dashed Grid Lines"},
    {62227, "One Pixel Grid Lines"},
    {62228, "Light Inset"},
    {62229, "Light Shadow"},
    {62230, "Light Line"},
    {62231, "Light No Border"},
    {62232, "Medium Inset"},
    {62233, "Medium Shadow"},
    {62234, "Medium Line"},
    {62235, "Medium No Border"},
    {62236, "Dark Inset"},
    {62237, "Dark Shadow"},
    {62238, "Dark Line"},
    {62239, "Dark No Border"},
    {62241, "Extend Y Axis Tick Marks"},
    // File dialog filter of PNG exports.
    {62242, "PNG (*.png)|All Files (*.*)"},
    // Popup menu items.
    {62243, "Bitmap / Gradient Styles"},
    {62244, "Extend X Axis Tick Marks"},
    {62245, "Extend Degree Tick Marks"},
    {62246, "Extend Radius Tick Marks"},
    // The Color page's quick styles: four borders under three column heads.
    {62247, "Inset"},
    {62248, "Shadow"},
    {62249, "No Border"},
    {62250, "Line"},
    {62251, "Dark"},
    {62252, "Medium"},
    {62253, "Light"},
    // Axis titles of a new 3D chart.
    {62260, "X Axis"},
    {62261, "Y Axis"},
    {62262, "Z Axis"},
    // Drawn in place of a pie whose slices add up to nothing.
    {62290, "No Data!"},
};

static_assert(std::is_sorted(std::begin(kBuiltInStrings), std::end(kBuiltInStrings),
                             [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; }));

std::string BuiltInText(unsigned id) {
    auto it = std::lower_bound(std::begin(kBuiltInStrings), std::end(kBuiltInStrings), id,
                               [](const StringEntry& e, unsigned key) { return e.id < key; });
    if (it == std::end(kBuiltInStrings) || it->id != id) return {};
    return it->text;
}

// The string of the current resource module, whatever its length; empty
// when the module has none.
std::string ResourceModuleText(unsigned id) {
    constexpr int kLongestString = 65536;
    std::vector<char> buffer(256);
    for (;;) {
        const int length = LoadString(AfxGetResourceHandle(), id, buffer.data(), int(buffer.size()));
        const bool whole = length < int(buffer.size()) - 1 || int(buffer.size()) >= kLongestString;
        if (whole) return std::string(buffer.data(), size_t(length));
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace

std::string LoadResourceText(unsigned id) {
    // A resource library that lacks a text leaves the built-in one to serve.
    if (dllResourceInstance) {
        if (std::string text = ResourceModuleText(id); !text.empty()) return text;
    }
    return BuiltInText(id);
}

}  // namespace vx
