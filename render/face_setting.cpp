/*
 * Splits and joins settings at the bar; a face in the chart's own character set gets no suffix
 * when joined.
 */
#include "render/face_setting.h"

#include <cstdlib>

namespace vx {
namespace {

constexpr UINT kLargestCharSet = 255;

}  // namespace

FaceAndCharSet SplitFaceSetting(const CString& setting, int nChartCharSet) {
    const int bar = setting.Find('|');
    if (bar < 0) return {setting, UINT(nChartCharSet)};
    const CString number = setting.Mid(bar + 1);
    // Without digits after the bar strtol gives 0, so "Face|" yields character set 0, not
    // nChartCharSet.
    return {setting.Left(bar), UINT(std::strtol(number, nullptr, 10))};
}

CString JoinFaceSetting(const CString& face, UINT nCharSet, int nChartCharSet) {
    if (face.IsEmpty() || nCharSet == UINT(nChartCharSet) || nCharSet > kLargestCharSet) return face;
    CString setting;
    setting.Format("%s|%u", static_cast<LPCSTR>(face), nCharSet);
    return setting;
}

}  // namespace vx
