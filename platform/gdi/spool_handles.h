// Open printers: OpenPrinter's handles and what each was opened on.
#pragma once

#include "platform/gdi/spool_printers.h"
#include "vxplatform.h"

namespace vxp::print {

// The printer as it was when opened; null for a closed or unknown handle.
const PrinterConfig* FindOpenPrinter(HANDLE printer);

}  // namespace vxp::print
