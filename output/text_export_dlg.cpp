/*
 * Gathers the text export's choices into the record the launch passes in. OnInitDialog fills the
 * lists and sets the starting buttons, the click handlers enable the controls that fit the choice,
 * and OnOK writes the record. A modal dialog then only ends, leaving LaunchTextExportWith to
 * export; a modeless one completes the record, exports and destroys its window itself. The record
 * must therefore outlive the dialog, and its selection buffers must be allocated beforehand for a
 * selection to be kept.
 */
#include "output/text_export_dlg.h"

#include <algorithm>

#include "frame/rbase_ent.h"
#include "graph2d/model/as_graph.h"
#include "platform/afx/wnd/data_exchange.h"
#include "resources/dialog_templates.h"
#include "resources/string_table.h"
#include "vxgraphs.h"

using namespace vx;

BEGIN_MESSAGE_MAP(CTextExportDlg, CChartDialog)
    ON_BN_CLICKED(IDC_TEXTEXPORT_ALLDATA, OnDataScope)
    ON_BN_CLICKED(IDC_TEXTEXPORT_SELECTEDDATA, OnDataScope)
    ON_BN_CLICKED(IDC_TEXTEXPORT_LIST, OnStyle)
    ON_BN_CLICKED(IDC_TEXTEXPORT_TABLE, OnStyle)
    ON_BN_CLICKED(IDC_TEXTEXPORT_HELP, OnHelpButton)
END_MESSAGE_MAP()

namespace {

constexpr int kTitleInCaption = 48;
constexpr int kLimitedPointChoices = 15;
constexpr int kListsNotFilled = 3;
constexpr WORD kTypeButtons[] = {IDC_TEXTEXPORT_TYPE1, IDC_TEXTEXPORT_TYPE2, IDC_TEXTEXPORT_TYPE3};

}  // namespace

// The name is copied into m_strFilename because a modeless export runs after the launch has
// returned; the record is kept by pointer.
CTextExportDlg::CTextExportDlg(RBaseEnt* pChart, TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename,
                               CWnd* pParentWnd)
    : CChartDialog(kTextExportDialogTemplate, pParentWnd, pChart, VXHC_TEXTEXPORT, true),
      m_pOptions(pOptions),
      m_bToFile(bToFile),
      m_strFilename(bToFile && lpszFilename ? lpszFilename : "") {}

// A modeless dialog still open when the chart goes is closed without an
// export (by the base); the chart frees the record's buffers itself.
BOOL CTextExportDlg::OnInitDialog() {
    InitChartDialog();
    SetCaptionFromTitle();
    // Bit 0 stands for the first type: a mask of 5 enables the first and third buttons and
    // disables the second.
    for (int type = 0; type < 3; ++type)
        ::EnableWindow(::GetDlgItem(m_hWnd, kTypeButtons[type]), (m_pOptions->nTypeMask >> type) & 1);
    // These two groups are not part of DoDataExchange: they are set by hand here and read back
    // with IsDlgButtonChecked in OnOK.
    CheckRadioButton(IDC_TEXTEXPORT_SUBSETSPOINTS, IDC_TEXTEXPORT_POINTSSUBSETS, IDC_TEXTEXPORT_SUBSETSPOINTS);
    CheckRadioButton(IDC_TEXTEXPORT_TAB, IDC_TEXTEXPORT_COMMA, IDC_TEXTEXPORT_TAB);
    ShowTypeButtons();
    TRY { FillSelectionLists(); }
    CATCH_ALL(e) {
        EndDialog(kListsNotFilled);
        return TRUE;
    }
    END_CATCH_ALL
    RegisterHelpContexts(IDC_TEXTEXPORT_HELP);
    return TRUE;
}

void CTextExportDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_TEXTEXPORT_ALLDATA, m_nScope);
    DDX_Radio(pDX, IDC_TEXTEXPORT_DATA, m_nLabels);
    DDX_Radio(pDX, IDC_TEXTEXPORT_LIST, m_nStyle);
    DDX_Radio(pDX, IDC_TEXTEXPORT_TYPE1, m_nType);
    DDX_Radio(pDX, IDC_TEXTEXPORT_CURPRECISION, m_nPrecision);
}

void CTextExportDlg::SetCaptionFromTitle() {
    const CString& title = m_pChart->m_strMainTitle.IsEmpty() ? m_pChart->m_strSubTitle : m_pChart->m_strMainTitle;
    SetWindowText(CString(LoadResourceText(62133).c_str()) + title.Left(kTitleInCaption));
}

// A null caption leaves the template's.
void CTextExportDlg::ShowTypeButtons() {
    for (int type = 0; type < 3; ++type)
        if (const LPCSTR caption = m_pOptions->apszTypeCaption[type]) SetDlgItemText(kTypeButtons[type], caption);
}

