/*
 * Converts between a printer's settings and the DEVMODEA records exchanged with callers.
 * DefaultSettings gives a start from the configuration, ApplyDevMode merges the flagged fields of
 * a record once the printer is found to offer them, and MakeDevMode builds a full record from
 * settings. WriteDevMode adds a private block behind that record, so its output must have room for
 * sizeof(DEVMODEA) plus kDevModeExtra bytes.
 */
#include "platform/gdi/spool_devmode.h"

#include <algorithm>
#include <cstring>

namespace vxp::print {
namespace {

// IsKnownDevMode compares dmSize with this size, and WriteDevMode puts the private bytes right
// behind it, so a changed layout would break both.
static_assert(sizeof(DEVMODEA) == 148, "DEVMODE of version 0x400 is 148 bytes");

// Our private bytes: a tag and the layout's version.
constexpr BYTE kPrivateTag[4] = {'V', 'X', 'P', 'R'};
constexpr WORD kPrivateVersion = 1;
constexpr WORD kDriverVersion = 0x0100;

template <size_t N>
void CopyName(BYTE (&slot)[N], const std::string& name) {
    std::memset(slot, 0, N);
    // At most N - 1 bytes are copied over zeros, so the name is always terminated: a 32-byte slot
    // keeps 31 characters.
    std::memcpy(slot, name.data(), std::min(name.size(), N - 1));
}

bool OffersOrientation(const PrinterConfig& printer, short orientation) {
    // Portrait is offered by every printer, landscape only where configured; other values are
    // refused.
    return orientation == DMORIENT_PORTRAIT || (orientation == DMORIENT_LANDSCAPE && printer.landscape);
}

}  // namespace

PrinterSettings DefaultSettings(const PrinterConfig& printer) {
    PrinterSettings settings;
    // A configured default the printer does not offer falls back to portrait.
    settings.orientation = OffersOrientation(printer, printer.defaultOrientation) ? printer.defaultOrientation
                                                                                  : short(DMORIENT_PORTRAIT);
    settings.paper = printer.DefaultPaper();
    settings.bin = printer.DefaultBin();
    return settings;
}

bool IsKnownDevMode(const DEVMODEA& record) {
    // The match is exact: a record of another size or version is refused, not read in part.
    return record.dmSize == sizeof(DEVMODEA) && record.dmSpecVersion == DM_SPECVERSION;
}

bool ApplyDevMode(const PrinterConfig& printer, const DEVMODEA& record, PrinterSettings& settings) {
    if (!IsKnownDevMode(record)) return false;
    // Changes gather in a copy, so a refusal leaves settings untouched: a good orientation with an
    // unknown paper changes neither. Fields without their flag keep their present value.
    PrinterSettings merged = settings;
    if (record.dmFields & DM_ORIENTATION) {
        if (!OffersOrientation(printer, record.dmOrientation)) return false;
        merged.orientation = record.dmOrientation;
    }
    if (record.dmFields & DM_PAPERSIZE) {
        // The field is signed, so the sign is tested before the cast: -1 would otherwise become
        // paper 65535.
        if (record.dmPaperSize <= 0 || !printer.FindPaper(WORD(record.dmPaperSize))) return false;
        merged.paper = WORD(record.dmPaperSize);
    }
    if (record.dmFields & DM_DEFAULTSOURCE) {
        // The same sign test guards the bin number.
        if (record.dmDefaultSource <= 0 || !printer.FindBin(WORD(record.dmDefaultSource))) return false;
        merged.bin = WORD(record.dmDefaultSource);
    }
    settings = merged;
    return true;
}

DEVMODEA MakeDevMode(const PrinterConfig& printer, const PrinterSettings& settings) {
    DEVMODEA record{};
    CopyName(record.dmDeviceName, printer.name);
    record.dmSpecVersion = DM_SPECVERSION;
    record.dmDriverVersion = kDriverVersion;
    record.dmSize = sizeof(DEVMODEA);
    // Tells readers how many private bytes follow the dmSize public ones.
    record.dmDriverExtra = kDevModeExtra;
    // The source flag is set only for a printer with bins, since dmDefaultSource means nothing
    // without them.
    record.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_SCALE | DM_COPIES |
                      DM_PRINTQUALITY | DM_YRESOLUTION | DM_FORMNAME | (printer.bins.empty() ? 0 : DM_DEFAULTSOURCE);
    record.dmOrientation = settings.orientation;
    record.dmPaperSize = short(settings.paper);
    if (const Paper* paper = printer.FindPaper(settings.paper)) {
        record.dmPaperLength = short(paper->height);
        record.dmPaperWidth = short(paper->width);
        CopyName(record.dmFormName, paper->name);
    }
    record.dmScale = 100;
    record.dmCopies = 1;
    record.dmDefaultSource = short(settings.bin);
    record.dmPrintQuality = short(printer.resolution);
    record.dmYResolution = short(printer.resolution);
    return record;
}

void WriteDevMode(const PrinterConfig& printer, const PrinterSettings& settings, void* out) {
    DEVMODEA record = MakeDevMode(printer, settings);
    BYTE extra[kDevModeExtra] = {};
    std::memcpy(extra, kPrivateTag, sizeof kPrivateTag);
    // The tag takes bytes 148 to 151 of the output and the version 152 to 153; the rest of the
    // block stays zero.
    std::memcpy(extra + sizeof kPrivateTag, &kPrivateVersion, sizeof kPrivateVersion);
    // memmove: the caller may hand the same record as input and output.
    std::memmove(out, &record, sizeof record);
    std::memmove(static_cast<BYTE*>(out) + sizeof record, extra, sizeof extra);
}

}  // namespace vxp::print
