// A test host for the library's start-up and shutdown: a private resource
// folder, a settings file without keys (so the regional values come from
// injection or default), captured debug output, and an application object
// of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/chart_dll_app.h"
#include "frame/library_state.h"
#include "platform/kernel/debug_output.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/profile.h"
#include "platform/kernel/resource_file.h"

namespace vx::testing {

class LibraryHost : public ::testing::Test {
protected:
    LibraryHost() : folder_(MakeFolder()), sink_([this](const char* text) { debugLines.emplace_back(text); }) {
        vxp::SetResourceFolders({folder_.string()});
        vxp::SetSettingsFile((folder_ / "no-such-settings.ini").string());
        vxp::ClearProfileValues();
        // As at a real load, the library's code finds its module through
        // AfxGetInstanceHandle.
        app.m_hInstance = vxp::RegisterModule("vxgraphs.dll");
        AfxSetInstanceHandle(app.m_hInstance);
    }

    ~LibraryHost() override {
        app.ExitInstance();
        AfxSetInstanceHandle(previousInstance_);
        vxp::ClearProfileValues();
        vxp::ResetSettingsFile();
        vxp::ResetResourceFolders();
        vxp::SetBuiltinModuleAvailable("msimg32.dll", true);
        std::filesystem::remove_all(folder_);
    }

    // A resource library in the resource folder whose strings are `strings`.
    void WriteResourceLibrary(const std::string& name, const std::vector<std::pair<UINT, std::string>>& strings) {
        std::vector<vxp::ResourceEntry> entries;
        for (const auto& [id, text] : strings) entries.push_back(vxp::StringEntry(id, text));
        ASSERT_TRUE(vxp::WriteResourceFile((folder_ / name).string(), entries));
    }

    CChartDllApp app;
    std::vector<std::string> debugLines;

private:
    static std::filesystem::path MakeFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("vxframe-") + info->test_suite_name() + "-" + info->name() + "-" +
                           std::to_string(::getpid());
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        auto folder = std::filesystem::temp_directory_path() / name;
        std::filesystem::create_directories(folder);
        return folder;
    }

    std::filesystem::path folder_;
    vxp::ScopedDebugSink sink_;
    HINSTANCE previousInstance_ = AfxGetInstanceHandle();
};

}  // namespace vx::testing
