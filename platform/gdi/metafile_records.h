// Writing and reading metafile records: a record is its size in words (a
// DWORD, these six bytes included), its function word and its parameters.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "platform/gdi/metafile_format.h"
#include "platform/kernel/byte_buffer.h"

namespace vxp::gdi::wmf {

// The parameters of one record being built.  Most records hold a few
// words: those stay inside the object, so that recording a line per point
// allocates nothing.
class Params {
public:
    Params& Word(uint16_t value);
    // A coordinate or length, saturated to 16 bits.
    Params& Coord(long long value);
    Params& Dword(uint32_t value);
    // Raw bytes, padded with a zero byte to a whole word.
    Params& Bytes(const void* data, size_t size);
    std::span<const uint8_t> Data() const {
        return spilled_.empty() ? std::span<const uint8_t>(inline_.data(), size_) : std::span<const uint8_t>(spilled_);
    }

private:
    void Append(const uint8_t* bytes, size_t size);

    std::array<uint8_t, 32> inline_{};
    size_t size_ = 0;
    std::vector<uint8_t> spilled_;  // all the bytes, once they outgrow inline_
};

// The words of a point's record, y first, each saturated to 16 bits.
inline std::array<uint16_t, 2> PointWords(long long x, long long y) {
    return {uint16_t(Clamp16(y)), uint16_t(Clamp16(x))};
}

// A record of N 16-bit words stored at p, its header first.
template <size_t N>
void StoreRecord(uint8_t* p, uint16_t function, const std::array<uint16_t, N>& words) {
    StoreDword(p, uint32_t(kRecordHeaderBytes / 2 + N));
    StoreWord(p + 4, function);
    for (size_t i = 0; i < N; ++i) StoreWord(p + kRecordHeaderBytes + 2 * i, words[i]);
}

// The record of a LineTo to (x, y), as a metafile DC writes one a point.
inline constexpr size_t kLineToBytes = kRecordHeaderBytes + 4;
inline void StoreLineTo(uint8_t* p, long long x, long long y) { StoreRecord<2>(p, META_LINETO, PointWords(x, y)); }

// `count` records of one size and function lying one after another from
// byte `offset` of a metafile on: kept beside the bytes by whoever wrote
// them, so that a reader passes over a dense line's records without
// looking at each.
struct LikeRun {
    size_t offset = 0;
    size_t count = 0;
    size_t recordBytes = 0;
    uint16_t function = 0;

