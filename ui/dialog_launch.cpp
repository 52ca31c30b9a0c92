// The chart's dialogs: the customization sheet, modal or modeless at a
// chosen page, the export dialog, and the maximize window with its copy of
// the chart.  The
// modeless ones are the chart's: shown again while their windows exist,
// made anew by the next launch after that, and deleted with the chart.
#include <algorithm>
#include <memory>
#include <new>
#include <utility>

#include "frame/chart_guard.h"
#include "frame/chart_registry.h"
#include "output/export_image.h"
#include "output/export_dlg.h"
#include "output/maximize_dlg.h"
#include "output/print_dlg.h"
#include "output/text_export_dlg.h"
#include "resources/dialog_templates.h"
#include "ui/prop_sheet.h"
#include "vxgraphs.h"

namespace {

constexpr int kColorPage = 2935;
constexpr int kFontPage = 2934;
// Popup, visible, caption, system menu, modal frame and the 0x00010000 bit.
constexpr DWORD kModelessSheetStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | 0x00010000;
static_assert(kModelessSheetStyle == 0x90C90080);
constexpr int kFirstFollowingCursorMode = 4;
constexpr int kLastFollowingCursorMode = 7;
constexpr UINT kIllegalAspect = 50006;
constexpr int kPrintDocNameChars = 30;

template <class Dialog>
void DeleteDialog(Dialog*& dialog) {
    delete std::exchange(dialog, nullptr);
}

// A modeless dialog whose window still exists is only brought back.
bool ShowAgain(CWnd* dialog) {
    if (!dialog || !::IsWindow(dialog->GetSafeHwnd())) return false;
    dialog->ShowWindow(SW_SHOW);
    dialog->SetFocus();
    return true;
}

// At the top of the topmost windows, not moved, sized, redrawn or activated.
void PutAtTop(CWnd& dialog) {
    ::SetWindowPos(dialog.GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE);
}

}  // namespace

void RBaseEnt::DeleteModelessDialogs() {
    DeleteDialog(m_pCustomizeSheet);
    DeleteDialog(m_pExportDlg);
    DeleteDialog(m_pMaximizeDlg);
    DeleteDialog(m_pPrintDlg);
    DeleteDialog(m_pTextExportDlg);
}

// The parent of the window that shows the chart; the chart itself when
// that has none.
CWnd* RBaseEnt::DialogOwner() {
    const HWND shown = WindowShowing();
    if (const HWND parent = shown ? ::GetParent(shown) : HWND()) return CWnd::FromHandle(parent);
    return this;
}

int RBaseEnt::RunModal(const std::function<INT_PTR()>& run) {
    m_bDialogRunning = TRUE;
    const INT_PTR result = run();
    m_bDialogRunning = FALSE;
    // A windowless chart without a host takes the focus from no one.
    if (const HWND back = WindowShowing()) ::SetFocus(back);
    return int(result);
}

int RBaseEnt::DoModalDialog(CDialog* pDlg) {
    return pDlg ? RunModal([pDlg] { return pDlg->DoModal(); }) : -1;
}

int RBaseEnt::LaunchCustomize() {
    const int startPage = GetCustomizePage(m_nCustomizeStartPage);
    m_nCustomizeStartPage = 0;
    if (m_bModalDialogs) return RunModalSheet(startPage);
    OpenModelessSheet(startPage);
    return 0;
}

int RBaseEnt::LaunchColorDialog() {
    m_nCustomizeStartPage = kColorPage;
    return LaunchCustomize();
}

int RBaseEnt::LaunchFontDialog() {
    m_nCustomizeStartPage = kFontPage;
    return LaunchCustomize();
}

// A sheet shown again keeps the page it was at.  The modeless sheet acts
// on its own buttons and reports to the host itself.
void RBaseEnt::OpenModelessSheet(int nStartPage) {
    if (ShowAgain(m_pCustomizeSheet)) return;
    DeleteDialog(m_pCustomizeSheet);
    m_pCustomizeSheet = new CPropSheet(DialogOwner(), this, UINT(nStartPage));
    m_pCustomizeSheet->Create(this, kModelessSheetStyle, WS_EX_DLGMODALFRAME | (m_bDialogsTopmost ? WS_EX_TOPMOST : 0));
}

