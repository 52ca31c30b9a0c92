// The Polar Graph's section of the chart state: every row round-trips byte
// for byte, the section keeps its bytes, the stream is recognised by its
// identifier (a refused one loads nothing, none reads the chart-base
// section twice), older states take what the rows they lack leave, and
// broken states load nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "charts/pgraph/pgraph.h"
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
void VisitRows(PGraph& chart, Visit& visit) {
#include "graph2d/state_row_visit.h"
#include "graph2d/model/base_grph_common_state_rows.h"
#include "graph2d/state_row_visit.h"
#include "charts/pgraph/pgraph_state_rows.h"
}

// Every row of the 2D and the polar part another value; cursors as type
// codes, which the load keeps.
std::unique_ptr<PGraph> Populated(int seed) {
    auto chart = std::make_unique<PGraph>();
    vx::testing::StateFiller fill{*chart, seed};
    VisitRows(*chart, fill);
    vx::testing::SetCursorTypeCodes(*chart);
    return chart;
}

constexpr int kSource = 1000, kTarget = 50000;

// The chart-base section alone, as a state without identifier holds it.
Bytes ChartBaseRows(PGraph& chart) {
    const Bytes first = vx::testing::StoreToBytes([&](CArchive& ar) { vx::SerializeChartBase(chart, ar, FALSE); });
    return Bytes(first.begin() + 20, first.end());
}
size_t PolarPartStart(PGraph& chart) {
    return vx::testing::StoreToBytes([&](CArchive& ar) { chart.BaseGrph::Serialize(ar, FALSE); }).size();
}

void ExpectPolarRowsOf(const PGraph& loaded, const PGraph& source) {
    EXPECT_EQ(loaded.m_nPolarMode, source.m_nPolarMode);
    EXPECT_EQ(loaded.m_bSmithReducedCircles, source.m_bSmithReducedCircles);
    EXPECT_EQ(loaded.m_nSmithDiameters, source.m_nSmithDiameters);
    EXPECT_EQ(loaded.m_ptZoomOrigin.x, source.m_ptZoomOrigin.x);
    EXPECT_EQ(loaded.m_ptZoomOrigin.y, source.m_ptZoomOrigin.y);
    EXPECT_EQ(loaded.m_fZoomOriginX, source.m_fZoomOriginX);
    EXPECT_EQ(loaded.m_fZoomOriginY, source.m_fZoomOriginY);
    EXPECT_EQ(loaded.m_fZoomFactor, source.m_fZoomFactor);
    EXPECT_EQ(loaded.m_bZoomed, source.m_bZoomed);
    EXPECT_EQ(loaded.m_nRangeMargin, source.m_nRangeMargin);
    EXPECT_EQ(loaded.m_dPolarLabelSpacing1, source.m_dPolarLabelSpacing1);
    EXPECT_EQ(loaded.m_dPolarLabelSpacing2, source.m_dPolarLabelSpacing2);
    EXPECT_EQ(loaded.m_dPolarLabelSpacing3, source.m_dPolarLabelSpacing3);
    EXPECT_EQ(loaded.m_anYMaxMajorIntervals[0], source.m_anYMaxMajorIntervals[0]);
    EXPECT_EQ(loaded.m_bLineColorFromStart, source.m_bLineColorFromStart);
}

TEST(PGraphState, EveryRowRoundTripsByteForByteWholeAndPartial) {
    for (const BOOL partial : {FALSE, TRUE}) {
        SCOPED_TRACE(partial);
        const auto source = Populated(kSource);
        const Bytes stored = StoreState(*source, partial);
        ASSERT_EQ(Bytes(stored.begin(), stored.begin() + 16),
                  Bytes(vx::kStateIdentifier.begin(), vx::kStateIdentifier.end()));
        const auto target = Populated(kTarget);
        LoadState(*target, stored, partial);
        EXPECT_EQ(StoreState(*target, partial), stored);
        ExpectPolarRowsOf(*target, *source);
        EXPECT_EQ(target->m_anYMaxMajorIntervals[1], Populated(kTarget)->m_anYMaxMajorIntervals[1])
            << "the polar part holds the first axis's alone";
    }
}

