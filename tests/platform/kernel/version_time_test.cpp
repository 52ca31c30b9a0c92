/*
 * Checks the version calls against each other and the clock calls against plausible ranges.
 * GetVersionEx fills the structure whose major and minor numbers GetVersion must then repeat in
 * packed form.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "platform/kernel/system_clock.h"
#include "vxplatform.h"

namespace {

TEST(Version, AnswersAsTheNtFamilyFiveOrLater) {
    OSVERSIONINFO info;
    // Filled with garbage so that a field the call leaves unwritten shows up; the size has to be
    // set after the fill.
    std::memset(&info, 0xCC, sizeof info);
    info.dwOSVersionInfoSize = sizeof info;
    ASSERT_TRUE(GetVersionEx(&info));
    EXPECT_EQ(info.dwPlatformId, static_cast<DWORD>(VER_PLATFORM_WIN32_NT));
    EXPECT_GE(info.dwMajorVersion, 5u);
    EXPECT_EQ(info.szCSDVersion[0], '\0');

    OSVERSIONINFOEX ex{};
    ex.dwOSVersionInfoSize = sizeof ex;
    EXPECT_TRUE(GetVersionEx(reinterpret_cast<LPOSVERSIONINFO>(&ex)));

    DWORD version = GetVersion();
    EXPECT_EQ(LOBYTE(version), info.dwMajorVersion);
    EXPECT_EQ(HIBYTE(LOWORD(version)), info.dwMinorVersion);
    EXPECT_EQ(version & 0x80000000u, 0u);

    // One byte less or more than the structure is refused, as is zero.
    for (DWORD size : {DWORD(0), DWORD(sizeof info - 1), DWORD(sizeof info + 1)}) {
        info.dwOSVersionInfoSize = size;
        EXPECT_FALSE(GetVersionEx(&info)) << size;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    }
    EXPECT_FALSE(GetVersionEx(nullptr));
}

TEST(Time, TickOverrideAndCalendarFields) {
    // The override holds until std::nullopt brings the running counter back.
    vxp::SetTickCountOverride(0xFFFFFFF0u);
    EXPECT_EQ(GetTickCount(), 0xFFFFFFF0u);
    vxp::SetTickCountOverride(std::nullopt);
    DWORD a = GetTickCount();
    Sleep(2);
    // Unsigned subtraction stays right across a wrap: from 0xFFFFFFFF to 1 is 2.
    EXPECT_GE(GetTickCount() - a, 2u);

    SYSTEMTIME utc{}, local{};
    GetSystemTime(&utc);
    GetLocalTime(&local);
    for (const SYSTEMTIME& t : {utc, local}) {
        EXPECT_GE(t.wYear, 2024);
        EXPECT_TRUE(t.wMonth >= 1 && t.wMonth <= 12);
        EXPECT_TRUE(t.wDay >= 1 && t.wDay <= 31);
        EXPECT_LE(t.wDayOfWeek, 6);
        EXPECT_LE(t.wHour, 23);
        EXPECT_LE(t.wMilliseconds, 999);
    }
    GetSystemTime(nullptr);
}

}  // namespace
