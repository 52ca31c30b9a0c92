/*
 * Draws the titles into the frame layer, walking down from the top of the image area through the
 * bands whose sizes LayoutTitles stored, so that must have run first. Each line is split at the
 * separator into left, centre and right parts, and each part gets its shadow copies, then its
 * text, then a hot spot if wanted. The current text colour is shared through m_crText:
 * SelectTextColor sets it, and the shadow code reads it to choose the effect and to put the DC's
 * colour back.
 */
#include "render/titles.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "frame/rbase_ent_fields.h"
#include "platform/afx/gdi/cdc.h"
#include "platform/afx/gdi/metafile_dc.h"
#include "render/image_frame.h"
#include "render/text_sizes.h"
#include "vxgraphs.h"

namespace {

constexpr COLORREF kEmbossLight = 0xFFFFFF;
constexpr COLORREF kEmbossDark = 0x8C8C8C;
constexpr COLORREF kDropShadow = 0x000000;
constexpr int kDarkLimit = 140;

// All three channels must be at or below the limit, so pure red counts as light.
bool IsDark(COLORREF cr) {
    return GetRValue(cr) <= kDarkLimit && GetGValue(cr) <= kDarkLimit && GetBValue(cr) <= kDarkLimit;
}

// The DC keeps the copy's colour; DrawTextShadowColor restores the text colour after its last
// copy.
void DrawCopy(CDC* pDC, COLORREF cr, int x, int y, LPCSTR text, int length) {
    pDC->SetTextColor(cr);
    pDC->TextOut(x, y, text, length);
}

// A title's font: face, flags and character set.
struct TitleFont {
    std::string face;
    int charSet;
    BOOL bold, italic, underline;
    int weight;
};

// An explicit weight wins over the bold flag; 0 means the flag decides between 800 and 400.
int WeightOf(int weight, BOOL bold) { return weight ? weight : (bold ? vx::kWeightBold : vx::kWeightNormal); }

// Where a part of a title line goes.
enum PartPlace { kLeftPart, kCentrePart, kRightPart };

struct TitlePart {
    std::string text;
    PartPlace place;
};

// Splits a title at the separator: no separator gives the whole text centred;
// otherwise the left part, and with a second separator the centre and the
// right part.  Text after a single separator is not shown.
std::vector<TitlePart> SplitTitle(const std::string& text, char separator, bool wholeWhenPlain) {
    // "a|b|c" gives a left, b centre and c right, while "a|b" gives only a. Further separators
    // stay in the right part: "a|b|c|d" ends with "c|d".
    const size_t first = text.find(separator);
    if (first == std::string::npos) {
        if (!wholeWhenPlain) return {};
        return {{text, kCentrePart}};
    }
    std::vector<TitlePart> parts{{text.substr(0, first), kLeftPart}};
    const size_t second = text.find(separator, first + 1);
    if (second != std::string::npos) {
        parts.push_back({text.substr(first + 1, second - first - 1), kCentrePart});
        parts.push_back({text.substr(second + 1), kRightPart});
    }
    return parts;
}

// Works for the length of one drawing pass on a chart and DC that it borrows. The separator falls
// back to '|' when the chart has none set.
class TitleDrawer {
public:
    TitleDrawer(RBaseEntFields& chart, CDC* dc)
        : chart_(chart), dc_(dc), separator_(chart.m_chSeparator ? char(chart.m_chSeparator) : '|') {}

    void DrawAll() {
        vx::SelectTextColor(chart_, dc_, chart_.m_crDeskFore);
        // With an opaque background, each text would paint over the shadow copies drawn just
        // before it.
        dc_->SetBkMode(TRANSPARENT);
        int y = chart_.m_nAreaTop;
        const bool hasMain = !chart_.m_strMainTitle.IsEmpty();
        int mainHeight = 0, mainWidth = 0;
        if (hasMain) {
            // Fitting works on local copies, so the stored band keeps its height and the lines
            // below don't move when a title shrinks.
            mainHeight = chart_.m_nMainTitleHeight;
            mainWidth = chart_.m_nMainTitleWidth;
            Fit(&mainHeight, &mainWidth, chart_.m_strMainTitle, vx::kMainTitleFont);
            // The shrunken title is centred in its band: a band of 150 and a fitted height of 100
            // leave 25 above.
            const int top = y + (chart_.m_nMainTitleHeight - mainHeight) / 2;
            DrawLine(chart_.m_strMainTitle, top, mainHeight, mainWidth, MainFont(), Spot{VXHS_MAINTITLE, 0, chart_.m_bTitleHotSpots}, true);
            y += chart_.m_nMainTitleHeight;
        }
        if (!chart_.m_strSubTitle.IsEmpty()) {
            int height = chart_.m_nSubTitleHeight, width = chart_.m_nSubTitleWidth;
            Fit(&height, &width, chart_.m_strSubTitle, vx::kSubTitleFont);
            // A main title that had to shrink below the sub title's height pulls the sub title
            // down to its own size, so the sub title is never the taller one.
            if (hasMain && mainHeight < height) height = mainHeight, width = mainWidth;
            const int top = y + (chart_.m_nSubTitleHeight - height) / 2;
            DrawLine(chart_.m_strSubTitle, top, height, width, SubFont(), Spot{VXHS_SUBTITLE, 0, chart_.m_bTitleHotSpots}, true);
            y += chart_.m_nSubTitleHeight;
        }
        DrawExtraLines(chart_.m_aszMultiSubTitles, chart_.m_fMultiSubTitleScale, y, 1, VXHS_MULTITITLE,
                       chart_.m_bMultiSubTitleHotSpots);
        const int lineHeight = int(float(chart_.m_nTextHeight) * chart_.m_fMultiBottomTitleScale);
        // The first bottom line rests on the lower edge of the area and later ones stack above it,
        // so the array runs from bottom to top.
        DrawExtraLines(chart_.m_aszMultiBottomTitles, chart_.m_fMultiBottomTitleScale,
                       chart_.m_nAreaBottom - lineHeight, -1, VXHS_MULTIBOTTOMTITLE, chart_.m_bMultiBottomTitleHotSpots);
    }

private:
    struct Spot {
        int type, index1;
        BOOL wanted;
    };

