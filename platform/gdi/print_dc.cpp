#include "platform/gdi/print_dc.h"

#include <cmath>

#include "platform/gdi/dc.h"
#include "platform/gdi/print_guard.h"
#include "platform/gdi/print_testing.h"

namespace vxp::gdi {
namespace {

constexpr double kTenthsPerInch = 254.0;
constexpr double kPointsPerInch = 72.0;

int ToPixels(int tenths, int resolution) { return int(std::lround(tenths * double(resolution) / kTenthsPerInch)); }

// Landscape turns portrait a quarter counterclockwise: portrait's top strip
// becomes the left one, its right strip the top one.
RECT TurnedMargins(const RECT& portrait) {
    return RECT{portrait.top, portrait.right, portrait.bottom, portrait.left};
}

int Millimetres(int pixels, int resolution) { return int(std::lround(pixels * 25.4 / resolution)); }

}  // namespace

PageGeometry MakePageGeometry(const print::PrinterConfig& printer, const print::PrinterSettings& settings) {
    const print::Paper& paper = *printer.FindPaper(settings.paper);
    bool landscape = settings.orientation == DMORIENT_LANDSCAPE;
    int width = landscape ? paper.height : paper.width;
    int height = landscape ? paper.width : paper.height;
    RECT margins = landscape ? TurnedMargins(paper.margins) : paper.margins;
    int dpi = printer.resolution;
    PageGeometry page;
    page.resolution = dpi;
    page.physical = SIZE{ToPixels(width, dpi), ToPixels(height, dpi)};
    page.offset = POINT{ToPixels(margins.left, dpi), ToPixels(margins.top, dpi)};
    page.printable = SIZE{page.physical.cx - page.offset.x - ToPixels(margins.right, dpi),
                          page.physical.cy - page.offset.y - ToPixels(margins.bottom, dpi)};
    page.widthPoints = width * kPointsPerInch / kTenthsPerInch;
    page.heightPoints = height * kPointsPerInch / kTenthsPerInch;
    return page;
}

PrinterDevice::~PrinterDevice() {
    if (!document) return;
    document.reset();
    if (print::testing::PrintJob* job = print::testing::FindJobRecord(jobId))
        job->outcome = print::testing::JobOutcome::Deleted;
}

std::optional<int> PrinterDevice::DeviceCap(int index) const {
    bool plotter = printer_.technology == DT_PLOTTER;
    switch (index) {
    case TECHNOLOGY: return printer_.technology;
    case HORZRES: return page_.printable.cx;
    case VERTRES: return page_.printable.cy;
    case HORZSIZE: return Millimetres(page_.printable.cx, page_.resolution);
    case VERTSIZE: return Millimetres(page_.printable.cy, page_.resolution);
    case LOGPIXELSX:
    case LOGPIXELSY: return page_.resolution;
    case PHYSICALWIDTH: return page_.physical.cx;
    case PHYSICALHEIGHT: return page_.physical.cy;
    case PHYSICALOFFSETX: return page_.offset.x;
    case PHYSICALOFFSETY: return page_.offset.y;
    case BITSPIXEL: return 24;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case SIZEPALETTE:
    case NUMRESERVED: return 0;
    case COLORRES: return 24;
    case ASPECTX:
    case ASPECTY: return page_.resolution;
    case ASPECTXY: return int(std::lround(page_.resolution * std::sqrt(2.0)));
    // A plotter draws lines; it offers no raster operations.
    case RASTERCAPS:
        return plotter ? 0 : RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
    default: return std::nullopt;
    }
}

HDC CreatePrinterDc(LPCSTR device, LPCSTR port, const DEVMODEA* init) {
    return print::Guarded<HDC>(HDC(), [&] {
        std::optional<print::PrinterConfig> printer = print::FindPrinter(device, port);
        if (!printer) {
            SetLastError(ERROR_INVALID_PRINTER_NAME);
            return HDC();
        }
        print::PrinterSettings settings = print::DefaultSettings(*printer);
        if (init && !print::ApplyDevMode(*printer, *init, settings)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return HDC();
        }
        PageGeometry page = MakePageGeometry(*printer, settings);
        std::shared_ptr<Surface> surface = Surface::Create(page.physical.cx, page.physical.cy);
        if (!surface || page.printable.cx <= 0 || page.printable.cy <= 0) {
            SetLastError(ERROR_NOT_ENOUGH_MEMORY);
            return HDC();
        }
        surface->Fill(0xFFFFFF);
        auto device = std::make_shared<PrinterDevice>(std::move(*printer), page);
        Region printable(RECT{0, 0, page.printable.cx, page.printable.cy});
        HDC handle = CreateSurfaceDc(std::move(surface), page.offset, &printable);
        DcRecord* dc = FindDc(handle);
        if (!dc) return HDC();
        dc->kind = DcKind::Printer;
        dc->logPixelsX = dc->logPixelsY = page.resolution;
        dc->bitsPixel = 24;
        dc->printer = std::move(device);
        return handle;
    });
}

}  // namespace vxp::gdi