// The host may destroy the chart while the sheet runs or in any of the
// notifications that follow; the guard keeps the object until this ends.
int RBaseEnt::RunModalSheet(int nStartPage) {
    const ChartBusy busy(*this);
    {
        CPropSheet sheet(DialogOwner(), this, UINT(nStartPage));
        m_nDialogResult = RunModal([&sheet] { return sheet.DoModal(); });
    }
    const int result = m_nDialogResult;
    if (!busy.Alive() || !ActOnSheetResult(result, busy)) return result;
    if (result != IDCANCEL)
        Notify(VXWN_CUSTOMIZATION);
    else
        RedrawCursorAfterCancel();
    return result;
}

void RBaseEnt::ActOnModelessSheet(int nResult) {
    const ChartBusy busy(*this);
    m_nDialogResult = nResult;
    if (nResult == IDCANCEL) {
        RedrawCursorAfterCancel();
        return;
    }
    if (nResult == IDC_SHEET_ORIGINAL && !ActOnSheetResult(nResult, busy)) return;
    const bool opensDialog = nResult == IDC_SHEET_EXPORT || nResult == IDC_SHEET_MAXIMIZE;
    if (opensDialog) UpdateBeforeSheetDialog(nResult);
    if (!Notify(VXWN_CUSTOMIZATION) || !opensDialog) return;
    if (nResult == IDC_SHEET_EXPORT)
        LaunchExportDialog();
    else
        LaunchMaximize();
}

void RBaseEnt::RedrawCursorAfterCancel() {
    if (m_hMemDC && m_bUseMemoryBitmap && m_bKeepMemoryBitmap && m_nCursorMode >= kFirstFollowingCursorMode &&
        m_nCursorMode <= kLastFollowingCursorMode)
        ::InvalidateRect(WindowShowing(), nullptr, FALSE);
}

void RBaseEnt::UpdateBeforeSheetDialog(int nResult) {
    if (nResult == IDC_SHEET_EXPORT) ::UpdateWindow(m_hWnd);
    ::UpdateWindow(WindowShowing());
}

BOOL RBaseEnt::ActOnSheetResult(int nResult, const ChartBusy& busy) {
    switch (nResult) {
        case IDOK:
            m_bCustomized = TRUE;
            m_bUseCustomSet = !m_bNoCustomSet;
            if (!m_bNoCustomSet) m_bHasCustomSet = TRUE;  // so the T key can switch back to it
            return RedrawWithSettingsInUse();
        case IDC_SHEET_ORIGINAL:
            m_bCustomized = TRUE;
            m_bUseCustomSet = FALSE;
            return RedrawWithSettingsInUse();
        case IDC_SHEET_EXPORT:
            UpdateBeforeSheetDialog(nResult);
            LaunchExportDialog();
            return busy.Alive();
        case IDC_SHEET_MAXIMIZE:
            UpdateBeforeSheetDialog(nResult);
            LaunchMaximize();
            return busy.Alive();
        default: return TRUE;
    }
}

BOOL RBaseEnt::RedrawWithSettingsInUse() {
    if (!vx::RebuildWithSettingsInUse(*this)) return FALSE;
    ::InvalidateRect(WindowShowing(), nullptr, FALSE);
    return TRUE;
}

// Modal: the chart exports what the dialog chose after its OK.
int RBaseEnt::LaunchExportDialog() {
    std::unique_ptr<CExportDlg> dialog;
    TRY {
        if (!m_bModalDialogs) return OpenModelessExport();
        dialog = std::make_unique<CExportDlg>(DialogOwner(), this);
        m_nDialogResult = DoModalDialog(dialog.get());
        if (m_nDialogResult == -1) return 0;
        if (m_nDialogResult == IDOK) dialog->Export();
        return 1;
    }
    CATCH_ALL(e) {
        e->Delete();
        return 0;
    }
    END_CATCH_ALL
}

