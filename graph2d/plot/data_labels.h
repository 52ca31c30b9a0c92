// The data-point labels that the line, area and point plotting of the
// chart types other than the Graph draw beside each point.
#pragma once

#include <cstddef>
#include <string>

#include "vxplatform.h"

class BaseGrph;
class RBaseEntFields;
class CDC;

namespace vx {

// A labelled point: its values as read from the data, where it sits in the
// data and how its axes print values.
struct DataLabelPoint {
    double x = 0.0, y = 0.0;
    int point = 0;     // index of the point label
    size_t cell = 0;   // index of the custom label
    bool xLog = false, yLog = false;
    int xExponent = 0, yExponent = 0;
};

// The label text by the chart's label source: 1 the X and the Y value
// joined by the list separator, 2 the point label, 3 the custom label,
// anything else nothing.
std::string DataLabelText(const BaseGrph& g, const DataLabelPoint& p);

// Places the label of p clear of what is taken, anchored at (x, y), and
// draws it with its shadow copies in the label font that
// BaseGrph::SelectDataLabelFont selected, of nHeight x nWidth.  A label
// longer than kDataLabelLimit characters is cut there.
inline constexpr size_t kDataLabelLimit = 63;
void DrawDataLabel(BaseGrph& g, CDC* pDC, int nHeight, int nWidth, int x, int y, const DataLabelPoint& p);

// A label's text cut to kDataLabelLimit and its width in the label font of
// nHeight x nWidth.
struct MeasuredLabel {
    std::string text;
    int width = 0;
};
MeasuredLabel MeasureDataLabel(const BaseGrph& g, int nHeight, int nWidth, std::string text);
// Writes the label at (x, y), its shadow copies first.
void WriteDataLabel(const RBaseEntFields& chart, CDC* pDC, int x, int y, const std::string& text);

}  // namespace vx
