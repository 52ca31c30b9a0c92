// Printer DCs: a page bitmap at the printer's resolution that the layer's
// own drawing fills, the page geometry GetDeviceCaps reports, and the
// document being printed.
#pragma once

#include <memory>
#include <optional>

#include "platform/gdi/print_document.h"
#include "platform/gdi/spool_devmode.h"
#include "platform/gdi/spool_printers.h"
#include "vxplatform.h"

namespace vxp::gdi {

// Pixels at the printer's resolution; the device origin is the printable
// area's top-left corner on the physical page.
struct PageGeometry {
    int resolution = 0;
    SIZE physical{0, 0};
    POINT offset{0, 0};
    SIZE printable{0, 0};
    double widthPoints = 0;
    double heightPoints = 0;
};
PageGeometry MakePageGeometry(const print::PrinterConfig& printer, const print::PrinterSettings& settings);

class PrinterDevice {
public:
    PrinterDevice(print::PrinterConfig printer, PageGeometry page) : printer_(std::move(printer)), page_(page) {}
    // Deleting the DC with its document open cancels the job.
    ~PrinterDevice();

    const print::PrinterConfig& Printer() const { return printer_; }
    const PageGeometry& Page() const { return page_; }
    // The printer's answer to a GetDeviceCaps index, or none for the
    // answers every DC shares.
    std::optional<int> DeviceCap(int index) const;

    ABORTPROC abortProc = nullptr;
    std::unique_ptr<print::PrintDocument> document;
    int jobId = 0;
    int page = 0;  // the number of the page started last

private:
    print::PrinterConfig printer_;
    PageGeometry page_;
};

// CreateDC for a configured printer found by its device name (and port,
// when given); its settings from the DEVMODE.  Null for an unknown printer
// or a DEVMODE of another size or version or with a value the printer does
// not offer.
HDC CreatePrinterDc(LPCSTR device, LPCSTR port, const DEVMODEA* init);

}  // namespace vxp::gdi
