#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/kernel/handle_table.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/resource_file.h"
#include "platform/kernel/resources.h"
#include "temp_folder.h"
#include "vxplatform.h"

namespace {

INT_PTR WINAPI FakeGradientFill() { return 42; }

class Modules : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.Path().empty());
        vxp::SetResourceFolders({folder_.Path()});
        liveBefore_ = vxp::LiveHandleCount(vxp::HandleKind::Module);
    }
    void TearDown() override {
        vxp::SetBuiltinModuleAvailable("msimg32.dll", true);
        vxp::ResetResourceFolders();
        EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::Module), liveBefore_);
    }

    static void WriteLibrary(const std::string& path, const std::string& text) {
        ASSERT_TRUE(vxp::WriteResourceFile(path, {vxp::StringEntry(50009, text)}));
    }

    vxtest::TempFolder folder_;
    size_t liveBefore_ = 0;
};

TEST_F(Modules, BuiltinModuleServesRegisteredEntriesAndCountsLoads) {
    vxp::RegisterBuiltinEntry("msimg32.dll", "GradientFill", reinterpret_cast<FARPROC>(&FakeGradientFill));
    EXPECT_FALSE(GetModuleHandle("msimg32.dll"));
    HMODULE first = LoadLibrary("MSIMG32.DLL");
    ASSERT_TRUE(first);
    EXPECT_GT(first.value, 32000u);
    EXPECT_EQ(LoadLibrary("msimg32"), first);
    EXPECT_EQ(GetModuleHandle("msimg32.dll"), first);

    FARPROC fill = GetProcAddress(first, "GradientFill");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill(), 42);
    EXPECT_EQ(GetProcAddress(first, "NoSuchEntry"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    EXPECT_EQ(GetProcAddress(first, MAKEINTRESOURCE(1)), nullptr);

    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_TRUE(GetModuleHandle("msimg32.dll"));
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_FALSE(GetModuleHandle("msimg32.dll"));
    EXPECT_FALSE(FreeLibrary(first));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(GetProcAddress(first, "GradientFill"), nullptr);
}

TEST_F(Modules, BuiltinModuleCanBeMadeAbsent) {
    UINT previous = SetErrorMode(SEM_NOOPENFILEERRORBOX);
    vxp::SetBuiltinModuleAvailable("msimg32.dll", false);
    EXPECT_FALSE(LoadLibrary("msimg32.dll"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    EXPECT_EQ(SetErrorMode(previous), static_cast<UINT>(SEM_NOOPENFILEERRORBOX));
}

TEST_F(Modules, ResourceLibraryIsFoundOnlyInTheResourceFolder) {
    vxtest::TempFolder elsewhere;
    WriteLibrary(elsewhere / "vx932b.dll", "planted");
    auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.Path());
    EXPECT_FALSE(LoadLibrary("vx932b.dll"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    for (std::string name : {elsewhere / "vx932b.dll", std::string("./vx932b.dll"), "../" + folder_.Path()})
        EXPECT_FALSE(LoadLibrary(name.c_str())) << name;
    // A relative folder would again mean the working directory.
    vxp::SetResourceFolders({".", ""});
    EXPECT_FALSE(LoadLibrary("vx932b.dll"));
    std::filesystem::current_path(cwd);

    vxp::SetResourceFolders({folder_.Path()});
    WriteLibrary(folder_ / "VX932B.DLL", "ours");
    HMODULE lib = LoadLibraryEx("vx932b.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(lib);
    char text[16];
    EXPECT_EQ(LoadString(lib, 50009, text, sizeof text), 4);
    EXPECT_STREQ(text, "ours");
    char path[MAX_PATH];
    EXPECT_EQ(GetModuleFileName(lib, path, MAX_PATH), (folder_ / "VX932B.DLL").size());
    EXPECT_TRUE(FreeLibrary(lib));
    EXPECT_EQ(LoadString(lib, 50009, text, sizeof text), 0);
}

TEST_F(Modules, ResourceLibraryCarriesTypedResources) {
    const std::vector<uint8_t> bits = {0x42, 0x4D, 0, 1};
    const std::vector<vxp::ResourceEntry> entries = {
        vxp::StringEntry(3, "three"),
        {vxp::MakeResourceKey(RT_BITMAP), vxp::MakeResourceKey(MAKEINTRESOURCE(130)), bits},
        {vxp::MakeResourceKey("CUSTOM"), vxp::MakeResourceKey("Named"), {7}},
    };
    ASSERT_TRUE(vxp::WriteResourceFile(folder_ / "vxres32b.dll", entries));
    HMODULE lib = LoadLibrary("vxres32b");
    ASSERT_TRUE(lib);
    HRSRC bitmap = FindResource(lib, MAKEINTRESOURCE(130), RT_BITMAP);
    ASSERT_TRUE(bitmap);
    ASSERT_EQ(SizeofResource(lib, bitmap), bits.size());
    EXPECT_EQ(std::memcmp(LockResource(LoadResource(lib, bitmap)), bits.data(), bits.size()), 0);
    HRSRC named = FindResource(lib, "named", "custom");
    ASSERT_TRUE(named);
    EXPECT_EQ(*static_cast<const uint8_t*>(LockResource(LoadResource(lib, named))), 7);
    // The string table is reached through LoadString only.
    EXPECT_FALSE(FindResource(lib, MAKEINTRESOURCE(3), RT_STRING));
    char text[8];
    EXPECT_EQ(LoadString(lib, 3, text, sizeof text), 5);
    size_t resources = vxp::LiveHandleCount(vxp::HandleKind::Resource);
    EXPECT_TRUE(FreeLibrary(lib));
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::Resource), resources - 2);
    EXPECT_EQ(LockResource(HGLOBAL(bitmap.value)), nullptr);
}

TEST_F(Modules, ResourcePathVariableTakesAbsoluteFoldersOnly) {
    vxtest::TempFolder second;
    setenv("VX_RESOURCE_PATH", ("relative::" + folder_.Path() + ":" + second.Path()).c_str(), 1);
    vxp::ResetResourceFolders();
    EXPECT_EQ(vxp::ResourceFolders(), (std::vector<std::string>{folder_.Path(), second.Path()}));
    WriteLibrary(second / "vx936b.dll", "second");
    HMODULE lib = LoadLibrary("vx936b.dll");
    EXPECT_TRUE(lib);
    FreeLibrary(lib);
    unsetenv("VX_RESOURCE_PATH");
    EXPECT_TRUE(vxp::ResourceFolders().empty());
    EXPECT_FALSE(LoadLibrary("vx936b.dll"));
}

TEST_F(Modules, MalformedResourceLibraryIsRefused) {
    std::vector<uint8_t> good = vxp::EncodeResourceFile({vxp::StringEntry(1, "abc")});
    for (size_t cut : {size_t(0), size_t(3), size_t(12), good.size() - 1}) {
        std::vector<uint8_t> bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(vxp::DecodeResourceFile(bytes)) << cut;
        std::ofstream(folder_ / "vxres32b.dll", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        EXPECT_FALSE(LoadLibrary("vxres32b.dll"));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_EXE_FORMAT));
    }
    good.push_back(0);
    EXPECT_FALSE(vxp::DecodeResourceFile(good));
}

TEST_F(Modules, ComponentModulesAndTheProcess) {
    HINSTANCE graphs = vxp::RegisterModule("vxgraphs.dll");
    ASSERT_TRUE(graphs);
    EXPECT_EQ(vxp::RegisterModule("VXGRAPHS.DLL"), graphs);
    EXPECT_EQ(GetModuleHandle("vxgraphs"), graphs);
    EXPECT_EQ(LoadLibrary("vxgraphs.dll"), graphs);
    EXPECT_TRUE(FreeLibrary(graphs));
    EXPECT_TRUE(FreeLibrary(graphs));
    EXPECT_EQ(GetModuleHandle("vxgraphs.dll"), graphs);

    HMODULE process = GetModuleHandle(nullptr);
    EXPECT_TRUE(process);
    EXPECT_NE(process, graphs);
    char path[MAX_PATH];
    DWORD length = GetModuleFileName(nullptr, path, MAX_PATH);
    EXPECT_GT(length, 0u);
    char cut[4];
    EXPECT_EQ(GetModuleFileName(nullptr, cut, sizeof cut), sizeof cut);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(std::string(cut), std::string(path, 3));
    liveBefore_ = vxp::LiveHandleCount(vxp::HandleKind::Module);
}

TEST_F(Modules, BadArguments) {
    EXPECT_FALSE(LoadLibrary(nullptr));
    EXPECT_FALSE(LoadLibrary(""));
    EXPECT_FALSE(LoadLibraryEx("msimg32.dll", HANDLE(1234567u), 0));
    EXPECT_FALSE(FreeLibrary(HMODULE()));
    EXPECT_EQ(GetProcAddress(HMODULE(99999999u), "GradientFill"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(GetModuleHandle("nothing.dll"));
}

}  // namespace
