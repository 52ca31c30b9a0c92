/*
 * Counts the uses of a DIB section so that the first loads its surface from the bits and the last
 * stores it back.
 */
#include "platform/gdi/dib_section.h"

#include "platform/gdi/dc.h"

namespace vxp::gdi {

SectionUse::SectionUse(BitmapObject* bitmap) : bitmap_(bitmap && bitmap->section ? bitmap : nullptr) {
    if (!bitmap_) return;
    SectionBits& section = *bitmap_->section;
    // Loading again in a nested use would overwrite pixels drawn but not yet stored.
    if (section.users++ == 0)
        DecodeDibScans(section.layout, section.bits.data(), 0, section.layout.height, *bitmap_->surface);
}

SectionUse::SectionUse(const DcRecord& dc) : SectionUse(FindBitmap(dc.state.bitmap)) {}

SectionUse::~SectionUse() {
    if (!bitmap_) return;
    SectionBits& section = *bitmap_->section;
    if (--section.users == 0)
        EncodeDibScans(*bitmap_->surface, section.layout, 0, section.layout.height, section.bits.data());
}

}  // namespace vxp::gdi
