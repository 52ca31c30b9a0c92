// Stores objects into bytes and loads them back, the way the chart state
// carries them.
#pragma once

#include <cstdlib>
#include <vector>

#include "frame/archive_version.h"
#include "platform/afx/afx.h"

namespace vx::testing {

using Bytes = std::vector<BYTE>;

template <class StoreFn>
Bytes StoreToBytes(StoreFn store) {
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        store(ar);
        ar.Close();
    }
    const DWORD length = file.GetLength();
    BYTE* data = file.Detach();
    Bytes bytes(data, data + length);
    std::free(data);
    return bytes;
}

// The archive carries `version` as the chart state's format version.
template <class LoadFn>
void LoadFromBytes(const Bytes& bytes, LoadFn load, int version = 3000) {
    Bytes copy = bytes;
    CMemFile file(copy.data(), UINT(copy.size()));
    CArchive ar(&file, CArchive::load);
    SetArchiveFormatVersion(ar, version);
    load(ar);
}

// The cause of the archive exception that `run` raises, or -1 without one.
template <class Fn>
int ArchiveFailure(Fn run) {
    try {
        run();
    } catch (CArchiveException* e) {
        const int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

}  // namespace vx::testing
