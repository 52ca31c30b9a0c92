#include "output/export_dlg.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "frame/chart_registry.h"
#include "frame/rbase_ent.h"
#include "platform/afx/gdi/window_dcs.h"
#include "platform/afx/wnd/common_dialogs.h"
#include "platform/afx/wnd/data_exchange.h"
#include "resources/dialog_templates.h"
#include "resources/string_table.h"
#include "vxgraphs.h"

using namespace vx;

BEGIN_MESSAGE_MAP(CExportDlg, CChartDialog)
    ON_BN_CLICKED(IDC_EXPORT_METAFILE, OnClickedMetaFile)
    ON_BN_CLICKED(IDC_EXPORT_BMP, OnClickedBmpPng)
    ON_BN_CLICKED(IDC_EXPORT_PNG, OnClickedBmpPng)
    ON_BN_CLICKED(IDC_EXPORT_JPG, OnClickedJpg)
    ON_BN_CLICKED(IDC_EXPORT_EMBEDDED, OnClickedEmbeddedObject)
    ON_BN_CLICKED(IDC_EXPORT_TEXTDATA, OnClickedTextData)
    ON_BN_CLICKED(IDC_EXPORT_CLIPBOARD, OnClickedClipboard)
    ON_BN_CLICKED(IDC_EXPORT_FILE, OnClickedFile)
    ON_BN_CLICKED(IDC_EXPORT_PRINTER, OnClickedPrinter)
    ON_BN_CLICKED(IDC_EXPORT_BROWSE, OnClickedBrowse)
    ON_BN_CLICKED(IDC_EXPORT_NOSIZE, OnClickedNoSpecificSize)
    ON_BN_CLICKED(IDC_EXPORT_MILLIMETERS, OnClickedMillimeters)
    ON_BN_CLICKED(IDC_EXPORT_INCHES, OnClickedInches)
    ON_BN_CLICKED(IDC_EXPORT_POINTS, OnClickedPoints)
    ON_BN_CLICKED(IDC_EXPORT_HELP, OnHelp)
    ON_EN_KILLFOCUS(IDC_EXPORT_WIDTH, OnKillFocusSize)
    ON_EN_KILLFOCUS(IDC_EXPORT_HEIGHT, OnKillFocusSize)
    ON_EN_SETFOCUS(IDC_EXPORT_FILENAME, OnSetFocusFileName)
END_MESSAGE_MAP()

