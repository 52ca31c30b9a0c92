#include "platform/user/window_class.h"

#include <strings.h>

#include <algorithm>

namespace vxp::user {
namespace {

// Class atoms share the range of registered names on the system.
constexpr ATOM kFirstClassAtom = 0xC000;

std::vector<std::unique_ptr<WindowClass>>& Classes() {
    static std::vector<std::unique_ptr<WindowClass>> classes;
    return classes;
}

bool NameMatches(const WindowClass& cls, LPCSTR nameOrAtom) {
    if (IS_INTRESOURCE(nameOrAtom)) return cls.atom == LOWORD(reinterpret_cast<ULONG_PTR>(nameOrAtom));
    return strcasecmp(cls.name.c_str(), nameOrAtom) == 0;
}

ATOM NextAtom() {
    ATOM atom = kFirstClassAtom;
    for (const auto& cls : Classes()) atom = std::max<ATOM>(atom, ATOM(cls->atom + 1));
    return atom;
}

bool ValidClassName(LPCSTR name) { return name != nullptr && (IS_INTRESOURCE(name) || name[0] != '\0'); }

ATOM Register(const WNDCLASSEX& wc, bool system) {
    if (!ValidClassName(wc.lpszClassName) || IS_INTRESOURCE(wc.lpszClassName) || wc.lpfnWndProc == nullptr ||
        wc.cbClsExtra < 0 || wc.cbWndExtra < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    for (const auto& cls : Classes()) {
        if (NameMatches(*cls, wc.lpszClassName) && (cls->instance == wc.hInstance || cls->system || system)) {
            SetLastError(1410);  // ERROR_CLASS_ALREADY_EXISTS
            return 0;
        }
    }
    auto cls = std::make_unique<WindowClass>();
    cls->name = wc.lpszClassName;
    cls->atom = NextAtom();
    cls->style = wc.style;
    cls->proc = wc.lpfnWndProc;
    cls->classExtra = wc.cbClsExtra;
    cls->windowExtra = wc.cbWndExtra;
    cls->instance = wc.hInstance;
    cls->icon = wc.hIcon;
    cls->smallIcon = wc.hIconSm;
    cls->cursor = wc.hCursor;
    cls->background = wc.hbrBackground;
    if (wc.lpszMenuName != nullptr) cls->menuName = ResourceNameText(wc.lpszMenuName);
    cls->system = system || (wc.style & CS_GLOBALCLASS) != 0;
    ATOM atom = cls->atom;
    Classes().push_back(std::move(cls));
    return atom;
}

WNDCLASSEX ToClassEx(const WNDCLASS& wc) {
    WNDCLASSEX ex{};
    ex.cbSize = sizeof(ex);
    ex.style = wc.style;
    ex.lpfnWndProc = wc.lpfnWndProc;
    ex.cbClsExtra = wc.cbClsExtra;
    ex.cbWndExtra = wc.cbWndExtra;
    ex.hInstance = wc.hInstance;
    ex.hIcon = wc.hIcon;
    ex.hCursor = wc.hCursor;
    ex.hbrBackground = wc.hbrBackground;
    ex.lpszMenuName = wc.lpszMenuName;
    ex.lpszClassName = wc.lpszClassName;
    return ex;
}

}  // namespace

std::string ResourceNameText(LPCSTR nameOrId) {
    if (IS_INTRESOURCE(nameOrId)) return "#" + std::to_string(LOWORD(reinterpret_cast<ULONG_PTR>(nameOrId)));
    return nameOrId;
}

WindowClass* FindClass(LPCSTR nameOrAtom, HINSTANCE instance) {
    if (!ValidClassName(nameOrAtom)) return nullptr;
    WindowClass* global = nullptr;
    WindowClass* any = nullptr;
    int sameName = 0;
    for (const auto& cls : Classes()) {
        if (!NameMatches(*cls, nameOrAtom)) continue;
        if (cls->instance == instance && !cls->system) return cls.get();
        if (cls->system) global = cls.get();
        any = cls.get();
        ++sameName;
    }
    if (global != nullptr) return global;
    return sameName == 1 ? any : nullptr;
}

ATOM RegisterSystemClass(const WNDCLASSEX& wc) { return Register(wc, true); }

}  // namespace vxp::user

using vxp::user::FindClass;
using vxp::user::WindowClass;

ATOM RegisterClass(const WNDCLASS* wc) {
    if (wc == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return vxp::user::Register(vxp::user::ToClassEx(*wc), false);
}

ATOM RegisterClassEx(const WNDCLASSEX* wc) {
    if (wc == nullptr || wc->cbSize != sizeof(WNDCLASSEX)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return vxp::user::Register(*wc, false);
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE instance) {
    auto& classes = vxp::user::Classes();
    auto it = std::find_if(classes.begin(), classes.end(), [&](const auto& cls) {
        return vxp::user::NameMatches(*cls, className) && cls->instance == instance;
    });
    if (it == classes.end()) {
        SetLastError(1411);  // ERROR_CLASS_DOES_NOT_EXIST
        return FALSE;
    }
    if ((*it)->windowCount > 0) {
        SetLastError(1412);  // ERROR_CLASS_HAS_WINDOWS
        return FALSE;
    }
    classes.erase(it);
    return TRUE;
}

BOOL GetClassInfoEx(HINSTANCE instance, LPCSTR className, WNDCLASSEX* wc) {
    WindowClass* cls = FindClass(className, instance);
    if (cls == nullptr || wc == nullptr) {
        SetLastError(1411);
        return FALSE;
    }
    wc->style = cls->style;
    wc->lpfnWndProc = cls->proc;
    wc->cbClsExtra = cls->classExtra;
    wc->cbWndExtra = cls->windowExtra;
    wc->hInstance = cls->instance;
    wc->hIcon = cls->icon;
    wc->hIconSm = cls->smallIcon;
    wc->hCursor = cls->cursor;
    wc->hbrBackground = cls->background;
    wc->lpszMenuName = cls->menuName.empty() ? nullptr : cls->menuName.c_str();
    wc->lpszClassName = cls->name.c_str();
    return TRUE;
}

BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* wc) {
    WNDCLASSEX ex{};
    ex.cbSize = sizeof(ex);
    if (wc == nullptr || !GetClassInfoEx(instance, className, &ex)) return FALSE;
    wc->style = ex.style;
    wc->lpfnWndProc = ex.lpfnWndProc;
    wc->cbClsExtra = ex.cbClsExtra;
    wc->cbWndExtra = ex.cbWndExtra;
    wc->hInstance = ex.hInstance;
    wc->hIcon = ex.hIcon;
    wc->hCursor = ex.hCursor;
    wc->hbrBackground = ex.hbrBackground;
    wc->lpszMenuName = ex.lpszMenuName;
    wc->lpszClassName = ex.lpszClassName;
    return TRUE;
}
