// The HMETAFILE table: each handle holds the bytes of one finished metafile.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vxplatform.h"

namespace vxp::gdi {

using MetafileBits = std::vector<uint8_t>;

HMETAFILE AddMetafile(MetafileBits bits);
// Null for a handle that is not a live metafile.
const MetafileBits* FindMetafile(HMETAFILE metafile);
bool RemoveMetafile(HMETAFILE metafile);

// A validated copy of metafile bytes (trimmed to the header's size), or an
// empty vector when they are not a metafile.
MetafileBits ValidMetafileBits(const uint8_t* data, size_t size);
// The same bits with the header's type changed (memory or disk).
MetafileBits WithType(MetafileBits bits, uint16_t type);

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out);
// A metafile file's bytes: prefixBytes (a placeable header, or none), then
// no more than the metafile header claims, so that an endless file or a
// device ends the read.  The bytes are not checked here.
bool ReadMetafileFile(const std::string& path, size_t prefixBytes, std::vector<uint8_t>& out);
// Writes the bytes anew; a failed write leaves no file behind.
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& prefix, const std::vector<uint8_t>& bytes);

}  // namespace vxp::gdi
