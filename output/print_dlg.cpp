/*
 * Runs the print dialog: the user picks a printer, its settings and a style, and OK either ends a
 * modal dialog or prints at once from a modeless one. The printers are kept in m_astrPrinters with
 * the Windows default at index 0 and the listed ones from 1, so list item n stands for entry n +
 * 1. The default and a later selection both go through TakePrinterEntry, which splits the entry
 * and loads the driver's settings into m_pDevMode. OK and Setup are enabled when that load
 * succeeds. Style buttons act on the chart itself, so cancelling has to take the style back.
 */
#include "output/print_dlg.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "frame/chart_guard.h"
#include "frame/rbase_ent.h"
#include "output/print_style_preview.h"
#include "platform/afx/wnd/controls.h"
#include "resources/cursors.h"
#include "resources/dialog_templates.h"
#include "resources/string_table.h"
#include "vxgraphs.h"
#include "vxgraphs_window.h"

using namespace vx;

BEGIN_MESSAGE_MAP(CPrintGraphDlg, CChartDialog)
    ON_CBN_SELCHANGE(IDC_PRINT_PRINTER, OnSelChangePrinter)
    ON_BN_CLICKED(IDC_PRINT_SETUP, OnClickedSetup)
    ON_BN_CLICKED(IDC_PRINT_CURRENT, OnClickedPrintCurrent)
    ON_BN_CLICKED(IDC_PRINT_REVOLVE, OnClickedPrintRevolve)
    ON_BN_CLICKED(IDC_PRINT_COLOR, OnClickedColor)
    ON_BN_CLICKED(IDC_PRINT_MONOCHROME, OnClickedMonochrome)
    ON_BN_CLICKED(IDC_PRINT_MONOSYMBOL, OnClickedMonoSymbol)
    ON_BN_CLICKED(IDC_PRINT_HELP, OnHelp)
    ON_EN_SETFOCUS(IDC_PRINT_GRAPHCOUNT, OnSetFocusGraphCount)
    ON_WM_HSCROLL()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// Spare bytes on top of the size the driver reports: a reported 220 gives blocks of 16220.
constexpr SIZE_T kDevModeRoom = 16000;
// The one orientation value with a name: 0 leaves the driver's own orientation, and other values
// mean landscape.
constexpr int kPortrait = 2;
constexpr int kTitleInCaption = 48;
// One less than the buffer for the default printer's text, which needs room for its terminator;
// longer text arrives cut off.
constexpr int kLongestDeviceEntry = 199;
// These values are the chart's viewing styles and also the offsets of the radio buttons from
// IDC_PRINT_COLOR, so the buttons' ids must stay consecutive and in this order.
constexpr int kColor = 0, kMonochrome = 1, kMonoSymbol = 2;
// A control value of 1 has no name here: the buttons are shown with the chart's style checked, and
// opening the dialog changes nothing on the chart.
constexpr int kStyleHidden = 0, kStylePreviewed = 2;
constexpr int kRevolve = 1;

enum Text : UINT {
    kPrintingCaption = 62122,
    kOn = 62123,
    kUnknown = 62124,
    kPortraitText = 62125,
    kLandscapeText = 62126,
};

CString ResourceText(UINT id) { return CString(LoadResourceText(id).c_str()); }

// The block stays locked from here until FreeBlock, which keeps the pointer valid although the
// memory is moveable. If the lock fails the handle is still set, so the caller has to free it even
// after false.
bool AllocateBlock(HGLOBAL& block, DEVMODEA*& settings, SIZE_T size, UINT flags) {
    block = ::GlobalAlloc(flags | GMEM_MOVEABLE | GMEM_ZEROINIT, size);
    settings = block ? static_cast<DEVMODEA*>(::GlobalLock(block)) : nullptr;
    return settings != nullptr;
}

// Both are nulled, so a second call does nothing. The destructor and the reloading of a driver
// count on that, since the blocks may be gone already.
void FreeBlock(HGLOBAL& block, DEVMODEA*& settings) {
    if (block) {
        ::GlobalUnlock(block);
        ::GlobalFree(block);
    }
    block = HGLOBAL();
    settings = nullptr;
}

