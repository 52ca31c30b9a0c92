// The HMETAFILE table: each handle holds the bytes of one finished metafile.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/metafile_records.h"
#include "platform/kernel/byte_buffer.h"
#include "vxplatform.h"

namespace vxp::gdi {

// A metafile of megabytes is recorded, composed and kept without a copy.
using MetafileBits = ByteBuffer;

// A file opened through the kernel and held without sharing, as the system
// holds a disk metafile while it is recorded and while its handle lives.
class HeldFile {
public:
    // Creates (or empties) the file; Held() is false when it cannot be had.
    explicit HeldFile(const std::string& path);
    ~HeldFile();
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    bool Held() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool Write(std::span<const uint8_t> bytes);
    // Lets the file go and deletes it.
    void Discard();

private:
    std::string path_;
    HANDLE handle_;
};

// The records of a metafile from byte `first` up to `end` that a metafile of
// their own is made of, with the object slots their recording had at the
// end: a layer recorded straight into the picture it is composed into.
// Or, where the picture holds them played again, that metafile made.
struct RecordExcerpt {
    size_t first = 0;
    size_t end = 0;
    uint16_t objects = 0;
    std::shared_ptr<const ByteBuffer> made;
    wmf::LikeRuns madeRuns;
};

// A metafile handle; one from a disk recording holds its file until
// DeleteMetaFile.  `runs` are the runs of like records its writer kept
// (bytes from elsewhere have none: their readers look at every record);
// `excerpt`, records its recording marked for ExcerptOf.
HMETAFILE AddMetafile(MetafileBits bits, std::unique_ptr<HeldFile> file = nullptr, wmf::LikeRuns runs = {},
                      std::optional<RecordExcerpt> excerpt = std::nullopt);
// The metafile of the records the recording of `whole` marked, as a
// recording of them alone would have been; null when it marked none.  Its
// bytes are put together when it is first read, so that one only kept
// costs no copy.
HMETAFILE ExcerptOf(HMETAFILE whole);
// Null for a handle that is not a live metafile.
const MetafileBits* FindMetafile(HMETAFILE metafile);
// The size of a live metafile's bytes (0 for any other handle), without
// putting an excerpt's together.
size_t MetafileSize(HMETAFILE metafile);
// The runs kept with a live metafile's bytes; none for any other handle.
std::span<const wmf::LikeRun> FindMetafileRuns(HMETAFILE metafile);
bool RemoveMetafile(HMETAFILE metafile);

// A validated copy of metafile bytes (trimmed to the header's size), or an
// empty vector when they are not a metafile.
MetafileBits ValidMetafileBits(const uint8_t* data, size_t size);
// The same, but the records decide the size, as SetMetaFileBitsEx and
// GetMetaFile take them on the system: they must end with the end record
// within size, and a header whose size is wrong is corrected.
MetafileBits RepairedMetafileBits(const uint8_t* data, size_t size);
// The same bits with the header's type set to 1, as every metafile the
// system hands out or writes has it.
MetafileBits AsMemoryType(MetafileBits bits);
// Whether the file can be opened now with that access (not held by a
// recording or a live metafile handle); false leaves the last error set.
bool FileOpens(const std::string& path, DWORD access);

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out);
// A metafile file's bytes: prefixBytes (a placeable header, or none), then
// no more than the metafile header claims (or, with wholeFile, a plain
// file holds), so that an endless file or a device ends the read.  The
// bytes are not checked here.
bool ReadMetafileFile(const std::string& path, size_t prefixBytes, std::vector<uint8_t>& out, bool wholeFile = false);
// Writes the bytes anew; a failed write leaves no file behind.
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& prefix, std::span<const uint8_t> bytes);

}  // namespace vxp::gdi
