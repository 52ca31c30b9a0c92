/*
 * Builds the printer list from profile strings and looks printers up in it. Printers uses the
 * test's list when there is one and otherwise has ReadSettings parse the profile again, so each
 * caller owns a fresh copy. ReadSettings passes each new name to ReadPrinter, which rejects a
 * printer without a valid resolution or a usable paper. Printers then makes the default name refer
 * to a listed printer whenever there is one.
 */
#include "platform/gdi/spool_printers.h"

#include <strings.h>

#include <algorithm>
#include <charconv>

#include "platform/gdi/print_testing.h"

namespace vxp::print {
namespace {

// A missing entry and an empty one both come back as empty text. The buffer holds 4095 characters
// and the terminator; longer values are cut.
std::string ProfileText(const std::string& section, const std::string& key) {
    std::string buffer(4096, '\0');
    DWORD length = GetProfileStringA(section.c_str(), key.c_str(), "", buffer.data(), DWORD(buffer.size()));
    buffer.resize(length);
    return buffer;
}

std::string Trim(std::string_view text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

// Comma-separated fields, blanks around each dropped.
std::vector<std::string> SplitFields(const std::string& text, size_t maxFields = std::string::npos) {
    std::vector<std::string> fields;
    size_t start = 0;
    // Stops one field short of the limit, so the rest, commas included, becomes the last field:
    // "a,b,c" with a limit of 2 gives "a" and "b,c". Empty text gives one empty field.
    while (fields.size() + 1 < maxFields) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) break;
        fields.push_back(Trim(std::string_view(text).substr(start, comma - start)));
        start = comma + 1;
    }
    fields.push_back(Trim(std::string_view(text).substr(start)));
    return fields;
}

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12x", " 12", an empty string and a value too large for
    // int all give nullopt.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<WORD> ParseNumbers(const std::string& text) {
    std::vector<WORD> numbers;
    if (Trim(text).empty()) return numbers;
    for (const std::string& field : SplitFields(text)) {
        std::optional<int> n = ParseInt(field);
        // Zero is kept out because it means no paper or bin elsewhere; the upper limit fits a
        // signed short. A bad entry is skipped without losing the others, so "1,x,9" gives 1 and
        // 9.
        if (n && *n > 0 && *n <= 0x7FFF) numbers.push_back(WORD(*n));
    }
    return numbers;
}

// "width,height,left,top,right,bottom,name"; the name may hold commas.
std::optional<Paper> ParsePaper(WORD number, const std::string& text) {
    std::vector<std::string> fields = SplitFields(text, 7);
    // Fewer than seven fields means a missing size, margin or name; more cannot occur, since the
    // split stops at seven.
    if (fields.size() != 7) return std::nullopt;
    int values[6];
    for (size_t i = 0; i < 6; ++i) {
        std::optional<int> v = ParseInt(fields[i]);
        if (!v || *v < 0) return std::nullopt;
        values[i] = *v;
    }
    Paper paper{number, fields[6].substr(0, CCHPAPERNAME), values[0], values[1],
                RECT{values[2], values[3], values[4], values[5]}};
    // Paper sizes travel in the short fields of DEVMODE.
    if (paper.width > 0x7FFF || paper.height > 0x7FFF) return std::nullopt;
    bool printable = paper.margins.left + paper.margins.right < paper.width &&
                     paper.margins.top + paper.margins.bottom < paper.height;
    return printable ? std::optional(paper) : std::nullopt;
}