    void Fit(int* height, int* width, const CString& text, int fontSet) {
        // Leaves 2 percent of the logical width free, 4900 of 5000, and counts two extra X
        // characters. The whole title string is measured, separators included, even when its parts
        // are drawn apart.
        const int available = int(float(chart_.m_nLogicalWidth) * 0.98f);
        vx::FitTextToWidth(chart_, height, width, available, text, 2, fontSet);
    }

    // The main-title face may name a character set after the separator.
    TitleFont MainFont() const {
        std::string face = static_cast<LPCSTR>(chart_.m_strMainTitleFont);
        int charSet = chart_.m_nCharSet;
        const size_t cut = face.find(separator_);
        if (cut != std::string::npos) {
            // "Face|2" gives character set 2; text after the separator that doesn't start with a
            // number gives 0.
            charSet = std::atoi(face.c_str() + cut + 1);
            face.erase(cut);
        }
        return {face, charSet, chart_.m_bMainTitleFontBold, chart_.m_bMainTitleFontItalic,
                chart_.m_bMainTitleFontUnderline, WeightOf(chart_.m_nMainTitleFontWeight, chart_.m_bMainTitleFontBold)};
    }

    TitleFont SubFont() const {
        return {static_cast<LPCSTR>(chart_.m_strSubTitleFont), chart_.m_nCharSet, chart_.m_bSubTitleFontBold,
                chart_.m_bSubTitleFontItalic, chart_.m_bSubTitleFontUnderline,
                WeightOf(chart_.m_nSubTitleFontWeight, chart_.m_bSubTitleFontBold)};
    }

    // Extra lines go down (step 1) from y or up (step -1); a line without
    // a separator is not drawn but keeps its place.
    void DrawExtraLines(const NCLabelArray& lines, float scale, int y, int step, int type, BOOL hotSpots) {
        const int height = int(float(chart_.m_nTextHeight) * scale);
        const int width = int(float(chart_.m_nTextWidth) * scale);
        const TitleFont font = SubFont();
        // The place advances even when DrawLine draws nothing. From y 1000 with height 40 and step
        // -1 the lines start at 1000, 960 and 920. These lines are not fitted to the width.
        for (int i = 0; i < lines.GetSize(); ++i, y += step * height)
            DrawLine(lines.GetAt(i), y, height, width, font, Spot{type, i, hotSpots}, false);
    }

    void DrawLine(const CString& line, int top, int height, int width, const TitleFont& font, const Spot& spot,
                  bool wholeWhenPlain) {
        const std::vector<TitlePart> parts = SplitTitle(static_cast<LPCSTR>(line), separator_, wholeWhenPlain);
        // Returning before the font is created leaves nothing to restore or delete.
        if (parts.empty()) return;
        HFONT hFont = CreateChartFont(height, width, font);
        HGDIOBJ hOld = dc_->SelectObject(HGDIOBJ(hFont));
        const UINT oldAlign = dc_->GetTextAlign();
        for (size_t i = 0; i < parts.size(); ++i) {
            // An empty part is skipped, but the others keep their index, so the centre of "|b|" is
            // still reported as part 1.
            if (parts[i].text.empty()) continue;
            DrawPart(parts[i], top, height, width, font, spot, int(parts.size() == 1 ? 0 : i));
        }
        // The DC gets its alignment and font back before the font is deleted, which must not
        // happen while it is selected.
        dc_->SetTextAlign(oldAlign);
        dc_->SelectObject(hOld);
        DeleteObject(hFont);
    }

