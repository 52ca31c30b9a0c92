#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstring>
#include <sstream>

#include "frame/chart_registry.h"
#include "output/image_outputs_host.h"
#include "platform/testing/clipboard_testing.h"
#include "platform/testing/file_testing.h"
#include "render/metafile_records.h"

namespace {

using vx::testing::Bytes;
using vx::testing::FileBytes;
using vxp::testing::AnswerNextMessageBox;
using vxp::testing::MessageBoxesShown;

std::string FileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

WORD Word(const Bytes& bytes, size_t at) { return WORD(bytes[at] | (bytes[at + 1] << 8)); }

// The first window extent a metafile sets: the size the image was built at.
SIZE BuiltSize(HMETAFILE hMeta) {
    for (const vxtest::MetafileRecord& r : vxtest::MetafileRecords(hMeta))
        if (r.function == META_SETWINDOWEXT) return {r.At(1), r.At(0)};
    return {};
}

class MetafileOutputsTest : public vx::testing::ImageOutputsHost {
protected:
    // The picture record on the clipboard and the size its metafile was
    // built at.
    static METAFILEPICT ClipboardPicture(SIZE* built = nullptr) {
        METAFILEPICT picture{};
        const Bytes record = ClipboardBlock(CF_METAFILEPICT);
        if (record.size() != sizeof picture) return picture;
        std::memcpy(&picture, record.data(), sizeof picture);
        if (built) *built = BuiltSize(picture.hMF);
        return picture;
    }
};

TEST_F(MetafileOutputsTest, TheCallersSizeIsCheckedShrunkOrTakenFromTheExportResolutions) {
    const HWND chart = SampleGraph();
    RBaseEnt& object = *vx::FindChart(chart);
    struct Case {
        SIZE size;
        int dpi;
        UINT message;  // 0: accepted
        SIZE built;
    };
    const Case cases[] = {
        {{10000, 10000}, 0, 0, {10000, 10000}},
        {{20000, 10000}, 0, 0, {13121, 6560}},  // four rounds of 0.9
        {{2540, 2540}, 96, 0, {96, 96}},
        {{1, 10}, 0, 0, {}},  // exactly 1:10
        {{1, 11}, 0, 50006, {}},
        {{0, 100}, 0, 50005, {}},
        {{-5, 100}, 0, 50006, {}},  // a negative ratio lies below 0.1
        {{-50, -100}, 0, 50005, {}},  // the ratio passes, the sides do not
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.size.cx << " x " << c.size.cy << " at " << c.dpi << " dpi");
        VXnset(chart, VXP_nDPIX, c.dpi);
        VXnset(chart, VXP_nDPIY, c.dpi);
        vxp::user::ResetClipboard();
        debugLines.clear();
        SIZE size = c.size, built{};
        EXPECT_EQ(VXcopymetatoclipboard(chart, &size), c.message ? 0 : 1);
        const METAFILEPICT picture = ClipboardPicture(&built);
        if (c.message) {
            EXPECT_TRUE(TakeLogged(c.message));
            EXPECT_EQ(picture.hMF, HMETAFILE());
        } else {
            EXPECT_EQ(picture.mm, MM_ANISOTROPIC);
            EXPECT_EQ(picture.xExt, c.size.cx) << "the picture keeps the caller's size";
            EXPECT_EQ(picture.yExt, c.size.cy);
            if (c.built.cx) {
                EXPECT_EQ(built.cx, c.built.cx);
                EXPECT_EQ(built.cy, c.built.cy);
            }
        }
        EXPECT_EQ(object.m_hExportMeta, HMETAFILE());
        EXPECT_FALSE(object.m_bMetaExport);
        EXPECT_EQ(object.m_nTargetWidth, 0);
        EXPECT_EQ(object.m_nFixedFontRefWidth, 0);
    }
    EXPECT_FALSE(VXcopymetatoclipboard(chart, nullptr));
    EXPECT_TRUE(TakeLogged(50005));
}

