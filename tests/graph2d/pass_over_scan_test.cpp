// The pass-over scan of dense lines against placing every point one by one:
// the value windows at their ends, the runs the scan finds on walks with
// missing values, clamp edges, tolerances and inverted axes, and the line
// routine's records with and without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "graph2d/plot/pass_over_scan.h"
#include "graph2d/plot_chart.h"
#include "render/metafile_records.h"
#include "vxgraphs_props.h"

namespace {

constexpr double kNull = -1e30;

// A Graph-like plot: X across 800 units, Y up 600 from the bottom at 650,
// clamped 200 beyond each side.
constexpr vx::StraightAxis kAcross{100.0, 0.0, 0.8, -100.0, 1100.0};
constexpr vx::StraightAxis kUp{650.0, -50.0, -6.0, -150.0, 850.0};
// Inverted axes: X from the right, Y down from the top.
constexpr vx::StraightAxis kFromRight{900.0, 0.0, -0.8, -100.0, 1100.0};
constexpr vx::StraightAxis kDown{50.0, -50.0, 6.0, -150.0, 850.0};
// Pixel 0 inside the plot, where truncation toward zero makes it two units wide.
constexpr vx::StraightAxis kThroughZero{0.0, 0.0, -3.0, -400.0, 400.0};

// xorshift32, so that the data are the same everywhere.
class Random {
public:
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // In [-1, 1).
    double Step() { return double(int32_t(Next() >> 8) - (1 << 23)) / double(1 << 23); }
    bool OneIn(uint32_t n) { return n != 0 && Next() % n == 0; }

private:
    uint32_t state_ = 2463534242u;
};

struct Walk {
    double start = 0.0, step = 1.0;
    uint32_t nullsOneIn = 0, oddOneIn = 0;  // null values; NaN, infinities, far values
};

template <class T>
std::vector<T> WalkOf(const Walk& w, int count, Random& random) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    const double odd[] = {std::nan(""), kInf, -kInf, 1e30, -1e30, double(std::numeric_limits<T>::max())};
    std::vector<T> values;
    double v = w.start;
    for (int i = 0; i < count; ++i) {
        v += w.step * random.Step();
        T value = T(v);
        if (random.OneIn(w.nullsOneIn)) value = T(kNull);
        if (random.OneIn(w.oddOneIn)) value = T(odd[random.Next() % std::size(odd)]);
        values.push_back(value);
    }
    return values;
}

struct Off {
    int i;
    std::optional<POINT> at;
    bool operator==(const Off& o) const {
        return i == o.i && at.has_value() == o.at.has_value() && (!at || (at->x == o.at->x && at->y == o.at->y));
    }
};

std::ostream& operator<<(std::ostream& out, const Off& o) {
    out << "point " << o.i;
    return o.at ? out << " at " << o.at->x << ", " << o.at->y : out << " missing";
}

// The first point from i on that placing one by one finds off the box of
// the tolerance about last (every point placed, for a tolerance below 0).
template <class X, class Y>
Off OneByOne(const vx::StraightPlacing& p, int tolerance, const std::vector<X>& xs, const std::vector<Y>& ys, int i,
             POINT last) {
    for (; i <= int(ys.size()); ++i) {
        const std::optional<POINT> at = p.Place(xs.empty() ? double(i) : double(xs[size_t(i - 1)]), ys[size_t(i - 1)]);
        if (!at || !vx::WithinTolerance(last, *at, tolerance)) return {i, at};
    }
    return {i, std::nullopt};
}

// The points of a whole line that placing one by one finds off the last
// drawn one, as the line routine passes over them: the first point placed
// is drawn wherever it lands.
template <class X, class Y>
std::vector<Off> OneByOneOffs(const vx::StraightPlacing& p, int tolerance, const std::vector<X>& xs,
                              const std::vector<Y>& ys) {
    std::vector<Off> offs;
    POINT last{};
    bool drawn = false;
    for (int i = 1; i <= int(ys.size()); ++i) {
        Off off = OneByOne(p, drawn ? tolerance : -1, xs, ys, i, last);
        if (off.i > int(ys.size())) break;
        offs.push_back(off);
        if (off.at) last = *off.at, drawn = true;
        i = off.i;
    }
    return offs;
}

