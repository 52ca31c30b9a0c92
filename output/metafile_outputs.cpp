// The metafile outputs: the export image on the clipboard as
// CF_METAFILEPICT, and as a placeable metafile file.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "output/export_image.h"
#include "output/output_file.h"
#include "platform/gdi/metafile_format.h"
#include "vxgraphs.h"

namespace {

namespace wmf = vxp::gdi::wmf;

// One thousandth of an inch is 0.0254 mm, that is 2.54 hundredths of a millimetre, so a side of
// 2540 becomes 1000.
constexpr float kHundredthsOfMmPerThousandthInch = 2.54f;
constexpr uint16_t kThousandthsPerInch = 1000;
constexpr UINT kErrorIcon = MB_ICONEXCLAMATION;

using PlaceableHeader = std::array<BYTE, wmf::kPlaceableBytes>;

// The key, no handle, the box from 0, 0 in 1/1000 inch, the units per inch,
// and the exclusive-or of the ten words before the checksum.  Past 32767
// (about 83 cm) a side would wrap round in its 16 bits, so a larger box
// shrinks whole to fit, keeping its shape.
PlaceableHeader PlaceableHeaderFor(int cx, int cy) {
    long long right = (long long)(float(cx) / kHundredthsOfMmPerThousandthInch);
    long long bottom = (long long)(float(cy) / kHundredthsOfMmPerThousandthInch);
    const long long larger = std::max(right, bottom);
    // Both sides are scaled by the same divisor, fixed before either changes. A request of 100000
    // by 50000 gives 39370 by 19685, which shrinks to 32767 by 16383. The 64-bit type keeps the
    // products from overflowing.
    if (larger > INT16_MAX) {
        right = right * INT16_MAX / larger;
        bottom = bottom * INT16_MAX / larger;
    }
    PlaceableHeader header{};
    wmf::StoreDword(&header[0], wmf::kPlaceableKey);
    // Bytes 4 to 9, the handle and the box's left and top, keep the zeros of the initialisation.
    wmf::StoreWord(&header[10], uint16_t(right));
    wmf::StoreWord(&header[12], uint16_t(bottom));
    wmf::StoreWord(&header[14], kThousandthsPerInch);
    uint16_t checksum = 0;
    for (size_t at = 0; at < 20; at += 2) checksum ^= wmf::ReadWord(&header[at]);
    wmf::StoreWord(&header[20], checksum);
    return header;
}

// The first call asks for the size, the second fetches the bytes. No metafile, a zero size or a
// short copy all give an empty vector, which the caller takes as failure.
std::vector<BYTE> ExportImageBits(const RBaseEntFields& chart) {
    std::vector<BYTE> bits;
    const HMETAFILE hMeta = chart.m_hExportMeta;
    const UINT size = hMeta ? ::GetMetaFileBitsEx(hMeta, 0, nullptr) : 0;
    bits.resize(size);
    if (size == 0 || ::GetMetaFileBitsEx(hMeta, size, bits.data()) != size) bits.clear();
    return bits;
}

}  // namespace

BOOL RBaseEnt::CopyMetaToClipboard(int nWidth, int nHeight) {
    if (!vx::MetafileRequestAccepted(nWidth, nHeight)) return FALSE;
    // Opened before the build, so a clipboard held by another window costs no rendering. From here
    // on each path has to reach CloseClipboard.
    if (!::OpenClipboard(m_hWnd)) return FALSE;
    vx::BuildMetafileExport(*this, nWidth, nHeight);
    const HMETAFILE copy = vx::TakeExportImageCopy(*this);
    const HGLOBAL picture = copy ? vx::NewMetafilePicture(nWidth, nHeight, copy) : HGLOBAL();
    bool placed = false;
    // The old contents are dropped only once there is a picture to replace them.
    if (picture) {
        ::EmptyClipboard();
        placed = ::SetClipboardData(CF_METAFILEPICT, picture) != HANDLE();
    }
    ::CloseClipboard();
    // After a successful SetClipboardData the system owns the block and the metafile, so neither
    // may be freed here. Otherwise both go separately, as freeing the block does not delete the
    // metafile it refers to.
    if (placed) return TRUE;
    if (copy) ::DeleteMetaFile(copy);
    if (picture) ::GlobalFree(picture);
    return FALSE;
}

BOOL RBaseEnt::CopyMetaToFile(int nWidth, int nHeight, LPCSTR lpszFilename) {
    if (!vx::MetafileRequestAccepted(nWidth, nHeight, true, lpszFilename)) return FALSE;
    const vx::ExportImageScope image(*this);
    vx::BuildMetafileExport(*this, nWidth, nHeight);
    const std::vector<BYTE> bits = ExportImageBits(*this);
    // Checked before the file is created, because creating it truncates an existing file of that
    // name.
    if (bits.empty()) return FALSE;
    const HANDLE file = vx::CreateOutputFile(*this, lpszFilename, kErrorIcon);
    if (file == INVALID_HANDLE_VALUE) return FALSE;
    const PlaceableHeader header = PlaceableHeaderFor(nWidth, nHeight);
    const auto write = [&] {
        return vx::WritePieces(file, {{header.data(), header.size()}, {bits.data(), bits.size()}});
    };
    // On failure WriteFromStart has already closed the handle and deleted the file, so the handle
    // is closed here only after success.
    if (!vx::WriteFromStart(*this, file, lpszFilename, write, kErrorIcon))
        return FALSE;
    ::CloseHandle(file);
    return TRUE;
}

VX_EXTERN_C VXGRAPHS_API BOOL VXcopymetatoclipboard(HWND hObject, SIZE* pSize) {
    return vx::ExportWithSizePair(hObject, pSize, [](RBaseEnt& chart, int cx, int cy) { return chart.CopyMetaToClipboard(cx, cy); });
}

VX_EXTERN_C VXGRAPHS_API BOOL VXcopymetatofile(HWND hObject, SIZE* pSize, LPCSTR lpszFilename) {
    return vx::ExportWithSizePair(hObject, pSize, [&](RBaseEnt& chart, int cx, int cy) {
        return chart.CopyMetaToFile(cx, cy, lpszFilename);
    });
}