// A dialog that cannot be made is not reported as shown.
int RBaseEnt::OpenModelessExport() {
    if (ShowAgain(m_pExportDlg)) return 1;
    DeleteDialog(m_pExportDlg);
    auto* dialog = new CExportDlg(DialogOwner(), this);
    dialog->m_bModal = FALSE;
    m_pExportDlg = dialog;
    if (!dialog->Create(vx::kExportDialogTemplate, this)) {
        DeleteDialog(m_pExportDlg);
        return 0;
    }
    if (m_bDialogsTopmost) PutAtTop(*dialog);
    return 1;
}

// The further pages of subsets after the current one, when the chart
// pages its subsets and may print them page by page.
int RBaseEnt::PrintPageCount() const {
    if (!m_bScrollSubsets || !m_bPrintSubsetPages || m_nSubsetsPerPage == 0) return 0;
    const int rest = m_nSubsetScrollMax - m_nFirstSubset;
    return rest <= 0 ? 0 : (rest + m_nSubsetsPerPage - 1) / m_nSubsetsPerPage;
}

CString RBaseEnt::PrintDocumentName() const {
    return (m_strMainTitle.IsEmpty() ? m_strSubTitle : m_strMainTitle).Left(kPrintDocNameChars);
}

// Modal: the chart prints after an OK; a run without printing releases
// the dialog's settings with the dialog.
int RBaseEnt::LaunchPrintDialog(int nWidth, int nHeight, BOOL bFullPage) {
    if (!m_bAllowExport) return 0;
    if (!bFullPage && (nWidth == 0 || nHeight == 0)) {
        VXDebugOutput(vx::kIllegalExportDimension);
        return 0;
    }
    if (!bFullPage && !vx::AspectAccepted(nWidth, nHeight)) {
        VXDebugOutput(kIllegalAspect);
        return 0;
    }
    const CString docName = PrintDocumentName();
    const int pages = PrintPageCount();
    const BOOL canRevolve =
        m_bScrollSubsets && pages >= 1 && m_bPrintSubsetPages && m_nSubsetsPerPage + m_nPinnedSubsetCount != m_nSubsets;
    auto make = [&](CWnd* owner) {
        return new CPrintGraphDlg(nWidth, nHeight, bFullPage, docName, canRevolve, pages, m_nPrintOrientation,
                                  m_bNoHelp, m_strHelpFile, owner, this);
    };
    TRY {
        if (!m_bModalDialogs) return ShowAgain(m_pPrintDlg) ? 1 : OpenModelessPrint(make(this));
        const ChartBusy busy(*this);
        std::unique_ptr<CPrintGraphDlg> dialog(make(DialogOwner()));
        m_nDialogResult = DoModalDialog(dialog.get());
        if (m_nDialogResult != IDOK || !busy.Alive()) return 0;
        char message[255] = {};
        return RunPrintJob(dialog.get(), nWidth, nHeight, bFullPage, message, docName);
    }
    CATCH_ALL(e) {
        e->Delete();
        return 0;
    }
    END_CATCH_ALL
}

// A dialog that cannot be made is not reported as shown.
int RBaseEnt::OpenModelessPrint(CPrintGraphDlg* pDlg) {
    DeleteDialog(m_pPrintDlg);
    pDlg->m_bModal = FALSE;
    m_pPrintDlg = pDlg;
    if (!pDlg->Create(vx::kPrintDialogTemplate, this)) {
        DeleteDialog(m_pPrintDlg);
        return 0;
    }
    if (m_bDialogsTopmost) PutAtTop(*pDlg);
    return 1;
}

