/*
 * Lets the user choose the faces of the title, subtitle, label and table fonts and the styles of
 * the first three, with a sample of the last choice. The installed TrueType faces are enumerated
 * into the combos and recorded with their character sets. This has to happen before LoadControls,
 * because a face is selected by finding it in its combo's list. LoadControls fills m_fonts from
 * the chart, DoDataExchange moves it to and from the controls, and ApplyControls writes it back.
 * The sample is drawn from the controls directly and leaves the chart's settings alone.
 */
#include "ui/font_page.h"

#include <utility>

#include "frame/rbase_ent.h"
#include "frame/rbase_ent_triples.h"
#include "platform/afx/exceptions.h"
#include "platform/afx/wnd/data_exchange.h"
#include "resources/dialog_templates.h"
#include "render/face_setting.h"
#include "vxgraphs.h"

IMPLEMENT_DYNAMIC(CFontPage, CChartPage)

BEGIN_MESSAGE_MAP(CFontPage, CChartPage)
    ON_MESSAGE(VXWM_ADDFONT, OnAddFont)
    ON_CBN_SELCHANGE(vx::IDC_FONT_TITLEFACE, OnSelChangeMainTitleFont)
    ON_CBN_SELCHANGE(vx::IDC_FONT_SUBTITLEFACE, OnSelChangeSubTitleFont)
    ON_CBN_SELCHANGE(vx::IDC_FONT_LABELFACE, OnSelChangeLabelFont)
    ON_CBN_SELCHANGE(vx::IDC_FONT_TABLEFACE, OnSelChangeTableFont)
    ON_COMMAND_RANGE(vx::IDC_FONT_TITLEBOLD, vx::IDC_FONT_TITLEUNDERLINE, OnClickedStyle)
    ON_COMMAND_RANGE(vx::IDC_FONT_SUBTITLEBOLD, vx::IDC_FONT_SUBTITLEUNDERLINE, OnClickedStyle)
    ON_COMMAND_RANGE(vx::IDC_FONT_LABELBOLD, vx::IDC_FONT_LABELUNDERLINE, OnClickedStyle)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

namespace {

using namespace vx;
using Font = CFontPage::Font;

// Each font's controls: its combo, then its bold, italic and underline boxes.
constexpr int kControlsPerFont = IDC_FONT_SUBTITLEFACE - IDC_FONT_TITLEFACE;
// Relies on the fonts' control ids lying in blocks of equal length, with the style boxes right
// after the combo: the italic box of font 2 is IDC_FONT_TITLEFACE + 2 * kControlsPerFont + 2.
constexpr int ComboOf(int font) { return IDC_FONT_TITLEFACE + font * kControlsPerFont; }
constexpr int kBold = 1, kItalic = 2, kUnderline = 3;
// The table font follows the styled ones and has no style boxes, so its index is also their
// number.
constexpr int kStyledFonts = CFontPage::kTable;
constexpr int kBoldWeight = 800, kNormalWeight = 400;
constexpr int kSampleMargin = 4;
constexpr int kLongestSampleRead = 63;
constexpr const char* kSampleText = "AaBbCcDdEeFfGg";

// Bold, italic and underline of a styled font in the chart's triples.
const SettingsTriple<RBaseEntFields, int>& StyleTriple(int font, int style) {
    // Three entries in a row belong to each font: italic of font 1 is entry 1 * 3 + 2 - 1 = 4. The
    // table font must not be asked for.
    return rbase::kFontStyleTriples[font * 3 + style - kBold];
}
// Indexed by style - kBold, so the order has to follow kBold, kItalic, kUnderline.
int CFontPage::FontChoice::*const kStyleMembers[] = {&CFontPage::FontChoice::bold, &CFontPage::FontChoice::italic,
                                                     &CFontPage::FontChoice::underline};

// The face in a combo: the selected item's text.  A combo without a
// selection keeps the face the page loaded, so that a face that is not
// listed is not written back empty.
void ExchangeFace(CDataExchange* pDX, int nIDC, CFontPage::FontChoice& font) {
    const HWND combo = pDX->PrepareCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        // The -1 searches the whole list. A face that is not found gives CB_ERR, also -1, and
        // passing that to CB_SETCURSEL clears the selection, so an unlisted face shows as an empty
        // choice.
        const LRESULT found = ::SendMessage(combo, CB_FINDSTRINGEXACT, WPARAM(-1), LPARAM(LPCSTR(font.face)));
        ::SendMessage(combo, CB_SETCURSEL, WPARAM(found), 0);
        font.listed = found != CB_ERR;
        return;
    }
    const int selected = int(::SendMessage(combo, CB_GETCURSEL, 0, 0));
    font.listed = selected != CB_ERR;
    if (!font.listed) return;
    char text[LF_FACESIZE * 2] = {};
    // CB_GETLBTEXT takes no buffer size, so the length is asked first: with LF_FACESIZE at 32 the
    // buffer has 64 bytes, enough for 63 characters and the null. A longer item is not read.
    if (::SendMessage(combo, CB_GETLBTEXTLEN, WPARAM(selected), 0) < LRESULT(sizeof text))
        ::SendMessage(combo, CB_GETLBTEXT, WPARAM(selected), LPARAM(text));
    font.face = text;
}

}  // namespace