namespace {

constexpr UINT kExportHelpContext = VXHC_EXPORT;
constexpr int kTitleInCaption = 48;
constexpr int kLastRestoredFormat = 4;  // text and data is never restored
constexpr int kLastDest = 2;
constexpr int kLastUnit = 3;
constexpr int kSizeTextLimit = 9;
constexpr int kFilterLimit = 79;
constexpr int kShownDigits = 7;
constexpr UINT kNullFileName = 50019;

// The codes of the formats, destinations and units: their buttons' offsets.
enum Format { kMetaFile, kBmp, kJpg, kPng, kEmbedded, kTextData };
enum Dest { kClipboard, kFile, kPrinter };
enum Unit { kNoSize, kMillimeters, kInches, kPoints };

enum Message : UINT {
    kBitmapSides = 61741,
    kUnitSides = 61742,
    kInchSides = 61743,
    kMillimeterSides = 61744,
    kPointSides = 61745,
    kTooWide = 61746,
    kTooNarrow = 61747,
    kNoFileName = 61748,
};

enum Caption : UINT {
    kExporting = 62108,
    kPrintCaption = 62109,
    kExportMoreCaption = 62110,
    kExportCaption = 62111,
    kPixels = 62112,
    kFullPage = 62113,
    kNoSpecificSize = 62114,
    kUnits = 62115,
    kMillimetersLabel = 62116,
};

constexpr float kMillimetersPerInch = 25.4f;
constexpr float kPointsPerInch = 72.0f;
constexpr float kHundredthsOfMmPerInch = 2540.0f;
constexpr float kHundredthsOfMmPerMm = 100.0f;
constexpr float kHundredthsOfMmPerPoint = 35.27777f;
constexpr float kSmallestMetafileSide = 1000.0f;

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0;
constexpr COLORREF kUnpainted = 1;

struct BrowseChoice {
    const char* extension;
    UINT filter;
};
// By format; text and data (and any other) last.
constexpr BrowseChoice kBrowseChoices[] = {
    {"wmf", 61749}, {"bmp", 61750}, {"jpg", 62140}, {"png", 62242}, {"dat", 61751},
};

// By format and destination.  BMP, JPEG and PNG with Printer and the
// embedded object beyond the clipboard come only from the host's stored
// choices; text to the printer never arises.
constexpr ExportTarget kTargets[6][3] = {
    {ExportTarget::MetaToClipboard, ExportTarget::MetaToFile, ExportTarget::PrintDialog},
    {ExportTarget::BitmapToClipboard, ExportTarget::BitmapToFile, ExportTarget::BitmapToFile},
    {ExportTarget::BitmapToClipboard, ExportTarget::JpegToFile, ExportTarget::JpegToFile},
    {ExportTarget::PngToClipboard, ExportTarget::PngToFile, ExportTarget::PngToFile},
    {ExportTarget::OleToClipboard, ExportTarget::OleToClipboard, ExportTarget::OleToClipboard},
    {ExportTarget::TextToClipboard, ExportTarget::TextToFile, ExportTarget::TextToClipboard},
};

constexpr int kSizeEdits[] = {IDC_EXPORT_WIDTHLABEL, IDC_EXPORT_WIDTH, IDC_EXPORT_HEIGHTLABEL, IDC_EXPORT_HEIGHT,
                              IDC_EXPORT_UNITLABEL};
constexpr int kOtherUnits[] = {IDC_EXPORT_MILLIMETERS, IDC_EXPORT_INCHES, IDC_EXPORT_POINTS};

bool IsBitmapFormat(int format) { return format == kBmp || format == kJpg || format == kPng; }

bool IsFileTarget(ExportTarget target) {
    return target == ExportTarget::MetaToFile || target == ExportTarget::BitmapToFile ||
           target == ExportTarget::JpegToFile || target == ExportTarget::PngToFile ||
           target == ExportTarget::TextToFile;
}

CString ResourceText(UINT id) { return CString(LoadResourceText(id).c_str()); }

CString ShownNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*g", kShownDigits, double(value));
    return CString(text);
}

// A stored choice outside its range becomes the first, in the chart too.
int Restored(int& stored, int last) {
    if (stored < 0 || stored > last) stored = 0;
    return stored;
}

void SendToChart(RBaseEnt& chart, const ExportRequest& r) {
    const int w = r.nWidth, h = r.nHeight;
    const LPCSTR file = r.strFile;
    switch (r.target) {
        case ExportTarget::MetaToClipboard: chart.CopyMetaToClipboard(w, h); break;
        case ExportTarget::MetaToFile: chart.CopyMetaToFile(w, h, file); break;
        case ExportTarget::BitmapToClipboard: chart.CopyBitmapToClipboard(w, h); break;
        case ExportTarget::BitmapToFile: chart.CopyBitmapToFile(w, h, file); break;
        case ExportTarget::JpegToFile: chart.CopyJpegToFile(w, h, file); break;
        case ExportTarget::PngToClipboard: chart.CopyPngToClipboard(w, h); break;
        case ExportTarget::PngToFile: chart.CopyPngToFile(w, h, file); break;
        case ExportTarget::OleToClipboard: chart.CopyOleToClipboard(w, h); break;
        case ExportTarget::TextToClipboard: chart.LaunchTextExport(FALSE, file); break;
        case ExportTarget::TextToFile: chart.LaunchTextExport(TRUE, file); break;
        case ExportTarget::PrintDialog: chart.LaunchPrintDialog(w, h, r.bFullPage); break;
    }
}

