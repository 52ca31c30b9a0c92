// The LineTo records of a dense line's plain runs, written straight into
// the recording: by the pool's threads that serve them where a run is long,
// while the line routine goes on, and at once otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "graph2d/plot/handed_work.h"
#include "graph2d/plot/pass_over_scan.h"
#include "platform/gdi/metafile_dc.h"

namespace vx {

class LineToFills final : public vxp::gdi::wmf::LateRecords {
public:
    // A run's records are handed in parts of kPartLines lines, so that the
    // last piece's records are written on several threads at once; parts
    // under kHandedLines lines are written at once.
    static constexpr size_t kPartLines = 1024;
    static constexpr size_t kHandedLines = 256;

    // Into the recording of dc, handing at most `most` parts.
    LineToFills(HDC dc, size_t most);
    // Every record written, and the recording lets go of this.
    ~LineToFills();
    LineToFills(const LineToFills&) = delete;
    LineToFills& operator=(const LineToFills&) = delete;

    // The records of a LineTo to each off, as a PolylineTo through their
    // points records them; false, recording nothing, on a DC that takes
    // none.
    bool Record(std::span<const PointOff> offs);
    void Settle() override { handed_.Settle(); }
    // For the threads that serve the parts.
    HandedWork& Handed() { return handed_; }

private:
    struct Part {
        std::span<const PointOff> offs;
        uint8_t* room = nullptr;
    };
    static void Write(const Part& part);

    const HDC dc_;
    std::vector<Part> parts_;
    HandedWork handed_;
};

}  // namespace vx