CFontPage::CFontPage(const RBaseEnt& chart)
    : CChartPage(kFontPageTemplate, HelpContextOf(chart, {110, 280, 200, 515})) {}

CFontPage::~CFontPage() {
    if (m_hSampleFont) ::DeleteObject(m_hSampleFont);
}

void CFontPage::DoDataExchange(CDataExchange* pDX) {
    CChartPage::DoDataExchange(pDX);
    for (int font = 0; font < kFonts; ++font) {
        ExchangeFace(pDX, ComboOf(font), m_fonts[font]);
        if (font == kTable) continue;
        for (int style = kBold; style <= kUnderline; ++style)
            DDX_Check(pDX, ComboOf(font) + style, m_fonts[font].*kStyleMembers[style - kBold]);
    }
}

void CFontPage::InitControls() {
    // The table row belongs to the Graph, the one kind with a data table;
    // the table face still loads and saves.
    if (m_pChart->m_wObjectType != VXOT_GRAPH)
        ShowAsMenu(VXMV_HIDE, {IDC_FONT_TABLELABEL, IDC_FONT_TABLEFACE});
    EnumerateFaces();
}

// The page's window handle travels as the callback's parameter, because the static callback has no
// page object. Each face is sent back as a message and handled at once, so the combos are filled
// when this returns.
void CFontPage::EnumerateFaces() {
    const HDC dc = ::GetDC(m_hWnd);
    ::EnumFontFamilies(dc, nullptr, &CFontPage::EnumFontFamProc, LPARAM(m_hWnd.value));
    ::ReleaseDC(m_hWnd, dc);
}

int CALLBACK CFontPage::EnumFontFamProc(const LOGFONT* lpLogFont, const TEXTMETRIC*, DWORD nFontType, LPARAM lParam) {
    // Passes on TrueType faces outside the symbol character set. The message is sent and not
    // posted because the name points into the enumeration's own data, which need not outlive this
    // call.
    if ((nFontType & TRUETYPE_FONTTYPE) && lpLogFont->lfCharSet != SYMBOL_CHARSET)
        ::SendMessage(HWND(uint32_t(lParam)), VXWM_ADDFONT, lpLogFont->lfCharSet, LPARAM(lpLogFont->lfFaceName));
    // Nonzero keeps the enumeration going, for skipped faces too.
    return 1;
}

// Out of memory the face stays in the combos it reached and the
// enumeration goes on.
LRESULT CFontPage::OnAddFont(WPARAM wParam, LPARAM lParam) {
    const auto face = reinterpret_cast<LPCSTR>(lParam);
    for (int font = 0; font < kFonts; ++font) ::SendDlgItemMessage(m_hWnd, ComboOf(font), CB_ADDSTRING, 0, lParam);
    TRY {
        m_arrFaces.Add(face);
        m_arrFaceCharSets.Add(UINT(wParam));
    }
    CATCH(CMemoryException, e) {
        e->Delete();
        // When the second Add fails, the first array is one longer; cutting it back, say from 41
        // to 40, keeps each index meaning the same face in both arrays.
        if (m_arrFaceCharSets.GetSize() < m_arrFaces.GetSize()) m_arrFaces.SetSize(m_arrFaceCharSets.GetSize());
        return 1;
    }
    END_CATCH
    return 0;
}

UINT CFontPage::CharSetOf(const CString& face) const {
    for (int i = 0; i < m_arrFaces.GetSize() && i < m_arrFaceCharSets.GetSize(); ++i)
        if (m_arrFaces[i] == face) return m_arrFaceCharSets[i];
    // A face that was not recorded, for example for lack of memory, gets the chart's character
    // set.
    return UINT(m_pChart->m_nCharSet);
}

void CFontPage::LoadControls() {
    const RBaseEnt& chart = *m_pChart;
    for (int font = 0; font < kFonts; ++font) {
        FontChoice& choice = m_fonts[font];
        // The chart keeps face and character set together in one setting; ApplyControls joins them
        // again with JoinFaceSetting.
        const FaceAndCharSet setting = SplitFaceSetting(chart.*rbase::kFaceTriples[font].inUse, chart.m_nCharSet);
        choice.face = setting.face;
        choice.charSet = setting.charSet;
        if (font == kTable) continue;
        for (int style = kBold; style <= kUnderline; ++style)
            choice.*kStyleMembers[style - kBold] = chart.*StyleTriple(font, style).inUse;
    }
    // Runs DoDataExchange towards the controls, so it has to follow the loop that fills m_fonts.
    // It also sets each font's listed flag.
    UpdateData(FALSE);
}