// A metafile carries neither the bitmap nor the gradient background:
// while one is made of such a chart, the unpainted backgrounds become
// white and the white texts on them black.
class MetafileColours {
public:
    explicit MetafileColours(RBaseEntFields& chart) {
        if (!chart.m_bBitmapGradients) return;
        if (chart.m_nViewingStyle == 0) {
            Replace(chart.m_crDeskFore, kWhite, kBlack);
            Replace(chart.m_crGraphFore, kWhite, kBlack);
        }
        Replace(chart.m_crDeskBack, kUnpainted, kWhite);
        Replace(chart.m_crGraphBack, kUnpainted, kWhite);
        Replace(chart.m_crTableFore, kWhite, kBlack);
        Replace(chart.m_crTableBack, kUnpainted, kWhite);
    }
    ~MetafileColours() {
        for (const auto& [colour, kept] : changed_) *colour = kept;
    }
    MetafileColours(const MetafileColours&) = delete;
    MetafileColours& operator=(const MetafileColours&) = delete;

private:
    void Replace(COLORREF& colour, COLORREF from, COLORREF to) {
        if (colour != from) return;
        changed_.emplace_back(&colour, colour);
        colour = to;
    }

    std::vector<std::pair<COLORREF*, COLORREF>> changed_;
};

}  // namespace

CExportDlg::CExportDlg(CWnd* pParentWnd, RBaseEnt* pChart)
    : CChartDialog(kExportDialogTemplate, pParentWnd, pChart, kExportHelpContext, false), m_send(SendToChart) {}

BOOL CExportDlg::OnInitDialog() {
    InitChartDialog();
    SetCaptionFromTitle();
    RestoreSelections();
    ShowFileName();
    Show(IDC_EXPORT_EMBEDDED, false);
    if (m_pChart->m_wObjectType == VXOT_SGRAPH3D && VXnget(HandleOfChart(*m_pChart), VXP_nPOLYMODE) == VXPD_POLYGONS)
        Show(IDC_EXPORT_TEXTDATA, false);
    ReadImageSizeInInches();
    ComputeDefaultSize();
    FillSizeEdits();
    UpdateControls();
    RegisterHelpContexts(
        {IDC_EXPORT_METAFILE, IDC_EXPORT_BMP, IDC_EXPORT_EMBEDDED, IDC_EXPORT_TEXTDATA, IDC_EXPORT_JPG,
         IDC_EXPORT_PNG, IDC_EXPORT_CLIPBOARD, IDC_EXPORT_FILE, IDC_EXPORT_PRINTER, IDC_EXPORT_BROWSE,
         IDC_EXPORT_NOSIZE, IDC_EXPORT_MILLIMETERS, IDC_EXPORT_INCHES, IDC_EXPORT_POINTS, IDC_EXPORT_WIDTH,
         IDC_EXPORT_HEIGHT, IDOK, IDCANCEL, IDC_EXPORT_HELP},
        IDC_EXPORT_HELP);
    return TRUE;
}

void CExportDlg::DoDataExchange(CDataExchange* pDX) {
    CChartDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_EXPORT_FILENAME, m_strFileName);
    DDX_Text(pDX, IDC_EXPORT_WIDTH, m_fWidth);
    DDX_Text(pDX, IDC_EXPORT_HEIGHT, m_fHeight);
}

// Only the character set the caption's string is written in takes the title.
void CExportDlg::SetCaptionFromTitle() {
    if (m_pChart->m_nCharSet != 0) return;
    const CString& title = m_pChart->m_strMainTitle.IsEmpty() ? m_pChart->m_strSubTitle : m_pChart->m_strMainTitle;
    SetWindowText(ResourceText(kExporting) + title.Left(kTitleInCaption));
}

