// Dialog creation from templates: the dialog window in dialog units of its
// font, its controls in tab order, WM_SETFONT and WM_INITDIALOG.
#include "platform/user/dialog_manager.h"

#include <cstdint>

#include "platform/kernel/resources.h"
#include "platform/user/control_support.h"
#include "platform/user/dialog_state.h"
#include "platform/user/message_params.h"
#include "platform/user/window.h"

namespace vxp::user {
namespace {

// Templates given in memory carry no size; reading stops at their end.
constexpr size_t kUnboundedTemplate = SIZE_MAX / 2;

// Rounds to the nearest whole number, halves away from zero: 7 * 6 / 4 is 10.5 and gives 11, and
// -7 gives -11. The product is 64 bits wide so it can't overflow, and the denominator must be
// positive.
int ScaleRounded(int value, int numerator, int denominator) {
    int64_t product = int64_t(value) * numerator;
    int64_t half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

// Four horizontal units make one base width and eight vertical units one base height. Edges are
// scaled rather than sizes, so controls that touch in units touch in pixels. With a base width of
// 6, units 1 to 2 become pixels 2 to 3, a width of 1, though one unit alone would round to 2.
RECT ToPixels(RECT units, POINT base) {
    return RECT{ScaleRounded(units.left, base.x, 4), ScaleRounded(units.top, base.y, 8),
                ScaleRounded(units.right, base.x, 4), ScaleRounded(units.bottom, base.y, 8)};
}

// A null font means the template names none, and FontBaseUnits then falls back to the system's
// units. The caller has to keep or delete the font it gets.
HFONT CreateTemplateFont(const DialogTemplate& dialog) {
    if (!(dialog.style & DS_SETFONT) || dialog.face.empty()) return HFONT();
    // Points become pixels at 96 to the inch: 8 points is 10.67, so 11. The minus sign asks for
    // character height rather than cell height.
    int height = -ScaleRounded(dialog.pointSize, 96, 72);
    return CreateFont(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0,
                      dialog.face.c_str());
}

RECT OwnerArea(HWND owner) {
    RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    if (owner && IsWindow(owner)) GetWindowRect(owner, &area);
    return area;
}

// Where the dialog's frame goes: its template position from the owner's
// client origin (the screen with DS_ABSALIGN), or centred with DS_CENTER.
RECT FrameRect(const DialogTemplate& dialog, POINT base, HWND owner, DWORD style, DWORD exStyle) {
    RECT client = ToPixels(RECT{dialog.x, dialog.y, dialog.x + dialog.cx, dialog.y + dialog.cy}, base);
    RECT frame{0, 0, client.right - client.left, client.bottom - client.top};
    // The template's size is that of the client area, so a top-level dialog grows by its frame and
    // caption. A child keeps the size as given.
    if (!(style & WS_CHILD)) AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    int width = frame.right - frame.left;
    int height = frame.bottom - frame.top;
    POINT at{client.left, client.top};
    // Centring comes first, so it wins over DS_ABSALIGN and the template's position. In an area
    // from 0 to 800 a dialog 300 wide starts at 250.
    if (style & DS_CENTER) {
        RECT area = OwnerArea(owner);
        at = POINT{area.left + (area.right - area.left - width) / 2, area.top + (area.bottom - area.top - height) / 2};
    } else if (owner && !(style & DS_ABSALIGN) && !(style & WS_CHILD)) {
        // Top-level windows are placed in screen coordinates, while a child's position stays
        // relative to its parent.
        ClientToScreen(owner, &at);
    }
    return RECT{at.x, at.y, at.x + width, at.y + height};
}

bool CreateControls(HWND dialog, HINSTANCE instance, const DialogTemplate& tmpl, POINT base, HFONT font) {
    for (const DialogControlTemplate& control : tmpl.controls) {
        RECT rect = ToPixels(RECT{control.x, control.y, control.x + control.cx, control.y + control.cy}, base);
        // The id goes in the menu argument, which for a child window holds its id; GetDlgItem
        // finds the control by it later. WS_CHILD is forced and WS_POPUP removed, whatever the
        // template says.
        HWND hwnd = CreateWindowEx(control.exStyle | WS_EX_NOPARENTNOTIFY, control.className.c_str(),
                                   control.text.c_str(), (control.style | WS_CHILD) & ~WS_POPUP, rect.left,
                                   rect.top, rect.right - rect.left, rect.bottom - rect.top, dialog,
                                   HMENU(uint32_t(control.id)), instance, nullptr);
        // Creating a control runs window procedures that may destroy the dialog. This is checked
        // before the control's own handle, so DS_NOFAILCREATE can't carry on with a dialog that is
        // gone.
        if (!IsWindow(dialog)) return false;
        if (!hwnd) {
            if (tmpl.style & DS_NOFAILCREATE) continue;
            return false;
        }
        SendMessage(hwnd, WM_SETFONT, HandleParam(font), FALSE);
    }
    return true;
}

HWND CreateDialogWindow(HINSTANCE instance, const DialogTemplate& dialog, HWND owner, POINT base) {
    // Created hidden, so that nothing shows before the controls exist and WM_INITDIALOG has run;
    // the caller reads WS_VISIBLE from the template itself.
    DWORD style = dialog.style & ~WS_VISIBLE;
    DWORD exStyle = dialog.exStyle | ((style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
    RECT frame = FrameRect(dialog, base, owner, style, exStyle);
    const char* className = dialog.className.empty() ? kDialogClassName : dialog.className.c_str();
    return CreateWindowEx(exStyle, className, dialog.caption.c_str(), style, frame.left, frame.top,
                          frame.right - frame.left, frame.bottom - frame.top, owner, HMENU(), instance, nullptr);
}

LRESULT CALLBACK DialogClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefDlgProc(hwnd, message, wParam, lParam);
}

ATOM RegisterDialogClass() {
    WNDCLASSEX wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_DBLCLKS | CS_SAVEBITS;
    wc.lpfnWndProc = &DialogClassProc;
    // The extra bytes hold the dialog's own window data, such as its message result.
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    // A colour number plus one rather than a brush handle, which DefWindowProc turns into the
    // system brush when it erases.
    wc.hbrBackground = HBRUSH(uint32_t(COLOR_BTNFACE + 1));
    wc.lpszClassName = kDialogClassName;
    return RegisterSystemClass(wc);
}

// At load time for the shared library; on first use for a static link,
// which keeps only what is referenced.
const bool classesRegistered = (EnsureStandardClasses(), true);

}  // namespace

void EnsureStandardClasses() {
    // The static's initializer runs once however often this is called. None of the registering
    // functions may call back in here, as entering it again during initialization is undefined.
    static const bool registered = [] {
        for (ATOM (*registerClass)() : {&RegisterDialogClass, &RegisterButtonClass, &RegisterStaticClass,
                                        &RegisterEditClass, &RegisterListBoxClass, &RegisterComboBoxClass,
                                        &RegisterScrollBarClass, &RegisterTabClass})
            registerClass();
        return true;
    }();
    (void)registered;
}

POINT FontBaseUnits(HFONT font) {
    if (!font) {
        LONG units = GetDialogBaseUnits();
        // The system packs the width in the low word and the height in the high word.
        return POINT{LOWORD(units), HIWORD(units)};
    }
    HDC dc = CreateCompatibleDC(HDC());
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRIC metrics{};
    GetTextMetrics(dc, &metrics);
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE extent{};
    GetTextExtentPoint32(dc, kLetters, 52, &extent);
    // The font must leave the device context before that is deleted, so it can be deleted itself
    // later on.
    SelectObject(dc, old);
    DeleteDC(dc);
    // The width of 52 letters divided by 26 is twice the average, which adding one and halving
    // rounds: 338 gives 13, then 7, for an average of 6.5.
    return POINT{(extent.cx / 26 + 1) / 2, metrics.tmHeight};
}

std::optional<DialogTemplate> LoadDialogTemplate(HINSTANCE instance, LPCSTR name, int& templateId) {
    // A template found by a string name gets id 0. The id is set before the search, so it holds a
    // value even when nothing is found.
    templateId = IS_INTRESOURCE(name) ? LOWORD(reinterpret_cast<ULONG_PTR>(name)) : 0;
    HINSTANCE module = instance ? instance : CurrentResourceModule();
    HRSRC found = FindResource(module, name, RT_DIALOG);
    if (!found) return std::nullopt;
    const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
    return ReadDialogTemplate(bytes, SizeofResource(module, found));
}

// Builds the dialog in a fixed order: font, base units, window, record, controls, WM_INITDIALOG,
// then showing. The window comes before its record, so the dialog procedure misses the creation
// messages. Each send can destroy the dialog, hence the checks after them; a null return means no
// dialog is left.
HWND CreateDialogFromTemplate(HINSTANCE instance, const DialogTemplate& dialog, int templateId, HWND owner,
                              DLGPROC proc, LPARAM param, bool modal) {
    (void)classesRegistered;
    EnsureStandardClasses();
    if (TakeCreationFailure()) return HWND();
    HFONT font = CreateTemplateFont(dialog);
    POINT base = FontBaseUnits(font);
    HWND hwnd = CreateDialogWindow(instance, dialog, owner, base);
    if (!hwnd) {
        // No record holds the font yet, so it has to be deleted here.
        if (font) DeleteObject(font);
        return HWND();
    }
    DialogRecord record;
    record.font = font;
    record.baseUnits = base;
    record.templateId = templateId;
    record.modal = modal;
    AddDialogRecord(hwnd, record);  // the dialog proc joins once the window exists, as WM_SETFONT is its first
    FindDialogRecord(hwnd)->proc = proc;
    // Controls get the system font when the template names none, while the dialog itself is sent
    // WM_SETFONT only for a font of its own.
    HFONT controlsFont = font ? font : HFONT(GetStockObject(SYSTEM_FONT).value);
    if (font) SendMessage(hwnd, WM_SETFONT, HandleParam(font), FALSE);
    if (!IsWindow(hwnd) || !CreateControls(hwnd, instance, dialog, base, controlsFont)) {
        // The dialog may already be gone, and the font is left alone because the record was given
        // it.
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
        return HWND();
    }
    HWND first = FirstTabStop(hwnd);
    LRESULT focusDefault = SendMessage(hwnd, WM_INITDIALOG, HandleParam(first), param);
    // Looked up again, because WM_INITDIALOG may have destroyed the dialog and its record.
    DialogRecord* live = FindDialogRecord(hwnd);
    if (live == nullptr) return HWND();  // destroyed inside WM_INITDIALOG
    // A nonzero answer accepts the default focus, recorded here for the first tab stop if it still
    // exists. Zero means the procedure chose the focus itself.
    if (focusDefault && first && IsWindow(first)) live->lastFocus = first;
    // A dialog ended inside WM_INITDIALOG stays hidden instead of flashing up.
    if ((dialog.style & WS_VISIBLE) && !live->ended) ShowWindow(hwnd, SW_SHOW);
    return hwnd;
}

}  // namespace vxp::user

using namespace vxp::user;

// The final false marks the dialog as modeless: the call returns with it still open, and the
// program's own loop serves it.
HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc, LPARAM initParam) {
    int templateId = 0;
    std::optional<vxp::DialogTemplate> dialog = LoadDialogTemplate(instance, templateName, templateId);
    if (!dialog) {
        SetLastError(1812);  // ERROR_RESOURCE_DATA_NOT_FOUND
        return HWND();
    }
    return CreateDialogFromTemplate(instance, *dialog, templateId, owner, dialogProc, initParam, false);
}

HWND CreateDialogIndirectParam(HINSTANCE instance, LPCDLGTEMPLATE dialogTemplate, HWND owner, DLGPROC dialogProc,
                               LPARAM initParam) {
    std::optional<vxp::DialogTemplate> dialog =
        vxp::ReadDialogTemplate(reinterpret_cast<const BYTE*>(dialogTemplate), kUnboundedTemplate);
    if (!dialog) return HWND();
    // A template from memory has no resource number, so its id is 0.
    return CreateDialogFromTemplate(instance, *dialog, 0, owner, dialogProc, initParam, false);
}

INT_PTR DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc, LPARAM initParam) {
    int templateId = 0;
    std::optional<vxp::DialogTemplate> dialog = LoadDialogTemplate(instance, templateName, templateId);
    // A template that wasn't found is passed on empty, and the run then returns -1 without
    // disabling the owner.
    return RunModalDialog(instance, dialog, templateId, owner, dialogProc, initParam);
}

INT_PTR DialogBoxIndirectParam(HINSTANCE instance, LPCDLGTEMPLATE dialogTemplate, HWND owner, DLGPROC dialogProc,
                               LPARAM initParam) {
    std::optional<vxp::DialogTemplate> dialog =
        vxp::ReadDialogTemplate(reinterpret_cast<const BYTE*>(dialogTemplate), kUnboundedTemplate);
    return RunModalDialog(instance, dialog, 0, owner, dialogProc, initParam);
}

// Works once the dialog has its record, so also inside WM_INITDIALOG, and returns FALSE for any
// other window. With base units of 6 by 13, a rectangle of 4 by 8 units at the origin becomes 6 by
// 13 pixels.
BOOL MapDialogRect(HWND dialog, LPRECT rect) {
    DialogRecord* record = FindDialogRecord(dialog);
    if (record == nullptr || rect == nullptr) return FALSE;
    *rect = ToPixels(*rect, record->baseUnits);
    return TRUE;
}