    size_t End() const { return offset + count * recordBytes; }
    bool operator==(const LikeRun&) const = default;
    // Whether records of `bytes` each and function `kind` from byte `at` on
    // continue the run.
    bool ContinuedBy(size_t at, size_t bytes, uint16_t kind) const {
        return at == End() && bytes == recordBytes && kind == function;
    }
};
using LikeRuns = std::vector<LikeRun>;
// The runs lying wholly from byte `first` up to `end`, counted from first.
LikeRuns RunsWithin(std::span<const LikeRun> runs, size_t first, size_t end);

// Runs shorter than this are not kept: a reader passes over them as fast
// as it would look them up.
inline constexpr size_t kLeastKeptRun = 16;

// Records whose room a writer handed out to be written later, on other
// threads: Settle returns once every room handed out so far is written.
class LateRecords {
public:
    virtual void Settle() = 0;

protected:
    ~LateRecords() = default;
};

// The records of one metafile, with the header kept up to date at the end,
// and the runs of like records it was handed or wrote in one call.
class RecordWriter {
public:
    RecordWriter();
    // Room held for late records is written before the bytes go.
    ~RecordWriter() { Settle(); }
    RecordWriter(const RecordWriter&) = delete;
    RecordWriter& operator=(const RecordWriter&) = delete;
    void Write(uint16_t function, const Params& params = Params());
    // A record of 16-bit words, stored straight into the bytes.
    template <size_t N>
    void Write(uint16_t function, const std::array<uint16_t, N>& words) {
        WriteEach<N>(function, 1, [&words](size_t) { return words; });
    }
    // count records of N words each, record k holding words(k), in one
    // pass: the lines of a dense chart come this way.
    template <size_t N, class Words>
    void WriteEach(uint16_t function, size_t count, const Words& words) {
        constexpr uint32_t kWords = uint32_t(kRecordHeaderBytes / 2 + N);
        if (count == 0) return;
        const size_t start = bytes_.size();
        uint8_t* p = Extend(count * kWords * 2, kWords);
        for (size_t k = 0; k < count; ++k, p += kWords * 2) StoreRecord<N>(p, function, words(k));
        NoteRun(LikeRun{start, count, kWords * 2, function});
    }
    // Whole records as they stand, the longest of them maxRecordWords long;
    // `runs` are runs of like records among them, counted from their start.
    void WriteRecords(std::span<const uint8_t> records, uint32_t maxRecordWords, std::span<const LikeRun> runs = {});
    // Room for `count` records of `recordWords` words each, all of
    // `function`, that `late` writes later at the answer: the writer
    // settles `late` before its bytes move or are read (growing past their
    // room, Truncate, Bytes, Finish), before it holds room for another, and
    // at Settle.
    uint8_t* Hold(uint16_t function, size_t count, uint32_t recordWords, LateRecords& late);
    // Every room held written.
    void Settle() {
        if (late_) std::exchange(late_, nullptr)->Settle();
    }
    // Room for `bytes` more of records.
    void Reserve(size_t bytes) {
        SettleBeforeGrowing(bytes);
        bytes_.Reserve(bytes_.size() + bytes);
    }
    // Where the writer stands, to come back to by Truncate.
    struct Mark {
        size_t bytes;
        uint32_t maxRecordWords;
        size_t runs;
        LikeRun last;
    };
    Mark Here() const { return {bytes_.size(), maxRecordWords_, runs_.size(), last_}; }
    // Drops everything written since the mark.
    void Truncate(const Mark& mark);
    // The runs written since the mark, counted from it.
    LikeRuns RunsSince(const Mark& mark) const;
    // The bytes written so far, the header's room included.
    std::span<const uint8_t> Bytes() {
        Settle();
        return {bytes_.data(), bytes_.size()};
    }
    // Appends the end record and fills in the header; the writer is spent
    // but for TakeRuns.
    ByteBuffer Finish(uint16_t type, uint16_t objects);
    // The runs of like records in the finished bytes, in their order.
    LikeRuns TakeRuns() { return std::move(runs_); }

private:
    // A run just written, joined to the one before when it continues it.
    void NoteRun(const LikeRun& run) {
        if (last_.ContinuedBy(run.offset, run.recordBytes, run.function)) {
            last_.count += run.count;
            return;
        }
        KeepLastRun();
        last_ = run;
    }
    void KeepLastRun() {
        if (last_.count >= kLeastKeptRun) runs_.push_back(last_);
    }

    // Room for a record of paramWords words, its header written; where its
    // parameters go.
    uint8_t* Append(uint16_t function, size_t paramWords) {
        const uint32_t words = uint32_t(kRecordHeaderBytes / 2 + paramWords);
        uint8_t* record = Extend(size_t(words) * 2, words);
        StoreDword(record, words);
        StoreWord(record + 4, function);
        return record + kRecordHeaderBytes;
    }

    // The bytes may move when they grow past their room.
    void SettleBeforeGrowing(size_t bytes) {
        if (late_ && bytes_.size() + bytes > bytes_.capacity()) Settle();
    }
    // Room for bytes more of records, none of them longer than words.
    uint8_t* Extend(size_t bytes, uint32_t words) {
        SettleBeforeGrowing(bytes);
        const size_t start = bytes_.size();
        bytes_.Resize(start + bytes);
        maxRecordWords_ = std::max(maxRecordWords_, words);
        return bytes_.data() + start;
    }

    // The header's room first, filled in by Finish.
    ByteBuffer bytes_;
    uint32_t maxRecordWords_ = kEndRecordWords;
    LikeRuns runs_;
    LikeRun last_;  // the latest run, kept once it is long and over
    LateRecords* late_ = nullptr;  // writing room held, until settled
};

// A metafile of whole records as a recording of them alone writes it, with
// `objects` in its header and `runs` among the records as in WriteRecords;
// the runs it keeps go to keptRuns.
ByteBuffer MetafileOfRecords(std::span<const uint8_t> records, uint16_t objects, std::span<const LikeRun> runs,
                             LikeRuns& keptRuns);

// One record inside a metafile's bytes.
struct Record {
    uint16_t function = 0;
    uint32_t sizeWords = 0;
    const uint8_t* start = nullptr;  // the rdSize field
    size_t paramWords = 0;

