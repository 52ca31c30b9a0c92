// The width rule the bars and the high-low elements of a point share: the
// nominal half width from the bar width, and on an on-screen image the
// fixed pixel width or a smallest one of 1.2 pixels.
#pragma once

class BaseGrph;

namespace vx {

// An image shown on screen, measured in pixels: the chart has a window or
// a logical width below 2500.
bool BuildsOnScreenImage(const BaseGrph& g);

// The Graph holds m_dBarWidth to 0.25..1.5 and stores it back; 0 takes
// the automatic width.  Other charts take the default bar width for 0.
double NominalBarHalfWidth(BaseGrph& g);

// On an on-screen image the fixed bar width of m_nBarPlotSetting pixels
// (widened for a target size), else at least 1.2 pixels; elsewhere half.
double OnScreenBarHalfWidth(const BaseGrph& g, double half);

}  // namespace vx