// The offs a scan found from..to, which also tells the ones not placed.
template <class Scan>
void Append(std::vector<Off>& offs, Scan& scan, int from, int to) {
    std::vector<size_t> unplaced, expected;
    const vx::PointOffs found = scan.PointsOff(from, to, &unplaced);
    for (size_t k = 0; k < found.size(); ++k) {
        offs.push_back({found[k].i, found[k].placed ? std::optional(found[k].at) : std::nullopt});
        if (!found[k].placed) expected.push_back(k);
    }
    EXPECT_EQ(unplaced, expected);
}

void ExpectOffs(const std::vector<Off>& offs, const std::vector<Off>& expected) {
    for (size_t k = 0; k < std::min(offs.size(), expected.size()); ++k) ASSERT_EQ(offs[k], expected[k]) << "off " << k;
    EXPECT_EQ(offs.size(), expected.size());
}

// The whole line, and with tolerance 0 the line scanned piece by piece:
// pieces of one point, of five (four pixels across on the Graph, so every
// border lies on a pixel edge), and longer ones.
template <class X, class Y>
void ExpectScanPlacesAsOneByOne(const vx::StraightPlacing& p, int tolerance, const std::vector<X>& xs,
                                const std::vector<Y>& ys) {
    ASSERT_TRUE((vx::PassOverScan<X, Y>::Applies(p)));
    const int count = int(ys.size());
    vx::PassOverScan<X, Y> scan(p, tolerance, xs.empty() ? nullptr : xs.data(), ys.data(), count);
    const std::vector<Off> expected = OneByOneOffs(p, tolerance, xs, ys);
    ASSERT_GT(expected.size(), 1u);
    std::vector<Off> offs;
    Append(offs, scan, 1, count);
    ExpectOffs(offs, expected);
    {
        vx::PassOverScan<X, Y> whole(p, tolerance, xs.empty() ? nullptr : xs.data(), ys.data(), count);
        std::vector<Off> wholeOffs;
        for (const vx::PointOff& off : whole.PointsOff())
            wholeOffs.push_back({off.i, off.placed ? std::optional(off.at) : std::nullopt});
        ExpectOffs(wholeOffs, expected);
    }
    EXPECT_EQ(scan.SplitsAnywhere(), tolerance == 0);
    if (!scan.SplitsAnywhere()) return;
    for (int piece : {1, 2, 5, 64, 4999}) {
        SCOPED_TRACE(testing::Message() << "pieces of " << piece);
        std::vector<Off> pieced;
        for (int from = 1; from <= count; from += piece) {
            vx::PassOverScan<X, Y> fresh(p, tolerance, xs.empty() ? nullptr : xs.data(), ys.data(), count);
            Append(pieced, fresh, from, std::min(from + piece - 1, count));
        }
        ExpectOffs(pieced, expected);
    }
}

struct ScanCase {
    std::string name;
    bool graph;  // X the position; else X walks from 0 to 1000 in the data
    vx::StraightAxis x, y;
    int tolerance;
    Walk walk;
};

const ScanCase kScans[] = {
    {"Graph walk", true, kAcross, kUp, 0, {20.0, 0.05}},
    {"Graph walk, tolerance 4", true, kAcross, kUp, 4, {20.0, 0.05}},
    {"Graph walk with nulls and odd values", true, kAcross, kUp, 0, {20.0, 0.05, 40, 60}},
    {"Graph walk with nulls, tolerance 4", true, kAcross, kUp, 4, {20.0, 0.05, 40, 60}},
    {"Graph walk beyond both clamps", true, kAcross, kUp, 0, {20.0, 3.0}},
    {"Graph walk beyond both clamps, tolerance 4", true, kAcross, kUp, 4, {20.0, 3.0}},
    {"Graph walk through pixel 0", true, kAcross, kThroughZero, 0, {0.0, 0.05}},
    {"Graph walk through pixel 0, tolerance 4", true, kAcross, kThroughZero, 4, {0.0, 0.05}},
    {"Graph on inverted axes", true, kFromRight, kDown, 0, {20.0, 0.05, 200, 0}},
    {"Scientific walk", false, kAcross, kUp, 0, {20.0, 0.05}},
    {"Scientific walk, tolerance 4", false, kAcross, kUp, 4, {20.0, 0.05}},
    {"Scientific walk with nulls and odd values", false, kAcross, kUp, 0, {20.0, 0.05, 40, 60}},
    {"Scientific walk through pixel 0 on inverted X", false, kFromRight, kThroughZero, 1, {0.0, 0.05, 100, 0}},
};

