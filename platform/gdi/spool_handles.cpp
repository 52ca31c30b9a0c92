/*
 * Gives out printer handles, each backed by its own copy of the printer's configuration, so later
 * changes to the settings do not reach an open handle. OpenPrinterA stores the copy in one shared
 * table, FindOpenPrinter looks it up and ClosePrinter removes it.
 */
#include "platform/gdi/spool_handles.h"

#include "platform/kernel/handle_table.h"

namespace vxp::print {
namespace {

HandleTable<PrinterConfig>& OpenPrinters() {
    // Allocated once and never deleted, so no destructor at exit takes the table away.
    static HandleTable<PrinterConfig>& table = *new HandleTable<PrinterConfig>(HandleKind::Printer);
    return table;
}

}  // namespace

const PrinterConfig* FindOpenPrinter(HANDLE printer) {
    return printer ? OpenPrinters().Find(printer.value) : nullptr;
}

}  // namespace vxp::print

using namespace vxp::print;

BOOL OpenPrinterA(LPSTR pPrinterName, LPHANDLE phPrinter, LPPRINTER_DEFAULTSA) {
    if (!phPrinter) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *phPrinter = HANDLE();
    std::optional<PrinterConfig> printer = FindPrinter(pPrinterName);
    if (!printer) {
        SetLastError(ERROR_INVALID_PRINTER_NAME);
        return FALSE;
    }
    *phPrinter = HANDLE(OpenPrinters().Add(std::make_unique<PrinterConfig>(std::move(*printer))));
    return TRUE;
}

BOOL ClosePrinter(HANDLE hPrinter) {
    if (!hPrinter || !OpenPrinters().Remove(hPrinter.value)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
