// VXprintgraph: one page of the chart on the default printer, or on a DC
// the host gives, without a dialog, a message or an abort procedure.
#include <cstring>
#include <string>

#include "frame/chart_registry.h"
#include "frame/export_guard.h"
#include "frame/rbase_ent.h"
#include "output/export_image.h"
#include "output/print_area.h"
#include "vxgraphs.h"

namespace {

constexpr UINT kIllegalAspect = 50006;
constexpr int kLongestDeviceEntry = 199;
constexpr WORD kDevModeVersion = 0x400;
constexpr WORD kDevModeSize = 148;
constexpr int kOrientationKept = 0;
constexpr int kPortrait = 2;
constexpr int kLogicalPageWidth = 5000;

struct DefaultPrinter {
    std::string name, driver, port;
};

// "name,driver,port" of the profile's "device" entry: the name before the
// first comma, the port after the last.
bool ReadDefaultPrinter(DefaultPrinter& printer) {
    char entry[kLongestDeviceEntry + 1] = {};
    ::GetProfileString("windows", "device", "", entry, sizeof entry);
    const std::string text(entry);
    const size_t first = text.find(','), last = text.rfind(',');
    if (first == std::string::npos || first == last) return false;
    printer = {text.substr(0, first), text.substr(first + 1, last - first - 1), text.substr(last + 1)};
    return !printer.name.empty();
}

// The printer DC the export makes, with its settings block; both go with it.
class OwnPrinterDc {
public:
    OwnPrinterDc() = default;
    ~OwnPrinterDc() {
        if (dc_) ::DeleteDC(dc_);
        if (settings_) ::GlobalFree(settings_);
    }
    OwnPrinterDc(const OwnPrinterDc&) = delete;
    OwnPrinterDc& operator=(const OwnPrinterDc&) = delete;

    // The default printer's defaults with the orientation asked for.
    bool Create(int nOrientation) {
        DefaultPrinter printer;
        if (!ReadDefaultPrinter(printer)) return false;
        DEVMODEA* devMode = DefaultSettings(printer.name);
        if (!devMode) return false;
        if (nOrientation != kOrientationKept) {
            devMode->dmOrientation = nOrientation == kPortrait ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
            devMode->dmFields |= DM_ORIENTATION;
        }
        dc_ = ::CreateDC(printer.driver.c_str(), printer.name.c_str(), printer.port.c_str(), devMode);
        ::GlobalUnlock(settings_);
        return dc_ != HDC();
    }
    HDC Dc() const { return dc_; }

private:
    // Locked in settings_; null when the spooler has none.
    DEVMODEA* DefaultSettings(std::string name) {
        HANDLE handle{};
        if (!::OpenPrinter(name.data(), &handle, nullptr)) return nullptr;
        DEVMODEA* devMode = nullptr;
        const LONG size = ::DocumentProperties(HWND(), handle, name.data(), nullptr, nullptr, 0);
        if (size > 0) settings_ = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SIZE_T(size));
        if (settings_) devMode = static_cast<DEVMODEA*>(::GlobalLock(settings_));
        if (devMode) {
            DEVMODEA input{};
            std::strncpy(reinterpret_cast<char*>(input.dmDeviceName), name.c_str(), sizeof input.dmDeviceName - 1);
            input.dmSpecVersion = kDevModeVersion;
            input.dmSize = kDevModeSize;
            if (::DocumentProperties(HWND(), handle, name.data(), devMode, &input, DM_OUT_BUFFER) < 0) {
                ::GlobalUnlock(settings_);
                devMode = nullptr;
            }
        }
        ::ClosePrinter(handle);
        return devMode;
    }

    HDC dc_{};
    HGLOBAL settings_{};
};

// One page on hDC; false when the document or page cannot start.
bool PrintPage(HWND hObject, RBaseEnt& chart, HDC hDC, int nWidth, int nHeight, bool fullPage) {
    const CString& title = chart.m_strMainTitle.IsEmpty() ? chart.m_strSubTitle : chart.m_strMainTitle;
    const std::string name = LPCSTR(title);
    DOCINFOA document{};
    document.cbSize = sizeof document;
    document.lpszDocName = name.c_str();
    if (::StartDoc(hDC, &document) <= 0) return false;
    if (::StartPage(hDC) <= 0) {
        ::AbortDoc(hDC);
        return false;
    }
    const vx::PrintedArea area =
        vx::ComputePrintedArea(::GetDeviceCaps(hDC, HORZRES), ::GetDeviceCaps(hDC, VERTRES),
                               ::GetDeviceCaps(hDC, LOGPIXELSX), ::GetDeviceCaps(hDC, LOGPIXELSY), nWidth, nHeight,
                               fullPage);
    VXresetimageEx(hObject, area.width, area.height, area.x, area.y);
    const HDC screen = ::GetDC(HWND());
    if (chart.m_bBitmapGradients) {
        RECT target = {area.x, area.y, area.x + area.width, area.y + area.height};
        VXbitmapandgradients(hObject, screen, hDC, &target);
    }
    vx::PlayIntoArea(hDC, VXgetmeta(hObject), area, chart.m_nLogicalWidth == kLogicalPageWidth);
    ::EndPage(hDC);
    ::EndDoc(hDC);
    VXresetimage(hObject, 0, 0);
    ::ReleaseDC(HWND(), screen);
    return true;
}

}  // namespace

// A DC the library made goes with its settings whatever the outcome; a
// host's DC stays the host's.
VX_EXTERN_C VXGRAPHS_API int VXprintgraph(HWND hObject, HDC hDC, int nWidth, int nHeight, int nOrientation) {
    return vx::GuardedExport(0, [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        if (!chart) return 0;
        const bool fullPage = nWidth == 0 && nHeight == 0;
        if (!fullPage && nHeight == 0) {
            VXDebugOutput(vx::kIllegalExportDimension);
            return 0;
        }
        if (!fullPage && !vx::AspectAccepted(nWidth, nHeight)) {
            VXDebugOutput(kIllegalAspect);
            return 0;
        }
        OwnPrinterDc own;
        if (!hDC) {
            if (!own.Create(nOrientation)) return 0;
            hDC = own.Dc();
        }
        return PrintPage(hObject, *chart, hDC, nWidth, nHeight, fullPage) ? 1 : 0;
    });
}