void CExportDlg::RestoreSelections() {
    CheckRadioButton(IDC_EXPORT_METAFILE, IDC_EXPORT_EMBEDDED,
                     IDC_EXPORT_METAFILE + Restored(m_pChart->m_nExportFormat, kLastRestoredFormat));
    CheckRadioButton(IDC_EXPORT_CLIPBOARD, IDC_EXPORT_PRINTER,
                     IDC_EXPORT_CLIPBOARD + Restored(m_pChart->m_nExportDest, kLastDest));
    CheckRadioButton(IDC_EXPORT_NOSIZE, IDC_EXPORT_POINTS, IDC_EXPORT_NOSIZE + Restored(m_pChart->m_nExportUnits, kLastUnit));
}

void CExportDlg::ShowFileName() {
    EnableFileName(false);
    if (!m_pChart->m_strExportFile.IsEmpty()) SetDlgItemText(IDC_EXPORT_FILENAME, m_pChart->m_strExportFile);
    if (m_pChart->m_nExportDest == kFile) EnableFileName(true);
}

// From the image size and the screen's pixels per inch.
void CExportDlg::ReadImageSizeInInches() {
    m_pChart->SetDeviceSizeFromImage();
    CClientDC dc(m_pChart->GetSafeHwnd());
    m_pChart->InitDeviceMetrics(&dc);
}

// The chart window's shape at a width of 1000; a window without a client
// area (or a windowless chart) gives a square.
void CExportDlg::ComputeDefaultSize() {
    RECT client{};
    ::GetClientRect(m_pChart->GetSafeHwnd(), &client);
    if (client.right <= 0) {
        m_fDefaultHeight = m_fDefaultWidth;
        return;
    }
    const float inverseWidth = 1.0f / float(client.right);
    m_fDefaultHeight = float(int((long double)client.bottom * inverseWidth * 1000.0L));
}

void CExportDlg::FillSizeEdits() {
    const auto fill = [this](int id, const CString& stored, float fallback) {
        SetDlgItemText(id, stored.IsEmpty() ? CString(std::to_string(int(fallback)).c_str()) : stored);
    };
    fill(IDC_EXPORT_WIDTH, m_pChart->m_strExportWidth, m_fDefaultWidth);
    fill(IDC_EXPORT_HEIGHT, m_pChart->m_strExportHeight, m_fDefaultHeight);
}

int CExportDlg::CheckedIn(int nFirst, int nLast) const {
    for (int id = nFirst; id <= nLast; ++id)
        if (IsDlgButtonChecked(id) == BST_CHECKED) return id - nFirst;
    return 0;
}

void CExportDlg::Show(int nId, bool shown) { ::ShowWindow(::GetDlgItem(m_hWnd, nId), shown ? SW_SHOW : SW_HIDE); }

void CExportDlg::Enable(int nId, bool enabled) { ::EnableWindow(::GetDlgItem(m_hWnd, nId), enabled); }

void CExportDlg::UpdateControls() {
    const int format = CheckedIn(IDC_EXPORT_METAFILE, IDC_EXPORT_TEXTDATA);
    const bool printer = CheckedIn(IDC_EXPORT_CLIPBOARD, IDC_EXPORT_PRINTER) == kPrinter;
    const UINT okCaption = printer ? kPrintCaption : format == kTextData ? kExportMoreCaption : kExportCaption;
    SetDlgItemText(IDOK, ResourceText(okCaption));
    if (format == kTextData) {
        SetSizeControlsShown(false);
        return;
    }
    if (IsBitmapFormat(format)) {
        SetFirstUnitCaption(kPixels, 23, 'P');
        CheckRadioButton(IDC_EXPORT_NOSIZE, IDC_EXPORT_POINTS, IDC_EXPORT_NOSIZE);
        EnableUnits(false);
        SetDlgItemText(IDC_EXPORT_UNITLABEL, ResourceText(kPixels));
    } else {
        SetFirstUnitCaption(printer ? kFullPage : kNoSpecificSize, 20, printer ? 'F' : 'N');
        const int unit = CheckedIn(IDC_EXPORT_NOSIZE, IDC_EXPORT_POINTS);
        const CString label = unit != kNoSize ? ResourceText(kMillimetersLabel + UINT(unit) - 1)
                              : printer       ? CString(" ")
                                              : ResourceText(kUnits);
        SetDlgItemText(IDC_EXPORT_UNITLABEL, label);
        EnableUnits(true);
    }
    SetSizeControlsShown(true);
    if (printer && CheckedIn(IDC_EXPORT_NOSIZE, IDC_EXPORT_POINTS) == kNoSize) ShowSizeEdits(false);
}

