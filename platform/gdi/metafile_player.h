// Playing metafile records onto a DC through the public GDI calls, so any DC
// can be the target, another metafile DC included.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/gdi/banded_lines.h"
#include "platform/gdi/blit.h"
#include "platform/gdi/metafile_objects.h"
#include "platform/gdi/metafile_records.h"
#include "platform/gdi/metafile_store.h"
#include "vxplatform.h"

namespace vxp::gdi {

// Plays one record with the metafile's object table (objects[0..count));
// false when the record is too short for its kind or names a slot that is
// out of range or empty.  Records of unknown kinds are passed over.
bool PlayRecord(HDC dc, HGDIOBJ* objects, size_t count, const wmf::Record& record);

// The points of a Polygon record, or of a PolyPolygon record of one
// polygon, read where they lie; nothing for any other record or one too
// short for its points.
std::optional<LineRun> OnePolygon(const wmf::Record& record);
// The surface pixels Polygon fills within `limit` for the polygon on dc
// when its points are the corners of an upright rectangle; nothing for any
// other shape.
std::optional<RECT> UprightRectangleFill(const DcRecord& dc, const LineRun& polygon, const RECT& limit);
// What a PatBlt record fills on dc, as PatternBlitFill gives it; nothing
// for a record too short for its parameters or one that fills nothing.
std::optional<BoxFill> PatternBlitFill(const DcRecord& dc, const wmf::Record& record);

// PlayMetaFile: every record played onto the DC, a run of LineTo records
// drawn in one call (nothing else happens between them, so the DC draws
// them as it would one by one), found through the runs kept with the bits
// where there are any; a large fill of the plot area's kind and the lines
// after it drawn together on the worker pool.  True when it played up to
// the end record.
// With `blank`, each record is shown to it before it plays, and what it
// still owes is filled at the end.  With `then`, a copy from dc's surface
// to do after the playback, done by the threads that draw its rows where
// what the pool draws waits to the end; *copied tells whether it was done.
bool PlayMetafile(HDC dc, const MetafileBits& bits, std::span<const wmf::LikeRun> runs = {},
                  class PendingBlank* blank = nullptr, const PlainCopy* then = nullptr, bool* copied = nullptr);

// A metafile's records walked as a playback does: the DC's state saved
// for the walk and restored after it, the object table freed.
class MetafileWalk {
public:
    // Copied when a callback may delete the metafile or scribble on a
    // record; borrowed when only the player reads them.
    enum class Bytes : bool { Copied, Borrowed };

    // runs: the runs of like records kept with the bits, if any.
    MetafileWalk(HDC dc, const MetafileBits& bits, Bytes bytes, std::span<const wmf::LikeRun> runs = {});
    ~MetafileWalk();
    MetafileWalk(const MetafileWalk&) = delete;
    MetafileWalk& operator=(const MetafileWalk&) = delete;

    // The next record; false at the end record, at a fault, or when the
    // bytes are not a metafile.  Inline: a dense chart plays a million
    // records a picture.
    bool Next(wmf::Record& record) {
        if (!reader_ || step_ != wmf::RecordReader::Step::Record) return false;
        step_ = reader_->Next(record);
        return step_ == wmf::RecordReader::Step::Record;
    }
    // Passes over the records right behind `record` (the last one Next gave)
    // while they are like it, `most` at the most; how many.  They follow it
    // in its bytes.
    size_t SkipLike(const wmf::Record& record, size_t most) { return reader_ ? reader_->SkipLike(record, most) : 0; }
    // Whether the walk came to the end record.
    bool Complete() const { return step_ == wmf::RecordReader::Step::End; }
    HANDLETABLE* Table() { return reinterpret_cast<HANDLETABLE*>(objects_.data()); }
    // The object count of the header.
    UINT Objects() const { return objectCount_; }

private:
    HDC dc_;
    MetafileBits copy_;
    std::vector<HGDIOBJ> objects_ = std::vector<HGDIOBJ>(1);  // never empty: Table() points at it
    UINT objectCount_ = 0;
    int saved_ = 0;
    std::optional<wmf::RecordReader> reader_;
    wmf::RecordReader::Step step_ = wmf::RecordReader::Step::Fault;
};

// Whether playing the creation record gives a stock object (a null pen or
// brush), which the player's clean-up leaves as it is.
bool PlaysAsStockObject(const wmf::ObjectRecord& made);

// Walks a metafile's records, visit(table, record, objects) on each until
// it returns false.  True when every record was visited up to the end.
template <class Visit>
bool WalkMetafile(HDC dc, const MetafileBits& bits, Visit visit) {
    MetafileWalk walk(dc, bits, MetafileWalk::Bytes::Copied);
    wmf::Record record;
    while (walk.Next(record))
        if (!visit(walk.Table(), reinterpret_cast<METARECORD*>(const_cast<uint8_t*>(record.start)), walk.Objects()))
            return false;
    return walk.Complete();
}

}  // namespace vxp::gdi
