/*
 * Checks how LoadResourceText finds a message: in the resource library when one is set, else among
 * the built-in texts, with an empty string for an unknown id. The last test swaps process-wide
 * resource handles and puts them back at its end.
 */
#include "resources/string_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/library_state.h"
#include "platform/afx/module_state.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/resources.h"

namespace {

TEST(StringTable, DebugMessagesAreWholeLinesOfTheModule) {
    for (unsigned id = 50002; id <= 50030; ++id) {
        const std::string text = vx::LoadResourceText(id);
        EXPECT_EQ(text.rfind("VXGRAPHS.DLL ", 0), 0u) << id;
        // Stops here on an empty text, since back() below needs at least one character.
        ASSERT_FALSE(text.empty()) << id;
        EXPECT_EQ(text.back(), '\n') << id;
    }
    // Byte for byte as hosts have always seen them, misspelling included.
    EXPECT_EQ(vx::LoadResourceText(50008), "VXGRAPHS.DLL Objects not destoyed.  Deleting.\n");
    EXPECT_EQ(vx::LoadResourceText(50018), "VXGRAPHS.DLL Invalid VXresetimage action, assuming VXRI_TOTAL.\n");
}

TEST(StringTable, UnknownIdsAreEmpty) {
    EXPECT_EQ(vx::LoadResourceText(50001), "");
    EXPECT_EQ(vx::LoadResourceText(0xFFFFFFFFu), "");
}

// A resource library's texts arrive whole at every length up to the
// longest a string may have, and longer ones are cut there.
TEST(StringTable, ResourceModuleTextsOfAnyLength) {
    constexpr size_t kLongest = 65535;
    HINSTANCE module = vxp::RegisterModule("string-table-test.dll");
    ASSERT_TRUE(module);
    // Both handles are saved because later tests in the process would otherwise look in this
    // test's module.
    const HINSTANCE previousLibrary = dllResourceInstance;
    const HINSTANCE previousHandle = AfxGetResourceHandle();
    dllResourceInstance = module;
    AfxSetResourceHandle(module);
    struct Case {
        UINT id;
        size_t length;
        size_t expected;
    } cases[] = {
        {1, 1, 1}, {2, 254, 254}, {3, 255, 255}, {4, 256, 256}, {5, 511, 511},
        {6, kLongest - 1, kLongest - 1}, {7, kLongest, kLongest}, {8, kLongest + 1, kLongest}, {9, 200000, kLongest},
    };
    std::vector<std::string> texts;
    for (const Case& c : cases) {
        std::string text(c.length, 'a');
        // The closing z marks the true end: a whole text must still have it, and one cut at 65535
        // must have lost it.
        text.back() = 'z';
        texts.push_back(text);
        const vxp::StringResource strings[] = {{c.id, texts.back().c_str()}};
        ASSERT_TRUE(vxp::RegisterStrings(module, strings));
    }
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].length);
        EXPECT_EQ(vx::LoadResourceText(cases[i].id), texts[i].substr(0, cases[i].expected));
    }
    // A text the library lacks is the built-in one.
    EXPECT_EQ(vx::LoadResourceText(50008), "VXGRAPHS.DLL Objects not destoyed.  Deleting.\n");
    dllResourceInstance = previousLibrary;
    AfxSetResourceHandle(previousHandle);
}

}  // namespace
