#include "platform/gdi/metafile_verbatim.h"

#include <algorithm>
#include <cstdint>

#include "platform/gdi/dc.h"
#include "platform/gdi/metafile_player.h"
#include "platform/gdi/metafile_recording.h"

namespace vxp::gdi {
namespace {

// Whole records that follow one another in the played bytes, written to
// the recording in one copy when something else comes between, with the
// runs of like records among them, so that the recording keeps those too.
class UnchangedRun {
public:
    explicit UnchangedRun(MetafileRecording& recording) : recording_(recording) {}

    // The record and `likes` more like it right behind it.
    void Add(const wmf::Record& record, size_t likes) {
        if (record.start != end_) {
            Write();
            start_ = record.start;
        }
        const size_t bytes = size_t(record.sizeWords) * 2;
        if (likes > 0) likeRuns_.push_back({size_t(record.start - start_), 1 + likes, bytes, record.function});
        end_ = record.start + bytes * (1 + likes);
        maxWords_ = std::max(maxWords_, record.sizeWords);
    }

    void Write() {
        if (start_ != end_) recording_.WriteRecords({start_, end_}, maxWords_, likeRuns_);
        start_ = end_ = nullptr;
        maxWords_ = 0;
        likeRuns_.clear();
    }

private:
    MetafileRecording& recording_;
    const uint8_t* start_ = nullptr;
    const uint8_t* end_ = nullptr;
    uint32_t maxWords_ = 0;
    wmf::LikeRuns likeRuns_;
};

// A point list the recorder writes back in one record: a count it takes,
// the points filling the record exactly.
bool WholePointList(const wmf::Record& record) {
    if (!record.Has(1)) return false;
    const size_t count = record.Word(0);
    return count >= 2 && count <= size_t(wmf::kMaxCount) && record.paramWords == 1 + 2 * count;
}

// Whether every record of this one's size and function plays back unchanged
// as this one does: a point list also needs its count to fit.
bool LikeRecordsPlayBackUnchanged(const wmf::Record& record) {
    return record.function != META_POLYLINE && record.function != META_POLYGON;
}

}  // namespace

MetafileRecording* RecordingOf(HDC dc) {
    DcRecord* record = FindDc(dc);
    return record ? dynamic_cast<MetafileRecording*>(record->recorder.get()) : nullptr;
}

// The calls behind these records go to the recorder unchecked and keep no
// state there; each writes its parameters back in the order it reads them.
bool PlaysBackUnchanged(const wmf::Record& record) {
    switch (record.function) {
    case META_MOVETO:
    case META_LINETO: return record.paramWords == 2;
    case META_SETPIXEL:
    case META_RECTANGLE:
    case META_ELLIPSE: return record.paramWords == 4;
    case META_ROUNDRECT: return record.paramWords == 6;
    case META_ARC:
    case META_PIE:
    case META_CHORD: return record.paramWords == 8;
    case META_POLYLINE:
    case META_POLYGON: return WholePointList(record);
    default: return false;
    }
}

bool PlayIntoRecording(HDC dc, MetafileRecording& recording, const MetafileBits& bits,
                       std::span<const wmf::LikeRun> runs) {
    // Nothing runs between the records but the recording, so they are read
    // in place.
    MetafileWalk walk(dc, bits, MetafileWalk::Bytes::Borrowed, runs);
    // Played records come out about as long as they went in.
    recording.ReserveRecords(bits.size());
    UnchangedRun run(recording);
    wmf::Record record;
    while (walk.Next(record)) {
        if (PlaysBackUnchanged(record)) {
            run.Add(record, LikeRecordsPlayBackUnchanged(record) ? walk.SkipLike(record, SIZE_MAX) : 0);
            continue;
        }
        run.Write();
        if (!PlayRecord(dc, walk.Table()->objectHandle, walk.Objects(), record)) break;
    }
    run.Write();
    return walk.Complete();
}

}  // namespace vxp::gdi
