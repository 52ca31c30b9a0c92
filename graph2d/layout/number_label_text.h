// The text of a number tick label, built in the order the linear Y axes
// and the X axes share: the tick format, power-of-two fractions, the
// thousands flag and separators, the decimal separator, the prefix, the
// exponent letter or "e" term and the suffix.  The custom label comes
// after these (graph2d/layout/custom_label.h).  The pieces of the host's
// number format ("prefix|picture|suffix") serve the logarithmic axes too.
#pragma once

#include <string>
#include <string_view>

#include "vxplatform.h"

class CString;
class RBaseEntFields;

namespace vx {

// What the steps read of one axis side.
struct NumberLabelFormat {
    const char* tickFormat;     // printf format of one value (from the tick computation)
    size_t digitsMax;           // the formatted number is cut at this length
    bool fractions;             // power-of-two fraction labels
    double major;               // major interval, hundredfold, in label units
    std::string_view pattern;   // the host's number format string
    int prefixLength;
    int suffixLength;
    BOOL* thousands;            // the side's thousands flag, raised while measuring
    int exponent;               // 0: no exponent term
};

// Measuring raises the thousands flag and gives the value 0 its exponent
// term; drawing does neither.
enum class LabelUse { kMeasuring, kDrawing };

std::string NumberLabelText(const RBaseEntFields& chart, const NumberLabelFormat& format, double value,
                            LabelUse use);

// Appends the letter of a multiple of 3 within -12..12 (the chart's
// exponent letters, property 2986), else "e" and the exponent.
void AppendExponentTerm(const RBaseEntFields& chart, int exponent, std::string& text);

// Up to three separators, before the third-, sixth- and ninth-last digit
// of the whole part (a leading minus is no digit); further digits stay in
// the first group.
void InsertThousands(std::string& text, char separator);

// A printf label format applied to one double, in at most digitsMax
// characters.
std::string FormattedNumber(const char* format, double value, size_t digitsMax);

std::string_view PatternOf(const CString& pattern);
// The first `length` characters of the pattern.
std::string_view PatternPrefix(std::string_view pattern, int length);
// Up to `length` characters after the last separator; none without one.
std::string_view PatternSuffix(std::string_view pattern, char separator, int length);
// The text before the first separator and after the last one; empty
// without a separator.
std::string_view TextBeforeSeparator(std::string_view pattern, char separator);
std::string_view TextAfterSeparator(std::string_view pattern, char separator);

}  // namespace vx
