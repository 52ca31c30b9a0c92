// The document calls of printer DCs: StartDoc, StartPage, EndPage, EndDoc,
// AbortDoc and SetAbortProc.  A job ends one way: printed, aborted, failed
// or deleted; only a printed one leaves a file.
#include <cerrno>
#include <cstddef>

#include "platform/gdi/dc.h"
#include "platform/gdi/print_dc.h"
#include "platform/gdi/print_file_name.h"
#include "platform/gdi/print_guard.h"
#include "platform/gdi/print_testing.h"

namespace vxp::gdi {
namespace {

using print::testing::JobOutcome;
using print::testing::SpoolerEvent;

int Fail(DWORD error) {
    SetLastError(error);
    return SP_ERROR;
}

// Looked up by number at each use instead of keeping a pointer. The result may be null, and
// callers check for it.
print::testing::PrintJob* JobOf(const PrinterDevice& device) { return print::testing::FindJobRecord(device.jobId); }

// Ends the open document without a file; the result given.
int EndJob(PrinterDevice& device, JobOutcome outcome, int result) {
    // Dropping the document without calling Finish is what ends the job unprinted. The result is
    // handed back so that callers can end the job and return in one statement.
    device.document.reset();
    if (print::testing::PrintJob* job = JobOf(device)) {
        job->outcome = outcome;
        if (outcome == JobOutcome::Failed) job->spoolerError = result;
    }
    return result;
}

DWORD ErrorOfErrno(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS: return ERROR_ACCESS_DENIED;
    case ENOSPC: return ERROR_DISK_FULL;
    default: return ERROR_INVALID_FUNCTION;
    }
}

// cbSize tells how much of the structure the caller knows about, so a field may be read only if it
// ends within that size.
bool HasDocInfoField(const DOCINFOA& info, size_t fieldEnd) { return size_t(info.cbSize) >= fieldEnd; }

int StartDocument(PrinterDevice& device, HDC handle, const DOCINFOA* info) {
    // The offset of lpszDatatype is where lpszOutput ends, so a caller with the shorter structure
    // that stops there is accepted.
    if (!info || !HasDocInfoField(*info, offsetof(DOCINFOA, lpszDatatype))) return Fail(ERROR_INVALID_PARAMETER);
    if (device.document) return Fail(ERROR_INVALID_FUNCTION);
    const char* name = info->lpszDocName ? info->lpszDocName : "";
    std::optional<std::string> output;
    // An empty output name counts as none, and then the printer must have a folder.
    if (info->lpszOutput && *info->lpszOutput) output = info->lpszOutput;
    if (!output && device.Printer().folder.empty()) return Fail(ERROR_PATH_NOT_FOUND);
    // A negative answer goes to the caller unchanged. No document or job record exists yet, so
    // there is nothing to end.
    if (int error = print::testing::CallSpoolerHook(SpoolerEvent::StartDoc, 0); error < 0) return error;
    DcRecord* dc = FindDc(handle);
    // The hook may have deleted the DC or started a document itself, so both are checked again
    // before the device changes.
    if (!dc || dc->printer.get() != &device || device.document) return Fail(ERROR_INVALID_HANDLE);
    device.document = print::PrintDocument::Start(output, device.Printer().folder, print::SafeFileStem(name));
    // errno must be read right after Start, before another call can overwrite it.
    if (!device.document) return Fail(ErrorOfErrno(errno));
    device.jobId = print::testing::BeginJobRecord(device.Printer().name, name);
    device.page = 0;
    return device.jobId;
}

// After a callback (the spooler hook, the abort procedure), which may have
// deleted the DC or ended the document: the DC when it still prints.
DcRecord* StillPrinting(HDC handle, const PrinterDevice& device) {
    // Comparing the device as well catches a handle that now belongs to a different DC.
    DcRecord* dc = FindDc(handle);
    return dc && dc->printer.get() == &device && device.document ? dc : nullptr;
}

int StartDocPage(PrinterDevice& device, HDC handle) {
    if (!device.document || device.document->pageOpen) return Fail(ERROR_INVALID_FUNCTION);
    // Only stored in the device once the hook has agreed and the DC still prints, so a refused
    // page does not advance the count.
    int page = device.page + 1;
    if (int error = print::testing::CallSpoolerHook(SpoolerEvent::StartPage, page); error < 0)
        return EndJob(device, JobOutcome::Failed, error);
    DcRecord* dc = StillPrinting(handle, device);
    if (!dc) return Fail(ERROR_PRINT_CANCELLED);
    device.page = page;
    device.document->pageOpen = true;
    // Each page starts white, without what the page before left on the surface.
    dc->surface->Fill(0xFFFFFF);
    return 1;
}

int EndDocPage(PrinterDevice& device, HDC handle) {
    if (!device.document || !device.document->pageOpen) return Fail(ERROR_INVALID_FUNCTION);
    if (int error = print::testing::CallSpoolerHook(SpoolerEvent::EndPage, device.page); error < 0)
        return EndJob(device, JobOutcome::Failed, error);
    // The abort procedure is asked before the page is added; a zero answer drops the whole
    // document, earlier pages included.
    if (device.abortProc && !device.abortProc(handle, 0)) return EndJob(device, JobOutcome::Aborted, SP_APPABORT);
    // Must follow both callbacks, because the surface and document are used from here on.
    DcRecord* dc = StillPrinting(handle, device);
    if (!dc) return Fail(ERROR_PRINT_CANCELLED);
    const PageGeometry& page = device.Page();
    if (!device.document->AddPage(*dc->surface, page.widthPoints, page.heightPoints))
        return EndJob(device, JobOutcome::Failed, SP_OUTOFDISK);
    // Cleared only after the page was added; until then StartPage is refused.
    device.document->pageOpen = false;
    if (print::testing::PrintJob* job = JobOf(device)) job->pages.push_back({page.widthPoints, page.heightPoints});
    return 1;
}

int EndDocument(PrinterDevice& device, HDC handle) {
    if (!device.document) return Fail(ERROR_PRINT_CANCELLED);
    // A page left open is ended as EndPage would do it, callbacks included. If that fails, its
    // result is returned as it stands, since the document is already gone.
    if (device.document->pageOpen) {
        int ended = EndDocPage(device, handle);
        if (ended <= 0) return ended;
    }
    // Read before Finish and the reset, after which the document can no longer be asked.
    bool hasPages = device.document->Pages() > 0;
    std::optional<std::string> file = device.document->Finish();
    device.document.reset();
    print::testing::PrintJob* job = JobOf(device);
    // A missing file is an error only if there were pages. An empty document without a file still
    // counts as printed, with an empty file name.
    if (hasPages && !file) {
        if (job) {
            job->outcome = JobOutcome::Failed;
            job->spoolerError = SP_OUTOFDISK;
        }
        return SP_OUTOFDISK;
    }
    if (job) {
        job->outcome = JobOutcome::Printed;
        job->file = file.value_or("");
    }
    return 1;
}

// Runs a page or document call on a printer DC.
template <class Call>
int OnPrinterDc(HDC handle, Call call) {
    return print::Guarded<int>(SP_ERROR, [&] {
        DcRecord* dc = FindDc(handle);
        if (!dc || !dc->printer || !dc->surface) return Fail(ERROR_INVALID_HANDLE);
        // Held: a DC deleted by a callback keeps its device until the call ends.
        std::shared_ptr<PrinterDevice> device = dc->printer;
        return call(*device);
    });
}

}  // namespace
}  // namespace vxp::gdi

