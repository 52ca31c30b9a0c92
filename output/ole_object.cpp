// VXcopyoletoclipboard: the chart on the clipboard as an embeddable object
// of the OLE 1.0 clipboard rules, a picture (CF_METAFILEPICT), its data
// ("Native": a prefix and the chart's whole state) and its owner
// ("OwnerLink"); "ObjectLink" is registered but carries nothing.
#include <cstring>
#include <new>

#include "output/export_image.h"
#include "output/state_transfer.h"

namespace {

constexpr UINT kNativeGrowBytes = 4096;
constexpr WORD kNativeSignature = 0xDEDE;
constexpr WORD kNativeVersion = 1;
constexpr size_t kOwnerLinkBytes = 40;
constexpr char kOwnerClass[] = "Test";

struct ObjectFormats {
    UINT objectLink, ownerLink, native;
};

bool RegisterObjectFormats(ObjectFormats& formats) {
    formats.objectLink = ::RegisterClipboardFormat("ObjectLink");
    formats.ownerLink = ::RegisterClipboardFormat("OwnerLink");
    formats.native = ::RegisterClipboardFormat("Native");
    return formats.objectLink && formats.ownerLink && formats.native;
}

// The prefix words (the chart's object type, the low 16 bits of each side),
// then the state exactly as VXstore writes it.
HGLOBAL NewNativeData(RBaseEnt& chart, int cx, int cy) {
    CMemFile file(kNativeGrowBytes);
    const WORD prefix[] = {kNativeSignature, kNativeVersion, chart.m_wObjectType, WORD(cx & 0xFFFF),
                           WORD(cy & 0xFFFF)};
    file.Write(prefix, sizeof prefix);
    vx::StoreState(chart, file);
    return vx::CopyToBlock(file);
}

// The class name, then the empty document and item names and the closing zero.
HGLOBAL NewOwnerLink() {
    const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kOwnerLinkBytes);
    void* bytes = block ? ::GlobalLock(block) : nullptr;
    if (!bytes) {
        if (block) ::GlobalFree(block);
        return HGLOBAL();
    }
    std::memcpy(bytes, kOwnerClass, sizeof kOwnerClass - 1);
    ::GlobalUnlock(block);
    return block;
}

// Places a new block under the format; false, with the block freed, when it
// could not be made or the clipboard refused it.
template <class Make>
bool PlaceBlock(UINT format, Make&& make) {
    const HGLOBAL block = make();
    if (block && ::SetClipboardData(format, block)) return true;
    if (block) ::GlobalFree(block);
    return false;
}

// The picture: a copy of the export image built at the caller's size
// (shrunk as the metafile outputs shrink it), with the display image
// rebuilt after it.
bool PlacePicture(RBaseEnt& chart, int cx, int cy) {
    const SIZE built = vx::WithinLargestBuild(cx, cy);
    chart.ResetImage(VXRI_EXPORT, built.cx, built.cy);
    chart.ResetImage(VXRI_TOTAL, 0, 0);
    const HMETAFILE copy = vx::TakeExportImageCopy(chart);
    if (!copy) return false;
    const HGLOBAL picture = vx::NewMetafilePicture(cx, cy, copy);
    if (picture && ::SetClipboardData(CF_METAFILEPICT, picture)) return true;
    ::DeleteMetaFile(copy);
    if (picture) ::GlobalFree(picture);
    return false;
}

}  // namespace

// All or nothing: after a failure the clipboard holds no part of the object.
BOOL RBaseEnt::CopyOleToClipboard(int nWidth, int nHeight) {
    if (!vx::MetafileRequestAccepted(nWidth, nHeight)) return FALSE;
    if (!::OpenClipboard(m_hWnd)) return FALSE;
    const vx::ExportImageScope image(*this);
    ::EmptyClipboard();
    ObjectFormats formats{};
    bool placed = RegisterObjectFormats(formats) && PlacePicture(*this, nWidth, nHeight);
    try {
        placed = placed && PlaceBlock(formats.native, [&] { return NewNativeData(*this, nWidth, nHeight); }) &&
                 PlaceBlock(formats.ownerLink, NewOwnerLink);
    } catch (CException* e) {
        e->Delete();
        placed = false;
    } catch (const std::bad_alloc&) {
        placed = false;
    }
    if (!placed) ::EmptyClipboard();
    ::CloseClipboard();
    return placed ? TRUE : FALSE;
}

VX_EXTERN_C VXGRAPHS_API BOOL VXcopyoletoclipboard(HWND hObject, SIZE* pSize) {
    return vx::ExportWithSizePair(hObject, pSize,
                                  [](RBaseEnt& chart, int cx, int cy) { return chart.CopyOleToClipboard(cx, cy); });
}
