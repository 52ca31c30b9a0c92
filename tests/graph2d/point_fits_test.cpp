// The curves of the point modes: points joined by a line and best-fit
// lines and curves, read back from the data layer as line segments and
// from the stored coefficients.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "graph2d/plot/least_squares_fit.h"
#include "graph2d/plot_chart.h"
#include "render/metafile_lines.h"
#include "vxgraphs_props.h"

namespace {

constexpr int kJoined = 7, kBestFitLine = 1, kBestFitCurve = 3;
constexpr double kUntouched = -777.0;

using Line = std::array<int, 4>;  // x1, y1, x2, y2

TEST(LeastSquaresFitTest, SolvesExactPolynomialsAndRefusesSingularOnes) {
    std::vector<double> c(11);
    ASSERT_TRUE(vx::FitPolynomial(std::vector<double>{1, 2, 3}, std::vector<double>{2, 4, 6}, 1, c));
    EXPECT_NEAR(c[0], 0.0, 1e-9);
    EXPECT_NEAR(c[1], 2.0, 1e-9);
    // y = 1 - x + 0.5 x^2
    ASSERT_TRUE(vx::FitPolynomial(std::vector<double>{0, 1, 2, 3}, std::vector<double>{1, 0.5, 1, 2.5}, 2, c));
    EXPECT_NEAR(c[0], 1.0, 1e-9);
    EXPECT_NEAR(c[1], -1.0, 1e-9);
    EXPECT_NEAR(c[2], 0.5, 1e-9);
    // Three points at one X cannot make a parabola.
    EXPECT_FALSE(vx::FitPolynomial(std::vector<double>{2, 2, 2}, std::vector<double>{1, 2, 3}, 2, c));
    // One point with a line: the last diagonal is exactly 0 after decomposition.
    EXPECT_FALSE(vx::FitPolynomial(std::vector<double>{5}, std::vector<double>{1}, 1, c));
    for (int degree : {0, 10, -3}) EXPECT_FALSE(vx::FitPolynomial(std::vector<double>{1, 2}, std::vector<double>{1, 2}, degree, c));
}

class PointFitsTest : public vxtest::PlotChartTest {
protected:
    void Plot() override {
        if (settings) settings(*graph);
        graph->PlotPoints(0, mode);
    }
    std::vector<Line> Segments() const {
        std::vector<Line> lines;
        for (const RECT& r : vxtest::LineSegments(graph->m_hDataMeta)) lines.push_back({r.left, r.top, r.right, r.bottom});
        return lines;
    }
    Line Segment(double x1, double y1, double x2, double y2) const {
        const auto [ax, ay] = PlottedAt(x1, y1);
        const auto [bx, by] = PlottedAt(x2, y2);
        return {ax, ay, bx, by};
    }
    void MarkCoefficientsUntouched() {
        for (double& c : graph->m_adBestFitCoeffs) c = kUntouched;
    }
    double Coefficient(int subset, int k) const {
        double c = 0.0;
        EXPECT_EQ(VXvgetcell(hChart, VXP_adBESTFITCOEFFS, subset * 10 + k, &c), 1);
        return c;
    }

