// A printer's settings and the DEVMODE records that carry them: the
// printer's defaults, checking and merging a caller's record, and the full
// record with the printer's private bytes.
#pragma once

#include <cstddef>

#include "platform/gdi/spool_printers.h"
#include "vxplatform.h"

namespace vxp::print {

struct PrinterSettings {
    short orientation = DMORIENT_PORTRAIT;
    WORD paper = 0;
    WORD bin = 0;  // 0 when the printer has no bins
};

// The public part plus the private bytes.
inline constexpr WORD kDevModeExtra = 8;
inline constexpr size_t kDevModeFullSize = sizeof(DEVMODEA) + kDevModeExtra;

PrinterSettings DefaultSettings(const PrinterConfig& printer);
// The record's size and version are ours.
bool IsKnownDevMode(const DEVMODEA& record);
// Takes the orientation, paper and bin the record names; false (settings
// unchanged) when it is of another size or version or names a value the
// printer does not offer.
bool ApplyDevMode(const PrinterConfig& printer, const DEVMODEA& record, PrinterSettings& settings);
// The public part only.
DEVMODEA MakeDevMode(const PrinterConfig& printer, const PrinterSettings& settings);
// kDevModeFullSize bytes: the record and its private bytes.
void WriteDevMode(const PrinterConfig& printer, const PrinterSettings& settings, void* out);

}  // namespace vxp::print