// A printer opened by name for one call, closed after it.
class OpenedPrinter {
public:
    // The name is copied into a string of its own because the printer calls take a writable char
    // pointer. After a failed open the handle is set to null, which is what callers test.
    explicit OpenedPrinter(const CString& name) : name_(LPCSTR(name)) {
        if (!::OpenPrinter(name_.data(), &handle_, nullptr)) handle_ = HANDLE();
    }
    ~OpenedPrinter() {
        if (handle_) ::ClosePrinter(handle_);
    }
    // A copy would close the same handle a second time.
    OpenedPrinter(const OpenedPrinter&) = delete;
    OpenedPrinter& operator=(const OpenedPrinter&) = delete;

    HANDLE Handle() const { return handle_; }
    LPSTR Name() { return name_.data(); }

    // Its level-2 information can be read: a size probe, then the data.
    bool Readable() const {
        // The probe with no buffer is expected to fail and only fills in the size. If it reports
        // nothing, `needed` stays 0 and the printer counts as unreadable.
        DWORD needed = 0;
        ::GetPrinter(handle_, 2, nullptr, 0, &needed);
        std::vector<BYTE> info(needed);
        return needed > 0 && ::GetPrinter(handle_, 2, info.data(), needed, &needed);
    }

private:
    std::string name_;
    HANDLE handle_{};
};

// "name,driver,port" of every local and connected printer.
std::vector<CString> EnumeratedPrinters() {
    std::vector<CString> entries;
    DWORD needed = 0, count = 0;
    const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    // With a zero-sized buffer, success means there is nothing to list, and an error other than a
    // short buffer means the printers cannot be read; both give an empty list.
    if (::EnumPrinters(flags, nullptr, 2, nullptr, 0, &needed, &count) || ::GetLastError() != ERROR_INSUFFICIENT_BUFFER)
        return entries;
    std::vector<BYTE> buffer(needed);
    if (!::EnumPrinters(flags, nullptr, 2, buffer.data(), needed, &needed, &count)) return entries;
    // The structures and the strings they point to share this one buffer, so the texts are copied
    // into the entries before it is released.
    const auto* printers = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
    for (DWORD i = 0; i < count; ++i) {
        const PRINTER_INFO_2A& p = printers[i];
        entries.push_back(CString(p.pPrinterName) + "," + p.pDriverName + "," + p.pPortName);
    }
    return entries;
}

// What the list shows of an entry: the name alone when it is the port.
CString ListedText(const CString& entry) {
    const CString name = CPrintGraphDlg::GetPrinterField(entry, 0);
    return name == CPrintGraphDlg::GetPrinterField(entry, 2) ? name : CPrintGraphDlg::GetPrinterField(entry, 3);
}

}  // namespace

CPrintGraphDlg::CPrintGraphDlg(int nWidth, int nHeight, BOOL bFullPage, LPCSTR pszDocName, BOOL bCanRevolve,
                               int nPageCount, int nOrientation, BOOL bNoHelp, LPCSTR pszHelpFile, CWnd* pOwner,
                               RBaseEnt* pChart)
    : CChartDialog(kPrintDialogTemplate, pOwner, pChart, VXHC_PRINT, true),
      m_strHelpFile(pszHelpFile ? pszHelpFile : ""),
      m_bNoHelp(bNoHelp),
      m_strDocName(pszDocName ? pszDocName : ""),
      m_bCanRevolve(bCanRevolve),
      m_nPageCount(nPageCount),
      m_nOrientation(nOrientation),
      m_nWidth(nWidth),
      m_nHeight(nHeight),
      m_bFullPage(bFullPage) {
    // No viewing style is -1, so it marks that none has been noted yet. The chart is used here
    // without a test: pChart must not be null.
    pChart->m_nPrintSavedStyle = -1;
}

CPrintGraphDlg::~CPrintGraphDlg() {
    FreeDevMode();
    FreeDevModeWork();
}

