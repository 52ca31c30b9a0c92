// The lines a recorded metafile draws and the pens they are drawn with, for
// the drawing tests of every area.
#pragma once

#include <algorithm>
#include <vector>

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

// The pen colours of the segments in order, by the pen selected before each:
// objects take the lowest free slot of the metafile's table.
inline std::vector<COLORREF> SegmentColors(const std::vector<MetafileRecord>& records) {
    constexpr COLORREF kNotAPen = ~0u, kFree = ~1u;
    std::vector<COLORREF> slots, colors;
    auto create = [&](COLORREF what) {
        const auto free = std::find(slots.begin(), slots.end(), kFree);
        if (free == slots.end()) slots.push_back(what);
        else *free = what;
    };
    COLORREF pen = 0;
    for (const MetafileRecord& r : records) {
        const size_t slot = r.params.empty() ? 0 : r.params[0];
        if (r.function == META_CREATEPENINDIRECT) create(r.params[3] | r.params[4] << 16);
        else if (r.function == META_CREATEBRUSHINDIRECT || r.function == META_CREATEFONTINDIRECT) create(kNotAPen);
        else if (r.function == META_DELETEOBJECT && slot < slots.size()) slots[slot] = kFree;
        else if (r.function == META_SELECTOBJECT && slot < slots.size() && slots[slot] != kNotAPen) pen = slots[slot];
        else if (r.function == META_LINETO) colors.push_back(pen);
    }
    return colors;
}

}  // namespace vxtest
