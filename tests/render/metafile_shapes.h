// The rectangles and texts a recorded metafile draws, for the drawing
// tests of every area.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "render/metafile_records.h"
#include "vxplatform.h"

namespace vxtest {

struct Box {
    int left, top, right, bottom;
    bool operator==(const Box&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Box& b) {
        return out << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
    }
};

struct TextRecord {
    int x, y;
    std::string text;
    bool operator==(const TextRecord&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const TextRecord& t) {
        return out << "\"" << t.text << "\" at (" << t.x << ", " << t.y << ")";
    }
};

// Each META_RECTANGLE as {left, top, right, bottom}.
inline std::vector<Box> Rectangles(HMETAFILE hMeta) {
    std::vector<Box> found;
    for (const MetafileRecord& r : MetafileRecords(hMeta))
        if (r.function == META_RECTANGLE) found.push_back({r.At(3), r.At(2), r.At(1), r.At(0)});
    return found;
}

// Each META_TEXTOUT and META_EXTTEXTOUT that writes a text, with its
// reference point.
inline std::vector<TextRecord> Texts(HMETAFILE hMeta) {
    std::vector<TextRecord> found;
    for (const MetafileRecord& r : MetafileRecords(hMeta)) {
        const WORD* p = r.params.data();
        if (r.function == META_TEXTOUT) {
            const WORD count = p[0];
            const WORD* after = &p[1 + (count + 1) / 2];
            found.push_back({SHORT(after[1]), SHORT(after[0]), std::string(reinterpret_cast<const char*>(&p[1]), count)});
        } else if (r.function == META_EXTTEXTOUT) {
            const WORD count = p[2];
            if (count == 0) continue;  // a fill, not a text
            const WORD* text = &p[(p[3] & (ETO_OPAQUE | ETO_CLIPPED)) ? 8 : 4];
            found.push_back({SHORT(p[1]), SHORT(p[0]), std::string(reinterpret_cast<const char*>(text), count)});
        }
    }
    return found;
}

}  // namespace vxtest
