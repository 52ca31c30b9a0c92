// The byte layout of Windows metafiles: little-endian 16-bit words, the
// 9-word header, the end record, and the 22-byte placeable header that
// metafile files on disk start with.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "vxplatform.h"

namespace vxp::gdi::wmf {

inline constexpr size_t kHeaderBytes = 18;
inline constexpr uint16_t kHeaderWords = 9;
inline constexpr uint16_t kVersion = 0x0300;
inline constexpr uint16_t kOldVersion = 0x0100;
inline constexpr size_t kRecordHeaderBytes = 6;  // rdSize and rdFunction
inline constexpr uint32_t kEndRecordWords = 3;
inline constexpr uint16_t kEndFunction = 0x0000;

// Counts are stored in 16-bit words that readers take as signed.
inline constexpr int kMaxCount = 0x7FFF;

inline constexpr uint32_t kPlaceableKey = 0x9AC6CDD7u;
inline constexpr size_t kPlaceableBytes = 22;

inline uint16_t ReadWord(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
inline uint32_t ReadDword(const uint8_t* p) { return uint32_t(ReadWord(p)) | (uint32_t(ReadWord(p + 2)) << 16); }
inline void StoreWord(uint8_t* p, uint16_t value) {
    p[0] = uint8_t(value & 0xFF);
    p[1] = uint8_t(value >> 8);
}
inline void StoreDword(uint8_t* p, uint32_t value) {
    StoreWord(p, uint16_t(value & 0xFFFF));
    StoreWord(p + 2, uint16_t(value >> 16));
}

// Coordinates beyond 16 bits saturate instead of wrapping around.
inline int16_t Clamp16(long long value) { return int16_t(std::clamp<long long>(value, INT16_MIN, INT16_MAX)); }

struct Header {
    uint16_t type = MEMORYMETAFILE;
    uint32_t sizeWords = 0;
    uint16_t objects = 0;
    uint32_t maxRecordWords = 0;
};

void StoreHeader(uint8_t* out, const Header& header);
// Whether the kHeaderBytes at data hold a metafile's type, header size and
// version, whatever size they claim.
bool IsMetafileHeader(const uint8_t* data);
// The header of a metafile of size bytes, or nothing when it is not one or
// claims more words than there are bytes.
std::optional<Header> ParseHeader(const uint8_t* data, size_t size);

struct PlaceableHeader {
    int16_t left = 0;
    int16_t top = 0;
    int16_t right = 0;
    int16_t bottom = 0;
    uint16_t unitsPerInch = 1440;
};

// The exclusive-or of the first ten words of a placeable header.
uint16_t PlaceableChecksum(const uint8_t* header);
void StorePlaceableHeader(uint8_t* out, const PlaceableHeader& header);
// Nothing when the key or the checksum is wrong, or size is too small.
std::optional<PlaceableHeader> ParsePlaceableHeader(const uint8_t* data, size_t size);

}  // namespace vxp::gdi::wmf
