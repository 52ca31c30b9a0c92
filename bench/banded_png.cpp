#include "banded_png.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <span>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using Bytes = std::span<const unsigned char>;

// A band's rows are filtered this many at a time, into a buffer that stays
// in the cache while zlib reads it.
constexpr int kChunkRows = 16;
// A band's pixels: enough to be worth a thread's turn, few enough that the
// threads share a picture evenly.
constexpr int64_t kBandPixels = 1 << 14;
// Wider rows would take a chunk of filtered rows past zlib's 32-bit counts.
constexpr int kMaxWidth = 1 << 24;
// PNG's limit on a chunk's length.
constexpr uint32_t kMaxChunkLength = 0x7FFFFFFFu;
constexpr unsigned char kUpFilter = 2;
// Deflate with a 32 KB window at the default level, as deflateInit writes it.
constexpr unsigned char kZlibHeader[] = {0x78, 0x9C};
constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr unsigned char kRgbColorType = 2;

size_t FilteredRowBytes(int width) { return 1 + size_t(width) * 3; }

void PutBigEndian(unsigned char* out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

// One row under PNG's Up filter: each RGB byte less the byte above it.  A
// chart is mostly flat areas and rows that repeat the row above, which the
// Up filter makes runs of zeros, and zlib's run-length strategy packs those
// at a quarter of the default's time for a fifth more bytes.
void FilterRowUp(const uint32_t* row, const uint32_t* above, int width, unsigned char* out) {
    *out++ = kUpFilter;
    for (int x = 0; x < width; ++x, out += 3) {
        const uint32_t pixel = row[x], up = above[x];
        out[0] = static_cast<unsigned char>((pixel >> 16) - (up >> 16));
        out[1] = static_cast<unsigned char>((pixel >> 8) - (up >> 8));
        out[2] = static_cast<unsigned char>(pixel - up);
    }
}

// A run of rows as one raw deflate stream: ended on a byte boundary and
// open to a next stream, or, for the last band, the final block.
struct Band {
    int firstRow = 0, endRow = 0;
    bool last = false;
    std::vector<unsigned char> deflated;
    uLong adler = adler32_z(0, nullptr, 0);
    bool ok = false;
};

// Deflates all the input given, the output growing as it needs.
bool Deflate(z_stream& stream, std::vector<unsigned char>& out, int flush) {
    for (;;) {
        if (stream.avail_out == 0) {
            const size_t used = out.size();
            out.resize(used * 2);
            stream.next_out = out.data() + used;
            stream.avail_out = uInt(out.size() - used);
        }
        const int result = deflate(&stream, flush);
        if (result == Z_STREAM_ERROR) return false;
        if (flush == Z_FINISH ? result == Z_STREAM_END : stream.avail_in == 0 && stream.avail_out > 0) return true;
    }
}

// A thread's deflate state and row buffer, kept from band to band, since
// zlib's quarter megabyte of state would come as fresh pages every time.
class BandDeflater {
public:
    BandDeflater() { ready_ = deflateInit2(&stream_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_RLE) == Z_OK; }
    ~BandDeflater() {
        if (ready_) deflateEnd(&stream_);
    }
    BandDeflater(const BandDeflater&) = delete;
    BandDeflater& operator=(const BandDeflater&) = delete;

    bool Encode(const PixelRows& picture, Band& band);

private:
    z_stream stream_{};
    bool ready_ = false;
    std::vector<unsigned char> chunk_;
};

bool BandDeflater::Encode(const PixelRows& picture, Band& band) {
    if (!ready_ || deflateReset(&stream_) != Z_OK) return false;
    const size_t rowBytes = FilteredRowBytes(picture.width);
    // Charts pack tens of times smaller than their rows; the buffer grows if not.
    band.deflated.resize(rowBytes * size_t(band.endRow - band.firstRow) / 32 + 256);
    stream_.next_out = band.deflated.data();
    stream_.avail_out = uInt(band.deflated.size());
    chunk_.resize(rowBytes * kChunkRows);
    // Nothing lies above the first row: its Up filter subtracts zeros.
    const std::vector<uint32_t> zeros(band.firstRow == 0 ? size_t(picture.width) : 0);
    bool ok = true;
    for (int y = band.firstRow; y < band.endRow && ok; y += kChunkRows) {
        const int rows = std::min(kChunkRows, band.endRow - y);
        for (int r = 0; r < rows; ++r) {
            const uint32_t* row = picture.pixels + size_t(y + r) * size_t(picture.width);
            FilterRowUp(row, y + r == 0 ? zeros.data() : row - picture.width, picture.width,
                        chunk_.data() + size_t(r) * rowBytes);
        }
        const size_t bytes = size_t(rows) * rowBytes;
        band.adler = adler32_z(band.adler, chunk_.data(), bytes);
        stream_.next_in = chunk_.data();
        stream_.avail_in = uInt(bytes);
        const bool bandEnds = y + rows == band.endRow;
        ok = Deflate(stream_, band.deflated, !bandEnds ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_SYNC_FLUSH);
    }
    band.deflated.resize(size_t(stream_.next_out - band.deflated.data()));
    return ok;
}

bool EncodeBand(const PixelRows& picture, Band& band) {
    thread_local BandDeflater deflater;
    return deflater.Encode(picture, band);
}

// Bands of about kBandPixels each, so that the file is the same whatever
// the number of threads.
std::vector<Band> SplitIntoBands(const PixelRows& picture) {
    const int rowsEach = int(std::clamp<int64_t>(kBandPixels / picture.width, 1, picture.height));
    std::vector<Band> bands;
    for (int first = 0; first < picture.height; first += rowsEach) {
        const int end = std::min(picture.height, first + rowsEach);
        bands.push_back(Band{first, end, end == picture.height, {}});
    }
    return bands;
}

// The bands and who has taken which; it lives until the last helper leaves
// it, since a helper that wakes late finds nothing left and only looks.
struct BandWork {
    BandWork(const PixelRows& rows, int helpers)
        : picture(rows), bands(SplitIntoBands(rows)), count(bands.size()), seats(helpers) {}
    PixelRows picture;
    std::vector<Band> bands;
    // What a late helper reads, while the bands themselves may be handed on.
    const size_t count;
    std::atomic<size_t> next{0}, finished{0};
    std::atomic<int> seats;
};

void TakeBands(BandWork& work) {
    for (size_t b = work.next++; b < work.count; b = work.next++) {
        work.bands[b].ok = EncodeBand(work.picture, work.bands[b]);
        if (++work.finished == work.count) work.finished.notify_all();
    }
}

// Threads kept for the life of the process, since starting one costs more
// than encoding a band; every new picture wakes them all.
class BandHelpers {
public:
    static BandHelpers& Shared() {
        static BandHelpers helpers(std::max(1u, std::thread::hardware_concurrency()) - 1);
        return helpers;
    }
    ~BandHelpers();
    BandHelpers(const BandHelpers&) = delete;
    BandHelpers& operator=(const BandHelpers&) = delete;

    void Offer(const std::shared_ptr<BandWork>& work);

private:
    explicit BandHelpers(unsigned count);
    void Serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::shared_ptr<BandWork> work_;
    uint64_t offers_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

BandHelpers::BandHelpers(unsigned count) {
    try {
        for (unsigned t = 0; t < count; ++t) threads_.emplace_back([this] { Serve(); });
    } catch (const std::system_error&) {
        // Fewer helpers: the caller's own thread takes what they leave.
    }
}

BandHelpers::~BandHelpers() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

void BandHelpers::Offer(const std::shared_ptr<BandWork>& work) {
    {
        const std::lock_guard lock(mutex_);
        work_ = work;
        ++offers_;
    }
    wake_.notify_all();
}

void BandHelpers::Serve() {
    uint64_t served = 0;
    for (;;) {
        std::shared_ptr<BandWork> work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || offers_ != served; });
            if (stopping_) return;
            served = offers_;
            work = work_;
        }
        if (work->seats-- > 0) TakeBands(*work);
    }
}