// Splits at the first and the last comma: in "Office,winspool,LPT1:" they are at 6 and 15, so the
// driver is the 8 characters from 7. With a single comma the driver is empty and the rest is the
// port; with none, all fields are empty. Field 3 is no part of the entry but the text for display,
// name and port joined by a resource string.
CString CPrintGraphDlg::GetPrinterField(const CString& strEntry, int nField) {
    const std::string entry = LPCSTR(strEntry);
    const size_t first = entry.find(','), last = entry.rfind(',');
    if (first == std::string::npos) return CString();
    const std::string name = entry.substr(0, first), port = entry.substr(last + 1);
    switch (nField) {
        case 0: return CString(name.c_str());
        case 1: return CString(entry.substr(first + 1, last > first ? last - first - 1 : 0).c_str());
        case 2: return CString(port.c_str());
        case 3: return CString(name.c_str()) + ResourceText(kOn) + port.c_str();
        default: return CString();
    }
}

BOOL CPrintGraphDlg::OnInitDialog() {
    InitChartDialog();
    SetWindowText(ResourceText(kPrintingCaption) + m_strDocName.Left(kTitleInCaption));
    SetUpPrintingStyle();
    SetUpGraphCount();
    // The list must be filled before the default is chosen, because the choice compares the
    // entries with the one at index 0.
    ListPrinters();
    SelectDefaultPrinter();
    RegisterHelpContexts({IDC_PRINT_PRINTER, IDC_PRINT_CURRENT, IDC_PRINT_REVOLVE, IDC_PRINT_GRAPHSCROLL, IDOK,
                          IDCANCEL, IDC_PRINT_SETUP, IDC_PRINT_HELP},
                         IDC_PRINT_HELP);
    if (m_bNoHelp) Show(IDC_PRINT_HELP, false);
    return TRUE;
}

// With control 2 the style is tried on the chart at once: colour turns
// to the monochrome the chart prints best in.
void CPrintGraphDlg::SetUpPrintingStyle() {
    const int control = m_pChart->m_nPrintStyleControl;
    if (control == kStyleHidden) {
        for (int id : {IDC_PRINT_STYLE_GROUP, IDC_PRINT_COLOR, IDC_PRINT_MONOCHROME, IDC_PRINT_MONOSYMBOL})
            Show(id, false);
        return;
    }
    const WORD type = m_pChart->m_wObjectType;
    if (type == VXOT_PIECHART || type == VXOT_SGRAPH3D) Show(IDC_PRINT_MONOSYMBOL, false);
    const int style = m_pChart->m_nViewingStyle;
    // Without the preview control, or when the chart is not in colour already, the chart keeps its
    // look and just the matching button is checked. Under the preview control the present style is
    // also noted in m_nPrintSavedStyle.
    if (control != kStylePreviewed || style != kColor) {
        CheckRadioButton(IDC_PRINT_COLOR, IDC_PRINT_MONOSYMBOL, IDC_PRINT_COLOR + style);
        if (control == kStylePreviewed) m_pChart->m_nPrintSavedStyle = style;
        return;
    }
    const int preview = m_pChart->m_bMonoWithSymbols ? kMonoSymbol : kMonochrome;
    CheckRadioButton(IDC_PRINT_COLOR, IDC_PRINT_MONOSYMBOL, IDC_PRINT_COLOR + preview);
    PreviewPrintStyle(*m_pChart, preview);
}

void CPrintGraphDlg::SetUpGraphCount() {
    // Without revolving there is no count to choose: the controls are hidden, and OnOK then
    // reports a count of 0.
    if (!m_bCanRevolve) {
        for (int id : {IDC_PRINT_SUBSETS_GROUP, IDC_PRINT_CURRENT, IDC_PRINT_REVOLVE, IDC_PRINT_GRAPHCOUNT,
                       IDC_PRINT_GRAPHSCROLL, IDC_PRINT_GRAPHS_LABEL})
            Show(id, false);
        return;
    }
    CheckRadioButton(IDC_PRINT_CURRENT, IDC_PRINT_REVOLVE, IDC_PRINT_CURRENT);
    ::SetScrollRange(::GetDlgItem(m_hWnd, IDC_PRINT_GRAPHSCROLL), SB_CTL, 1, m_nPageCount, FALSE);
    // The count starts at its upper limit, m_nPageCount.
    ShowGraphCount(m_nPageCount);
}

