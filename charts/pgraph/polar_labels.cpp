/*
 * Pure arithmetic without shared state; placing a label corrects by one turn at most, so it needs
 * the offset already reduced.
 */
#include "charts/pgraph/polar_labels.h"

#include <cmath>
#include <cstdlib>

namespace vx {

double ReducedZeroAngle(int nOffset) {
    const double z = std::fmod(double(nOffset), 360.0);
    // fmod keeps the sign of nOffset: -450 leaves -90, which becomes 270.
    return z < 0.0 ? z + 360.0 : z;
}

DegreeLabelPlace PlaceDegreeLabel(double z, double a, int nLabelHeight) {
    int d = int(z + a);
    // Truncated to whole degrees: z 270 and a 180.5 give 450, then 90, a centred label.
    if (d > 360) d -= 360;
    if (d < 0) d += 360;
    UINT align = d > 0 && d < 180 ? TA_BOTTOM : TA_TOP;
    if (d == 90 || d == 270) align |= TA_CENTER;
    else align |= d > 90 && d < 270 ? TA_RIGHT : TA_LEFT;
    return {align, d == 0 || d == 180 ? nLabelHeight / 2 : 0};
}

int DegreeLabelNumber(double a) {
    const int n = int(a);
    return n == 360 || n == -360 ? 0 : std::abs(n);
}

}  // namespace vx
