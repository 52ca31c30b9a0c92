// Registered window classes: the class record windows are created from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "vxplatform.h"

namespace vxp::user {

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int classExtra = 0;
    int windowExtra = 0;
    HINSTANCE instance;
    HICON icon;
    HICON smallIcon;
    HCURSOR cursor;
    HBRUSH background;
    std::string menuName;  // empty, or "#n" for an integer resource
    bool system = false;   // registered by the layer itself, found from any module
    int windowCount = 0;   // live windows of the class; unregistering waits for 0
};

// The class a window would be created from: the module's own class, else
// one registered by the layer or as global, else the only class of that name.
WindowClass* FindClass(LPCSTR nameOrAtom, HINSTANCE instance);
// Registers a class of the layer's own (the standard controls).
ATOM RegisterSystemClass(const WNDCLASSEX& wc);
// Turns an atom or string resource name into text ("#123" for an integer).
std::string ResourceNameText(LPCSTR nameOrId);

}  // namespace vxp::user
