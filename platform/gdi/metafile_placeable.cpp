/*
 * Joins a placeable header to a metafile's bytes and takes them apart again, in memory or through
 * files. Both writers share PlaceablePrefix, and reading a file ends in SetPlaceableMetafileBits,
 * so files and buffers pass the same checks. The metafile itself is found in, or added to, the
 * store that its handle refers to.
 */
#include "platform/gdi/metafile_placeable.h"

#include <string>

#include "platform/gdi/metafile_store.h"

namespace vxp::gdi {

namespace {

std::vector<uint8_t> PlaceablePrefix(const wmf::PlaceableHeader& header) {
    std::vector<uint8_t> prefix(wmf::kPlaceableBytes);
    wmf::StorePlaceableHeader(prefix.data(), header);
    return prefix;
}

}  // namespace

std::vector<uint8_t> PlaceableMetafileBytes(HMETAFILE metafile, const wmf::PlaceableHeader& header) {
    const MetafileBits* bits = FindMetafile(metafile);
    if (bits == nullptr) return {};
    std::vector<uint8_t> bytes = PlaceablePrefix(header);
    bytes.insert(bytes.end(), bits->begin(), bits->end());
    return bytes;
}

HMETAFILE SetPlaceableMetafileBits(const uint8_t* data, size_t size, wmf::PlaceableHeader* header) {
    const auto placeable = wmf::ParsePlaceableHeader(data, size);
    if (!placeable) return HMETAFILE();
    // The parsed header proves that size is at least 22, so the subtraction cannot wrap.
    MetafileBits bits = ValidMetafileBits(data + wmf::kPlaceableBytes, size - wmf::kPlaceableBytes);
    if (bits.empty()) return HMETAFILE();
    // Written only once both parts are accepted, so a failed call leaves the caller's header as it
    // was.
    if (header != nullptr) *header = *placeable;
    return AddMetafile(std::move(bits));
}

BOOL WritePlaceableMetafile(LPCSTR fileName, HMETAFILE metafile, const wmf::PlaceableHeader& header) {
    const MetafileBits* bits = FindMetafile(metafile);
    if (fileName == nullptr || bits == nullptr) return FALSE;
    return WriteWholeFile(fileName, PlaceablePrefix(header), *bits) ? TRUE : FALSE;
}

HMETAFILE ReadPlaceableMetafile(LPCSTR fileName, wmf::PlaceableHeader* header) {
    std::vector<uint8_t> contents;
    if (fileName == nullptr || !ReadMetafileFile(fileName, wmf::kPlaceableBytes, contents)) return HMETAFILE();
    return SetPlaceableMetafileBits(contents.data(), contents.size(), header);
}

}  // namespace vxp::gdi
