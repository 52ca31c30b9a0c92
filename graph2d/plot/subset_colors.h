// The colour each subset of one shown axis is drawn in.
#pragma once

#include <vector>

#include "vxplatform.h"

class BaseGrph;
class NCUIntArray;

namespace vx {

// A monochrome style draws every subset in one ink, black (white on black),
// when the subsets differ by their type (oneInk), else in the grey shades in
// turn; a colour style in the subsets' own colours.
std::vector<COLORREF> SubsetColors(BaseGrph& g, const NCUIntArray& subsets, bool oneInk);

}  // namespace vx
