/*
 * Converts metafile headers and placeable headers between structs and bytes, one field at a time
 * at fixed offsets, so struct padding and host byte order do not matter. The parsers check the
 * size before they read and return nothing on failure; the store functions write to a buffer that
 * the caller must have sized, 18 or 22 bytes. The placeable checksum links both directions: it is
 * stored last and checked before the box is read.
 */
#include "platform/gdi/metafile_format.h"

namespace vxp::gdi::wmf {

void StoreHeader(uint8_t* out, const Header& header) {
    StoreWord(out, header.type);
    StoreWord(out + 2, kHeaderWords);
    StoreWord(out + 4, kVersion);
    StoreDword(out + 6, header.sizeWords);
    StoreWord(out + 10, header.objects);
    StoreDword(out + 12, header.maxRecordWords);
    StoreWord(out + 16, 0);
}

// Reads the first six bytes without a size check, so ParseHeader tests the size before calling it.
bool IsMetafileHeader(const uint8_t* data) {
    const uint16_t type = ReadWord(data);
    const uint16_t version = ReadWord(data + 4);
    return (type == MEMORYMETAFILE || type == DISKMETAFILE) && ReadWord(data + 2) == kHeaderWords &&
           (version == kVersion || version == kOldVersion);
}

std::optional<Header> ParseHeader(const uint8_t* data, size_t size) {
    if (data == nullptr || size < kHeaderBytes || !IsMetafileHeader(data)) return std::nullopt;
    Header header;
    header.type = ReadWord(data);
    header.sizeWords = ReadDword(data + 6);
    header.objects = ReadWord(data + 10);
    header.maxRecordWords = ReadDword(data + 12);
    // The product is taken in 64 bits: 0x80000000 words would wrap to 0 bytes in 32 bits and pass.
    // Bytes beyond the claimed size are accepted.
    if (header.sizeWords < kHeaderWords || uint64_t(header.sizeWords) * 2 > size) return std::nullopt;
    return header;
}

uint16_t PlaceableChecksum(const uint8_t* header) {
    uint16_t sum = 0;
    for (int i = 0; i < 10; ++i) sum ^= ReadWord(header + 2 * i);
    return sum;
}

void StorePlaceableHeader(uint8_t* out, const PlaceableHeader& header) {
    StoreDword(out, kPlaceableKey);
    StoreWord(out + 4, 0);  // no metafile handle in a file
    StoreWord(out + 6, uint16_t(header.left));
    StoreWord(out + 8, uint16_t(header.top));
    StoreWord(out + 10, uint16_t(header.right));
    StoreWord(out + 12, uint16_t(header.bottom));
    StoreWord(out + 14, header.unitsPerInch);
    StoreDword(out + 16, 0);
    // Covers the 20 bytes before it, so it must follow every other store.
    StoreWord(out + 20, PlaceableChecksum(out));
}

std::optional<PlaceableHeader> ParsePlaceableHeader(const uint8_t* data, size_t size) {
    if (data == nullptr || size < kPlaceableBytes) return std::nullopt;
    if (ReadDword(data) != kPlaceableKey) return std::nullopt;
    if (ReadWord(data + 20) != PlaceableChecksum(data)) return std::nullopt;
    PlaceableHeader header;
    // The cast restores the sign: 0xFFF6 becomes -10.
    header.left = int16_t(ReadWord(data + 6));
    header.top = int16_t(ReadWord(data + 8));
    header.right = int16_t(ReadWord(data + 10));
    header.bottom = int16_t(ReadWord(data + 12));
    header.unitsPerInch = ReadWord(data + 14);
    return header;
}

}  // namespace vxp::gdi::wmf
