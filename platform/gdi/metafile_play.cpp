// PlayMetaFile, EnumMetaFile and PlayMetaFileRecord.
#include "platform/gdi/metafile_player.h"
#include "platform/gdi/metafile_verbatim.h"

using namespace vxp::gdi;

namespace {

// Makes a Record that points into the caller's memory, so it must not outlive the METARECORD.
// rdSize counts the whole record in words, three of them header: a size of 5 leaves 2 parameter
// words. A size below 3 would wrap, so the caller must rule it out.
wmf::Record ViewOf(const METARECORD* record) {
    wmf::Record view;
    view.function = record->rdFunction;
    view.sizeWords = record->rdSize;
    view.start = reinterpret_cast<const uint8_t*>(record);
    view.paramWords = record->rdSize - wmf::kRecordHeaderBytes / 2;
    return view;
}

}  // namespace

VX_EXTERN_C VXPLATFORM_API BOOL PlayMetaFile(HDC dc, HMETAFILE metafile) {
    const MetafileBits* bits = FindMetafile(metafile);
    if (!bits || !dc) return FALSE;
    const std::span<const wmf::LikeRun> runs = FindMetafileRuns(metafile);
    // A DC that is recording takes the metafile into its recording rather than playing it on a
    // surface.
    if (MetafileRecording* recording = RecordingOf(dc))
        return PlayIntoRecording(dc, *recording, *bits, runs) ? TRUE : FALSE;
    return PlayMetafile(dc, *bits, runs) ? TRUE : FALSE;
}

VX_EXTERN_C VXPLATFORM_API BOOL EnumMetaFile(HDC dc, HMETAFILE metafile, MFENUMPROC callback, LPARAM data) {
    const MetafileBits* bits = FindMetafile(metafile);
    // Unlike PlayMetaFile, this accepts a null DC, since a callback may only want to look at the
    // records.
    if (!bits || !callback) return FALSE;
    return WalkMetafile(dc, *bits, [&](HANDLETABLE* table, METARECORD* record, UINT objects) {
        return callback(dc, table, record, int(objects), data) != 0;
    }) ? TRUE : FALSE;
}

VX_EXTERN_C VXPLATFORM_API BOOL PlayMetaFileRecord(HDC dc, HANDLETABLE* table, METARECORD* record, UINT objects) {
    // The caller's record is trusted to hold rdSize words, as the system does.
    if (!dc || !table || !record || record->rdSize < wmf::kRecordHeaderBytes / 2) return FALSE;
    // The caller's table is used directly: a create record fills its lowest empty slot and a
    // delete record clears one.
    return PlayRecord(dc, table->objectHandle, objects, ViewOf(record)) ? TRUE : FALSE;
}
