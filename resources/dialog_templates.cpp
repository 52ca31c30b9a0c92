#include "resources/dialog_templates.h"

#include "platform/user/dialog_template.h"

namespace vx {

void RegisterLibraryDialogs(HINSTANCE module) {
    vxp::DialogTemplate maximize;
    maximize.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT;
    maximize.cx = 187;
    maximize.cy = 94;
    maximize.caption = "Click Here or Press 'Esc' to Return";
    maximize.pointSize = 8;
    maximize.face = "MS Sans Serif";
    vxp::RegisterDialogTemplate(module, kMaximizeDialogTemplate, maximize);
}

}  // namespace vx
