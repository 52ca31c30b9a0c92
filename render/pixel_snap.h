// Snapping of logical coordinates in the scaled 5000 space to device-pixel
// boundaries, so that markers and frames replayed at the image's pixel size
// do not straddle two pixels.  Unscaled images are never touched.
#pragma once

#include "vxplatform.h"

class RBaseEntFields;

namespace vx {

// Logical units per device pixel of the current image.
float UnitsPerPixelX(const RBaseEntFields& chart);
float UnitsPerPixelY(const RBaseEntFields& chart);

// The fractional part of v / units, negative for negative v.
float FractionalPixel(int v, float units);

// Moves a marker centre right and down until it lies within 0.2 pixel of a
// pixel boundary, at most 1.8 pixels' worth of units; only scaled images.
void SnapCentreToPixels(const RBaseEntFields& chart, int* pnX, int* pnY);

// Grows a marker's half sizes, keeping the aspect, until one of them lies
// just above a pixel boundary (5000 space only).
void SnapSizeToPixels(const RBaseEntFields& chart, int* pnHalfWidth, int* pnHalfHeight);

// Moves x to the nearest position just above a pixel boundary, looking left
// first at each distance (5000 space, images at least 550 pixels wide).
void SnapXToPixel(const RBaseEntFields& chart, int* pnX);

// Shrinks each edge inward by less than a pixel onto a boundary (5000 space).
void SnapRectToPixels(const RBaseEntFields& chart, RECT* prc);

// Moves a point right, then down, onto pixel boundaries as SnapRectToPixels
// moves a left and top edge: the image builds pass the top-left corner of
// the plot and axis rectangles (5000 space).
void SnapPointToPixels(const RBaseEntFields& chart, POINT* ppt);

}  // namespace vx
