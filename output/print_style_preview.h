// The printing style (colour, monochrome, monochrome with symbols) tried
// on the chart itself while the print dialog is open: the style it
// replaced is kept in RBaseEnt::m_nPrintSavedStyle (-1: none) until a
// cancel or the end of the print job puts it back.
#pragma once

#include "frame/rbase_ent.h"

namespace vx {

// Writes nStyle into the set in use, keeping the style it replaces unless
// one is kept already; the chart is rebuilt and repainted.
void PreviewPrintStyle(RBaseEnt& chart, int nStyle);

// Puts a kept style back into the set in use and reinitializes; false,
// doing nothing, when no style is kept.  The kept style is forgotten.
bool RestorePrintStyle(RBaseEnt& chart);

// The display image rebuilt and the window showing the chart repainted.
void RedrawAfterPrintStyle(RBaseEnt& chart);

}  // namespace vx
