/*
 * Checks the rectangle calls and the point, size and rectangle classes against coordinates worked
 * out by hand. Rectangles include their left and top edges but not the right and bottom ones, so
 * two that merely touch have nothing in common. Results go through Is, which compares four edges
 * at once and prints the actual ones on failure.
 */
#include <gtest/gtest.h>

#include "platform/afx/afx.h"

namespace {
::testing::AssertionResult Is(const RECT& r, LONG l, LONG t, LONG rr, LONG b)
{
    // Comparing the fields directly keeps the helper independent of EqualRect, itself one of the
    // calls under test.
    if (r.left == l && r.top == t && r.right == rr && r.bottom == b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}
}  // namespace

TEST(RectCalls, IntersectUnionAndSubtract)
{
    struct Case {
        RECT a, b;
        BOOL intersects;
        RECT common;
        RECT united;
    } cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, TRUE, {5, 5, 10, 10}, {0, 0, 15, 15}},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, FALSE, {0, 0, 0, 0}, {0, 0, 20, 10}},  // touching edges
        {{0, 0, 10, 10}, {3, 3, 3, 8}, FALSE, {0, 0, 0, 0}, {0, 0, 10, 10}},     // empty source ignored
        {{5, 5, 5, 5}, {1, 1, 1, 9}, FALSE, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Starting from nines exposes a call that leaves its output unwritten, since an empty
        // result must be all zeros.
        RECT r{9, 9, 9, 9};
        EXPECT_EQ(IntersectRect(&r, &c.a, &c.b), c.intersects);
        EXPECT_TRUE(Is(r, c.common.left, c.common.top, c.common.right, c.common.bottom));
        UnionRect(&r, &c.a, &c.b);
        EXPECT_TRUE(Is(r, c.united.left, c.united.top, c.united.right, c.united.bottom));
    }

    RECT src{0, 0, 10, 10}, r;
    // This cut spans the full width and reaches down to 4, so one rectangle remains, from 4 to 10.
    RECT cutTop{-5, -5, 15, 4};
    EXPECT_TRUE(SubtractRect(&r, &src, &cutTop));
    EXPECT_TRUE(Is(r, 0, 4, 10, 10));
    RECT cutRight{6, -1, 20, 11};
    EXPECT_TRUE(SubtractRect(&r, &src, &cutRight));
    EXPECT_TRUE(Is(r, 0, 0, 6, 10));
    // Taking this out would not leave a rectangle, so the source comes back whole.
    RECT hole{2, 2, 4, 4};
    EXPECT_TRUE(SubtractRect(&r, &src, &hole));
    EXPECT_TRUE(Is(r, 0, 0, 10, 10));
    RECT cover{-1, -1, 11, 11};
    EXPECT_FALSE(SubtractRect(&r, &src, &cover));
    EXPECT_TRUE(IsRectEmpty(&r));
}

TEST(RectCalls, PointsEdgesAndNullPointers)
{
    RECT r{0, 0, 10, 5};
    EXPECT_TRUE(PtInRect(&r, POINT{0, 0}));
    EXPECT_FALSE(PtInRect(&r, POINT{10, 2}));  // right and bottom edges are outside
    EXPECT_FALSE(PtInRect(&r, POINT{2, 5}));
    EXPECT_TRUE(IsRectEmpty(nullptr));
    EXPECT_FALSE(SetRect(nullptr, 1, 2, 3, 4));
    EXPECT_FALSE(IntersectRect(nullptr, &r, &r));
    // The refused calls must leave r alone, because the inflation below starts from 0,0,10,5.
    EXPECT_FALSE(UnionRect(&r, nullptr, &r));
    EXPECT_FALSE(EqualRect(&r, nullptr));
    EXPECT_FALSE(PtInRect(nullptr, POINT{0, 0}));
    EXPECT_TRUE(InflateRect(&r, 2, 1));
    EXPECT_TRUE(Is(r, -2, -1, 12, 6));
    EXPECT_TRUE(OffsetRect(&r, 2, 1));
    EXPECT_TRUE(Is(r, 0, 0, 14, 7));
}

TEST(CRect, MembersAndOperators)
{
    CRect r(10, 20, 110, 70);
    EXPECT_EQ(r.Width(), 100);
    EXPECT_EQ(r.Height(), 50);
    EXPECT_EQ(r.Size(), CSize(100, 50));
    EXPECT_EQ(r.CenterPoint(), CPoint(60, 45));
    // TopLeft refers to the corner inside r, so assigning to it moves that corner only and changes
    // the size.
    r.TopLeft() = CPoint(0, 0);
    EXPECT_TRUE(Is(r, 0, 0, 110, 70));
    r.BottomRight() += CSize(-10, -20);
    EXPECT_TRUE(Is(r, 0, 0, 100, 50));

    EXPECT_TRUE(Is(r + CPoint(1, 2), 1, 2, 101, 52));
    EXPECT_TRUE(Is(r - CSize(1, 2), -1, -2, 99, 48));
    EXPECT_TRUE(Is(r & CRect(50, 25, 200, 200), 50, 25, 100, 50));
    EXPECT_TRUE(Is(r | CRect(-5, 0, 1, 60), -5, 0, 100, 60));
    EXPECT_TRUE((r & CRect(200, 200, 300, 300)).IsRectNull());

    CRect d(r);
    d.DeflateRect(10, 5);
    EXPECT_TRUE(Is(d, 10, 5, 90, 45));
    // Four arguments push the edges out separately: 10-1, 5-2, 90+3, 45+4.
    d.InflateRect(1, 2, 3, 4);
    EXPECT_TRUE(Is(d, 9, 3, 93, 49));
    CRect margins(1, 1, 2, 2);
    // Adding a rectangle pointer inflates edge by edge instead of moving: 9-1, 3-1, 93+2, 49+2.
    d += &margins;
    EXPECT_TRUE(Is(d, 8, 2, 95, 51));
    EXPECT_TRUE(d != r);
    d = r;
    EXPECT_TRUE(d == r);

    // With right below left the rectangle counts as empty until NormalizeRect swaps the edges.
    CRect flipped(10, 10, 0, 0);
    EXPECT_TRUE(flipped.IsRectEmpty());
    flipped.NormalizeRect();
    EXPECT_TRUE(Is(flipped, 0, 0, 10, 10));
    EXPECT_TRUE(flipped.PtInRect(CPoint(9, 9)));

    LPCRECT asRecord = r;
    EXPECT_EQ(asRecord->right, 100);
    EXPECT_TRUE(Is(CRect(static_cast<LPCRECT>(nullptr)), 0, 0, 0, 0));
}

TEST(CPointCSize, Arithmetic)
{
    CPoint p(3, 4);
    EXPECT_EQ(p + CSize(1, 1), CPoint(4, 5));
    EXPECT_EQ(p - CPoint(1, 1), CSize(2, 3));
    EXPECT_EQ(-p, CPoint(-3, -4));
    p.Offset(CPoint(1, -1));
    EXPECT_EQ(p, CPoint(4, 3));
    // The low word is x and the high word y, both signed: 0x0005 is 5 and 0xFFFE is -2.
    EXPECT_EQ(CPoint(static_cast<DWORD>(0xFFFE0005u)), CPoint(5, -2));
    CSize s(2, 3);
    s += CSize(1, 1);
    EXPECT_EQ(s, CSize(3, 4));
    EXPECT_EQ(-s, CSize(-3, -4));
    EXPECT_TRUE(s != CSize(3, 5));
}
