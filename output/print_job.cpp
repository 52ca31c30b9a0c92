// The print job: the chart rebuilt at the printed area of the printer the
// print dialog chose and played into each page, with the progress dialog
// and its cancel, through the current page of subsets or on through
// further pages.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "frame/chart_guard.h"
#include "output/export_image.h"
#include "output/print_area.h"
#include "output/print_dlg.h"
#include "output/print_progress_dlg.h"
#include "output/print_style_preview.h"
#include "platform/afx/gdi/cdc.h"
#include "output/target_area.h"
#include "render/backgrounds.h"
#include "resources/string_table.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

namespace {

constexpr UINT kDriverFailed = 61737;
constexpr UINT kNotRaster = 61738;
constexpr UINT kDocumentFailed = 61739;
constexpr size_t kMessageChars = 255;
constexpr int kLogicalPageWidth = 5000;
constexpr int kRevolve = 1;

bool IsRasterDevice(HDC hDC) {
    const int technology = ::GetDeviceCaps(hDC, TECHNOLOGY);
    return technology == DT_RASDISPLAY || technology == DT_RASPRINTER || technology == DT_RASCAMERA;
}

// The text into the caller's buffer too, cut to its size.
void ShowError(HWND owner, UINT nTextId, char* pszMessage) {
    const std::string text = vx::LoadResourceText(nTextId);
    if (pszMessage) {
        std::strncpy(pszMessage, text.c_str(), kMessageChars - 1);
        pszMessage[kMessageChars - 1] = '\0';
    }
    ::MessageBox(owner, text.c_str(), "Error", MB_OK | MB_ICONSTOP);
}

void EnableWindows(RBaseEnt& chart, BOOL bEnable) {
    if (::IsWindow(chart.m_hWndHost)) ::EnableWindow(chart.m_hWndHost, bEnable);
    if (chart.m_hWnd) ::EnableWindow(chart.m_hWnd, bEnable);
}

// The printer DC and the job's document on it; a document still open when
// the job leaves is ended, and the DC goes with the job.
class PrinterJobDc {
public:
    explicit PrinterJobDc(const CPrintGraphDlg& dialog)
        : dc_(::CreateDC(dialog.m_strDriver, dialog.m_strPrinterName, dialog.m_strPort, dialog.m_pDevMode)) {}
    ~PrinterJobDc() {
        if (started_) ::EndDoc(dc_);
        if (dc_) ::DeleteDC(dc_);
    }
    PrinterJobDc(const PrinterJobDc&) = delete;
    PrinterJobDc& operator=(const PrinterJobDc&) = delete;

    HDC Dc() const { return dc_; }
    bool StartDocument(const char* pszDocName) {
        ::SetAbortProc(dc_, PrintAbortProc);
        DOCINFOA document{};
        document.cbSize = sizeof document;
        document.lpszDocName = pszDocName;
        started_ = ::StartDoc(dc_, &document) > 0;
        return started_;
    }
    void EndDocument() {
        if (std::exchange(started_, false)) ::EndDoc(dc_);
    }

private:
    HDC dc_;
    bool started_ = false;
};

// The next page of subsets, not beyond the last scroll position, set on
// the chart's subset bar without redrawing it.
void AdvanceSubsetPage(RBaseEnt& chart) {
    chart.m_nFirstSubset = std::min(chart.m_nFirstSubset + chart.m_nSubsetsPerPage, chart.m_nSubsetScrollMax);
    if (chart.m_hWnd) ::SetScrollPos(chart.m_hWnd, chart.m_bAxesRotated ? SB_HORZ : SB_VERT, chart.m_nFirstSubset, FALSE);
}

void RestoreSubsetPage(RBaseEnt& chart, int nFirstSubset) {
    chart.m_nFirstSubset = nFirstSubset;
    if (chart.m_hWnd) ::SetScrollPos(chart.m_hWnd, chart.m_bAxesRotated ? SB_HORZ : SB_VERT, nFirstSubset, TRUE);
}

// What ends a page: the spooler, a cancel, or a background that could not
// be painted.
enum class PageEnd { Printed, Cancelled, Failed };

// One page: the export image at the area's size, the background the
// metafile cannot carry, the image played into the area.
PageEnd PrintOnePage(RBaseEnt& chart, HDC hDC, const vx::PrintedArea& area) {
    if (::StartPage(hDC) <= 0) return PageEnd::Failed;
    {
        const vx::TargetArea target(chart, area.width, area.height, area.x, area.y);
        chart.ResetImage(VXRI_EXPORT, area.width, area.height);
    }
    bool painted = true;
    const HDC screen = chart.m_bBitmapGradients ? ::GetDC(HWND()) : HDC();
    if (chart.m_bBitmapGradients) {
        const RECT rect = {area.x, area.y, area.x + area.width, area.y + area.height};
        if (screen)
            vx::PaintBackground(chart, screen, hDC, &rect);
        else
            painted = false;
    }
    if (chart.m_hExportMeta) vx::PlayIntoArea(hDC, chart.m_hExportMeta, area, chart.m_nLogicalWidth == kLogicalPageWidth);
    if (screen) ::ReleaseDC(HWND(), screen);
    if (::EndPage(hDC) < 0) return CPrintProgressDlg::s_bAbort ? PageEnd::Cancelled : PageEnd::Failed;
    return painted ? PageEnd::Printed : PageEnd::Failed;
}

// The common ending of a job that could not start: the settings released,
// the focus back and a previewed style undone.
BOOL EndFailedJob(RBaseEnt& chart, CPrintGraphDlg& dialog) {
    dialog.FreeDevMode();
    ::SetFocus(chart.WindowShowing());
    if (vx::RestorePrintStyle(chart)) vx::RedrawAfterPrintStyle(chart);
    return FALSE;
}

// The printer's resolution into the chart, which builds its image for it.
void ReadPrinterMetrics(RBaseEnt& chart, HDC hDC) {
    CDC printer;
    printer.Attach(hDC);
    chart.ReadDeviceCaps(&printer);
    printer.Detach();
}

}  // namespace

