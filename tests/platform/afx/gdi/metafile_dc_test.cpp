// CMetaFileDC: recording through the framework's DC, with an attribute DC
// for measuring.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/afx/gdi/metafile_dc.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/handle_table.h"

namespace {

using vxp::HandleKind;
using vxp::LiveHandleCount;

// Adds metafiles to the leak check. A test that closes a recording owns the resulting handle and
// has to delete it, or the last count fails.
class MetaFileDcTest : public ::testing::Test {
protected:
    void TearDown() override {
        CDC::DeleteTempMap();
        CGdiObject::DeleteTempMap();
        EXPECT_EQ(LiveHandleCount(HandleKind::GdiObject), objects_);
        EXPECT_EQ(LiveHandleCount(HandleKind::Dc), dcs_);
        EXPECT_EQ(LiveHandleCount(HandleKind::Metafile), metafiles_);
    }

    // The starting counts are taken while the fixture is constructed; the framework builds a new
    // one for every test, before its body runs.
    size_t objects_ = LiveHandleCount(HandleKind::GdiObject);
    size_t dcs_ = LiveHandleCount(HandleKind::Dc);
    size_t metafiles_ = LiveHandleCount(HandleKind::Metafile);
};

TEST_F(MetaFileDcTest, RecordsAndClosesIntoAMetafileThatPlays) {
    CMetaFileDC meta;
    ASSERT_TRUE(meta.Create());
    EXPECT_FALSE(meta.Create()) << "one recording at a time";
    EXPECT_FALSE(meta.m_hAttribDC) << "no attribute DC until one is set";
    CBrush brush;
    brush.CreateSolidBrush(RGB(0, 0, 255));
    CBrush* old = meta.SelectObject(&brush);
    meta.Rectangle(10, 10, 30, 20);
    // The brush is declared after the DC and destroyed before it, so it must be selected out
    // first.
    meta.SelectObject(old);
    // Ends the recording and hands the metafile to the caller. The wrapper is empty afterwards, so
    // a second Close returns null.
    HMETAFILE metafile = meta.Close();
    ASSERT_TRUE(metafile);
    EXPECT_FALSE(meta.m_hDC);
    EXPECT_FALSE(meta.Close());

    auto surface = vxp::gdi::Surface::Create(40, 30);
    surface->Fill(0xFFFFFF);
    HDC target = vxp::gdi::CreateSurfaceDc(surface, POINT{0, 0}, nullptr);
    EXPECT_TRUE(::PlayMetaFile(target, metafile));
    // (20, 15) is inside the recorded rectangle and (35, 25) outside it. The mask drops the top
    // byte, so only the colour is compared.
    EXPECT_EQ(surface->Pixel(20, 15) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(surface->Pixel(35, 25) & 0xFFFFFF, 0xFFFFFFu);
    ::DeleteDC(target);
    ::DeleteMetaFile(metafile);
}

TEST_F(MetaFileDcTest, AttributeDcMeasuresAndFollowsSelectionsButIsNotOwned) {
    HDC measure = ::CreateCompatibleDC(HDC());
    {
        CMetaFileDC meta;
        ASSERT_TRUE(meta.Create());
        meta.SetAttribDC(meta.m_hDC);
        EXPECT_FALSE(meta.m_hAttribDC) << "the metafile DC cannot measure for itself";
        meta.SetAttribDC(measure);
        EXPECT_EQ(meta.m_hAttribDC, measure);

        CFont font;
        font.CreatePointFont(240, "Arial");
        // The font has to reach the attribute DC as well as the recording, otherwise the text
        // would be measured in the wrong font.
        CFont* old = meta.SelectObject(&font);
        const CSize measured = meta.GetTextExtent("Width", 5);
        SIZE direct{};
        ::GetTextExtentPoint32A(measure, "Width", 5, &direct);
        // Asking the attribute DC directly gives the same width, which shows that it answered the
        // query and had the font selected.
        EXPECT_EQ(measured.cx, direct.cx);
        EXPECT_GT(measured.cx, 0);
        meta.SelectObject(old);
        ::DeleteMetaFile(meta.Close());
        // Close lets go of the attribute DC together with the recording.
        EXPECT_FALSE(meta.m_hAttribDC);
    }
    // GetMapMode returns 0 for a handle that is not a DC, so MM_TEXT proves that this one still
    // exists.
    EXPECT_EQ(::GetMapMode(measure), MM_TEXT) << "the attribute DC outlives the metafile DC";
    ::DeleteDC(measure);
}

TEST_F(MetaFileDcTest, DestroyedWhileOpenDiscardsTheRecordingAndItsFile) {
    const std::string path = ::testing::TempDir() + "cmetafiledc_test.wmf";
    {
        CMetaFileDC meta;
        ASSERT_TRUE(meta.Create(path.c_str()));
        meta.LineTo(5, 5);
    }
    // The destructor ran without a Close, so no file may remain under that name.
    EXPECT_EQ(std::fopen(path.c_str(), "rb"), nullptr);
    CMetaFileDC meta;
    ASSERT_TRUE(meta.Create(path.c_str()));
    ::DeleteMetaFile(meta.Close());  // its handle holds the file until then
    // Deleting the handle freed the recording but not the closed file, which can be loaded from
    // disk again.
    HMETAFILE loaded = ::GetMetaFileA(path.c_str());
    EXPECT_TRUE(loaded);
    ::DeleteMetaFile(loaded);
    std::remove(path.c_str());
}

}  // namespace
