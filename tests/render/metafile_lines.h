// The lines a recorded metafile draws, for the drawing tests of every area.
#pragma once

#include <vector>

#include "vxplatform.h"

namespace vxtest {

// Each line from the pen position to its end, as {x1, y1, x2, y2}.
inline std::vector<RECT> LineSegments(HMETAFILE hMeta) {
    struct Lines {
        POINT at;
        std::vector<RECT> segments;
    } lines{{0, 0}, {}};
    EnumMetaFile(
        HDC(), hMeta,
        [](HDC, HANDLETABLE*, METARECORD* record, int, LPARAM data) {
            auto* l = reinterpret_cast<Lines*>(data);
            const POINT p{SHORT(record->rdParm[1]), SHORT(record->rdParm[0])};
            if (record->rdFunction == META_LINETO) l->segments.push_back({l->at.x, l->at.y, p.x, p.y});
            if (record->rdFunction == META_MOVETO || record->rdFunction == META_LINETO) l->at = p;
            return 1;
        },
        LPARAM(&lines));
    return lines.segments;
}

}  // namespace vxtest
