/*
 * Registers strings and raw resources under a test module and checks that the Win32 calls find
 * them again. Data goes in through vxp::RegisterStrings and vxp::RegisterResource, and comes back
 * through LoadString or through the chain FindResource, LoadResource, LockResource. Failed lookups
 * are checked too, several of them by their last-error code. The last test swaps the current
 * resource module and puts the old one back.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/kernel/modules.h"
#include "platform/kernel/resources.h"
#include "vxplatform.h"

namespace {

// Called afresh at each use, so the tests rely on one name giving the same handle every time.
HINSTANCE TestModule() { return vxp::RegisterModule("resource-test.dll"); }

TEST(Resources, LoadStringCutsToTheBuffer) {
    const vxp::StringResource strings[] = {{7, "Hello"}, {8, ""}};
    ASSERT_TRUE(vxp::RegisterStrings(TestModule(), strings));
    // The size counts the terminator: 6 holds all of "Hello", 5 leaves "Hell" and returns 4, and 1
    // leaves an empty string. Id 8 is registered as empty and id 9 not at all, yet both give 0.
    struct Case {
        UINT id;
        int size;
        int result;
        const char* text;
    } cases[] = {
        {7, 16, 5, "Hello"}, {7, 6, 5, "Hello"}, {7, 5, 4, "Hell"},
        {7, 1, 0, ""},       {8, 16, 0, ""},     {9, 16, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.id << " size " << c.size);
        char buffer[32];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(LoadString(TestModule(), c.id, buffer, c.size), c.result);
        EXPECT_STREQ(buffer, c.text);
        // The byte just past the stated size must keep its fill; sizes stay below 32 so that this
        // index is inside the buffer.
        EXPECT_EQ(buffer[c.size], 'x');
    }
    char buffer[4] = "abc";
    EXPECT_EQ(LoadString(TestModule(), 7, buffer, 0), 0);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(LoadString(TestModule(), 7, nullptr, 10), 0);
    EXPECT_EQ(LoadString(HINSTANCE(77777777u), 7, buffer, 4), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST(Resources, FindLoadLockAndSize) {
    const unsigned char bits[] = {1, 2, 3, 4, 5};
    ASSERT_TRUE(vxp::RegisterResource(TestModule(), RT_BITMAP, MAKEINTRESOURCE(101), bits, sizeof bits));
    ASSERT_TRUE(vxp::RegisterResource(TestModule(), RT_DIALOG, "ExportDlg", "dlg", 3));

    HRSRC found = FindResource(TestModule(), MAKEINTRESOURCE(101), RT_BITMAP);
    ASSERT_TRUE(found);
    EXPECT_EQ(FindResource(TestModule(), "#101", RT_BITMAP), found);
    EXPECT_EQ(SizeofResource(TestModule(), found), sizeof bits);
    HGLOBAL data = LoadResource(TestModule(), found);
    ASSERT_TRUE(data);
    const void* p = LockResource(data);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::memcmp(p, bits, sizeof bits), 0);
    // FreeResource returns FALSE on success, and the data stays at the same address afterwards.
    EXPECT_FALSE(FreeResource(data));
    EXPECT_EQ(LockResource(data), p);

    // Names compare without regard to case.
    EXPECT_TRUE(FindResource(TestModule(), "exportdlg", RT_DIALOG));

    EXPECT_FALSE(FindResource(TestModule(), MAKEINTRESOURCE(102), RT_BITMAP));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    // No menu was registered for the module, so the type is reported as missing rather than the
    // name.
    EXPECT_FALSE(FindResource(TestModule(), MAKEINTRESOURCE(101), RT_MENU));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_TYPE_NOT_FOUND));
    EXPECT_FALSE(FindResource(HMODULE(77777777u), MAKEINTRESOURCE(101), RT_BITMAP));
    EXPECT_FALSE(FindResource(TestModule(), nullptr, RT_BITMAP));
    EXPECT_EQ(LockResource(HGLOBAL()), nullptr);
    EXPECT_EQ(SizeofResource(TestModule(), HRSRC(12345u)), 0u);
    // A resource asked for through another module is not found.
    EXPECT_FALSE(LoadResource(vxp::RegisterModule("other-test.dll"), found));
}

TEST(Resources, CurrentResourceModule) {
    HINSTANCE before = vxp::CurrentResourceModule();
    vxp::SetCurrentResourceModule(TestModule());
    EXPECT_EQ(vxp::CurrentResourceModule(), TestModule());
    vxp::SetCurrentResourceModule(before);
}

}  // namespace
