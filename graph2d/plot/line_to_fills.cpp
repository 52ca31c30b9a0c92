/*
 * Holds room for a run's records in one piece, so that each part has its own byte range and parts
 * can be written in any order, on several threads.
 */
#include "graph2d/plot/line_to_fills.h"

#include <algorithm>

namespace vx {

LineToFills::LineToFills(HDC dc, size_t most)
    : dc_(dc), parts_(most), handed_(most, [this](size_t j) { Write(parts_[j]); }) {}

// Runs while parts_ and handed_ still exist, since members are destroyed after this body.
LineToFills::~LineToFills() { vxp::gdi::SettleLineTos(dc_); }

bool LineToFills::Record(std::span<const PointOff> offs) {
    uint8_t* const room = vxp::gdi::HoldLineTos(dc_, offs.size(), *this);
    if (!room) return false;
    // 2200 offs give parts of 1024, 1024 and 152 lines; the last, under kHandedLines, is written
    // here.
    for (size_t first = 0; first < offs.size(); first += kPartLines) {
        const Part part{offs.subspan(first, std::min(kPartLines, offs.size() - first)),
                        room + first * vxp::gdi::kLineToRecordBytes};
        if (part.offs.size() < kHandedLines || !handed_.CanHand()) {
            Write(part);
            continue;
        }
        // Filled before Hand, after which another thread may read the slot.
        parts_[handed_.Next()] = part;
        handed_.Hand();
    }
    return true;
}

// Through locals: a record's byte stores could be the part's own fields,
// which would be read again after each record.
void LineToFills::Write(const Part& part) {
    const PointOff* const offs = part.offs.data();
    const size_t n = part.offs.size();
    uint8_t* const room = part.room;
    for (size_t k = 0; k < n; ++k) vxp::gdi::StoreLineToRecord(room + k * vxp::gdi::kLineToRecordBytes, offs[k].at);
}

}  // namespace vx
