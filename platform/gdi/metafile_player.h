// Playing metafile records onto a DC through the public GDI calls, so any DC
// can be the target, another metafile DC included.
#pragma once

#include <cstddef>

#include "platform/gdi/metafile_records.h"
#include "platform/gdi/metafile_store.h"
#include "vxplatform.h"

namespace vxp::gdi {

// Plays one record with the metafile's object table (objects[0..count));
// false when the record is too short for its kind or names a slot that is
// out of range or empty.  Records of unknown kinds are passed over.
bool PlayRecord(HDC dc, HGDIOBJ* objects, size_t count, const wmf::Record& record);

// Walks a metafile's records as a playback does: the DC's state saved
// around it, the object table freed afterwards.  visit returns false to
// stop.  True when every record was visited up to the end record.
template <class Visit>
bool WalkMetafile(HDC dc, const MetafileBits& bits, Visit visit);

namespace detail {
using VisitRecord = bool (*)(void* context, HANDLETABLE* table, METARECORD* record, UINT objects);
bool WalkMetafile(HDC dc, const MetafileBits& bits, VisitRecord visit, void* context);
}  // namespace detail

template <class Visit>
bool WalkMetafile(HDC dc, const MetafileBits& bits, Visit visit) {
    auto call = [](void* context, HANDLETABLE* table, METARECORD* record, UINT objects) {
        return (*static_cast<Visit*>(context))(table, record, objects);
    };
    return detail::WalkMetafile(dc, bits, call, &visit);
}

}  // namespace vxp::gdi
