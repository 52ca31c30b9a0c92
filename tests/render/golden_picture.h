// Compares a recorded picture with its golden copy in tests/golden/
// (rewrite the copies with VX_UPDATE_GOLDEN=1).
#pragma once

#include <string>

#include "vxplatform.h"

namespace vxtest {

// Plays hMeta onto a white width x height bitmap and writes it as a PNG.
bool WritePlayback(HMETAFILE hMeta, int width, int height, const std::string& file);

// Plays hMeta onto a white width x height bitmap, writes it as NAME.png in
// the working folder and expects it to match tests/golden/NAME.png: at
// most 1% of the pixels may differ by more than a small channel step.
void CompareWithGolden(HMETAFILE hMeta, int width, int height, const std::string& name);

}  // namespace vxtest