// The row order of the polar part, guarded byte for byte: a new Polar
// Graph's part as a hex dump (VX_UPDATE_GOLDEN=1 writes it anew); the
// bitmap handles and the three words of 4014 are stored as zeros.
TEST(PGraphState, ANewPolarGraphsPartKeepsItsBytes) {
    PGraph chart;
    chart.m_hBackBitmap = CreateBitmap(2, 2, 1, 32, nullptr);
    chart.m_nClampMargin = 0x4012F00D;
    const Bytes whole = StoreState(chart);
    const Bytes marker = BytesOf(chart.m_nClampMargin);
    const auto at = std::search(whole.begin(), whole.end(), marker.begin(), marker.end());
    ASSERT_NE(at, whole.end());
    EXPECT_EQ(Bytes(at + 4, at + 16), Bytes(12, 0)) << "three zero words follow the clamp margin";
    chart.m_nClampMargin = PGraph().m_nClampMargin;
    vx::testing::ExpectMatchesGoldenText(vx::testing::SectionHexDump(StoreState(chart), PolarPartStart(chart)),
                                         "pgraph_state_section.hex");
}

// The version-gated groups: a state of each version reads its rows and no
// later ones, whose fields keep their values or take the defaults given.
using OlderState = vx::testing::OlderState<PGraph>;

TEST(PGraphState, OlderStatesLoadTheirRowsAndTakeTheDefaults) {
    const auto marked = [](auto field, DWORD mark) {
        return [field, mark](PGraph& s) {
            std::memcpy(&(s.*field), &mark, sizeof mark);
            return BytesOf(mark);
        };
    };
    const auto tableMarked = [](int table, DWORD mark) {
        return [table, mark](PGraph& s) {
            s.m_aTableColumnChars[size_t(table)].SetAtGrow(3, mark);
            return BytesOf(mark);
        };
    };
    const OlderState kCases[] = {
        {3000,
         [](PGraph& s) {
             s.m_acrSwatchColors2[15] = 0x3000F00D;
             return BytesOf(s.m_acrSwatchColors2[15]);
         },
         [](const PGraph& c, const PGraph& s, const PGraph& before) {
             EXPECT_EQ(c.m_nMaxPrecision, s.m_nMaxPrecision) << "rows up to 55";
             EXPECT_EQ(c.m_aSubsetPlottingMethod.GetAt(1), before.m_aSubsetPlottingMethod.GetAt(1));
             EXPECT_EQ(c.m_bNoCustomSet, TRUE);
             EXPECT_EQ(c.m_bExponentScalesData, TRUE) << "the source has exponents";
             EXPECT_EQ(c.m_chSeparator, 124);
             ExpectTablesByDefault(c, 0);
             EXPECT_EQ(c.m_nLabelGrowSteps, 35);
             EXPECT_EQ(c.m_crAnnotationTextBack, COLORREF(1));
         }},
        {3009, marked(&PGraph::m_nBorderStyle, 0x3009F00D),  // 3013's row, cut off at 3009
         [](const PGraph& c, const PGraph& s, const PGraph& before) {
             EXPECT_EQ(c.m_dPolarLabelSpacing3, s.m_dPolarLabelSpacing3);
             EXPECT_EQ(c.m_bExponentScalesData, s.m_bExponentScalesData);
             EXPECT_EQ(c.m_bNoCustomSet, s.m_bNoCustomSet);
             EXPECT_EQ(c.m_nBorderStyle, before.m_nBorderStyle);
             EXPECT_EQ(c.m_chSeparator, 124);
         }},
        {3017, marked(&PGraph::m_chSeparator, 0x3017F00D),
         [](const PGraph& c, const PGraph& s, const PGraph&) {
             EXPECT_EQ(c.m_chSeparator, s.m_chSeparator);
             ExpectTablesByDefault(c, 0);
         }},
        {3018, tableMarked(0, 0x3018F00D),
         [](const PGraph& c, const PGraph& s, const PGraph& before) {
             EXPECT_EQ(c.m_acrTableBack[0], s.m_acrTableBack[0]) << "table 0 from 3018";
             ExpectTablesByDefault(c, 1);
             EXPECT_EQ(c.m_bNoSymbolSnap, before.m_bNoSymbolSnap);
         }},
        {3024, tableMarked(19, 0x3024F00D),
         [](const PGraph& c, const PGraph& s, const PGraph& before) {
             EXPECT_EQ(c.m_acrTableFore[19], s.m_acrTableFore[19]);
             EXPECT_EQ(c.m_nLeftLegendOffset, before.m_nLeftLegendOffset);
             EXPECT_EQ(c.m_nLabelGrowSteps, 35);
         }},
        {4003, marked(&PGraph::m_nLabelGrowSteps, 0x4003F00D),
         [](const PGraph& c, const PGraph& s, const PGraph&) {
             EXPECT_EQ(c.m_nLabelGrowSteps, s.m_nLabelGrowSteps);
             EXPECT_EQ(c.m_crAnnotationTextBack, COLORREF(1));
         }},
        {4006, marked(&PGraph::m_crAnnotationTextBack, 0x4006F00D),
         [](const PGraph& c, const PGraph& s, const PGraph& before) {
             EXPECT_EQ(c.m_crAnnotationTextBack, s.m_crAnnotationTextBack);
             EXPECT_EQ(c.m_nWheelMode, before.m_nWheelMode);
         }},
    };
    vx::testing::ExpectOlderStatesLoad(kCases, Populated, kSource, kTarget, [](PGraph& source) {
        ASSERT_NE(source.m_nXExponent, 0);
        source.m_bNoCustomSet = FALSE;
        source.m_bExponentScalesData = FALSE;
    });
}

