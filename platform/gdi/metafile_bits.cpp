// The bytes of finished metafiles: handles to and from bytes, copies, files.
#include "platform/gdi/metafile_store.h"
#include "platform/gdi/metafile_format.h"

using namespace vxp::gdi;

VX_EXTERN_C VXPLATFORM_API UINT GetMetaFileBitsEx(HMETAFILE metafile, UINT size, LPVOID buffer) {
    // Asking the size puts no kept layer's bytes together.
    if (buffer == nullptr) {
        const size_t bytes = MetafileSize(metafile);
        if (bytes == 0) SetLastError(ERROR_INVALID_HANDLE);
        return UINT(bytes);
    }
    const MetafileBits* bits = FindMetafile(metafile);
    if (bits == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    if (size < bits->size()) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::copy(bits->begin(), bits->end(), static_cast<uint8_t*>(buffer));
    return UINT(bits->size());
}

// As on the system: no bytes, or a header that is not a metafile's, is
// invalid data; bytes that end before the records do fail leaving the
// last error as it was.
VX_EXTERN_C VXPLATFORM_API HMETAFILE SetMetaFileBitsEx(UINT size, const BYTE* data) {
    if (size == 0 || data == nullptr || (size >= wmf::kHeaderBytes && !wmf::IsMetafileHeader(data))) {
        SetLastError(ERROR_INVALID_DATA);
        return HMETAFILE();
    }
    MetafileBits bits = RepairedMetafileBits(data, size);
    return bits.empty() ? HMETAFILE() : AddMetafile(std::move(bits));
}

VX_EXTERN_C VXPLATFORM_API HMETAFILE CopyMetaFileA(HMETAFILE metafile, LPCSTR fileName) {
    const MetafileBits* bits = FindMetafile(metafile);
    if (bits == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return HMETAFILE();
    }
    MetafileBits copy = AsMemoryType(*bits);
    if (fileName == nullptr) return AddMetafile(std::move(copy));
    if (!FileOpens(fileName, GENERIC_WRITE)) return HMETAFILE();
    if (!WriteWholeFile(fileName, {}, copy)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return HMETAFILE();
    }
    return AddMetafile(std::move(copy));
}

VX_EXTERN_C VXPLATFORM_API HMETAFILE GetMetaFileA(LPCSTR fileName) {
    std::vector<uint8_t> contents;
    if (fileName == nullptr) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return HMETAFILE();
    }
    if (!FileOpens(fileName, GENERIC_READ)) return HMETAFILE();
    // Read whole: the records, not a wrong header, say where it ends.
    if (!ReadMetafileFile(fileName, 0, contents, true)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return HMETAFILE();
    }
    // A file cut short is as invalid as any other that holds no metafile.
    const HMETAFILE metafile = SetMetaFileBitsEx(UINT(contents.size()), contents.data());
    if (!metafile) SetLastError(ERROR_INVALID_DATA);
    return metafile;
}

VX_EXTERN_C VXPLATFORM_API BOOL DeleteMetaFile(HMETAFILE metafile) {
    if (RemoveMetafile(metafile)) return TRUE;
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
}