// The job holds the chart: a host that destroys it from a message the
// abort procedure dispatches has it deleted once the job is over.
BOOL RBaseEnt::RunPrintJob(CPrintGraphDlg* pDlg, int nWidth, int nHeight, BOOL bFullPage, char* pszMessage,
                           const char* pszDocName) {
    if (!pDlg) return FALSE;
    const ChartBusy busy(*this);
    PrinterJobDc printer(*pDlg);
    UINT failure = 0;
    if (!printer.Dc())
        failure = kDriverFailed;
    else if (!IsRasterDevice(printer.Dc()))
        failure = kNotRaster;
    if (failure) {
        ShowError(WindowShowing(), failure, pszMessage);
        return EndFailedJob(*this, *pDlg);
    }
    EnableWindows(*this, FALSE);
    std::unique_ptr<CPrintProgressDlg> progress(new (std::nothrow) CPrintProgressDlg(pszDocName, this));
    if (!progress || !progress->GetSafeHwnd()) {
        pDlg->FreeDevMode();
        EnableWindows(*this, TRUE);
        return FALSE;
    }
    if (!printer.StartDocument(pszDocName)) {
        progress->DestroyWindow();
        ShowError(WindowShowing(), kDocumentFailed, pszMessage);
        EnableWindows(*this, TRUE);
        ::InvalidateRect(WindowShowing(), nullptr, FALSE);
        ::SetFocus(WindowShowing());
        progress.reset();
        return EndFailedJob(*this, *pDlg);
    }
    progress->ShowWindow(SW_SHOW);
    progress->UpdateWindow();
    progress->SetFocus();
    const int furtherPages = pDlg->m_nPrintChoice == kRevolve ? pDlg->m_nGraphCount : 0;
    const int firstSubset = m_nFirstSubset;
    ReadPrinterMetrics(*this, printer.Dc());
    const vx::PrintedArea area =
        vx::ComputePrintedArea(m_nHorzRes, m_nVertRes, m_nLogPixelsX, m_nLogPixelsY, nWidth, nHeight, bFullPage);
    vx::ExportImageScope image(*this);
    PageEnd end = PageEnd::Printed;
    for (int page = 0; page <= furtherPages && end == PageEnd::Printed && busy.Alive(); ++page) {
        if (page > 0) {
            AdvanceSubsetPage(*this);
            if (progress->GetSafeHwnd()) progress->SendMessage(VXWM_PRINTPAGE);
        }
        end = PrintOnePage(*this, printer.Dc(), area);
    }
    printer.EndDocument();
    m_nHorzRes = m_nVertRes = m_nLogPixelsX = m_nLogPixelsY = 0;
    pDlg->FreeDevMode();
    image.DeleteExportImage();
    if (m_bScrollSubsets) RestoreSubsetPage(*this, firstSubset);
    vx::RestorePrintStyle(*this);
    if (m_hWnd && ::IsWindowVisible(WindowShowing())) ResetImage(VXRI_TOTAL, 0, 0);
    EnableWindows(*this, TRUE);
    ::InvalidateRect(WindowShowing(), nullptr, FALSE);
    progress.reset();
    ::SetFocus(WindowShowing());
    // A spooler error is a failure; a cancel is not.
    return end != PageEnd::Failed;
}
