// The order in which a pie's slices are drawn and listed in its legend:
// grouped and zero slices are left out, the "Other" slice comes last, and
// the colours run on over the slices left out.  The legend's entries and
// the drawing's slices walk the same sequence, so they always agree.
#pragma once

#include <optional>

#include "charts/pie/pie_chart.h"

namespace vx::pie {

// A slice that is drawn (and has a legend entry).
struct SliceVisit {
    int position;  // 1-based position in the active slice list
    int point;     // the point number; for "Other", that of the last position
    bool other;    // the grouped "Other" slice
};

// A slice left out: grouped into "Other", or a zero slice without a group.
struct SkippedSlice {
    int position;
    int point;
    bool grouped;
    bool usesColor;  // all but a grouped last position, where "Other" follows at once
};

// Calls skipped(const SkippedSlice&) for each slice left out, in list
// order, and drawn(const SliceVisit&) for each drawn one; "Other" follows
// the last listed position.
template <class Skipped, class Drawn>
void WalkSlices(const PieChart& pie, Skipped skipped, Drawn drawn) {
    const NCUIntArray& list = *pie.m_paSlices;
    const int size = list.GetSize();
    int grouped = 0, zero = 0;
    for (int n = 1; n <= size; ++n) {
        const int point = int(list.GetAt(n - 1));
        if (grouped < pie.m_nGroupedSlices && pie.m_aGroupedSlices.Contains(UINT(n))) {
            ++grouped;
            skipped(SkippedSlice{n, point, true, n != size});
            continue;
        }
        if (pie.m_nGroupedSlices == 0 && zero < pie.m_nZeroSlices && int(pie.m_aZeroSlices.GetAt(zero)) == n) {
            ++zero;
            skipped(SkippedSlice{n, point, false, true});
            continue;
        }
        drawn(SliceVisit{n, point, false});
    }
    if (pie.m_nGroupedSlices >= 1) drawn(SliceVisit{size, int(list.GetAt(size - 1)), true});
}

// The colours of one walk: a slice left out uses up a colour in the
// colour viewing style, and the last slice of the circle never repeats
// the first slice's colour.
class SliceColors {
public:
    explicit SliceColors(PieChart& pie) : pie_(pie) { pie_.m_nColorCounter = 0; }

    void Skip() {
        if (pie_.m_nViewingStyle == VXVS_COLOR) pie_.NextSubsetColor();
    }

    COLORREF Next(const SliceVisit& slice) {
        COLORREF color = pie_.NextSubsetColor();
        if (!first_) {
            first_ = color;
        } else if (pie_.m_nPoints != 1 && color == *first_ &&
                   (slice.other || (pie_.m_nGroupedSlices == 0 && slice.position == pie_.m_nLastNonZeroSlice))) {
            color = pie_.NextSubsetColor();
        }
        return color;
    }

private:
    PieChart& pie_;
    std::optional<COLORREF> first_;
};

}  // namespace vx::pie
