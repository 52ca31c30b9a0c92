/*
 * Keeps finished metafiles in a handle table and moves metafile bytes between memory and files. An
 * entry starts either with its bytes, through AddMetafile, or as an excerpt that borrows a range
 * of another entry's shared bytes. Lookups that need bytes or runs go through FindMade, which
 * builds a pending excerpt once; MetafileSize answers from the stored size and builds nothing. The
 * remaining functions check or correct raw bytes and read or write files without touching the
 * table.
 */
#include "platform/gdi/metafile_store.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/gdi/metafile_format.h"
#include "platform/gdi/metafile_records.h"
#include "platform/kernel/handle_table.h"

namespace vxp::gdi {
namespace {

// Bytes shared with the excerpts made of them, which may outlive their
// handle.
using SharedBits = std::shared_ptr<const MetafileBits>;

// An excerpt's records where they lie, until it is first read.
struct PendingExcerpt {
    SharedBits whole;
    RecordExcerpt records;
    wmf::LikeRuns runs;  // among the records, counted from their start
};

struct StoredMetafile {
    // Known from the start, also while an excerpt is being put together.
    size_t size = 0;
    // Null while an excerpt is pending; MakePending fills it, so readers reach it through
    // FindMade.
    SharedBits bits;
    std::unique_ptr<HeldFile> file;
    wmf::LikeRuns runs;
    std::optional<RecordExcerpt> marked;
    std::optional<PendingExcerpt> pending;
    std::once_flag made;
};

// The table is allocated once and never destroyed, so lookups during the destruction of other
// statics still find it.
HandleTable<StoredMetafile>& Metafiles() {
    static HandleTable<StoredMetafile>& table = *new HandleTable<StoredMetafile>(HandleKind::Metafile);
    return table;
}

// An excerpt's bytes are written as a recording of its records alone
// writes them.
void MakePending(StoredMetafile& stored) {
    if (!stored.pending) return;
    const PendingExcerpt& pending = *stored.pending;
    const std::span<const uint8_t> records(pending.whole->data() + pending.records.first,
                                           pending.records.end - pending.records.first);
    // The writer's kept runs land in stored.runs, counted from the start of the new bytes rather
    // than of the records. The reset comes last because `pending` and `records` refer into what it
    // releases, including this entry's share of the source bytes.
    stored.bits = std::make_shared<const MetafileBits>(
        wmf::MetafileOfRecords(records, pending.records.objects, pending.runs, stored.runs));
    stored.pending.reset();
}

// Threads that ask for the same entry at once wait for a single build. If the build throws, the
// flag stays unset and the next lookup tries again.
StoredMetafile* FindMade(HMETAFILE metafile) {
    StoredMetafile* stored = Metafiles().Find(metafile.value);
    if (stored) std::call_once(stored->made, MakePending, *stored);
    return stored;
}

}  // namespace

HeldFile::HeldFile(const std::string& path)
    : path_(path), handle_(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, HANDLE())) {}

HeldFile::~HeldFile() {
    if (Held()) CloseHandle(handle_);
}

bool HeldFile::Write(std::span<const uint8_t> bytes) {
    DWORD written = 0;
    // A write that stores fewer bytes than asked counts as failed.
    return Held() && WriteFile(handle_, bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

void HeldFile::Discard() {
    if (!Held()) return;
    // The file was opened with no sharing, so it must be closed before it can be deleted. Swapping
    // in the invalid handle keeps the destructor from closing it a second time.
    CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE));
    DeleteFileA(path_.c_str());
}

HMETAFILE AddMetafile(MetafileBits bits, std::unique_ptr<HeldFile> file, wmf::LikeRuns runs,
                      std::optional<RecordExcerpt> excerpt) {
    auto stored = std::make_unique<StoredMetafile>();
    // Taken before the move below, which gives the bytes away.
    stored->size = bits.size();
    stored->bits = std::make_shared<const MetafileBits>(std::move(bits));
    stored->file = std::move(file);
    stored->runs = std::move(runs);
    stored->marked = excerpt;
    return HMETAFILE(Metafiles().Add(std::move(stored)));
}

HMETAFILE ExcerptOf(HMETAFILE whole) {
    const StoredMetafile* source = FindMade(whole);
    if (!source || !source->marked) return HMETAFILE();
    const RecordExcerpt& marked = *source->marked;
    auto stored = std::make_unique<StoredMetafile>();
    // An excerpt already made shares its bytes and needs no build; otherwise the marked range must
    // end within the source.
    if (marked.made) {
        stored->size = marked.made->size();
        stored->bits = marked.made;
        stored->runs = marked.madeRuns;
    } else if (marked.end <= source->bits->size()) {
        // The size the built metafile will have: header, records, and an end record without
        // parameters. Records from byte 100 to 400 give the header's size plus 300 plus 6.
        // MakePending doesn't set it again, so this sum has to match what MetafileOfRecords
        // writes.
        stored->size = wmf::kHeaderBytes + (marked.end - marked.first) + wmf::kRecordHeaderBytes;
        stored->pending = PendingExcerpt{source->bits, marked, wmf::RunsWithin(source->runs, marked.first, marked.end)};
    } else {
        return HMETAFILE();
    }
    return HMETAFILE(Metafiles().Add(std::move(stored)));
}

