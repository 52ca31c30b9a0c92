// The prompt that follows the mouse: the values under it written straight
// onto the window that shows the chart, at its top left or top right, in
// the prompts' font.  It is no part of the image, so the next paint takes
// it away.
#include <optional>
#include <string>

#include "graph2d/interact/drag_overlay.h"
#include "graph2d/interact/prompt_text.h"
#include "graph2d/interact/prompt_values.h"
#include "graph2d/model/base_grph.h"

namespace {

constexpr int kTableOnly = 1;
constexpr int kSeparatedAxes = 1;
// The desk background value that asks for white on black.
constexpr COLORREF kInverseDesk = 1;
constexpr int kPromptInset = 6, kPromptTop = 3;
constexpr char kPromptGap[] = "     ";

// With stacked axes drawn apart the prompt shows only over one of them,
// each area taken one pixel in from its top and bottom.
bool InAxisArea(const BaseGrph& g, POINT point) {
    if (g.m_nMultiAxisStyle != kSeparatedAxes) return true;
    const std::optional<vx::ClientMap> map = vx::ClientMapOf(g);
    if (!map) return false;
    for (int k = 0; k < g.ShownAxisCount(); ++k) {
        RECT area = map->ToClient(g.m_arcAxisArea[vx::ShownPos(k)]);
        ++area.top;
        --area.bottom;
        if (::PtInRect(&area, point)) return true;
    }
    return false;
}

// The text at the top left, or right-aligned at the top right, with the
// blanks on the side towards the window's middle.
void DrawPromptText(const BaseGrph& g, HWND window, HDC dc, const std::string& prompt) {
    const HFONT font = vx::prompt::CreatePromptFont(g);
    const HGDIOBJ oldFont = ::SelectObject(dc, font);
    const int oldMode = ::SetBkMode(dc, OPAQUE);
    const bool inverse = g.m_crDeskBack == kInverseDesk;
    const COLORREF oldText = ::SetTextColor(dc, inverse ? RGB(255, 255, 255) : g.m_crDeskFore);
    const COLORREF oldBack = ::SetBkColor(dc, inverse ? RGB(0, 0, 0) : g.m_crDeskBack);
    UINT oldAlign;
    if (g.m_bPromptTopRight) {
        RECT client{};
        ::GetClientRect(window, &client);
        const std::string text = kPromptGap + prompt;
        oldAlign = ::SetTextAlign(dc, TA_RIGHT);
        ::TextOut(dc, client.right - kPromptInset, kPromptTop, text.c_str(), int(text.size()));
    } else {
        const std::string text = prompt + kPromptGap;
        oldAlign = ::SetTextAlign(dc, TA_LEFT | TA_TOP);
        ::TextOut(dc, kPromptInset, kPromptTop, text.c_str(), int(text.size()));
    }
    ::SetTextAlign(dc, oldAlign);
    ::SetBkColor(dc, oldBack);
    ::SetTextColor(dc, oldText);
    ::SetBkMode(dc, oldMode);
    ::SelectObject(dc, oldFont);
    if (font) ::DeleteObject(font);
}

}  // namespace

// The prompt is taken whole: two values of 25 characters, their separator
// and a contour's Z do not fit the double-click popup's text.
void BaseGrph::PaintHoverPrompt(POINT point) {
    if (!m_bPromptOnHover || m_nActiveGraphTableMode == kTableOnly || !InAxisArea(*this, point)) return;
    const std::optional<std::string> prompt = vx::prompt::PromptAt(*this, point);
    if (!prompt) return;
    const HWND window = WindowShowing();
    const HDC dc = ::GetDC(window);
    if (!dc) return;
    DrawPromptText(*this, window, dc, *prompt);
    ::ReleaseDC(window, dc);
}
