#include "graph2d/plot/line_to_fills.h"

#include <algorithm>

namespace vx {

LineToFills::LineToFills(HDC dc, size_t most)
    : dc_(dc), parts_(most), handed_(most, [this](size_t j) { Write(parts_[j]); }) {}

LineToFills::~LineToFills() { vxp::gdi::SettleLineTos(dc_); }

bool LineToFills::Record(std::span<const PointOff> offs) {
    uint8_t* const room = vxp::gdi::HoldLineTos(dc_, offs.size(), *this);
    if (!room) return false;
    for (size_t first = 0; first < offs.size(); first += kPartLines) {
        const Part part{offs.subspan(first, std::min(kPartLines, offs.size() - first)),
                        room + first * vxp::gdi::kLineToRecordBytes};
        if (part.offs.size() < kHandedLines || !handed_.CanHand()) {
            Write(part);
            continue;
        }
        parts_[handed_.Next()] = part;
        handed_.Hand();
    }
    return true;
}

// A part holds one off at least.
void LineToFills::Write(const Part& part) {
    vxp::gdi::StoreLineToRecords(part.room, &part.offs.front().at, part.offs.size(), sizeof(PointOff));
}

}  // namespace vx
