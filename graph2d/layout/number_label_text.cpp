/*
 * Builds a tick label by formatting the value first and then adding text around it in a fixed
 * order. Fractions and thousands separators look for '.' in the text, so they come before the
 * regional decimal separator. Prefix, exponent term and suffix come last, so their characters are
 * not taken for digits. The thousands flag is reached through a pointer, so raising it while
 * measuring also holds for later drawing.
 */
#include "graph2d/layout/number_label_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "frame/rbase_ent_fields.h"
#include "render/label_placement.h"

namespace vx {

namespace {

constexpr int kLetterExponentLimit = 12;


// The power-of-two denominator of a major interval in units, 0 for others.
int FractionDenominator(double majorUnits) {
    // Powers of two are exact in binary, so the equality test is reliable: a hundredfold major of
    // 25 arrives as exactly 0.25 and gives 2 << 1 = 4.
    constexpr std::array<double, 6> kSteps = {0.5, 0.25, 0.125, 0.0625, 0.03125, 0.015625};
    for (size_t k = 0; k < kSteps.size(); ++k)
        if (majorUnits == kSteps[k]) return 2 << k;
    return 0;
}

// 2.75 on a quarter step becomes "2 3/4"; a whole value loses its decimals.
void ApplyFraction(std::string& text, double majorUnits) {
    const size_t point = text.find('.');
    if (point == std::string::npos) return;
    int numerator = int(std::atof(text.c_str() + point) / majorUnits);
    if (numerator == 0) {
        text.resize(point);
        return;
    }
    int denominator = FractionDenominator(majorUnits);
    // A step outside the table leaves the decimals as formatted. Otherwise 2.50 on a quarter step
    // has 2 over 4, which the loop reduces to 1/2; it ends because the numerator is not 0 here.
    if (!denominator) return;
    while (numerator % 2 == 0) numerator /= 2, denominator /= 2;
    text.resize(point);
    text += ' ' + std::to_string(numerator) + '/' + std::to_string(denominator);
}

}  // namespace

void InsertThousands(std::string& text, char separator) {
    if (!separator) return;  // a missing regional separator inserts nothing
    const size_t sign = text.starts_with('-') ? 1 : 0;
    const size_t point = std::min(text.find('.'), text.size());
    // Groups are inserted from the right, so each insertion leaves the positions further left
    // valid: "-1234567.5" has 7 digits and becomes "-1234,567.5", then "-1,234,567.5". The strict
    // comparison keeps a separator from standing before the first digit.
    const size_t digits = point - std::min(point, sign);
    for (size_t group : {3u, 6u, 9u})
        if (digits > group) text.insert(point - group, 1, separator);
}

std::string FormattedNumber(const char* format, double value, size_t digitsMax) {
    std::vector<char> buffer(digitsMax + 1, '\0');
    // The tick computation builds the format for one double.  Adding 0
    // turns the -0 of an inverted axis's zero tick into 0.
    std::snprintf(buffer.data(), buffer.size(), format, value + 0.0);
    return buffer.data();
}

std::string NumberLabelText(const RBaseEntFields& chart, const NumberLabelFormat& format, double value,
                            LabelUse use) {
    const bool measuring = use == LabelUse::kMeasuring;
    std::string text = FormattedNumber(format.tickFormat, value, format.digitsMax);
    const bool fractions = format.fractions && format.major < 100.0;
    if (fractions) ApplyFraction(text, format.major / 100.0);
    else if (measuring && text.size() >= 4 && format.pattern.find(',') != std::string_view::npos)
        *format.thousands = TRUE;
    if (*format.thousands >= 1) InsertThousands(text, chart.m_szThousand[0]);
    ApplyDecimalSeparator(chart, text.data());
    text.insert(0, PatternPrefix(format.pattern, format.prefixLength));
    if (format.exponent != 0 && (measuring || value != 0.0)) AppendExponentTerm(chart, format.exponent, text);
    text += PatternSuffix(format.pattern, char(chart.m_chSeparator), format.suffixLength);
    return text;
}

// Manual exponents need not be multiples of 3; those, and letters the
// host's setting lacks, take the "e" term rather than a wrong letter.
void AppendExponentTerm(const RBaseEntFields& chart, int exponent, std::string& text) {
    if (std::abs(exponent) <= kLetterExponentLimit && exponent % 3 == 0) {
        // Zero has no letter, so positive exponents move down one place: -3 gives index 3, and 3
        // gives 5 - 1 = 4. Letters stand at every second character, hence position 8 for 3.
        int index = exponent / 3 + 4;
        if (index > 3) --index;
        const auto& letters = chart.m_szExponentLetters;
        const size_t at = size_t(2 * index);
        if (at < ::strnlen(letters.data(), letters.size())) {
            text += letters[at];
            return;
        }
    }
    text += 'e' + std::to_string(exponent);
}

// The view borrows the string's buffer and must not outlive it or a change to it.
std::string_view PatternOf(const CString& pattern) { return {LPCSTR(pattern), size_t(pattern.GetLength())}; }

std::string_view PatternPrefix(std::string_view pattern, int length) {
    return pattern.substr(0, size_t(std::max(length, 0)));
}

std::string_view PatternSuffix(std::string_view pattern, char separator, int length) {
    const size_t last = pattern.rfind(separator);
    if (last == std::string_view::npos || length < 1) return {};
    return pattern.substr(last + 1, size_t(length));
}

std::string_view TextBeforeSeparator(std::string_view pattern, char separator) {
    const size_t first = pattern.find(separator);
    return first == std::string_view::npos ? std::string_view() : pattern.substr(0, first);
}

std::string_view TextAfterSeparator(std::string_view pattern, char separator) {
    const size_t last = pattern.rfind(separator);
    return last == std::string_view::npos ? std::string_view() : pattern.substr(last + 1);
}

}  // namespace vx