// Both walks of the Scientific Graph: X rises unevenly, and goes missing
// and odd as Y does.
template <class T>
std::vector<T> XWalkOf(const ScanCase& c, int count, Random& random) {
    if (c.graph) return {};
    std::vector<T> xs = WalkOf<T>({0.0, 0.0, c.walk.nullsOneIn, c.walk.oddOneIn}, count, random);
    double x = 0.0;
    for (T& v : xs) {
        x += 1000.0 / count * (1.0 + random.Step());
        if (v == T(0)) v = T(x);
    }
    return xs;
}

template <class T>
void ExpectCase(const ScanCase& c) {
    constexpr int kCount = 20000;
    Random random;
    const std::vector<T> ys = WalkOf<T>(c.walk, kCount, random);
    const std::vector<T> xs = XWalkOf<T>(c, kCount, random);
    const vx::StraightPlacing p{kNull, kNull, !c.graph, c.x, c.y};
    ExpectScanPlacesAsOneByOne(p, c.tolerance, xs, ys);
}

TEST(PassOverScan, FindsThePointsOffTheLastDrawnAsPlacingOneByOne) {
    for (const ScanCase& c : kScans) {
        SCOPED_TRACE(c.name);
        ExpectCase<float>(c);
        ExpectCase<double>(c);
    }
}

// Values a few steps either side of where the pixel changes, which a window
// one step too wide would let through.
TEST(PassOverScan, ValuesAtThePixelEdgesTakeTheirExactPlace) {
    for (const vx::StraightAxis& y : {kUp, kDown, kThroughZero}) {
        std::vector<float> ys;
        Random random;
        for (int k = 0; k < 20000; ++k) {
            const double pixel = double(int(random.Next() % 40) - 20);
            float v = float(y.min + (pixel - y.origin) / y.scale);
            for (int step = int(random.Next() % 17) - 8; step != 0; step += step > 0 ? -1 : 1)
                v = std::nextafter(v, step > 0 ? 1e30f : -1e30f);
            ys.push_back(v);
        }
        for (int tolerance : {0, 1, 4}) ExpectScanPlacesAsOneByOne(vx::StraightPlacing{kNull, kNull, false, kAcross, y},
                                                                   tolerance, std::vector<float>{}, ys);
    }
}

template <class T>
void ExpectWindowEndsLand(const vx::StraightAxis& a, int first, int last) {
    constexpr T kMax = std::numeric_limits<T>::max();
    const auto lands = [&](T v) {
        const int p = a.Held(a.Unclamped(double(v)));
        return first <= p && p <= last;
    };
    const vx::ValueWindow<T> w = vx::ValuesLandingIn<T>(a, first, last);
    ASSERT_FALSE(w.Empty());
    EXPECT_TRUE(lands(w.lo) && lands(w.hi));
    EXPECT_TRUE(w.lo == -kMax || !lands(std::nextafter(w.lo, -kMax))) << "the window stops short below";
    EXPECT_TRUE(w.hi == kMax || !lands(std::nextafter(w.hi, kMax))) << "the window stops short above";
}

