// DocumentProperties: the printer's settings, merged, shown in its setup
// (answered through the test interface: headless, there is no window) and
// copied out.
#include "platform/gdi/print_guard.h"
#include "platform/gdi/print_testing.h"
#include "platform/gdi/spool_devmode.h"
#include "platform/gdi/spool_handles.h"

namespace vxp::print {
namespace {

LONG Fail(DWORD error) {
    SetLastError(error);
    return -1;
}

// IDOK with the settings changed, IDCANCEL, or -1 for an answer the printer
// cannot take.
LONG RunSetup(HWND owner, const PrinterConfig& printer, PrinterSettings& settings) {
    testing::PrinterSetupShown shown{printer.name, owner, MakeDevMode(printer, settings)};
    testing::PrinterSetupAnswer answer = testing::AnswerPrinterSetup(shown);
    if (!answer) return IDCANCEL;
    return ApplyDevMode(printer, *answer, settings) ? IDOK : Fail(ERROR_INVALID_PARAMETER);
}

LONG DocumentProperties(HWND owner, HANDLE handle, PDEVMODEA output, const DEVMODEA* input, DWORD mode) {
    const PrinterConfig* printer = FindOpenPrinter(handle);
    if (!printer) return Fail(ERROR_INVALID_HANDLE);
    if (mode == 0) return LONG(kDevModeFullSize);
    PrinterSettings settings = DefaultSettings(*printer);
    if ((mode & DM_IN_BUFFER) && input && !ApplyDevMode(*printer, *input, settings))
        return Fail(ERROR_INVALID_PARAMETER);
    if ((mode & DM_OUT_BUFFER) && !output) return Fail(ERROR_INVALID_PARAMETER);
    if (mode & DM_IN_PROMPT) {
        LONG answer = RunSetup(owner, *printer, settings);
        if (answer != IDOK) return answer;
    }
    if (mode & DM_OUT_BUFFER) WriteDevMode(*printer, settings, output);
    return IDOK;
}

}  // namespace
}  // namespace vxp::print

LONG DocumentPropertiesA(HWND hWnd, HANDLE hPrinter, LPSTR, PDEVMODEA pDevModeOutput, PDEVMODEA pDevModeInput,
                         DWORD fMode) {
    return vxp::print::Guarded<LONG>(-1, [&] {
        return vxp::print::DocumentProperties(hWnd, hPrinter, pDevModeOutput, pDevModeInput, fMode);
    });
}
