/*
 * Answers "intl" profile keys from the C library's current locale. LocaleProfileValue takes number
 * separators from localeconv and the day-half names from nl_langinfo, and hands the date and time
 * forms to TimeProfileValue. That splits the strftime forms into pieces, from which separators,
 * pictures, field order and hour style are read. No value is given for a portable locale or an
 * unknown key, which leaves the choice to the caller.
 */
#include "locale_profile.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>
#include <vector>

#include "ini_file.h"

namespace vxp {
namespace {

// One piece of a strftime form: a conversion letter, or literal text.
struct FormatPiece {
    char conversion = 0;
    std::string text;
};

void AppendLiteral(std::vector<FormatPiece>& pieces, char c) {
    // Neighbouring characters share one piece, since SeparatorAfter expects a whole separator
    // between two conversions.
    if (pieces.empty() || pieces.back().conversion != 0) pieces.push_back({});
    pieces.back().text += c;
}

// Splits a strftime form, expanding the composite conversions so that every
// date and time conversion is seen.
std::vector<FormatPiece> SplitFormat(const std::string& format, int depth = 0) {
    std::vector<FormatPiece> pieces;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            AppendLiteral(pieces, format[i]);
            continue;
        }
        while (i + 1 < format.size() && std::strchr("-_0^#EO", format[i + 1])) ++i;
        // A '%' with nothing after it is dropped.
        if (i + 1 >= format.size()) break;
        char c = format[++i];
        const char* composite = c == 'T' ? "%H:%M:%S" : c == 'R' ? "%H:%M" : c == 'D' ? "%m/%d/%y"
                                : c == 'F' ? "%Y-%m-%d" : c == 'r' ? nl_langinfo(T_FMT_AMPM) : nullptr;
        // The depth limit ends the recursion should the locale's own 12-hour form contain %r; a
        // composite met at the limit stays a plain conversion.
        if (composite && depth < 2) {
            for (FormatPiece& p : SplitFormat(composite, depth + 1)) pieces.push_back(std::move(p));
        } else if (c == '%') {
            AppendLiteral(pieces, '%');
        } else {
            pieces.push_back({c, {}});
        }
    }
    return pieces;
}

// strchr also finds the terminating 0, so callers must rule out literal pieces, whose conversion
// is 0, first.
bool IsDate(char c) { return std::strchr("deEmyYbBhaA", c) != nullptr; }
bool IsHour(char c) { return std::strchr("HIkl", c) != nullptr; }

// The literal text right after the first conversion that `first` accepts.
std::optional<std::string> SeparatorAfter(const std::vector<FormatPiece>& pieces, bool (*first)(char)) {
    // The text must stand between two conversions: "%d.%m.%Y" gives ".", while text that ends the
    // form is no separator.
    for (size_t i = 0; i + 2 < pieces.size(); ++i)
        if (pieces[i].conversion && first(pieces[i].conversion) && !pieces[i + 1].conversion &&
            pieces[i + 2].conversion)
            return pieces[i + 1].text;
    return std::nullopt;
}

std::optional<char> FirstConversion(const std::vector<FormatPiece>& pieces, bool (*accept)(char)) {
    for (const FormatPiece& p : pieces)
        if (p.conversion && accept(p.conversion)) return p.conversion;
    return std::nullopt;
}

const char* PictureOf(char conversion) {
    switch (conversion) {
        case 'd': return "dd";
        case 'e': return "d";
        case 'm': return "MM";
        case 'y': return "yy";
        case 'Y': return "yyyy";
        case 'b':
        case 'h': return "MMM";
        case 'B': return "MMMM";
        case 'a': return "ddd";
        case 'A': return "dddd";
        default: return "";
    }
}

std::string ShortDatePicture(const std::vector<FormatPiece>& pieces) {
    std::string picture;
    // "%d.%m.%Y" becomes "dd.MM.yyyy"; a conversion without a picture adds nothing.
    for (const FormatPiece& p : pieces) picture += p.conversion ? PictureOf(p.conversion) : p.text;
    return picture;
}

char DateField(char conversion) {
    if (conversion == 'd' || conversion == 'e') return 'D';
    if (conversion == 'm' || conversion == 'b' || conversion == 'B' || conversion == 'h') return 'M';
    if (conversion == 'y' || conversion == 'Y') return 'Y';
    return 0;
}

// 0 month-day-year, 1 day-month-year, 2 year-month-day.
std::optional<std::string> DateOrder(const std::vector<FormatPiece>& pieces) {
    std::string order;
    for (const FormatPiece& p : pieces) {
        char field = DateField(p.conversion);
        // Each field counts once, at its first place, and weekdays not at all, so "%a %d.%m.%Y"
        // gives "DMY". A form lacking one of the three fields matches no order.
        if (field && order.find(field) == std::string::npos) order += field;
    }
    if (order == "MDY") return "0";
    if (order == "DMY") return "1";
    if (order == "YMD") return "2";
    return std::nullopt;
}

// "C.UTF-8" and its kind differ from "C" only in the character set.
bool IsPortable(const char* name) {
    return !name || !std::strcmp(name, "C") || !std::strcmp(name, "POSIX") || !std::strncmp(name, "C.", 2);
}

std::optional<std::string> NumericValue(const std::string& key) {
    // A null second argument asks for the current locale without changing it.
    if (IsPortable(std::setlocale(LC_NUMERIC, nullptr))) return std::nullopt;
    const lconv* conv = std::localeconv();
    // Copied into a string because later localeconv or setlocale calls may overwrite the library's
    // storage. An empty thousands separator is still an answer.
    if (SameName(key, "sDecimal")) return std::string(conv->decimal_point);
    if (SameName(key, "sThousand")) return std::string(conv->thousands_sep);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> TimeProfileValue(const std::string& key, const std::string& dateFormat,
                                            const std::string& timeFormat) {
    std::vector<FormatPiece> date = SplitFormat(dateFormat), time = SplitFormat(timeFormat);
    std::optional<char> hour = FirstConversion(time, IsHour);
    if (SameName(key, "sDate")) return SeparatorAfter(date, IsDate);
    if (SameName(key, "sShortDate")) return date.empty() ? std::nullopt : std::optional(ShortDatePicture(date));
    if (SameName(key, "iDate")) return DateOrder(date);
    if (SameName(key, "sTime")) return SeparatorAfter(time, IsHour);
    // The remaining keys depend on the hour conversion alone.
    if (!hour) return std::nullopt;
    if (SameName(key, "iTime")) return std::string(*hour == 'H' || *hour == 'k' ? "1" : "0");
    if (SameName(key, "iTLZero")) return std::string(*hour == 'H' || *hour == 'I' ? "1" : "0");
    return std::nullopt;
}

std::optional<std::string> LocaleProfileValue(const std::string& section, const std::string& key) {
    if (!SameName(section, "intl")) return std::nullopt;
    // Numbers come before the LC_TIME test because the two categories can be set apart: a portable
    // LC_TIME must not hide the separators of LC_NUMERIC.
    if (std::optional<std::string> numeric = NumericValue(key)) return numeric;
    if (IsPortable(std::setlocale(LC_TIME, nullptr))) return std::nullopt;
    if (SameName(key, "s1159")) return std::string(nl_langinfo(AM_STR));
    if (SameName(key, "s2359")) return std::string(nl_langinfo(PM_STR));
    return TimeProfileValue(key, nl_langinfo(D_FMT), nl_langinfo(T_FMT));
}

}  // namespace vxp