// Rewritten only when it changes, without flicker; the blanks keep the
// button's text area as wide as the longest caption.
void CExportDlg::SetFirstUnitCaption(UINT nTextId, int nBlanks, char first) {
    CString current;
    GetDlgItemText(IDC_EXPORT_NOSIZE, current);
    if (!current.IsEmpty() && current[0] == first) return;
    CWnd* button = GetDlgItem(IDC_EXPORT_NOSIZE);
    if (!button) return;
    button->SetRedraw(FALSE);
    button->SetWindowText(ResourceText(nTextId) + CString(std::string(size_t(nBlanks), ' ').c_str()));
    button->SetRedraw(TRUE);
    button->Invalidate();
}

void CExportDlg::SetSizeControlsShown(bool shown) {
    Show(IDC_EXPORT_SIZEGROUP, shown);
    for (int id = IDC_EXPORT_NOSIZE; id <= IDC_EXPORT_POINTS; ++id) Show(id, shown);
    ShowSizeEdits(shown);
}

void CExportDlg::ShowSizeEdits(bool shown) {
    for (int id : kSizeEdits) Show(id, shown);
}

void CExportDlg::EnableUnits(bool enabled) {
    for (int id : kOtherUnits) Enable(id, enabled);
}

void CExportDlg::EnableFileName(bool enabled) {
    Enable(IDC_EXPORT_BROWSE, enabled);
    Enable(IDC_EXPORT_FILENAME, enabled);
}

// ---- The buttons.

void CExportDlg::OnClickedMetaFile() {
    for (int id : {IDC_EXPORT_CLIPBOARD, IDC_EXPORT_FILE, IDC_EXPORT_PRINTER}) Enable(id, true);
    UpdateControls();
}

void CExportDlg::AllowClipboardAndFile() {
    Enable(IDC_EXPORT_FILE, true);
    if (IsDlgButtonChecked(IDC_EXPORT_PRINTER) == BST_CHECKED)
        CheckRadioButton(IDC_EXPORT_CLIPBOARD, IDC_EXPORT_PRINTER, IDC_EXPORT_FILE);
    EnableFileName(IsDlgButtonChecked(IDC_EXPORT_FILE) == BST_CHECKED);
    CheckDlgButton(IDC_EXPORT_PRINTER, BST_UNCHECKED);
    Enable(IDC_EXPORT_PRINTER, false);
}

void CExportDlg::OnClickedBmpPng() {
    Enable(IDC_EXPORT_CLIPBOARD, true);
    AllowClipboardAndFile();
    UpdateControls();
}

// The clipboard keeps its state.
void CExportDlg::OnClickedJpg() {
    AllowClipboardAndFile();
    UpdateControls();
}

void CExportDlg::OnClickedEmbeddedObject() {
    Enable(IDC_EXPORT_CLIPBOARD, true);
    CheckRadioButton(IDC_EXPORT_CLIPBOARD, IDC_EXPORT_PRINTER, IDC_EXPORT_CLIPBOARD);
    for (int id : {IDC_EXPORT_FILE, IDC_EXPORT_PRINTER}) Enable(id, false);
    EnableFileName(false);
    UpdateControls();
}

void CExportDlg::OnClickedTextData() { OnClickedBmpPng(); }

void CExportDlg::OnClickedClipboard() {
    EnableFileName(false);
    UpdateControls();
}

void CExportDlg::OnClickedFile() {
    EnableFileName(true);
    UpdateControls();
}

