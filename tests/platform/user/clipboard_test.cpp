/*
 * Exercises the clipboard, message boxes and WinHelp through the Win32 calls, with test hooks
 * supplying answers and recording what was shown. The clipboard tests follow ownership: an
 * accepted handle belongs to the clipboard until it is emptied, a refused one stays with the
 * caller. Live handle counts taken before and after show whether anything leaked.
 */
#include <cstring>

#include "platform/kernel/handle_table.h"
#include "user_test_support.h"

namespace vxp::testing {
namespace {

class ClipboardTest : public UserTest {};

HGLOBAL TextBlock(const char* text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
    std::strcpy(static_cast<char*>(GlobalLock(block)), text);
    GlobalUnlock(block);
    return block;
}

size_t LiveBlocks() { return LiveHandleCount(HandleKind::Global); }

TEST_F(ClipboardTest, OwnsWhatItAcceptsAndFreesItOnEmpty) {
    HWND owner = CreateTop();
    // Taken before the first block exists, so the count must return to exactly this once the
    // clipboard has been emptied.
    size_t blocksBefore = LiveBlocks();
    ASSERT_TRUE(OpenClipboard(owner));
    EXPECT_TRUE(EmptyClipboard());
    HGLOBAL text = TextBlock("chart");
    EXPECT_EQ(HGLOBAL(SetClipboardData(CF_TEXT, text)), text);
    UINT png = RegisterClipboardFormat("PNG");
    SetClipboardData(png, TextBlock("png bytes"));
    HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
    SetClipboardData(CF_BITMAP, bitmap);
    EXPECT_EQ(CountClipboardFormats(), 3);
    EXPECT_TRUE(IsClipboardFormatAvailable(png));
    // Enumeration starts from 0, takes the previous format each time and ends with 0. PNG was set
    // before the bitmap but comes after it, so the order is not that of setting.
    EXPECT_EQ(EnumClipboardFormats(0), UINT(CF_TEXT));
    EXPECT_EQ(EnumClipboardFormats(CF_TEXT), UINT(CF_BITMAP));
    EXPECT_EQ(EnumClipboardFormats(CF_BITMAP), png);
    EXPECT_EQ(EnumClipboardFormats(png), 0u);
    // The handle read back still belongs to the clipboard, so it is locked and unlocked but not
    // freed.
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(HGLOBAL(GetClipboardData(CF_TEXT)))), "chart");
    GlobalUnlock(text);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_EQ(GetClipboardOwner(), owner);
    EXPECT_EQ(GetClipboardData(CF_TEXT), HANDLE()) << "reading needs the clipboard open";
    // Closing kept both data and owner; it is this second EmptyClipboard that frees the blocks and
    // the bitmap.
    ASSERT_TRUE(OpenClipboard(HWND()));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(LiveBlocks(), blocksBefore);
    EXPECT_EQ(GetObjectType(bitmap), 0u) << "the bitmap went with it";
}

TEST_F(ClipboardTest, MetafilePictureFreesItsMetafile) {
    HDC recording = CreateMetaFile(nullptr);
    MoveToEx(recording, 0, 0, nullptr);
    LineTo(recording, 10, 10);
    HMETAFILE metafile = CloseMetaFile(recording);
    ASSERT_TRUE(metafile);
    // Counted while the metafile is alive, hence one fewer at the end. The global block holds only
    // its handle, so freeing the block alone would leave the count unchanged.
    size_t metafilesBefore = LiveHandleCount(HandleKind::Metafile);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT));
    auto* picture = static_cast<METAFILEPICT*>(GlobalLock(block));
    *picture = METAFILEPICT{MM_ANISOTROPIC, 1000, 1000, metafile};
    GlobalUnlock(block);
    ASSERT_TRUE(OpenClipboard(HWND()));
    EmptyClipboard();
    SetClipboardData(CF_METAFILEPICT, block);
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(LiveHandleCount(HandleKind::Metafile), metafilesBefore - 1);
}

TEST_F(ClipboardTest, RefusingClipboardFailsAndCallerKeepsItsData) {
    SetClipboardRefusing(true);
    EXPECT_FALSE(OpenClipboard(HWND()));
    // Refusal lasts until switched off, and the OpenClipboard(a) below has to succeed.
    SetClipboardRefusing(false);
    HGLOBAL text = TextBlock("x");
    EXPECT_EQ(SetClipboardData(CF_TEXT, text), HANDLE()) << "not open";
    EXPECT_NE(GlobalSize(text), 0u) << "still the caller's";
    GlobalFree(text);
    HWND a = CreateTop();
    HWND b = CreateTop();
    ASSERT_TRUE(OpenClipboard(a));
    EXPECT_FALSE(OpenClipboard(b)) << "held by another window";
    CloseClipboard();
    EXPECT_FALSE(CloseClipboard());
}

TEST_F(ClipboardTest, MessageBoxAnswersAndDefaults) {
    // Without an answer the default button is returned, so MB_DEFBUTTON3 on a Yes/No/Cancel box
    // gives IDCANCEL. In the last row the default would be Cancel, so IDRETRY shows that a queued
    // answer wins over it.
    struct Case {
        UINT type;
        std::optional<int> answer;
        int expected;
    };
    const Case cases[] = {
        {MB_OK, std::nullopt, IDOK},
        {MB_YESNO | MB_ICONQUESTION, std::nullopt, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, std::nullopt, IDCANCEL},
        {MB_OKCANCEL, IDCANCEL, IDCANCEL},
        {MB_YESNO, IDOK, IDYES},  // not a button of the box: the default
        {MB_RETRYCANCEL | MB_DEFBUTTON2, IDRETRY, IDRETRY},
    };
    HWND owner = CreateTop();
    for (const Case& c : cases) {
        if (c.answer) AnswerNextMessageBox(*c.answer);
        EXPECT_EQ(MessageBox(owner, "Text", "Caption", c.type), c.expected) << c.type;
    }
    // Compared before the call with the invalid type below, so that call cannot affect the count.
    ASSERT_EQ(MessageBoxesShown().size(), std::size(cases));
    EXPECT_EQ(MessageBoxesShown().front().caption, "Caption");
    EXPECT_EQ(MessageBox(owner, "x", nullptr, 0xE), 0) << "no such button set";
}

TEST_F(ClipboardTest, WinHelpIsRecorded) {
    HWND owner = CreateTop();
    EXPECT_TRUE(WinHelp(owner, "vxgraphs.hlp", HELP_CONTEXT, 300));
    ASSERT_EQ(WinHelpCalls().size(), 1u);
    EXPECT_EQ(WinHelpCalls()[0].file, "vxgraphs.hlp");
    EXPECT_EQ(WinHelpCalls()[0].data, 300u);
}

}  // namespace
}  // namespace vxp::testing
