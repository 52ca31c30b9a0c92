// Metafile DCs: opening a recording and closing it into a metafile.
#include "platform/gdi/metafile_dc.h"

#include <emmintrin.h>

#include <cstring>
#include <memory>
#include <new>

#include "platform/gdi/dc.h"
#include "platform/gdi/metafile_recording.h"
#include "platform/gdi/metafile_store.h"
#include "platform/gdi/metafile_verbatim.h"

using namespace vxp::gdi;

// A disk recording holds its file from the start, without sharing: opening
// it meanwhile is a sharing violation, as on the system.
VX_EXTERN_C VXPLATFORM_API HDC CreateMetaFileA(LPCSTR fileName) {
    std::unique_ptr<HeldFile> file;
    if (fileName) {
        file = std::make_unique<HeldFile>(fileName);
        if (!file->Held()) return HDC();
    }
    return CreateRecordingDc(std::make_shared<MetafileRecording>(std::move(file)));
}

VX_EXTERN_C VXPLATFORM_API HMETAFILE CloseMetaFile(HDC handle) {
    MetafileRecording* recording = RecordingOf(handle);
    if (!recording) {
        SetLastError(ERROR_INVALID_HANDLE);
        return HMETAFILE();
    }
    MetafileBits bits = recording->Finish();
    wmf::LikeRuns runs = recording->TakeRuns();
    std::optional<RecordExcerpt> excerpt = recording->TakeExcerpt();
    std::unique_ptr<HeldFile> file = recording->TakeFile();
    DeleteDC(handle);
    if (file && !file->Write(bits)) {
        file->Discard();
        SetLastError(ERROR_WRITE_PROTECT);
        return HMETAFILE();
    }
    return AddMetafile(std::move(bits), std::move(file), std::move(runs), excerpt);
}

// Room that cannot be had costs only the head start.
void vxp::gdi::ReserveMetafileBytes(HDC dc, size_t bytes) {
    MetafileRecording* recording = RecordingOf(dc);
    if (!recording) return;
    try {
        recording->ReserveRecords(bytes);
    } catch (const std::bad_alloc&) {
    }
}

bool vxp::gdi::BeginLayerRecords(HDC dc) {
    MetafileRecording* recording = RecordingOf(dc);
    return recording && recording->BeginExcerpt();
}

void vxp::gdi::EndLayerRecords(HDC dc) {
    if (MetafileRecording* recording = RecordingOf(dc)) recording->EndExcerpt(dc);
}

HMETAFILE vxp::gdi::LayerOf(HMETAFILE metafile) { return ExcerptOf(metafile); }

uint8_t* vxp::gdi::HoldLineTos(HDC dc, size_t count, wmf::LateRecords& late) {
    MetafileRecording* recording = RecordingOf(dc);
    return recording ? recording->HoldRecords(META_LINETO, count, kLineToRecordBytes, late) : nullptr;
}

// Four records at a time, two stores each where one a byte was due: the
// header and Y make one 64-bit word, X the word after it.  The points'
// coordinates saturate to 16 bits four at a time, as the records' words do
// one by one.
void vxp::gdi::StoreLineToRecords(uint8_t* out, const POINT* first, size_t count, size_t stride) {
    const auto* points = reinterpret_cast<const uint8_t*>(first);
    const auto pointAt = [&](size_t k) { return reinterpret_cast<const POINT*>(points + k * stride); };
    const auto pairAt = [&](size_t k) {
        return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pointAt(k))),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pointAt(k + 1))));
    };
    // A record's first eight bytes with Y 0, and where its Y lies in them.
    uint8_t model[kLineToRecordBytes];
    wmf::StoreLineTo(model, 0, 0);
    uint64_t head;
    std::memcpy(&head, model, sizeof head);
    constexpr uint64_t kY = 0xFFFF'0000'0000'0000u;
    const auto store = [](uint8_t* record, uint64_t headAndY, uint16_t x) {
        std::memcpy(record, &headAndY, sizeof headAndY);
        std::memcpy(record + sizeof headAndY, &x, sizeof x);
    };
    size_t k = 0;
    for (; k + 4 <= count; k += 4, out += 4 * kLineToRecordBytes) {
        // x0 y0 x1 y1 and x2 y2 x3 y3, 16 bits each.
        const __m128i words = _mm_packs_epi32(pairAt(k), pairAt(k + 2));
        const uint64_t low = uint64_t(_mm_cvtsi128_si64(words));
        const uint64_t high = uint64_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(words, words)));
        store(out, head | (low << 32 & kY), uint16_t(low));
        store(out + kLineToRecordBytes, head | (low & kY), uint16_t(low >> 32));
        store(out + 2 * kLineToRecordBytes, head | (high << 32 & kY), uint16_t(high));
        store(out + 3 * kLineToRecordBytes, head | (high & kY), uint16_t(high >> 32));
    }
    for (; k < count; ++k, out += kLineToRecordBytes) wmf::StoreLineTo(out, pointAt(k)->x, pointAt(k)->y);
}

void vxp::gdi::SettleLineTos(HDC dc) {
    if (MetafileRecording* recording = RecordingOf(dc)) recording->SettleRecords();
}
