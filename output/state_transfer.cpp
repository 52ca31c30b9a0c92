// A chart's state to and from global memory blocks (VXstore, VXload and
// their partial forms), state files (VXsavetofile, VXloadfromfile,
// VXcreatefromfile) and the serialized stream (VXserializetofile,
// VXserializetohglobal); VXreset through the blocks.
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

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

namespace {

// The chart's whole state, built in memory for a file.
struct FullState {
    DWORD length;
    std::unique_ptr<BYTE, decltype(&std::free)> bytes;
};

FullState BuildFullState(RBaseEnt& chart) {
    CMemFile state(kGrowBytes);
    vx::StoreState(chart, state);
    const DWORD length = state.GetLength();
    return {length, {state.Detach(), &std::free}};
}

// Frees a block that is still its own when it goes.
class OwnedBlock {
public:
    explicit OwnedBlock(HGLOBAL block) : block_(block) {}
    ~OwnedBlock() {
        if (block_) GlobalFree(block_);
    }
    OwnedBlock(const OwnedBlock&) = delete;
    OwnedBlock& operator=(const OwnedBlock&) = delete;
    HGLOBAL get() const { return block_; }
    HGLOBAL release() { return std::exchange(block_, HGLOBAL()); }

private:
    HGLOBAL block_;
};

// The library-wide partial switch, set for one call and reset on every path.
class PartialSwitch {
public:
    PartialSwitch() { dllPartialState = TRUE; }
    ~PartialSwitch() { dllPartialState = FALSE; }
    PartialSwitch(const PartialSwitch&) = delete;
    PartialSwitch& operator=(const PartialSwitch&) = delete;
};

// A state file: this header, then the state.
constexpr size_t kStateFileHeaderBytes = 44;
constexpr WORD kStateFileMark = 3;

std::array<BYTE, kStateFileHeaderBytes> StateFileHeader(int objectType, DWORD length) {
    std::array<BYTE, kStateFileHeaderBytes> header{};
    std::memcpy(header.data(), &kStateFileMark, sizeof kStateFileMark);
    std::memcpy(header.data() + 4, &objectType, sizeof objectType);
    std::memcpy(header.data() + 8, &length, sizeof length);
    return header;
}

// An open state file's header, read; the stored length is trusted only as
// far as the file holds that many bytes after the header.
struct StateFile {
    CFile file;
    int objectType = 0;
    DWORD length = 0;

    bool Open(LPCSTR lpszFilename) {
        std::array<BYTE, kStateFileHeaderBytes> header{};
        if (!lpszFilename || !file.Open(lpszFilename, CFile::modeRead | CFile::shareDenyWrite)) return false;
        if (file.Read(header.data(), UINT(header.size())) != header.size()) return false;
        std::memcpy(&objectType, header.data() + 4, sizeof objectType);
        std::memcpy(&length, header.data() + 8, sizeof length);
        return length != 0 && length <= file.GetLength() - kStateFileHeaderBytes;
    }

    // The state in a new movable block; null when it cannot be had whole.
    HGLOBAL ReadState() {
        OwnedBlock block(GlobalAlloc(GMEM_MOVEABLE, length));
        if (!block.get()) return HGLOBAL();
        const BlockLock lock(block.get());
        if (!lock.bytes() || file.Read(lock.bytes(), UINT(length)) != length) return HGLOBAL();
        return block.release();
    }
};

// What VXloadfromfile and VXcreatefromfile do after the load, as the host
// does after VXload.
void RebuildLoadedChart(HWND hObject) {
    VXreinitialize(hObject);
    VXresetimage(hObject, 0, 0);
}

constexpr DWORD kStreamHeaderWords[] = {0x00010000, 3175, 3175, 0x00000060};
constexpr WORD kStreamHeaderZero = 0;
constexpr BYTE kStreamHeaderOne = 1;

}  // namespace

BOOL RBaseEnt::SerializeToFile(LPCSTR lpszFilename) {
    CFile file;
    if (!lpszFilename || !file.Open(lpszFilename, CFile::modeCreate | CFile::modeWrite | CFile::shareDenyWrite))
        return FALSE;
    SerializeToStream(file);
    file.Close();
    return TRUE;
}