std::optional<PrinterConfig> ReadPrinter(const std::string& name) {
    const std::string section = "printer:" + name;
    PrinterConfig printer;
    printer.name = name;
    if (std::string driver = ProfileText(section, "driver"); !driver.empty()) printer.driver = driver;
    printer.port = ProfileText(section, "port");
    printer.folder = ProfileText(section, "folder");
    // Text that is not a number leaves the default of 300, while a number outside the limits, such
    // as 4800, rejects the whole printer.
    if (std::optional<int> dpi = ParseInt(ProfileText(section, "resolution"))) printer.resolution = *dpi;
    if (printer.resolution < kMinResolution || printer.resolution > kMaxResolution) return std::nullopt;
    if (strcasecmp(ProfileText(section, "technology").c_str(), "plotter") == 0) printer.technology = DT_PLOTTER;
    // Each number leads to its own entry: "papers" of "1,9" reads "paper1" and "paper9". An entry
    // that does not parse drops that paper only.
    for (WORD number : ParseNumbers(ProfileText(section, "papers")))
        if (std::optional<Paper> paper = ParsePaper(number, ProfileText(section, "paper" + std::to_string(number))))
            printer.papers.push_back(*paper);
    if (printer.papers.empty()) return std::nullopt;
    // A bin without a name entry is kept with an empty name, unlike a paper, which needs its
    // sizes.
    for (WORD number : ParseNumbers(ProfileText(section, "bins")))
        printer.bins.push_back(Bin{number, ProfileText(section, "bin" + std::to_string(number)).substr(0, CCHBINNAME)});
    // A missing or unreadable number becomes 0, which no paper read above can have, so
    // DefaultPaper falls back to the first one.
    printer.defaultPaper = WORD(ParseInt(ProfileText(section, "paper")).value_or(0));
    printer.defaultBin = WORD(ParseInt(ProfileText(section, "bin")).value_or(0));
    if (strcasecmp(ProfileText(section, "orientation").c_str(), "landscape") == 0)
        printer.defaultOrientation = DMORIENT_LANDSCAPE;
    printer.landscape = ProfileText(section, "landscape") != "0";
    // Has to follow the orientation entry, so that a printer without landscape cannot default to
    // it.
    if (!printer.landscape) printer.defaultOrientation = DMORIENT_PORTRAIT;
    return printer;
}

PrinterList ReadSettings() {
    PrinterList list;
    std::string names = ProfileText("printers", "names");
    if (Trim(names).empty()) return list;
    for (const std::string& name : SplitFields(names)) {
        // The first accepted spelling of a name wins; a later one differing only in case is
        // skipped.
        bool known = std::any_of(list.printers.begin(), list.printers.end(),
                                 [&](const PrinterConfig& p) { return SamePrinterName(p.name, name); });
        if (name.empty() || known) continue;
        if (std::optional<PrinterConfig> printer = ReadPrinter(name)) list.printers.push_back(std::move(*printer));
    }
    std::string device = ProfileText("windows", "device");
    // Keeps the name from "name,driver,port". Without a comma find returns npos and the whole text
    // is taken.
    list.defaultName = device.substr(0, device.find(','));
    return list;
}

}  // namespace

// The result points into papers, so it is valid only while that vector is left unchanged. Among
// duplicate numbers the first is found.
const Paper* PrinterConfig::FindPaper(WORD number) const {
    auto it = std::find_if(papers.begin(), papers.end(), [&](const Paper& p) { return p.number == number; });
    return it == papers.end() ? nullptr : &*it;
}

const Bin* PrinterConfig::FindBin(WORD number) const {
    auto it = std::find_if(bins.begin(), bins.end(), [&](const Bin& b) { return b.number == number; });
    return it == bins.end() ? nullptr : &*it;
}

WORD PrinterConfig::DefaultPaper() const {
    return FindPaper(defaultPaper) ? defaultPaper : papers.empty() ? WORD(0) : papers.front().number;
}

WORD PrinterConfig::DefaultBin() const {
    return FindBin(defaultBin) ? defaultBin : bins.empty() ? WORD(0) : bins.front().number;
}

bool SamePrinterName(const std::string& a, const std::string& b) { return strcasecmp(a.c_str(), b.c_str()) == 0; }

std::string DeviceEntry(const PrinterConfig& printer) { return printer.name + "," + printer.driver + "," + printer.port; }

PrinterList Printers() {
    std::optional<PrinterList> injected = testing::TestPrinters();
    PrinterList list = injected ? std::move(*injected) : ReadSettings();
    bool known = std::any_of(list.printers.begin(), list.printers.end(),
                             [&](const PrinterConfig& p) { return SamePrinterName(p.name, list.defaultName); });
    // Also covers an empty default name, and leaves it empty when there are no printers.
    if (!known) list.defaultName = list.printers.empty() ? std::string() : list.printers.front().name;
    return list;
}

std::optional<PrinterConfig> FindPrinter(const char* name, const char* port) {
    if (!name) return std::nullopt;
    // The loop keeps the temporary list alive, so the matching entry can be moved out instead of
    // copied.
    for (PrinterConfig& printer : Printers().printers) {
        if (!SamePrinterName(printer.name, name)) continue;
        // The first name match decides: a different port ends the search rather than moving on to
        // another entry.
        if (port && *port && !SamePrinterName(printer.port, port)) return std::nullopt;
        return std::move(printer);
    }
    return std::nullopt;
}

}  // namespace vxp::print
