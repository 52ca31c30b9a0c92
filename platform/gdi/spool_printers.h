// The printers this process can use: from the settings (see print.h for
// the format), or the list a test put in their place.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vxplatform.h"

namespace vxp::print {

// Sizes in 0.1 mm, portrait.
struct Paper {
    WORD number = 0;
    std::string name;  // at most CCHPAPERNAME characters
    int width = 0;
    int height = 0;
    RECT margins{0, 0, 0, 0};  // unprintable strips: left, top, right, bottom
};

struct Bin {
    WORD number = 0;
    std::string name;  // at most CCHBINNAME characters
};

struct PrinterConfig {
    std::string name;
    std::string driver = "winspool";
    std::string port;
    std::string folder;  // where its documents are written
    int resolution = 300;  // dots per inch, both ways
    int technology = DT_RASPRINTER;
    std::vector<Paper> papers;
    std::vector<Bin> bins;
    WORD defaultPaper = 0;  // 0: the first paper
    WORD defaultBin = 0;    // 0: the first bin
    short defaultOrientation = DMORIENT_PORTRAIT;
    bool landscape = true;  // landscape is offered

    const Paper* FindPaper(WORD number) const;
    const Bin* FindBin(WORD number) const;
    // The default paper and bin, resolved (a printer has at least one paper;
    // 0 when it has no bins).
    WORD DefaultPaper() const;
    WORD DefaultBin() const;
};

// The printer list the settings describe; the default printer is the one
// the "device" entry of the "windows" section names, else the first.
struct PrinterList {
    std::vector<PrinterConfig> printers;
    std::string defaultName;
};

// Resolution limits of a usable printer.
inline constexpr int kMinResolution = 72;
inline constexpr int kMaxResolution = 2400;

// The current list: the test's when set, else read from the settings now.
PrinterList Printers();
// By name, without regard to case; also checks the port when one is given
// (an empty port matches any).
std::optional<PrinterConfig> FindPrinter(const char* name, const char* port = nullptr);

// "name,driver,port", as the "device" entry of the profile reads.
std::string DeviceEntry(const PrinterConfig& printer);
// Case-insensitive name comparison, as printer names compare.
bool SamePrinterName(const std::string& a, const std::string& b);

}  // namespace vxp::print
