/*
 * Finds room for labels by testing rectangles against the list of areas already taken, which lives
 * on the chart and is shared by the calls of a layout pass. ResetOccupiedRects must run first,
 * once plot rectangle and image size are set, because it fences the plot with four bands.
 * PlaceLabelRect then tries corners of an anchor, and PlaceLabelAtAngle tries angles at growing
 * distances. Both work on a copy and write the caller's rectangle only on success, so earlier
 * labels win and the call order shapes the layout.
 */
#include "render/label_placement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "frame/rbase_ent_fields.h"

namespace {

constexpr int kBandReach = 5000;
constexpr int kMaxGrowSteps = 100;
constexpr float kDegreesToRadians = 0.0174532f;
constexpr float kGrowFactor = 1.1f;

// Shared edges are no collision, since IntersectRect reports only a non-empty overlap; an empty
// rectangle collides with nothing.
bool Collides(const CRectArray& taken, const RECT& rc) {
    RECT other, common;
    for (int i = 0; i < taken.GetSize(); ++i) {
        if (IntersectRect(&common, &rc, taken.GetAt(i, &other))) return true;
    }
    return false;
}

// ---- Corner placement

enum Corner { kRightAbove, kLeftAbove, kLeftBelow, kRightBelow, kCornerCount };

// Anchor (100, 100), dx 5, dy 3 and a 40 by 10 label give 105 to 145 across and 87 to 97 down for
// right above.
RECT CornerRect(Corner corner, int x, int y, int dx, int dy, int w, int h) {
    const bool left = corner == kLeftAbove || corner == kLeftBelow;
    const bool above = corner == kRightAbove || corner == kLeftAbove;
    RECT rc;
    rc.left = left ? x - dx - w : x + dx;
    rc.right = rc.left + w;
    rc.top = above ? y - dy - h : y + dy;
    rc.bottom = rc.top + h;
    return rc;
}

// The single corner a fail-on-collision mode tries.
Corner FixedCorner(int mode) {
    switch (mode) {
    case 5: return kLeftAbove;
    case 6: return kLeftBelow;
    case 7: return kRightBelow;
    default: return kRightAbove;
    }
}

// ---- Angle placement

struct Offset {
    int x, y;
};

Offset AngleOffset(int angle, int dx, int dy) {
    // The axis angles skip the trigonometry because truncation would cost a unit: 10 times the
    // sine computed for 90 degrees is just under 10 and becomes 9.
    switch (angle) {
    case 0: return {dx, 0};
    case 90: return {0, dy};
    case 180: return {-dx, 0};
    case 270: return {0, -dy};
    default: {
        const double radians = double(float(angle) * kDegreesToRadians);
        return {int(dx * std::cos(radians)), int(dy * std::sin(radians))};
    }
    }
}

// One side of the label along an axis: centred on the anchor for a zero
// offset, else starting (positive) or ending (negative) at anchor + offset.
void PlaceSpan(int anchor, int offset, int size, bool centred, LONG* low, LONG* high) {
    // A centred search keeps this flag after Grow has made its distances non-zero, so the label's
    // middle, not its edge, moves to anchor + offset.
    if (centred || offset == 0) {
        *low = anchor - size / 2 + (centred ? offset : 0);
        *high = anchor + size / 2 + (centred ? offset : 0);
    } else if (offset > 0) {
        *low = anchor + offset;
        *high = *low + size;
    } else {
        *high = anchor + offset;
        *low = *high - size;
    }
}

struct AngleSearch {
    int x, y, dx, dy, w, h;
    bool centred;

    RECT RectAt(int angle) const {
        const Offset o = AngleOffset(angle, dx, dy);
        RECT rc;
        PlaceSpan(x, o.x, w, centred, &rc.left, &rc.right);
        PlaceSpan(y, o.y, h, centred, &rc.top, &rc.bottom);
        return rc;
    }

    // Moves out by about ten percent, by at least one unit.
    void Grow(int textWidth, int textHeight) {
        if (dx == 0) dx = std::max(textWidth / 6, 1);
        if (dy == 0) dy = textHeight / 6 ? textHeight / 6 : 4;
        dx = GrownDistance(dx);
        dy = GrownDistance(dy);
    }

    static int GrownDistance(int d) {
        // Truncation would hold small distances still, so they get one unit instead: 20 grows to
        // 22, but 5 gives 5 again and becomes 6.
        const int grown = int(float(d) * kGrowFactor);
        return grown == d ? d + 1 : grown;
    }
};

bool CollidesWithin(const CRectArray& taken, const RECT& rc, int top, int bottom) {
    // With an empty list even the vertical limits are not tested.
    if (taken.GetSize() == 0) return false;
    return rc.top < top || rc.bottom > bottom || Collides(taken, rc);
}

}  // namespace