void CExportDlg::OnClickedPrinter() { OnClickedClipboard(); }

void CExportDlg::OnClickedNoSpecificSize() { UpdateControls(); }

void CExportDlg::ShowImageSizeIn(float factor) {
    SetDlgItemText(IDC_EXPORT_WIDTH, ShownNumber(m_pChart->m_fImageWidthInches * factor));
    SetDlgItemText(IDC_EXPORT_HEIGHT, ShownNumber(m_pChart->m_fImageHeightInches * factor));
    UpdateControls();
}

void CExportDlg::OnClickedMillimeters() { ShowImageSizeIn(kMillimetersPerInch); }

void CExportDlg::OnClickedInches() { ShowImageSizeIn(1.0f); }

void CExportDlg::OnClickedPoints() { ShowImageSizeIn(kPointsPerInch); }

void CExportDlg::OnHelp() { ShowHelp(); }

// The typed size, in inches, becomes the chart's image size.
void CExportDlg::OnKillFocusSize() {
    const int unit = CheckedIn(IDC_EXPORT_NOSIZE, IDC_EXPORT_POINTS);
    if (unit == kNoSize) return;
    const float perInch = unit == kMillimeters ? kMillimetersPerInch : unit == kPoints ? kPointsPerInch : 1.0f;
    const auto inches = [&](int id) {
        char text[kSizeTextLimit + 1] = {};
        GetDlgItemText(id, text, int(sizeof text));
        return float(std::atof(text)) / perInch;
    };
    m_pChart->m_fImageWidthInches = inches(IDC_EXPORT_WIDTH);
    m_pChart->m_fImageHeightInches = inches(IDC_EXPORT_HEIGHT);
}

void CExportDlg::OnClickedBrowse() {
    const int format = CheckedIn(IDC_EXPORT_METAFILE, IDC_EXPORT_TEXTDATA);
    const BrowseChoice& choice = kBrowseChoices[format < kEmbedded ? format : kEmbedded];
    const CString filter = CString(LoadResourceText(choice.filter).c_str()).Left(kFilterLimit);
    const CString initial = CString("*.") + choice.extension;
    CFileDialog dialog(FALSE, choice.extension, initial, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, this);
    m_bBusy = TRUE;
    const INT_PTR result = dialog.DoModal();
    m_bBusy = FALSE;
    if (result != IDOK) return;
    m_strFileName = dialog.GetPathName();
    SetDlgItemText(IDC_EXPORT_FILENAME, m_strFileName);
}

void CExportDlg::OnSetFocusFileName() {
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_EXPORT_BROWSE));
    OnClickedBrowse();
}

// ---- OK.

void CExportDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    m_nFormat = IDC_EXPORT_METAFILE + CheckedIn(IDC_EXPORT_METAFILE, IDC_EXPORT_TEXTDATA);
    m_nDest = IDC_EXPORT_CLIPBOARD + CheckedIn(IDC_EXPORT_CLIPBOARD, IDC_EXPORT_PRINTER);
    m_nUnits = IDC_EXPORT_NOSIZE + CheckedIn(IDC_EXPORT_NOSIZE, IDC_EXPORT_POINTS);
    if (const UINT failed = FirstFailedCheck()) {
        ShowError(failed);
        if (failed != kNoFileName) ::SetFocus(::GetDlgItem(m_hWnd, IDC_EXPORT_WIDTH));
        return;
    }
    if (m_bModal) {
        EndDialog(IDOK);
        return;
    }
    Export();
    CloseAfterExport();
}

