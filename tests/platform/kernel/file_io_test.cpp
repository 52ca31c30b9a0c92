/*
 * Runs the file calls against real files in a temporary folder and checks their results, their
 * error codes and what is left on disk. Files are planted and read back through the C++ library,
 * so the expected contents do not depend on the calls under test. The fixture compares the number
 * of live file handles before and after each test, so a handle left open makes the test fail at
 * teardown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/kernel/handle_table.h"
#include "temp_folder.h"
#include "vxplatform.h"

namespace {

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.Path().empty());
        // The count is a baseline rather than an assumed zero, so handles already open elsewhere
        // in the process do not matter.
        liveBefore_ = vxp::LiveHandleCount(vxp::HandleKind::File);
    }
    void TearDown() override { EXPECT_EQ(vxp::LiveHandleCount(vxp::HandleKind::File), liveBefore_); }

    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a test opens it.
    void Plant(const std::string& name, const std::string& bytes) { std::ofstream(dir_ / name) << bytes; }
    // A missing file reads as an empty string, so a caller that cares about the difference has to
    // check existence as well. Binary mode keeps zero bytes and line ends as they are.
    std::string Contents(const std::string& name) {
        std::ifstream in(dir_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Share defaults to 0, which lets no other handle open the file meanwhile; tests that open a
    // file twice must pass a share mode.
    static HANDLE Open(const std::string& path, DWORD access, DWORD disposition, DWORD share = 0) {
        return CreateFile(path.c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    }

    vxtest::TempFolder dir_;
    size_t liveBefore_ = 0;
};

// One row gives a disposition, whether a file holding "old" is there beforehand, and the expected
// outcome.
struct DispositionCase {
    DWORD disposition;
    bool exists;
    bool opens;
    DWORD error;  // after the call
    const char* contentsAfter;  // null: no file
};

// The last error alone does not tell failure: CREATE_ALWAYS and OPEN_ALWAYS succeed on an existing
// file and still leave ERROR_ALREADY_EXISTS. The contents tell those two apart, since the first
// empties the file and the second keeps "old".
TEST_F(Files, CreationDispositionsAndTheirErrorCodes) {
    const DispositionCase cases[] = {
        {CREATE_NEW, false, true, ERROR_SUCCESS, ""},
        {CREATE_NEW, true, false, ERROR_FILE_EXISTS, "old"},
        {CREATE_ALWAYS, false, true, ERROR_SUCCESS, ""},
        {CREATE_ALWAYS, true, true, ERROR_ALREADY_EXISTS, ""},
        {OPEN_EXISTING, false, false, ERROR_FILE_NOT_FOUND, nullptr},
        {OPEN_EXISTING, true, true, ERROR_SUCCESS, "old"},
        {OPEN_ALWAYS, false, true, ERROR_SUCCESS, ""},
        {OPEN_ALWAYS, true, true, ERROR_ALREADY_EXISTS, "old"},
        {TRUNCATE_EXISTING, false, false, ERROR_FILE_NOT_FOUND, nullptr},
        {TRUNCATE_EXISTING, true, true, ERROR_SUCCESS, ""},
    };
    int n = 0;
    for (const DispositionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "disposition " << c.disposition << " exists " << c.exists);
        // A new name for each row keeps one row's file from deciding the next row's outcome.
        std::string name = "f" + std::to_string(n++);
        if (c.exists) Plant(name, "old");
        // A stale value shows that a plain success also sets the last error, to ERROR_SUCCESS.
        SetLastError(12345);
        HANDLE h = Open(dir_ / name, GENERIC_READ | GENERIC_WRITE, c.disposition);
        EXPECT_EQ(h != INVALID_HANDLE_VALUE, c.opens);
        EXPECT_EQ(GetLastError(), c.error);
        if (h != INVALID_HANDLE_VALUE) {
            EXPECT_TRUE(CloseHandle(h));
        }
        EXPECT_EQ(std::filesystem::exists(dir_ / name), c.contentsAfter != nullptr);
        if (c.contentsAfter) {
            EXPECT_EQ(Contents(name), c.contentsAfter);
        }
    }
}

// A missing folder gives ERROR_PATH_NOT_FOUND, unlike a missing file in a folder that exists.
// Dispositions 0 and 9 lie outside the defined values 1 to 5, and TRUNCATE_EXISTING is invalid
// without write access.
TEST_F(Files, BadNamesAndArguments) {
    struct Case {
        std::string path;
        DWORD access, disposition, error;
    } cases[] = {
        {dir_ / "missing/inner.bin", GENERIC_READ, OPEN_EXISTING, ERROR_PATH_NOT_FOUND},
        {dir_ / "missing/inner.bin", GENERIC_WRITE, CREATE_ALWAYS, ERROR_PATH_NOT_FOUND},
        {dir_.Path(), GENERIC_READ, OPEN_EXISTING, ERROR_ACCESS_DENIED},
        {dir_ / "x", GENERIC_READ, 0, ERROR_INVALID_PARAMETER},
        {dir_ / "x", GENERIC_READ, 9, ERROR_INVALID_PARAMETER},
        {dir_ / "x", GENERIC_READ, TRUNCATE_EXISTING, ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Open(c.path, c.access, c.disposition), INVALID_HANDLE_VALUE);
        EXPECT_EQ(GetLastError(), c.error);
    }
    EXPECT_EQ(CreateFile(nullptr, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
}

// Reads, writes and seeks share the handle's one position, so each step depends on those before
// it.
TEST_F(Files, ReadWriteSeekAndTruncate) {
    HANDLE h = Open(dir_ / "data", GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD done = 0;
    EXPECT_TRUE(WriteFile(h, "0123456789", 10, &done, nullptr));
    EXPECT_EQ(done, 10u);
    EXPECT_EQ(GetFileSize(h, nullptr), 10u);

    // From 2, reading three bytes moves the position to 5; one further is 6, and two before the
    // end of ten is 8.
    EXPECT_EQ(SetFilePointer(h, 2, nullptr, FILE_BEGIN), 2u);
    char buf[16] = {};
    EXPECT_TRUE(ReadFile(h, buf, 3, &done, nullptr));
    EXPECT_EQ(std::string(buf, done), "234");
    EXPECT_EQ(SetFilePointer(h, 1, nullptr, FILE_CURRENT), 6u);
    EXPECT_EQ(SetFilePointer(h, -2, nullptr, FILE_END), 8u);
    // Asks for 16 bytes with two left: a short read is a success, and done carries the real count.
    EXPECT_TRUE(ReadFile(h, buf, sizeof buf, &done, nullptr));
    EXPECT_EQ(std::string(buf, done), "89");
    // At the end a read succeeds with nothing.
    EXPECT_TRUE(ReadFile(h, buf, sizeof buf, &done, nullptr));
    EXPECT_EQ(done, 0u);

    // INVALID_SET_FILE_POINTER can also be the low half of a real position, so the last error is
    // what confirms a failure, and it is cleared first.
    SetLastError(0);
    EXPECT_EQ(SetFilePointer(h, -11, nullptr, FILE_END), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NEGATIVE_SEEK));
    // The refused seek would have landed at -1; the position stays at 10, where the last read
    // ended.
    EXPECT_EQ(SetFilePointer(h, 0, nullptr, FILE_CURRENT), 10u);

    EXPECT_EQ(SetFilePointer(h, 4, nullptr, FILE_BEGIN), 4u);
    // Cuts the file at the current position, 4, which leaves "0123".
    EXPECT_TRUE(SetEndOfFile(h));
    EXPECT_EQ(GetFileSize(h, nullptr), 4u);

    // Past the end, writing fills the gap with zeros.
    LONG high = 0;
    // The position may lie past the end. The write at 6 then makes the file seven bytes long, with
    // zeros at 4 and 5.
    EXPECT_EQ(SetFilePointer(h, 6, &high, FILE_BEGIN), 6u);
    EXPECT_EQ(high, 0);
    EXPECT_TRUE(WriteFile(h, "Z", 1, &done, nullptr));
    EXPECT_TRUE(FlushFileBuffers(h));
    EXPECT_TRUE(CloseHandle(h));
    // The length is given because the expected text holds zero bytes, where a plain C string would
    // stop.
    EXPECT_EQ(Contents("data"), std::string("0123\0\0Z", 7));
}

TEST_F(Files, PositionsBeyondFourGigabytesUseTheHighPart) {
    HANDLE h = Open(dir_ / "sparse", GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS);
    LONG high = 1;
    // High 1 and low 16 make position 4294967312. Nothing is written there, so the seek alone does
    // not grow the file.
    EXPECT_EQ(SetFilePointer(h, 16, &high, FILE_BEGIN), 16u);
    EXPECT_EQ(high, 1);
    // Without a high part the position must fit in 32 bits.
    EXPECT_EQ(SetFilePointer(h, 0, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
    EXPECT_TRUE(CloseHandle(h));
}

TEST_F(Files, AccessRightsAndBadHandles) {
    Plant("ro", "abc");
    HANDLE readOnly = Open(dir_ / "ro", GENERIC_READ, OPEN_EXISTING, FILE_SHARE_READ);
    ASSERT_NE(readOnly, INVALID_HANDLE_VALUE);
    // Starts at a value other than 0, so the check below shows that a failed write resets the
    // count.
    DWORD done = 7;
    EXPECT_FALSE(WriteFile(readOnly, "x", 1, &done, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(done, 0u);
    EXPECT_FALSE(SetEndOfFile(readOnly));
    char buf[4];
    EXPECT_FALSE(ReadFile(readOnly, nullptr, 1, &done, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

    // A live handle of another kind: file calls must check what a handle refers to and not just
    // whether it is in use.
    HGLOBAL notAFile = GlobalAlloc(GMEM_MOVEABLE, 1);
    for (HANDLE bad : {HANDLE(), INVALID_HANDLE_VALUE, HANDLE(notAFile)}) {
        SCOPED_TRACE(bad.value);
        EXPECT_FALSE(ReadFile(bad, buf, 1, &done, nullptr));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        EXPECT_FALSE(WriteFile(bad, buf, 1, &done, nullptr));
        EXPECT_EQ(SetFilePointer(bad, 0, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
        EXPECT_EQ(GetFileSize(bad, nullptr), INVALID_FILE_SIZE);
        EXPECT_FALSE(SetEndOfFile(bad));
        EXPECT_FALSE(CloseHandle(bad));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    }
    GlobalFree(notAFile);
    EXPECT_TRUE(CloseHandle(readOnly));
    // The first close ended the handle, so a second one must be refused.
    EXPECT_FALSE(CloseHandle(readOnly));
}

// An open succeeds only when its access is allowed by the handles already open on the file. Two
// readers that share reading can coexist; a writer is refused because neither of them shares
// writing, whatever the writer itself offers.
TEST_F(Files, ShareModesBetweenTheProcesssHandles) {
    Plant("shared", "abc");
    std::string path = dir_ / "shared";
    HANDLE reader = Open(path, GENERIC_READ, OPEN_EXISTING, FILE_SHARE_READ);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    HANDLE second = Open(path, GENERIC_READ, OPEN_EXISTING, FILE_SHARE_READ);
    EXPECT_NE(second, INVALID_HANDLE_VALUE);
    EXPECT_EQ(Open(path, GENERIC_WRITE, OPEN_EXISTING, FILE_SHARE_READ), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    // Truncation is refused before it happens.
    EXPECT_EQ(Open(path, GENERIC_WRITE, CREATE_ALWAYS, FILE_SHARE_READ | FILE_SHARE_WRITE), INVALID_HANDLE_VALUE);
    EXPECT_EQ(Contents("shared"), "abc");
    // The open readers did not share deletion, so the file can be removed only after both are
    // closed.
    EXPECT_FALSE(DeleteFile(path.c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
    CloseHandle(second);
    CloseHandle(reader);
    EXPECT_TRUE(DeleteFile(path.c_str()));
}

TEST_F(Files, DeleteAttributesAndTemporaryNames) {
    Plant("gone", "x");
    std::string gone = dir_ / "gone";
    EXPECT_EQ(GetFileAttributes(gone.c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL));
    EXPECT_EQ(GetFileAttributes(dir_.Path().c_str()), static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
    EXPECT_TRUE(DeleteFile(gone.c_str()));
    EXPECT_FALSE(DeleteFile(gone.c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(GetFileAttributes(gone.c_str()), INVALID_FILE_ATTRIBUTES);
    // DeleteFile does not remove folders; it reports ERROR_ACCESS_DENIED.
    EXPECT_FALSE(DeleteFile(dir_.Path().c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));

    char name[MAX_PATH];
    // With 0 as the number the call picks one and creates the file, using only the first three
    // letters of the prefix. Since that file now exists, the second call has to pick another
    // number.
    UINT first = GetTempFileName(dir_.Path().c_str(), "vxgraph", 0, name);
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(std::filesystem::exists(name));
    EXPECT_EQ(std::filesystem::path(name).filename().string().substr(0, 3), "vxg");
    char other[MAX_PATH];
    UINT second = GetTempFileName(dir_.Path().c_str(), "vxgraph", 0, other);
    EXPECT_NE(first, second);
    // A number other than 0 is used as given, written in hex: 0x1F makes ab1F.tmp, and no file is
    // created.
    EXPECT_EQ(GetTempFileName(dir_.Path().c_str(), "ab", 0x1F, other), 0x1Fu);
    EXPECT_EQ(std::string(other), dir_ / "ab1F.tmp");
    EXPECT_FALSE(std::filesystem::exists(other));

    char small[2];
    // A buffer that is too small returns the size needed with the terminator, while success
    // returns the length without it. For a path "/tmp/" that is 6 and 5, and the slash is at index
    // 4, needed - 2.
    DWORD needed = GetTempPath(sizeof small, small);
    char path[MAX_PATH];
    EXPECT_EQ(GetTempPath(sizeof path, path) + 1, needed);
    EXPECT_EQ(path[needed - 2], '/');
}

}  // namespace