    HFONT CreateChartFont(int height, int width, const TitleFont& f) const {
        return vx::CreateChartFont(chart_, height, width, 0, 0, f.weight, f.italic, f.underline, FALSE, f.charSet,
                                   OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, PROOF_QUALITY,
                                   DEFAULT_PITCH | FF_ROMAN, f.face.c_str());
    }

    // x is an anchor whose meaning follows the alignment: left edge, middle or right edge of the
    // text. The centre is that of the whole logical width, not of the image area.
    void DrawPart(const TitlePart& part, int top, int height, int width, const TitleFont& font, const Spot& spot,
                  int index2) {
        const int lw = chart_.m_nLogicalWidth;
        int x = lw / 2;
        UINT align = TA_CENTER;
        if (part.place == kLeftPart) x = chart_.m_nAreaLeft, align = TA_LEFT;
        // The right part ends 0.2 percent of the logical width inside the area, 10 units in a 5000
        // space.
        if (part.place == kRightPart) x = chart_.m_nAreaRight - int(float(lw) * 0.002f), align = TA_RIGHT;
        dc_->SetTextAlign(align | TA_TOP);
        const int mode = chart_.m_nTextShadowMode;
        // Extra lines take the sub title's flag, as they are drawn in its font.
        const BOOL bold = spot.type == VXHS_MAINTITLE ? chart_.m_bMainTitleFontBold : chart_.m_bSubTitleFontBold;
        const int length = int(part.text.size());
        // The copies must come first so that the text lies on top, and they leave the DC in the
        // text colour the next call relies on.
        if (mode == 2 || (mode == 1 && bold)) vx::DrawTextShadow(chart_, dc_, x, top, part.text.c_str(), length);
        dc_->TextOut(x, top, part.text.c_str(), length);
        if (spot.wanted) AddHotSpot(part, x, top, height, width, font, spot, index2);
    }

    void AddHotSpot(const TitlePart& part, int x, int top, int height, int width, const TitleFont& font,
                    const Spot& spot, int index2) {
        // Measured with one extra X, which makes the rectangle slightly wider than the text.
        const TEXTMEASURE m{height, width, font.bold, font.italic, font.underline, font.face.c_str(),
                            part.text.c_str(), 1};
        const int w = vx::MeasureTextWidth(chart_, &m);
        int left = x;
        // The anchor is turned back into a left edge: a centred part at 2500 with width 400 covers
        // 2300 to 2700.
        if (part.place == kCentrePart) left = x - w / 2;
        if (part.place == kRightPart) left = x - w;
        chart_.m_aTitleHotSpots.Add(left, top, left + w, top + height, spot.type, spot.index1, index2);
    }

    RBaseEntFields& chart_;
    CDC* dc_;
    char separator_;
};

}  // namespace

namespace vx {

COLORREF SelectTextColor(RBaseEntFields& chart, CDC* pDC, COLORREF crColor) {
    // The colour is recorded even without a DC; the return value is then 0.
    chart.m_crText = crColor;
    return pDC ? pDC->SetTextColor(crColor) : 0;
}

bool ShadowsLabelText(const RBaseEntFields& chart) {
    return chart.m_nTextShadowMode == 2 || (chart.m_nTextShadowMode == 1 && chart.m_bLabelFontBold);
}

BOOL DrawTextShadow(const RBaseEntFields& chart, CDC* pDC, int x, int y, LPCSTR pszText, int nLength) {
    return DrawTextShadowColor(chart, pDC, chart.m_crText, 0, x, y, pszText, nLength);
}

BOOL DrawTextShadowColor(const RBaseEntFields& chart, CDC* pDC, COLORREF crText, int, int x, int y, LPCSTR pszText,
                         int nLength) {
    if (!pDC || !pszText) return FALSE;
    // The offset grows with the text, 3 at text width 50, and is at least 1 because a copy at
    // offset 0 would be hidden under the text.
    const int d = std::max(chart.m_nTextWidth / 15, 1);
    // Dark text gets a light copy below right and a grey one above left. Other colours get two
    // black copies, at d and 2 * d, whatever m_bTextShadows and the font size say.
    if (IsDark(crText)) {
        // Only large and medium text is big enough to show an emboss.
        if (!chart.m_bTextShadows || chart.m_nFontSize > VXFS_MEDIUM) return FALSE;
        DrawCopy(pDC, kEmbossLight, x + d, y + d, pszText, nLength);
        DrawCopy(pDC, kEmbossDark, x - d, y - d, pszText, nLength);
    } else {
        DrawCopy(pDC, kDropShadow, x + d, y + d, pszText, nLength);
        DrawCopy(pDC, kDropShadow, x + 2 * d, y + 2 * d, pszText, nLength);
    }
    pDC->SetTextColor(crText);
    return TRUE;
}

void DrawTitles(RBaseEntFields& chart) {
    if (CDC* dc = LayerDrawingDC(chart, chart.m_pFrameDC)) TitleDrawer(chart, dc).DrawAll();
}

}  // namespace vx
