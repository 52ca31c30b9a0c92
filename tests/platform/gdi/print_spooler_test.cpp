// The spooler calls over printers defined by the test: enumeration and its
// size probe, printer handles, settings records, the setup, capabilities.
#include <cstring>
#include <fstream>

#include "platform/kernel/profile.h"
#include "print_test_support.h"

namespace vxp::print::testing {
namespace {

class SpoolerTest : public PrintTest {};

// Asks twice: a probe with no buffer yields the byte count, then a buffer of just that size takes
// the data. The records' strings and settings are pointers into the returned vector, so the caller
// must keep it alive while reading them.
std::vector<BYTE> EnumLevel2(DWORD flags, DWORD& count) {
    DWORD needed = 0;
    count = 0;
    std::vector<BYTE> buffer;
    // A probe that succeeds had nothing to copy; the caller then gets an empty vector and a count
    // of 0.
    if (EnumPrintersA(flags, nullptr, 2, nullptr, 0, &needed, &count)) return buffer;
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    buffer.resize(needed);
    EXPECT_TRUE(EnumPrintersA(flags, nullptr, 2, buffer.data(), needed, &needed, &count));
    return buffer;
}

TEST_F(SpoolerTest, EnumeratesPrintersWithStringsInTheBuffer) {
    DWORD count = 0;
    std::vector<BYTE> buffer = EnumLevel2(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, count);
    // Fatal on purpose: the loop below indexes the two-entry table with the reported count.
    ASSERT_EQ(count, 2u);
    auto* infos = reinterpret_cast<PRINTER_INFO_2A*>(buffer.data());
    const BYTE* end = buffer.data() + buffer.size();
    struct Expected {
        const char* name;
        const char* driver;
        const char* port;
        DWORD defaultFlag;
    } expected[] = {{"Office Laser", "winspool", "LPT1:", PRINTER_ATTRIBUTE_DEFAULT}, {"Draft Plotter", "plotdrv", "COM2:", 0}};
    for (DWORD i = 0; i < count; ++i) {
        SCOPED_TRACE(expected[i].name);
        const PRINTER_INFO_2A& info = infos[i];
        for (const char* text : {info.pPrinterName, info.pDriverName, info.pPortName}) {
            // The range checks are fatal so that the string comparisons below don't follow a
            // pointer that leads out of the buffer.
            ASSERT_GE(reinterpret_cast<const BYTE*>(text), buffer.data());
            ASSERT_LT(reinterpret_cast<const BYTE*>(text), end);
        }
        EXPECT_STREQ(info.pPrinterName, expected[i].name);
        EXPECT_STREQ(info.pDriverName, expected[i].driver);
        EXPECT_STREQ(info.pPortName, expected[i].port);
        // Only the default bit is compared, so other attribute bits may be set without failing the
        // test.
        EXPECT_EQ(info.Attributes & PRINTER_ATTRIBUTE_DEFAULT, expected[i].defaultFlag);
        ASSERT_NE(info.pDevMode, nullptr);
        // The settings record is followed by dmDriverExtra private bytes, which must fit as well.
        // Ending exactly at the end of the buffer is allowed, hence LE rather than LT.
        EXPECT_LE(reinterpret_cast<const BYTE*>(info.pDevMode) + sizeof(DEVMODEA) + info.pDevMode->dmDriverExtra, end);
        EXPECT_STREQ(reinterpret_cast<const char*>(info.pDevMode->dmDeviceName), expected[i].name);
    }
}

TEST_F(SpoolerTest, ProbesFailUnlessTheBufferHoldsEverything) {
    // The count starts at 7 so that the check for 0 proves that the failed probe wrote it.
    DWORD needed = 0, count = 7;
    ASSERT_FALSE(EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &needed, &count));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(count, 0u);
    // One byte too few is the tightest failing size. The 0xEE fill makes a partial write visible:
    // the whole buffer must still hold it after the call.
    std::vector<BYTE> shortBuffer(needed - 1, 0xEE);
    EXPECT_FALSE(EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, shortBuffer.data(), needed - 1, &needed, &count));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_TRUE(std::all_of(shortBuffer.begin(), shortBuffer.end(), [](BYTE b) { return b == 0xEE; }));
    // An unsupported level is reported as such even with no buffer, so the level takes precedence
    // over the size error that the same arguments give at level 2.
    EXPECT_FALSE(EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 1, nullptr, 0, &needed, &count));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_LEVEL));
    // Only local printers exist.
    EXPECT_TRUE(EnumPrintersA(PRINTER_ENUM_CONNECTIONS, nullptr, 2, nullptr, 0, &needed, &count));
    EXPECT_EQ(count, 0u);

    HANDLE printer;
    // The lower-case name has to find "Draft Plotter": the lookup ignores case. The record read
    // below must then carry the configured spelling, not the one used to open.
    ASSERT_TRUE(OpenPrinterA(const_cast<LPSTR>("draft plotter"), &printer, nullptr));
    ASSERT_FALSE(GetPrinterA(printer, 2, nullptr, 0, &needed));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    std::vector<BYTE> info(needed);
    ASSERT_TRUE(GetPrinterA(printer, 2, info.data(), needed, &needed));
    EXPECT_STREQ(reinterpret_cast<PRINTER_INFO_2A*>(info.data())->pPrinterName, "Draft Plotter");
    EXPECT_TRUE(ClosePrinter(printer));
    // Once closed, the handle is refused for queries and for a second close alike, even though the
    // buffer passed here is large enough.
    EXPECT_FALSE(GetPrinterA(printer, 2, info.data(), needed, &needed));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(ClosePrinter(printer));
}

