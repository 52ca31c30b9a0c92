// One line of the string table to the debugger for each failure, while the
// host has debug output switched on.
#include <string>

#include "frame/library_state.h"
#include "platform/afx/afx.h"
#include "resources/string_table.h"
#include "vxgraphs.h"

namespace {

// The texts travel through a 255-byte buffer: 254 characters and the terminator.
constexpr size_t kDebugTextMax = 254;

}  // namespace

VX_EXTERN_C VXGRAPHS_API void VXDebugOutput(UINT nMessageId) {
    if (!dllDebugOutput) return;
    try {
        std::string text = vx::LoadResourceText(nMessageId);
        if (text.size() > kDebugTextMax) text.resize(kDebugTextMax);
        OutputDebugString(text.c_str());
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
}
