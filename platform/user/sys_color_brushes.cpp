// The system colour brushes: created once and shared; marked as stock so a
// caller's DeleteObject leaves them alone, as on the system.
#include <array>

#include "platform/gdi/gdi_object.h"
#include "vxplatform.h"

HBRUSH GetSysColorBrush(int index) {
    static std::array<HBRUSH, COLOR_COUNT> brushes{};
    if (index < 0 || index >= COLOR_COUNT) return HBRUSH();
    HBRUSH& brush = brushes[static_cast<size_t>(index)];
    if (!brush) {
        brush = CreateSolidBrush(GetSysColor(index));
        if (vxp::gdi::GdiObject* object = vxp::gdi::FindObject(brush)) object->stock = true;
    }
    return brush;
}

// The fill calls of the drawing layer find the system colour brushes here.
namespace {
const bool kFillBrushesKnown = (vxp::gdi::SetSystemColorBrushes(&GetSysColorBrush), true);
}  // namespace
