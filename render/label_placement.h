// Placement of labels clear of each other: every label's rectangle is
// tested against the rectangles already taken in the image being built
// (RBaseEntFields::m_aOccupiedRects) and, once placed, joins them.
#pragma once

#include "vxplatform.h"

class RBaseEntFields;

namespace vx {

// Starts a layout pass: the list holds only the four bands around the plot.
void ResetOccupiedRects(RBaseEntFields& chart);

// Places a W x H label at a corner of the anchor (x, y) offset by (dx, dy),
// or at *prc as given in modes 1 and 2.  FALSE: the label is not to be
// drawn and nothing was added.
BOOL PlaceLabelRect(RBaseEntFields& chart, int nHeight, int nReserved, RECT* prc, int x, int y, int dx, int dy,
                    int nWidth, int nMode);

// Places a W x H label at the chart's candidate angles around (x, y) at
// distance (dx, dy), moving further out step by step when all collide;
// the rectangle must also stay between the two vertical limits.
BOOL PlaceLabelAtAngle(RBaseEntFields& chart, int nHeight, int nReserved, RECT* prc, int x, int y, int dx, int dy,
                       int nWidth, int nMode, int nTopLimit, int nBottomLimit);

// Replaces the first '.' of the text by the regional decimal separator.
void ApplyDecimalSeparator(const RBaseEntFields& chart, char* pszText);

}  // namespace vx