// FillItems later takes list positions as subset and point numbers, so entries must stay in the
// order added.
void CTextExportDlg::FillSelectionLists() {
    const HWND subsets = ::GetDlgItem(m_hWnd, IDC_TEXTEXPORT_SUBSETS);
    for (int s = 0; s < m_pChart->m_nSubsets; ++s)
        ::SendMessage(subsets, LB_ADDSTRING, 0, LPARAM(LPCSTR(m_pChart->m_aszSubsetLabels.GetLabel(s))));
    const BaseGrph* graph = AsGraph(*m_pChart);
    const bool limited = graph && graph->m_bFirstPointsOnly;
    // With m_bFirstPointsOnly set, a graph of 40 points lists 15 and one of 10 lists all 10.
    const int points = limited ? std::min(m_pChart->m_nPoints, kLimitedPointChoices) : m_pChart->m_nPoints;
    const HWND pointList = ::GetDlgItem(m_hWnd, IDC_TEXTEXPORT_POINTS);
    for (int p = 0; p < points; ++p)
        ::SendMessage(pointList, LB_ADDSTRING, 0, LPARAM(LPCSTR(m_pChart->m_aszPointLabels.GetLabel(p))));
}

void CTextExportDlg::OnDataScope() {
    const bool selected = IsDlgButtonChecked(IDC_TEXTEXPORT_SELECTEDDATA) == BST_CHECKED;
    const BaseGrph* graph = AsGraph(*m_pChart);
    const bool limited = graph && graph->m_bFirstPointsOnly;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_TEXTEXPORT_SUBSETS), selected);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_TEXTEXPORT_POINTS), selected && !limited);
}

// The delimiter serves the list, the row order the table.
void CTextExportDlg::OnStyle() {
    const BOOL table = IsDlgButtonChecked(IDC_TEXTEXPORT_TABLE) == BST_CHECKED;
    for (WORD id : {IDC_TEXTEXPORT_SUBSETSPOINTS, IDC_TEXTEXPORT_POINTSSUBSETS})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), table);
    for (WORD id : {IDC_TEXTEXPORT_TAB, IDC_TEXTEXPORT_COMMA}) ::EnableWindow(::GetDlgItem(m_hWnd, id), !table);
}

int CTextExportDlg::StoreSelection(int nList, int* pnBuffer) const {
    const HWND list = ::GetDlgItem(m_hWnd, nList);
    const int count = int(::SendMessage(list, LB_GETSELCOUNT, 0, 0));
    // LB_GETSELCOUNT gives -1 for a single-selection list, and the max below turns a failed
    // LB_GETSELITEMS into 0. The buffer must have room for count entries, since its size is not
    // known here.
    if (count <= 0 || !pnBuffer) return 0;
    return std::max(0, int(::SendMessage(list, LB_GETSELITEMS, WPARAM(count), LPARAM(pnBuffer))));
}

void CTextExportDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    TEXTEXPORTOPTIONS& options = *m_pOptions;
    // Zero counts mean every item: CompleteTextExportOptions falls back to the full range when
    // nothing is selected, even under the selected scope.
    options.nSelSubsets = 0;
    options.nSelPoints = 0;
    if (m_nScope == 1) {
        options.nSelSubsets = StoreSelection(IDC_TEXTEXPORT_SUBSETS, options.pnSelSubsets);
        options.nSelPoints = StoreSelection(IDC_TEXTEXPORT_POINTS, options.pnSelPoints);
    }
    options.bList = m_nStyle == 0;
    // The second button of the group that applies gives 1: comma for a list, points before subsets
    // for a table, where CompleteTextExportOptions then swaps rows and columns.
    const WORD second = options.bList ? IDC_TEXTEXPORT_COMMA : IDC_TEXTEXPORT_POINTSSUBSETS;
    options.nDelimOrOrder = IsDlgButtonChecked(second) == BST_CHECKED ? 1 : 0;
    options.nScope = m_nScope;
    options.nLabels = m_nLabels;
    // DDX_Radio yields -1 when no button of the group is checked; that becomes the first type.
    options.nType = std::max(m_nType, 0);
    options.nPrecision = m_nPrecision;
    if (m_bModal) {
        EndDialog(IDOK);
    } else {
        ExportModeless();
    }
}

// The record is completed here, as the modal launch does after Export.
void CTextExportDlg::ExportModeless() {
    TRY { m_pChart->CompleteTextExportOptions(m_pOptions); }
    CATCH_ALL(e) {
        // Posted, so the close is handled only after this handler has returned.
        PostMessage(WM_CLOSE);
        return;
    }
    END_CATCH_ALL
    m_pChart->DoTextExport(m_pOptions, m_bToFile, m_strFilename, FALSE);
    DestroyWindow();
}

// The cancelled export releases the launch's buffers.
void CTextExportDlg::OnCancel() {
    // LaunchTextExportWith makes the cancelled DoTextExport call itself once a modal dialog ends,
    // so calling it here too would run it twice.
    if (m_bModal) {
        CChartDialog::OnCancel();
        return;
    }
    m_pChart->DoTextExport(m_pOptions, m_bToFile, m_strFilename, TRUE);
    DestroyWindow();
}

void CTextExportDlg::OnHelpButton() { ShowHelp(); }
