// Helpers of the metafile tests: records of a metafile's bytes as numbers.
#pragma once

#include <cstdint>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include "platform/gdi/metafile_dc.h"
#include "platform/gdi/metafile_records.h"
#include "platform/gdi/metafile_store.h"
#include "platform/kernel/handle_table.h"
#include "vxplatform.h"

namespace vxp::gdi::testing {

struct RecordWords {
    uint16_t function;
    std::vector<uint16_t> params;
    bool operator==(const RecordWords&) const = default;
};

inline std::vector<RecordWords> RecordsOf(std::span<const uint8_t> bits) {
    std::vector<RecordWords> records;
    wmf::RecordReader reader(bits.data(), bits.size());
    wmf::Record record;
    while (reader.Next(record) == wmf::RecordReader::Step::Record) {
        RecordWords words{record.function, {}};
        for (size_t i = 0; i < record.paramWords; ++i) words.params.push_back(record.Word(i));
        records.push_back(std::move(words));
    }
    return records;
}

// Every run of like records at least wmf::kLeastKeptRun long, found by
// looking at each record.
inline wmf::LikeRuns LongRunsIn(std::span<const uint8_t> bits) {
    wmf::LikeRuns runs;
    wmf::RecordReader reader(bits.data(), bits.size());
    wmf::Record record;
    while (reader.Next(record) == wmf::RecordReader::Step::Record) {
        const size_t count = 1 + reader.SkipLike(record, SIZE_MAX);
        if (count >= wmf::kLeastKeptRun)
            runs.push_back({size_t(record.start - bits.data()), count, size_t(record.sizeWords) * 2, record.function});
    }
    return runs;
}

inline std::vector<uint16_t> FunctionsOf(std::span<const uint8_t> bits) {
    std::vector<uint16_t> functions;
    for (const RecordWords& r : RecordsOf(bits)) functions.push_back(r.function);
    return functions;
}

inline std::vector<uint8_t> BitsOf(HMETAFILE metafile) {
    std::vector<uint8_t> bits(GetMetaFileBitsEx(metafile, 0, nullptr));
    GetMetaFileBitsEx(metafile, UINT(bits.size()), bits.data());
    return bits;
}

// LineTo records held in recordings and written only when a recording
// settles them, on another thread, as the line routine's pool threads do.
class LateLineTos final : public wmf::LateRecords {
public:
    // Holds room for LineTos to the points; false on a DC that takes none.
    bool Hold(HDC dc, std::vector<POINT> points) {
        uint8_t* room = HoldLineTos(dc, points.size(), *this);
        if (!room) return false;
        held_.push_back({room, std::move(points)});
        return true;
    }
    void Settle() override {
        ++settles;
        std::thread([this] {
            for (const Held& held : held_)
                for (size_t k = 0; k < held.points.size(); ++k)
                    StoreLineToRecord(held.room + k * kLineToRecordBytes, held.points[k]);
        }).join();
        held_.clear();
    }

    int settles = 0;

private:
    struct Held {
        uint8_t* room;
        std::vector<POINT> points;
    };
    std::vector<Held> held_;
};

// Live handles of the kinds a metafile test creates.
struct HandleCounts {
    size_t dcs = LiveHandleCount(HandleKind::Dc);
    size_t objects = LiveHandleCount(HandleKind::GdiObject);
    size_t metafiles = LiveHandleCount(HandleKind::Metafile);
    bool operator==(const HandleCounts&) const = default;
};

}  // namespace vxp::gdi::testing
