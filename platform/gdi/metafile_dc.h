// Metafile DCs beyond the system's calls: what the library knows ahead of
// a recording that the system's calls cannot say.
#pragma once

#include <cstddef>

#include "platform/gdi/metafile_records.h"
#include "vxplatform.h"

namespace vxp::gdi {

// Room for about `bytes` of records in a metafile DC's recording, so that
// one known to come out that large grows without a chain of copies; any
// other DC is left alone.
VXPLATFORM_API void ReserveMetafileBytes(HDC dc, size_t bytes);

// LineTo records made ahead of the recording, on any thread: at out, the
// bytes that a metafile DC's LineTo to `to` records, kLineToRecordBytes long.
inline constexpr size_t kLineToRecordBytes = wmf::kLineToBytes;
inline void StoreLineToRecord(uint8_t* out, POINT to) { wmf::StoreLineTo(out, to.x, to.y); }
// Records `count` records that StoreLineToRecord made, one after another,
// in a metafile DC, as a PolylineTo through their points would; false,
// recording nothing, on any other DC.
VXPLATFORM_API bool RecordLineTos(HDC dc, const uint8_t* records, size_t count);

}  // namespace vxp::gdi
