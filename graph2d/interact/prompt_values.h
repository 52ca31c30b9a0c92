// What the data cursor's prompt and the prompt text of a point share: the
// texts of numbers and dates as the prompts print them, and the data and
// axes of a subset.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "graph2d/model/base_grph.h"

namespace vx::prompt {

// The value in the number format, cut to 25 characters, with the regional
// decimal separator.
std::string NumberText(const BaseGrph& g, double v);
// The serial date as a date text (its number when it names no date).
std::string DateText(const BaseGrph& g, double v);
// The regional list separator with its blank.
std::string ListSeparator(const BaseGrph& g);
// v in the units of the axis labels: divided by 10 to the exponent unless
// the exponent already scaled the data.
double ShownInLabelUnits(const BaseGrph& g, double v, int nExponent);
// The X and Y values of data cell i (0 outside the arrays).
double XCell(const BaseGrph& g, size_t i);
double YCell(const BaseGrph& g, size_t i);
// The X text, the Y text or both joined by the list separator, by the
// prompt style (1 X, 2 Y, 3 both).
std::string ByPromptStyle(const BaseGrph& g, const std::string& x, const std::string& y);
// The data cursor's prompt of m_dCursorX and m_dCursorY by the prompt
// style, the X as a date text when dateX, and eight blanks after it that
// cover a longer text drawn before.
std::string CursorPromptText(const BaseGrph& g, bool dateX);
// The prompts' font: two thirds of a menu line high, times the prompt text
// scale (in single precision), in the label face at weight 0, string
// precision, proof quality, of the roman family.  The caller deletes it.
HFONT CreatePromptFont(const BaseGrph& g);
// The prompt text at the window's top left in the prompt font, in the
// colours and background mode hDC has.
void DrawPrompt(const BaseGrph& g, HDC hDC, const std::string& text);
// The first shown position whose subsets include s.
std::optional<ShownPos> PositionHolding(const BaseGrph& g, int s);

}  // namespace vx::prompt
