// Text sizes of an image build: the base text height and width from the
// font-size class and the image size, the title bands, the measuring of a
// text in a given font and the shrinking of a title until it fits.
#pragma once

#include "vxplatform.h"

class RBaseEntFields;

// Input of MeasureTextWidth.
struct TEXTMEASURE {
    int nHeight;
    int nWidth;
    BOOL bBold;
    BOOL bItalic;
    BOOL bUnderline;
    LPCSTR pszFace;
    LPCSTR pszText;
    int nPadX;  // capital X characters appended before measuring
};

namespace vx {

// The font set a title or label is fitted in.
enum FontSet { kMainTitleFont, kSubTitleFont, kLabelFont };

inline constexpr int kWeightBold = 800;
inline constexpr int kWeightNormal = 400;

// The weight of the label font: its own weight when set, else bold or normal.
int LabelFontWeight(const RBaseEntFields& chart);

// The chart's font: the width is passed on only in the 5000 space, else
// the font mapper chooses it.
HFONT CreateChartFont(const RBaseEntFields& chart, int nHeight, int nWidth, int nEscapement, int nOrientation,
                      int nWeight, BOOL bItalic, BOOL bUnderline, BOOL bStrikeOut, int nCharSet, int nOutPrecision,
                      int nClipPrecision, int nQuality, int nPitchAndFamily, LPCSTR pszFace);

// A title font of this group: no rotation, character precision, proof quality.
HFONT CreateTitleFont(const RBaseEntFields& chart, int nHeight, int nWidth, BOOL bBold, BOOL bItalic,
                      BOOL bUnderline, int nCharSet, LPCSTR pszFace);

// Sets the base text sizes, shadow depths, line widths and the image area
// (which also starts the plot rectangle) for an image of cx by cy pixels.
void ComputeTextHeights(RBaseEntFields& chart, int cx, int cy);

// Sets the title bands and moves the plot top and bottom clear of them.
void LayoutTitles(RBaseEntFields& chart);

// The fixed-font-size tables, by size-class index (an index beyond a
// table's last entry reads the last): the resolution divisor (export
// resolutions set, or a device's), the character-width multiplier without
// a target width, and the height factor of a target of unknown resolution.
float FixedFontDivisor(bool bExportDpi, int nIndex);
float FixedFontMultiplier(int nIndex);
float TargetFontFactor(int nIndex);

// Width of the text plus its appended X characters, logical units, measured
// on the chart's measuring DC; 0 for a height of 0 or less or a font too
// large to exist.
int MeasureTextWidth(const RBaseEntFields& chart, const TEXTMEASURE* pMeasure);

// Shrinks *pnHeight and *pnWidth until the text fits nAvailable, in the
// flags and face of the font set (20 steps at most after a first
// proportional one).
void FitTextToWidth(const RBaseEntFields& chart, int* pnHeight, int* pnWidth, int nAvailable, LPCSTR pszText,
                    int nPadX, int nFontSet);

}  // namespace vx
