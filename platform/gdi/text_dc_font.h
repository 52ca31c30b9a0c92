// The font a DC draws and measures with: the selected font object's LOGFONT
// at the DC's device size.  A metafile DC answers with the font its
// recording has selected, at one device pixel per logical unit.
#pragma once

#include <memory>

#include "platform/gdi/dc.h"
#include "platform/gdi/font_instance.h"

namespace vxp::gdi::text {

struct DcFont {
    std::shared_ptr<font::FontInstance> instance;  // null when nothing can be drawn
    Mapping mapping;                               // logical to device for this DC
    int charSet = ANSI_CHARSET;                    // how the DC's strings decode
};

DcFont FontOf(DcRecord& dc);

// Font heights and widths scale with the mapping; a non-zero size never
// vanishes to 0 (which would mean the default size).
LOGFONTA ToDeviceFont(const LOGFONTA& logical, const Mapping& mapping);

}  // namespace vxp::gdi::text
