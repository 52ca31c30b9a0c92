/*
 * Builds a metafile's bytes in memory: parameters gather in Params, RecordWriter appends them as
 * records behind room left for the header, and Finish adds the end record and fills that header
 * in. Runs of like records are noted by byte offset, so copying records elsewhere means shifting
 * their runs too. Room from Hold is filled later, so Truncate and Finish settle it before they
 * touch the bytes.
 */
#include "platform/gdi/metafile_records.h"

#include <algorithm>

#include "platform/kernel/bulk_copy.h"

namespace vxp::gdi::wmf {

// Once an append overflows the inline buffer, the earlier bytes move to spilled_ and later ones
// follow them there, so the data stays contiguous.
void Params::Append(const uint8_t* bytes, size_t size) {
    if (spilled_.empty() && size_ + size <= inline_.size()) {
        std::copy_n(bytes, size, inline_.data() + size_);
        size_ += size;
        return;
    }
    if (spilled_.empty()) spilled_.assign(inline_.data(), inline_.data() + size_);
    spilled_.insert(spilled_.end(), bytes, bytes + size);
    size_ = spilled_.size();
}

Params& Params::Word(uint16_t value) {
    uint8_t bytes[2];
    StoreWord(bytes, value);
    Append(bytes, sizeof bytes);
    return *this;
}

Params& Params::Coord(long long value) { return Word(uint16_t(Clamp16(value))); }

Params& Params::Dword(uint32_t value) {
    uint8_t bytes[4];
    StoreDword(bytes, value);
    Append(bytes, sizeof bytes);
    return *this;
}

Params& Params::Bytes(const void* data, size_t size) {
    if (size != 0) Append(static_cast<const uint8_t*>(data), size);
    static constexpr uint8_t kPad = 0;
    // Records count in words, so 5 bytes take 6.
    if (size % 2 != 0) Append(&kPad, 1);
    return *this;
}

RecordWriter::RecordWriter() { bytes_.Resize(kHeaderBytes); }

void RecordWriter::Write(uint16_t function, const Params& params) {
    const std::span<const uint8_t> data = params.Data();
    std::copy(data.begin(), data.end(), Append(function, (data.size() + 1) / 2));
}

void RecordWriter::WriteRecords(std::span<const uint8_t> records, uint32_t maxRecordWords,
                                std::span<const LikeRun> runs) {
    // Taken before Extend grows the buffer; a run at offset 0 of `records` lands here.
    const size_t start = bytes_.size();
    CopyBytes(Extend(records.size(), maxRecordWords), records.data(), records.size());
    for (LikeRun run : runs) {
        run.offset += start;
        NoteRun(run);
    }
}

uint8_t* RecordWriter::Hold(uint16_t function, size_t count, uint32_t recordWords, LateRecords& late) {
    // Only one LateRecords is remembered, so rooms held under another are settled first.
    if (late_ != &late) Settle();
    const size_t start = bytes_.size();
    if (count == 0) return bytes_.data() + start;
    uint8_t* room = Extend(count * recordWords * 2, recordWords);
    late_ = &late;
    NoteRun(LikeRun{start, count, size_t(recordWords) * 2, function});
    return room;
}

void RecordWriter::Truncate(const Mark& mark) {
    // A late write must not land in bytes about to be cut off.
    Settle();
    bytes_.Resize(mark.bytes);
    maxRecordWords_ = mark.maxRecordWords;
    runs_.resize(mark.runs);
    last_ = mark.last;
}

LikeRuns RunsWithin(std::span<const LikeRun> runs, size_t first, size_t end) {
    LikeRuns within;
    for (LikeRun run : runs) {
        // A run crossing either edge is dropped whole, not clipped: for 100 to 200, a run at 90 to
        // 120 goes, and one at 120 to 180 moves to offset 20.
        if (run.offset < first || run.End() > end) continue;
        run.offset -= first;
        within.push_back(run);
    }
    return within;
}

LikeRuns RecordWriter::RunsSince(const Mark& mark) const {
    LikeRuns runs = runs_;
    // The last run is still open and not yet in runs_, so the copy gets it here.
    if (last_.count >= kLeastKeptRun) runs.push_back(last_);
    return RunsWithin(runs, mark.bytes, bytes_.size());
}

namespace {

uint32_t LongestRecordWords(std::span<const uint8_t> records) {
    uint32_t longest = 0;
    for (size_t at = 0; at + kRecordHeaderBytes <= records.size();) {
        const uint32_t words = ReadDword(records.data() + at);
        // A size of 0 words would never advance `at`.
        if (words < kRecordHeaderBytes / 2) break;
        longest = std::max(longest, words);
        at += size_t(words) * 2;
    }
    return longest;
}

}  // namespace

ByteBuffer MetafileOfRecords(std::span<const uint8_t> records, uint16_t objects, std::span<const LikeRun> runs,
                             LikeRuns& keptRuns) {
    RecordWriter writer;
    writer.Reserve(records.size());
    writer.WriteRecords(records, LongestRecordWords(records), runs);
    ByteBuffer bits = writer.Finish(MEMORYMETAFILE, objects);
    keptRuns = writer.TakeRuns();
    return bits;
}

ByteBuffer RecordWriter::Finish(uint16_t type, uint16_t objects) {
    Settle();
    KeepLastRun();
    last_ = LikeRun();
    Append(kEndFunction, 0);
    Header header;
    header.type = type;
    // Read after the end record is appended, so the size includes it.
    header.sizeWords = uint32_t(bytes_.size() / 2);
    header.objects = objects;
    header.maxRecordWords = maxRecordWords_;
    StoreHeader(bytes_.data(), header);
    return std::move(bytes_);
}

RecordReader::RecordReader(const uint8_t* data, size_t size, std::span<const LikeRun> runs)
    : data_(data), size_(size), offset_(kHeaderBytes), runs_(runs) {}

}  // namespace vxp::gdi::wmf
