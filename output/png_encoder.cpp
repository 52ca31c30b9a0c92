#include "output/png_encoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <ctime>
#include <exception>
#include <string_view>

#include "platform/kernel/worker_pool.h"

namespace {

using Bytes = std::span<const uint8_t>;

// A band's rows are filtered this many at a time, into a buffer that stays
// in the cache while zlib reads it.
constexpr int kChunkRows = 16;
// A band's pixels: enough to be worth a task, few enough that the threads
// share a picture evenly.
constexpr int64_t kBandPixels = 1 << 14;
// Wider rows would take a chunk of filtered rows past zlib's 32-bit counts.
constexpr int kMostWidth = 1 << 24;
constexpr uint32_t kMostChunkLength = 0x7FFFFFFFu;
constexpr uint8_t kUpFilter = 2;
// Level 2 of zlib's default strategy: on the Up-filtered rows of a dense
// line chart as fast as the run-length strategy and a fifth smaller (about
// 1.25 times what libpng's defaults write, at a third of their time).
constexpr int kDeflateLevel = 2;
// A 32 KB window and the fast levels' mark, as deflateInit writes them.
constexpr uint8_t kZlibHeader[] = {0x78, 0x5E};
constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kRgbColorType = 2, kPaletteColorType = 3;
constexpr std::string_view kSoftwareText("Software\0vxgraphs", 17);

// The pixels one pass of the picture takes: every dx-th from x0 in every
// dy-th row from y0.
struct Pass {
    int x0, y0, dx, dy;
};
constexpr Pass kWholePicture{0, 0, 1, 1};
constexpr std::array<Pass, 7> kAdam7{{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                      {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}};

struct PassImage {
    Pass pass;
    int width, height;
};

std::vector<PassImage> PassesOf(const vx::PngPixels& p, bool interlaced) {
    std::vector<PassImage> passes;
    for (const Pass& pass : interlaced ? std::span<const Pass>(kAdam7) : std::span<const Pass>(&kWholePicture, 1)) {
        const int width = (p.width - pass.x0 + pass.dx - 1) / pass.dx;
        const int height = (p.height - pass.y0 + pass.dy - 1) / pass.dy;
        if (width > 0 && height > 0) passes.push_back({pass, width, height});
    }
    return passes;
}

int OutputBytesPerPixel(const vx::PngPixels& p) { return p.bytesPerPixel == 1 ? 1 : 3; }

size_t FilteredRowBytes(const vx::PngPixels& p, int width) { return 1 + size_t(width) * size_t(OutputBytesPerPixel(p)); }

// One scanline under PNG's Up filter: each byte less the byte above it in
// the same pass.  A chart is mostly flat areas and rows that repeat the row
// above, which the Up filter turns into runs of zeros.
template <int In>
void FilterRowUp(const uint8_t* row, const uint8_t* above, const PassImage& image, uint8_t* out) {
    *out++ = kUpFilter;
    const size_t step = size_t(image.pass.dx) * In;
    const uint8_t* in = row + size_t(image.pass.x0) * In;
    const uint8_t* up = above + size_t(image.pass.x0) * In;
    for (int i = 0; i < image.width; ++i, in += step, up += step) {
        if constexpr (In == 1) {
            *out++ = uint8_t(in[0] - up[0]);
        } else if constexpr (In == 3) {
            for (int c = 0; c < 3; ++c) *out++ = uint8_t(in[c] - up[c]);
        } else {  // blue, green, red, unused
            for (int c = 2; c >= 0; --c) *out++ = uint8_t(in[c] - up[c]);
        }
    }
}

void FilterRow(const vx::PngPixels& p, const PassImage& image, int r, const uint8_t* zeros, uint8_t* out) {
    const uint8_t* row = p.data + p.stride * size_t(image.pass.y0 + r * image.pass.dy);
    const uint8_t* above = r == 0 ? zeros : row - p.stride * size_t(image.pass.dy);
    switch (p.bytesPerPixel) {
    case 1: FilterRowUp<1>(row, above, image, out); break;
    case 3: FilterRowUp<3>(row, above, image, out); break;
    default: FilterRowUp<4>(row, above, image, out); break;
    }
}

// Rows first .. end - 1 of one pass as raw deflate data: ended on a byte
// boundary and open to the next band, or, for the last band, the final block.
struct Band {
    size_t pass = 0;
    int first = 0, end = 0;
    bool last = false;
    std::vector<uint8_t> deflated;
    uLong adler = adler32_z(0, nullptr, 0);
    size_t filteredBytes = 0;
    bool ok = false;
};

std::vector<Band> SplitIntoBands(const std::vector<PassImage>& passes) {
    std::vector<Band> bands;
    for (size_t k = 0; k < passes.size(); ++k) {
        const PassImage& image = passes[k];
        const int rowsEach = int(std::clamp<int64_t>(kBandPixels / image.width, 1, image.height));
        for (int first = 0; first < image.height; first += rowsEach) {
            Band& band = bands.emplace_back();
            band.pass = k, band.first = first, band.end = std::min(image.height, first + rowsEach);
        }
    }
    bands.back().last = true;
    return bands;
}

// Deflates all the input given, the output growing as it needs.
bool Deflate(z_stream& stream, std::vector<uint8_t>& out, int flush) {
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
    BandDeflater() { ready_ = deflateInit2(&stream_, kDeflateLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) == Z_OK; }
    ~BandDeflater() {
        if (ready_) deflateEnd(&stream_);
    }
    BandDeflater(const BandDeflater&) = delete;
    BandDeflater& operator=(const BandDeflater&) = delete;

    bool Encode(const vx::PngPixels& p, const PassImage& image, const uint8_t* zeros, Band& band);

private:
    z_stream stream_{};
    bool ready_ = false;
    std::vector<uint8_t> chunk_;
};

bool BandDeflater::Encode(const vx::PngPixels& p, const PassImage& image, const uint8_t* zeros, Band& band) {
    if (!ready_ || deflateReset(&stream_) != Z_OK) return false;
    const size_t rowBytes = FilteredRowBytes(p, image.width);
    band.filteredBytes = rowBytes * size_t(band.end - band.first);
    // Charts pack tens of times smaller than their rows; the buffer grows if not.
    band.deflated.resize(band.filteredBytes / 32 + 256);
    stream_.next_out = band.deflated.data();
    stream_.avail_out = uInt(band.deflated.size());
    chunk_.resize(rowBytes * kChunkRows);
    bool ok = true;
    for (int r = band.first; r < band.end && ok; r += kChunkRows) {
        const int rows = std::min(kChunkRows, band.end - r);
        for (int k = 0; k < rows; ++k) FilterRow(p, image, r + k, zeros, chunk_.data() + size_t(k) * rowBytes);
        const size_t bytes = size_t(rows) * rowBytes;
        band.adler = adler32_z(band.adler, chunk_.data(), bytes);
        stream_.next_in = chunk_.data();
        stream_.avail_in = uInt(bytes);
        const bool bandEnds = r + rows == band.end;
        ok = Deflate(stream_, band.deflated, !bandEnds ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_SYNC_FLUSH);
    }
    band.deflated.resize(size_t(stream_.next_out - band.deflated.data()));
    return ok;
}

// Every band on the pool, over at most `mostThreads` threads, each taking
// every n-th band; false when any band failed.  A task that runs out of
// memory ends the pool's call with the exception, caught here.
bool EncodeBands(const vx::PngPixels& p, const std::vector<PassImage>& passes, std::vector<Band>& bands,
                 size_t mostThreads) {
    const std::vector<uint8_t> zeros(p.stride);
    const size_t tasks = std::clamp<size_t>(std::min(vxp::PoolThreads(), mostThreads), 1, bands.size());
    try {
        vxp::ForEachTask(tasks, [&](size_t t) {
            thread_local BandDeflater deflater;
            for (size_t b = t; b < bands.size(); b += tasks)
                bands[b].ok = deflater.Encode(p, passes[bands[b].pass], zeros.data(), bands[b]);
        });
    } catch (const std::exception&) {
        return false;
    }
    return std::all_of(bands.begin(), bands.end(), [](const Band& band) { return band.ok; });
}

void PutBigEndian(uint8_t* out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out[i] = uint8_t(value >> (24 - 8 * i));
}

void AppendChunk(std::vector<uint8_t>& out, const char (&type)[5], std::initializer_list<Bytes> parts) {
    size_t length = 0;
    for (Bytes part : parts) length += part.size();
    uint8_t head[8];
    PutBigEndian(head, uint32_t(length));
    std::memcpy(head + 4, type, 4);
    uLong crc = crc32_z(0, head + 4, 4);
    out.insert(out.end(), head, head + sizeof head);
    for (Bytes part : parts) {
        if (part.empty()) continue;  // zlib reads a null buffer as a request for the starting value
        crc = crc32_z(crc, part.data(), part.size());
        out.insert(out.end(), part.begin(), part.end());
    }
    uint8_t tail[4];
    PutBigEndian(tail, uint32_t(crc));
    out.insert(out.end(), tail, tail + sizeof tail);
}

void AppendHeader(std::vector<uint8_t>& out, const vx::PngPixels& p, bool interlaced) {
    uint8_t header[13]{};
    PutBigEndian(header, uint32_t(p.width));
    PutBigEndian(header + 4, uint32_t(p.height));
    header[8] = 8;
    header[9] = p.bytesPerPixel == 1 ? kPaletteColorType : kRgbColorType;
    header[12] = interlaced ? 1 : 0;
    out.insert(out.end(), kSignature, kSignature + sizeof kSignature);
    AppendChunk(out, "IHDR", {Bytes(header)});
}

// The palette, and the transparent colour: every palette entry of it, or
// the RGB sample.
void AppendColors(std::vector<uint8_t>& out, const vx::PngPixels& p, const vx::PngOptions& options) {
    const COLORREF key = options.transparentColor & 0xFFFFFF;
    if (p.bytesPerPixel == 1) {
        std::vector<uint8_t> palette, alphas;
        for (const RGBQUAD& e : p.palette) {
            palette.insert(palette.end(), {e.rgbRed, e.rgbGreen, e.rgbBlue});
            alphas.push_back(RGB(e.rgbRed, e.rgbGreen, e.rgbBlue) == key ? 0 : 255);
        }
        AppendChunk(out, "PLTE", {Bytes(palette)});
        if (options.transparent) AppendChunk(out, "tRNS", {Bytes(alphas)});
    } else if (options.transparent) {
        const uint8_t rgb[6] = {0, GetRValue(key), 0, GetGValue(key), 0, GetBValue(key)};
        AppendChunk(out, "tRNS", {Bytes(rgb)});
    }
}

void AppendTimeAndText(std::vector<uint8_t>& out) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    const int year = utc.tm_year + 1900;
    const uint8_t time[7] = {uint8_t(year >> 8), uint8_t(year), uint8_t(utc.tm_mon + 1), uint8_t(utc.tm_mday),
                             uint8_t(utc.tm_hour), uint8_t(utc.tm_min), uint8_t(utc.tm_sec)};
    AppendChunk(out, "tIME", {Bytes(time)});
    AppendChunk(out, "tEXt", {Bytes(reinterpret_cast<const uint8_t*>(kSoftwareText.data()), kSoftwareText.size())});
}

// Each band's data in an IDAT chunk of its own, the zlib header before the
// first and the Adler-32 of every filtered row after the last.
void AppendImageData(std::vector<uint8_t>& out, const std::vector<Band>& bands) {
    uLong adler = adler32_z(0, nullptr, 0);
    for (const Band& band : bands) adler = adler32_combine(adler, band.adler, z_off_t(band.filteredBytes));
    uint8_t trailer[4];
    PutBigEndian(trailer, uint32_t(adler));
    for (size_t b = 0; b < bands.size(); ++b) {
        const Bytes head = b == 0 ? Bytes(kZlibHeader) : Bytes();
        const Bytes tail = b + 1 == bands.size() ? Bytes(trailer) : Bytes();
        AppendChunk(out, "IDAT", {head, Bytes(bands[b].deflated), tail});
    }
}

bool Encodable(const vx::PngPixels& p) {
    const bool layout = p.bytesPerPixel == 3 || p.bytesPerPixel == 4 || (p.bytesPerPixel == 1 && !p.palette.empty());
    return layout && p.data && p.width > 0 && p.height > 0 && p.width <= kMostWidth && p.palette.size() <= 256 &&
           p.stride >= size_t(p.width) * size_t(p.bytesPerPixel);
}

}  // namespace

namespace vx {

bool EncodePng(const PngPixels& pixels, const PngOptions& options, std::vector<uint8_t>& out, size_t mostThreads) {
    if (!Encodable(pixels)) return false;
    const std::vector<PassImage> passes = PassesOf(pixels, options.interlaced);
    std::vector<Band> bands = SplitIntoBands(passes);
    if (!EncodeBands(pixels, passes, bands, mostThreads)) return false;
    // A band of at most kBandPixels rows deflates far below a chunk's limit.
    for (const Band& band : bands)
        if (band.deflated.size() > kMostChunkLength - sizeof kZlibHeader - 4) return false;
    const size_t before = out.size();
    try {
        AppendHeader(out, pixels, options.interlaced);
        AppendColors(out, pixels, options);
        if (options.timeAndText) AppendTimeAndText(out);
        AppendImageData(out, bands);
        AppendChunk(out, "IEND", {});
    } catch (const std::bad_alloc&) {
        out.resize(before);
        return false;
    }
    return true;
}

}  // namespace vx
