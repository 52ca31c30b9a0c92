// Compares a text with its golden copy in tests/golden/ (rewrite the copies
// with VX_UPDATE_GOLDEN=1), as the picture tests compare their pictures.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace vx::testing {

inline void ExpectMatchesGoldenText(const std::string& text, const std::string& name) {
    const char* source = std::getenv("VX_SOURCE_DIR");
    if (!source) GTEST_SKIP() << "VX_SOURCE_DIR not set: no golden text to compare with";
    const std::string golden = std::string(source) + "/tests/golden/" + name;
    if (const char* update = std::getenv("VX_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::ofstream(golden, std::ios::binary) << text;
        return;
    }
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << golden << " is missing; run with VX_UPDATE_GOLDEN=1";
    std::ostringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(text, expected.str()) << "differs from " << golden;
}

}  // namespace vx::testing
