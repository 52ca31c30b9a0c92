// The common part of every chart kind's legend: the widths of an entry and
// the legend drawn as columns beside the plot, as a block of rows above or
// below it, or in one-line rows, each entry with its text and hot spot.
// The drawing operations are RBaseEnt's base virtuals (legend_base.cpp).
#pragma once

#include <string>
#include <string_view>

#include "platform/afx/cstring.h"
#include "vxplatform.h"

class NCLabelArray;
class RBaseEntFields;

namespace vx {

inline constexpr int kLegendTop = 0;     // VXLL_TOP
inline constexpr int kLegendBottom = 1;  // VXLL_BOTTOM
inline constexpr int kLegendLeft = 2;    // VXLL_LEFT
inline constexpr int kLegendRight = 3;   // VXLL_RIGHT
inline constexpr int kNoLegendSymbol = 900;
inline constexpr int kFirstExtraLegendId = 10000;
// Texts are cut to the length of the legend's work buffer.
inline constexpr int kLegendTextLimit = 127;

// A legend text as the legend shows it: cut to kLegendTextLimit.
CString CutLegendText(const CString& text);
std::string_view CutLegendText(std::string_view text);

// Width of a text with padX capital X characters appended, in the legend
// font (the label face and its bold, italic and underline settings).
int LegendTextWidth(const RBaseEntFields& chart, const CString& text, int padX);

// How far a legend moves in from its side for a legend offset of
// `percent` (VXP_nLEFTMARGINPERCENT and its kin).
int LegendOffset(const RBaseEntFields& chart, int percent);

// Width of the symbol part of a legend entry with sample code nSymbol, in
// legend text widths w; bMarker: a marker is drawn on a line sample.
int LegendSymbolWidth(const RBaseEntFields& chart, int nSymbol, BOOL bMarker);

// The width of the widest subset label in the legend (or, bDataTableFont,
// the data-table) text size, or with bReturnIndex its index, which is also
// left in m_nWidestSubsetLabel.  bShownOnly: only the subsets of a
// non-empty legend subset list.  0 for a text size of 0 or without a
// measuring DC.
int GetWidestSubsetLabel(RBaseEntFields& chart, BOOL bDataTableFont, BOOL bReturnIndex, BOOL bShownOnly);

// The width of the widest point label in the point-label size (each text
// with one blank appended), or with bReturnIndex its cached index.  Labels
// of several lines are measured line by line when the X labels run
// horizontally in lines; the cached label's first three lines only, its
// widest line kept in m_strWidestPointLabelLine.  A sample text is
// measured instead of the labels when set.
int GetWidestPointLabel(RBaseEntFields& chart, BOOL bReturnIndex);

// The text an X axis shows for point label i: the label, or the point's
// number where it reads empty, as a dense Graph's labels do until the host
// writes them (they are presized empty).  Valid while the list and
// `scratch` are.
std::string_view AxisPointLabel(const NCLabelArray& labels, int i, std::string& scratch);

// The layout limits of the legends that lay themselves out (the pie's and
// the 3D chart's): records of the 300-entry table, the row and column
// tables, the most rows and columns, the least width of a side column in
// text widths, the shrink step of a side legend's text, and the widths an
// entry starts from before it is measured.
inline constexpr int kLegendEntryRecords = 299;
inline constexpr int kLegendRowTable = 180;
inline constexpr int kLegendColumnTable = 30;
inline constexpr int kMostLegendRows = 40;
inline constexpr int kMostLegendColumns = 10;
inline constexpr int kLeastLegendColumnChars = 12;
inline constexpr float kLegendShrinkStep = 0.9f;
inline constexpr int kLegendSymbolWidthPreset = 50, kLegendTextWidthPreset = 150;
inline constexpr int kRowLegendStyle = 1;

inline bool LegendAtTopOrBottom(int location) { return location == kLegendTop || location == kLegendBottom; }

// The filled entries flowed into one-line rows across `width`: an entry
// that would reach the width less a text width starts a new row.  Fills
// m_anLegendRowItems (zeroed before) and gives the rows used.
int FlowLegendRows(RBaseEntFields& chart, int width);

// Spreads `entries` over `lines` lines of at most `capacity`: the first
// takes ceil(entries / lines), each next the previous count or what is
// left.  The lines used.
int DistributeLegendLines(int entries, int lines, int* counts, int capacity);

// Every how many bands a colour scale labels: 1 while the labels' `need`
// fits the `length` along the scale, else the least step of 2 to 49 that
// brings it below; 1 when none does.
int ColorScaleLabelStep(long long need, long long length);

// A contour range text "lower to upper" split at its join; a text without
// the join is a lower bound alone.
struct RangeBounds {
    CString lower, upper;
};
RangeBounds SplitRangeText(const CString& text);
inline constexpr char kRangeJoin[] = " to ";

}  // namespace vx
