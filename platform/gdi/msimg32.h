// GradientFill and AlphaBlend are served as the entries of the built-in
// "msimg32.dll" module as well as called directly.
#pragma once

namespace vxp::gdi {

// Adds the entries to the module; later calls do nothing.
void RegisterMsimg32Entries();

}  // namespace vxp::gdi