void CPrintGraphDlg::ListPrinters() {
    char device[kLongestDeviceEntry + 1] = {};
    ::GetProfileString("windows", "device", "", device, sizeof device);
    // Entry 0 is the default as Windows records it, possibly empty. It is not added to the visible
    // list, which is why the loop below starts at 1.
    m_astrPrinters = {CString(device)};
    for (const CString& entry : EnumeratedPrinters()) m_astrPrinters.push_back(entry);
    // The list is reached by its messages: the dialog made it from the
    // template, so it is no CComboBox object of ours.
    for (size_t i = 1; i < m_astrPrinters.size(); ++i) {
        const CString text = ListedText(m_astrPrinters[i]);
        SendDlgItemMessage(IDC_PRINT_PRINTER, CB_ADDSTRING, 0, LPARAM(static_cast<LPCSTR>(text)));
    }
}

// The listed entry shown as the default is, else the first of its name.
void CPrintGraphDlg::SelectDefaultPrinter() {
    const CString& device = m_astrPrinters[0];
    // 0 means no match so far, and both loops stop as soon as it changes. If it is still 0 at the
    // end, nothing is selected in the list and the default entry itself is used.
    int chosen = 0;
    for (size_t i = 1; i < m_astrPrinters.size() && !chosen; ++i) {
        // The default's text is built in the form this entry is listed in, the name alone or name
        // with port, so that the two can be compared.
        const bool byName = GetPrinterField(m_astrPrinters[i], 0) == GetPrinterField(m_astrPrinters[i], 2);
        const CString defaultText = byName ? GetPrinterField(device, 0) : GetPrinterField(device, 3);
        if (ListedText(m_astrPrinters[i]) == defaultText) chosen = int(i);
    }
    // The second pass ignores driver and port: a default recorded as "Office,winspool,Ne01:" still
    // finds "Office,Laser,LPT1:".
    for (size_t i = 1; i < m_astrPrinters.size() && !chosen; ++i)
        if (GetPrinterField(m_astrPrinters[i], 0) == GetPrinterField(device, 0)) chosen = int(i);
    if (chosen) SendDlgItemMessage(IDC_PRINT_PRINTER, CB_SETCURSEL, WPARAM(chosen - 1));
    TakePrinterEntry(chosen);
}

void CPrintGraphDlg::TakePrinterEntry(int nEntry) {
    m_strPrinterEntry = m_astrPrinters[size_t(nEntry)];
    m_strPrinterName = GetPrinterField(m_strPrinterEntry, 0);
    m_strDriver = GetPrinterField(m_strPrinterEntry, 1);
    m_strPort = GetPrinterField(m_strPrinterEntry, 2);
    LoadPrinterDriver();
}

// The old settings are freed before anything can fail, so those of the previous printer are not
// left behind for the new one. m_bDeviceCapabilities ends up true only if the printer could be
// read and its settings were loaded as well.
void CPrintGraphDlg::LoadPrinterDriver() {
    FreeDevMode();
    FreeDevModeWork();
    m_bDeviceCapabilities = false;
    {
        // The inner block closes this handle before LoadDevMode opens the printer again for
        // itself.
        OpenedPrinter printer(m_strPrinterName);
        m_bDeviceCapabilities = printer.Handle() && printer.Readable();
    }
    if (m_bDeviceCapabilities && LoadDevMode()) {
        ShowPaperInfo();
        return;
    }
    m_bDeviceCapabilities = false;
    ShowUnknownPrinter();
}

