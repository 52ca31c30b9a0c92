// Where the annotations of the 2D graphs stand: the axis side an annotation
// belongs to at one shown axis position, whether its values are in view,
// and its logical point.
#pragma once

#include <optional>

#include "graph2d/annot/annotation_types.h"
#include "graph2d/model/base_grph.h"
#include "graph2d/plot/polar_position.h"

namespace vx {

// The ranges and scales of one side of a shown axis position.
struct AnnotationAxes {
    ShownPos pos{};
    double xMin = 0.0, xMax = 0.0, xScale = 1.0;
    bool xLog = false;
    double yMin = 0.0, yMax = 0.0, yScale = 1.0;
    bool yLog = false;
};

// The left or right side of position nPos; none when the image has no
// such side there.
std::optional<AnnotationAxes> AnnotationAxesAt(const BaseGrph& g, int nPos, bool bRightAxis);

// Whether v lies in [min, max] (on a logarithmic axis its logarithm, and
// never for 0 or below); bStrict leaves the limits out.
bool AnnotationValueInView(double v, double min, double max, bool bLog, bool bStrict);

// Whether an annotation of this type at (x, y) is in view: always on the
// Polar Graph and for the types above the pointer, else both values.
bool AnnotationInView(const BaseGrph& g, const AnnotationAxes& a, int nType, double x, double y, bool bStrict);

// The X of an annotation as the axes count it: the Graph's points from the
// first one in view.
double AnnotationX(const BaseGrph& g, double x);

// One graph annotation that belongs to a shown axis position: its number,
// its type read and the side of the position it stands on.
struct PositionedAnnotation {
    int i;
    AnnotationType type;
    const AnnotationAxes& axes;
};

// Calls visit(PositionedAnnotation) for every graph annotation of the axis
// at position nPos that is not hidden and whose side exists there, in order.
template <class Visit>
void ForEachAnnotationAt(const BaseGrph& g, int nPos, Visit&& visit) {
    const UINT axis = g.m_aShownAxes.GetAt(nPos);
    const std::optional<AnnotationAxes> sides[2] = {AnnotationAxesAt(g, nPos, false), AnnotationAxesAt(g, nPos, true)};
    const int count = g.m_adGraphAnnotX.GetSize();
    for (int i = 0; i < count; ++i) {
        if (g.m_aGraphAnnotationAxis.GetAt(i) != axis) continue;
        const AnnotationType type = DecodeAnnotationType(int(g.m_anGraphAnnotType.GetAt(i)));
        const std::optional<AnnotationAxes>& side = sides[type.bRightAxis ? 1 : 0];
        if (type.bHidden || !side) continue;
        visit(PositionedAnnotation{i, type, *side});
    }
}

// Places annotation values on the image, clamped and truncated.
class AnnotationPlacer {
public:
    explicit AnnotationPlacer(const BaseGrph& g);
    // None when a value has no place (a logarithm of 0 or below).
    std::optional<POINT> Place(const AnnotationAxes& a, double x, double y) const;
    // The unrotated cartesian place, clamped to +-31000, whatever the chart.
    POINT PlaceUpright(const AnnotationAxes& a, double x, double y) const;
    bool Polar() const { return polar_; }

private:
    const BaseGrph& g_;
    const PolarFrame frame_;
    const bool polar_;
};

}  // namespace vx
