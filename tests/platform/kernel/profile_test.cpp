/*
 * Checks the Win32 profile calls GetProfileString and GetProfileInt over their sources: injected
 * values come before those of a settings file, and the caller's default answers last. The fixture
 * sets the settings file before each test and afterwards clears the injected values and resets the
 * file, since both outlive a test. Files are written to a temporary folder, among them ones that
 * are no text, oddly formed or very long. The last test goes without the fixture and checks
 * directly how date and time forms turn into profile keys.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/kernel/locale_profile.h"
#include "platform/kernel/profile.h"
#include "temp_folder.h"
#include "vxplatform.h"

namespace {

class Profile : public ::testing::Test {
protected:
    void SetUp() override { vxp::SetSettingsFile(""); }
    void TearDown() override {
        vxp::ClearProfileValues();
        vxp::ResetSettingsFile();
    }

    // Reads one value and checks that the returned length leaves out the terminator. A size below
    // 64 forces a cut, a larger one would overrun the buffer. Key lists and values with embedded
    // zeros need a direct call, as strlen stops at the first zero.
    static std::string Read(const char* section, const char* key, const char* fallback, DWORD size = 64) {
        char buffer[64];
        DWORD n = GetProfileString(section, key, fallback, buffer, size);
        EXPECT_EQ(n, std::strlen(buffer));
        return buffer;
    }

    vxtest::TempFolder folder_;
};

TEST_F(Profile, DefaultsAnswerInTheCLocale) {
    EXPECT_EQ(Read("intl", "sShortDate", "M/d/yy"), "M/d/yy");
    EXPECT_EQ(Read("intl", "sDecimal", "."), ".");
    // A null default counts as an empty one.
    EXPECT_EQ(Read("intl", "sThousand", nullptr), "");
    // Trailing blanks of a default go, as on the system.
    EXPECT_EQ(Read("intl", "sList", ",  "), ",");
    EXPECT_EQ(GetProfileInt("intl", "iDate", 0), 0u);
    EXPECT_EQ(GetProfileInt("intl", "iTime", 7), 7u);
}

TEST_F(Profile, InjectedValuesAndTruncation) {
    vxp::SetProfileValue("intl", "sDecimal", ",");
    // Section and key match in any case, as the lookup of "Intl" and "sLongDate" below shows.
    vxp::SetProfileValue("INTL", "SLONGDATE", "dddd d. MMMM yyyy");
    vxp::SetProfileValue("intl", "iTime", "1");
    vxp::SetProfileValue("intl", "iDate", "x2");
    vxp::SetProfileValue("intl", "sThousand", "abc");
    vxp::SetProfileValue("intl", "sTime", "abcd");
    EXPECT_EQ(Read("intl", "sDecimal", "."), ",");
    EXPECT_EQ(Read("Intl", "sLongDate", ""), "dddd d. MMMM yyyy");
    EXPECT_EQ(GetProfileInt("intl", "iTime", 0), 1u);
    // The key exists, so the default 5 is out of play; "x2" does not begin with a digit and reads
    // as 0.
    EXPECT_EQ(GetProfileInt("intl", "iDate", 5), 0u);
    // A three-character value arrives whole in a four-character buffer; a
    // four-character one is cut to three.
    EXPECT_EQ(Read("intl", "sThousand", ",", 4), "abc");
    EXPECT_EQ(Read("intl", "sTime", ":", 4), "abc");
    // A buffer of one has room for the terminator alone, which is still written. The 'x' is there
    // to show that.
    char one[1] = {'x'};
    EXPECT_EQ(GetProfileString("intl", "sTime", "", one, 1), 0u);
    EXPECT_EQ(one[0], '\0');
    EXPECT_EQ(GetProfileString("intl", "sTime", "", nullptr, 4), 0u);
}

TEST_F(Profile, SettingsFileReplacesTheLocale) {
    std::ofstream(folder_ / "settings.ini") << "; regional settings\n"
                                            << "[intl]\n"
                                            << "  sDate = . \n"
                                            << "s1159=\"vorm.\"\n"
                                            << "iTLZero=1\n"
                                            << "sDate=ignored\n"
                                            << "[windows]\n"
                                            << "device=PDF Printer,pdfdrv,PORT1:\n";
    vxp::SetSettingsFile(folder_ / "settings.ini");
    // The blanks around key and value are gone, and the later "sDate=ignored" does not replace the
    // first value.
    EXPECT_EQ(Read("intl", "sDate", "/"), ".");
    // A pair of quotes around a value is taken off.
    EXPECT_EQ(Read("intl", "s1159", "am"), "vorm.");
    EXPECT_EQ(GetProfileInt("intl", "iTLZero", 0), 1u);
    // The file does not have this key, so the caller's default answers.
    EXPECT_EQ(Read("intl", "sShortDate", "M/d/yy"), "M/d/yy");
    EXPECT_EQ(Read("windows", "device", ""), "PDF Printer,pdfdrv,PORT1:");
    EXPECT_EQ(Read("other", "device", "none"), "none");

    // Injected values still win.
    vxp::SetProfileValue("intl", "sDate", "-");
    EXPECT_EQ(Read("intl", "sDate", "/"), "-");

    // A null key lists the keys, each terminated, the list terminated again.
    char list[64];
    DWORD n = GetProfileString("intl", nullptr, "", list, sizeof list);
    // 6 + 6 + 8 = 20 characters with one terminator per key. The closing terminator is not counted
    // and stands at list[20]. The length is spelled out because a plain literal would end at its
    // first zero.
    EXPECT_EQ(std::string(list, n), std::string("sDate\0s1159\0iTLZero\0", 20));
    EXPECT_EQ(list[n], '\0');
    // Cut short, it still ends in two terminators.
    n = GetProfileString("intl", nullptr, "", list, 8);
    // Of 8 characters two are kept for the terminators, so 6 are reported: "sDate" and its own
    // terminator, with nothing of the second key.
    EXPECT_EQ(n, 6u);
    EXPECT_EQ(std::string(list, 8), std::string("sDate\0\0\0", 8));

    // Naming another file drops the keys of the one before, even if the new one does not exist.
    vxp::SetSettingsFile(folder_ / "missing.ini");
    EXPECT_EQ(Read("windows", "device", "none"), "none");
}

TEST_F(Profile, SettingsFileNamedByTheEnvironment) {
    std::ofstream(folder_ / "env.ini") << "[windows]\ndevice=Env Printer,drv,LPT1:\n";
    setenv("VX_SETTINGS_FILE", (folder_ / "env.ini").c_str(), 1);
    // Drops the file that SetUp set, so that the variable is consulted. After unsetenv the next
    // read already gives the default, without another reset.
    vxp::ResetSettingsFile();
    EXPECT_EQ(Read("windows", "device", ""), "Env Printer,drv,LPT1:");
    unsetenv("VX_SETTINGS_FILE");
    EXPECT_EQ(Read("windows", "device", "none"), "none");
}

// Whatever the file holds, reading it ends, and a file that cannot be a
// settings file holds no keys.
TEST_F(Profile, SettingsFilesThatAreNoTextHoldNothing) {
    std::filesystem::create_symlink("/dev/zero", folder_ / "zero.ini");
    // A plain open of a pipe for reading waits for a writer, and there is none here, so a reader
    // that did not check the kind of file would hang.
    ASSERT_EQ(mkfifo((folder_ / "pipe.ini").c_str(), 0600), 0);
    std::filesystem::create_directory(folder_ / "folder.ini");
    {
        std::ofstream big(folder_ / "big.ini");
        // A valid entry comes first and 2 MiB of ';' follow. The answer "none" thus shows that a
        // file too large is refused whole and not read up to some limit.
        big << "[windows]\ndevice=Big\n" << std::string(2u << 20, ';') << "\n";
    }
    for (const char* name : {"zero.ini", "pipe.ini", "folder.ini", "big.ini"}) {
        SCOPED_TRACE(name);
        vxp::SetSettingsFile(folder_ / name);
        EXPECT_EQ(Read("windows", "device", "none"), "none");
        char list[8];
        // Null for section and key asks for the section names. An empty list has the length 0 but
        // still gets both terminators.
        EXPECT_EQ(GetProfileString(nullptr, nullptr, "", list, sizeof list), 0u);
        EXPECT_EQ(std::string(list, 2), std::string("\0\0", 2));
    }
}

TEST_F(Profile, OddSettingsLines) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte inside "d=x\0y", where a plain literal would end.
    // "[unclosed" opens a section without its bracket, and "[ Unclosed ]" continues the same one,
    // blanks and case aside. "[]" and "=no key" make a section and a key with empty names.
    const std::string text = "key=before any section\r\n"
                             "[unclosed\r\n"
                             "a=1\r\n"
                             "[]\n"
                             "=no key\n"
                             "no equals sign\n"
                             "[ Unclosed ]\n"
                             "A=second\n"
                             "b = \"\n"
                             "c=\"\"\n"
                             "d=x\0y\n"
                             "[intl]"s;
    std::ofstream(folder_ / "odd.ini", std::ios::binary) << text;
    vxp::SetSettingsFile(folder_ / "odd.ini");
    struct Case {
        const char* section;
        const char* key;
        std::string expected;
    } cases[] = {
        {"unclosed", "a", "1"},        // the first of two spellings wins
        {"UNCLOSED", "b", "\""},       // one quote is no pair
        {"unclosed", "c", ""},
        {"unclosed", "d", std::string("x\0y", 3)},
        {"", "", "no key"},
        {"unclosed", "no equals sign", "none"},
        {"unclosed", "key", "none"},   // it came before any section
        {"intl", "a", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.section << "/" << c.key);
        char buffer[32];
        DWORD n = GetProfileString(c.section, c.key, "none", buffer, sizeof buffer);
        // Built with the returned length, because the value of "d" has a zero in the middle.
        EXPECT_EQ(std::string(buffer, n), c.expected);
    }
    char list[64];
    DWORD n = GetProfileString(nullptr, nullptr, "", list, sizeof list);
    // 9 + 1 + 5 = 15: the section with the empty name adds just its terminator. "intl" is listed
    // although it has no keys and no line end follows it.
    EXPECT_EQ(std::string(list, n), std::string("unclosed\0\0intl\0", 15));
}

// Many names: each is kept once, in the order of the file, the first
// spelling and value winning.
TEST_F(Profile, ManyNamesKeepTheirOrderAndFirstValues) {
    constexpr int kKeys = 20000;
    {
        std::ofstream out(folder_ / "many.ini");
        // The second round repeats all the names in upper case with the value 1, so reading "0"
        // and lower-case names shows that the first round won.
        for (int round = 0; round < 2; ++round) {
            out << (round ? "[MANY]\n" : "[many]\n");
            for (int i = 0; i < kKeys; ++i) out << (round ? "K" : "k") << i << "=" << round << "\n";
        }
    }
    vxp::SetSettingsFile(folder_ / "many.ini");
    EXPECT_EQ(Read("Many", "k0", ""), "0");
    EXPECT_EQ(Read("many", "K19999", ""), "0");
    // The longest name, "k19999", takes 7 characters with its terminator, so 20 per key leaves the
    // list uncut.
    std::vector<char> list(20 * kKeys);
    DWORD n = GetProfileString("many", nullptr, "", list.data(), DWORD(list.size()));
    std::string expected;
    for (int i = 0; i < kKeys; ++i) expected += "k" + std::to_string(i) + '\0';
    EXPECT_EQ(std::string(list.data(), n), expected);
    n = GetProfileString(nullptr, nullptr, "", list.data(), DWORD(list.size()));
    EXPECT_EQ(std::string(list.data(), n), std::string("many\0", 5));
}

// The locale's own forms as nl_langinfo gives them, mapped to the keys.
TEST(LocaleProfile, TimeAndDateFormsMapToTheKeys) {
    // A case asks for one key under a pair of forms. iDate tells the order: 0 month first, 1 day
    // first, 2 year first. "%%d" is an escaped percent sign and a plain d, so it comes out as the
    // text "%d" and not as a day. A lone "%" at the end is dropped, which makes "%d%" into "dd".
    // In "%H:" no field follows the colon, so there is no separator to report.
    struct Case {
        const char* dateFormat;
        const char* timeFormat;
        const char* key;
        const char* expected;  // null: not mapped
    } cases[] = {
        {"%d.%m.%Y", "%T", "sDate", "."},
        {"%d.%m.%Y", "%T", "sShortDate", "dd.MM.yyyy"},
        {"%d.%m.%Y", "%T", "iDate", "1"},
        {"%d.%m.%Y", "%T", "sTime", ":"},
        {"%d.%m.%Y", "%T", "iTime", "1"},
        {"%d.%m.%Y", "%T", "iTLZero", "1"},
        {"%m/%d/%Y", "%I:%M:%S %p", "iDate", "0"},
        {"%m/%d/%Y", "%I:%M:%S %p", "iTime", "0"},
        {"%F", "%l.%M", "iDate", "2"},
        {"%F", "%l.%M", "sShortDate", "yyyy-MM-dd"},
        {"%F", "%l.%M", "sTime", "."},
        {"%F", "%l.%M", "iTLZero", "0"},
        {"%e/%b/%y", "%k:%M", "sShortDate", "d/MMM/yy"},
        {"%Y", "%H", "sDate", nullptr},
        {"%Y", "%H", "sTime", nullptr},
        {"%Y", "%H", "iDate", nullptr},
        {"%Y", "%H", "sList", nullptr},
        // Forms cut short or holding only escapes.
        {"%", "%", "sShortDate", nullptr},
        {"%", "%", "iTime", nullptr},
        {"%E", "%O", "sDate", nullptr},
        {"%%d", "%H%%", "sShortDate", "%d"},
        {"%%d", "%H%%", "iTime", "1"},
        {"%d%", "%H:", "sShortDate", "dd"},
        {"%d%", "%H:", "sTime", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dateFormat << " " << c.timeFormat << " " << c.key);
        std::optional<std::string> value = vxp::TimeProfileValue(c.key, c.dateFormat, c.timeFormat);
        // Fatal, so the first case that is mapped when it should not be, or the reverse, ends the
        // test.
        ASSERT_EQ(value.has_value(), c.expected != nullptr);
        if (value) {
            EXPECT_EQ(*value, c.expected);
        }
    }
    // In the C locale, in which a program starts, the locale supplies no date form, which lets the
    // callers' defaults through in the first test.
    EXPECT_FALSE(vxp::LocaleProfileValue("intl", "sShortDate"));
    EXPECT_FALSE(vxp::LocaleProfileValue("windows", "device"));
}

}  // namespace
