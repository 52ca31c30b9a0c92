/*
 * Exercises CFile on real disk files, CArchive on top of it, and CMemFile, which offers the same
 * interface over memory. Disk tests share a fixture that gives each one a fresh temporary folder.
 * Failures are reported in two ways: Open returns FALSE and fills in an exception object, while
 * the constructor, Read, Write and Seek throw. FileCause turns the thrown kind into a plain number
 * that can be compared.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/afx/afx.h"

namespace {

class CFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must be a writable array, because mkdtemp replaces the X characters in place.
        char folder[] = "/tmp/afxfileXXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        path_ = folder_ + "/data.bin";
    }
    void TearDown() override
    {
        // The file has to go first, since rmdir refuses a folder that is not empty. A test that
        // creates other files here must remove them itself.
        unlink(path_.c_str());
        rmdir(folder_.c_str());
    }

    std::string folder_;
    std::string path_;
};

// Runs the action and returns the cause of the CFileException it throws, or -1 if it throws
// nothing. The cause is read before Delete frees the object; exceptions of other types pass
// through.
int FileCause(const std::function<void()>& action)
{
    try {
        action();
    } catch (CFileException* e) {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

}  // namespace

TEST_F(CFileTest, WriteSeekReadAndLength)
{
    CFile file;
    ASSERT_TRUE(file.Open(path_.c_str(), CFile::modeCreate | CFile::modeReadWrite | CFile::typeBinary));
    file.Write("0123456789", 10);
    EXPECT_EQ(file.GetLength(), 10u);
    EXPECT_EQ(file.GetPosition(), 10u);
    // Four back from the end of ten bytes is position 6, which leaves "6789" to read.
    EXPECT_EQ(file.Seek(-4, CFile::end), 6);
    char buffer[16] = {};
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 4u);  // fewer at the end
    EXPECT_STREQ(buffer, "6789");
    file.SeekToBegin();
    EXPECT_EQ(file.Read(buffer, 2), 2u);
    EXPECT_EQ(file.SeekToEnd(), 10u);
    file.SetLength(3);
    EXPECT_EQ(file.GetLength(), 3u);
    EXPECT_STREQ(file.GetFileName(), "data.bin");
    file.Close();
    EXPECT_EQ(file.m_hFile, CFile::hFileNull);

    // modeNoTruncate keeps the contents; plain modeCreate empties them.
    CFile again(path_.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeRead);
    EXPECT_EQ(again.GetLength(), 3u);
    again.Close();
    CFile emptied(path_.c_str(), CFile::modeCreate | CFile::modeWrite);
    EXPECT_EQ(emptied.GetLength(), 0u);
}

TEST_F(CFileTest, FailuresReportTheirCause)
{
    CFile file;
    CFileException error;
    std::string missing = folder_ + "/missing.bin";
    EXPECT_FALSE(file.Open(missing.c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_lOsError, ERROR_FILE_NOT_FOUND);
    EXPECT_STREQ(error.m_strFileName, missing.c_str());
    EXPECT_FALSE(file.Open(nullptr, CFile::modeRead, &error));

    EXPECT_EQ(FileCause([&] { CFile thrown(missing.c_str(), CFile::modeRead); }), CFileException::fileNotFound);
    char byte;
    // The failed Open calls left this object without a handle, so reading reports invalidFile.
    EXPECT_EQ(FileCause([&] { file.Read(&byte, 1); }), CFileException::invalidFile);
    EXPECT_EQ(FileCause([&] { file.Write("x", 1); }), CFileException::invalidFile);
}

TEST_F(CFileTest, AttachedHandleStaysOpen)
{
    HANDLE handle = CreateFile(path_.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(handle, INVALID_HANDLE_VALUE);
    {
        // Built from an existing handle, the object does not own it, and its destructor must leave
        // it open.
        CFile attached(handle);
        attached.Write("ab", 2);
    }
    EXPECT_EQ(GetFileSize(handle, nullptr), 2u);  // still usable after the CFile is gone
    EXPECT_TRUE(CloseHandle(handle));
}

TEST_F(CFileTest, ArchiveOverADiskFile)
{
    {
        CFile file(path_.c_str(), CFile::modeCreate | CFile::modeWrite);
        // Declared after the file and so destroyed before it, which lets the archive flush its
        // last bytes while the file is still open.
        CArchive ar(&file, CArchive::store, 16);  // a small buffer flushes often
        for (LONG i = 0; i < 100; ++i) ar << i;
        ar << CString("end");
    }
    CFile file(path_.c_str(), CFile::modeRead);
    // 100 values of 4 bytes, one length byte and the three characters of "end".
    EXPECT_EQ(file.GetLength(), 404u);
    CArchive ar(&file, CArchive::load, 16);
    LONG value = -1;
    for (LONG i = 0; i < 100; ++i) {
        ar >> value;
        ASSERT_EQ(value, i);
    }
    CString tail;
    ar >> tail;
    EXPECT_STREQ(tail, "end");
}

TEST(CMemFile, GrowsInStepsAndDetaches)
{
    CMemFile file(64);
    std::string text(100, 'm');
    file.Write(text.data(), 100);
    EXPECT_EQ(file.GetLength(), 100u);
    // Seeking past the end does not change the length; the write at 150 then makes it 151.
    file.Seek(150, CFile::begin);
    file.Write("z", 1);  // the gap reads as zeros
    EXPECT_EQ(file.GetLength(), 151u);
    file.SeekToBegin();
    char buffer[200];
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 151u);
    EXPECT_EQ(buffer[120], '\0');
    EXPECT_EQ(buffer[150], 'z');

    // Taken before Detach, which leaves the file empty with length 0.
    DWORD length = file.GetLength();
    BYTE* data = file.Detach();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(length, 151u);
    EXPECT_EQ(data[0], 'm');
    std::free(data);  // the caller's now
    EXPECT_EQ(file.GetLength(), 0u);
    file.Write("again", 5);
    EXPECT_EQ(file.GetLength(), 5u);
}

TEST(CMemFile, FixedBufferNeverGrows)
{
    BYTE buffer[4] = {1, 2, 3, 4};
    CMemFile file(buffer, sizeof buffer);
    EXPECT_EQ(file.GetLength(), 4u);
    BYTE b;
    file.Seek(3, CFile::begin);
    EXPECT_EQ(file.Read(&b, 1), 1u);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(file.Read(&b, 1), 0u);
    file.SeekToBegin();
    file.Write("xy", 2);
    EXPECT_EQ(buffer[0], 'x');
    bool raised = false;
    try {
        // The position is 2, so five more bytes would end at 7 in a buffer of 4.
        file.Write("12345", 5);
    } catch (CMemoryException* e) {
        raised = true;
        e->Delete();
    }
    EXPECT_TRUE(raised);
    EXPECT_EQ(FileCause([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);
    // 7 is not one of the seek origins, so even offset 0 is refused.
    EXPECT_EQ(FileCause([&] { file.Seek(0, 7); }), CFileException::badSeek);
}
