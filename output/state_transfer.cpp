// VXstore and VXload: a chart's state to and from a global memory block;
// VXreset through them.
#include <cstring>
#include <memory>

#include "frame/chart_registry.h"
#include "frame/chart_state.h"
#include "frame/export_guard.h"
#include "frame/library_state.h"
#include "output/state_transfer.h"
#include "vxgraphs.h"

namespace {

constexpr UINT kGrowBytes = 1024;
constexpr DWORD kLargestSizeOnEntry = 65535;
constexpr RECT kResetChartRect = {0, 0, 400, 400};
constexpr UINT kResetChartId = 10001;

// Holds a block locked for as long as it is in use.
class BlockLock {
public:
    explicit BlockLock(HGLOBAL block) : block_(block), bytes_(static_cast<BYTE*>(GlobalLock(block))) {}
    ~BlockLock() {
        if (bytes_) GlobalUnlock(block_);
    }
    BlockLock(const BlockLock&) = delete;
    BlockLock& operator=(const BlockLock&) = delete;
    BYTE* bytes() const { return bytes_; }

private:
    HGLOBAL block_;
    BYTE* bytes_;
};

}  // namespace

namespace vx {

void StoreState(RBaseEnt& chart, CMemFile& file) {
    CArchive ar(&file, CArchive::store);
    chart.Serialize(ar, dllPartialState);
    ar.Close();
}

HGLOBAL CopyToBlock(CMemFile& file) {
    const DWORD length = file.GetLength();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, length);
    if (!block) return HGLOBAL();
    {
        const BlockLock lock(block);
        file.SeekToBegin();
        if (lock.bytes() && file.Read(lock.bytes(), UINT(length)) == length) return block;
    }
    GlobalFree(block);
    return HGLOBAL();
}

}  // namespace vx

VX_EXTERN_C VXGRAPHS_API BOOL VXstore(HWND hObject, HGLOBAL* phGlobal, DWORD* pdwSize) {
    return vx::GuardedExport(BOOL(FALSE), [&] {
        if (!phGlobal || !pdwSize || *pdwSize > kLargestSizeOnEntry) {
            VXDebugOutput(50017);
            return FALSE;
        }
        RBaseEnt* chart = vx::LookUpChart(hObject);
        if (!chart) return FALSE;
        *phGlobal = HGLOBAL();
        CMemFile file(kGrowBytes);
        vx::StoreState(*chart, file);
        *pdwSize = file.GetLength();
        *phGlobal = vx::CopyToBlock(file);
        return *phGlobal ? TRUE : FALSE;
    });
}

// What was read before a failure keeps its new value, but for the counts.
VX_EXTERN_C VXGRAPHS_API BOOL VXload(HWND hObject, HGLOBAL* phGlobal) {
    return vx::GuardedExport(BOOL(FALSE), [&] {
        if (!phGlobal || !*phGlobal) {
            VXDebugOutput(50016);
            return FALSE;
        }
        RBaseEnt* chart = vx::LookUpChart(hObject);
        if (!chart) return FALSE;
        CMemFile file(kGrowBytes);
        {
            const BlockLock lock(*phGlobal);
            if (!lock.bytes()) return FALSE;
            file.Write(lock.bytes(), UINT(GlobalSize(*phGlobal)));
        }
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        vx::LoadChartState(*chart, ar, dllPartialState);
        ar.Close();
        return TRUE;
    });
}

VX_EXTERN_C VXGRAPHS_API BOOL VXreset(HWND hObject) {
    return vx::GuardedExport(BOOL(FALSE), [&] {
        const HWND fresh = VXcreate(VXnget(hObject, VXP_nOBJECTTYPE), 0, &kResetChartRect, HWND(), kResetChartId);
        if (!fresh) return FALSE;
        HGLOBAL state{};
        DWORD size = 0;
        const BOOL stored = VXstore(fresh, &state, &size);
        BOOL reset = FALSE;
        if (stored && size != 0) {
            reset = VXload(hObject, &state);
            if (reset) VXreinitialize(hObject);
        }
        if (state) GlobalFree(state);
        VXdestroy(fresh);
        return reset;
    });
}
