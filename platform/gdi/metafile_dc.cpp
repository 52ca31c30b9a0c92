// Metafile DCs: opening a recording and closing it into a metafile.
#include "platform/gdi/metafile_dc.h"

#include <memory>
#include <new>

#include "platform/gdi/dc.h"
#include "platform/gdi/metafile_recording.h"
#include "platform/gdi/metafile_store.h"
#include "platform/gdi/metafile_verbatim.h"

using namespace vxp::gdi;

// A disk recording holds its file from the start, without sharing: opening
// it meanwhile is a sharing violation, as on the system.
VX_EXTERN_C VXPLATFORM_API HDC CreateMetaFileA(LPCSTR fileName) {
    std::unique_ptr<HeldFile> file;
    // Without a name, file stays null and the recording is kept in memory only.
    if (fileName) {
        file = std::make_unique<HeldFile>(fileName);
        if (!file->Held()) return HDC();
    }
    return CreateRecordingDc(std::make_shared<MetafileRecording>(std::move(file)));
}

VX_EXTERN_C VXPLATFORM_API HMETAFILE CloseMetaFile(HDC handle) {
    MetafileRecording* recording = RecordingOf(handle);
    if (!recording) {
        SetLastError(ERROR_INVALID_HANDLE);
        return HMETAFILE();
    }
    // The recording is reached through the DC, so the bytes and everything that goes with them are
    // taken out before DeleteDC.
    MetafileBits bits = recording->Finish();
    wmf::LikeRuns runs = recording->TakeRuns();
    std::optional<RecordExcerpt> excerpt = recording->TakeExcerpt();
    std::unique_ptr<HeldFile> file = recording->TakeFile();
    DeleteDC(handle);
    // By now the DC is gone, so a failed write loses the recording: the file is discarded and no
    // metafile is returned.
    if (file && !file->Write(bits)) {
        file->Discard();
        SetLastError(ERROR_WRITE_PROTECT);
        return HMETAFILE();
    }
    // For a disk metafile the held file moves on into the store along with the bytes.
    return AddMetafile(std::move(bits), std::move(file), std::move(runs), excerpt);
}

// Room that cannot be had costs only the head start.
void vxp::gdi::ReserveMetafileBytes(HDC dc, size_t bytes) {
    MetafileRecording* recording = RecordingOf(dc);
    if (!recording) return;
    // Running out of memory is swallowed here, since the reservation only saves later copying and
    // the caller is not told.
    try {
        recording->ReserveRecords(bytes);
    } catch (const std::bad_alloc&) {
    }
}

bool vxp::gdi::BeginLayerRecords(HDC dc) {
    MetafileRecording* recording = RecordingOf(dc);
    return recording && recording->BeginExcerpt();
}

void vxp::gdi::EndLayerRecords(HDC dc) {
    if (MetafileRecording* recording = RecordingOf(dc)) recording->EndExcerpt(dc);
}

HMETAFILE vxp::gdi::LayerOf(HMETAFILE metafile) { return ExcerptOf(metafile); }

uint8_t* vxp::gdi::HoldLineTos(HDC dc, size_t count, wmf::LateRecords& late) {
    MetafileRecording* recording = RecordingOf(dc);
    // Null tells the caller that there is no room to fill, so it must not store any records.
    return recording ? recording->HoldRecords(META_LINETO, count, kLineToRecordBytes, late) : nullptr;
}

void vxp::gdi::SettleLineTos(HDC dc) {
    if (MetafileRecording* recording = RecordingOf(dc)) recording->SettleRecords();
}