bool CPrintGraphDlg::LoadDevMode() {
    FreeDevMode();
    FreeDevModeWork();
    OpenedPrinter printer(m_strPrinterName);
    if (!printer.Handle()) return false;
    // With mode 0 the call returns the bytes needed for the settings, including the driver's
    // private part; a negative value is an error.
    const LONG size = ::DocumentProperties(m_hWnd, printer.Handle(), printer.Name(), nullptr, nullptr, 0);
    // Raised to 0 first, since a negative size would turn into a huge unsigned one.
    const SIZE_T room = SIZE_T(std::max(size, LONG(0))) + kDevModeRoom;
    // Each step needs the one before it, and the chain stops at the first failure. The last call
    // fills m_pDevMode with the driver's current settings; the work block stands in the input
    // position, which is not read without DM_IN_BUFFER.
    const bool loaded = size > 0 && AllocateBlock(m_hDevMode, m_pDevMode, room, GMEM_DDESHARE) &&
                        AllocateBlock(m_hDevModeWork, m_pDevModeWork, room, 0) &&
                        ::DocumentProperties(m_hWnd, printer.Handle(), printer.Name(), m_pDevMode, m_pDevModeWork,
                                             DM_OUT_BUFFER) >= 0;
    // The failure may have come after one or both blocks were made, so both are released;
    // FreeBlock accepts those that were not.
    if (!loaded) {
        FreeDevMode();
        FreeDevModeWork();
        return false;
    }
    if (m_nOrientation != 0) {
        m_pDevMode->dmOrientation = m_nOrientation == kPortrait ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
        // A driver heeds dmOrientation only when this bit says the member is set.
        m_pDevMode->dmFields |= DM_ORIENTATION;
    }
    return true;
}

void CPrintGraphDlg::ShowPaperInfo() {
    Enable(IDOK, true);
    Enable(IDC_PRINT_SETUP, true);
    // DC_ORIENTATION gives the angle between portrait and landscape, and 0 when the printer has no
    // landscape. Such a printer is shown as portrait whatever dmOrientation holds.
    const bool turnable =
        ::DeviceCapabilities(m_strPrinterName, m_strPort, DC_ORIENTATION, nullptr, m_pDevMode) > 0;
    if (turnable && m_pDevMode->dmOrientation != DMORIENT_PORTRAIT)
        ShowLandscape();
    else
        ShowPortrait();
    // The settings hold a number; its name comes from two parallel tables of the driver, one of
    // names and one of numbers.
    const CString paper = CapabilityName(DC_PAPERNAMES, DC_PAPERS, CCHPAPERNAME, m_pDevMode->dmPaperSize);
    if (!paper.IsEmpty()) SetDlgItemText(IDC_PRINT_PAPER_SIZE, paper);
    const CString bin = CapabilityName(DC_BINNAMES, DC_BINS, CCHBINNAME, m_pDevMode->dmDefaultSource);
    if (!bin.IsEmpty()) SetDlgItemText(IDC_PRINT_PAPER_SOURCE, bin);
}

// The buffers take as many items as the printer reports, so no count it
// gives can overrun them.
CString CPrintGraphDlg::CapabilityName(WORD wNames, WORD wNumbers, int nNameLength, short nWanted) const {
    // Called without a buffer, DeviceCapabilities returns the number of items, or -1 on failure. A
    // count of 0 or less gives an empty name.
    const int names = ::DeviceCapabilities(m_strPrinterName, m_strPort, wNames, nullptr, m_pDevMode);
    const int numbers = ::DeviceCapabilities(m_strPrinterName, m_strPort, wNumbers, nullptr, m_pDevMode);
    if (names <= 0 || numbers <= 0) return CString();
    std::vector<char> nameSlots(size_t(names) * size_t(nNameLength));
    std::vector<WORD> values(static_cast<size_t>(numbers));
    // The counts must be the same as in the probe; if either differs, the tables are not used.
    if (::DeviceCapabilities(m_strPrinterName, m_strPort, wNames, nameSlots.data(), m_pDevMode) != names ||
        ::DeviceCapabilities(m_strPrinterName, m_strPort, wNumbers, reinterpret_cast<LPSTR>(values.data()),
                             m_pDevMode) != numbers)
        return CString();
    // Names and numbers belong together by index, so the search stops at the shorter table.
    for (int i = 0; i < std::min(names, numbers); ++i) {
        // The setting is a signed short and the table holds WORDs; the cast makes equal bit
        // patterns compare equal above 32767 too.
        if (values[size_t(i)] != WORD(nWanted)) continue;
        const char* slot = &nameSlots[size_t(i) * size_t(nNameLength)];
        // A name that fills its slot has no terminator, so the length is limited to the slot. With
        // slots of 64, item 2 begins at byte 128 and may run up to the next slot.
        return CString(std::string(slot, strnlen(slot, size_t(nNameLength))).c_str());
    }
    return CString();
}

