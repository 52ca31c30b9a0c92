// The metrics and colours of the virtual screen and its standard frame parts,
// those of the classic 96-dpi desktop.
#include <array>

#include "platform/user/screen.h"
#include "vxplatform.h"

namespace {

// Answers metric and colour queries from fixed tables, apart from the metrics that follow the
// virtual screen's size. GetSystemMetrics asks ScreenMetric first and takes any result of 0 or
// more; -1 sends it on to the constants. The two call each other for SM_CYFULLSCREEN, which needs
// the caption height.
int ScreenMetric(int index) {
    SIZE screen = vxp::user::ScreenSize();
    switch (index) {
        case SM_CXSCREEN:
        case SM_CXVIRTUALSCREEN:
        case SM_CXFULLSCREEN:
        case SM_CXMAXIMIZED: return screen.cx;
        case SM_CYSCREEN:
        case SM_CYVIRTUALSCREEN: return screen.cy;
        // A screen 600 high gives 600 - 19 = 581. The nested call ends at once, because
        // SM_CYCAPTION isn't a screen metric.
        case SM_CYFULLSCREEN: return screen.cy - GetSystemMetrics(SM_CYCAPTION);
        case SM_CYMAXIMIZED: return screen.cy;
        default: return -1;
    }
}

}  // namespace

int GetSystemMetrics(int index) {
    int screen = ScreenMetric(index);
    if (screen >= 0) return screen;
    switch (index) {
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
        case SM_CYVSCROLL:
        case SM_CXHSCROLL:
        case SM_CYVTHUMB:
        case SM_CXHTHUMB: return 17;
        case SM_CYCAPTION: return 19;
        case SM_CYMENU: return 19;
        case SM_CXBORDER:
        case SM_CYBORDER: return 1;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME: return 3;
        case SM_CXFRAME:
        case SM_CYFRAME: return 4;
        case SM_CXEDGE:
        case SM_CYEDGE: return 2;
        case SM_CXICON:
        case SM_CYICON:
        case SM_CXCURSOR:
        case SM_CYCURSOR: return 32;
        case SM_CXSMICON:
        case SM_CYSMICON: return 16;
        case SM_CXICONSPACING:
        case SM_CYICONSPACING: return 75;
        case SM_CXDOUBLECLK:
        case SM_CYDOUBLECLK: return 4;
        case SM_CXMIN: return 112;
        case SM_CYMIN: return 27;
        case SM_CXMINTRACK: return 112;
        case SM_CYMINTRACK: return 27;
        case SM_CXSIZE:
        case SM_CYSIZE: return 18;
        case SM_MOUSEPRESENT:
        case SM_MOUSEWHEELPRESENT: return 1;
        case SM_CMOUSEBUTTONS: return 3;
        case SM_SWAPBUTTON: return 0;
        // An unlisted index gives 0, just as SM_SWAPBUTTON does, so a caller can't tell an unknown
        // metric from a zero one.
        default: return 0;
    }
}

DWORD GetSysColor(int index) {
    // Entries are found by their COLOR_ index, so their order matters. An entry left out at the
    // end would compile and read as 0, which is black.
    static constexpr std::array<COLORREF, COLOR_COUNT> colors = {
        RGB(200, 200, 200), RGB(0, 128, 128),   RGB(0, 0, 128),     RGB(128, 128, 128), RGB(192, 192, 192),
        RGB(255, 255, 255), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(255, 255, 255),
        RGB(192, 192, 192), RGB(192, 192, 192), RGB(128, 128, 128), RGB(0, 0, 128),     RGB(255, 255, 255),
        RGB(192, 192, 192), RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0),       RGB(192, 192, 192),
        RGB(255, 255, 255), RGB(0, 0, 0),       RGB(223, 223, 223), RGB(0, 0, 0),       RGB(255, 255, 225),
    };
    // Out of range also gives 0, the value of black, so GetSysColorBrush checks the index itself.
    return index >= 0 && index < COLOR_COUNT ? colors[static_cast<size_t>(index)] : 0;
}

// Dialog base units of the system font: 8 x 16 pixels per character cell,
// as the classic 96-dpi desktop reports them.
LONG GetDialogBaseUnits(void) { return MAKELONG(8, 16); }