// The state is built once and its bytes written after the length they
// have: the same bytes as building it a second time into the file.
BOOL RBaseEnt::SerializeToStream(CFile& file) {
    const FullState state = BuildFullState(*this);
    for (DWORD word : kStreamHeaderWords) file.Write(&word, sizeof word);
    file.Write(&kStreamHeaderZero, sizeof kStreamHeaderZero);
    file.Write(&kStreamHeaderOne, sizeof kStreamHeaderOne);
    file.Write(&state.length, sizeof state.length);
    file.Write(state.bytes.get(), UINT(state.length));
    return TRUE;
}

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

VX_EXTERN_C VXGRAPHS_API BOOL VXstorepartial(HWND hObject, HGLOBAL* phGlobal, DWORD* pdwSize) {
    const PartialSwitch partial;
    return VXstore(hObject, phGlobal, pdwSize);
}

VX_EXTERN_C VXGRAPHS_API BOOL VXloadpartial(HWND hObject, HGLOBAL* phGlobal) {
    const PartialSwitch partial;
    return VXload(hObject, phGlobal);
}

// A write that falls short (a full disk) fails, where the design reported
// success once the file was created.
VX_EXTERN_C VXGRAPHS_API BOOL VXsavetofile(HWND hObject, LPCSTR lpszFilename) {
    return vx::GuardedExport(BOOL(FALSE), [&] {
        RBaseEnt* chart = vx::FindChart(hObject);
        if (!chart || !lpszFilename) return FALSE;
        const FullState state = BuildFullState(*chart);
        CFile file;
        if (!file.Open(lpszFilename, CFile::modeCreate | CFile::modeWrite | CFile::shareDenyNone)) return FALSE;
        const auto header = StateFileHeader(chart->m_wObjectType, state.length);
        file.Write(header.data(), UINT(header.size()));
        file.Write(state.bytes.get(), UINT(state.length));
        file.Close();
        return TRUE;
    });
}

// A state that fails to load fails the call, where the design answered 1.
VX_EXTERN_C VXGRAPHS_API BOOL VXloadfromfile(HWND hObject, LPCSTR lpszFilename) {
    return vx::GuardedExport(BOOL(FALSE), [&] {
        StateFile stateFile;
        if (!stateFile.Open(lpszFilename) || VXnget(hObject, VXP_nOBJECTTYPE) != stateFile.objectType) return FALSE;
        HGLOBAL block = stateFile.ReadState();
        const OwnedBlock owned(block);
        stateFile.file.Close();
        if (!block || !VXload(hObject, &block)) return FALSE;
        RebuildLoadedChart(hObject);
        return TRUE;
    });
}

// Only a chart kind is created: a header's type that is the handle of a
// chart would otherwise have VXcreate give that chart a new window.  A
// state that fails to load takes its new chart with it.
VX_EXTERN_C VXGRAPHS_API HWND VXcreatefromfile(LPCSTR lpszFilename, HWND hWndParent, const RECT* pRect, UINT nID) {
    return vx::GuardedExport(HWND(), [&] {
        StateFile stateFile;
        if (!hWndParent || !pRect || !stateFile.Open(lpszFilename)) return HWND();
        if (!vx::IsObjectTypeId(stateFile.objectType)) return HWND();
        HGLOBAL block = stateFile.ReadState();
        const OwnedBlock owned(block);
        stateFile.file.Close();
        if (!block) return HWND();
        const HWND chart = VXcreate(stateFile.objectType, WS_VISIBLE, pRect, hWndParent, nID);
        if (!chart) return HWND();
        if (!VXload(chart, &block)) {
            VXdestroy(chart);
            return HWND();
        }
        RebuildLoadedChart(chart);
        return chart;
    });
}

VX_EXTERN_C VXGRAPHS_API BOOL VXserializetofile(HWND hObject, LPCSTR lpszFilename) {
    return vx::GuardedExport(BOOL(FALSE), [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        return chart ? chart->SerializeToFile(lpszFilename) : FALSE;
    });
}

VX_EXTERN_C VXGRAPHS_API DWORD VXserializetohglobal(HWND hObject, HGLOBAL* phGlobal) {
    return vx::GuardedExport(DWORD(0), [&] {
        RBaseEnt* chart = vx::LookUpChart(hObject);
        if (!chart || !phGlobal) return DWORD(0);
        *phGlobal = HGLOBAL();
        CMemFile stream(kGrowBytes);
        chart->SerializeToStream(stream);
        *phGlobal = vx::CopyToBlock(stream);
        return *phGlobal ? stream.GetLength() : DWORD(0);
    });
}