    bool Has(size_t words) const { return paramWords >= words; }
    // Parameter word i; callers check Has() first.
    uint16_t Word(size_t i) const { return ReadWord(start + kRecordHeaderBytes + 2 * i); }
    int16_t Short(size_t i) const { return int16_t(Word(i)); }
    // Two parameter words, low word first.
    uint32_t Dword(size_t i) const { return uint32_t(Word(i)) | (uint32_t(Word(i + 1)) << 16); }
    const uint8_t* ParamBytes(size_t firstWord = 0) const { return start + kRecordHeaderBytes + 2 * firstWord; }
    size_t ParamByteCount(size_t firstWord = 0) const { return (paramWords - firstWord) * 2; }
};

// Walks the records after the header, never past the bytes it was given.
class RecordReader {
public:
    enum class Step { Record, End, Fault };

    // data holds a whole metafile (header included) of size bytes; runs,
    // where its writer kept them, are runs of like records in it.
    RecordReader(const uint8_t* data, size_t size, std::span<const LikeRun> runs = {});
    // A record, the end record, or a fault: a record shorter than its own
    // header or longer than the bytes left, or bytes ending without an end
    // record.  After End or Fault it keeps answering the same.  Inline: a
    // dense chart's layers are walked a million records at a time.
    Step Next(Record& record) {
        if (done_ != Step::Record) return done_;
        const size_t left = size_ > offset_ ? size_ - offset_ : 0;
        if (left < kRecordHeaderBytes) return done_ = Step::Fault;
        const uint8_t* start = data_ + offset_;
        const uint32_t words = ReadDword(start);
        if (words < kRecordHeaderBytes / 2 || uint64_t(words) * 2 > left) return done_ = Step::Fault;
        record.function = ReadWord(start + 4);
        record.sizeWords = words;
        record.start = start;
        record.paramWords = words - kRecordHeaderBytes / 2;
        offset_ += size_t(words) * 2;
        if (record.function == kEndFunction) return done_ = Step::End;
        return Step::Record;
    }
    // Passes over the records right behind `record`, the last one Next
    // gave, while they have its size and function, `most` of them at the
    // most; how many.  They lie whole in the bytes after it, so a caller
    // reads them there without a Next each.
    size_t SkipLike(const Record& record, size_t most) {
        if (done_ != Step::Record) return 0;
        const size_t bytes = size_t(record.sizeWords) * 2;
        const size_t fit = std::min(most, (size_ - offset_) / bytes);
        const uint64_t header = HeaderImage(record.start);
        // A kept run is passed over at once; the scan below goes on from its
        // end, where another writer's like records may follow.
        size_t count = std::min(fit, KeptLikeAfter(record));
        const uint8_t* next = data_ + offset_ + count * bytes;
        // Four headers a test while all four match: a dense line's layer is
        // one run of hundreds of thousands of records.
        for (; count + 4 <= fit; count += 4, next += 4 * bytes) {
            const uint64_t unlike = (HeaderImage(next) ^ header) | (HeaderImage(next + bytes) ^ header) |
                                    (HeaderImage(next + 2 * bytes) ^ header) |
                                    (HeaderImage(next + 3 * bytes) ^ header);
            if (unlike != 0) break;
        }
        for (; count < fit && HeaderImage(next) == header; ++count) next += bytes;
        offset_ = size_t(next - data_);
        return count;
    }

private:
    // How many records of a kept run lie behind `record`, the last one
    // Next gave; 0 where no kept run holds it.
    size_t KeptLikeAfter(const Record& record) {
        const size_t at = size_t(record.start - data_);
        while (run_ < runs_.size() && runs_[run_].End() <= at) ++run_;
        if (run_ == runs_.size()) return 0;
        const LikeRun& run = runs_[run_];
        if (at < run.offset || run.recordBytes != size_t(record.sizeWords) * 2 || run.function != record.function)
            return 0;
        const size_t end = std::min(run.End(), size_);
        return end > offset_ ? (end - offset_) / run.recordBytes : 0;
    }

    // A record's size and function as one value, compared for equality only.
    static uint64_t HeaderImage(const uint8_t* start) {
        uint32_t size = 0;
        uint16_t function = 0;
        std::memcpy(&size, start, sizeof size);
        std::memcpy(&function, start + sizeof size, sizeof function);
        return uint64_t(size) | uint64_t(function) << 32;
    }

    const uint8_t* data_;
    size_t size_;
    size_t offset_;
    Step done_ = Step::Record;
    std::span<const LikeRun> runs_;
    size_t run_ = 0;  // the first kept run not wholly behind the walk
};

}  // namespace vxp::gdi::wmf
