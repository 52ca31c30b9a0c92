// The export dialog ("Export Control"): the format (metafile, BMP, JPEG,
// PNG, embedded object, text and data), the destination (clipboard, file,
// printer), the size with its unit and the file name.  OK checks the
// choices and hands them to the chart's outputs or its print dialog; a
// modeless dialog exports itself, a modal launch after the run.
#pragma once

#include <functional>

#include "output/chart_dialog.h"

// The outputs the dialog's choices reach.
enum class ExportTarget {
    MetaToClipboard,
    MetaToFile,
    BitmapToClipboard,
    BitmapToFile,
    JpegToFile,
    PngToClipboard,
    PngToFile,
    OleToClipboard,
    TextToClipboard,
    TextToFile,
    PrintDialog,
};

// One output: the size in its units (0.01 mm for the metafile, OLE and
// print outputs, pixels for the bitmaps), the file, the full page.
struct ExportRequest {
    ExportTarget target;
    int nWidth = 0;
    int nHeight = 0;
    CString strFile;
    BOOL bFullPage = FALSE;
};

class CExportDlg : public CChartDialog {
public:
    CExportDlg(CWnd* pParentWnd, RBaseEnt* pChart);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // The choices OK accepted, in export units, to their output; a modal
    // launch calls it after the run ended with OK.
    void Export();

    // Where Export sends a request: the chart's own output unless a test
    // records the requests instead.
    std::function<void(RBaseEnt&, const ExportRequest&)> m_send;

    CString m_strFileName;
    float m_fWidth = 0;
    float m_fHeight = 0;
    float m_fDefaultWidth = 1000;
    float m_fDefaultHeight = 0;
    // The checked buttons, read at OK.
    int m_nFormat = 0;
    int m_nDest = 0;
    int m_nUnits = 0;

protected:
    afx_msg void OnClickedMetaFile();
    afx_msg void OnClickedBmpPng();
    afx_msg void OnClickedJpg();
    afx_msg void OnClickedEmbeddedObject();
    afx_msg void OnClickedTextData();
    afx_msg void OnClickedClipboard();
    afx_msg void OnClickedFile();
    afx_msg void OnClickedPrinter();
    afx_msg void OnClickedBrowse();
    afx_msg void OnClickedNoSpecificSize();
    afx_msg void OnClickedMillimeters();
    afx_msg void OnClickedInches();
    afx_msg void OnClickedPoints();
    afx_msg void OnHelp();
    afx_msg void OnKillFocusSize();
    afx_msg void OnSetFocusFileName();

private:
    void SetCaptionFromTitle();
    void RestoreSelections();
    void ShowFileName();
    void ReadImageSizeInInches();
    void ComputeDefaultSize();
    void FillSizeEdits();
    void UpdateControls();
    void SetFirstUnitCaption(UINT nTextId, int nBlanks, char first);
    void SetSizeControlsShown(bool shown);
    void ShowSizeEdits(bool shown);
    void EnableUnits(bool enabled);
    void EnableFileName(bool enabled);
    // As for BMP and PNG: no printer, the file name with File.
    void AllowClipboardAndFile();
    void ShowImageSizeIn(float factor);
    // The first failure of the size and name checks, after its message; 0
    // when the choices pass.
    UINT FirstFailedCheck() const;
    void ShowError(UINT nTextId);
    void ConvertToExportUnits();
    void SendTo(ExportTarget target, BOOL bFullPage = FALSE);
    void SendMetafile(ExportTarget target);
    void RepaintAfterBitmapExport();
    int CheckedIn(int nFirst, int nLast) const;
    void Show(int nId, bool shown);
    void Enable(int nId, bool enabled);

    DECLARE_MESSAGE_MAP()
};
