// DIB sections of 1 to 24 bits: the caller writes and reads their bits in
// its own format while drawing works on a 32-bit surface.  Every use by the
// drawing layer is bracketed, so that each side sees what the other wrote:
// the surface is loaded from the bits when a use begins, and the bits are
// stored from the surface when the last use ends.
#pragma once

#include "platform/gdi/gdi_object.h"

namespace vxp::gdi {

struct DcRecord;

// Holds a section's surface level with its bits for as long as it lives;
// nothing for any other bitmap.
class SectionUse {
public:
    explicit SectionUse(BitmapObject* bitmap);
    // The bitmap selected into the DC.
    explicit SectionUse(const DcRecord& dc);
    ~SectionUse();
    SectionUse(const SectionUse&) = delete;
    SectionUse& operator=(const SectionUse&) = delete;

private:
    BitmapObject* bitmap_;
};

}  // namespace vxp::gdi
