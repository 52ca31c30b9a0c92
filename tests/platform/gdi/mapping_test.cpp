/*
 * Checks how logical coordinates become device pixels under the GDI mapping modes: viewport origin
 * + (x - window origin) * viewport extent / window extent, rounded and kept within 32 bits. The
 * first tests set up a DC through the public calls and read points and extents back. Others draw
 * under a mapping, return to MM_TEXT and count pixels in device units. The last writes mappings
 * straight into the DC's record and compares LPtoDP and the mapper used for drawing with a
 * separate 128-bit calculation.
 */
#include "gdi_test_support.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw_context.h"

namespace vxp::gdi::testing {
namespace {

using MappingTest = GdiTest;

TEST_F(MappingTest, AnisotropicMapsWindowOntoViewport) {
    HDC dc = CreateCompatibleDC(HDC());
    EXPECT_EQ(SetMapMode(dc, MM_ANISOTROPIC), MM_TEXT);
    SetWindowOrgEx(dc, 100, 200, nullptr);
    SetWindowExtEx(dc, 1000, 1000, nullptr);
    SetViewportOrgEx(dc, 10, 20, nullptr);
    SetViewportExtEx(dc, 400, -200, nullptr);
    // The factors are 400 / 1000 = 0.4 in x and -0.2 in y. (600,700) is 500 past the window origin
    // on both axes, so it maps to 10 + 200 = 210 and 20 - 100 = -80.
    POINT points[] = {{100, 200}, {1100, 1200}, {600, 700}, {101, 201}};
    ASSERT_TRUE(LPtoDP(dc, points, 4));
    EXPECT_EQ(points[0].x, 10);
    EXPECT_EQ(points[0].y, 20);
    EXPECT_EQ(points[1].x, 410);
    EXPECT_EQ(points[1].y, -180);
    EXPECT_EQ(points[2].x, 210);
    EXPECT_EQ(points[2].y, -80);
    EXPECT_EQ(points[3].x, 10);  // 0.4 rounds down
    ASSERT_TRUE(DPtoLP(dc, points, 3));
    EXPECT_EQ(points[1].x, 1100);
    EXPECT_EQ(points[1].y, 1200);
    EXPECT_FALSE(SetWindowExtEx(dc, 0, 5, nullptr));
    // Extreme origins and extents clamp rather than overflow.
    SetWindowOrgEx(dc, -2000000000, 0, nullptr);
    SetViewportExtEx(dc, 2000000000, 1, nullptr);
    SetWindowExtEx(dc, 1, 1, nullptr);
    // (2000000000 + 2000000000) * 2000000000 is far past 32 bits. The result is cut to INT32_MAX,
    // and adding the viewport origin of 10 must not wrap it either.
    POINT far{2000000000, 0};
    LPtoDP(dc, &far, 1);
    EXPECT_EQ(far.x, INT32_MAX);
    SetWindowOrgEx(dc, 100, 200, nullptr);
    SetWindowExtEx(dc, 1000, 1000, nullptr);
    SetViewportExtEx(dc, 400, -200, nullptr);
    OffsetViewportOrgEx(dc, 5, 5, nullptr);
    POINT origin{};
    GetViewportOrgEx(dc, &origin);
    EXPECT_EQ(origin.x, 15);
    DeleteDC(dc);
}

TEST_F(MappingTest, IsotropicKeepsUnitsSquare) {
    HDC dc = CreateCompatibleDC(HDC());
    SetMapMode(dc, MM_ISOTROPIC);
    SetWindowExtEx(dc, 100, 100, nullptr);
    // The longer axis shrinks to match the shorter: 400 x 200 becomes 200 x 200. Signs are kept,
    // so 300 x -600 below becomes 300 x -300. The window extent is set first because the viewport
    // extent is fitted to it.
    SetViewportExtEx(dc, 400, 200, nullptr);
    SIZE extent{};
    GetViewportExtEx(dc, &extent);
    EXPECT_EQ(extent.cx, 200);
    EXPECT_EQ(extent.cy, 200);
    SetViewportExtEx(dc, 300, -600, nullptr);
    GetViewportExtEx(dc, &extent);
    EXPECT_EQ(extent.cx, 300);
    EXPECT_EQ(extent.cy, -300);
    DeleteDC(dc);
}

// The metric modes report the system's extents, the 1920 x 1080 screen in
// pixels and in the mode's units, while an inch stays 96 pixels.
TEST_F(MappingTest, MetricModesGrowUpwardsIgnoreExtentsAndReportTheDeviceSize) {
    // 1920 pixels at 96 per inch are 20 inches, and 1080 are 11.25. In MM_LOMETRIC that makes 20 *
    // 254 = 5080 by 2857.5, rounded to 2858.
    struct Case {
        int mode;
        int units;   // logical units per inch
        SIZE window;  // the screen in those units
    } cases[] = {{MM_LOMETRIC, 254, {5080, 2858}},     {MM_HIMETRIC, 2540, {50800, 28575}},
                 {MM_LOENGLISH, 100, {2000, 1125}},    {MM_HIENGLISH, 1000, {20000, 11250}},
                 {MM_TWIPS, 1440, {28800, 16200}}};
    for (const Case& c : cases) {
        HDC dc = CreateCompatibleDC(HDC());
        SetMapMode(dc, c.mode);
        SIZE previous{};
        EXPECT_TRUE(SetWindowExtEx(dc, 5, 5, &previous));  // accepted, ignored
        EXPECT_EQ(previous.cx, c.window.cx) << c.mode;
        SIZE window{}, viewport{};
        EXPECT_TRUE(GetWindowExtEx(dc, &window));
        EXPECT_TRUE(GetViewportExtEx(dc, &viewport));
        EXPECT_EQ(window.cx, c.window.cx) << c.mode;
        EXPECT_EQ(window.cy, c.window.cy) << c.mode;
        EXPECT_EQ(viewport.cx, 1920) << c.mode;
        EXPECT_EQ(viewport.cy, -1080) << c.mode;
        // Logical y grows upwards, so a point one inch below the origin has a negative y and comes
        // out at +96 pixels.
        POINT p{c.units, -c.units};
        LPtoDP(dc, &p, 1);
        EXPECT_EQ(p.x, 96) << c.mode;
        EXPECT_EQ(p.y, 96) << c.mode;
        DeleteDC(dc);
    }
}

// Only width 0 stays one pixel under every mapping; every other width, 1
// included, scales with it (never below one pixel), dashed or solid.
TEST_F(MappingTest, PensScaleWithTheMappingButWidthZeroStaysOnePixel) {
    struct Scale {
        int window, viewport;
        int thickness[4];  // for widths 0, 1, 2, 3
    } const scales[] = {{4, 1, {1, 1, 1, 1}}, {1, 1, {1, 1, 2, 3}}, {1, 2, {1, 2, 4, 6}}, {1, 4, {1, 4, 8, 12}}};
    // Multiples of 4, so that logical() divides without a remainder at the 1:4 scale.
    constexpr int kLineY = 24, kFrom = 4, kTo = 44;
    for (const Scale& scale : scales)
        for (int style : {PS_SOLID, PS_DASH})
            for (int width = 0; width <= 3; ++width) {
                HDC dc = Canvas(60, 48);
                SetMapMode(dc, MM_ANISOTROPIC);
                SetWindowExtEx(dc, scale.window, scale.window, nullptr);
                SetViewportExtEx(dc, scale.viewport, scale.viewport, nullptr);
                HPEN pen = CreatePen(style, width, RGB(0, 0, 0));
                HGDIOBJ old = SelectObject(dc, pen);
                auto logical = [&](int device) { return device * scale.window / scale.viewport; };
                MoveToEx(dc, logical(kFrom), logical(kLineY), nullptr);
                LineTo(dc, logical(kTo), logical(kLineY));
                SetMapMode(dc, MM_TEXT);
                // Counting the rows that hold a black pixel gives the thickness even where dashes
                // leave gaps. The 8 columns left off at both ends keep out the caps, which reach 6
                // pixels for the thickest line of 12.
                int rows = 0;
                for (int y = 0; y < 48; ++y)
                    rows += CountColor(dc, RECT{kFrom + 8, y, kTo - 8, y + 1}, RGB(0, 0, 0)) > 0;
                EXPECT_EQ(rows, scale.thickness[width])
                    << "width " << width << ", style " << style << ", " << scale.viewport << "/" << scale.window;
                SelectObject(dc, old);
                DeleteObject(pen);
            }
}

TEST_F(MappingTest, ShapesAndBlitsFollowTheMapping) {
    HDC dc = Canvas(40, 40);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 10, 10, nullptr);
    SetViewportExtEx(dc, 20, -20, nullptr);
    SetViewportOrgEx(dc, 0, 40, nullptr);  // y grows upwards from the bottom
    RECT r{1, 1, 6, 6};
    // x maps to 2x and y to 40 - 2y, so the rectangle covers columns 2 to 11 and rows 28 to 37.
    // Its top edge lands below its bottom edge, and the fill has to accept them in that order.
    FillRect(dc, &r, HBRUSH(GetStockObject(BLACK_BRUSH)));
    SetMapMode(dc, MM_TEXT);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    EXPECT_EQ(CountColor(dc, RECT{0, 0, 40, 40}, RGB(0, 0, 0)), 100);
    EXPECT_EQ(CountColor(dc, RECT{2, 28, 12, 38}, RGB(0, 0, 0)), 100);
}

// x * viewport / window rounded half away from zero, in 128 bits, clamped
// to 32 at each step as MulDiv and the origins do.
LONG Reference(int64_t x, int64_t windowOrg, int64_t windowExt, int64_t viewportOrg, int64_t viewportExt) {
    const auto clamp = [](__int128 v) { return int64_t(std::clamp<__int128>(v, INT32_MIN, INT32_MAX)); };
    const __int128 n = __int128(x - windowOrg) * viewportExt, magnitude = n < 0 ? -n : n;
    const __int128 divisor = windowExt < 0 ? -windowExt : windowExt;
    // Half the divisor is added to the magnitude and the sign put back afterwards, so halves round
    // away from zero on both sides: -5 / 2 becomes (5 + 1) / 2 = 3, then -3.
    __int128 q = (magnitude + divisor / 2) / divisor;
    if ((n < 0) != (windowExt < 0)) q = -q;
    // The quotient is cut to 32 bits before the origin is added: 3000000000 with an origin of
    // -1000000000 gives 2147483647 - 1000000000 = 1147483647, not 2000000000.
    return LONG(clamp(__int128(clamp(q)) + viewportOrg));
}

// The drawing calls map a whole call's points with the mapping's kind
// settled once; every kind gives what the reference and LPtoDP give, up to
// the 32-bit extremes.
TEST_F(MappingTest, EveryPointMapsAsTheReferenceWhateverTheScale) {
    const Mapping mappings[] = {
        {MM_ANISOTROPIC, {-100, 50}, {1, 1}, {7, -3}, {1, 1}},                         // identity
        {MM_ANISOTROPIC, {3, -4}, {400, 300}, {10, 20}, {800, 600}},                   // whole factors
        {MM_ANISOTROPIC, {0, 0}, {10, -10}, {0, 0}, {-30, 50}},                        // negative ones
        {MM_ANISOTROPIC, {5, 0}, {-1, 1}, {0, 0}, {INT32_MIN, 3}},                     // 2^31
        {MM_ANISOTROPIC, {100, 200}, {1000, 700}, {10, 20}, {800, -600}},              // none whole
        {MM_ANISOTROPIC, {0, 0}, {3, 7}, {0, 0}, {2000000000, -2000000000}},           // products past 64 bits
        {MM_ANISOTROPIC, {INT32_MIN, INT32_MAX}, {INT32_MAX, -1}, {INT32_MAX, INT32_MIN}, {1, INT32_MAX}},
    };
    const POINT points[] = {{0, 0}, {1, -1}, {12345, -6789}, {INT32_MAX, INT32_MIN}, {INT32_MIN, INT32_MAX},
                            {-(1 << 30), (1 << 30) + 1}, {-7, 13}};
    HDC dc = CreateCompatibleDC(HDC());
    DcRecord& record = *FindDc(dc);
    for (const Mapping& m : mappings) {
        // Set directly in the record, past the checks and adjustments of the setter calls. The
        // mapper has to be built after this, once per mapping, since it settles the kind of
        // mapping when it is constructed.
        record.state.mapping = m;
        const SurfaceMapper toSurface(record);
        for (POINT p : points) {
            const POINT expected{Reference(p.x, m.windowOrg.x, m.windowExt.cx, m.viewportOrg.x, m.viewportExt.cx),
                                 Reference(p.y, m.windowOrg.y, m.windowExt.cy, m.viewportOrg.y, m.viewportExt.cy)};
            POINT viaCall = p;
            ASSERT_TRUE(LPtoDP(dc, &viaCall, 1));
            const POINT mapped = toSurface(p);
            EXPECT_TRUE(mapped.x == expected.x && mapped.y == expected.y && viaCall.x == expected.x &&
                        viaCall.y == expected.y)
                << "window " << m.windowExt.cx << "," << m.windowExt.cy << " viewport " << m.viewportExt.cx << ","
                << m.viewportExt.cy << " point " << p.x << "," << p.y << ": expected " << expected.x << ","
                << expected.y << ", mapper " << mapped.x << "," << mapped.y << ", LPtoDP " << viaCall.x << ","
                << viaCall.y;
        }
    }
    DeleteDC(dc);
}

}  // namespace
}  // namespace vxp::gdi::testing
