// A pointer annotation's text dragged over the plot: the press on its text
// starts the drag, every move writes the graph point under the mouse into
// the text as its position prefix and shows the chart rebuilt at once, and
// the release ends it.  The host hears nothing of it; the new place lives
// in the text alone.
#include <algorithm>
#include <string>

#include "frame/chart_guard.h"
#include "graph2d/annot/annotation_text.h"
#include "graph2d/annot/annotation_types.h"
#include "graph2d/interact/drag_overlay.h"
#include "graph2d/model/base_grph.h"
#include "vxgraphs.h"

namespace {

// A pointer placed against the right Y axis.
constexpr int kRightAxisPointer = 1000 + vx::kAnnotPointer;

// The shown position of the axis, the last one showing it; 0 when none does.
vx::ShownPos PositionShowing(const BaseGrph& g, int axis) {
    for (int k = g.m_aShownAxes.GetSize() - 1; k >= 0; --k)
        if (int(g.m_aShownAxes.GetAt(k)) == axis) return vx::ShownPos(k);
    return vx::ShownPos(0);
}

// x below low becomes low, else x at or beyond high becomes high.
int Clamped(int x, int low, int high) { return x < low ? low : x >= high ? high : x; }

// The mouse kept just inside the axis area at position pos, less a margin
// of text sizes, in client pixels.
POINT KeptInArea(const BaseGrph& g, const vx::ClientMap& map, vx::ShownPos pos, POINT mouse) {
    const RECT& area = g.m_arcAxisArea[pos];
    const int left = map.ToClientX(area.left + g.m_nTextWidth);
    const int top = map.ToClientY(area.top + g.m_nTextHeight);
    const int right = map.ToClientX(area.right - 2 * g.m_nTextWidth);
    const int bottom = map.ToClientY(area.bottom - g.m_nTextHeight / 8);
    return {Clamped(mouse.x, left - 1, right + 1), Clamped(mouse.y, top - 2, bottom + 1)};
}

}  // namespace

bool BaseGrph::BeginAnnotationDrag() {
    if (m_bAnnotDragging || !m_bAllowAnnotationDrag) return false;
    m_hsLastHit.nType = 0;
    HitTest(m_ptMouse.x, m_ptMouse.y);
    if (m_hsLastHit.nType != VXHS_ANNOTATION) return false;
    const int i = m_hsLastHit.nIndex1;
    const int type = int(m_anGraphAnnotType.GetAt(i));
    if (i < 0 || (type != vx::kAnnotPointer && type != kRightAxisPointer)) return false;
    std::string scratch;
    const std::string_view text = m_aszGraphAnnotText.LabelText(i, scratch);
    m_bAnnotDragRightY = type == kRightAxisPointer;
    m_bAnnotDragVertical =
        text.size() > 1 && text[0] == char(m_chSeparator) && vx::IsRotatedAnnotationCode(text[1]);
    m_bAnnotDragging = TRUE;
    m_nAnnotDragIndex = i;
    m_nAnnotDragAxis = int(m_aGraphAnnotationAxis.GetAt(i));
    ::SetCapture(WindowShowing());
    return true;
}

void BaseGrph::TrackAnnotationDrag() {
    const std::optional<vx::ClientMap> map = vx::ClientMapOf(*this);
    if (!map) return;
    POINT at = KeptInArea(*this, *map, PositionShowing(*this, m_nAnnotDragAxis), m_ptMouse);
    int axis = m_nAnnotDragAxis;
    double x = 0.0, y = 0.0;
    // Kept inside the area, the point always has values.
    ConvertPixelToGraph(&axis, &at.x, &at.y, &x, &y, m_bAnnotDragRightY, FALSE, FALSE);
    const int i = m_nAnnotDragIndex;
    if (i < m_aszGraphAnnotText.GetSize()) {
        const CString old = m_aszGraphAnnotText.GetAt(i);
        const std::string text =
            vx::DraggedAnnotationText(LPCSTR(old), char(m_chSeparator), m_bAnnotDragVertical, x, y);
        m_aszGraphAnnotText.SetAt(i, CString(text.c_str()));
    }
    if (vx::RebuildWithSettingsInUse(*this)) RepaintNow();
}

void BaseGrph::EndAnnotationDrag() {
    m_bAnnotDragging = FALSE;
    m_nAnnotDragIndex = 0;
    if (::GetCapture() == WindowShowing()) ::ReleaseCapture();
}
