// The "Export Text / Data" dialog: which subsets and points, with or
// without labels, which of the chart kind's data types, list or table,
// the delimiter or the row order, and the precision.  Export fills the
// chart's text-export record; a modeless dialog then exports itself.
#pragma once

#include "output/chart_dialog.h"

struct TEXTEXPORTOPTIONS;

class CTextExportDlg : public CChartDialog {
public:
    // pOptions holds the captions and type mask of the chart kind and the
    // selection buffers of the launch; the object goes before the chart.
    CTextExportDlg(RBaseEnt* pChart, TEXTEXPORTOPTIONS* pOptions, BOOL bToFile, LPCSTR lpszFilename,
                   CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

    // The radio choices: their group's checked index.
    int m_nScope = 0;   // All Data, Selected Data
    int m_nLabels = 1;  // Data, Data and Labels
    int m_nStyle = 0;   // List, Table
    int m_nType = 0;    // Type 1 .. 3
    int m_nPrecision = 0;  // Current, Maximum

protected:
    afx_msg void OnDataScope();
    afx_msg void OnStyle();
    afx_msg void OnHelpButton();

private:
    void SetCaptionFromTitle();
    void ShowTypeButtons();
    void FillSelectionLists();
    // Indices selected in a list into the buffer; their number.
    int StoreSelection(int nList, int* pnBuffer) const;
    void ExportModeless();

    TEXTEXPORTOPTIONS* m_pOptions;
    BOOL m_bToFile;
    CString m_strFilename;

    DECLARE_MESSAGE_MAP()
};
