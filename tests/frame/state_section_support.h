// What the tests of the chart kinds' state sections share: a value's bytes,
// a chart's state stored and loaded, a section as a hex dump for its golden
// copy, a state cut back to an older version and the run of such cases,
// the table defaults that older states give, and the loaded bitmaps that a
// state drops.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

#include "frame/archive_util.h"
#include "frame/nc_label_array.h"
#include "frame/value_arrays.h"
#include "frame/rbase_ent_fields.h"
#include "frame/table_annotation.h"

namespace vx::testing {

template <class T>
Bytes BytesOf(const T& value) {
    const auto* bytes = reinterpret_cast<const BYTE*>(&value);
    return Bytes(bytes, bytes + sizeof(T));
}

// The chart's whole state, or its partial one.
template <class Chart>
Bytes StoreState(Chart& chart, BOOL partial = FALSE) {
    return StoreToBytes([&](CArchive& ar) { chart.Serialize(ar, partial); });
}

// `state` loaded into the chart, read at the archive's `archiveVersion`.
template <class Chart>
void LoadState(Chart& chart, const Bytes& state, BOOL partial = FALSE, int archiveVersion = 3000) {
    LoadFromBytes(state, [&](CArchive& ar) { chart.Serialize(ar, partial); }, archiveVersion);
}

// The cursors as type codes, which a load keeps where it drops the values
// of another run.
inline void SetCursorTypeCodes(RBaseEntFields& chart) {
    chart.m_nCursorDefault = 2;
    chart.m_nCursorZoom = 3;
    chart.m_nCursorNoZoom = 4;
    chart.m_nCursorHotSpot = 5;
}

// A value of its own for a field of a state row, from n.
template <class T>
void FillStateValue(T& field, int n) {
    if constexpr (std::is_arithmetic_v<T>) {
        field = T(n) + T(std::is_floating_point_v<T> ? 0.25 : 0);
    } else if constexpr (std::is_base_of_v<CString, T>) {
        field.Format("text %d", n);
    } else if constexpr (std::is_same_v<T, NCLabelArray>) {
        field.SetAtGrow(1, CString(("label " + std::to_string(n)).c_str()));
    } else if constexpr (std::is_same_v<T, NCDWordArray>) {
        field.SetAtGrow(1, DWORD(n));
    } else if constexpr (std::is_same_v<T, NCUIntArray>) {
        field.SetAtGrow(1, UINT(n));
    } else if constexpr (std::is_same_v<T, NCFloatArray>) {
        field.SetAtGrow(1, float(n) + 0.5f);
    } else if constexpr (std::is_same_v<T, NCDoubleArray>) {
        field.SetAtGrow(1, n + 0.5);
    } else if constexpr (std::is_same_v<T, std::array<char, 16>>) {
        std::snprintf(field.data(), field.size(), "E%d", n % 100000);
    } else {
        static_assert(std::is_trivially_copyable_v<T>, "a record of the state");
        std::memset(&field, n & 0xFF, sizeof field);
    }
}

// The bytes of `whole` from `from` on, 16 to a line.
inline std::string SectionHexDump(const Bytes& whole, size_t from) {
    std::string dump;
    for (size_t i = from; i < whole.size(); ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", whole[i]);
        dump += hex;
        dump += ((i - from) % 16 == 15 || i + 1 == whole.size()) ? '\n' : ' ';
    }
    return dump;
}

// `state` as a state of `version` holds it: the header says so, and the
// rows after the one that ends with `lastRow` are gone.
inline Bytes AsVersion(Bytes state, DWORD version, const Bytes& lastRow) {
    std::memcpy(state.data() + 16, &version, sizeof version);
    const auto at = std::search(state.begin(), state.end(), lastRow.begin(), lastRow.end());
    EXPECT_NE(at, state.end());
    state.erase(std::min(state.end(), at + long(lastRow.size())), state.end());
    return state;
}

// A state of an older version.
template <class Chart>
struct OlderState {
    DWORD version;
    // Marks the last row of that version in the source; returns its bytes.
    std::function<Bytes(Chart& source)> lastRow;
    std::function<void(const Chart& loaded, const Chart& source, const Chart& before)> expect;
};

// Each case's state: a source of `populated(sourceSeed)` made ready by
// `prepare`, stored and cut back to the case's version, loaded without
// failure into a chart of `populated(targetSeed)` and checked against the
// source and a chart as the loaded one was before.
template <class Chart, size_t N, class Populate, class Prepare>
void ExpectOlderStatesLoad(const OlderState<Chart> (&cases)[N], Populate populated, int sourceSeed, int targetSeed,
                           Prepare prepare) {
    for (const OlderState<Chart>& c : cases) {
        SCOPED_TRACE(c.version);
        const auto source = populated(sourceSeed);
        prepare(*source);
        const Bytes lastRow = c.lastRow(*source);
        const Bytes state = AsVersion(StoreState(*source), c.version, lastRow);
        const auto target = populated(targetSeed);
        const auto before = populated(targetSeed);
        EXPECT_EQ(ArchiveFailure([&] { LoadState(*target, state); }), -1);
        c.expect(*target, *source, *before);
    }
}

// From 3029 on a state names the bitmaps it was drawn with: the target's
// loaded background and plot-area bitmaps go, and the source's names stay
// for the next image to load.
template <class Chart>
void ExpectTheLoadedBitmapsDropped(Chart& target, Chart& source) {
    target.m_hBackBitmap = CreateBitmap(2, 2, 1, 32, nullptr);
    target.m_ahGraphBitmap[0] = CreateBitmap(2, 2, 1, 32, nullptr);
    LoadState(target, StoreState(source));
    EXPECT_FALSE(target.m_hBackBitmap);
    EXPECT_FALSE(target.m_ahGraphBitmap[0]);
    EXPECT_EQ(target.m_strBackBitmap, source.m_strBackBitmap);
}

// Tables first..end-1 hold the colours and text size of a new chart.
inline void ExpectTablesByDefault(const RBaseEntFields& chart, int first, int end = vx::kTableAnnotationCount) {
    for (int t = first; t < end; ++t) {
        EXPECT_EQ(chart.m_acrTableBack[t], COLORREF(1)) << t;
        EXPECT_EQ(chart.m_acrTableFore[t], COLORREF(1)) << t;
        EXPECT_EQ(chart.m_anTableTextSize[t], 100) << t;
    }
}

}  // namespace vx::testing