// The refused identifier loads nothing and leaves the stream 20 bytes on,
// with the archive's version 1.
TEST(PGraphState, TheRefusedIdentifierLoadsNothing) {
    const auto source = Populated(kSource);
    Bytes state = StoreState(*source);
    state[15] = vx::kEmptyStateIdentifier[15];
    const auto target = Populated(kTarget);
    const Bytes before = StoreState(*target);
    CMemFile file(state.data(), UINT(state.size()));
    CArchive ar(&file, CArchive::load);
    target->Serialize(ar, FALSE);
    EXPECT_EQ(file.GetPosition(), 20u);
    EXPECT_EQ(vx::GetArchiveFormatVersion(ar), 1);
    EXPECT_EQ(StoreState(*target), before);
}

// A stream without identifier holds the chart-base section twice, then
// the 2D part and the polar part, read at the archive's version.
TEST(PGraphState, AStreamWithoutIdentifierReadsTheChartBaseSectionTwice) {
    const auto first = Populated(kSource + 7000);
    const auto source = Populated(kSource);
    first->m_nSubsets = 3;
    source->m_nSubsets = 2;
    const Bytes whole = StoreState(*source);
    Bytes state = ChartBaseRows(*first);
    state.insert(state.end(), whole.begin() + 20, whole.end());
    const auto target = Populated(kTarget);
    LoadState(*target, state, FALSE, int(vx::kStateVersion));
    EXPECT_EQ(target->m_nStateVersion, 0);
    EXPECT_EQ(target->m_nSubsets, source->m_nSubsets) << "the second copy read last";
    ExpectPolarRowsOf(*target, *source);
    const Bytes again = StoreState(*target);
    EXPECT_EQ(Bytes(again.begin() + 20, again.end()), Bytes(whole.begin() + 20, whole.end()));
}