const MetafileBits* FindMetafile(HMETAFILE metafile) {
    const StoredMetafile* stored = FindMade(metafile);
    return stored ? stored->bits.get() : nullptr;
}

size_t MetafileSize(HMETAFILE metafile) {
    const StoredMetafile* stored = Metafiles().Find(metafile.value);
    return stored ? stored->size : 0;
}

// The span points into the table's entry, so it is good only while the handle lives.
std::span<const wmf::LikeRun> FindMetafileRuns(HMETAFILE metafile) {
    const StoredMetafile* stored = FindMade(metafile);
    return stored ? std::span<const wmf::LikeRun>(stored->runs) : std::span<const wmf::LikeRun>();
}

bool RemoveMetafile(HMETAFILE metafile) { return Metafiles().Remove(metafile.value) != nullptr; }

MetafileBits ValidMetafileBits(const uint8_t* data, size_t size) {
    const auto header = wmf::ParseHeader(data, size);
    if (!header) return {};
    return MetafileBits(data, data + size_t(header->sizeWords) * 2);
}

MetafileBits RepairedMetafileBits(const uint8_t* data, size_t size) {
    if (data == nullptr || size < wmf::kHeaderBytes) return {};
    wmf::RecordReader reader(data, size);
    wmf::Record record;
    wmf::RecordReader::Step step;
    while ((step = reader.Next(record)) == wmf::RecordReader::Step::Record) {
    }
    if (step != wmf::RecordReader::Step::End) return {};
    // Next fills `record` for the end record too, so it marks where the metafile stops; bytes
    // behind it are dropped. An end record of 3 words at byte 94 gives end = 100, and the header's
    // size field, at byte 6, becomes 50 words.
    const size_t end = size_t(record.start - data) + size_t(record.sizeWords) * 2;
    MetafileBits bits(data, data + end);
    wmf::StoreDword(bits.data() + 6, uint32_t(end / 2));
    return wmf::ParseHeader(bits.data(), bits.size()) ? bits : MetafileBits();
}

MetafileBits AsMemoryType(MetafileBits bits) {
    if (bits.size() >= wmf::kHeaderBytes) wmf::StoreWord(bits.data(), MEMORYMETAFILE);
    return bits;
}

bool FileOpens(const std::string& path, DWORD access) {
    // With write access a missing file is created and stays behind empty; with read access alone
    // it must exist.
    const DWORD disposition = (access & GENERIC_WRITE) ? OPEN_ALWAYS : OPEN_EXISTING;
    HANDLE file = CreateFileA(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition, 0, HANDLE());
    if (file == INVALID_HANDLE_VALUE) return false;
    CloseHandle(file);
    return true;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

namespace {

// Appends up to bytes more from in, growing out only by what arrives.
void ReadUpTo(std::istream& in, uint64_t bytes, std::vector<uint8_t>& out) {
    // A request for 150000 bytes is read as 65536, 65536 and 18928. A short read sets the stream's
    // fail state, which ends the loop.
    constexpr uint64_t kChunk = 1 << 16;
    while (bytes > 0 && in) {
        const size_t chunk = size_t(std::min(bytes, kChunk));
        const size_t at = out.size();
        out.resize(at + chunk);
        in.read(reinterpret_cast<char*>(out.data() + at), std::streamsize(chunk));
        out.resize(at + size_t(in.gcount()));
        bytes -= chunk;
    }
}

}  // namespace

bool ReadMetafileFile(const std::string& path, size_t prefixBytes, std::vector<uint8_t>& out, bool wholeFile) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out.clear();
    const size_t headerEnd = prefixBytes + wmf::kHeaderBytes;
    ReadUpTo(in, headerEnd, out);
    // A file too short for its header is handed back as it is, still with true.
    if (out.size() == headerEnd) {
        std::error_code error;
        const bool plainFile = wholeFile && std::filesystem::is_regular_file(path, error);
        const uint64_t fileBytes = plainFile ? std::filesystem::file_size(path, error) : 0;
        const uint64_t claimed = prefixBytes + uint64_t(wmf::ReadDword(out.data() + prefixBytes + 6)) * 2;
        // The larger of the two sizes wins; a device isn't a regular file, so it counts as 0. With
        // a prefix of 22 bytes and 50 words claimed, 122 bytes are wanted, or more if a plain file
        // is longer.
        const uint64_t wanted = std::max(claimed, error ? 0 : fileBytes);
        if (wanted > headerEnd) ReadUpTo(in, wanted - headerEnd, out);
    }
    return !in.bad();
}

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& prefix, std::span<const uint8_t> bytes) {
    bool written;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(prefix.data()), std::streamsize(prefix.size()));
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        out.flush();
        // Read after the flush, so that errors in writing out buffered bytes count. The block then
        // closes the stream before the file is removed.
        written = bool(out);
    }
    if (!written) std::remove(path.c_str());
    return written;
}

}  // namespace vxp::gdi
