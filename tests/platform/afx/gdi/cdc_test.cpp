// The framework's device context and GDI object wrappers.
#include <gtest/gtest.h>

#include "platform/afx/gdi/cdc.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/handle_table.h"

namespace {

using vxp::HandleKind;
using vxp::LiveHandleCount;

// Every test doubles as a leak check: the numbers of live GDI objects and DCs must be the same
// after it as before. Locals of a test body are destroyed before TearDown runs, so owning wrappers
// have already given their handles back by then. A handle that a test detaches or creates by hand
// must be deleted by that test.
class AfxGdi : public ::testing::Test {
protected:
    void SetUp() override {
        objects_ = LiveHandleCount(HandleKind::GdiObject);
        dcs_ = LiveHandleCount(HandleKind::Dc);
    }
    void TearDown() override {
        // Drops the temporary wrappers, so the next test does not find one left from this one.
        CDC::DeleteTempMap();
        CGdiObject::DeleteTempMap();
        EXPECT_EQ(LiveHandleCount(HandleKind::GdiObject), objects_);
        EXPECT_EQ(LiveHandleCount(HandleKind::Dc), dcs_);
    }

    // A DC drawing into a surface the test can read.
    HDC SurfaceDc(int width, int height) {
        surface_ = vxp::gdi::Surface::Create(width, height);
        // White marks the pixels that no drawing call has touched.
        surface_->Fill(0xFFFFFF);
        return vxp::gdi::CreateSurfaceDc(surface_, POINT{0, 0}, nullptr);
    }

