// A recorded metafile as text, one drawing step a line, for tests that
// compare what a routine draws against a golden trace.  Objects show when
// they are selected, as what they are, when the selection changes; lines
// join their MoveTo and LineTo, and a polyline shows as its segments.
// The same walk lists the texts drawn, with their place and font weight.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "render/metafile_records.h"
#include "vxplatform.h"

namespace vxtest {

struct DrawnText {
    int x, y;
    std::string text;
    int weight;  // of the font selected
};

namespace trace_detail {

struct Object {
    std::string what;
    int weight = 0;  // of a font
};

struct State {
    std::vector<Object> objects;  // the metafile's object table
    POINT at{0, 0};
    std::string pen, font;  // the selected ones
    int weight = 0;
    std::string text;
    std::vector<DrawnText> texts;
};

inline std::string Format(const char* format, auto... values) {
    char line[160];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

inline void Create(State& s, std::string what, int weight = 0) {
    for (Object& slot : s.objects)
        if (slot.what.empty()) {
            slot = {std::move(what), weight};
            return;
        }
    s.objects.push_back({std::move(what), weight});
}

inline void AddText(State& s, int x, int y, std::string text) {
    s.text += Format("text %d,%d ", x, y) + text + "\n";
    s.texts.push_back({x, y, std::move(text), s.weight});
}

inline std::string Chars(const void* from, size_t n) { return std::string(static_cast<const char*>(from), n); }

inline void Step(State& s, const MetafileRecord& r) {
    const WORD* p = r.params.data();
    auto at = [&](size_t i) { return r.At(i); };
    switch (r.function) {
    case META_CREATEPENINDIRECT:
        Create(s, Format("pen style %d width %d color %06lX", p[0], at(1), (unsigned long)(p[3] | p[4] << 16)));
        break;
    case META_CREATEFONTINDIRECT:
        Create(s, Format("font height %d width %d escapement %d", at(0), at(1), at(2)), at(4));
        break;
    case META_CREATEBRUSHINDIRECT: Create(s, "brush"); break;
    case META_DELETEOBJECT:
        if (p[0] < s.objects.size()) s.objects[p[0]] = {};
        break;
    case META_SELECTOBJECT: {
        const Object object = p[0] < s.objects.size() ? s.objects[p[0]] : Object{"object ?"};
        const std::string& what = object.what;
        if (what.starts_with("font")) s.weight = object.weight;
        std::string& current = what.starts_with("pen") ? s.pen : what.starts_with("font") ? s.font : s.text;
        if (&current != &s.text && current == what) break;  // no change
        if (&current != &s.text) current = what;
        s.text += what + "\n";
        break;
    }
    case META_MOVETO: s.at = {at(1), at(0)}; break;
    case META_LINETO:
        s.text += Format("line %ld,%ld %d,%d\n", s.at.x, s.at.y, at(1), at(0));
        s.at = {at(1), at(0)};
        break;
    case META_POLYLINE:
        for (int k = 1; k < at(0); ++k)
            s.text += Format("line %d,%d %d,%d\n", at(2 * k - 1), at(2 * k), at(2 * k + 1), at(2 * k + 2));
        break;
    case META_TEXTOUT: {
        const size_t words = (p[0] + 1) / 2;
        AddText(s, at(2 + words), at(1 + words), Chars(p + 1, p[0]));
        break;
    }
    case META_EXTTEXTOUT: {
        const bool rect = p[3] & (ETO_OPAQUE | ETO_CLIPPED);
        AddText(s, at(1), at(0), Chars(p + (rect ? 8 : 4), p[2]));
        break;
    }
    case META_SETTEXTALIGN: s.text += Format("align %d\n", p[0]); break;
    case META_SETTEXTCOLOR: s.text += Format("text color %06lX\n", (unsigned long)(p[0] | p[1] << 16)); break;
    default: break;
    }
}

}  // namespace trace_detail

inline trace_detail::State TracedState(HMETAFILE hMeta) {
    trace_detail::State state;
    for (const MetafileRecord& r : MetafileRecords(hMeta)) trace_detail::Step(state, r);
    return state;
}

inline std::string MetafileTrace(HMETAFILE hMeta) { return TracedState(hMeta).text; }

inline std::vector<DrawnText> MetafileTexts(HMETAFILE hMeta) { return TracedState(hMeta).texts; }

}  // namespace vxtest
