// A font face setting of the chart: a face name, optionally followed by "|"
// and a decimal character-set number; without the suffix the chart's
// character set applies.
#pragma once

#include "platform/afx/cstring.h"

namespace vx {

struct FaceAndCharSet {
    CString face;
    UINT charSet;
};

// The text before the first "|" and the number after it; a setting without
// "|" is all face and takes nChartCharSet.
FaceAndCharSet SplitFaceSetting(const CString& setting, int nChartCharSet);
// The face with the suffix only where it says something: a face that is not
// empty, of a character set other than the chart's, at most 255.
CString JoinFaceSetting(const CString& face, UINT nCharSet, int nChartCharSet);

}  // namespace vx