// Bounds are inclusive; a side that is no number passes none of them.
UINT CExportDlg::FirstFailedCheck() const {
    const int format = m_nFormat - IDC_EXPORT_METAFILE;
    if (format != kTextData) {
        const float w = m_fWidth, h = m_fHeight;
        const auto within = [w, h](float low, float high) { return w >= low && w <= high && h >= low && h <= high; };
        if (IsBitmapFormat(format) && !within(32, 2000)) return kBitmapSides;
        switch (m_nUnits - IDC_EXPORT_NOSIZE) {
            case kNoSize:
                if (!within(1, 10000)) return kUnitSides;
                break;
            case kInches:
                if (!within(1, 17)) return kInchSides;
                break;
            case kMillimeters:
                if (!within(25, 432)) return kMillimeterSides;
                break;
            default:
                if (!within(72, 1224)) return kPointSides;
                break;
        }
        const float ratio = w / h;
        if (ratio > 10.0f) return kTooWide;
        if (ratio < 1.0f / 3.0f) return kTooNarrow;
    }
    if (m_nDest - IDC_EXPORT_CLIPBOARD == kFile && m_strFileName.IsEmpty()) return kNoFileName;
    return 0;
}

void CExportDlg::ShowError(UINT nTextId) {
    m_bBusy = TRUE;
    ::MessageBox(m_hWnd, LoadResourceText(nTextId).c_str(), "Error", MB_OK | MB_ICONEXCLAMATION);
    m_bBusy = FALSE;
}

// To 0.01 mm for the sized units; a metafile or object of no specific size
// is scaled by tens to at least 1000 units a side; pixels stay.
void CExportDlg::ConvertToExportUnits() {
    const int format = m_nFormat - IDC_EXPORT_METAFILE;
    switch (m_nUnits - IDC_EXPORT_NOSIZE) {
        case kInches:
            m_fWidth *= kHundredthsOfMmPerInch;
            m_fHeight *= kHundredthsOfMmPerInch;
            break;
        case kMillimeters:
            m_fWidth *= kHundredthsOfMmPerMm;
            m_fHeight *= kHundredthsOfMmPerMm;
            break;
        case kPoints:
            m_fWidth *= kHundredthsOfMmPerPoint;
            m_fHeight *= kHundredthsOfMmPerPoint;
            break;
        default:
            if (format != kMetaFile && format != kEmbedded) break;
            while (m_fWidth < kSmallestMetafileSide || m_fHeight < kSmallestMetafileSide) {
                m_fWidth *= 10.0f;
                m_fHeight *= 10.0f;
            }
            break;
    }
}

void CExportDlg::Export() {
    ConvertToExportUnits();
    const int format = m_nFormat - IDC_EXPORT_METAFILE;
    const int dest = m_nDest - IDC_EXPORT_CLIPBOARD;
    if (format < kMetaFile || format > kTextData || dest < kClipboard || dest > kPrinter) return;
    const ExportTarget target = kTargets[format][dest];
    TRY {
        if (target == ExportTarget::MetaToClipboard || target == ExportTarget::MetaToFile) {
            SendMetafile(target);
        } else {
            SendTo(target, m_nUnits == IDC_EXPORT_NOSIZE);
        }
        if ((format == kJpg || format == kPng) && m_pChart->m_bBitmapGradients) RepaintAfterBitmapExport();
    }
    CATCH_ALL(e) { e->Delete(); }
    END_CATCH_ALL
}

// A file output whose name the host's stored choices left empty fails as
// a null name does.
void CExportDlg::SendTo(ExportTarget target, BOOL bFullPage) {
    if (IsFileTarget(target) && m_strFileName.IsEmpty()) {
        VXDebugOutput(kNullFileName);
        return;
    }
    ExportRequest request{target, int(m_fWidth), int(m_fHeight), m_strFileName, bFullPage};
    if (target != ExportTarget::PrintDialog) request.bFullPage = FALSE;
    m_send(*m_pChart, request);
}

void CExportDlg::SendMetafile(ExportTarget target) {
    {
        const MetafileColours colours(*m_pChart);
        SendTo(target);
    }
    m_pChart->ResetImage(VXRI_TOTAL, 0, 0);
    ::InvalidateRect(m_pChart->GetSafeHwnd(), nullptr, FALSE);
}

void CExportDlg::RepaintAfterBitmapExport() { ::InvalidateRect(m_pChart->WindowShowing(), nullptr, FALSE); }