TEST_F(SpoolerTest, WithoutPrintersNothingOpensOrPrints) {
    // Replaces the two printers installed by SetUp with an empty list.
    SetTestPrinters({});
    // Starting at 1 lets the check below show that a successful call with nothing to report still
    // writes the count.
    DWORD needed = 1, count = 1;
    EXPECT_TRUE(EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &needed, &count));
    EXPECT_EQ(count, 0u);
    HANDLE printer;
    EXPECT_FALSE(OpenPrinterA(const_cast<LPSTR>("Office Laser"), &printer, nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PRINTER_NAME));
    EXPECT_FALSE(CreatePrinter());
    char device[64];
    // With no printers there is no device entry either, so the caller's own fallback string comes
    // back.
    GetProfileStringA("windows", "device", "none", device, sizeof device);
    EXPECT_STREQ(device, "none");
}

// The entry is put together from the current printer list as name, driver and port, so each change
// of the list must show in the next read.
TEST_F(SpoolerTest, DefaultPrinterIsTheDeviceEntry) {
    char device[200];
    GetProfileStringA("windows", "device", "", device, sizeof device);
    EXPECT_STREQ(device, "Office Laser,winspool,LPT1:");
    // The fixture has already installed this plotter. Adding it again with true makes it the
    // default, and the entry switches to it.
    AddTestPrinter(DraftPlotter(folder_), true);
    GetProfileStringA("windows", "device", "", device, sizeof device);
    EXPECT_STREQ(device, "Draft Plotter,plotdrv,COM2:");
    // Removing the default printer must not leave its name in the entry; the remaining printer
    // takes over.
    RemoveTestPrinter("Draft Plotter");
    GetProfileStringA("windows", "device", "", device, sizeof device);
    EXPECT_STREQ(device, "Office Laser,winspool,LPT1:");
}

