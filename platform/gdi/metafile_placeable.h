// Placeable metafile files: the 22-byte placeable header, then the records
// exactly as GetMetaFileBitsEx returns them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/metafile_format.h"
#include "vxplatform.h"

namespace vxp::gdi {

// The file's bytes, or an empty vector for a handle that is not a metafile.
std::vector<uint8_t> PlaceableMetafileBytes(HMETAFILE metafile, const wmf::PlaceableHeader& header);
// A metafile from a placeable file's bytes; null when the placeable header
// or the metafile is bad.  header (optional) receives the placeable header.
HMETAFILE SetPlaceableMetafileBits(const uint8_t* data, size_t size, wmf::PlaceableHeader* header);

// The same through files; a failed write leaves no file behind.
BOOL WritePlaceableMetafile(LPCSTR fileName, HMETAFILE metafile, const wmf::PlaceableHeader& header);
HMETAFILE ReadPlaceableMetafile(LPCSTR fileName, wmf::PlaceableHeader* header);

}  // namespace vxp::gdi
