// The 3D chart's section of the chart state: every row round-trips byte for
// byte, whole and partial, the host's polygons travel only where they
// belong and unturned, the section keeps its bytes, older states take what
// the rows they lack leave, and broken states load nothing harmful.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "charts/graph3d/sgraph3d.h"
#include "charts/graph3d/sgraph3d_state.h"
#include "frame/archive_util.h"
#include "frame/chart_host.h"
#include "frame/chart_state.h"
#include "frame/golden_text.h"
#include "frame/host_state.h"
#include "frame/state_section_support.h"
#include "frame/table_annotation_state.h"
#include "graph2d/state_record_visit.h"
#include "render/picture_ink.h"

namespace {

using vx::testing::AsVersion;
using vx::testing::Bytes;
using vx::testing::BytesOf;
using vx::testing::ExpectTablesByDefault;
using vx::testing::Load;
using vx::testing::LoadState;
using vx::testing::Stored;
using vx::testing::StoreState;
using SurfaceRecordFn = void (*)(vx::state::RowTransfer&, SGraph3D&, int, int);

template <class Visit>
void VisitRows(SGraph3D& chart, Visit& visit) {
#include "graph2d/state_row_visit.h"
#include "charts/graph3d/sgraph3d_state_rows.h"
}

POLYGON3D Polygon(float at, COLORREF color) {
    POLYGON3D p{};
    p.vtx[0] = {-8.0f + at, 6.0f, -8.0f};
    p.vtx[1] = {8.0f, 6.0f - at, -8.0f};
    p.vtx[2] = {8.0f, -6.0f, 8.0f - at};
    p.vtx[3] = {-8.0f, -6.0f + at, 8.0f};
    p.nVertices = 4;
    p.crColor = color;
    return p;
}

void SetPolygons(SGraph3D& chart, const std::vector<POLYGON3D>& polygons) {
    chart.m_pPolygons->AssignOutsidePolygons(polygons.data(), int(polygons.size()));
}

// The shared filler, and the 3D chart's own records: the contour range
// mode and the host's polygons.
struct Filler : vx::testing::StateFiller {
    SGraph3D& surface;
    using StateFiller::Record;
    void Record(SurfaceRecordFn record, int) {
        ++n;
        if (record == &vx::state::TransferContourRangeMode) {
            surface.m_dContourRangeMode = double(n % 4);
        } else {
            SetPolygons(surface, {Polygon(float(n % 5), COLORREF(n)), Polygon(0.5f, 0x00FF00)});
        }
    }
};

// Every row another value, in the host-polygon mode; cursors as type codes.
std::unique_ptr<SGraph3D> Populated(int seed, int polyMode = VXPD_POLYGONS) {
    auto chart = std::make_unique<SGraph3D>();
    Filler fill{{*chart, seed}, *chart};
    VisitRows(*chart, fill);
    chart->m_nPolyMode = polyMode;
    vx::testing::SetCursorTypeCodes(*chart);
    return chart;
}

constexpr int kSource = 1000, kTarget = 50000;

Bytes PolygonBytes(const CPolygonArray& list) {
    const auto* bytes = reinterpret_cast<const BYTE*>(list.m_pData);
    return Bytes(bytes, bytes + size_t(list.m_nSize) * sizeof(POLYGON3D));
}

TEST(SurfaceState, EveryRowRoundTripsByteForByteWholeAndPartial) {
    const struct {
        const char* name;
        int polyMode;
        BOOL partial;
    } kCases[] = {{"host polygons", VXPD_POLYGONS, FALSE},
                  {"bars", VXPD_BAR, FALSE},
                  {"host polygons, partial", VXPD_POLYGONS, TRUE},
                  {"surface, partial", VXPD_SURFACE, TRUE}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto source = Populated(kSource, c.polyMode);
        const Bytes stored = StoreState(*source, c.partial);
        const auto target = Populated(kTarget, c.polyMode);
        const Bytes targetPolygons = PolygonBytes(*target->m_pPolygons);
        LoadState(*target, stored, c.partial);
        EXPECT_EQ(StoreState(*target, c.partial), stored);
        EXPECT_EQ(target->m_nRotation, source->m_nRotation);
        EXPECT_EQ(target->m_dContourRangeMode, source->m_dContourRangeMode);
        EXPECT_EQ(target->m_nPointSize, source->m_nPointSize);
        EXPECT_EQ(target->m_acrTableBack[7], source->m_acrTableBack[7]);
        EXPECT_EQ(target->m_bLineColorFromStart, source->m_bLineColorFromStart);
        const bool carried = c.polyMode == VXPD_POLYGONS && !c.partial;
        EXPECT_EQ(PolygonBytes(*target->m_pPolygons), carried ? PolygonBytes(*source->m_pPolygons) : targetPolygons);
        if (c.partial) {
            EXPECT_EQ(target->m_adYData.GetAt(1), Populated(kTarget)->m_adYData.GetAt(1)) << "the chart's own data";
        } else {
            EXPECT_EQ(target->m_adYData.GetAt(1), source->m_adYData.GetAt(1));
        }
    }
}

// The polygon list follows the Z title only in the host-polygon mode of a
// whole state: its count and 64 bytes a record.
TEST(SurfaceState, TheHostPolygonsTravelOnlyInTheirModeAndInAWholeState) {
    const auto polygons = Populated(kSource, VXPD_POLYGONS);
    const auto surface = Populated(kSource, VXPD_SURFACE);
    const size_t listBytes = 4 + 2 * sizeof(POLYGON3D);
    EXPECT_EQ(StoreState(*polygons).size(), StoreState(*surface).size() + listBytes);
    EXPECT_EQ(StoreState(*polygons, TRUE).size(), StoreState(*surface, TRUE).size());
}

// A turned chart stores its polygons as the host gave them, so that a
// loaded chart turns them once to the same rotation.
TEST(SurfaceState, PolygonsAreStoredUnturnedAndLoadWithNoRotationApplied) {
    const auto source = Populated(kSource);
    const Bytes given = PolygonBytes(*source->m_pPolygons);
    source->m_nRotation = 120;
    source->Rotate(0, 1.0f, 0, 120);
    ASSERT_NE(PolygonBytes(*source->m_pPolygons), given);
    const auto target = Populated(kTarget);
    target->Rotate(0, 1.0f, 0, 40);
    target->m_nBuiltPolyMode = VXPD_POLYGONS;
    LoadState(*target, StoreState(*source));
    EXPECT_EQ(PolygonBytes(*target->m_pPolygons), given);
    EXPECT_EQ(target->m_nRotation, 120);
    EXPECT_EQ(target->m_nAppliedRotation, 0);
    EXPECT_EQ(target->m_dRotationDegrees, 0.0);
    EXPECT_EQ(target->m_dRotationRadians, 0.0);
    EXPECT_EQ(target->m_nBuiltPolyMode, -1) << "the next reinitialize builds afresh";
}

// The contour range mode is stored as an integer cut toward zero; values
// that no integer holds store as the automatic mode.
TEST(SurfaceState, TheContourRangeModeTravelsAsAnInteger) {
    const struct {
        double stored, loaded;
    } kCases[] = {{3.0, 3.0}, {2.9, 2.0}, {-1.5, -1.0}, {1e300, 0.0}, {std::nan(""), 0.0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.stored);
        const auto source = Populated(kSource);
        source->m_dContourRangeMode = c.stored;
        const auto target = Populated(kTarget);
        LoadState(*target, StoreState(*source));
        EXPECT_EQ(target->m_dContourRangeMode, c.loaded);
    }
}

// The row order of the 3D section, guarded byte for byte: a new host-polygon
// chart's section as a hex dump (VX_UPDATE_GOLDEN=1 writes it anew).
TEST(SurfaceState, ANewChartsSectionKeepsItsBytes) {
    SGraph3D chart;
    chart.m_nPolyMode = VXPD_POLYGONS;
    SetPolygons(chart, {Polygon(1.0f, 0x102030)});
    const Bytes whole = StoreState(chart);
    const Bytes first = vx::testing::StoreToBytes([&](CArchive& ar) { vx::SerializeChartBase(chart, ar, FALSE); });
    ASSERT_LT(first.size(), whole.size());
    vx::testing::ExpectMatchesGoldenText(vx::testing::SectionHexDump(whole, first.size()), "surface_state_section.hex");
}

using OlderState = vx::testing::OlderState<SGraph3D>;

TEST(SurfaceState, OlderStatesLoadTheirRowsAndTakeTheDefaultsOfTheRest) {
    const OlderState kCases[] = {
        {3001,
         [](SGraph3D& s) {
             s.m_acrSwatchColors2[15] = 0x3001F00D;
             return BytesOf(s.m_acrSwatchColors2[15]);
         },
         [](const SGraph3D& c, const SGraph3D& s, const SGraph3D& before) {
             EXPECT_EQ(c.m_nMaxPrecision, s.m_nMaxPrecision) << "rows 1 to 152";
             EXPECT_EQ(c.m_nPlotTolerance, before.m_nPlotTolerance);
             EXPECT_EQ(c.m_crSurfaceLines, COLORREF(-1));
             EXPECT_EQ(c.m_bSurfaceLines, before.m_bSurfaceLines);
             EXPECT_EQ(c.m_bExponentScalesData, TRUE) << "the source has exponents";
             EXPECT_EQ(c.m_bNoCustomSet, TRUE);
             EXPECT_EQ(c.m_chSeparator, 124);
             ExpectTablesByDefault(c, 0);
             EXPECT_EQ(c.m_nLabelGrowSteps, 35);
             EXPECT_EQ(c.m_crAnnotationTextBack, COLORREF(1));
             EXPECT_EQ(c.m_bLineColorFromStart, before.m_bLineColorFromStart);
         }},
        {3007,
         [](SGraph3D& s) {
             s.m_bSurfaceLines = 0x3007F00D;
             return BytesOf(s.m_bSurfaceLines);
         },
         [](const SGraph3D& c, const SGraph3D& s, const SGraph3D& before) {
             EXPECT_EQ(c.m_crSurfaceLines, s.m_crSurfaceLines);
             EXPECT_EQ(c.m_bNoCustomSet, TRUE) << "below 3009";
             EXPECT_EQ(c.m_bExponentScalesData, TRUE);
             EXPECT_EQ(c.m_nBorderStyle, before.m_nBorderStyle);
         }},
        {3009,
         [](SGraph3D& s) {
             s.m_bExponentScalesData = 0x3009F00D;
             return BytesOf(s.m_bExponentScalesData);
         },
         [](const SGraph3D& c, const SGraph3D& s, const SGraph3D&) {
             EXPECT_EQ(c.m_bExponentScalesData, s.m_bExponentScalesData);
             EXPECT_EQ(c.m_bNoCustomSet, s.m_bNoCustomSet);
             EXPECT_EQ(c.m_chSeparator, 124) << "below 3017";
         }},
        {3017,
         [](SGraph3D& s) {
             s.m_chSeparator = 0x3017F00D;
             return BytesOf(s.m_chSeparator);
         },
         [](const SGraph3D& c, const SGraph3D& s, const SGraph3D&) {
             EXPECT_EQ(c.m_chSeparator, s.m_chSeparator);
             ExpectTablesByDefault(c, 0);
         }},
        {3023,
         [](SGraph3D& s) {
             s.m_anPointTypes.SetAtGrow(1, 0x3023F00D);
             return BytesOf(UINT(0x3023F00D));
         },
         [](const SGraph3D& c, const SGraph3D& s, const SGraph3D&) {
             EXPECT_EQ(c.m_acrTableBack[0], s.m_acrTableBack[0]) << "table 0 from 3018";
             ExpectTablesByDefault(c, 1);
         }},
        {3026,
         [](SGraph3D& s) {
             s.m_nBottomLegendOffset = 0x3026F00D;
             return BytesOf(s.m_nBottomLegendOffset);
         },
         [](const SGraph3D& c, const SGraph3D& s, const SGraph3D& before) {
             EXPECT_EQ(c.m_acrTableFore[19], s.m_acrTableFore[19]) << "tables 1 to 19 from 3024";
             EXPECT_EQ(c.m_nBottomLegendOffset, s.m_nBottomLegendOffset);
             EXPECT_EQ(c.m_nShadowSteps, before.m_nShadowSteps);
         }},
        {4002,
         [](SGraph3D& s) {
             s.m_dGraphAnnotSize = 4002.0625;
             return BytesOf(s.m_dGraphAnnotSize);
         },
         [](const SGraph3D& c, const SGraph3D& s, const SGraph3D&) {
             EXPECT_EQ(c.m_dGraphAnnotSize, s.m_dGraphAnnotSize);
             EXPECT_EQ(c.m_nLabelGrowSteps, 35);
             EXPECT_EQ(c.m_crAnnotationTextBack, COLORREF(1));
         }},
        {4005,
         [](SGraph3D& s) {
             s.m_strExportHeight = "height 4005";
             return Bytes{'h', 'e', 'i', 'g', 'h', 't', ' ', '4', '0', '0', '5'};
         },
         [](const SGraph3D& c, const SGraph3D& s, const SGraph3D&) {
             EXPECT_EQ(c.m_nLabelGrowSteps, s.m_nLabelGrowSteps);
             EXPECT_EQ(c.m_crAnnotationTextBack, COLORREF(1));
         }},
    };
    vx::testing::ExpectOlderStatesLoad(
        kCases, [](int seed) { return Populated(seed); }, kSource, kTarget,
        [](SGraph3D& source) { source.m_nYExponent = 2; });
}

// From 3029 on a state names the bitmaps it was drawn with: the loaded
// bitmaps go, and their names stay for the next image to load.  The
// host's grid-number labels are never part of a state.
TEST(SurfaceState, LoadingDropsTheBitmapsAndTheCustomGridNumbers) {
    const auto source = Populated(kSource);
    const auto target = Populated(kTarget);
    target->m_bCustomXGridNumbers = target->m_bCustomYGridNumbers = target->m_bCustomZGridNumbers = TRUE;
    vx::testing::ExpectTheLoadedBitmapsDropped(*target, *source);
    EXPECT_EQ(target->m_astrAreaBitmap[0], source->m_astrAreaBitmap[0]);
    EXPECT_FALSE(target->m_bCustomXGridNumbers);
    EXPECT_FALSE(target->m_bCustomYGridNumbers);
    EXPECT_FALSE(target->m_bCustomZGridNumbers);
}

// ---- Through the host's calls

class SurfaceStateTransferTest : public vx::testing::ChartHost {
protected:
    static constexpr int kWidth = 300, kHeight = 240;

