/*
 * Runs the start-up and shutdown of the library through app.InitInstance and app.ExitInstance and
 * checks the global state they leave: the resource library in use, the window classes, the
 * regional settings and the two maps. The fixtures build on LibraryHost, which supplies app and
 * debugLines. Input such as resource files, profile values or a class name already taken has to be
 * in place before InitInstance, while the debug switch has to be set after it, because start-up
 * clears it. The LibraryLoad tests use the built shared library instead, in a child process whose
 * exit code is the verdict.
 */
#include "frame/chart_dll_app.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/handle_maps.h"
#include "platform/afx/wnd/wnd.h"
#include "library_host.h"
#include "resources/string_table.h"
#include "vxgraphs.h"

namespace {

using vx::testing::LibraryHost;

// In the order start-up is expected to prefer them. The index also selects the entry in kCharSets
// and the bit in the test parameter, so the three must stay in step.
const char* const kLibraries[] = {"vx932b.dll", "vx936b.dll", "vxres32b.dll"};

// The dllResourceCharSet expected for the library at the same index: vx936b.dll, index 1, gives
// 134. The last value equals the one expected with no library, so the handle checks tell those two
// cases apart.
const int kCharSets[] = {128, 134, 0};

// Each combination of the three libraries present, as a bit mask.
class ResourceChoiceTest : public LibraryHost, public ::testing::WithParamInterface<int> {
protected:
    bool Present(int i) const { return (GetParam() >> i) & 1; }
    // The first library present, or -1.
    int Chosen() const {
        // The lowest set bit wins: parameter 6 (binary 110) lacks the first library and gives 1,
        // parameter 0 gives -1.
        for (int i = 0; i < 3; ++i) {
            if (Present(i)) return i;
        }
        return -1;
    }
};

TEST_P(ResourceChoiceTest, FirstLibraryFoundServesTheResources) {
    for (int i = 0; i < 3; ++i) {
        // Each library carries its own name as text 50009, so the text loaded later shows which
        // one served it.
        if (Present(i)) WriteResourceLibrary(kLibraries[i], {{50009, std::string("from ") + kLibraries[i]}});
    }
    const int chosen = Chosen();
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(dllResourceCharSet, chosen < 0 ? 0 : kCharSets[chosen]);
    for (int i = 0; i < 3; ++i) {
        // Libraries that are present but not chosen must not stay loaded. With chosen at -1 no
        // index matches, so all three must be absent.
        EXPECT_EQ(bool(GetModuleHandle(kLibraries[i])), i == chosen) << kLibraries[i];
    }
    // Without a library the built-in table answers. The return is needed because chosen is -1 and
    // would index kLibraries out of range below.
    if (chosen < 0) {
        EXPECT_FALSE(dllResourceInstance);
        EXPECT_EQ(vx::LoadResourceText(50009), "VXGRAPHS.DLL Invalid object handle.\n");
        return;
    }
    EXPECT_EQ(dllResourceInstance, GetModuleHandle(kLibraries[chosen]));
    EXPECT_EQ(AfxGetResourceHandle(), dllResourceInstance);
    EXPECT_EQ(vx::LoadResourceText(50009), std::string("from ") + kLibraries[chosen]);
    // A text the library lacks still comes from the built-in table.
    EXPECT_EQ(vx::LoadResourceText(50027), "VXGRAPHS.DLL Forcing VXresetimage.\n");

    // Shutdown has to free the library and also point the resource handle back at the application,
    // or later lookups would use an unloaded module.
    app.ExitInstance();
    EXPECT_FALSE(GetModuleHandle(kLibraries[chosen]));
    EXPECT_FALSE(dllResourceInstance);
    EXPECT_EQ(AfxGetResourceHandle(), app.m_hInstance);
}

// Parameters 0 to 7 cover every subset of three libraries; present_5 (binary 101) has the first
// and the third.
INSTANTIATE_TEST_SUITE_P(Combinations, ResourceChoiceTest, ::testing::Range(0, 8),
                         [](const auto& info) { return "present_" + std::to_string(info.param); });

using StartUpTest = LibraryHost;

TEST_F(StartUpTest, GraphicsEntriesAreOptional) {
    vxp::SetBuiltinModuleAvailable("msimg32.dll", false);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_FALSE(dllMsimg32);
    EXPECT_EQ(dllGradientFill, nullptr);
    EXPECT_EQ(dllAlphaBlend, nullptr);
    app.ExitInstance();

    // The second start-up reuses the same app object, so this also checks that a shutdown leaves
    // it fit to start again.
    vxp::SetBuiltinModuleAvailable("msimg32.dll", true);
    ASSERT_TRUE(app.InitInstance());
    EXPECT_TRUE(dllMsimg32);
    app.ExitInstance();
    EXPECT_FALSE(dllMsimg32);
}

TEST_F(StartUpTest, RegistriesAndSwitchesStartEmpty) {
    EXPECT_STREQ(app.m_pszAppName, "vxgrap32.dll");
    // Switched on beforehand, so that finding them off afterwards proves InitInstance reset them.
    dllDebugOutput = TRUE;
    dllPartialState = TRUE;
    ASSERT_TRUE(app.InitInstance());
    EXPECT_FALSE(dllDebugOutput);
    EXPECT_FALSE(dllPartialState);
    ASSERT_NE(dllChartRegistry, nullptr);
    ASSERT_NE(dllHelpContextMap, nullptr);
    EXPECT_EQ(dllChartRegistry->GetCount(), 0);
}

TEST_F(StartUpTest, WindowClassesComeAndGo) {
    ASSERT_TRUE(app.InitInstance());
    for (const char* name : vx::kChartClassNames) {
        WNDCLASS wc{};
        // The assertion gives the null and zero checks below their meaning: after a failed lookup
        // the zeroed wc would pass them.
        ASSERT_TRUE(GetClassInfo(app.m_hInstance, name, &wc)) << name;
        EXPECT_EQ(wc.style, 0x2008u) << name;
        EXPECT_EQ(wc.lpfnWndProc, &AfxWndProc) << name;
        EXPECT_EQ(wc.hInstance, app.m_hInstance);
        EXPECT_FALSE(wc.hIcon);
        EXPECT_EQ(wc.lpszMenuName, nullptr);
        EXPECT_EQ(wc.cbClsExtra, 0);
        EXPECT_FALSE(wc.hCursor);
        EXPECT_FALSE(wc.hbrBackground);
        EXPECT_EQ(wc.cbWndExtra, 0);
    }
    app.ExitInstance();
    for (const char* name : vx::kChartClassNames) {
        WNDCLASS wc{};
        EXPECT_FALSE(GetClassInfo(app.m_hInstance, name, &wc)) << name;
    }
}

TEST_F(StartUpTest, AClassThatCannotBeRegisteredFailsTheStartUp) {
    // Takes one of the chart class names for the same instance; registering a name twice fails,
    // and that makes InitInstance fail.
    WNDCLASS taken{};
    taken.lpfnWndProc = DefWindowProc;
    taken.hInstance = app.m_hInstance;
    taken.lpszClassName = "VXPieClass";
    ASSERT_TRUE(RegisterClass(&taken));
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(dllChartRegistry, nullptr);
    EXPECT_EQ(dllHelpContextMap, nullptr);
    // The shutdown that follows a failed start-up copes with the missing maps
    // and takes back the classes registered before the failure.
    app.ExitInstance();
    WNDCLASS wc{};
    EXPECT_FALSE(GetClassInfo(app.m_hInstance, "VXGraphClass", &wc));
    EXPECT_TRUE(debugLines.empty());
    // This registration belongs to the test, so the test gives the name back itself.
    UnregisterClass("VXPieClass", app.m_hInstance);
}

struct RegionalCase {
    const char* key;
    const char* injected;  // null: not in the profile
    const char* expected;
};

// The cut cases show the room in each buffer: "abcd" keeps three characters, and "vormittags"
// loses its tenth.
TEST_F(StartUpTest, RegionalTextsAreInjectedDefaultedOrCut) {
    const RegionalCase cases[] = {
        {"sDecimal", ",,,", ",,,"},
        {"sThousand", "abcd", "abc"},
        {"sList", nullptr, ","},
        {"sTime", nullptr, ":"},
        {"sDate", "-", "-"},
        {"s1159", "vormittags", "vormittag"},
        {"s2359", nullptr, "pm"},
        {"sShortDate", nullptr, "M/d/yy"},
        {"sLongDate", nullptr, "dddd, MMMM dd, yyyy"},
    };
    // Rows with a null text leave the profile alone, so start-up has to fall back on its default.
    for (const RegionalCase& c : cases) {
        if (c.injected) vxp::SetProfileValue("intl", c.key, c.injected);
    }
    ASSERT_TRUE(app.InitInstance());
    // Matched to cases by index, not by key: a row added to one table needs its partner at the
    // same position in the other.
    const std::pair<const char*, const char*> read[] = {
        {"sDecimal", dllIntlDecimal}, {"sThousand", dllIntlThousand}, {"sList", dllIntlList},
        {"sTime", dllIntlTime},       {"sDate", dllIntlDate},         {"s1159", dllIntlAM},
        {"s2359", dllIntlPM},         {"sShortDate", dllIntlShortDate}, {"sLongDate", dllIntlLongDate},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_STREQ(read[i].second, cases[i].expected) << cases[i].key;
    }
}

TEST_F(StartUpTest, RegionalNumbersAreInjectedOrDefaulted) {
    vxp::SetProfileValue("intl", "iTime", "1");
    vxp::SetProfileValue("intl", "iDate", "2");
    ASSERT_TRUE(app.InitInstance());
    EXPECT_EQ(dllIntlTimeFormat, 1);
    EXPECT_EQ(dllIntlDateOrder, 2);
    // Nothing was injected for this one, so it checks the default.
    EXPECT_EQ(dllIntlTLZero, 0);
}

// A chart stand-in that counts its destruction.
struct LeftoverChart : CObject {
    // Keeps a reference to the caller's counter, which must outlive the chart.
    explicit LeftoverChart(int& deleted) : deleted_(deleted) {}
    ~LeftoverChart() override { ++deleted_; }
    int& deleted_;
};

TEST_F(StartUpTest, ShutdownDeletesChartsLeftRegistered) {
    ASSERT_TRUE(app.InitInstance());
    int deleted = 0;
    // The handles are mere keys without windows behind them. The charts come from new because
    // shutdown deletes them.
    dllChartRegistry->SetAt(HWND(0x10000), new LeftoverChart(deleted));
    dllChartRegistry->SetAt(HWND(1), new LeftoverChart(deleted));
    dllDebugOutput = TRUE;
    app.ExitInstance();
    EXPECT_EQ(deleted, 2);
    // Two charts were left, yet the message is expected once, not once per chart.
    EXPECT_EQ(debugLines, (std::vector<std::string>{"VXGRAPHS.DLL Objects not destoyed.  Deleting.\n"}));
    EXPECT_EQ(dllChartRegistry, nullptr);
    EXPECT_EQ(dllHelpContextMap, nullptr);
}

TEST_F(StartUpTest, CleanShutdownWritesNothing) {
    ASSERT_TRUE(app.InitInstance());
    dllDebugOutput = TRUE;
    app.ExitInstance();
    // A second shutdown finds the maps already gone and must neither fail nor write.
    app.ExitInstance();
    EXPECT_TRUE(debugLines.empty());
}

// The shared library as a host loads it: start-up at load, shutdown at
// unload, in a process of its own.
TEST(LibraryLoad, LoadsAndUnloadsCleanly) {
    // Looked up in the working directory of the test run; without the file the test is skipped,
    // not failed.
    const std::string path = std::filesystem::absolute("libvxgraphs.so").string();
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "libvxgraphs.so is not built";
    EXPECT_EXIT(
        {
            void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!library) {
                // _exit flushes no streams, but stderr is unbuffered, so the loader's message
                // still gets out.
                std::fprintf(stderr, "%s\n", dlerror());
                _exit(2);
            }
            if (!dlsym(library, "VXDebugOutput")) _exit(3);
            _exit(dlclose(library) == 0 ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");
}

// A host's life in a process of its own: a dozen charts made through the
// library as loaded at `path`, none destroyed, and the process ended.
[[noreturn]] void LeaveChartsAndExit(const std::string& path) {
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) _exit(2);
    // Window functions are taken from the loaded library, not from the test program, so that
    // windows and charts live in the library's own tables. Lookup by plain name needs them
    // exported with C linkage.
    const auto registerClass = reinterpret_cast<decltype(&RegisterClass)>(dlsym(library, "RegisterClass"));
    const auto createWindow = reinterpret_cast<decltype(&CreateWindowEx)>(dlsym(library, "CreateWindowEx"));
    const auto create = reinterpret_cast<decltype(&VXcreate)>(dlsym(library, "VXcreate"));
    if (!registerClass || !createWindow || !create) _exit(3);
    WNDCLASS host{};
    host.lpfnWndProc = reinterpret_cast<WNDPROC>(dlsym(library, "DefWindowProc"));
    host.lpszClassName = "LeftoverHost";
    registerClass(&host);
    const HWND parent =
        createWindow(0, "LeftoverHost", "host", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, HWND(), HMENU(), HINSTANCE(), nullptr);
    const RECT rect = {0, 0, 300, 200};
    // Even k makes a VXOT_GRAPH and odd k a VXOT_SGRAPH, six of each, with ids 1000 to 1011.
    for (int k = 0; k < 12; ++k)
        if (!create(k % 2 ? VXOT_SGRAPH : VXOT_GRAPH, WS_VISIBLE, &rect, parent, UINT(1000 + k))) _exit(4);
    // Unlike _exit, std::exit runs the static destructors and exit handlers, which is where the
    // leftover charts are deleted.
    std::exit(0);
}

// Charts the host never destroyed are deleted after the process's static
// destructors ran, and still find the windows, menus and DCs they let go.
TEST(LibraryLoad, ChartsLeftAtExitAreDeletedCleanly) {
    const std::string path = std::filesystem::absolute("libvxgraphs.so").string();
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "libvxgraphs.so is not built";
    EXPECT_EXIT(LeaveChartsAndExit(path), ::testing::ExitedWithCode(0), "");
}

}  // namespace
