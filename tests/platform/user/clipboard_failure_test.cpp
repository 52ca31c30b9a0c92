/*
 * Makes chosen clipboard calls fail on request and checks that the calls around them still work.
 * Each failure is armed just before use and is spent by the call it hits.
 */
#include <gtest/gtest.h>

#include "platform/testing/clipboard_testing.h"
#include "user_test_support.h"

namespace vxp::testing {
namespace {

using ClipboardFailureTest = UserTest;

// The extra byte holds the terminator. The caller owns the returned block until SetClipboardData
// accepts it.
HGLOBAL TextBlock(const char* text) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
    strcpy(static_cast<char*>(GlobalLock(block)), text);
    GlobalUnlock(block);
    return block;
}

TEST_F(ClipboardFailureTest, OpenFailsOnceWhenAsked) {
    HWND owner = CreateTop();
    FailNextOpenClipboard();
    EXPECT_FALSE(OpenClipboard(owner));
    EXPECT_TRUE(OpenClipboard(owner));
    CloseClipboard();
}

TEST_F(ClipboardFailureTest, TheChosenSetClipboardDataFailsAndLeavesTheDataToTheCaller) {
    HWND owner = CreateTop();
    UINT custom = RegisterClipboardFormat("Chart data");
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    // Counts the calls made from here: "one" is accepted, "two" is refused and stays with the
    // caller, "three" is accepted again.
    FailNthSetClipboardData(2);
    HGLOBAL first = TextBlock("one");
    HGLOBAL second = TextBlock("two");
    EXPECT_EQ(SetClipboardData(CF_TEXT, first), first);
    EXPECT_FALSE(SetClipboardData(custom, second));
    EXPECT_FALSE(IsClipboardFormatAvailable(custom));
    EXPECT_EQ(GlobalFree(second), HGLOBAL());  // still ours to free
    HGLOBAL third = TextBlock("three");
    EXPECT_EQ(SetClipboardData(custom, third), third);  // only the one call fails
    CloseClipboard();
}

}  // namespace
}  // namespace vxp::testing