// This thread takes bands in turn with up to threads - 1 helpers, and waits
// only for the bands taken, not for helpers the system has yet to run.
std::vector<Band> EncodeBands(const PixelRows& picture, int threads) {
    const auto work = std::make_shared<BandWork>(picture, threads - 1);
    if (threads > 1 && work->count > 1) BandHelpers::Shared().Offer(work);
    TakeBands(*work);
    for (size_t done = work->finished; done < work->count; done = work->finished) work->finished.wait(done);
    return std::move(work->bands);
}

bool WriteChunk(FILE* file, const char (&type)[5], const std::vector<Bytes>& parts) {
    size_t length = 0;
    for (Bytes part : parts) length += part.size();
    if (length > kMaxChunkLength) return false;
    unsigned char head[8];
    PutBigEndian(head, uint32_t(length));
    std::memcpy(head + 4, type, 4);
    uLong crc = crc32_z(0, head + 4, 4);
    bool written = std::fwrite(head, 1, sizeof(head), file) == sizeof(head);
    for (Bytes part : parts) {
        crc = crc32_z(crc, part.data(), part.size());
        written = written && std::fwrite(part.data(), 1, part.size(), file) == part.size();
    }
    unsigned char tail[4];
    PutBigEndian(tail, uint32_t(crc));
    return written && std::fwrite(tail, 1, sizeof(tail), file) == sizeof(tail);
}

bool WriteHeader(FILE* file, const PixelRows& picture) {
    unsigned char header[13]{};
    PutBigEndian(header, uint32_t(picture.width));
    PutBigEndian(header + 4, uint32_t(picture.height));
    header[8] = 8;
    header[9] = kRgbColorType;
    return std::fwrite(kSignature, 1, sizeof(kSignature), file) == sizeof(kSignature) &&
           WriteChunk(file, "IHDR", {Bytes(header)});
}

// All the bands' streams in one IDAT chunk, after the zlib header and
// before the Adler-32 of every filtered row.
bool WriteImageData(FILE* file, const PixelRows& picture, const std::vector<Band>& bands) {
    uLong adler = adler32_z(0, nullptr, 0);
    std::vector<Bytes> parts{Bytes(kZlibHeader)};
    for (const Band& band : bands) {
        const size_t filteredBytes = FilteredRowBytes(picture.width) * size_t(band.endRow - band.firstRow);
        adler = adler32_combine(adler, band.adler, z_off_t(filteredBytes));
        parts.push_back(band.deflated);
    }
    unsigned char trailer[4];
    PutBigEndian(trailer, uint32_t(adler));
    parts.push_back(trailer);
    return WriteChunk(file, "IDAT", parts);
}

}  // namespace

int PngThreadsFor(const PixelRows& picture) {
    const int64_t bands = (int64_t(picture.width) * picture.height + kBandPixels - 1) / kBandPixels;
    const int64_t cores = std::max(1u, std::thread::hardware_concurrency());
    return int(std::clamp<int64_t>(bands, 1, cores));
}

bool WriteBandedPng(FILE* file, const PixelRows& picture, int threads) {
    if (!picture.pixels || picture.width <= 0 || picture.height <= 0 || picture.width > kMaxWidth) return false;
    const std::vector<Band> encoded = EncodeBands(picture, threads);
    if (!std::all_of(encoded.begin(), encoded.end(), [](const Band& band) { return band.ok; })) return false;
    return WriteHeader(file, picture) && WriteImageData(file, picture, encoded) && WriteChunk(file, "IEND", {});
}