    void TearDown() override {
        for (HWND chart : charts_) VXdestroy(chart);
        ChartHost::TearDown();
    }
    SGraph3D& NewChart(HWND* handle) {
        *handle = VXcreate(VXOT_SGRAPH3D, 0, &vx::testing::kChartRect, HWND(), vx::testing::kChartId);
        charts_.push_back(*handle);
        return static_cast<SGraph3D&>(*vx::FindChart(*handle));
    }
    // The chart's image as a host shows it.
    static std::vector<COLORREF> Pixels(HWND handle) {
        EXPECT_TRUE(VXreinitialize(handle));
        EXPECT_TRUE(VXresetimage(handle, kWidth, kHeight));
        const vxtest::PlayedPicture picture(vx::FindChart(handle)->m_hDisplayMeta, kWidth, kHeight);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) pixels.push_back(picture.At(x, y));
        return pixels;
    }
    // A chart of two host quads; the state's bytes from the polygon count on.
    SGraph3D& PolygonChart(HWND* handle) {
        SGraph3D& chart = NewChart(handle);
        chart.m_nPolyMode = VXPD_POLYGONS;
        chart.m_nPlotStyle = VXPS_SURFACE;
        chart.m_strZAxisTitle = "Z title";
        SetPolygons(chart, {Polygon(0.0f, 0x0000C0), Polygon(3.0f, 0x00C000)});
        return chart;
    }
    static size_t PolygonCountAt(const Bytes& state) {
        const std::string title = "Z title";
        const auto at = std::search(state.begin(), state.end(), title.begin(), title.end());
        EXPECT_NE(at, state.end());
        return size_t(at - state.begin()) + title.size();
    }

private:
    std::vector<HWND> charts_;
};

