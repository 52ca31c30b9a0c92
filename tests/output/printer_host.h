// A host with charts and a printer of the test's own, writing its PDF
// documents into a scratch folder of this process.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "output/image_outputs_host.h"
#include "platform/gdi/print_testing.h"

namespace vx::testing {

// An 8 x 11 inch page printable to its edges.
inline vxp::print::PrinterConfig PagePrinter(const std::string& folder, int resolution,
                                             const std::string& name = "Page Printer") {
    vxp::print::PrinterConfig p;
    p.name = name;
    p.port = "LPT1:";
    p.folder = folder;
    p.resolution = resolution;
    p.papers = {{DMPAPER_LETTER, "8 x 11 in", 2032, 2794, {0, 0, 0, 0}}};
    return p;
}

class PrinterHost : public ImageOutputsHost {
protected:
    PrinterHost() : folder_(std::filesystem::temp_directory_path() / ("vxprint-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_);
    }
    ~PrinterHost() override {
        vxp::print::testing::ResetPrintTesting();
        std::filesystem::remove_all(folder_);
    }

    void UsePrinter(int resolution) {
        vxp::print::testing::SetTestPrinters({{PagePrinter(folder_.string(), resolution)}, "Page Printer"});
    }

    std::filesystem::path folder_;
};

}  // namespace vx::testing