using namespace vxp::gdi;

int StartDocA(HDC hdc, const DOCINFOA* lpdi) {
    // The handle goes along with the device so that the call can look the DC up again after a
    // callback.
    return OnPrinterDc(hdc, [&](PrinterDevice& device) { return StartDocument(device, hdc, lpdi); });
}

int StartPage(HDC hdc) {
    return OnPrinterDc(hdc, [&](PrinterDevice& device) { return StartDocPage(device, hdc); });
}

int EndPage(HDC hdc) {
    return OnPrinterDc(hdc, [&](PrinterDevice& device) { return EndDocPage(device, hdc); });
}

int EndDoc(HDC hdc) {
    return OnPrinterDc(hdc, [&](PrinterDevice& device) { return EndDocument(device, hdc); });
}

int AbortDoc(HDC hdc) {
    return OnPrinterDc(hdc, [&](PrinterDevice& device) {
        if (!device.document) return Fail(ERROR_INVALID_FUNCTION);
        // Neither the spooler hook nor the abort procedure is called here, and 1 reports success.
        return EndJob(device, JobOutcome::Aborted, 1);
    });
}

int SetAbortProc(HDC hdc, ABORTPROC proc) {
    return OnPrinterDc(hdc, [&](PrinterDevice& device) {
        // Kept with the device and not the document, so it may be set before StartDoc and stays
        // for later documents. With a null procedure EndPage skips the question.
        device.abortProc = proc;
        return 1;
    });
}
