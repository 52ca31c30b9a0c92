// The export image that every image output is made from: the chart drawn
// once more at the caller's size into RBaseEnt::m_hExportMeta, the checks
// of the requested size that the outputs share, and the metafile outputs'
// build with the display image rebuilt after it.
#pragma once

#include "frame/chart_guard.h"
#include "frame/chart_registry.h"
#include "frame/export_guard.h"
#include "frame/rbase_ent.h"
#include "vxgraphs.h"

namespace vx {

inline constexpr UINT kIllegalExportDimension = 50005;

// The checks of a metafile output (sizes in 0.01 mm), in their order: a
// zero side (50005), the aspect (50006), with bNamed a null file name
// (50019), a negative side (50005).  false after writing the message.
bool MetafileRequestAccepted(int cx, int cy, bool bNamed = false, LPCSTR lpszFilename = nullptr);

// The checks of a checked bitmap output (sizes in pixels), in their order:
// a side outside 32 .. 2000 (50020), the aspect (50006), with bNamed a
// null file name (50019).  false after writing the message.
bool BitmapRequestAccepted(int cx, int cy, bool bNamed = false, LPCSTR lpszFilename = nullptr);

// The PNG file and stream outputs take any size a bitmap can have: a side
// of 1 .. 32767 and at most 2^28 pixels (50020).
bool PngRequestAccepted(int cx, int cy);

// The width-to-height ratio of single-precision sides lies in 0.1 .. 10.
bool AspectAccepted(int cx, int cy);

// The caller's size shrunk by 0.9 a round until neither side exceeds 14000.
SIZE WithinLargestBuild(int cx, int cy);
// The size a metafile output builds at: from the export resolutions when
// both are set, else WithinLargestBuild.
SIZE MetafileBuildSize(const RBaseEntFields& chart, int cx, int cy);

// The metafile outputs' build: the export image at MetafileBuildSize, with
// the fixed-font reference width and the metafile-export flag set during
// it, then the display image rebuilt at the window's size.
void BuildMetafileExport(RBaseEnt& chart, int cx, int cy);

// A memory copy of the export image, which is deleted; null without one or
// when the copy fails.
HMETAFILE TakeExportImageCopy(RBaseEntFields& chart);

// A CF_METAFILEPICT record (MM_ANISOTROPIC, the caller's size as extents)
// holding hMeta in a new movable block; null when there is no memory.
HGLOBAL NewMetafilePicture(int cx, int cy, HMETAFILE hMeta);

// Deletes the export image when the output that asked for it returns,
// whichever way it returns.
class ExportImageScope {
public:
    explicit ExportImageScope(RBaseEntFields& chart) : chart_(chart) {}
    ~ExportImageScope() { DeleteExportImage(); }
    ExportImageScope(const ExportImageScope&) = delete;
    ExportImageScope& operator=(const ExportImageScope&) = delete;
    void DeleteExportImage();

private:
    RBaseEntFields& chart_;
};

// The body of an image export: the chart's output with the caller's size
// pair, for as long as the chart is there; 0 for an unknown chart or a
// null pair (50005).
template <class Output>
BOOL ExportWithSizePair(HWND hObject, const SIZE* pSize, Output&& output) {
    return GuardedExport(BOOL(FALSE), [&] {
        RBaseEnt* chart = LookUpChart(hObject);
        if (!chart) return FALSE;
        if (!pSize) {
            VXDebugOutput(kIllegalExportDimension);
            return FALSE;
        }
        const ChartBusy busy(*chart);
        return BOOL(output(*chart, int(pSize->cx), int(pSize->cy)));
    });
}

}  // namespace vx
