// Shared fixture of the printing tests: printers defined here in place of the
// settings, a scratch folder for their documents, and the checks that every
// printer handle and DC was released and no working file was left.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "pdf_page_pixels.h"
#include "platform/gdi/print_testing.h"
#include "platform/kernel/handle_table.h"
#include "vxplatform.h"

namespace vxp::print::testing {

// The driver isn't set here; the tests see "winspool", which therefore comes from the default of
// PrinterConfig.
inline PrinterConfig OfficeLaser(const std::string& folder) {
    PrinterConfig p;
    p.name = "Office Laser";
    p.port = "LPT1:";
    p.folder = folder;
    p.resolution = 100;
    // Sizes are in tenths of a millimetre: Letter is 215.9 x 279.4 mm. The first paper and the
    // first bin are the ones the tests expect as defaults. The four margins of A4 all differ, so a
    // mix-up of sides would show.
    p.papers = {{DMPAPER_LETTER, "Letter", 2159, 2794, {64, 64, 64, 64}},
                {DMPAPER_A4, "A4", 2100, 2970, {50, 60, 70, 80}}};
    p.bins = {{DMBIN_AUTO, "Automatically Select"}, {DMBIN_UPPER, "Upper Tray"}};
    return p;
}

// Differs from the laser where it matters to the tests: its own driver name, no bins, no margins
// and no landscape.
inline PrinterConfig DraftPlotter(const std::string& folder) {
    PrinterConfig p;
    p.name = "Draft Plotter";
    p.driver = "plotdrv";
    p.port = "COM2:";
    p.folder = folder;
    p.resolution = 72;
    p.technology = DT_PLOTTER;
    p.papers = {{DMPAPER_A4, "A4", 2100, 2970, {0, 0, 0, 0}}};
    p.landscape = false;
    return p;
}

class PrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array.
        char pattern[] = "/tmp/vxprint-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        // Counted before the test runs, so TearDown compares against this level rather than
        // against zero.
        printerHandles_ = LiveHandleCount(HandleKind::Printer);
        dcs_ = LiveHandleCount(HandleKind::Dc);
        SetTestPrinters({{OfficeLaser(folder_), DraftPlotter(folder_)}, "Office Laser"});
    }
    void TearDown() override {
        // The reset comes before the counts, so they measure what the test itself left open.
        ResetPrintTesting();
        EXPECT_EQ(LiveHandleCount(HandleKind::Printer), printerHandles_) << "printer handles leaked";
        EXPECT_EQ(LiveHandleCount(HandleKind::Dc), dcs_) << "DCs leaked";
        for (const std::string& name : Files())
            EXPECT_NE(name.rfind(".vxprint-", 0), 0u) << "working file left: " << name;
        std::filesystem::remove_all(folder_);
    }

    // The names in the scratch folder, hidden ones included.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        return names;
    }

    HDC CreatePrinter(const char* name = "Office Laser", const DEVMODEA* settings = nullptr) {
        // The caller owns the DC and must delete it, or TearDown reports a leak.
        return CreateDCA("winspool", name, nullptr, settings);
    }

    static std::string Run(const std::string& command) { return vxtest::RunCommand(command); }

    std::string folder_;

private:
    size_t printerHandles_ = 0, dcs_ = 0;
};

}  // namespace vxp::print::testing
