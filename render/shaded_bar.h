// The rule the shaded bars of every plotting routine share.
#pragma once

class RBaseEntFields;

namespace vx {

// The narrowest bar that is shaded (0: none is): a large target image may
// set its own.
int ShadingThreshold(const RBaseEntFields& chart);

}  // namespace vx
