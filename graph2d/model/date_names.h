// Month and weekday names of the date texts, from the string table.
//
// The texts are in the chart's character set and sliced at fixed widths: a
// month name takes 3 bytes and a weekday 3, or 4 and 6 in the double-byte
// sets (128 and 134) where each letter is two bytes.  A slice never reaches
// past the loaded text, so a short resource gives a short or empty name.
#pragma once

#include <string>

namespace vx {

bool IsDoubleByteCharSet(int charSet);

// Month 1..12 from the string table; the short name is its first letter.
// Empty for another month.
std::string MonthName(int month, bool shortName, int charSet);
// The same from the twelve names `monthNames` as the string table holds them.
std::string MonthName(const std::string& monthNames, int month, bool shortName, int charSet);

// Weekday 0 = Sunday .. 6 from the string table; the one-letter name or the
// three-letter one.  Empty for another weekday.
std::string WeekdayName(int weekday, bool oneLetter, int charSet);
std::string WeekdayName(const std::string& weekdayNames, int weekday, bool oneLetter, int charSet);

}  // namespace vx
