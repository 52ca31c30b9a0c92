/*
 * Checks that OutputDebugString writes its text unchanged to standard error and also hands it to a
 * sink while one is set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kernel/debug_output.h"
#include "vxplatform.h"

namespace {

TEST(DebugOutput, TextReachesStandardErrorAndTheSinkUnchanged) {
    std::vector<std::string> captured;
    testing::internal::CaptureStderr();
    {
        vxp::ScopedDebugSink sink([&](const char* text) { captured.emplace_back(text); });
        OutputDebugString("VXGRAPHS.DLL Invalid object handle.\n");
        OutputDebugString("no line feed");
        // Null adds nothing to either the output or the captured list.
        OutputDebugString(nullptr);
    }
    OutputDebugString("after\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "VXGRAPHS.DLL Invalid object handle.\nno line feedafter\n");
    EXPECT_EQ(captured, (std::vector<std::string>{"VXGRAPHS.DLL Invalid object handle.\n", "no line feed"}));
}

TEST(DebugOutput, ASinkMayWriteAndRemoveItself) {
    int calls = 0;
    testing::internal::CaptureStderr();
    // The sink removes itself before writing, so the inner call cannot enter it again; "outer" is
    // already written by then, which fixes the order.
    vxp::SetDebugSink([&](const char*) {
        ++calls;
        vxp::SetDebugSink(nullptr);
        OutputDebugString("inner\n");
    });
    OutputDebugString("outer\n");
    OutputDebugString("last\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "outer\ninner\nlast\n");
    EXPECT_EQ(calls, 1);
}

}  // namespace