TEST(PassOverScan, WindowsEndWhereThePixelsDo) {
    struct Case {
        const char* name;
        vx::StraightAxis axis;
        int first, last;
    };
    const Case cases[] = {
        {"one pixel", kUp, 300, 300},
        {"nine pixels", kUp, 296, 304},
        {"inverted", kDown, 300, 300},
        {"pixel 0", kThroughZero, 0, 0},
        {"about pixel 0", kThroughZero, -1, 1},
        {"pixel -1", kThroughZero, -1, -1},
        {"the low clamp", kUp, -150, -150},
        {"the high clamp", kUp, 849, 850},
        {"beyond the high clamp", kUp, 845, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectWindowEndsLand<float>(c.axis, c.first, c.last);
        ExpectWindowEndsLand<double>(c.axis, c.first, c.last);
    }
    EXPECT_TRUE(vx::ValuesLandingIn<float>(kUp, 900, 950).Empty()) << "beyond the clamp nothing lands";
}

TEST(PassOverScan, AppliesOnlyWhereEveryValueMapsMonotonically) {
    const auto applies = [](vx::StraightAxis y) {
        return vx::PassOverScan<float, float>::Applies({kNull, kNull, false, kAcross, y});
    };
    EXPECT_TRUE(applies(kUp));
    EXPECT_FALSE(applies({650.0, 0.0, 0.0, -150.0, 850.0})) << "a scale of 0 gives NaN for an infinite offset";
    EXPECT_FALSE(applies({650.0, 0.0, std::numeric_limits<double>::infinity(), -150.0, 850.0}));
    EXPECT_FALSE(applies({650.0, 0.0, -6.0, -3e9, 850.0})) << "beyond int the truncation wraps";
}

// The line routine draws the same whether it scans a subset's cells, as
// it does where they lie one after another, or reads every point through
// the layout, as it does for the point-major order.
class DenseLineTest : public vxtest::PlotChartTest {
protected:
    void Plot() override { graph->PlotLine(0, FALSE, FALSE); }

    std::vector<vxtest::MetafileRecord> Records(const vxtest::PlotData& data, bool subsetMajor, int tolerance,
                                                bool nullGaps) {
        vxtest::PlotData ordered = data;
        if (!subsetMajor) {
            const size_t points = data.y.size() / size_t(data.subsets);
            for (std::vector<float>* values : {&ordered.y, &ordered.x}) {
                if (values->empty()) continue;
                const std::vector<float> bySubset = *values;
                for (size_t s = 0; s < size_t(data.subsets); ++s)
                    for (size_t p = 0; p < points; ++p) (*values)[p * size_t(data.subsets) + s] = bySubset[s * points + p];
            }
        }
        MakeChart(ordered);
        VXnset(hChart, VXP_bSUBSETMAJOR, subsetMajor);
        VXnset(hChart, VXP_nPLOTTOLERANCE, tolerance * 10);
        VXnset(hChart, 3066, nullGaps);  // null data gaps
        Build();
        EXPECT_EQ(graph->m_bSubsetMajor != 0, subsetMajor);
        return DataRecords();
    }
};

// Enough points that the later subsets are scanned on threads of their
// own; with nulls the plain runs are short, without them long enough that
// the pool's threads write their records.
TEST_F(DenseLineTest, ScannedCellsDrawAsPointsReadOneByOne) {
    constexpr int kSubsets = 3, kPoints = 40000;
    Random random;
    std::vector<std::pair<vxtest::PlotData, const char*>> cases;
    for (uint32_t nullsOneIn : {30u, 0u}) {
        vxtest::PlotData graph{.subsets = kSubsets}, scientific{.type = VXOT_SGRAPH, .subsets = kSubsets};
        for (int s = 0; s < kSubsets; ++s) {
            // Null value 0: the walks skip it but where they are set to it.
            for (float v : WalkOf<float>({50.0 + 10.0 * s, 0.5, nullsOneIn, 0}, kPoints, random)) {
                graph.y.push_back(v == float(kNull) ? 0.0f : v);
                scientific.y.push_back(v == float(kNull) ? 0.0f : v);
                scientific.x.push_back(float(scientific.x.size() % kPoints) + float(random.Step()) * 0.4f);
            }
        }
        const char* what = nullsOneIn ? "nulls" : "no nulls";
        cases.insert(cases.end(), {{graph, what}, {scientific, what}});
    }
    for (const auto& [data, what] : cases) {
        for (int tolerance : {0, 4}) {
            for (bool nullGaps : {false, true}) {
                SCOPED_TRACE(testing::Message() << "type " << data.type << ", " << what << ", tolerance "
                                                << tolerance << (nullGaps ? ", null gaps" : ""));
                const auto scanned = Records(data, true, tolerance, nullGaps);
                const auto oneByOne = Records(data, false, tolerance, nullGaps);
                ASSERT_EQ(scanned.size(), oneByOne.size());
                for (size_t k = 0; k < scanned.size(); ++k) {
                    ASSERT_EQ(scanned[k].function, oneByOne[k].function) << "record " << k;
                    ASSERT_EQ(scanned[k].params, oneByOne[k].params) << "record " << k;
                }
            }
        }
    }
}

}  // namespace
