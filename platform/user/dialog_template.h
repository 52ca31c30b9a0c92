// Dialog templates as records: what a template holds, written to and read
// from the resource bytes the dialog manager creates dialogs from.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "vxplatform.h"

namespace vxp {

struct DialogControlTemplate {
    std::string className;  // "BUTTON", "EDIT", ... or a registered class
    std::string text;
    WORD id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;  // dialog units
};

struct DialogTemplate {
    DWORD style = 0;
    DWORD exStyle = 0;
    short x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    std::string className;               // empty: the dialog class
    std::string caption;
    WORD pointSize = 0;  // with DS_SETFONT
    std::string face;
    std::vector<DialogControlTemplate> controls;  // in tab order
};

// The DLGTEMPLATE bytes of a template (predefined classes as their codes).
VXPLATFORM_API std::vector<BYTE> DialogTemplateBytes(const DialogTemplate& dialog);
// Reads template bytes, never past size; none when they are cut short.
VXPLATFORM_API std::optional<DialogTemplate> ReadDialogTemplate(const BYTE* data, size_t size);
// Registers a template as RT_DIALOG resource `id` of the module.
VXPLATFORM_API BOOL RegisterDialogTemplate(HINSTANCE module, WORD id, const DialogTemplate& dialog);

}  // namespace vxp
