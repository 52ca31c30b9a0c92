// Where the Polar Graph's degree labels go and what they read: the
// zero-angle offset in one turn, the text alignment at the rim by the
// label's direction, and the number an angle of the degree loop shows.
#pragma once

#include "vxplatform.h"

namespace vx {

// The host's zero-angle offset (any int) as degrees in 0 .. 360.
double ReducedZeroAngle(int nOffset);

struct DegreeLabelPlace {
    UINT align;  // TA_ flags
    int raise;   // logical units the rim point moves up
};

// The label of loop angle a (degrees) with offset z (0 .. 360): below the
// rim point in the upper half, left of it in the left half, centred at
// the top and bottom, and raised by half the label height at the right
// and the left.
DegreeLabelPlace PlaceDegreeLabel(double z, double a, int nLabelHeight);

// The whole degrees of loop angle a, unsigned, a full turn reading 0.
int DegreeLabelNumber(double a);

}  // namespace vx
