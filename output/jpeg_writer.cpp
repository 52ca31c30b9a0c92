/*
 * Turns a DIB into JPEG bytes in memory and writes them out only when the whole compression
 * succeeded. WriteJpeg unpacks the DIB into rows, Compress runs libjpeg over them, and
 * WriteEncoded delivers the result to the name or the file object. A libjpeg error therefore
 * writes nothing to the target.
 */
#include "output/jpeg_writer.h"

#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <cstring>

#include "output/encoded_image.h"

namespace {

constexpr char kComment[] = "vxgraphs chart";

// The manager must stay the first member: LeaveOnError casts libjpeg's pointer to it back to the
// whole struct.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf exit;
};

[[noreturn]] void LeaveOnError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->exit, 1); }

// libjpeg reports errors by jumping out, so this frame holds nothing with
// a destructor: the rows and the output belong to the caller.
bool Compress(const vx::ImageRows& rows, int quality, unsigned char** out, unsigned long* size) {
    // Zeroed before setjmp, so that an error inside jpeg_create_compress still leaves something
    // jpeg_destroy_compress accepts.
    jpeg_compress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = LeaveOnError;
    if (setjmp(error.exit)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, out, size);
    info.image_width = JDIMENSION(rows.width);
    info.image_height = JDIMENSION(rows.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, std::clamp(quality, 0, 100), TRUE);
    info.dct_method = JDCT_FLOAT;
    jpeg_start_compress(&info, TRUE);
    jpeg_write_marker(&info, JPEG_COM, reinterpret_cast<const JOCTET*>(kComment), sizeof kComment - 1);
    // Rows are packed RGB without padding: a width of 101 gives 303 bytes.
    const size_t stride = size_t(rows.width) * 3;
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rows.pixels.data() + stride * info.next_scanline);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

namespace vx {

BOOL WriteJpeg(LPCSTR lpszFilename, HGLOBAL hDib, CFile* pFile, int nQuality) {
    ImageRows rows;
    if (!RowsOfDib(hDib, rows)) return FALSE;
    unsigned char* out = nullptr;
    unsigned long size = 0;
    const bool compressed = Compress(rows, nQuality, &out, &size);
    std::vector<uint8_t> bytes;
    if (compressed) bytes.assign(out, out + size);
    // jpeg_mem_dest allocates with malloc, hence free; a null pointer is harmless.
    std::free(out);
    return compressed && WriteEncoded(lpszFilename, pFile, bytes) ? TRUE : FALSE;
}

}  // namespace vx
