// The records of a metafile in order, for tests that read what a routine
// drew as a list of calls.
#pragma once

#include <utility>
#include <vector>

#include "vxplatform.h"

namespace vxtest {

struct MetafileRecord {
    WORD function;
    std::vector<WORD> params;
    // Parameter word i as the signed value most records carry.
    int At(size_t i) const { return i < params.size() ? SHORT(params[i]) : 0; }
    // The parameters as bytes, for records that carry a structure.
    const BYTE* Bytes() const { return reinterpret_cast<const BYTE*>(params.data()); }
};

// Every record of hMeta but the end record, as EnumMetaFile gives them.
inline std::vector<MetafileRecord> MetafileRecords(HMETAFILE hMeta) {
    std::vector<MetafileRecord> records;
    EnumMetaFile(
        HDC(), hMeta,
        [](HDC, HANDLETABLE*, METARECORD* record, int, LPARAM data) {
            constexpr DWORD kHeaderWords = 3;  // the size and the function
            if (record->rdFunction == 0) return 1;
            const size_t words = record->rdSize > kHeaderWords ? record->rdSize - kHeaderWords : 0;
            reinterpret_cast<std::vector<MetafileRecord>*>(data)->push_back(
                {record->rdFunction, std::vector<WORD>(record->rdParm, record->rdParm + words)});
            return 1;
        },
        LPARAM(&records));
    return records;
}

// The functions of the records, in order.
inline std::vector<WORD> RecordFunctions(const std::vector<MetafileRecord>& records) {
    std::vector<WORD> functions;
    for (const MetafileRecord& r : records) functions.push_back(r.function);
    return functions;
}

// The points of every record of `function`, in order (polygons and
// polylines hold the count, then x and y in turn).
using RecordPoint = std::pair<int, int>;
inline std::vector<std::vector<RecordPoint>> RecordPaths(const std::vector<MetafileRecord>& records, WORD function) {
    std::vector<std::vector<RecordPoint>> paths;
    for (const MetafileRecord& r : records) {
        if (r.function != function) continue;
        std::vector<RecordPoint> path;
        for (int i = 0; i < r.At(0); ++i) path.push_back({r.At(1 + 2 * size_t(i)), r.At(2 + 2 * size_t(i))});
        paths.push_back(path);
    }
    return paths;
}

}  // namespace vxtest
