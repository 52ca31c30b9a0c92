// The rectangles and texts a recorded metafile draws, for the drawing
// tests of every area.
#pragma once

#include <ostream>
#include <string>
#include <vector>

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

namespace detail {

template <typename Visit>
void EachRecord(HMETAFILE hMeta, Visit visit) {
    EnumMetaFile(
        HDC(), hMeta,
        [](HDC, HANDLETABLE*, METARECORD* record, int, LPARAM data) {
            (*reinterpret_cast<Visit*>(data))(*record);
            return 1;
        },
        LPARAM(&visit));
}

}  // namespace detail

// Each META_RECTANGLE as {left, top, right, bottom}.
inline std::vector<Box> Rectangles(HMETAFILE hMeta) {
    std::vector<Box> found;
    detail::EachRecord(hMeta, [&found](const METARECORD& r) {
        if (r.rdFunction != META_RECTANGLE) return;
        const WORD* p = r.rdParm;
        found.push_back({SHORT(p[3]), SHORT(p[2]), SHORT(p[1]), SHORT(p[0])});
    });
    return found;
}

// Each META_TEXTOUT and META_EXTTEXTOUT that writes a text, with its
// reference point.
inline std::vector<TextRecord> Texts(HMETAFILE hMeta) {
    std::vector<TextRecord> found;
    detail::EachRecord(hMeta, [&found](const METARECORD& r) {
        const WORD* p = r.rdParm;
        if (r.rdFunction == META_TEXTOUT) {
            const WORD count = p[0];
            const WORD* after = &p[1 + (count + 1) / 2];
            found.push_back({SHORT(after[1]), SHORT(after[0]), std::string(reinterpret_cast<const char*>(&p[1]), count)});
        } else if (r.rdFunction == META_EXTTEXTOUT) {
            const WORD count = p[2];
            if (count == 0) return;  // a fill, not a text
            const WORD* text = &p[(p[3] & (ETO_OPAQUE | ETO_CLIPPED)) ? 8 : 4];
            found.push_back({SHORT(p[1]), SHORT(p[0]), std::string(reinterpret_cast<const char*>(text), count)});
        }
    });
    return found;
}

}  // namespace vxtest