// The exponent letters are stored in 18 bytes, two more than the field
// holds: whatever the last two hold, loading keeps the field's 16 alone.
TEST(PGraphState, TheWideExponentLetterRowFitsItsField) {
    const auto source = Populated(kSource);
    source->m_szExponentLetters.fill('L');
    Bytes state = StoreState(*source);
    const Bytes letters(16, BYTE('L'));
    const auto at = std::search(state.begin(), state.end(), letters.begin(), letters.end());
    ASSERT_NE(at, state.end());
    ASSERT_EQ(Bytes(at + 16, at + 18), Bytes(2, 0)) << "stored with two zeros after the field";
    at[16] = at[17] = 'Z';
    const auto target = Populated(kTarget);
    const CString after = target->m_strTableWidestValue;
    LoadState(*target, state);
    EXPECT_EQ(target->m_szExponentLetters, source->m_szExponentLetters);
    EXPECT_EQ(target->m_strTableWidestValue, source->m_strTableWidestValue) << "the next row read in step";
    EXPECT_NE(target->m_strTableWidestValue, after);
}

// A loaded Polar Graph offers none of its tick labels to the host for
// replacement until the host asks again; loaded bitmaps go, their names stay.
TEST(PGraphState, LoadingClearsTheCustomGridNumbersAndTheLoadedBitmaps) {
    const auto source = Populated(kSource);
    const auto target = Populated(kTarget);
    target->m_abCustomYGridNumbers.fill(TRUE);
    target->m_abCustomRightYGridNumbers.fill(TRUE);
    target->m_bCustomXGridNumbers = target->m_bCustomTopXGridNumbers = TRUE;
    vx::testing::ExpectTheLoadedBitmapsDropped(*target, *source);
    for (int axis = 0; axis < 6; ++axis) {
        EXPECT_FALSE(target->m_abCustomYGridNumbers[size_t(axis)]);
        EXPECT_FALSE(target->m_abCustomRightYGridNumbers[size_t(axis)]);
    }
    EXPECT_FALSE(target->m_bCustomXGridNumbers || target->m_bCustomTopXGridNumbers);
}

// Broken states through the load of a whole state: cut short anywhere, a
// list count far beyond the bytes, or a device as bitmap file; each is
// refused or harmless, and a refused one leaves the chart as it was.
TEST(PGraphState, BrokenStatesLeaveTheChartAsItWas) {
    const auto source = Populated(kSource);
    source->m_strBackBitmap = "/dev/zero";
    const Bytes stored = StoreState(*source);
    const size_t polar = PolarPartStart(*source);
    std::vector<Bytes> broken;
    for (const size_t cut : {size_t(10), size_t(25), polar / 2, polar - 3, polar + 2, polar + 40, stored.size() - 5})
        broken.emplace_back(stored.begin(), stored.begin() + long(cut));
    // Row 9, the axis groups, after the eight words of rows 1 to 8: a count
    // of 0x7FFFFFFF.
    Bytes huge(stored.begin(), stored.begin() + long(polar + 32));
    for (const BYTE b : {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}) huge.push_back(b);
    broken.push_back(huge);
    for (const Bytes& state : broken) {
        SCOPED_TRACE(state.size());
        const auto target = Populated(kTarget);
        const Bytes before = StoreState(*target);
        Bytes copy = state;
        CMemFile file(copy.data(), UINT(copy.size()));
        CArchive ar(&file, CArchive::load);
        EXPECT_NE(vx::testing::ArchiveFailure([&] { vx::LoadChartState(*target, ar, FALSE); }), -1);
        EXPECT_EQ(StoreState(*target), before);
    }
    // Whole, the state loads; the device name is kept but never opened as
    // a bitmap until the host names it again.
    const auto target = Populated(kTarget);
    Bytes copy = stored;
    CMemFile file(copy.data(), UINT(copy.size()));
    CArchive ar(&file, CArchive::load);
    EXPECT_EQ(vx::testing::ArchiveFailure([&] { vx::LoadChartState(*target, ar, FALSE); }), -1);
    EXPECT_EQ(target->m_strBackBitmap, "/dev/zero");
    EXPECT_NE(target->m_nStoredBitmapNames, 0u);
}

}  // namespace