// Printers read from a settings file, as a host configures them.
TEST_F(SpoolerTest, ReadsPrintersFromTheSettingsFile) {
    // The fixture's printers go first, so the list below can come only from the settings file.
    ClearTestPrinters();
    std::string path = folder_ + "/settings.ini";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the file is put to use. Of the three names only two are usable: Broken has two
    // margins of 60 on a paper 100 wide, which leaves no printable width, and it is dropped from
    // the list.
    std::ofstream(path) << "[windows]\ndevice=Big Plotter,pen,COM1:\n"
                           "[printers]\nnames=Small Laser, Big Plotter, Broken\n"
                           "[printer:Small Laser]\nport=LPT2:\nresolution=150\npapers=9\n"
                           "paper9=2100,2970,50,50,50,50,A4, 210 x 297 mm\nbins=7,1\nbin7=Auto\nbin1=Upper\nbin=1\n"
                           "orientation=landscape\n"
                           "[printer:Big Plotter]\nport=COM1:\ndriver=pen\ntechnology=plotter\npapers=8\n"
                           "paper8=2970,4200,0,0,0,0,A3\nlandscape=0\n"
                           "[printer:Broken]\npapers=1\npaper1=100,100,60,0,60,0,Too narrow\n";
    SetSettingsFile(path);
    DWORD count = 0;
    std::vector<BYTE> buffer = EnumLevel2(PRINTER_ENUM_LOCAL, count);
    // Reset before the first fatal check, so a failure there can't leave the settings file active
    // for later tests. The buffer already holds everything read below.
    ResetSettingsFile();
    ASSERT_EQ(count, 2u);
    auto* infos = reinterpret_cast<PRINTER_INFO_2A*>(buffer.data());
    EXPECT_STREQ(infos[0].pPrinterName, "Small Laser");
    EXPECT_STREQ(infos[0].pPortName, "LPT2:");
    EXPECT_EQ(infos[0].pDevMode->dmOrientation, DMORIENT_LANDSCAPE);
    // The file lists bin 7 first but sets bin=1, so the explicit choice must win over the order of
    // the list.
    EXPECT_EQ(infos[0].pDevMode->dmDefaultSource, DMBIN_UPPER);
    EXPECT_EQ(infos[0].pDevMode->dmPrintQuality, 150);
    // The paper's name is all that follows the sixth number, so its own comma and spaces are kept.
    EXPECT_STREQ(reinterpret_cast<const char*>(infos[0].pDevMode->dmFormName), "A4, 210 x 297 mm");
    EXPECT_STREQ(infos[1].pPrinterName, "Big Plotter");
    // The order of the records follows names=, while the default comes from the device line; here
    // the default is the second printer.
    EXPECT_EQ(infos[1].Attributes & PRINTER_ATTRIBUTE_DEFAULT, DWORD(PRINTER_ATTRIBUTE_DEFAULT));
}

// One query and its expected return value. A count of -1 means the query must fail; an empty names
// list limits the case to the count.
struct CapabilityCase {
    const char* printer;
    const char* port;
    WORD capability;
    int count;
    std::vector<std::string> names;  // for the name queries
};

class CapabilityTest : public PrintTest, public ::testing::WithParamInterface<CapabilityCase> {};

TEST_P(CapabilityTest, CountsAndCopies) {
    const CapabilityCase& c = GetParam();
    // Without an output buffer the call only reports how many entries there are, or -1.
    EXPECT_EQ(DeviceCapabilitiesA(c.printer, c.port, c.capability, nullptr, nullptr), c.count);
    if (c.names.empty()) return;
    // Names are copied into slots of fixed width, one after another, and the width depends on the
    // query.
    size_t slot = c.capability == DC_PAPERNAMES ? CCHPAPERNAME : CCHBINNAME;
    // One byte beyond the last slot serves as a guard. Two paper names of 64 characters take 128
    // bytes, so byte 128 must still be '#' afterwards.
    std::vector<char> out(slot * size_t(c.count) + 1, '#');
    ASSERT_EQ(DeviceCapabilitiesA(c.printer, c.port, c.capability, out.data(), nullptr), c.count);
    // A name that fills its slot has no terminator, so each read is bounded by the slot width.
    for (size_t i = 0; i < c.names.size(); ++i)
        EXPECT_EQ(std::string(out.data() + i * slot, strnlen(out.data() + i * slot, slot)), c.names[i]);
    EXPECT_EQ(out.back(), '#') << "wrote past the count";
}

// A null or empty port matches the printer whatever its port, but a wrong port fails just as an
// unknown printer does. A count of 0 is a valid answer, distinct from -1: the plotter has no bins
// and can't turn to landscape. For the laser, DC_ORIENTATION returns an angle, 90, rather than a
// number of entries.
INSTANTIATE_TEST_SUITE_P(
    Printers, CapabilityTest,
    ::testing::Values(CapabilityCase{"Office Laser", "LPT1:", DC_PAPERS, 2, {}},
                      CapabilityCase{"Office Laser", nullptr, DC_PAPERNAMES, 2, {"Letter", "A4"}},
                      CapabilityCase{"Office Laser", "", DC_BINNAMES, 2, {"Automatically Select", "Upper Tray"}},
                      CapabilityCase{"Office Laser", "LPT1:", DC_ORIENTATION, 90, {}},
                      CapabilityCase{"Draft Plotter", "COM2:", DC_ORIENTATION, 0, {}},
                      CapabilityCase{"Draft Plotter", "COM2:", DC_BINS, 0, {}},
                      CapabilityCase{"Draft Plotter", "COM2:", 999, -1, {}},
                      CapabilityCase{"Office Laser", "COM2:", DC_PAPERS, -1, {}},
                      CapabilityCase{"No Such Printer", nullptr, DC_PAPERS, -1, {}}));

