/*
 * Exercises the Win32-style module and resource calls against built-in modules, registered
 * component modules and resource-only library files written to a temporary folder. The fixture
 * points the library search at that folder and afterwards compares the number of live module
 * handles with the one at the start, so a test has to free what it loads. The tests of malformed
 * files give the same bytes to the decoder directly and, through a file, to LoadLibrary. Search
 * folders and the availability of built-in modules outlive a test, which is why teardown puts them
 * back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/kernel/bounded_read.h"
#include "platform/kernel/handle_table.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/resource_file.h"
#include "platform/kernel/resources.h"
#include "temp_folder.h"
#include "vxplatform.h"

namespace {

// Returns a recognisable number, so that a call through the looked-up pointer shows it leads here.
INT_PTR WINAPI FakeGradientFill() { return 42; }

class Modules : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder_.Path().empty());
        vxp::SetResourceFolders({folder_.Path()});
        // A baseline rather than zero, because a module registered by an earlier test can still be
        // live.
        liveBefore_ = vxp::LiveHandleCount(vxp::HandleKind::Module);
    }
    void TearDown() override {
        // Done for all tests, so that the module switched off in BuiltinModuleCanBeMadeAbsent is
        // there again for the next one.
        vxp::SetBuiltinModuleAvailable("msimg32.dll", true);
        vxp::ResetResourceFolders();
        EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::Module), liveBefore_);
    }

    // Writes a library holding one string under id 50009, the id that the tests pass to
    // LoadString. A failed ASSERT in here ends this helper, not the test that called it.
    static void WriteLibrary(const std::string& path, const std::string& text) {
        ASSERT_TRUE(vxp::WriteResourceFile(path, {vxp::StringEntry(50009, text)}));
    }

    vxtest::TempFolder folder_;
    // What TearDown expects to find again. A test that leaves a module registered on purpose has
    // to take the count anew before it ends.
    size_t liveBefore_ = 0;
};

TEST_F(Modules, BuiltinModuleServesRegisteredEntriesAndCountsLoads) {
    vxp::RegisterBuiltinEntry("msimg32.dll", "GradientFill", reinterpret_cast<FARPROC>(&FakeGradientFill));
    // Registering an entry does not load its module; the name is found from the first LoadLibrary
    // on.
    EXPECT_FALSE(GetModuleHandle("msimg32.dll"));
    HMODULE first = LoadLibrary("MSIMG32.DLL");
    ASSERT_TRUE(first);
    EXPECT_GT(first.value, 32000u);
    // Upper case and a missing ".dll" lead to the same module. This second load returns the same
    // handle and adds to its count.
    EXPECT_EQ(LoadLibrary("msimg32"), first);
    EXPECT_EQ(GetModuleHandle("msimg32.dll"), first);

    FARPROC fill = GetProcAddress(first, "GradientFill");
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill(), 42);
    EXPECT_EQ(GetProcAddress(first, "NoSuchEntry"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
    // MAKEINTRESOURCE(1) is an ordinal in the place of a name pointer. It has to be recognised as
    // a number before anything reads it as text.
    EXPECT_EQ(GetProcAddress(first, MAKEINTRESOURCE(1)), nullptr);

    // Two loads take two frees: after the first the module is still found, after the second it is
    // gone, and the third is refused. The GetModuleHandle calls in between add nothing to the
    // count.
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_TRUE(GetModuleHandle("msimg32.dll"));
    EXPECT_TRUE(FreeLibrary(first));
    EXPECT_FALSE(GetModuleHandle("msimg32.dll"));
    EXPECT_FALSE(FreeLibrary(first));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    // The stale handle reaches no entry, although GradientFill is still registered for the module.
    EXPECT_EQ(GetProcAddress(first, "GradientFill"), nullptr);
}

TEST_F(Modules, BuiltinModuleCanBeMadeAbsent) {
    UINT previous = SetErrorMode(SEM_NOOPENFILEERRORBOX);
    vxp::SetBuiltinModuleAvailable("msimg32.dll", false);
    EXPECT_FALSE(LoadLibrary("msimg32.dll"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    // SetErrorMode returns the mode it replaces, so this call restores the old one and also shows
    // that the first call took effect.
    EXPECT_EQ(SetErrorMode(previous), static_cast<UINT>(SEM_NOOPENFILEERRORBOX));
}

TEST_F(Modules, ResourceLibraryIsFoundOnlyInTheResourceFolder) {
    vxtest::TempFolder elsewhere;
    // Puts a readable library of the wanted name into what becomes the working directory, so the
    // refusals below cannot come from a missing file.
    WriteLibrary(elsewhere / "vx932b.dll", "planted");
    auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.Path());
    EXPECT_FALSE(LoadLibrary("vx932b.dll"));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
    // Names with a path in them are refused, even the first two, which lead straight to the
    // existing library.
    for (std::string name : {elsewhere / "vx932b.dll", std::string("./vx932b.dll"), "../" + folder_.Path()})
        EXPECT_FALSE(LoadLibrary(name.c_str())) << name;
    // A relative folder would again mean the working directory.
    vxp::SetResourceFolders({".", ""});
    EXPECT_FALSE(LoadLibrary("vx932b.dll"));
    // The working directory belongs to the whole process, so it goes back before the rest of the
    // test and the tests after it.
    std::filesystem::current_path(cwd);

    vxp::SetResourceFolders({folder_.Path()});
    // Stored in upper case and asked for in lower case: the match with the names in the folder
    // ignores case, also where the file system does not.
    WriteLibrary(folder_ / "VX932B.DLL", "ours");
    HMODULE lib = LoadLibraryEx("vx932b.dll", nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(lib);
    char text[16];
    EXPECT_EQ(LoadString(lib, 50009, text, sizeof text), 4);
    EXPECT_STREQ(text, "ours");
    char path[MAX_PATH];
    // The result is the length of the full path without its terminator, as with LoadString above,
    // which counts 4 for "ours".
    EXPECT_EQ(GetModuleFileName(lib, path, MAX_PATH), (folder_ / "VX932B.DLL").size());
    EXPECT_TRUE(FreeLibrary(lib));
    // The handle died with FreeLibrary, so the string that was just readable now gives length 0.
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
    // The data contains a zero byte, so its length has to come from SizeofResource and not from a
    // terminator.
    ASSERT_EQ(SizeofResource(lib, bitmap), bits.size());
    EXPECT_EQ(std::memcmp(LockResource(LoadResource(lib, bitmap)), bits.data(), bits.size()), 0);
    // Text keys match in any case: stored as "CUSTOM" and "Named", asked for as "custom" and
    // "named".
    HRSRC named = FindResource(lib, "named", "custom");
    ASSERT_TRUE(named);
    EXPECT_EQ(*static_cast<const uint8_t*>(LockResource(LoadResource(lib, named))), 7);
    // The string table is reached through LoadString only.
    EXPECT_FALSE(FindResource(lib, MAKEINTRESOURCE(3), RT_STRING));
    char text[8];
    EXPECT_EQ(LoadString(lib, 3, text, sizeof text), 5);
    size_t resources = vxp::LiveHandleCount(vxp::HandleKind::Resource);
    EXPECT_TRUE(FreeLibrary(lib));
    // The bitmap and the named blob account for one live handle each. Freeing the library releases
    // both, without a call for either.
    EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::Resource), resources - 2);
    // The old value wrapped as an HGLOBAL has to lock to null, since the bytes it stood for went
    // with the library.
    EXPECT_EQ(LockResource(HGLOBAL(bitmap.value)), nullptr);
}

TEST_F(Modules, ResourcePathVariableTakesAbsoluteFoldersOnly) {
    vxtest::TempFolder second;
    // Split at the colons this gives "relative", an empty part and two absolute folders. The first
    // two parts are dropped and the others keep their order.
    setenv("VX_RESOURCE_PATH", ("relative::" + folder_.Path() + ":" + second.Path()).c_str(), 1);
    // Drops the folder that SetUp set, so that the variable is consulted.
    vxp::ResetResourceFolders();
    EXPECT_EQ(vxp::ResourceFolders(), (std::vector<std::string>{folder_.Path(), second.Path()}));
    WriteLibrary(second / "vx936b.dll", "second");
    HMODULE lib = LoadLibrary("vx936b.dll");
    EXPECT_TRUE(lib);
    FreeLibrary(lib);
    unsetenv("VX_RESOURCE_PATH");
    // No reset comes between unsetenv and this query, so the folders must follow the variable as
    // it stands now and not an earlier reading.
    EXPECT_TRUE(vxp::ResourceFolders().empty());
    EXPECT_FALSE(LoadLibrary("vx936b.dll"));
}

TEST_F(Modules, MalformedResourceLibraryIsRefused) {
    std::vector<uint8_t> good = vxp::EncodeResourceFile({vxp::StringEntry(1, "abc")});
    // The cuts leave an empty file, a piece of the header, the whole header with its one entry
    // missing, and an entry that lacks its last byte.
    for (size_t cut : {size_t(0), size_t(3), size_t(12), good.size() - 1}) {
        std::vector<uint8_t> bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_FALSE(vxp::DecodeResourceFile(bytes)) << cut;
        std::ofstream(folder_ / "vxres32b.dll", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        EXPECT_FALSE(LoadLibrary("vxres32b.dll"));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_EXE_FORMAT));
    }
    // One byte too many is refused like one too few: the last entry has to end exactly where the
    // file ends.
    good.push_back(0);
    EXPECT_FALSE(vxp::DecodeResourceFile(good));
}

// A library of two entries, a string and a text-keyed blob:
//   0 header (count at 8) | 12 string entry: type key 12, name key 15,
//   size 18, "abc" 22 | 25 blob entry: type key 25 (length 26), name key
//   34, size 42, data 46 | 48 end.
std::vector<uint8_t> TwoEntryLibrary() {
    return vxp::EncodeResourceFile({vxp::StringEntry(1, "abc"),
                                    {vxp::MakeResourceKey("CUSTOM"), vxp::MakeResourceKey("NAMED"), {7, 8}}});
}

// Overwrites width bytes from offset at, lowest byte first: 27 in four bytes becomes 1B 00 00 00.
// The width may be 4 at most, as a larger one would shift a 32-bit value by 32 or more. An offset
// outside the file throws through at().
void PutBytes(std::vector<uint8_t>& bytes, size_t at, uint32_t value, size_t width) {
    for (size_t i = 0; i < width; ++i) bytes.at(at + i) = static_cast<uint8_t>(value >> (8 * i));
}

TEST_F(Modules, HostileResourceLibrariesAreRefusedWhole) {
    const std::vector<uint8_t> good = TwoEntryLibrary();
    // The offsets in the cases hold for this exact layout, so a change in the encoding stops the
    // test here.
    ASSERT_EQ(good.size(), 48u);
    ASSERT_TRUE(vxp::DecodeResourceFile(good));
    // A case changes one field of the good file, so the refusal comes from that field. The
    // string's data starts at 22, which leaves 48 - 22 = 26 bytes, and a size of 27 is thus one
    // past the end. A size of 4 moves the next entry from 25 to 26, where the low byte of the text
    // length, 6, is read as a key form.
    struct Case {
        const char* what;
        size_t at;
        uint32_t value;
        size_t width;
    } cases[] = {
        {"magic", 0, 'W', 1},
        {"version 0", 4, 0, 2},
        {"version 2", 4, 2, 2},
        {"no entries, data runs on", 8, 0, 4},
        {"one entry, data runs on", 8, 1, 4},
        {"one entry more than held", 8, 3, 4},
        {"count huge", 8, 0xFFFFFFFF, 4},
        {"count negative", 8, 0x80000000, 4},
        {"type key form 2", 12, 2, 1},
        {"type key form 255", 12, 0xFF, 1},
        {"name key form 2", 15, 2, 1},
        {"size 0: the text reads as a key", 18, 0, 4},
        {"size runs into the next entry", 18, 4, 4},
        {"size past the end", 18, 27, 4},
        {"size huge", 18, 0xFFFFFFFF, 4},
        {"size negative", 18, 0x80000000, 4},
        {"text key empty: its text reads as a key", 26, 0, 2},
        {"text key past the end", 26, 0xFFFF, 2},
        {"last size one short", 42, 1, 4},
        {"last size one long", 42, 3, 4},
    };
    const size_t resourcesBefore = vxp::LiveHandleCount(vxp::HandleKind::Resource);
    auto expectRefused = [&](const std::vector<uint8_t>& bytes) {
        EXPECT_FALSE(vxp::DecodeResourceFile(bytes));
        // The temporary stream closes at the end of this statement, so the file is complete before
        // LoadLibrary opens it. Truncating matters because the cases reuse one file, and a shorter
        // one would otherwise keep the tail of the last.
        std::ofstream(folder_ / "vxres32b.dll", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        EXPECT_FALSE(LoadLibrary("vxres32b.dll"));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_BAD_EXE_FORMAT));
        // Nothing of a refused file is kept.
        EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::Resource), resourcesBefore);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = good;
        PutBytes(bytes, c.at, c.value, c.width);
        expectRefused(bytes);
    }
    // Tries each length from 0 to 47, so the file breaks off once inside or just before every
    // field.
    for (size_t cut = 0; cut < good.size(); ++cut) {
        SCOPED_TRACE(testing::Message() << "cut at " << cut);
        expectRefused(std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut)));
    }
}

TEST_F(Modules, ResourceLibraryEdgeFormsLoad) {
    // Names in any case, a "#number" name, an empty name and empty data.
    std::vector<uint8_t> bytes = vxp::EncodeResourceFile({
        {std::string("custom"), std::string("named"), {7}},
        {std::string("Custom"), std::string("#130"), {9}},
        {std::string("CUSTOM"), std::string(), {}},
        vxp::StringEntry(5, ""),
    });
    std::ofstream(folder_ / "vxres32b.dll", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    HMODULE lib = LoadLibrary("vxres32b.dll");
    ASSERT_TRUE(lib);
    HRSRC named = FindResource(lib, "Named", "CUSTOM");
    ASSERT_TRUE(named);
    EXPECT_EQ(*static_cast<const uint8_t*>(LockResource(LoadResource(lib, named))), 7);
    // A name stored as the text "#130" counts as the number 130, so the integer id finds it.
    HRSRC numbered = FindResource(lib, MAKEINTRESOURCE(130), "custom");
    ASSERT_TRUE(numbered);
    EXPECT_EQ(*static_cast<const uint8_t*>(LockResource(LoadResource(lib, numbered))), 9);
    HRSRC empty = FindResource(lib, "", "custom");
    ASSERT_TRUE(empty);
    EXPECT_EQ(SizeofResource(lib, empty), 0u);
    // An empty resource is there all the same: it locks to a pointer.
    EXPECT_NE(LockResource(LoadResource(lib, empty)), nullptr);
    // Filled beforehand, so that the empty text afterwards must have been written by LoadString.
    // Its result 0 alone would not tell an empty string from a missing one.
    char text[4] = "xyz";
    EXPECT_EQ(LoadString(lib, 5, text, sizeof text), 0);
    EXPECT_STREQ(text, "");
    EXPECT_TRUE(FreeLibrary(lib));
}

TEST_F(Modules, SpecialFilesAreNoResourceLibraries) {
    // A device would read for ever; it is not taken for a library.
    std::filesystem::create_symlink("/dev/zero", folder_ / "vxres32b.dll");
    EXPECT_FALSE(LoadLibrary("vxres32b.dll"));
    // Removes the link and not the device it points to, which frees the name for the directory.
    std::filesystem::remove(folder_ / "vxres32b.dll");
    std::filesystem::create_directory(folder_ / "vxres32b.dll");
    EXPECT_FALSE(LoadLibrary("vxres32b.dll"));
}

TEST_F(Modules, BoundedReadTakesOnlySmallRegularFiles) {
    std::ofstream(folder_ / "four") << "abcd";
    // The limit is inclusive, and a longer file is refused whole instead of being cut: four bytes
    // pass at 4 and give nothing at 3. /dev/null would read as empty, yet it gives no value,
    // because it is not a regular file.
    struct Case {
        std::string path;
        size_t limit;
        std::optional<std::string> expected;
    } cases[] = {
        {folder_ / "four", 4, "abcd"},
        {folder_ / "four", 3, std::nullopt},
        {folder_ / "missing", 4, std::nullopt},
        {folder_.Path(), 4, std::nullopt},
        {"/dev/zero", 4, std::nullopt},
        {"/dev/null", 4, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(vxp::ReadRegularFile(c.path, c.limit), c.expected) << c.path << " " << c.limit;
}

TEST_F(Modules, ComponentModulesAndTheProcess) {
    HINSTANCE graphs = vxp::RegisterModule("vxgraphs.dll");
    ASSERT_TRUE(graphs);
    EXPECT_EQ(vxp::RegisterModule("VXGRAPHS.DLL"), graphs);
    EXPECT_EQ(GetModuleHandle("vxgraphs"), graphs);
    EXPECT_EQ(LoadLibrary("vxgraphs.dll"), graphs);
    EXPECT_TRUE(FreeLibrary(graphs));
    // Two frees follow a single LoadLibrary and the module is still found afterwards: its
    // registration holds it.
    EXPECT_TRUE(FreeLibrary(graphs));
    EXPECT_EQ(GetModuleHandle("vxgraphs.dll"), graphs);

    // A null name stands for the running process, which has a module handle of its own.
    HMODULE process = GetModuleHandle(nullptr);
    EXPECT_TRUE(process);
    EXPECT_NE(process, graphs);
    char path[MAX_PATH];
    DWORD length = GetModuleFileName(nullptr, path, MAX_PATH);
    EXPECT_GT(length, 0u);
    char cut[4];
    // Four characters hold three of the path and the terminator. The result is then the buffer
    // size instead of the path's length, and the last error tells of the cut.
    EXPECT_EQ(GetModuleFileName(nullptr, cut, sizeof cut), sizeof cut);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(std::string(cut), std::string(path, 3));
    // The registered module stays, so the baseline is taken again; with the old one TearDown would
    // report it as left over.
    liveBefore_ = vxp::LiveHandleCount(vxp::HandleKind::Module);
}

TEST_F(Modules, BadArguments) {
    EXPECT_FALSE(LoadLibrary(nullptr));
    EXPECT_FALSE(LoadLibrary(""));
    // The file argument is reserved and has to be null; with a value in it even a module that is
    // available does not load.
    EXPECT_FALSE(LoadLibraryEx("msimg32.dll", HANDLE(1234567u), 0));
    EXPECT_FALSE(FreeLibrary(HMODULE()));
    EXPECT_EQ(GetProcAddress(HMODULE(99999999u), "GradientFill"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(GetModuleHandle("nothing.dll"));
}

}  // namespace
