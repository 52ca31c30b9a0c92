// The rules by which an axis's tick intervals are chosen and its labels
// formatted.  Intervals are stored times 100 (a stored 100 is one data
// unit); every "equal to" below is an exact comparison of stored values,
// so the steps land on 1, 2, 2.5 and 5 x 10^n (or on fractions with
// power-of-two denominators) and stay there.
#pragma once

#include <array>

namespace vx::ticks {

struct Intervals {
    double major;
    double minor;
};

// 1 or 5 x 10^n data units nearest to a tenth of span x factor: the factor
// 10 gives 5 to 25 major intervals over the span, 50 about a fifth as many.
// The minor interval is a fifth of the major one.
Intervals StartIntervals(double span, double factor);

// Bends a major interval towards a fraction with a power-of-two
// denominator (0.2 to 1/4, 0.05 to 1/16), for labels printed as fractions.
Intervals FractionIntervals(Intervals intervals);

// The next wider and the next narrower interval.  `fractions` keeps the
// power-of-two fractions; `pixelSpace` is an image drawn in pixels (its
// logical width is its pixel width).
Intervals Widened(double major, bool fractions, bool pixelSpace);
Intervals Narrowed(double major, bool fractions);

// Decimals of a label step up to its last non-zero digit of seven, 0 to 7.
// The labels of the stored interval `major` print major x labelScale / 100;
// with fractions a step below one data unit keeps at least three decimals.
int LabelDecimals(double major, double labelScale, bool fractions);

// "%.nf", or "%03.nf" with zero padding; n is bounded to 0..9.
std::array<char, 16> LabelFormat(int decimals, bool zeroPad);

}  // namespace vx::ticks