TEST_F(SpoolerTest, PaperNumbersSizesAndLongNamesFillTheirSlots) {
    WORD papers[2];
    POINT sizes[2];
    // The output parameter is typed as characters, but the query decides what is written: WORDs
    // for paper numbers and POINTs for sizes. The array must have room for the full count, as no
    // length is passed.
    ASSERT_EQ(DeviceCapabilitiesA("Office Laser", nullptr, DC_PAPERS, reinterpret_cast<LPSTR>(papers), nullptr), 2);
    ASSERT_EQ(DeviceCapabilitiesA("Office Laser", nullptr, DC_PAPERSIZE, reinterpret_cast<LPSTR>(sizes), nullptr), 2);
    EXPECT_EQ(papers[1], DMPAPER_A4);
    // Sizes are in tenths of a millimetre and in the same order as the paper numbers, so index 1
    // is A4 in both arrays: 2100 is 210 mm.
    EXPECT_EQ(sizes[1].x, 2100);
    EXPECT_EQ(sizes[1].y, 2970);

    PrinterConfig longNames = OfficeLaser(folder_);
    longNames.name = "Long Names";
    // A name exactly as long as the slot is the edge case: it must be copied whole, with no
    // terminator and nothing written into the next byte.
    longNames.bins = {{DMBIN_AUTO, std::string(CCHBINNAME, 'b')}};
    AddTestPrinter(longNames);
    char bins[CCHBINNAME + 1];
    std::memset(bins, '#', sizeof bins);
    ASSERT_EQ(DeviceCapabilitiesA("Long Names", nullptr, DC_BINNAMES, bins, nullptr), 1);
    // The length is given explicitly because the slot has no terminating zero.
    EXPECT_EQ(std::string(bins, CCHBINNAME), std::string(CCHBINNAME, 'b'));
    EXPECT_EQ(bins[CCHBINNAME], '#');
}

// Keeps one printer open and one settings record of the size that the printer asks for. The handle
// is opened after the base SetUp has installed the printers and closed before the base TearDown
// counts handles; the other order would be reported as a leak.
class DocumentPropertiesTest : public PrintTest {
protected:
    void SetUp() override {
        PrintTest::SetUp();
        ASSERT_TRUE(OpenPrinterA(const_cast<LPSTR>("Office Laser"), &printer_, nullptr));
        // Mode 0 asks for the size of the full record, which is more than DEVMODEA because the
        // driver's own bytes follow it.
        size_ = DocumentPropertiesA(HWND(), printer_, nullptr, nullptr, nullptr, 0);
        ASSERT_GT(size_, LONG(sizeof(DEVMODEA)));
        record_.assign(size_t(size_), 0);
    }
    void TearDown() override {
        ClosePrinter(printer_);
        PrintTest::TearDown();
    }
    // Views the byte vector as a record. The pointer holds only while record_ isn't resized; the
    // tests leave its size alone after SetUp.
    DEVMODEA* Record() { return reinterpret_cast<DEVMODEA*>(record_.data()); }

    HANDLE printer_;
    LONG size_ = 0;
    std::vector<BYTE> record_;
};

