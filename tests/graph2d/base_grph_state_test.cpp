// The 2D section of the chart state: every row round-trips byte for byte,
// the Polar Graph's section stops after the common part, older states take
// the defaults of the rows they lack, and the load rules (axis gap,
// bitmaps, cursors, the doubled text scale) hold.  The row lists are walked
// here too: to give every row a value of its own, and to check that every
// row names a field of the member tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "charts/graph/graph.h"
#include "charts/pgraph/pgraph.h"
#include "charts/sgraph/sgraph.h"
#include "frame/archive_util.h"
#include "frame/chart_state.h"
#include "frame/golden_text.h"
#include "frame/state_section_support.h"
#include "frame/table_annotation_state.h"
#include "graph2d/state_record_visit.h"
#include "graph2d/model/base_grph.h"
#include "platform/user/cursors.h"

namespace {

using vx::testing::AsVersion;
using vx::testing::Bytes;
using vx::testing::BytesOf;
using vx::testing::ExpectTablesByDefault;
using vx::testing::LoadState;
using vx::testing::StoreState;
using RecordFn = vx::testing::StateRecordFn;
using vx::testing::VisitRecordRows;

template <class Visit>
void VisitFirstSectionRows(RBaseEnt& chart, Visit& visit) {
#include "graph2d/state_row_visit.h"
#include "frame/chart_state_rows.h"
}

template <class Visit>
void VisitRows(BaseGrph& chart, Visit& visit) {
#include "graph2d/state_row_visit.h"
#include "graph2d/model/base_grph_common_state_rows.h"
#include "graph2d/state_row_visit.h"
#include "graph2d/model/base_grph_state_rows.h"
}

// ---- Every row a value of its own, counted up from a seed

// Values the load rules keep: cursor type codes and an axis gap in range.
void Populate(BaseGrph& chart, int seed) {
    vx::testing::StateFiller fill{chart, seed};
    VisitRows(chart, fill);
    vx::testing::SetCursorTypeCodes(chart);
    chart.m_nAxisGapPercent = 250;
}

std::unique_ptr<BaseGrph> MakeChart(int type) {
    if (type == VXOT_SGRAPH) return std::make_unique<SGraph>();
    if (type == VXOT_PGRAPH) return std::make_unique<PGraph>();
    return std::make_unique<Graph>();
}

std::unique_ptr<BaseGrph> Populated(int type, int seed) {
    std::unique_ptr<BaseGrph> chart = MakeChart(type);
    Populate(*chart, seed);
    return chart;
}

constexpr int kSource = 1000, kTarget = 50000;

// ---- The rows and the member tables

struct NameCollector {
    BaseGrph& chart;
    std::vector<std::string> names;
    template <class T>
    void operator()(const char* name, T&) {
        names.emplace_back(name);
    }
    void Dropped(const char* name) { names.emplace_back(name); }
    void Record(RecordFn record, int index) { VisitRecordRows(chart, record, index, *this); }
};

std::set<std::string> DeclaredFields() {
    std::set<std::string> declared;
#define VX_FIELD(type, name, value, property) declared.insert(#name);
#define VX_ARRAY(type, count, name, fill, property) declared.insert(#name);
#define VX_LIST(type, count, name, values, property) declared.insert(#name);
#define VX_OBJECT(type, name, property) declared.insert(#name);
#include "frame/rbase_ent_members.h"
#define VX_FIELD(type, name, value, property) declared.insert(#name);
#define VX_ARRAY(type, count, name, fill, property) declared.insert(#name);
#define VX_LIST(type, count, name, values, property) declared.insert(#name);
#define VX_OBJECT(type, name, property) declared.insert(#name);
#include "graph2d/model/base_grph_members.h"
    return declared;
}

TEST(BaseGrphState, EveryRowNamesAFieldOfTheMemberTables) {
    Graph chart;
    NameCollector rows{chart, {}};
    VisitFirstSectionRows(chart, rows);
    VisitRows(chart, rows);
    const std::set<std::string> declared = DeclaredFields();
    ASSERT_GT(rows.names.size(), 400u);
    for (const std::string& row : rows.names) {
        const std::string field = row.substr(0, row.find_first_of("[."));
        EXPECT_TRUE(declared.count(field)) << row << " is not a field of the member tables";
    }
}

// ---- Round trips

struct RoundTrip {
    const char* name;
    int type;
    BOOL partial;
};

// A chart whose every row holds another value loads the state and stores
// the same bytes again: no row is left out either way.
TEST(BaseGrphState, EveryRowRoundTripsByteForByte) {
    const RoundTrip kCases[] = {{"Graph", VXOT_GRAPH, FALSE},
                                {"Scientific Graph", VXOT_SGRAPH, FALSE},
                                {"Graph, partial", VXOT_GRAPH, TRUE},
                                {"Scientific Graph, partial", VXOT_SGRAPH, TRUE}};
    for (const RoundTrip& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto source = Populated(c.type, kSource);
        const Bytes stored = StoreState(*source, c.partial);
        ASSERT_EQ(BytesOf(DWORD(vx::kStateVersion)), Bytes(stored.begin() + 16, stored.begin() + 20));
        const auto target = Populated(c.type, kTarget);
        LoadState(*target, stored, c.partial);
        EXPECT_EQ(StoreState(*target, c.partial), stored);

        // The Graph alone keeps its stacked horizontal bars, the others the
        // zero padding of X labels.
        const bool graph = c.type == VXOT_GRAPH;
        EXPECT_EQ(target->m_bAllowHorzBarStacked == source->m_bAllowHorzBarStacked, graph);
        EXPECT_EQ(target->m_bXLabelZeroPad == source->m_bXLabelZeroPad, !graph);
        // Annotation texts travel in a full state only; the axis lists in both.
        EXPECT_EQ(target->m_aXAxisAnnotationText.GetAt(1) == source->m_aXAxisAnnotationText.GetAt(1), !c.partial);
        EXPECT_EQ(target->m_aSubsetsPerAxis.GetAt(1), source->m_aSubsetsPerAxis.GetAt(1));
    }
}

// The Polar Graph's own rows follow its common part, which ends with the
// automatic exponent; a load of the common part stops there too.
TEST(BaseGrphState, APolarGraphsSectionEndsAfterTheCommonPart) {
    const auto polar = Populated(VXOT_PGRAPH, kSource);
    polar->m_bAutoExponent = 0x5EC7104D;
    const auto store = [](BaseGrph& chart) {
        return vx::testing::StoreToBytes([&](CArchive& ar) { chart.BaseGrph::Serialize(ar, FALSE); });
    };
    const Bytes stored = store(*polar);
    EXPECT_EQ(Bytes(stored.end() - 4, stored.end()), BytesOf(polar->m_bAutoExponent));

    const auto target = Populated(VXOT_PGRAPH, kTarget);
    const BOOL later = target->m_bAllowStep;
    vx::testing::LoadFromBytes(stored, [&](CArchive& ar) { target->BaseGrph::Serialize(ar, FALSE); });
    EXPECT_EQ(store(*target), stored);
    EXPECT_EQ(target->m_bAllowStep, later) << "a row after the common part";
}

// The row order of the 2D section, guarded byte for byte: a new Graph's
// section as a hex dump (VX_UPDATE_GOLDEN=1 writes it anew).
TEST(BaseGrphState, ANewGraphsSectionKeepsItsBytes) {
    Graph chart;
    const Bytes whole = StoreState(chart);
    const Bytes first = vx::testing::StoreToBytes([&](CArchive& ar) { vx::SerializeChartBase(chart, ar, FALSE); });
    ASSERT_LT(first.size(), whole.size());
    vx::testing::ExpectMatchesGoldenText(vx::testing::SectionHexDump(whole, first.size()), "graph_state_2d_section.hex");
}

// ---- Older states

struct OlderState {
    const char* name;
    DWORD version;
    // Marks the last row of that version in the source; returns its bytes.
    std::function<Bytes(BaseGrph& source)> lastRow;
    // What the target holds after the load; `before` is the target as it was.
    std::function<void(const BaseGrph& loaded, const BaseGrph& source, const BaseGrph& before)> expect;
};

TEST(BaseGrphState, OlderStatesTakeTheDefaultsOfTheRowsTheyLack) {
    const OlderState kCases[] = {
        {"3008, with exponents", 3008,
         [](BaseGrph& s) {
             s.m_aPointHatch.SetAtGrow(1, 0x3008F00D);
             return BytesOf(UINT(0x3008F00D));
         },
         [](const BaseGrph& c, const BaseGrph& s, const BaseGrph& before) {
             EXPECT_EQ(c.m_bNoCustomSet, TRUE);
             EXPECT_EQ(c.m_bExponentScalesData, TRUE) << "exponents that rescaled the data";
             EXPECT_EQ(c.m_crOutline, s.m_crOutline) << "a row of 3007";
             EXPECT_EQ(c.m_chSeparator, 124);
             EXPECT_EQ(c.m_nLegendStyle, 0);
             EXPECT_EQ(c.m_nAxisGapPercent, 100);
             EXPECT_EQ(c.m_nLabelGrowSteps, 35);
             EXPECT_EQ(c.m_crAnnotationTextBack, COLORREF(1));
             ExpectTablesByDefault(c, 0, vx::kTableAnnotationCount);
             EXPECT_EQ(c.m_bDateShowSeconds, before.m_bDateShowSeconds) << "a row of 3012 without default";
         }},
        {"3008, without exponents", 3008,
         [](BaseGrph& s) {
             s.m_anYExponent.fill(0);
             s.m_anRightYExponent.fill(0);
             s.m_nXExponent = s.m_nTopXExponent = 0;
             s.m_aPointHatch.SetAtGrow(1, 0x3008F00D);
             return BytesOf(UINT(0x3008F00D));
         },
         [](const BaseGrph& c, const BaseGrph&, const BaseGrph&) { EXPECT_EQ(c.m_bExponentScalesData, FALSE); }},
        {"3023", 3023,
         [](BaseGrph& s) {
             s.m_crGrid = 0x3023F00D;
             return BytesOf(s.m_crGrid);
         },
         [](const BaseGrph& c, const BaseGrph& s, const BaseGrph& before) {
             EXPECT_EQ(c.m_bNoCustomSet, s.m_bNoCustomSet);
             EXPECT_EQ(c.m_chSeparator, s.m_chSeparator);
             EXPECT_EQ(c.m_acrTableBack[0], s.m_acrTableBack[0]) << "table 0 from 3018";
             EXPECT_EQ(c.m_anTableTextSize[0], s.m_anTableTextSize[0]);
             ExpectTablesByDefault(c, 1, vx::kTableAnnotationCount);
             EXPECT_EQ(c.m_nLegendStyle, s.m_nLegendStyle);
             EXPECT_EQ(c.m_fLineXMargin, before.m_fLineXMargin) << "a row of 3025";
         }},
    };
    for (const OlderState& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto source = Populated(VXOT_GRAPH, kSource);
        // The marker goes into the source before it is stored.
        const Bytes lastRow = c.lastRow(*source);
        const Bytes state = AsVersion(StoreState(*source), c.version, lastRow);
        const auto target = Populated(VXOT_GRAPH, kTarget);
        target->m_bExponentScalesData = FALSE;
        const auto before = Populated(VXOT_GRAPH, kTarget);
        LoadState(*target, state);
        EXPECT_EQ(target->m_nStateVersion, int(c.version));
        c.expect(*target, *source, *before);
    }
}

// From 3029 on a state names the bitmaps it was drawn with: the bitmaps
// that the chart loaded from its own names go, for the next image to load.
TEST(BaseGrphState, StatesWithBitmapNamesDiscardTheLoadedBitmaps) {
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named);
        const auto source = Populated(VXOT_GRAPH, kSource);
        source->m_bAutoCloseDialogs = 0x3028F00D;
        Bytes state = StoreState(*source);
        if (!named) state = AsVersion(state, 3028, BytesOf(source->m_bAutoCloseDialogs));
        const auto target = Populated(VXOT_GRAPH, kTarget);
        target->m_hBackBitmap = CreateBitmap(2, 2, 1, 32, nullptr);
        target->m_ahGraphBitmap[2] = CreateBitmap(2, 2, 1, 32, nullptr);
        target->m_hTableBitmap = CreateBitmap(2, 2, 1, 32, nullptr);
        LoadState(*target, state);
        EXPECT_EQ(bool(target->m_hBackBitmap), !named);
        EXPECT_EQ(bool(target->m_ahGraphBitmap[2]), !named);
        EXPECT_EQ(bool(target->m_hTableBitmap), !named);
    }
}

