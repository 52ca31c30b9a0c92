#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "frame/chart_registry.h"
#include "output/image_outputs_host.h"
#include "platform/testing/clipboard_testing.h"

namespace {

using vx::testing::Bytes;

class OleObjectTest : public vx::testing::ImageOutputsHost {
protected:
    static Bytes Stored(HWND chart) {
        HGLOBAL block{};
        DWORD size = 0;
        EXPECT_TRUE(VXstore(chart, &block, &size));
        const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
        Bytes stored(bytes, bytes + size);
        GlobalUnlock(block);
        GlobalFree(block);
        return stored;
    }
    static METAFILEPICT Picture() {
        METAFILEPICT picture{};
        const Bytes record = ClipboardBlock(CF_METAFILEPICT);
        if (record.size() == sizeof picture) std::memcpy(&picture, record.data(), sizeof picture);
        return picture;
    }
    const UINT native = RegisterClipboardFormat("Native");
    const UINT ownerLink = RegisterClipboardFormat("OwnerLink");
    const UINT objectLink = RegisterClipboardFormat("ObjectLink");
};

TEST_F(OleObjectTest, TheObjectIsAPictureItsNativeStateAndItsOwner) {
    const HWND chart = SampleGraph();
    SIZE size = {1000, 800};
    ASSERT_TRUE(VXcopyoletoclipboard(chart, &size));
    std::vector<UINT> formats = ClipboardFormats();
    std::sort(formats.begin(), formats.end());
    std::vector<UINT> expected = {UINT(CF_METAFILEPICT), native, ownerLink};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(formats, expected) << "nothing under ObjectLink";
    EXPECT_NE(objectLink, 0u);

    const Bytes data = ClipboardBlock(native);
    ASSERT_GT(data.size(), 10u);
    EXPECT_EQ(Bytes(data.begin(), data.begin() + 10), (Bytes{0xDE, 0xDE, 0x01, 0x00, 0x2C, 0x01, 0xE8, 0x03, 0x20, 0x03}));
    EXPECT_EQ(Bytes(data.begin() + 10, data.end()), Stored(chart)) << "the state VXstore writes";

    const Bytes owner = ClipboardBlock(ownerLink);
    ASSERT_EQ(owner.size(), 40u);
    EXPECT_EQ(Bytes(owner.begin(), owner.begin() + 4), (Bytes{'T', 'e', 's', 't'}));
    EXPECT_TRUE(std::all_of(owner.begin() + 4, owner.end(), [](BYTE b) { return b == 0; }));

    const METAFILEPICT picture = Picture();
    EXPECT_EQ(picture.mm, MM_ANISOTROPIC);
    EXPECT_EQ(picture.xExt, 1000);
    EXPECT_NE(picture.hMF, HMETAFILE());
    EXPECT_EQ(vx::FindChart(chart)->m_hExportMeta, HMETAFILE());
}

TEST_F(OleObjectTest, TheNativePrefixKeepsTheLow16BitsOfEachSide) {
    const HWND chart = SampleGraph(VXOT_SGRAPH);
    SIZE size = {70000, 8000};
    ASSERT_TRUE(VXcopyoletoclipboard(chart, &size));
    const Bytes data = ClipboardBlock(native);
    ASSERT_GT(data.size(), 10u);
    EXPECT_EQ(Bytes(data.begin() + 4, data.begin() + 10), (Bytes{0x30, 0x01, 0x70, 0x11, 0x40, 0x1F}))
        << "type 304, 70000 - 65536 = 4464, 8000";
    EXPECT_EQ(Picture().xExt, 70000);
}

TEST_F(OleObjectTest, BadSizesAndARefusalAtAnyStepLeaveTheClipboardEmpty) {
    const HWND chart = SampleGraph();
    struct Case {
        SIZE size;
        UINT message;
    };
    for (const Case& c : {Case{{0, 800}, 50005}, Case{{1000, 20000}, 50006}, Case{{-1000, -800}, 50005}}) {
        debugLines.clear();
        SIZE size = c.size;
        EXPECT_FALSE(VXcopyoletoclipboard(chart, &size));
        EXPECT_TRUE(TakeLogged(c.message)) << c.message;
    }
    SIZE size = {1000, 800};
    vxp::testing::FailNextOpenClipboard();
    EXPECT_FALSE(VXcopyoletoclipboard(chart, &size));
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        vxp::testing::FailNthSetClipboardData(step);
        EXPECT_FALSE(VXcopyoletoclipboard(chart, &size));
        EXPECT_TRUE(ClipboardFormats().empty());
        EXPECT_EQ(vx::FindChart(chart)->m_hExportMeta, HMETAFILE());
    }
    EXPECT_FALSE(VXcopyoletoclipboard(chart, nullptr));
}

}  // namespace
