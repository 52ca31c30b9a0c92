// Storing into and loading from memory, for tests of stored forms.
#pragma once

#include <cstring>
#include <functional>
#include <vector>

#include "platform/afx/afx.h"

inline std::vector<BYTE> StoredBytes(const std::function<void(CArchive&)>& store)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        store(ar);
        // Closing flushes the archive's buffer into the file; the length read below would
        // otherwise miss bytes.
        ar.Close();
    }
    DWORD length = file.GetLength();
    // Detach hands over the file's block, so it is freed here after the copy.
    BYTE* data = file.Detach();
    std::vector<BYTE> bytes(data, data + length);
    free(data);
    return bytes;
}

inline void LoadFrom(std::vector<BYTE> bytes, const std::function<void(CArchive&)>& load)
{
    // The file reads directly from the parameter's storage, which outlives the archive.
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    load(ar);
}