namespace vx {

void ResetOccupiedRects(RBaseEntFields& chart) {
    const RECT& plot = chart.m_rcPlot;
    const int w = chart.m_nImageWidth, h = chart.m_nImageHeight;
    CRectArray& taken = chart.m_aOccupiedRects;
    taken.RemoveAll();
    // The bands overlap at the corners and reach past the image, so a label crossing any plot edge
    // collides while one touching it from inside does not.
    taken.Add(-kBandReach, -kBandReach, plot.left, h + kBandReach);
    taken.Add(plot.right, -kBandReach, w + kBandReach, h + kBandReach);
    taken.Add(-kBandReach, -kBandReach, w + kBandReach, plot.top);
    taken.Add(-kBandReach, plot.bottom, w + kBandReach, h + kBandReach);
}

BOOL PlaceLabelRect(RBaseEntFields& chart, int nHeight, int, RECT* prc, int x, int y, int dx, int dy, int nWidth,
                    int nMode) {
    if (!prc) return FALSE;
    CRectArray& taken = chart.m_aOccupiedRects;
    RECT rc = *prc;
    if (nMode == 2 && Collides(taken, rc)) return FALSE;
    // Modes up to 0 keep the last corner, right below, even if it collides too; mode 3 gives up
    // instead.
    if (nMode <= 0 || nMode == 3) {
        int corner = kRightAbove;
        rc = CornerRect(kRightAbove, x, y, dx, dy, nWidth, nHeight);
        while (Collides(taken, rc) && corner + 1 < kCornerCount) {
            rc = CornerRect(Corner(++corner), x, y, dx, dy, nWidth, nHeight);
        }
        if (nMode == 3 && Collides(taken, rc)) return FALSE;
    } else if (nMode >= 4) {
        rc = CornerRect(FixedCorner(nMode), x, y, dx, dy, nWidth, nHeight);
        if (Collides(taken, rc)) return FALSE;
    }
    taken.Add(rc.left, rc.top, rc.right, rc.bottom);
    *prc = rc;
    return TRUE;
}

BOOL PlaceLabelAtAngle(RBaseEntFields& chart, int nHeight, int, RECT* prc, int x, int y, int dx, int dy, int nWidth,
                       int nMode, int nTopLimit, int nBottomLimit) {
    if (!prc) return FALSE;
    constexpr int kUntested = 8, kUnrecorded = 99;
    CRectArray& taken = chart.m_aOccupiedRects;
    const NCUIntArray& angles = chart.m_anLabelAngles;
    const int angleCount = angles.GetSize();
    auto angleAt = [&](int i) { return angleCount ? int(angles.GetAt(i)) : 0; };

    AngleSearch search{x, y, dx, dy, nWidth, nHeight, dx == 0 && dy == 0};
    int angleIndex = 0;
    RECT rc = search.RectAt(angleAt(0));
    if (nMode != kUntested && nMode != kUnrecorded) {
        // The clamp bounds the loop. A limit of 3 allows two moves outwards, because the step is
        // counted before it is compared.
        const int growLimit = std::clamp(chart.m_nLabelGrowSteps, 0, kMaxGrowSteps);
        int tries = 1, steps = 0;
        while (CollidesWithin(taken, rc, nTopLimit, nBottomLimit)) {
            // Mode 2 and modes from 4 up accept only the first angle at the given distance.
            if (nMode == 2 || nMode > 3) return FALSE;
            // Mode 3 fails on the fourth collision at one distance; with fewer than four angles
            // the search moves outwards first, which restarts the count.
            if (++tries == 5 && nMode == 3) return FALSE;
            if (angleIndex + 1 < angleCount) {
                ++angleIndex;
            } else if (++steps < growLimit) {
                search.Grow(chart.m_nTextWidth, chart.m_nTextHeight);
                angleIndex = 0;
                tries = 1;
            } else {
                // Out of angles and steps, the last rectangle tried is kept despite its collision,
                // and is recorded and returned as placed.
                break;
            }
            rc = search.RectAt(angleAt(angleIndex));
        }
    }
    if (nMode != kUnrecorded) taken.Add(rc.left, rc.top, rc.right, rc.bottom);
    *prc = rc;
    return TRUE;
}

void ApplyDecimalSeparator(const RBaseEntFields& chart, char* pszText) {
    const char separator = chart.m_szDecimal[0];
    // A missing separator would cut the text at the point.
    if (!pszText || separator == '.' || separator == '\0') return;
    // One character replaces another, so the text keeps its length and needs no spare room in the
    // buffer.
    if (char* point = std::strchr(pszText, '.')) *point = separator;
}

}  // namespace vx
