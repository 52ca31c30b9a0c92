#include "output/export_image.h"

#include "vxgraphs.h"

namespace {

constexpr UINT kIllegalAspect = 50006;
constexpr UINT kNullFileName = 50019;
constexpr UINT kInvalidBitmapDimensions = 50020;
constexpr int kSmallestBitmapSide = 32;
constexpr int kLargestBitmapSide = 2000;
constexpr int kLargestPngSide = 32767;
constexpr long long kMostPngPixels = 1LL << 28;
constexpr float kNarrowestRatio = 0.1f;
constexpr float kWidestRatio = 10.0f;
constexpr int kLargestBuiltSide = 14000;
constexpr float kShrinkFactor = 0.9f;
constexpr float kHundredthsOfMmPerInch = 2540.0f;

bool Refuse(UINT nMessage) {
    VXDebugOutput(nMessage);
    return false;
}

// The single-precision factor, with the product kept wider than single
// precision before it is truncated: 20000 becomes 17999, not 18000.
int Shrunk(int side) { return int(double(side) * double(kShrinkFactor)); }

int FromExportResolution(int side, int dpi) { return int(float(side) / kHundredthsOfMmPerInch * float(dpi)); }

// Sets the fields of a metafile build for its duration.
class MetafileBuildFlags {
public:
    MetafileBuildFlags(RBaseEntFields& chart, int nTargetWidth) : chart_(chart) {
        chart_.m_bMetaExport = TRUE;
        chart_.m_nFixedFontRefWidth = chart_.m_bFixedFontSize ? chart_.m_nImageWidth : 0;
        chart_.m_nTargetWidth = nTargetWidth;
    }
    ~MetafileBuildFlags() {
        chart_.m_nTargetWidth = 0;
        chart_.m_nFixedFontRefWidth = 0;
        chart_.m_bMetaExport = FALSE;
    }
    MetafileBuildFlags(const MetafileBuildFlags&) = delete;
    MetafileBuildFlags& operator=(const MetafileBuildFlags&) = delete;

private:
    RBaseEntFields& chart_;
};

}  // namespace

namespace vx {

bool AspectAccepted(int cx, int cy) {
    const float ratio = float(cx) / float(cy);
    return ratio >= kNarrowestRatio && ratio <= kWidestRatio;
}

bool MetafileRequestAccepted(int cx, int cy, bool bNamed, LPCSTR lpszFilename) {
    if (cx == 0 || cy == 0) return Refuse(vx::kIllegalExportDimension);
    if (!AspectAccepted(cx, cy)) return Refuse(kIllegalAspect);
    if (bNamed && !lpszFilename) return Refuse(kNullFileName);
    if (cx < 1 || cy < 1) return Refuse(vx::kIllegalExportDimension);
    return true;
}

bool BitmapRequestAccepted(int cx, int cy, bool bNamed, LPCSTR lpszFilename) {
    const auto inRange = [](int side) { return side >= kSmallestBitmapSide && side <= kLargestBitmapSide; };
    if (!inRange(cx) || !inRange(cy)) return Refuse(kInvalidBitmapDimensions);
    if (!AspectAccepted(cx, cy)) return Refuse(kIllegalAspect);
    if (bNamed && !lpszFilename) return Refuse(kNullFileName);
    return true;
}

bool PngRequestAccepted(int cx, int cy) {
    const auto inRange = [](int side) { return side >= 1 && side <= kLargestPngSide; };
    if (!inRange(cx) || !inRange(cy) || 1LL * cx * cy > kMostPngPixels) return Refuse(kInvalidBitmapDimensions);
    return true;
}

SIZE WithinLargestBuild(int cx, int cy) {
    while (cx > kLargestBuiltSide || cy > kLargestBuiltSide) {
        cx = Shrunk(cx);
        cy = Shrunk(cy);
    }
    return {cx, cy};
}

SIZE MetafileBuildSize(const RBaseEntFields& chart, int cx, int cy) {
    if (chart.m_nExportDpiX && chart.m_nExportDpiY)
        return {FromExportResolution(cx, chart.m_nExportDpiX), FromExportResolution(cy, chart.m_nExportDpiY)};
    return WithinLargestBuild(cx, cy);
}

void BuildMetafileExport(RBaseEnt& chart, int cx, int cy) {
    const SIZE built = MetafileBuildSize(chart, cx, cy);
    const bool fromResolutions = chart.m_nExportDpiX && chart.m_nExportDpiY;
    {
        const MetafileBuildFlags flags(chart, fromResolutions ? built.cx : 0);
        chart.ResetImage(VXRI_EXPORT, built.cx, built.cy);
    }
    chart.ResetImage(VXRI_TOTAL, 0, 0);
}

HMETAFILE TakeExportImageCopy(RBaseEntFields& chart) {
    const HMETAFILE copy = chart.m_hExportMeta ? ::CopyMetaFile(chart.m_hExportMeta, nullptr) : HMETAFILE();
    ExportImageScope(chart).DeleteExportImage();
    return copy;
}

HGLOBAL NewMetafilePicture(int cx, int cy, HMETAFILE hMeta) {
    const HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(METAFILEPICT));
    auto* picture = block ? static_cast<METAFILEPICT*>(::GlobalLock(block)) : nullptr;
    if (!picture) {
        if (block) ::GlobalFree(block);
        return HGLOBAL();
    }
    *picture = {MM_ANISOTROPIC, cx, cy, hMeta};
    ::GlobalUnlock(block);
    return block;
}

void ExportImageScope::DeleteExportImage() {
    if (chart_.m_hExportMeta) ::DeleteMetaFile(chart_.m_hExportMeta);
    chart_.m_hExportMeta = HMETAFILE();
}

}  // namespace vx