void CPrintGraphDlg::ShowUnknownPrinter() {
    // Without loaded settings there is nothing to print or set up with, so both buttons stay off
    // until ShowPaperInfo runs for another printer.
    Enable(IDOK, false);
    Enable(IDC_PRINT_SETUP, false);
    // A null instance loads one of the system's own icons rather than one from the library.
    SendDlgItemMessage(IDC_PRINT_ORIENTATION_ICON, STM_SETICON, WPARAM(::LoadIcon(HINSTANCE(), IDI_QUESTION).value));
    const CString unknown = ResourceText(kUnknown);
    for (int id : {IDC_PRINT_ORIENTATION, IDC_PRINT_PAPER_SIZE, IDC_PRINT_PAPER_SOURCE}) SetDlgItemText(id, unknown);
}

void CPrintGraphDlg::ShowPortrait() { ShowOrientation(kPortraitIcon, kPortraitText); }

void CPrintGraphDlg::ShowLandscape() { ShowOrientation(kLandscapeIcon, kLandscapeText); }

void CPrintGraphDlg::ShowOrientation(WORD wIcon, UINT nText) {
    const HICON icon = ::LoadIcon(AfxGetResourceHandle(), MAKEINTRESOURCE(wIcon));
    SendDlgItemMessage(IDC_PRINT_ORIENTATION_ICON, STM_SETICON, WPARAM(icon.value));
    SetDlgItemText(IDC_PRINT_ORIENTATION, ResourceText(nText));
}

void CPrintGraphDlg::OnSelChangePrinter() {
    const int item = int(SendDlgItemMessage(IDC_PRINT_PRINTER, CB_GETCURSEL));
    // CB_GETCURSEL gives -1 when nothing is selected. The upper test keeps item + 1 inside the
    // entries: with 4 entries, items 0 to 2 pass.
    if (item < 0 || size_t(item) + 1 >= m_astrPrinters.size()) return;
    TakePrinterEntry(item + 1);
}

// The printer's own setup on the settings printed with.
void CPrintGraphDlg::OnClickedSetup() {
    if (!m_pDevMode) return;
    OpenedPrinter printer(m_strPrinterName);
    if (!printer.Handle()) return;
    // Raised just for the time the driver's own dialog is open, during which messages can still
    // reach this one.
    m_bBusy = TRUE;
    // The same block serves as input and output: the driver's dialog opens with the present
    // settings, and the user's changes replace them there. Paper and orientation are shown again
    // only after OK.
    const LONG answer = ::DocumentProperties(m_hWnd, printer.Handle(), printer.Name(), m_pDevMode, m_pDevMode,
                                             DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER);
    m_bBusy = FALSE;
    if (answer == IDOK) ShowPaperInfo();
}

void CPrintGraphDlg::OnClickedPrintCurrent() { EnableRevolve(false); }

void CPrintGraphDlg::OnClickedPrintRevolve() { EnableRevolve(true); }

void CPrintGraphDlg::OnClickedColor() { PreviewPrintStyle(*m_pChart, kColor); }

void CPrintGraphDlg::OnClickedMonochrome() { PreviewPrintStyle(*m_pChart, kMonochrome); }

void CPrintGraphDlg::OnClickedMonoSymbol() { PreviewPrintStyle(*m_pChart, kMonoSymbol); }

void CPrintGraphDlg::OnHelp() { ShowHelp(); }

// The box passes the focus on to the scroll bar, so the count is changed by scrolling and not by
// typing.
void CPrintGraphDlg::OnSetFocusGraphCount() { GetDlgItem(IDC_PRINT_GRAPHSCROLL)->SetFocus(); }

void CPrintGraphDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*) {
    const HWND bar = ::GetDlgItem(m_hWnd, IDC_PRINT_GRAPHSCROLL);
    // The present position is the start for the steps below and is kept as it is for SB_ENDSCROLL,
    // which brings none of its own.
    int position = ::GetScrollPos(bar, SB_CTL);
    switch (nSBCode) {
        case SB_LINELEFT:
        // A page moves by one just as a line does, held between 1 and m_nPageCount: at 12 of 12, a
        // step right stays at 12.
        case SB_PAGELEFT: position = std::max(position - 1, 1); break;
        case SB_LINERIGHT:
        case SB_PAGERIGHT: position = std::min(position + 1, m_nPageCount); break;
        case SB_ENDSCROLL: break;
        // Thumb messages land here and bring the new position with them.
        default: position = int(nPos); break;
    }
    ShowGraphCount(position);
}

