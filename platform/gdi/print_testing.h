// The test interface of printing: the printers in place of the settings,
// the person at the printer's setup, the spooler's hook and its log of jobs.
// With no setup answer queued, the setup is cancelled at once.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/spool_printers.h"
#include "vxplatform.h"

namespace vxp::print::testing {

// Printers in place of the settings, until cleared; the "device" entry of
// the "windows" profile section follows the list's default.
void SetTestPrinters(PrinterList list);
void AddTestPrinter(PrinterConfig printer, bool makeDefault = false);
void RemoveTestPrinter(const std::string& name);
// Back to the settings.
void ClearTestPrinters();
std::optional<PrinterList> TestPrinters();

// What the printer's setup was shown; the answer is the changed settings
// (OK) or none (Cancel).
struct PrinterSetupShown {
    std::string printer;
    HWND owner;
    DEVMODEA settings{};
};
using PrinterSetupAnswer = std::optional<DEVMODEA>;
using PrinterSetupResponder = std::function<PrinterSetupAnswer(const PrinterSetupShown&)>;
void QueuePrinterSetupAnswer(PrinterSetupResponder responder);
// Records what is shown and takes the next answer; none queued is Cancel.
PrinterSetupAnswer AnswerPrinterSetup(const PrinterSetupShown& shown);
const std::vector<PrinterSetupShown>& PrinterSetupHistory();

// Called at StartDoc (page 0), StartPage and EndPage (the page number, from
// 1) before the call does its work; it may inject input, and a negative
// result (SP_ERROR, SP_OUTOFDISK ...) fails the call and cancels the job.
enum class SpoolerEvent { StartDoc, StartPage, EndPage };
using SpoolerHook = std::function<int(SpoolerEvent event, int page)>;
void SetSpoolerHook(SpoolerHook hook);
// 0 without a hook.
int CallSpoolerHook(SpoolerEvent event, int page);

enum class JobOutcome {
    Open,     // still being spooled
    Printed,  // ended; its file written (none for a job without pages)
    Aborted,  // AbortDoc or the abort procedure
    Failed,   // a spooler error
    Deleted,  // the DC was deleted with the document open
};
struct PageSize {
    double widthPoints = 0;
    double heightPoints = 0;
};
struct PrintJob {
    int id = 0;
    std::string printer;
    std::string document;
    std::string file;  // set once written
    std::vector<PageSize> pages;
    JobOutcome outcome = JobOutcome::Open;
    int spoolerError = 0;  // the failing result, for Failed
};
const std::vector<PrintJob>& PrintJobs();
// A new open job; its id.
int BeginJobRecord(const std::string& printer, const std::string& document);
PrintJob* FindJobRecord(int id);

// Forgets answers, history, the hook and the log, and clears test printers.
void ResetPrintTesting();

}  // namespace vxp::print::testing