TEST_F(DocumentPropertiesTest, DefaultsAndMerge) {
    ASSERT_EQ(DocumentPropertiesA(HWND(), printer_, nullptr, Record(), nullptr, DM_OUT_BUFFER), IDOK);
    EXPECT_EQ(Record()->dmSize, sizeof(DEVMODEA));
    EXPECT_EQ(Record()->dmSpecVersion, DM_SPECVERSION);
    // The two sizes in the record must add up to the size reported in SetUp, since a reader finds
    // the end of the record from them.
    EXPECT_EQ(LONG(Record()->dmSize + Record()->dmDriverExtra), size_);
    EXPECT_EQ(Record()->dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(Record()->dmPaperSize, DMPAPER_LETTER);
    EXPECT_EQ(Record()->dmDefaultSource, DMBIN_AUTO);

    DEVMODEA change{};
    change.dmSize = sizeof change;
    change.dmSpecVersion = DM_SPECVERSION;
    // dmFields tells which members of the change count; the others must be ignored whatever they
    // contain.
    change.dmFields = DM_ORIENTATION | DM_PAPERSIZE;
    change.dmOrientation = DMORIENT_LANDSCAPE;
    change.dmPaperSize = DMPAPER_A4;
    change.dmDefaultSource = 99;  // not named in dmFields: ignored
    ASSERT_EQ(DocumentPropertiesA(HWND(), printer_, nullptr, Record(), &change, DM_IN_BUFFER | DM_OUT_BUFFER), IDOK);
    EXPECT_EQ(Record()->dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(Record()->dmPaperSize, DMPAPER_A4);
    // The change names the paper only by number; the width of 210 mm has to be filled in from the
    // printer's own list.
    EXPECT_EQ(Record()->dmPaperWidth, 2100);
    EXPECT_EQ(Record()->dmDefaultSource, DMBIN_AUTO);
}

TEST_F(DocumentPropertiesTest, RefusesBadRecordsAndHandles) {
    // Each case breaks a single rule and keeps the rest valid, so a refusal can be traced to that
    // rule. Paper 5 isn't among the two that the laser offers.
    struct Case {
        const char* what;
        WORD size;
        WORD version;
        DWORD fields;
        short paper;
    } cases[] = {{"short record", 64, DM_SPECVERSION, 0, 0},
                 {"other version", sizeof(DEVMODEA), 0x0300, 0, 0},
                 {"paper not offered", sizeof(DEVMODEA), DM_SPECVERSION, DM_PAPERSIZE, 5}};
    ASSERT_EQ(DocumentPropertiesA(HWND(), printer_, nullptr, Record(), nullptr, DM_OUT_BUFFER), IDOK);
    // A copy of the whole record, driver bytes included. A refused change must leave the output as
    // it was, not partly merged.
    std::vector<BYTE> before = record_;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DEVMODEA bad{};
        bad.dmSize = c.size;
        bad.dmSpecVersion = c.version;
        bad.dmFields = c.fields;
        bad.dmPaperSize = c.paper;
        EXPECT_LT(DocumentPropertiesA(HWND(), printer_, nullptr, Record(), &bad, DM_IN_BUFFER | DM_OUT_BUFFER), 0);
        EXPECT_EQ(record_, before);
    }
    // Asking for output without giving a record is an error, although the same null record is fine
    // for the size query.
    EXPECT_LT(DocumentPropertiesA(HWND(), printer_, nullptr, nullptr, nullptr, DM_OUT_BUFFER), 0);
    HANDLE closed;
    ASSERT_TRUE(OpenPrinterA(const_cast<LPSTR>("Office Laser"), &closed, nullptr));
    ClosePrinter(closed);
    // Even the size query checks the handle first.
    EXPECT_LT(DocumentPropertiesA(HWND(), closed, nullptr, nullptr, nullptr, 0), 0);
}

TEST_F(DocumentPropertiesTest, SetupAnsweredOrCancelled) {
    ASSERT_EQ(DocumentPropertiesA(HWND(), printer_, nullptr, Record(), nullptr, DM_OUT_BUFFER), IDOK);
    // The test creates no window for this value; it only has to turn up again in the history
    // below.
    HWND owner(0x10042u);
    // The queued function stands in for the user: it runs when the setup is shown, starts from the
    // settings on display and returns them with two members changed.
    QueuePrinterSetupAnswer([](const PrinterSetupShown& shown) {
        DEVMODEA changed = shown.settings;
        changed.dmOrientation = DMORIENT_LANDSCAPE;
        changed.dmDefaultSource = DMBIN_UPPER;
        return PrinterSetupAnswer(changed);
    });
    const DWORD all = DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER;
    // Input and output are the same record, so the call must have read the input before it writes
    // the result.
    ASSERT_EQ(DocumentPropertiesA(owner, printer_, nullptr, Record(), Record(), all), IDOK);
    EXPECT_EQ(Record()->dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(Record()->dmDefaultSource, DMBIN_UPPER);

    // No answer queued: cancelled, the record stays as it was.
    std::vector<BYTE> before = record_;
    // Cancelling is reported as IDCANCEL, not as the negative value used for errors.
    EXPECT_EQ(DocumentPropertiesA(owner, printer_, nullptr, Record(), Record(), all), IDCANCEL);
    EXPECT_EQ(record_, before);

    const std::vector<PrinterSetupShown>& shown = PrinterSetupHistory();
    // The cancelled setup counts as shown too. Each entry keeps the settings as they were when
    // shown, so the first is still portrait and the second starts from the landscape that the
    // first answer left.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].printer, "Office Laser");
    EXPECT_EQ(shown[0].owner, owner);
    EXPECT_EQ(shown[0].settings.dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(shown[1].settings.dmOrientation, DMORIENT_LANDSCAPE);
}

}  // namespace
}  // namespace vxp::print::testing
