#include "platform/afx/wnd/wait_cursor.h"

namespace vxp::afx {
namespace {
struct WaitState {
    int count = 0;
    HCURSOR before;  // the cursor the first wait replaced
};
WaitState& State() {
    static WaitState state;
    return state;
}
}  // namespace

void DoWaitCursor(int nCode) {
    WaitState& state = State();
    HCURSOR wait = LoadCursor(HINSTANCE(), IDC_WAIT);
    if (nCode > 0) {
        if (state.count++ == 0) state.before = SetCursor(wait);
        else SetCursor(wait);
    } else if (nCode < 0) {
        if (state.count == 0) return;
        if (--state.count == 0) SetCursor(state.before);
    } else if (state.count > 0) {
        SetCursor(wait);
    }
}

}  // namespace vxp::afx

void CCmdTarget::BeginWaitCursor() { vxp::afx::DoWaitCursor(1); }
void CCmdTarget::EndWaitCursor() { vxp::afx::DoWaitCursor(-1); }
void CCmdTarget::RestoreWaitCursor() { vxp::afx::DoWaitCursor(0); }

CWaitCursor::CWaitCursor() { vxp::afx::DoWaitCursor(1); }
CWaitCursor::~CWaitCursor() { vxp::afx::DoWaitCursor(-1); }
void CWaitCursor::Restore() { vxp::afx::DoWaitCursor(0); }