void CPrintGraphDlg::EnableRevolve(bool enabled) {
    Enable(IDC_PRINT_GRAPHCOUNT, enabled);
    Enable(IDC_PRINT_GRAPHSCROLL, enabled);
}

// The scroll bar's position is the stored count, which OnOK reads back; the box merely displays
// it, so the two are set together.
void CPrintGraphDlg::ShowGraphCount(int nCount) {
    ::SetScrollPos(::GetDlgItem(m_hWnd, IDC_PRINT_GRAPHSCROLL), SB_CTL, nCount, TRUE);
    ::SetDlgItemInt(m_hWnd, IDC_PRINT_GRAPHCOUNT, UINT(nCount), FALSE);
}

// The host hears of the print first and may change the printer or stop
// it by emptying the driver text; a host that destroys the chart there
// ends the dialog with it.
void CPrintGraphDlg::OnOK() {
    // Taken before the host is called, so that it can tell afterwards whether the chart still
    // exists.
    const ChartBusy busy(*m_pChart);
    RBaseEnt& chart = *m_pChart;
    m_nPrintChoice = IsDlgButtonChecked(IDC_PRINT_REVOLVE) ? kRevolve : 0;
    // The count is taken even when the current graph alone is to be printed; m_nPrintChoice tells
    // the two cases apart.
    m_nGraphCount = m_bCanRevolve ? ::GetScrollPos(::GetDlgItem(m_hWnd, IDC_PRINT_GRAPHSCROLL), SB_CTL) : 0;
    // The chart's own members carry the printer to the host, which can read and replace them
    // during the notification.
    chart.m_strPrinterName = m_strPrinterName;
    chart.m_strPrinterDriver = m_strDriver;
    chart.m_strPrinterPort = m_strPort;
    // The order of the tests matters: the driver text belongs to the chart and may be read only
    // once Alive() has confirmed it. A refusal or an empty driver text returns with nothing
    // printed and the dialog not closed here.
    if (!chart.Notify(VXWN_PRINTING) || !busy.Alive() || chart.m_strPrinterDriver.IsEmpty()) return;
    m_strPrinterName = chart.m_strPrinterName;
    m_strDriver = chart.m_strPrinterDriver;
    m_strPort = chart.m_strPrinterPort;
    // A modal dialog does not print here; it ends with IDOK and leaves its choices in the members.
    if (m_bModal) {
        EndDialog(IDOK);
        return;
    }
    const CString docName = chart.PrintDocumentName();
    char message[255] = {};
    chart.RunPrintJob(this, m_nWidth, m_nHeight, m_bFullPage, message, docName);
    // The chart may also go away while the job runs, so it is checked again before the dialog is
    // touched.
    if (busy.Alive()) CloseAfterExport();
}

// A style tried on the chart is taken back.
void CPrintGraphDlg::OnCancel() {
    // The redraw is made only when RestorePrintStyle reports that it put a style back, and before
    // the base class closes the dialog.
    if (RestorePrintStyle(*m_pChart)) RedrawAfterPrintStyle(*m_pChart);
    CChartDialog::OnCancel();
}

// A modeless dialog closed without printing lets its settings go now; a
// modal one keeps them for the print after its run.
void CPrintGraphDlg::OnDestroy() {
    if (!m_bModal) {
        FreeDevMode();
        FreeDevModeWork();
    }
    CChartDialog::OnDestroy();
}

void CPrintGraphDlg::FreeDevMode() { FreeBlock(m_hDevMode, m_pDevMode); }

void CPrintGraphDlg::FreeDevModeWork() { FreeBlock(m_hDevModeWork, m_pDevModeWork); }

void CPrintGraphDlg::Show(int nId, bool shown) { ::ShowWindow(::GetDlgItem(m_hWnd, nId), shown ? SW_SHOW : SW_HIDE); }

void CPrintGraphDlg::Enable(int nId, bool enabled) { ::EnableWindow(::GetDlgItem(m_hWnd, nId), enabled); }
