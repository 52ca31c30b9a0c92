// The numbers of the charts' text exports: printed into strings of any
// length, so that no magnitude is cut or runs into the next cell.
#pragma once

#include <string>

#include "vxplatform.h"

class RBaseEntFields;

namespace vx {

// value by a printf format of one double; empty when the format fails.
std::string PrintedNumber(const char* format, double value);

// value by maxFormat under maximum precision, else by the chart's number
// format in use, with the regional decimal separator.
std::string ExportNumber(const RBaseEntFields& chart, double value, BOOL bMaxPrecision, const char* maxFormat = "%g");

// One blank for a value equal to the missing-value marker, else its
// export number.
std::string ExportValue(const RBaseEntFields& chart, double value, double nullValue, BOOL bMaxPrecision);

}  // namespace vx
