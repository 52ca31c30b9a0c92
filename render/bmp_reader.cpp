/*
 * Narrows a host's path down in steps: a stat for a regular file, a read of its leading bytes,
 * BmpHeadersValid on those bytes, and only then LoadImage on the path. A refusal at any step gives
 * a null handle. The pixel data themselves are not examined, only whether their extent fits the
 * file.
 */
#include "render/bmp_reader.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr WORD kBmpSignature = 0x4D42;  // "BM"
constexpr size_t kFileHeaderBytes = sizeof(BITMAPFILEHEADER);
constexpr DWORD kMinInfoBytes = sizeof(BITMAPINFOHEADER);
constexpr DWORD kMaxInfoBytes = 124;  // the largest info header version
constexpr size_t kMaskBytes = 3 * sizeof(DWORD);
constexpr uint64_t kMaxFileBytes = uint64_t(1) << 30;
// Leading bytes that hold every header, the masks and a full colour table.
constexpr size_t kHeadBytes = kFileHeaderBytes + kMaxInfoBytes + kMaskBytes + 256 * sizeof(RGBQUAD);

bool KnownDepth(WORD bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

bool CompressionFits(DWORD compression, WORD bits, LONG height) {
    switch (compression) {
    case BI_RGB: return true;
    case BI_BITFIELDS: return bits == 16 || bits == 32;
    // Run-length data exist only bottom-up, so a negative height, meaning top-down rows, is
    // refused.
    case BI_RLE8: return bits == 8 && height > 0;
    case BI_RLE4: return bits == 4 && height > 0;
    default: return false;
    }
}

// Rows are padded to four bytes: 10 pixels of 24 bits are 240 bits, and 271 / 32 * 4 = 32 bytes.
uint64_t StrideBytes(int64_t width, WORD bits) { return uint64_t((width * bits + 31) / 32 * 4); }

std::vector<uint8_t> ReadHead(FILE* file) {
    std::vector<uint8_t> head(kHeadBytes);
    // Shrinks to the bytes really read, so a short file shows in the size that BmpHeadersValid
    // gets.
    head.resize(std::fread(head.data(), 1, head.size(), file));
    return head;
}

}  // namespace

namespace vx {

bool BmpHeadersValid(const uint8_t* data, size_t size, uint64_t fileSize) {
    if (!data || size < kFileHeaderBytes + kMinInfoBytes || fileSize < size || fileSize > kMaxFileBytes) return false;
    BITMAPFILEHEADER file;
    BITMAPINFOHEADER info;
    // Copied out because data need not be aligned for these structures.
    std::memcpy(&file, data, sizeof file);
    std::memcpy(&info, data + kFileHeaderBytes, sizeof info);
    if (file.bfType != kBmpSignature) return false;
    if (info.biSize < kMinInfoBytes || info.biSize > kMaxInfoBytes) return false;
    if (info.biPlanes != 1 || !KnownDepth(info.biBitCount)) return false;
    if (info.biWidth <= 0 || info.biWidth > kMaxBmpSide) return false;
    const int64_t height = info.biHeight;
    if (height == 0 || height < -kMaxBmpSide || height > kMaxBmpSide) return false;
    const int64_t rows = height < 0 ? -height : height;
    // The side limits alone would let 16384 by 16384 through, which is four times kMaxBmpPixels.
    if (int64_t(info.biWidth) * rows > kMaxBmpPixels) return false;
    if (!CompressionFits(info.biCompression, info.biBitCount, info.biHeight)) return false;

    const uint64_t maxColors = info.biBitCount <= 8 ? uint64_t(1) << info.biBitCount : 256;
    if (info.biClrUsed > maxColors) return false;
    // Zero means a full table up to 8 bits, so 16 entries at 4 bits, and no table for deeper
    // images.
    const uint64_t colors = info.biClrUsed ? info.biClrUsed : (info.biBitCount <= 8 ? maxColors : 0);
    // Only the smallest info header has its masks after it; larger ones count them in biSize.
    const bool masksFollow = info.biCompression == BI_BITFIELDS && info.biSize == kMinInfoBytes;
    const uint64_t tableEnd = kFileHeaderBytes + info.biSize + (masksFollow ? kMaskBytes : 0) + colors * sizeof(RGBQUAD);
    if (tableEnd > size) return false;  // the file ends inside its headers
    // The pixels must start after the tables and inside the file, so the subtraction below cannot
    // wrap.
    if (file.bfOffBits < tableEnd || file.bfOffBits > fileSize) return false;

    const uint64_t available = fileSize - file.bfOffBits;
    // The length of run-length data does not follow from the sides, so the header must state one
    // that fits.
    if (info.biCompression == BI_RLE8 || info.biCompression == BI_RLE4)
        return info.biSizeImage > 0 && info.biSizeImage <= available;
    return StrideBytes(info.biWidth, info.biBitCount) * uint64_t(rows) <= available;
}

HBITMAP ReadBmpFile(LPCSTR pszPath) {
    if (!pszPath || !*pszPath) return HBITMAP();
    struct stat status;
    if (stat(pszPath, &status) != 0 || !S_ISREG(status.st_mode)) return HBITMAP();
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(pszPath, "rb"), &std::fclose);
    if (!file) return HBITMAP();
    const std::vector<uint8_t> head = ReadHead(file.get());
    if (!BmpHeadersValid(head.data(), head.size(), uint64_t(status.st_size))) return HBITMAP();
    file.reset();
    return HBITMAP(LoadImage(HINSTANCE(), pszPath, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
}

}  // namespace vx
