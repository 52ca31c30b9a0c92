/*
 * Cuts month and weekday names at fixed byte offsets out of two packed strings; the overloads
 * without a names argument load the string on each call and hand it to those that do the slicing.
 */
#include "graph2d/model/date_names.h"

#include "resources/string_table.h"

namespace vx {
namespace {

constexpr unsigned kMonthNamesId = 62057;
constexpr unsigned kWeekdayNamesId = 62058;

// Bytes [start, start + length) of the string, cut at its end.
std::string Slice(const std::string& text, size_t start, size_t length) {
    // substr throws when start lies past the end, so this check lets a table that is too short
    // yield an empty name.
    if (start >= text.size()) return {};
    return text.substr(start, length);
}

}  // namespace

bool IsDoubleByteCharSet(int charSet) { return charSet == 128 || charSet == 134; }

std::string MonthName(int month, bool shortName, int charSet) {
    return MonthName(LoadResourceText(kMonthNamesId), month, shortName, charSet);
}

std::string MonthName(const std::string& monthNames, int month, bool shortName, int charSet) {
    if (month < 1 || month > 12) return {};
    const size_t extra = IsDoubleByteCharSet(charSet) ? 1 : 0;
    // March is 3 bytes from offset 6, or 4 bytes from offset 8 in a double-byte set.
    const size_t width = 3 + extra;
    return Slice(monthNames, (month - 1) * width, shortName ? 1 + extra : width);
}

std::string WeekdayName(int weekday, bool oneLetter, int charSet) {
    return WeekdayName(LoadResourceText(kWeekdayNamesId), weekday, oneLetter, charSet);
}

std::string WeekdayName(const std::string& weekdayNames, int weekday, bool oneLetter, int charSet) {
    if (weekday < 0 || weekday > 6) return {};
    const size_t letter = IsDoubleByteCharSet(charSet) ? 2 : 1;
    return Slice(weekdayNames, weekday * 3 * letter, oneLetter ? letter : 3 * letter);
}

}  // namespace vx
