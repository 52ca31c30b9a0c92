// The pie's section of the chart state: every row round-trips byte for
// byte, whole and partial, the section keeps its bytes, older states take
// what the rows they lack leave, and broken states load nothing harmful.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "charts/pie/pie_chart.h"
#include "frame/archive_util.h"
#include "frame/chart_state.h"
#include "frame/golden_text.h"
#include "frame/state_section_support.h"
#include "frame/table_annotation_state.h"
#include "graph2d/state_record_visit.h"

namespace {

using vx::testing::AsVersion;
using vx::testing::Bytes;
using vx::testing::BytesOf;
using vx::testing::ExpectTablesByDefault;
using RecordFn = vx::testing::StateRecordFn;
using vx::testing::VisitRecordRows;

template <class Visit>
void VisitRows(PieChart& chart, Visit& visit) {
#include "graph2d/state_row_visit.h"
#include "charts/pie/pie_state_rows.h"
}

template <class T>
void Fill(T& field, int n) {
    if constexpr (std::is_arithmetic_v<T>) {
        field = T(n) + T(std::is_floating_point_v<T> ? 0.25 : 0);
    } else if constexpr (std::is_base_of_v<CString, T>) {
        field.Format("text %d", n);
    } else if constexpr (std::is_same_v<T, NCLabelArray>) {
        field.SetAtGrow(1, CString(("label " + std::to_string(n)).c_str()));
    } else if constexpr (std::is_same_v<T, NCDWordArray>) {
        field.SetAtGrow(1, DWORD(n));
    } else if constexpr (std::is_same_v<T, NCUIntArray>) {
        field.SetAtGrow(1, UINT(n % 4));  // a point of the four-point pie
    } else {
        static_assert(std::is_trivially_copyable_v<T>, "a value of the state");
        std::memset(&field, n & 0xFF, sizeof field);
    }
}

struct Filler {
    PieChart& chart;
    int n;
    int rows = 0;
    template <class T>
    void operator()(const char*, T& field) {
        Fill(field, ++n);
        ++rows;
    }
    void Dropped(const char*) { ++rows; }
    void Record(RecordFn record, int index) { VisitRecordRows(chart, record, index, *this); }
};

// Every row another value; cursors as type codes, and the custom lists 2, 5
// on a pie of six points.
std::unique_ptr<PieChart> Populated(int seed) {
    auto chart = std::make_unique<PieChart>();
    Filler fill{*chart, seed};
    VisitRows(*chart, fill);
    chart->m_nPoints = 6;
    chart->m_nCursorDefault = 2;
    chart->m_nCursorZoom = 3;
    chart->m_nCursorNoZoom = 4;
    chart->m_nCursorHotSpot = 5;
    chart->m_aChartSlices.RemoveAll();
    chart->m_aChartSlices.Add(2);
    chart->m_aChartSlices.Add(5);
    chart->m_aExplodedSlices.RemoveAll();
    chart->m_aExplodedSlices.Add(2);
    chart->m_aExplodedSlices.Add(5);
    return chart;
}

constexpr int kSource = 1000, kTarget = 50000;

Bytes Store(PieChart& chart, BOOL partial = FALSE) {
    return vx::testing::StoreToBytes([&](CArchive& ar) { chart.Serialize(ar, partial); });
}
void Load(PieChart& chart, const Bytes& state, BOOL partial = FALSE) {
    vx::testing::LoadFromBytes(state, [&](CArchive& ar) { chart.Serialize(ar, partial); });
}
TEST(PieState, EveryRowRoundTripsByteForByteWholeAndPartial) {
    for (const BOOL partial : {FALSE, TRUE}) {
        SCOPED_TRACE(partial);
        const auto source = Populated(kSource);
        const Bytes stored = Store(*source, partial);
        const auto target = Populated(kTarget);
        Load(*target, stored, partial);
        EXPECT_EQ(Store(*target, partial), stored);
        EXPECT_EQ(target->m_nGroupPercent, source->m_nGroupPercent);
        EXPECT_EQ(target->m_nCustomSliceMode, source->m_nCustomSliceMode);
        EXPECT_EQ(target->m_nRotation, source->m_nRotation);
        EXPECT_EQ(target->m_nPieSize, source->m_nPieSize);
        EXPECT_EQ(target->RBaseEntFields::m_bShowLegend, source->RBaseEntFields::m_bShowLegend);
        EXPECT_EQ(target->m_bShowLegend, source->m_bShowLegend);
        EXPECT_EQ(target->m_acrTableBack[7], source->m_acrTableBack[7]);
        for (const NCUIntArray* list : {&target->m_aChartSlices, &target->m_aExplodedSlices}) {
            ASSERT_EQ(list->GetSize(), 2);
            EXPECT_EQ(list->GetAt(0), 2u);
            EXPECT_EQ(list->GetAt(1), 5u);
        }
    }
}

// The row order of the pie section, guarded byte for byte: a new pie's
// section as a hex dump (VX_UPDATE_GOLDEN=1 writes it anew).
TEST(PieState, ANewPiesSectionKeepsItsBytes) {
    PieChart chart;
    const Bytes whole = Store(chart);
    const Bytes first = vx::testing::StoreToBytes([&](CArchive& ar) { vx::SerializeChartBase(chart, ar, FALSE); });
    ASSERT_LT(first.size(), whole.size());
    vx::testing::ExpectMatchesGoldenText(vx::testing::SectionHexDump(whole, first.size()), "pie_state_section.hex");
}

struct OlderState {
    DWORD version;
    // Marks the last row of that version in the source; returns its bytes.
    std::function<Bytes(PieChart& source)> lastRow;
    std::function<void(const PieChart& loaded, const PieChart& source, const PieChart& before)> expect;
};

TEST(PieState, OlderStatesLoadTheirRowsAndLeaveTheRest) {
    const auto swatch = [](PieChart& s) {
        s.m_acrSwatchColors2[15] = 0x3000F00D;
        return BytesOf(s.m_acrSwatchColors2[15]);
    };
    const OlderState kCases[] = {
        {3000, swatch,
         [](const PieChart& c, const PieChart& s, const PieChart& before) {
             EXPECT_EQ(c.m_nMaxPrecision, s.m_nMaxPrecision) << "rows 1 to 32";
             EXPECT_EQ(c.m_crHatchBack, COLORREF(-1));
             EXPECT_EQ(c.m_bNoCustomSet, TRUE);
             EXPECT_EQ(c.m_chSeparator, 124);
             ExpectTablesByDefault(c, 0);
             EXPECT_EQ(c.m_nRotation, before.m_nRotation);
             EXPECT_EQ(c.m_bShowLegend, before.m_bShowLegend);
             EXPECT_EQ(c.m_nPieSize, before.m_nPieSize);
         }},
        {3007,
         [](PieChart& s) {
             s.m_anHatchStyles.SetAtGrow(1, 0x3007F00D);
             return BytesOf(UINT(0x3007F00D));
         },
         [](const PieChart& c, const PieChart& s, const PieChart&) {
             EXPECT_EQ(c.m_crHatchBack, s.m_crHatchBack);
             EXPECT_EQ(c.m_bNoCustomSet, TRUE) << "below 3009";
         }},
        {3023,
         [](PieChart& s) {
             s.m_bShowLegend = 0x3023F00D;
             return BytesOf(s.m_bShowLegend);
         },
         [](const PieChart& c, const PieChart& s, const PieChart& before) {
             EXPECT_EQ(c.m_acrTableBack[0], s.m_acrTableBack[0]) << "table 0 from 3018";
             ExpectTablesByDefault(c, 1);
             EXPECT_EQ(c.m_nRotation, before.m_nRotation);
         }},
        {3024,
         [](PieChart& s) {
             s.m_nRotation = 0x3024F00D;
             return BytesOf(s.m_nRotation);
         },
         [](const PieChart& c, const PieChart& s, const PieChart&) { EXPECT_EQ(c.m_nRotation, s.m_nRotation); }},
        {4018,
         [](PieChart& s) {
             s.m_abTableMovable[19] = 0x4018F00D;
             return BytesOf(s.m_abTableMovable[19]);
         },
         [](const PieChart& c, const PieChart&, const PieChart& before) {
             EXPECT_EQ(c.m_nPieSize, before.m_nPieSize);
         }},
        {4019,
         [](PieChart& s) {
             s.m_nPieSize = 0x4019F00D;
             return BytesOf(s.m_nPieSize);
         },
         [](const PieChart& c, const PieChart& s, const PieChart&) { EXPECT_EQ(c.m_nPieSize, s.m_nPieSize); }},
    };
    for (const OlderState& c : kCases) {
        SCOPED_TRACE(c.version);
        const auto source = Populated(kSource);
        const Bytes lastRow = c.lastRow(*source);
        const Bytes state = AsVersion(Store(*source), c.version, lastRow);
        const auto target = Populated(kTarget);
        const auto before = Populated(kTarget);
        Load(*target, state);
        c.expect(*target, *source, *before);
    }
}

// From 3029 on a state names the bitmaps it was drawn with: the loaded
// bitmaps go, and their names stay for the next image to load.
TEST(PieState, StatesWithBitmapNamesDiscardTheLoadedBitmaps) {
    const auto source = Populated(kSource);
    const auto target = Populated(kTarget);
    target->m_hBackBitmap = CreateBitmap(2, 2, 1, 32, nullptr);
    target->m_ahGraphBitmap[0] = CreateBitmap(2, 2, 1, 32, nullptr);
    Load(*target, Store(*source));
    EXPECT_FALSE(target->m_hBackBitmap);
    EXPECT_FALSE(target->m_ahGraphBitmap[0]);
    EXPECT_EQ(target->m_strBackBitmap, source->m_strBackBitmap);
}

// Slice lists of a state are checked against the pie's points.
TEST(PieState, StoredSliceListsKeepOnlyThePiesPoints) {
    const auto source = Populated(kSource);
    source->m_aChartSlices.RemoveAll();
    for (UINT i = 0; i < 10000; ++i) source->m_aChartSlices.Add(i % 9);
    source->m_nPoints = 4;  // the count the first section carries
    const auto target = Populated(kTarget);
    Load(*target, Store(*source));
    EXPECT_EQ(target->m_aChartSlices.GetSize(), 4);
    for (int i = 0; i < target->m_aChartSlices.GetSize(); ++i) EXPECT_LT(target->m_aChartSlices.GetAt(i), 4u);
    EXPECT_EQ(target->m_aExplodedSlices.GetSize(), 1) << "5 is no point of a four-point pie";
}

// A truncated state fails with the archive's exception.
TEST(PieState, ATruncatedStateFailsAsAnArchiveError) {
    const auto source = Populated(kSource);
    const Bytes stored = Store(*source);
    const Bytes truncated(stored.begin(), stored.end() - 7);
    const auto target = Populated(kTarget);
    EXPECT_NE(vx::testing::ArchiveFailure([&] { Load(*target, truncated); }), -1);
}

}  // namespace
