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

// A layer drawn straight into the recording of the picture it is composed
// into, first in it: its records run from BeginLayerRecords, which needs a
// recording that has recorded no object and saved no state (false, marking
// nothing, otherwise and on other DCs), to EndLayerRecords, which leaves the
// recording as composing the layer's own metafile would: the objects the
// layer recorded let go of as the player deletes the objects it made, and
// records that playing would record otherwise (blits) played again.  Once
// the recording is closed, LayerOf gives the layer's metafile, the bytes a
// recording of its own would have made (put together when first read), or
// null when no layer was marked.
VXPLATFORM_API bool BeginLayerRecords(HDC dc);
VXPLATFORM_API void EndLayerRecords(HDC dc);
VXPLATFORM_API HMETAFILE LayerOf(HMETAFILE metafile);

// LineTo records written into the recording later, on any thread: at out,
// the bytes that a metafile DC's LineTo to `to` records, kLineToRecordBytes
// long.
inline constexpr size_t kLineToRecordBytes = wmf::kLineToBytes;
inline void StoreLineToRecord(uint8_t* out, POINT to) { wmf::StoreLineTo(out, to.x, to.y); }
// Room in a metafile DC's recording for `count` LineTo records, one after
// another as a PolylineTo through their points records them, for
// StoreLineToRecord to fill in; null, recording nothing, on any other DC.
// late.Settle() returns once every room it holds is filled: the recording
// calls it before its bytes move or are read, SettleLineTos before `late`
// goes.
VXPLATFORM_API uint8_t* HoldLineTos(HDC dc, size_t count, wmf::LateRecords& late);
VXPLATFORM_API void SettleLineTos(HDC dc);

}  // namespace vxp::gdi