// The user set takes every font as shown; the host set only the fonts whose
// face is listed, so a host face that is not installed keeps its styles too.
void CFontPage::ApplyControls() {
    RBaseEnt& chart = *m_pChart;
    const bool toUser = UserSetTarget();
    for (int font = 0; font < kFonts; ++font) {
        const FontChoice& choice = m_fonts[font];
        if (!toUser && (!choice.listed || choice.face.IsEmpty())) continue;
        // The triples hold pointers to chart members, so one loop serves all fonts: toUser picks
        // the field in use, otherwise the host's field is written.
        const auto& face = rbase::kFaceTriples[font];
        // The value in use first: the page's apply copies it into the user set.
        chart.*(toUser ? face.inUse : face.host) = JoinFaceSetting(choice.face, choice.charSet, chart.m_nCharSet);
        if (font == kTable) continue;
        for (int style = kBold; style <= kUnderline; ++style) {
            const auto& triple = StyleTriple(font, style);
            chart.*(toUser ? triple.inUse : triple.host) = choice.*kStyleMembers[style - kBold];
        }
    }
}

void CFontPage::OnSelChangeMainTitleFont() { DrawSampleOf(kTitle); }
void CFontPage::OnSelChangeSubTitleFont() { DrawSampleOf(kSubTitle); }
void CFontPage::OnSelChangeLabelFont() { DrawSampleOf(kLabel); }
void CFontPage::OnSelChangeTableFont() { DrawSampleOf(kTable); }
// The division drops the box's place within its block: the underline box of font 1 lies
// kControlsPerFont + 3 after the title combo, which gives 1.
void CFontPage::OnClickedStyle(UINT nId) { DrawSampleOf(Font((int(nId) - IDC_FONT_TITLEFACE) / kControlsPerFont)); }

void CFontPage::DrawSampleOf(Font font) {
    const int combo = ComboOf(font);
    // Without style boxes to read, the table face is shown plain.
    if (font >= kStyledFonts) return DrawSample(combo, 0, 0, 0);
    DrawSample(combo, int(IsDlgButtonChecked(combo + kBold)), int(IsDlgButtonChecked(combo + kItalic)),
               int(IsDlgButtonChecked(combo + kUnderline)));
}

// Takes the face from the combo and not from m_fonts, which holds the state of the last exchange.
// Painting is off while the text and font change and is made up for once at the end. That part
// runs without a selection as well, or the sample would stay frozen.
void CFontPage::DrawSample(int nComboId, int nBold, int nItalic, int nUnderline) {
    const HWND sample = ::GetDlgItem(m_hWnd, IDC_FONT_SAMPLE);
    ::SendMessage(sample, WM_SETREDRAW, FALSE, 0);
    char text[kLongestSampleRead + 1] = {};
    // The text is read just to see whether there is any; a sample that already has text keeps it.
    if (::GetWindowText(sample, text, int(sizeof text)) == 0) ::SetWindowText(sample, kSampleText);
    const HWND combo = ::GetDlgItem(m_hWnd, nComboId);
    const int selected = int(::SendMessage(combo, CB_GETCURSEL, 0, 0));
    char face[LF_FACESIZE * 2] = {};
    if (selected != CB_ERR && ::SendMessage(combo, CB_GETLBTEXTLEN, WPARAM(selected), 0) < LRESULT(sizeof face)) {
        ::SendMessage(combo, CB_GETLBTEXT, WPARAM(selected), LPARAM(face));
        RECT client{};
        ::GetClientRect(sample, &client);
        // The face's own character set, looked up by its name: the combos
        // are sorted, the recorded faces are not.
        const int weight = nBold == 1 ? kBoldWeight : kNormalWeight;
        // A positive height is the cell height, so the font follows the size of the sample
        // control: a client height of 30 gives 30 - 4 = 26.
        const HFONT font = ::CreateFont(client.bottom - kSampleMargin, 0, 0, 0, weight, nItalic == 1, nUnderline == 1,
                                        FALSE, BYTE(CharSetOf(face)), 0, 0, 0, 0, face);
        ::SendMessage(sample, WM_SETFONT, WPARAM(font.value), TRUE);
        // The old font is deleted after the control has been given the new one, so the control is
        // never left with a deleted font.
        if (m_hSampleFont) ::DeleteObject(m_hSampleFont);
        m_hSampleFont = font;
    }
    ::SendMessage(sample, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(sample, nullptr, TRUE);
    ::UpdateWindow(sample);
}

void CFontPage::OnClose() {
    CChartPage::OnClose();
    // The handle is cleared as the font is deleted, because the destructor deletes whatever font
    // is still held.
    if (m_hSampleFont) ::DeleteObject(std::exchange(m_hSampleFont, HFONT()));
}