// A chart of host polygons turned to 120 degrees and loaded into a fresh
// chart draws the picture that was stored.
TEST_F(SurfaceStateTransferTest, ALoadedTurnedChartDrawsWhatWasStored) {
    HWND source, target;
    SGraph3D& original = PolygonChart(&source);
    const std::vector<COLORREF> unturned = Pixels(source);
    VXnset(source, VXP_nROTATION, 120);
    const std::vector<COLORREF> turned = Pixels(source);
    ASSERT_NE(turned, unturned) << "the turn shows";
    ASSERT_EQ(original.m_nAppliedRotation, 120);
    NewChart(&target);
    Pixels(target);  // a chart on show, whose grid steps follow its last image's size
    ASSERT_TRUE(Load(target, Stored(source)));
    EXPECT_EQ(Pixels(target), turned);
}

// Broken polygon lists: a count beyond the stream fails the load and
// leaves the chart as it was; records without a shape or with coordinates
// that are not numbers load as empty records that nothing draws.
TEST_F(SurfaceStateTransferTest, BrokenPolygonListsLoadNothingHarmful) {
    HWND source, target;
    PolygonChart(&source);
    const Bytes stored = Stored(source);
    const size_t count = PolygonCountAt(stored);
    SGraph3D& copy = NewChart(&target);
    const Bytes before = Stored(target);

    Bytes beyond = stored;
    const LONG huge = std::numeric_limits<LONG>::max();
    std::memcpy(beyond.data() + count, &huge, sizeof huge);
    EXPECT_FALSE(Load(target, beyond));
    EXPECT_EQ(Stored(target), before) << "the chart unchanged";

    const size_t firstRecord = count + sizeof(LONG);
    const struct {
        const char* name;
        size_t offset;
        std::vector<BYTE> value;
    } kCases[] = {
        {"5 vertices", offsetof(POLYGON3D, nVertices), BytesOf(INT(5))},
        {"1000 vertices", offsetof(POLYGON3D, nVertices), BytesOf(INT(1000))},
        {"a NaN coordinate", offsetof(POLYGON3D, vtx) + sizeof(float), BytesOf(std::numeric_limits<float>::quiet_NaN())},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Bytes broken = stored;
        std::copy(c.value.begin(), c.value.end(), broken.begin() + long(firstRecord + c.offset));
        ASSERT_TRUE(Load(target, broken));
        ASSERT_EQ(copy.m_pPolygons->m_nSize, 2);
        EXPECT_EQ(copy.m_pPolygons->m_pData[0].nVertices, 0) << "emptied";
        EXPECT_EQ(copy.m_pPolygons->m_pData[1].nVertices, 4) << "the sound record kept";
        EXPECT_FALSE(Pixels(target).empty());
    }
}

}  // namespace