// The record gets room for every subset and point index the lists can
// select and two empty item lists; the writer frees them.
int RBaseEnt::LaunchTextExportDialog(TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename) {
    if (!pOptions) return 0;
    FreeTextExportSelection(*pOptions);
    pOptions->pnSelSubsets = new (std::nothrow) int[size_t(std::max(m_nSubsets, 0))];
    pOptions->pnSelPoints = new (std::nothrow) int[size_t(std::max(m_nPoints, 0))];
    pOptions->pRowItems = new (std::nothrow) NCUIntArray;
    pOptions->pColumnItems = new (std::nothrow) NCUIntArray;
    if (!pOptions->pnSelSubsets || !pOptions->pnSelPoints || !pOptions->pRowItems || !pOptions->pColumnItems)
        return 0;
    if (m_bModalDialogs) return RunModalTextExport(pOptions, bToFile, lpszFilename);
    OpenModelessTextExport(pOptions, bToFile, lpszFilename);
    return 0;
}

BOOL RBaseEnt::ShowTextExportDialogAgain() { return ShowAgain(m_pTextExportDlg); }

int RBaseEnt::RunModalTextExport(TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename) {
    int result = 0;
    TRY {
        CTextExportDlg dialog(this, pOptions, bToFile, lpszFilename, DialogOwner());
        result = DoModalDialog(&dialog);
        if (result == IDOK) CompleteTextExportOptions(pOptions);
    }
    CATCH_ALL(e) { result = 0; }
    END_CATCH_ALL
    return result == -1 ? 0 : result;
}

// A dialog that cannot be made leaves nothing allocated behind.
void RBaseEnt::OpenModelessTextExport(TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename) {
    DeleteDialog(m_pTextExportDlg);
    auto* dialog = new CTextExportDlg(this, pOptions, bToFile, lpszFilename, this);
    dialog->m_bModal = FALSE;
    m_pTextExportDlg = dialog;
    if (!dialog->Create(vx::kTextExportDialogTemplate, this)) {
        DeleteDialog(m_pTextExportDlg);
        FreeTextExportSelection(*pOptions);
        return;
    }
    if (m_bDialogsTopmost) PutAtTop(*dialog);
}

// The stored state passes to the maximize window, which frees it once its
// copy holds it and clears m_hMaximizeData; a block it never took is freed
// here or by the next launch.
int RBaseEnt::LaunchMaximize() {
    if (!m_bAllowMaximize) return 0;
    const ChartBusy busy(*this);
    StoreMaximizeData();
    int result = 0;
    TRY { result = m_bModalDialogs ? RunModalMaximize() : OpenModelessMaximize(); }
    CATCH_ALL(e) {
        e->Delete();
        FreeMaximizeData();
        result = 0;
    }
    END_CATCH_ALL
    return result;
}

int RBaseEnt::RunModalMaximize() {
    CMaximizeDlg dialog(m_wObjectType, &m_hMaximizeData, DialogOwner());
    dialog.m_bModal = m_bModalDialogs;
    dialog.m_bAutoClose = m_bAutoCloseDialogs;
    const int result = DoModalDialog(&dialog);
    FreeMaximizeData();
    return result == -1 ? 0 : 1;
}

int RBaseEnt::OpenModelessMaximize() {
    if (ShowAgain(m_pMaximizeDlg)) return 1;
    DeleteDialog(m_pMaximizeDlg);
    m_pMaximizeDlg = new CMaximizeDlg(m_wObjectType, &m_hMaximizeData, DialogOwner());
    m_pMaximizeDlg->m_bModal = m_bModalDialogs;
    m_pMaximizeDlg->m_bAutoClose = m_bAutoCloseDialogs;
    m_pMaximizeDlg->Create(vx::kMaximizeDialogTemplate, this);
    if (m_bDialogsTopmost && m_pMaximizeDlg->GetSafeHwnd()) PutAtTop(*m_pMaximizeDlg);
    return 1;
}

// Through the handle the chart is registered under, so that a windowless
// chart is stored too.
void RBaseEnt::StoreMaximizeData() {
    FreeMaximizeData();
    DWORD size = 0;
    VXstore(vx::HandleOfChart(*this), &m_hMaximizeData, &size);
    m_nMaximizeDataSize = int(size);
}

void RBaseEnt::FreeMaximizeData() {
    if (m_hMaximizeData) ::GlobalFree(m_hMaximizeData);
    m_hMaximizeData = HGLOBAL();
    m_nMaximizeDataSize = 0;
}