// ---- Load rules

TEST(BaseGrphState, AnAxisGapOutOfRangeLoadsAsTheDefault) {
    const struct {
        int stored, loaded;
    } kCases[] = {{-1, 100}, {0, 0}, {300, 300}, {301, 100}, {INT_MIN, 100}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.stored);
        const auto source = Populated(VXOT_GRAPH, kSource);
        source->m_nAxisGapPercent = c.stored;
        const auto target = Populated(VXOT_GRAPH, kTarget);
        LoadState(*target, StoreState(*source));
        EXPECT_EQ(target->m_nAxisGapPercent, c.loaded);
    }
}

// Cursor settings hold type codes or cursor handles; a handle of another
// run means nothing here and goes back to the default.
TEST(BaseGrphState, CursorsOfAnotherRunGoBackToTheDefaults) {
    const HCURSOR live = ::LoadCursor(HINSTANCE(), IDC_CROSS);
    ASSERT_FALSE(vxp::user::CursorResourceName(live).empty());
    const int stale = 0x00777777;
    ASSERT_TRUE(vxp::user::CursorResourceName(HCURSOR(unsigned(stale))).empty());
    const struct {
        int stored, defaultLoaded, zoomLoaded;
    } kCases[] = {{0, 0, 0}, {7, 7, 7}, {11, 11, 11}, {int(live.value), int(live.value), int(live.value)},
                  {stale, 1, 0}, {-1, 1, 0}, {12, 1, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.stored);
        const auto source = Populated(VXOT_GRAPH, kSource);
        source->m_nCursorDefault = source->m_nCursorZoom = source->m_nCursorNoZoom = source->m_nCursorHotSpot = c.stored;
        const auto target = Populated(VXOT_GRAPH, kTarget);
        LoadState(*target, StoreState(*source));
        EXPECT_EQ(target->m_nCursorDefault, c.defaultLoaded) << "the arrow";
        EXPECT_EQ(target->m_nCursorZoom, c.zoomLoaded) << "the zoom cursor loaded: none without a window";
        EXPECT_EQ(target->m_nCursorNoZoom, c.zoomLoaded);
        EXPECT_EQ(target->m_nCursorHotSpot, c.zoomLoaded);
    }
}

// The data-table text scale is stored twice; of two different copies the
// later one is kept.
TEST(BaseGrphState, TheLaterCopyOfTheTableTextScaleWins) {
    const auto source = Populated(VXOT_GRAPH, kSource);
    source->m_fDataTableTextScale = 1.75f;
    const Bytes stored = StoreState(*source);
    const Bytes scale = BytesOf(1.75f);
    const auto first = std::search(stored.begin(), stored.end(), scale.begin(), scale.end());
    const auto second = std::search(first + 1, stored.end(), scale.begin(), scale.end());
    ASSERT_NE(second, stored.end());
    for (const auto& [copy, kept] : {std::pair{first, 1.75f}, std::pair{second, 0.5f}}) {
        Bytes state = stored;
        const Bytes other = BytesOf(0.5f);
        std::copy(other.begin(), other.end(), state.begin() + (copy - stored.begin()));
        const auto target = Populated(VXOT_GRAPH, kTarget);
        LoadState(*target, state);
        EXPECT_EQ(target->m_fDataTableTextScale, kept);
    }
}

}  // namespace
