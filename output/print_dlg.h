// The print dialog ("Print"): the printer, its orientation, paper and
// source, its own setup, the printing style tried on the chart, and for a
// chart that pages its subsets the current page or a run through further
// pages.  Its OK tells the host and starts the print job.
#pragma once

#include <string>
#include <vector>

#include "output/chart_dialog.h"

class CScrollBar;

class CPrintGraphDlg : public CChartDialog {
public:
    // Sizes in 0.01 mm; pszDocName at most 30 characters.
    CPrintGraphDlg(int nWidth, int nHeight, BOOL bFullPage, LPCSTR pszDocName, BOOL bCanRevolve, int nPageCount,
                   int nOrientation, BOOL bNoHelp, LPCSTR pszHelpFile, CWnd* pOwner, RBaseEnt* pChart);
    // Both settings blocks go with the dialog when nothing took them.
    ~CPrintGraphDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    // Field 0 of a "name,driver,port" entry is the name (before the first
    // comma), 1 the driver (up to the last comma), 2 the port (after it), 3
    // the name " on " the port; empty for an entry without a comma.
    static CString GetPrinterField(const CString& strEntry, int nField);

    // The printer's default settings into both blocks (the driver's size
    // and 16000 bytes each), the orientation asked for applied; false, with
    // neither block, when the printer gives none.
    bool LoadDevMode();
    // The settings printed with, released once: by the print job, or by
    // whoever ends the dialog without printing.
    void FreeDevMode();

    CString m_strHelpFile;
    BOOL m_bNoHelp;
    CString m_strDocName;
    BOOL m_bCanRevolve;
    int m_nPageCount;
    int m_nPrintChoice = 0;  // 0 the current graph, 1 revolve
    int m_nGraphCount = 0;   // further graphs
    int m_nOrientation;      // 0 the printer's, 1 landscape, 2 portrait
    bool m_bDeviceCapabilities = false;  // the printer is bound
    DEVMODEA* m_pDevMode = nullptr;
    DEVMODEA* m_pDevModeWork = nullptr;
    HGLOBAL m_hDevModeWork{};
    HGLOBAL m_hDevMode{};
    CString m_strPrinterName;
    CString m_strDriver;
    CString m_strPort;
    CString m_strPrinterEntry;
    std::vector<CString> m_astrPrinters;  // "name,driver,port"; 0 the default printer
    int m_nWidth;
    int m_nHeight;
    BOOL m_bFullPage;

protected:
    afx_msg void OnSelChangePrinter();
    afx_msg void OnClickedSetup();
    afx_msg void OnClickedPrintCurrent();
    afx_msg void OnClickedPrintRevolve();
    afx_msg void OnClickedColor();
    afx_msg void OnClickedMonochrome();
    afx_msg void OnClickedMonoSymbol();
    afx_msg void OnHelp();
    afx_msg void OnSetFocusGraphCount();
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnDestroy();

private:
    void SetUpPrintingStyle();
    void SetUpGraphCount();
    void ListPrinters();
    void SelectDefaultPrinter();
    void TakePrinterEntry(int nEntry);
    void LoadPrinterDriver();
    void ShowPaperInfo();
    void ShowUnknownPrinter();
    void ShowPortrait();
    void ShowLandscape();
    void ShowOrientation(WORD wIcon, UINT nText);
    // The name among DeviceCapabilities' names whose number equals nWanted.
    CString CapabilityName(WORD wNames, WORD wNumbers, int nNameLength, short nWanted) const;
    void EnableRevolve(bool enabled);
    void ShowGraphCount(int nCount);
    void FreeDevModeWork();
    void Show(int nId, bool shown);
    void Enable(int nId, bool enabled);

    DECLARE_MESSAGE_MAP()
};
