// The texts of a pie's slice labels: the value or percentage and the point
// label, joined by the '%' that separates the part drawn in the value font
// from the part drawn in the label font.
#pragma once

#include <string>

#include "charts/pie/pie_chart.h"

namespace vx::pie {

// String resources of the grouped and zero slices and of an empty pie.
inline constexpr unsigned kOtherLegendText = 62082;  // "* Other"
inline constexpr unsigned kZeroDataText = 62083;     // "* Zero Data"
inline constexpr unsigned kOtherLabelText = 62084;   // " Other *"
inline constexpr unsigned kNoDataText = 62290;       // "No Data!"

inline constexpr int kHighestPrecision = 7;

// The value in the chart's precision, with the regional decimal separator.
std::string FormatValue(const PieChart& pie, double value);

// A font of the label font's face, italic and underline at this size and
// weight.
HFONT CreateLabelFont(const PieChart& pie, int nHeight, int nWidth, int nWeight);

// What the label of one drawn slice shows, before it is joined.
struct LabelContent {
    int content;        // VXPL_*
    int dataLabelType;  // VXDL_*, VXDL_VALUE while the labels show nothing
};
LabelContent LabelContentInUse(const PieChart& pie);

// The number a slice's label shows: its percentage of the turn, from the
// sweep before the minimum sweep raised it, or its value.  The "Other"
// slice's sweep is the negated remainder of the turn.
double LabelNumber(const PieChart& pie, const LabelContent& content, bool bOther, float fValue, float fSweep);

// The two parts of a label, on the side it stands: right of the pie the
// value part is "V%" and the name part " N", left of it " V%" and "N".
struct LabelParts {
    std::string value;  // up to and including the '%'
    std::string name;
};
LabelParts ComposeLabel(const PieChart& pie, const LabelContent& content, bool bOther, int nPoint, double number,
                        bool bRight);

}  // namespace vx::pie
