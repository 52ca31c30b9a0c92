// Metafile DCs: opening a recording and closing it into a metafile.
#include <fstream>
#include <memory>

#include "platform/gdi/dc.h"
#include "platform/gdi/metafile_recording.h"
#include "platform/gdi/metafile_store.h"

using namespace vxp::gdi;

VX_EXTERN_C VXPLATFORM_API HDC CreateMetaFileA(LPCSTR fileName) {
    std::string name = fileName ? fileName : "";
    if (fileName) {
        // The file exists from the start, as the recording's destination.
        std::ofstream probe(name, std::ios::binary | std::ios::trunc);
        if (!probe || name.empty()) {
            SetLastError(ERROR_PATH_NOT_FOUND);
            return HDC();
        }
    }
    return CreateRecordingDc(std::make_shared<MetafileRecording>(std::move(name)));
}

VX_EXTERN_C VXPLATFORM_API HMETAFILE CloseMetaFile(HDC handle) {
    DcRecord* dc = FindDc(handle);
    auto* recording = dc ? dynamic_cast<MetafileRecording*>(dc->recorder.get()) : nullptr;
    if (!recording) {
        SetLastError(ERROR_INVALID_HANDLE);
        return HMETAFILE();
    }
    MetafileBits bits = recording->Finish();
    const std::string fileName = recording->FileName();
    DeleteDC(handle);
    if (!fileName.empty() && !WriteWholeFile(fileName, {}, bits)) {
        SetLastError(ERROR_WRITE_PROTECT);
        return HMETAFILE();
    }
    return AddMetafile(std::move(bits));
}
