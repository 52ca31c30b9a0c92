#include "platform/gdi/print_testing.h"

#include <algorithm>

#include "platform/kernel/profile.h"

namespace vxp::print::testing {
namespace {

// The log keeps the latest jobs only, so a long-running host does not grow it
// without end.
constexpr size_t kMaxLoggedJobs = 1000;

struct PrintTestState {
    std::optional<PrinterList> printers;
    std::deque<PrinterSetupResponder> setupAnswers;
    std::vector<PrinterSetupShown> setupShown;
    SpoolerHook spoolerHook;
    std::vector<PrintJob> jobs;
    int nextJobId = 1;
};

// Never destroyed: a printer DC still alive at exit logs its end here.
PrintTestState& State() {
    static PrintTestState& state = *new PrintTestState;
    return state;
}

void PublishDefault() {
    const std::optional<PrinterList>& list = State().printers;
    if (!list) {
        ClearProfileValue("windows", "device");
        return;
    }
    auto it = std::find_if(list->printers.begin(), list->printers.end(),
                           [&](const PrinterConfig& p) { return SamePrinterName(p.name, list->defaultName); });
    if (it == list->printers.end()) it = list->printers.begin();
    if (it == list->printers.end())
        ClearProfileValue("windows", "device");
    else
        SetProfileValue("windows", "device", DeviceEntry(*it));
}

}  // namespace

void SetTestPrinters(PrinterList list) {
    State().printers = std::move(list);
    PublishDefault();
}

void AddTestPrinter(PrinterConfig printer, bool makeDefault) {
    RemoveTestPrinter(printer.name);
    PrinterList list = State().printers.value_or(PrinterList{});
    if (makeDefault || list.printers.empty()) list.defaultName = printer.name;
    list.printers.push_back(std::move(printer));
    SetTestPrinters(std::move(list));
}

void RemoveTestPrinter(const std::string& name) {
    std::optional<PrinterList>& list = State().printers;
    if (!list) return;
    std::erase_if(list->printers, [&](const PrinterConfig& p) { return SamePrinterName(p.name, name); });
    PublishDefault();
}

void ClearTestPrinters() {
    State().printers.reset();
    PublishDefault();
}

std::optional<PrinterList> TestPrinters() { return State().printers; }

void QueuePrinterSetupAnswer(PrinterSetupResponder responder) {
    State().setupAnswers.push_back(std::move(responder));
}

PrinterSetupAnswer AnswerPrinterSetup(const PrinterSetupShown& shown) {
    PrintTestState& state = State();
    state.setupShown.push_back(shown);
    if (state.setupAnswers.empty()) return std::nullopt;
    PrinterSetupResponder next = std::move(state.setupAnswers.front());
    state.setupAnswers.pop_front();
    return next(shown);
}

const std::vector<PrinterSetupShown>& PrinterSetupHistory() { return State().setupShown; }

void SetSpoolerHook(SpoolerHook hook) { State().spoolerHook = std::move(hook); }

int CallSpoolerHook(SpoolerEvent event, int page) {
    // A copy: the hook may replace itself.
    SpoolerHook hook = State().spoolerHook;
    return hook ? hook(event, page) : 0;
}

const std::vector<PrintJob>& PrintJobs() { return State().jobs; }

int BeginJobRecord(const std::string& printer, const std::string& document) {
    PrintTestState& state = State();
    PrintJob job;
    job.id = state.nextJobId++;
    job.printer = printer;
    job.document = document;
    if (state.jobs.size() >= kMaxLoggedJobs) state.jobs.erase(state.jobs.begin());
    state.jobs.push_back(std::move(job));
    return state.jobs.back().id;
}

PrintJob* FindJobRecord(int id) {
    std::vector<PrintJob>& jobs = State().jobs;
    auto it = std::find_if(jobs.begin(), jobs.end(), [&](const PrintJob& job) { return job.id == id; });
    return it == jobs.end() ? nullptr : &*it;
}

void ResetPrintTesting() {
    PrintTestState& state = State();
    state.setupAnswers.clear();
    state.setupShown.clear();
    state.spoolerHook = nullptr;
    state.jobs.clear();
    ClearTestPrinters();
}

}  // namespace vxp::print::testing