    // Shared with the DC, so a test can read pixels while the DC still draws into them.
    std::shared_ptr<vxp::gdi::Surface> surface_;
    size_t objects_ = 0;
    size_t dcs_ = 0;
};

TEST_F(AfxGdi, TemporaryDcWrappersGoAtIdleAndLeaveTheirDcs) {
    HDC handle = ::CreateCompatibleDC(HDC());
    CDC* temporary = CDC::FromHandle(handle);
    ASSERT_NE(temporary, nullptr);
    // The same temporary wrapper is found again as long as the map has not been cleared.
    EXPECT_EQ(CDC::FromHandle(handle), temporary);
    EXPECT_EQ(temporary->m_hDC, handle);
    EXPECT_EQ(temporary->m_hAttribDC, handle);
    EXPECT_EQ(CDC::FromHandle(HDC()), nullptr);
    // Destroys the wrapper, so the pointer named temporary must not be used after this.
    CDC::DeleteTempMap();
    EXPECT_TRUE(::DeleteDC(handle)) << "the temporary wrapper did not take the DC with it";
}

TEST_F(AfxGdi, AttachedDcIsOwnedFoundAndDeletedWithItsWrapper) {
    size_t before = LiveHandleCount(HandleKind::Dc);
    {
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        EXPECT_EQ(LiveHandleCount(HandleKind::Dc), before + 1);
        // For an attached DC the lookup returns the owning wrapper itself, not a temporary one.
        EXPECT_EQ(CDC::FromHandle(dc.m_hDC), &dc);
        EXPECT_FALSE(dc.CreateCompatibleDC(nullptr)) << "a wrapper holds one DC";
        // The refused call must not leave a stray DC behind.
        EXPECT_EQ(LiveHandleCount(HandleKind::Dc), before + 1);
    }
    EXPECT_EQ(LiveHandleCount(HandleKind::Dc), before);

    CDC dc;
    dc.Attach(::CreateCompatibleDC(HDC()));
    HDC detached = dc.Detach();
    EXPECT_EQ(dc.GetSafeHdc(), HDC());
    // Detach also removes the entry for the handle, so this lookup makes a temporary wrapper,
    // cleared on the next line.
    EXPECT_NE(CDC::FromHandle(detached), &dc);
    CDC::DeleteTempMap();
    EXPECT_TRUE(::DeleteDC(detached));
}

TEST_F(AfxGdi, SelectionReturnsThePreviousObjectsWrapper) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CPen pen(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* previous = dc.SelectObject(&pen);
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(previous->m_hObject, ::GetStockObject(BLACK_PEN));
    // This also takes the pen out of the DC, which matters because pen is declared later and so
    // destroyed first.
    EXPECT_EQ(dc.SelectObject(previous), &pen) << "the owner of a handle is its wrapper";
    EXPECT_EQ(dc.GetCurrentPen()->m_hObject, ::GetStockObject(BLACK_PEN));

    CGdiObject* stock = dc.SelectStockObject(WHITE_BRUSH);
    ASSERT_NE(stock, nullptr);
    // The handle came back through a plain CGdiObject pointer; asking through CBrush must still
    // yield an object whose run-time class is CBrush.
    CBrush* typed = CBrush::FromHandle(HBRUSH(stock->m_hObject));
    EXPECT_TRUE(typed->IsKindOf(RUNTIME_CLASS(CBrush)));
    EXPECT_EQ(typed->m_hObject, stock->m_hObject);
    EXPECT_EQ(dc.GetCurrentBrush()->m_hObject, ::GetStockObject(WHITE_BRUSH));
}

TEST_F(AfxGdi, ObjectWrappersOwnTheirHandles) {
    size_t before = LiveHandleCount(HandleKind::GdiObject);
    {
        CBrush brush(RGB(1, 2, 3));
        CFont font;
        ASSERT_TRUE(font.CreateFont(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial"));
        // Refused because the wrapper already holds a font; the height of -12 read below shows
        // that the first one was kept.
        EXPECT_FALSE(font.CreateFont(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial"));
        LOGFONT lf{};
        EXPECT_EQ(font.GetLogFont(&lf), int(sizeof lf));
        EXPECT_EQ(lf.lfHeight, -12);
        EXPECT_EQ(lf.lfWeight, FW_BOLD);
        CRgn a, b;
        a.CreateRectRgn(0, 0, 10, 10);
        b.CreateRectRgn(5, 5, 20, 20);
        // The destination is also a source. The union of the two overlapping squares is no
        // rectangle, hence COMPLEXREGION, and (15, 15) lies in b alone.
        EXPECT_EQ(a.CombineRgn(&a, &b, RGN_OR), COMPLEXREGION);
        EXPECT_TRUE(a.PtInRegion(15, 15));
        // One brush, one font and two regions.
        EXPECT_EQ(LiveHandleCount(HandleKind::GdiObject), before + 4);
    }
    EXPECT_EQ(LiveHandleCount(HandleKind::GdiObject), before);

    CPen pen;
    EXPECT_FALSE(pen.DeleteObject());
    HPEN raw = ::CreatePen(PS_DASH, 1, 0);
    ASSERT_TRUE(pen.Attach(raw));
    EXPECT_EQ(CPen::FromHandle(raw), &pen);
    EXPECT_EQ(HPEN(pen.Detach()), raw);
    EXPECT_TRUE(::DeleteObject(raw));
}

TEST_F(AfxGdi, PointFontsFollowTheResolution) {
    CFont font;
    // The size is in tenths of a point: 120 is 12 points, and 12 * 96 / 72 gives 16. The negative
    // sign marks a character height.
    ASSERT_TRUE(font.CreatePointFont(120, "Arial"));
    LOGFONT lf{};
    font.GetLogFont(&lf);
    EXPECT_EQ(lf.lfHeight, -16) << "12 points at 96 dots per inch";
    EXPECT_STREQ(lf.lfFaceName, "Arial");
}

TEST_F(AfxGdi, TextAndSolidFillsDrawOnTheOutputDc) {
    CDC dc;
    dc.Attach(SurfaceDc(120, 60));
    CFont font;
    font.CreatePointFont(100, "Arial");
    CFont* old = dc.SelectObject(&font);
    CSize extent = dc.GetTextExtent(CString("Axis"));
    SIZE raw{};
    ::GetTextExtentPoint32A(dc.m_hDC, "Axis", 4, &raw);
    EXPECT_EQ(extent, raw);
    CString face;
    EXPECT_GT(dc.GetTextFace(face), 0);
    EXPECT_EQ(face, CString("Arial"));

    dc.FillSolidRect(10, 10, 20, 5, RGB(0, 0, 255));
    // RGB() keeps red in the low byte, while the surface keeps blue there, so RGB(0, 0, 255) reads
    // as 0x0000FF.
    EXPECT_EQ(surface_->Pixel(10, 10), 0x0000FFu);
    EXPECT_EQ(surface_->Pixel(29, 14), 0x0000FFu);
    // The width of 20 covers columns 10 to 29; column 30 is the first one outside.
    EXPECT_EQ(surface_->Pixel(30, 14), 0xFFFFFFu);
    // The fill leaves its colour behind as the background colour.
    EXPECT_EQ(dc.GetBkColor(), RGB(0, 0, 255));

    // The first colour draws the top and left edges, the second the right and bottom ones. The top
    // right corner (49, 10) belongs to the second, and the inside stays untouched.
    dc.Draw3dRect(40, 10, 10, 10, RGB(255, 0, 0), RGB(0, 255, 0));
    EXPECT_EQ(surface_->Pixel(40, 10), 0xFF0000u);
    EXPECT_EQ(surface_->Pixel(40, 18), 0xFF0000u);
    EXPECT_EQ(surface_->Pixel(49, 10), 0x00FF00u);
    EXPECT_EQ(surface_->Pixel(45, 19), 0x00FF00u);
    EXPECT_EQ(surface_->Pixel(45, 15), 0xFFFFFFu);

    // The background colour is still blue from the fill, and opaque text would paint it behind the
    // letters.
    dc.SetBkMode(TRANSPARENT);
    EXPECT_TRUE(dc.TextOut(60, 20, CString("Hi")));
    // One fully black pixel is enough, so the test does not depend on the exact glyph shapes.
    bool ink = false;
    for (int y = 20; y < 20 + extent.cy; ++y)
        for (int x = 60; x < 80; ++x) ink = ink || surface_->Pixel(x, y) == 0;
    EXPECT_TRUE(ink);
    dc.SelectObject(old);
}

TEST_F(AfxGdi, SeparateAttributeDcAnswersQueriesAndFollowsChanges) {
    CDC dc;
    dc.Attach(SurfaceDc(50, 50));
    HDC attributes = ::CreateCompatibleDC(HDC());
    dc.SetAttribDC(attributes);

    dc.SetTextColor(RGB(10, 20, 30));
    EXPECT_EQ(::GetTextColor(dc.m_hDC), RGB(10, 20, 30));
    EXPECT_EQ(::GetTextColor(attributes), RGB(10, 20, 30));
    // The extents set next have an effect in this mode, whereas MM_TEXT ignores them.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(200, 200);
    CSize previous = dc.SetViewportExt(100, 100);
    EXPECT_EQ(previous, CSize(1, 1));
    CSize length(50, 30);
    dc.LPtoDP(&length);
    // A window of 200 on a viewport of 100 halves lengths: 50 becomes 25 and 30 becomes 15.
    EXPECT_EQ(length, CSize(25, 15));
    EXPECT_EQ(dc.SaveDC(), -1) << "two DCs can only be restored to the last state";
    EXPECT_TRUE(dc.RestoreDC(-1));

    dc.MoveTo(4, 6);
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(4, 6));
    // Points queries back at the output DC before the other one is deleted, so the wrapper keeps
    // no dead handle.
    dc.SetAttribDC(dc.m_hDC);
    ::DeleteDC(attributes);
}

}  // namespace
