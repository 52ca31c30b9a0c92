// The areas of graph annotation symbols, line points and reserved
// rectangles, taken before any annotation text is placed, so that texts
// placed with a collision test keep clear of every annotation's mark.
#include <optional>

#include "graph2d/annot/annotation_position.h"
#include "graph2d/annot/annotation_types.h"
#include "graph2d/model/base_grph.h"
#include "render/label_placement.h"

void BaseGrph::ReserveGraphAnnotationAreas() {
    if (m_aszGraphAnnotText.GetSize() == 0) return;
    const int height = int(float(m_nTextHeight) * float(m_nGraphAnnotTextSize) / 100.0f);
    const vx::AnnotationPlacer placer(*this);
    POINT first{0, 0}, second{100, 100};
    for (int k = 0; k < m_aShownAxes.GetSize(); ++k) {
        vx::ForEachAnnotationAt(*this, k, [&](const vx::PositionedAnnotation& a) {
            const int type = a.type.nType;
            const double x = vx::AnnotationX(*this, m_adGraphAnnotX.GetAt(a.i)), y = m_adGraphAnnotY.GetAt(a.i);
            if (!vx::AnnotationInView(*this, a.axes, type, x, y, true)) return;
            const std::optional<POINT> placed = placer.Place(a.axes, x, y);
            if (!placed) return;
            if (type == vx::kAnnotTopLeft) first = *placed;
            if (type == vx::kAnnotBottomRight) second = *placed;
            const std::pair<int, int> half = vx::ReservedHalfSizes(*this, type);
            const POINT at =
                m_nGraphAnnotSetting ? vx::TipAlignedPoint(type, *placed, half.first, half.second) : *placed;
            std::optional<RECT> rc = vx::ReservedAnnotationRect(type, at, half, first, second);
            if (rc) vx::PlaceLabelRect(*this, height, 0, &*rc, 0, 0, 0, 0, 0, 1);
        });
    }
}
