/*
 * Checks when VXDebugOutput writes and which text it writes, by comparing the lines collected in
 * debugLines.
 */
#include <string>
#include <vector>

#include "library_host.h"
#include "vxgraphs.h"

namespace {

using DebugOutputTest = vx::testing::LibraryHost;

TEST_F(DebugOutputTest, WritesOnlyWhileSwitchedOn) {
    dllDebugOutput = FALSE;
    VXDebugOutput(50009);
    EXPECT_TRUE(debugLines.empty());
    dllDebugOutput = TRUE;
    VXDebugOutput(50009);
    VXDebugOutput(12345);  // no text: an empty line
    EXPECT_EQ(debugLines, (std::vector<std::string>{"VXGRAPHS.DLL Invalid object handle.\n", ""}));
    dllDebugOutput = FALSE;
}

TEST_F(DebugOutputTest, TextsComeFromTheResourceLibraryCutTo254Characters) {
    WriteResourceLibrary("vxres32b.dll", {{50021, std::string(300, 'x')}, {50009, "ungueltig\n"}});
    // The library file must exist before start-up looks for it, and the debug switch must follow
    // start-up, which clears it.
    ASSERT_TRUE(app.InitInstance());
    dllDebugOutput = TRUE;
    VXDebugOutput(50021);
    VXDebugOutput(50009);
    EXPECT_EQ(debugLines, (std::vector<std::string>{std::string(254, 'x'), "ungueltig\n"}));
}

}  // namespace
