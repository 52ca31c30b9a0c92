// PlayMetaFile onto a metafile DC.  Playing a record there records it
// again; the drawing records that the recorder writes back exactly as they
// stand (lines, polylines, boxes) are copied instead, a run of them at a
// time, so a layer of a million lines is composed by copying its bytes.
// Every other record is played as on any DC, so objects, selections and
// the DC's state reach the recording as playing gives them.
#pragma once

#include <span>

#include "platform/gdi/metafile_records.h"
#include "platform/gdi/metafile_store.h"
#include "vxplatform.h"

namespace vxp::gdi {

class MetafileRecording;

// The recording behind a metafile DC, or null for any other DC.
MetafileRecording* RecordingOf(HDC dc);

// Whether playing the record onto a metafile DC records these very bytes and
// nothing else.
bool PlaysBackUnchanged(const wmf::Record& record);

// PlayMetaFile onto the metafile DC dc, whose recording is recording: the
// same records as playing them one by one gives.  The runs of like records
// kept with the bits are found without a look at each, and the recording
// keeps the runs it copied.
bool PlayIntoRecording(HDC dc, MetafileRecording& recording, const MetafileBits& bits,
                       std::span<const wmf::LikeRun> runs = {});

}  // namespace vxp::gdi
