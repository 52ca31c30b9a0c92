// The lines a recorded metafile draws and the pens they are drawn with, for
// the drawing tests of every area.
#pragma once

#include <vector>

#include "render/metafile_colors.h"
#include "render/metafile_records.h"
#include "vxplatform.h"

namespace vxtest {

// Each line from the pen position to its end, as {x1, y1, x2, y2}.
inline std::vector<RECT> LineSegments(HMETAFILE hMeta) {
    POINT at{0, 0};
    std::vector<RECT> segments;
    for (const MetafileRecord& r : MetafileRecords(hMeta)) {
        if (r.function != META_MOVETO && r.function != META_LINETO) continue;
        const POINT p{r.At(1), r.At(0)};
        if (r.function == META_LINETO) segments.push_back({at.x, at.y, p.x, p.y});
        at = p;
    }
    return segments;
}

// The pen colours of the segments in order.
inline std::vector<COLORREF> SegmentColors(const std::vector<MetafileRecord>& records) {
    std::vector<COLORREF> pens;
    for (const ColoredRecord& r : ColoredRecords(records))
        if (r.function == META_LINETO) pens.push_back(r.pen);
    return pens;
}

}  // namespace vxtest
