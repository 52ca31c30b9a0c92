// What the standard controls share: per-window state kept alive across a
// handler (a notification may destroy the control), the parent's
// notification, the font, and the drawing of edges and texts.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "vxplatform.h"

namespace vxp::user {

// One state record per live control of a class.  Handlers hold the shared
// pointer, so the record outlives a destruction inside a notification.
template <class State>
class ControlStates {
public:
    std::shared_ptr<State> Of(HWND hwnd) {
        auto& slot = states_[hwnd.value];
        if (!slot) slot = std::make_shared<State>();
        return slot;
    }
    void Forget(HWND hwnd) { states_.erase(hwnd.value); }

private:
    std::map<uint32_t, std::shared_ptr<State>> states_;
};

struct ControlBase {
    HFONT font;
};

// WM_COMMAND to the parent with the code in the high word.
void NotifyParent(HWND control, UINT code);
// The WM_CTLCOLORxxx brush the parent gives (the system colour's if none),
// with the text and background colours set on dc.
HBRUSH ControlBrush(HWND control, HDC dc, UINT ctlColorMessage);
// Answers WM_SETFONT and WM_GETFONT; false for other messages.
bool HandleFontMessage(ControlBase& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

void DrawEdge3D(HDC dc, RECT rect, bool sunken);
void FillSolid(HDC dc, const RECT& rect, COLORREF color);
// The text in the control's font and colour (grey when disabled).
void DrawControlText(HDC dc, HWND control, HFONT font, const std::string& text, RECT rect, UINT format);
std::string WindowTextOf(HWND hwnd);
// Copies at most size - 1 characters and a terminator; the count copied.
LRESULT CopyBounded(const std::string& text, char* out, size_t size);
// Whole-item owner-draw: WM_DRAWITEM to the parent.
void SendDrawItem(HWND control, HDC dc, UINT type, UINT itemId, UINT action, UINT state, RECT rect, ULONG_PTR data);
bool HasFocus(HWND hwnd);

// Registers one of the layer's control classes.
ATOM RegisterControlClass(const char* name, WNDPROC proc, UINT style, int background);
// Each standard class, registered on the first call.
ATOM RegisterButtonClass();
ATOM RegisterStaticClass();
ATOM RegisterEditClass();
ATOM RegisterListBoxClass();
ATOM RegisterComboBoxClass();
ATOM RegisterScrollBarClass();
ATOM RegisterTabClass();

}  // namespace vxp::user
