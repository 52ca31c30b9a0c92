// Compares a written PNG, or a text, with its golden copy in tests/golden/
// (rewrite the copies with VX_UPDATE_GOLDEN=1); the platform's and the
// library's picture and layout tests share it.
#pragma once

#include <string>

namespace vxtest {

// Expects the file `written` (a width x height PNG in the working folder)
// to match tests/golden/ under the same name: at most 1% of the pixels may
// differ by more than a small channel step (text hinting, rounding).
void ExpectMatchesGolden(const std::string& written, int width, int height);

// Expects `text` to equal tests/golden/NAME, line for line.
void ExpectMatchesGoldenText(const std::string& text, const std::string& name);

}  // namespace vxtest
