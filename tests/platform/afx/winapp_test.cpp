/*
 * Follows application objects from start to end in three settings: the program's own, started
 * before main, a local one driven by AppLifetime, and one inside a library loaded at run time.
 * Their steps are appended to log strings that the tests compare. The current application is
 * process-wide state: a newer object takes it over and gives it back when it goes, so tests end by
 * finding programApp again.
 */
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/afx/afx.h"
#include "platform/kernel/modules.h"

namespace {

class CRecordingApp : public CWinApp {
public:
    explicit CRecordingApp(LPCTSTR name = nullptr, std::string* log = nullptr) : CWinApp(name), log_(log) {}
    BOOL InitInstance() override
    {
        Note("init");
        return TRUE;
    }
    int ExitInstance() override
    {
        Note("exit");
        // The exit test matches the child process's stderr, so this text has to reach it.
        std::fputs("ExitInstance of the test program\n", stderr);
        return 0;
    }
    void Note(const char* what)
    {
        if (log_) *log_ += what + std::string(";");
    }

private:
    std::string* log_;
};

// The program's own application object, started as a module starts.
std::string programLog;
// programLog is defined first and therefore destroyed last, so ExitInstance can still append to it
// at process exit.
CRecordingApp programApp("AfxTests", &programLog);
AFX_MODULE_APP(programApp);

}  // namespace

TEST(WinApp, ModuleObjectStartedBeforeMain)
{
    EXPECT_EQ(programLog, "init;");
    EXPECT_EQ(AfxGetApp(), &programApp);
    EXPECT_STREQ(AfxGetAppName(), "AfxTests");
    EXPECT_TRUE(programApp.m_hInstance);
}

TEST(WinApp, ModuleObjectEndedAtProcessExit)
{
    EXPECT_EXIT(std::exit(0), ::testing::ExitedWithCode(0), "ExitInstance of the test program");
}

TEST(WinApp, LifetimeRunsInitThenExitAndNamesTheApp)
{
    std::string log;
    {
        CRecordingApp app(nullptr, &log);
        EXPECT_EQ(AfxGetApp(), &app);
        {
            // The constructor runs InitInstance and the destructor ExitInstance, hence the inner
            // block.
            vxp::afx::AppLifetime lifetime(app);
            EXPECT_TRUE(lifetime.Started());
            EXPECT_EQ(log, "init;");
            // Without a name of its own: the module's file name.
            ASSERT_NE(app.m_pszAppName, nullptr);
            EXPECT_STREQ(app.m_pszAppName, "platform_afx_tests");
        }
        EXPECT_EQ(log, "init;exit;");

        HINSTANCE process = AfxGetInstanceHandle();
        HINSTANCE module = vxp::RegisterModule("afxlifetime.dll");
        {
            vxp::afx::AppLifetime lifetime(app, module);
            EXPECT_EQ(app.m_hInstance, module);
            EXPECT_EQ(AfxGetInstanceHandle(), module);
        }
        EXPECT_EQ(AfxGetInstanceHandle(), process);
    }
    EXPECT_EQ(AfxGetApp(), &programApp);
}

namespace {
std::string moduleLog;
}

// The unmangled name and default visibility let the library bind to this function when it is
// loaded.
extern "C" __attribute__((visibility("default"))) void AfxTestModuleNote(const char* event)
{
    moduleLog += event + std::string(";");
}

TEST(WinApp, SharedLibraryStartsAndEndsItsAppAndClasses)
{
    // The library's static objects are constructed before dlopen returns, so the log is already
    // filled.
    void* module = dlopen(AFX_TEST_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    EXPECT_EQ(moduleLog, "init with class;");
    ASSERT_NE(AfxGetApp(), nullptr);
    EXPECT_STREQ(AfxGetApp()->m_pszAppName, "module");
    CObject* plugin = CRuntimeClass::CreateObject("CPlugin");
    ASSERT_NE(plugin, nullptr);
    EXPECT_STREQ(plugin->GetRuntimeClass()->m_lpszClassName, "CPlugin");
    // Must come before dlclose, because the object's destructor is code in the library.
    delete plugin;

    ASSERT_EQ(dlclose(module), 0);
    EXPECT_EQ(moduleLog, "init with class;exit;");
    EXPECT_EQ(CRuntimeClass::FromName("CPlugin"), nullptr);
    EXPECT_EQ(AfxGetApp(), &programApp);
}
