// The image build frame: BeginImage, EndImage and DiscardImage bracket each
// chart kind's drawing (members of RBaseEnt, defined in image_frame.cpp).
// A build records into up to four layer metafiles that are composed into the
// display image; an export build records straight into its own metafile.
#pragma once

#include <cstddef>
#include <functional>

#include "frame/rbase_ent_fields.h"

class CDC;
class CMetaFileDC;
class RBaseEnt;

namespace vx {

// A chart kind's build between the reset mark and the end: without data
// fit to draw, or when the build raises the framework's or the memory
// exception, the image is discarded, the cached bitmap marked dirty and the
// result FALSE; else the build's result.
BOOL BuildImageIfValid(RBaseEnt& chart, const std::function<BOOL()>& build);

// The DC a drawing routine of one layer draws into: the main metafile DC
// while exporting, else the layer's DC, which is null when the action keeps
// that layer (the routine then draws nothing).
CDC* LayerDrawingDC(const RBaseEntFields& chart, CMetaFileDC* pLayerDC);

// A new memory-metafile DC with room for about `reservedBytes` of records;
// null when it cannot be opened.
CMetaFileDC* NewRecordingDC(size_t reservedBytes = 0);

// The stock black pen, white brush and system font, selected before a
// recording closes so that none of the drawing's own objects stays selected.
void SelectStockObjects(CDC* pDC);

// A logical rectangle of the image in the client pixels of the chart's
// window (its image size when it has none), truncated; what the host reads
// of the plot and axis areas.
RECT InClientPixels(const RBaseEnt& chart, const RECT& logical);

}  // namespace vx
