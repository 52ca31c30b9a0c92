// The pen and brush colours a recorded metafile draws each shape in, for
// the drawing tests of every area.
#pragma once

#include <algorithm>
#include <vector>

#include "render/metafile_records.h"
#include "vxplatform.h"

namespace vxtest {

// A drawing record with the colours of the pen and brush selected for it.
struct ColoredRecord {
    WORD function;
    COLORREF pen, brush;
};

// Every record with the pen and brush selected before it; objects take
// the lowest free slot of the metafile's table.
inline std::vector<ColoredRecord> ColoredRecords(const std::vector<MetafileRecord>& records) {
    enum class Kind { kFree, kPen, kBrush, kOther };
    struct Slot {
        Kind kind;
        COLORREF color;
    };
    std::vector<Slot> slots;
    auto create = [&](Slot what) {
        const auto free = std::find_if(slots.begin(), slots.end(), [](const Slot& s) { return s.kind == Kind::kFree; });
        if (free == slots.end()) slots.push_back(what);
        else *free = what;
    };
    auto color = [](const MetafileRecord& r, size_t low) { return COLORREF(r.params[low] | r.params[low + 1] << 16); };
    COLORREF pen = 0, brush = 0;
    std::vector<ColoredRecord> colored;
    for (const MetafileRecord& r : records) {
        const size_t slot = r.params.empty() ? 0 : r.params[0];
        switch (r.function) {
        case META_CREATEPENINDIRECT: create({Kind::kPen, color(r, 3)}); break;
        case META_CREATEBRUSHINDIRECT: create({Kind::kBrush, color(r, 1)}); break;
        case META_CREATEFONTINDIRECT: case META_CREATEPALETTE: case META_CREATEREGION:
        case META_DIBCREATEPATTERNBRUSH:
            create({Kind::kOther, 0});
            break;
        case META_DELETEOBJECT:
            if (slot < slots.size()) slots[slot].kind = Kind::kFree;
            break;
        case META_SELECTOBJECT:
            if (slot < slots.size() && slots[slot].kind == Kind::kPen) pen = slots[slot].color;
            if (slot < slots.size() && slots[slot].kind == Kind::kBrush) brush = slots[slot].color;
            break;
        default: break;
        }
        colored.push_back({r.function, pen, brush});
    }
    return colored;
}

}  // namespace vxtest
