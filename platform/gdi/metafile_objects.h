// The object records of a metafile: pens, brushes, fonts and regions written
// from GDI objects when a recording first uses them, and made into GDI
// objects again when a metafile plays.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/gdi/gdi_object.h"
#include "platform/gdi/metafile_records.h"

namespace vxp::gdi::wmf {

struct ObjectRecord {
    uint16_t function;
    Params params;
};

// The create record of a pen, brush or font; nothing for other objects.
std::optional<ObjectRecord> CreateRecordOf(const GdiObject& object);
// META_CREATEREGION parameters of a region.
Params RegionParams(const Region& region);

// The GDI object a create record describes, or null when the record is too
// short or malformed.
HGDIOBJ CreateObjectFromRecord(const Record& record);
bool IsCreateRecord(uint16_t function);

}  // namespace vxp::gdi::wmf
