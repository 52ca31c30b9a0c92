#include "resources/string_table.h"

#include <gtest/gtest.h>

namespace {

TEST(StringTable, DebugMessagesAreWholeLinesOfTheModule) {
    for (unsigned id = 50002; id <= 50030; ++id) {
        const std::string text = vx::LoadResourceText(id);
        EXPECT_EQ(text.rfind("VXGRAPHS.DLL ", 0), 0u) << id;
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

}  // namespace