    int mode = kJoined;
    std::function<void(BaseGrph&)> settings;
};

// The null value 0 makes a Y of 0 missing.
TEST_F(PointFitsTest, JoiningLineBreaksAtXGapsAndNullGaps) {
    MakeChart({.type = VXOT_SGRAPH, .y = {10, 20, 30, 40}, .x = {1, 2, 10, 11}});
    settings = [](BaseGrph& g) { g.m_dMaxXGap = 5.0; };
    Build();
    EXPECT_EQ(Segments(), (std::vector<Line>{Segment(1, 10, 2, 20), Segment(10, 30, 11, 40)}));

    struct Case {
        std::vector<float> y, x;
        int nullGaps;
        std::vector<std::pair<size_t, size_t>> joined;  // point indices
    };
    // A, missing, B; then A, missing, B on A's pixel (dropped), C.
    const std::vector<Case> cases = {
        {{10, 0, 30}, {1, 2, 3}, 0, {{0, 2}}},
        {{10, 0, 30}, {1, 2, 3}, 1, {}},
        {{10, 0, 10, 30}, {1, 2, 1, 4}, 1, {{0, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y.size() + size_t(c.nullGaps));
        MakeChart({.type = VXOT_SGRAPH, .y = c.y, .x = c.x});
        settings = [&](BaseGrph& g) { g.m_nAnnotationImageSetting = c.nullGaps; };
        Build();
        std::vector<Line> expected;
        for (const auto& [a, b] : c.joined) expected.push_back(Segment(c.x[a], c.y[a], c.x[b], c.y[b]));
        EXPECT_EQ(Segments(), expected);
    }
}

// On a Graph the fit counts points from 1; the line runs across the whole
// axis, beyond the first and the last point.
TEST_F(PointFitsTest, BestFitLineAcrossTheAxisWithItsCoefficients) {
    MakeChart({.y = {2, 4, 6}});
    mode = kBestFitLine;
    Build();
    EXPECT_NEAR(Coefficient(0, 0), 0.0, 1e-9);
    EXPECT_NEAR(Coefficient(0, 1), 2.0, 1e-9);
    const std::vector<Line> segments = Segments();
    ASSERT_FALSE(segments.empty());
    const double x0 = graph->m_dXDrawnMin, x1 = graph->m_dXMax;
    const auto [startX, startY] = PlottedAt(x0, 2 * x0);
    const auto [endX, endY] = PlottedAt(x1, 2 * x1);
    EXPECT_EQ(segments.front()[0], startX);
    EXPECT_NEAR(segments.front()[1], startY, 1);
    EXPECT_NEAR(segments.back()[2], endX, 1);
    EXPECT_NEAR(segments.back()[3], endY, 1);
}

// All X at 2 cannot take a parabola: symbols only, the old coefficients
// stay; a host degree of 12 is held at 9 and writes no other subset's slots.
TEST_F(PointFitsTest, FailedFitsAndHostDegreesKeepTheStoredCoefficients) {
    MakeChart({.type = VXOT_SGRAPH, .y = {1, 2, 3}, .x = {2, 2, 2}});
    mode = kBestFitCurve;
    settings = [this](BaseGrph&) { MarkCoefficientsUntouched(); };
    Build();
    EXPECT_TRUE(Segments().empty());
    EXPECT_EQ(Coefficient(0, 0), kUntouched);

    std::vector<float> y, x;
    for (int k = 1; k <= 24; ++k) y.push_back(float(k % 5)), x.push_back(float(k) / 8.0f);
    MakeChart({.type = VXOT_SGRAPH, .subsets = 2, .y = y, .x = x});
    const UINT degrees[] = {12, 0};
    VXvset(hChart, VXP_anBESTFITDEGREE, degrees, 2);
    mode = kBestFitLine;
    Build();
    for (int k = 0; k < 10; ++k) EXPECT_NE(Coefficient(0, k), kUntouched);
    for (int k = 2; k < 10; ++k) EXPECT_EQ(Coefficient(1, k), kUntouched) << k;
}

// A subset's own degree of 3 makes its best-fit line a cubic; a curve
// degree setting of 0 a parabola, 7 and above degree 9.
TEST_F(PointFitsTest, DegreeOfEachSubsetAndOfTheCurveSetting) {
    MakeChart({.type = VXOT_SGRAPH, .y = {1, 8, 27, 64, 125}, .x = {1, 2, 3, 4, 5}});
    const UINT cubic[] = {3};
    VXvset(hChart, VXP_anBESTFITDEGREE, cubic, 1);
    mode = kBestFitLine;
    settings = [this](BaseGrph&) { MarkCoefficientsUntouched(); };
    Build();
    const double expected[] = {0, 0, 0, 1};
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(Coefficient(0, k), expected[k], 1e-6) << k;
    EXPECT_EQ(Coefficient(0, 4), kUntouched);

    struct Case {
        int setting, degree;
    };
    for (const Case c : {Case{0, 2}, Case{7, 9}, Case{20, 9}}) {
        SCOPED_TRACE(c.setting);
        std::vector<float> y, x;
        for (int k = 1; k <= 12; ++k) y.push_back(float(k * k)), x.push_back(float(k) / 4.0f);
        MakeChart({.type = VXOT_SGRAPH, .y = y, .x = x});
        VXnset(hChart, VXP_nCURVEFITDEGREE, c.setting);
        mode = kBestFitCurve;
        Build();
        EXPECT_NE(Coefficient(0, c.degree), kUntouched);
        if (c.degree < 9) {
            EXPECT_EQ(Coefficient(0, c.degree + 1), kUntouched);
        }
    }
}

}  // namespace

namespace {

// Two subsets of scattered points, each with its parabola over the axis.
TEST_F(PointFitsTest, BestFitCurvesPicture) {
    MakeChart({.type = VXOT_SGRAPH,
               .subsets = 2,
               .y = {9, 5, 3, 2, 3, 4, 7, 10, 1, 4, 6, 8, 7, 6, 5, 2},
               .x = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8}});
    const int symbols[] = {5, 3};
    VXvset(hChart, VXP_anSUBSETPOINTTYPES, symbols, 2);
    mode = kBestFitCurve;
    Build();
    ExpectDataLayerMatchesGolden("point_fit_curves");
}

}  // namespace
