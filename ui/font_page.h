// The Font page: the faces of the main-title, sub-title and label fonts with
// their bold, italic and underline styles, and the table data's face, chosen
// from the installed TrueType faces; a sample line shows the face and styles
// chosen last.  A face setting keeps the character-set suffix it was loaded
// with, whichever face the user chooses.
#pragma once

#include "platform/afx/arrays.h"
#include "ui/prop_page.h"

// From the face enumeration to the page: wParam the face's character set,
// lParam its name.
inline constexpr UINT VXWM_ADDFONT = 0xF7C;

class CFontPage : public CChartPage {
    DECLARE_DYNAMIC(CFontPage)
public:
    // The main title, the sub title, the labels and the table data; the
    // table has no styles.
    enum Font { kTitle, kSubTitle, kLabel, kTable, kFonts };
    struct FontChoice {
        CString face;  // without the character-set suffix
        int bold = 0, italic = 0, underline = 0;
        UINT charSet = 0;     // of the setting as loaded
        bool listed = false;  // its combo has a selection
    };

    explicit CFontPage(const RBaseEnt& chart);
    ~CFontPage() override;

    // The enumeration's callback: each TrueType face of a character set
    // other than SYMBOL_CHARSET goes to the page lParam names.
    static int CALLBACK EnumFontFamProc(const LOGFONT* lpLogFont, const TEXTMETRIC* lpMetric, DWORD nFontType,
                                        LPARAM lParam);

    FontChoice m_fonts[kFonts];
    CStringArray m_arrFaces;       // in the order reported
    CUIntArray m_arrFaceCharSets;  // index-aligned with m_arrFaces
    HFONT m_hSampleFont{};

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void InitControls() override;
    void LoadControls() override;
    void ApplyControls() override;

    afx_msg LRESULT OnAddFont(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSelChangeMainTitleFont();
    afx_msg void OnSelChangeSubTitleFont();
    afx_msg void OnSelChangeLabelFont();
    afx_msg void OnSelChangeTableFont();
    afx_msg void OnClickedStyle(UINT nId);
    afx_msg void OnClose();

private:
    void EnumerateFaces();
    // The character set recorded for a face; the chart's for one unknown.
    UINT CharSetOf(const CString& face) const;
    // The sample in the face selected in the font's combo, with the styles
    // its boxes show (the table's none).
    void DrawSampleOf(Font font);
    void DrawSample(int nComboId, int nBold, int nItalic, int nUnderline);

    DECLARE_MESSAGE_MAP()
};
