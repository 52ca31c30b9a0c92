// DeviceCapabilities: what a printer offers, counted or copied out.
#include <algorithm>
#include <cstring>

#include "platform/gdi/print_guard.h"
#include "platform/gdi/spool_devmode.h"
#include "platform/gdi/spool_printers.h"

namespace vxp::print {
namespace {

// Copies one item per element into consecutive slots of the output (when
// given); the count.
template <class T, class Item, class Fill>
int Each(const std::vector<Item>& items, LPSTR output, Fill fill) {
    if (output)
        for (size_t i = 0; i < items.size(); ++i) {
            T value = fill(items[i]);
            std::memcpy(output + i * sizeof(T), &value, sizeof(T));
        }
    return int(items.size());
}

// A fixed name slot, cut to fit and padded with zeros; a name that fills the
// slot has no terminator, as callers of these queries expect.
template <size_t N>
struct NameSlot {
    char text[N];
};
template <size_t N>
NameSlot<N> Slot(const std::string& name) {
    NameSlot<N> slot{};
    std::memcpy(slot.text, name.data(), std::min(name.size(), N));
    return slot;
}

int Capability(const PrinterConfig& printer, WORD capability, LPSTR output) {
    switch (capability) {
    case DC_ORIENTATION: return printer.landscape ? 90 : 0;
    case DC_PAPERS: return Each<WORD>(printer.papers, output, [](const Paper& p) { return p.number; });
    case DC_PAPERSIZE:
        return Each<POINT>(printer.papers, output, [](const Paper& p) { return POINT{p.width, p.height}; });
    case DC_PAPERNAMES:
        return Each<NameSlot<CCHPAPERNAME>>(printer.papers, output,
                                            [](const Paper& p) { return Slot<CCHPAPERNAME>(p.name); });
    case DC_BINS: return Each<WORD>(printer.bins, output, [](const Bin& b) { return b.number; });
    case DC_BINNAMES:
        return Each<NameSlot<CCHBINNAME>>(printer.bins, output, [](const Bin& b) { return Slot<CCHBINNAME>(b.name); });
    default: return -1;
    }
}

}  // namespace
}  // namespace vxp::print

int DeviceCapabilitiesA(LPCSTR pDevice, LPCSTR pPort, WORD fwCapability, LPSTR pOutput, const DEVMODEA* pDevMode) {
    using namespace vxp::print;
    return Guarded<int>(-1, [&] {
        std::optional<PrinterConfig> printer = FindPrinter(pDevice, pPort);
        if (!printer) {
            SetLastError(ERROR_INVALID_PRINTER_NAME);
            return -1;
        }
        if (pDevMode && !IsKnownDevMode(*pDevMode)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return -1;
        }
        return Capability(*printer, fwCapability, pOutput);
    });
}
