// Line breaking of a word-wrapped table's text.  The layout counts the
// lines and the drawing writes them, so both go through this one routine
// with the same measure and width and always break identically.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace vx {

// One line of the text: its characters are text.substr(start, length).
struct TextLine {
    int start;
    int length;
};

// Width of a piece of text in the table's font, logical units.
using TextWidthFn = std::function<int(std::string_view)>;

// Breaks the text into lines narrower than `available`: at the last blank
// that still fits, at new-line characters, and inside a word that is wider
// than the line on its own (at least one character per line, so every
// character but the separators is kept).  A blank or new line at a break
// belongs to no line.  The last line is always there (empty for an empty
// text or one that ends in a new line), so the line count is the number of
// rows the text takes.
std::vector<TextLine> WrapTableText(std::string_view text, int available, const TextWidthFn& width);

}  // namespace vx