TEST_F(MetafileOutputsTest, TheClipboardPicturePlaysAndTheDisplayImageIsRebuilt) {
    const HWND chart = SampleGraph();
    RBaseEnt& object = *vx::FindChart(chart);
    SIZE size = {15000, 10000};
    ASSERT_TRUE(VXcopymetatoclipboard(chart, &size));
    EXPECT_NE(object.m_hDisplayMeta, HMETAFILE());
    RECT client{};
    GetClientRect(chart, &client);
    EXPECT_EQ(object.m_nImageWidth, client.right) << "the display image is rebuilt at the window's size";
    const METAFILEPICT picture = ClipboardPicture();
    ASSERT_NE(picture.hMF, HMETAFILE());
    bool titled = false;
    for (const vxtest::MetafileRecord& r : vxtest::MetafileRecords(picture.hMF))
        if (r.function == META_EXTTEXTOUT || r.function == META_TEXTOUT)
            titled = titled || std::string(reinterpret_cast<const char*>(r.Bytes()), r.params.size() * 2)
                                       .find("Quarterly output") != std::string::npos;
    EXPECT_TRUE(titled);
    const HDC dc = CreateCompatibleDC(HDC());
    const HBITMAP bitmap = CreateCompatibleBitmap(dc, 300, 200);
    const HGDIOBJ old = SelectObject(dc, bitmap);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetViewportExtEx(dc, 300, 200, nullptr);
    EXPECT_TRUE(PlayMetaFile(dc, picture.hMF));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST_F(MetafileOutputsTest, ARefusingClipboardGetsNothingAndKeepsNothing) {
    const HWND chart = SampleGraph();
    SIZE size = {5000, 4000};
    vxp::testing::FailNextOpenClipboard();
    EXPECT_FALSE(VXcopymetatoclipboard(chart, &size));
    vxp::testing::FailNthSetClipboardData(1);
    EXPECT_FALSE(VXcopymetatoclipboard(chart, &size));
    EXPECT_TRUE(ClipboardFormats().empty());
    EXPECT_EQ(vx::FindChart(chart)->m_hExportMeta, HMETAFILE());
}

TEST_F(MetafileOutputsTest, AFileHoldsThePlaceableHeaderThenTheMetafile) {
    const HWND chart = SampleGraph();
    const std::string path = Path("chart.wmf");
    SIZE size = {2540, 2540};
    ASSERT_TRUE(VXcopymetatofile(chart, &size, path.c_str()));
    const Bytes file = FileBytes(path);
    ASSERT_GT(file.size(), 22u + 18u);
    const Bytes header(file.begin(), file.begin() + 22);
    // The key, no handle, the box 0, 0, 1000, 1000, 1000 a inch, and the
    // exclusive-or of the ten words before: 0xCDD7 ^ 0x9AC6 ^ 1000.
    EXPECT_EQ(header, (Bytes{0xD7, 0xCD, 0xC6, 0x9A, 0, 0, 0, 0, 0, 0, 0xE8, 0x03, 0xE8, 0x03, 0xE8, 0x03, 0, 0, 0,
                             0, 0xF9, 0x54}));
    EXPECT_EQ(Word(file, 22), MEMORYMETAFILE);
    EXPECT_EQ(Word(file, 24), 9) << "the metafile header follows";
    EXPECT_EQ(Word(file, 26), 0x0300);
    const DWORD words = Word(file, 28) | (DWORD(Word(file, 30)) << 16);
    EXPECT_EQ(file.size(), 22u + words * 2u) << "the metafile's bits, whole";
    EXPECT_EQ(vx::FindChart(chart)->m_hExportMeta, HMETAFILE());

    // A box beyond 16 bits shrinks whole: 39370 x 19685 / 1000 inch.
    size = {100000, 50000};
    ASSERT_TRUE(VXcopymetatofile(chart, &size, path.c_str()));
    const Bytes large = FileBytes(path);
    EXPECT_EQ(Word(large, 10), 32767);
    EXPECT_EQ(Word(large, 12), 16383);
}

TEST_F(MetafileOutputsTest, AnOutsideReaderConvertsTheFileWithTheChartsShapesAndTexts) {
    const HWND chart = SampleGraph();
    const std::string wmf = Path("reader.wmf"), svg = Path("reader.svg");
    SIZE size = {12000, 9000};
    ASSERT_TRUE(VXcopymetatofile(chart, &size, wmf.c_str()));
    const std::string command = "wmf2svg -o '" + svg + "' '" + wmf + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string text = FileText(svg);
    EXPECT_NE(text.find("Quarterly output"), std::string::npos);
    for (const char* shape : {"<rect", "<polyline"}) EXPECT_NE(text.find(shape), std::string::npos) << shape;
}

TEST_F(MetafileOutputsTest, FileErrorsAskRetryOrCancelAndACancelledWriteLeavesNoFile) {
    const HWND chart = SampleGraph();
    SIZE size = {5000, 4000};
    const size_t shown = MessageBoxesShown().size();
    const std::string path = Path("written.wmf");
    vxp::testing::FailNextFileWrites(2);
    AnswerNextMessageBox(IDRETRY);
    AnswerNextMessageBox(IDCANCEL);
    EXPECT_FALSE(VXcopymetatofile(chart, &size, path.c_str()));
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(MessageBoxesShown().size(), shown + 2);
    const auto& box = MessageBoxesShown()[shown];
    EXPECT_EQ(box.text, vx::LoadResourceText(61736));
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.type, UINT(MB_RETRYCANCEL | MB_ICONEXCLAMATION));

    vxp::testing::FailNextFileWrites(1);
    AnswerNextMessageBox(IDRETRY);
    EXPECT_TRUE(VXcopymetatofile(chart, &size, path.c_str())) << "the retry writes the file from its start";
    EXPECT_EQ(Word(FileBytes(path), 0), 0xCDD7);

    const std::string missing = Path("no/such/folder.wmf");
    AnswerNextMessageBox(IDCANCEL);
    EXPECT_FALSE(VXcopymetatofile(chart, &size, missing.c_str()));
    ASSERT_EQ(MessageBoxesShown().size(), shown + 4);
    EXPECT_EQ(MessageBoxesShown().back().text, vx::LoadResourceText(61735));

    debugLines.clear();
    EXPECT_FALSE(VXcopymetatofile(chart, &size, nullptr));
    EXPECT_TRUE(TakeLogged(50019));
    EXPECT_EQ(vx::FindChart(chart)->m_hExportMeta, HMETAFILE());
}

}  // namespace
