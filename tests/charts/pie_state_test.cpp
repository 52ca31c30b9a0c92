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
using vx::testing::LoadState;
using vx::testing::StoreState;

template <class Visit>
void VisitRows(PieChart& chart, Visit& visit) {
#include "graph2d/state_row_visit.h"
#include "charts/pie/pie_state_rows.h"
}

// Every row another value; cursors as type codes, and the custom lists 2, 5
// on a pie of six points.
std::unique_ptr<PieChart> Populated(int seed) {
    auto chart = std::make_unique<PieChart>();
    vx::testing::StateFiller fill{*chart, seed};
    VisitRows(*chart, fill);
    chart->m_nPoints = 6;
    vx::testing::SetCursorTypeCodes(*chart);
    chart->m_aChartSlices.RemoveAll();
    chart->m_aChartSlices.Add(2);
    chart->m_aChartSlices.Add(5);
    chart->m_aExplodedSlices.RemoveAll();
    chart->m_aExplodedSlices.Add(2);
    chart->m_aExplodedSlices.Add(5);
    return chart;
}

constexpr int kSource = 1000, kTarget = 50000;

TEST(PieState, EveryRowRoundTripsByteForByteWholeAndPartial) {
    for (const BOOL partial : {FALSE, TRUE}) {
        SCOPED_TRACE(partial);
        const auto source = Populated(kSource);
        const Bytes stored = StoreState(*source, partial);
        const auto target = Populated(kTarget);
        LoadState(*target, stored, partial);
        EXPECT_EQ(StoreState(*target, partial), stored);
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
    const Bytes whole = StoreState(chart);
    const Bytes first = vx::testing::StoreToBytes([&](CArchive& ar) { vx::SerializeChartBase(chart, ar, FALSE); });
    ASSERT_LT(first.size(), whole.size());
    vx::testing::ExpectMatchesGoldenText(vx::testing::SectionHexDump(whole, first.size()), "pie_state_section.hex");
}

using OlderState = vx::testing::OlderState<PieChart>;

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
    vx::testing::ExpectOlderStatesLoad(kCases, Populated, kSource, kTarget, [](PieChart&) {});
}

// From 3029 on a state names the bitmaps it was drawn with: the loaded
// bitmaps go, and their names stay for the next image to load.
TEST(PieState, StatesWithBitmapNamesDiscardTheLoadedBitmaps) {
    vx::testing::ExpectTheLoadedBitmapsDropped(*Populated(kTarget), *Populated(kSource));
}

// Slice lists of a state are checked against the pie's points.
TEST(PieState, StoredSliceListsKeepOnlyThePiesPoints) {
    const auto source = Populated(kSource);
    source->m_aChartSlices.RemoveAll();
    for (UINT i = 0; i < 10000; ++i) source->m_aChartSlices.Add(i % 9);
    source->m_nPoints = 4;  // the count the first section carries
    const auto target = Populated(kTarget);
    LoadState(*target, StoreState(*source));
    EXPECT_EQ(target->m_aChartSlices.GetSize(), 4);
    for (int i = 0; i < target->m_aChartSlices.GetSize(); ++i) EXPECT_LT(target->m_aChartSlices.GetAt(i), 4u);
    EXPECT_EQ(target->m_aExplodedSlices.GetSize(), 1) << "5 is no point of a four-point pie";
}

// A truncated state fails with the archive's exception.
TEST(PieState, ATruncatedStateFailsAsAnArchiveError) {
    const auto source = Populated(kSource);
    const Bytes stored = StoreState(*source);
    const Bytes truncated(stored.begin(), stored.end() - 7);
    const auto target = Populated(kTarget);
    EXPECT_NE(vx::testing::ArchiveFailure([&] { LoadState(*target, truncated); }), -1);
}

}  // namespace
