/*
 * Checks the framework's exception macros and exception classes, above all who frees an exception
 * object. Exceptions are thrown as pointers to heap objects, and the closing macro of a handler
 * frees the one it caught unless the handler deleted it or passed it on. A class that counts its
 * live instances makes both a leak and a double free visible. The last test covers message texts
 * and the mapping from system error codes to causes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/afx/afx.h"

namespace {

// Counts live instances, so a test sees every exception freed exactly once.
class CCountedException : public CException {
public:
    CCountedException() { ++live; }
    ~CCountedException() override { --live; }
    static inline int live = 0;
};

// Throws a pointer, so the object outlives the throw and whoever catches it has to free it.
[[noreturn]] void ThrowCounted() { throw new CCountedException; }

}  // namespace

TEST(TryCatch, HandlerFreesTheException)
{
    bool caught = false;
    TRY
    {
        ThrowCounted();
    }
    CATCH(CCountedException, e)
    {
        // The class declares no run-time class of its own, so the check is made against its base.
        caught = e->IsKindOf(RUNTIME_CLASS(CException));
        EXPECT_EQ(CCountedException::live, 1);
    }
    END_CATCH
    EXPECT_TRUE(caught);
    // The handler made no Delete call, so END_CATCH did the freeing.
    EXPECT_EQ(CCountedException::live, 0);
}

TEST(TryCatch, HandlersAreTriedInOrder)
{
    int cause = -1;
    bool wrongHandler = false;
    TRY
    {
        AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, "data.bin");
    }
    CATCH(CArchiveException, e)
    {
        wrongHandler = true;
    }
    AND_CATCH(CFileException, e)
    {
        // Copied out because e is gone once END_CATCH has run.
        cause = e->m_cause;
        EXPECT_EQ(e->m_lOsError, ERROR_DISK_FULL);
        EXPECT_STREQ(e->m_strFileName, "data.bin");
    }
    END_CATCH
    EXPECT_FALSE(wrongHandler);
    EXPECT_EQ(cause, CFileException::diskFull);
}

TEST(TryCatch, ThrowLastPassesTheSameObjectOn)
{
    CException* inner = nullptr;
    CException* outer = nullptr;
    TRY
    {
        TRY
        {
            ThrowCounted();
        }
        CATCH_ALL(e)
        {
            inner = e;
            // Throws the current object again, so the inner END_CATCH_ALL must leave it alive for
            // the outer handler.
            THROW_LAST();
        }
        END_CATCH_ALL
    }
    CATCH_ALL(e)
    {
        outer = e;
        EXPECT_EQ(CCountedException::live, 1);
    }
    END_CATCH_ALL
    EXPECT_EQ(inner, outer);
    // From here inner and outer are stale addresses, fit for comparing but not for dereferencing.
    EXPECT_EQ(CCountedException::live, 0);
}

TEST(TryCatch, DeleteOrRethrowInsideAHandlerIsNotFreedTwice)
{
    TRY
    {
        ThrowCounted();
    }
    CATCH(CCountedException, e)
    {
        // END_CATCH must notice this; a second free would take the count to -1.
        e->Delete();
    }
    END_CATCH
    EXPECT_EQ(CCountedException::live, 0);

    // A plain C++ handler catches the pointer here, so no macro frees it and the test calls Delete
    // itself.
    try {
        TRY
        {
            ThrowCounted();
        }
        CATCH(CException, e)
        {
            THROW(e);
        }
        END_CATCH
    } catch (CException* e) {
        EXPECT_EQ(CCountedException::live, 1);
        e->Delete();
    }
    EXPECT_EQ(CCountedException::live, 0);
}

TEST(TryCatch, BadAllocArrivesAsMemoryException)
{
    bool caught = false;
    TRY
    {
        throw std::bad_alloc();
    }
    // The standard exception is no CException, so the macros have to translate it before this
    // handler can match.
    CATCH(CMemoryException, e)
    {
        caught = true;
        e->Delete();  // the shared object stays
    }
    END_CATCH
    EXPECT_TRUE(caught);

    caught = false;
    TRY
    {
        AfxThrowMemoryException();
    }
    CATCH_ALL(e)
    {
        caught = e->IsKindOf(RUNTIME_CLASS(CMemoryException));
    }
    END_CATCH_ALL
    EXPECT_TRUE(caught);
}

TEST(Exceptions, ErrorMessagesAndCauses)
{
    struct Case {
        CException* e;
        const char* expected;
    } cases[] = {
        {new CMemoryException, "Out of memory."},
        {new CFileException(CFileException::fileNotFound, ERROR_FILE_NOT_FOUND, "a.txt"), "'a.txt' was not found."},
        {new CArchiveException(CArchiveException::endOfFile), "An unnamed file ends unexpectedly."},
        {new CNotSupportedException, "Unsupported operation was attempted."},
    };
    for (const Case& c : cases) {
        char text[64];
        UINT help = 99;
        EXPECT_TRUE(c.e->GetErrorMessage(text, sizeof text, &help));
        EXPECT_STREQ(text, c.expected);
        EXPECT_EQ(help, 0u);
        // Room for four characters and the terminator: "Out of memory." becomes "Out ", and the
        // call still succeeds.
        char cut[5];
        EXPECT_TRUE(c.e->GetErrorMessage(cut, sizeof cut));
        EXPECT_EQ(std::string(cut), std::string(c.expected).substr(0, 4));
        // These objects were never thrown, so no handler frees them.
        c.e->Delete();
    }

    struct Mapping {
        LONG osError;
        int cause;
    } mappings[] = {
        {ERROR_FILE_NOT_FOUND, CFileException::fileNotFound}, {ERROR_PATH_NOT_FOUND, CFileException::badPath},
        {ERROR_ACCESS_DENIED, CFileException::accessDenied},  {ERROR_INVALID_HANDLE, CFileException::invalidFile},
        {ERROR_DISK_FULL, CFileException::diskFull},          {ERROR_HANDLE_EOF, CFileException::endOfFile},
        {12345, CFileException::generic},
    };
    // A code without an entry of its own, such as 12345, has to end up as generic.
    for (const Mapping& m : mappings) EXPECT_EQ(CFileException::OsErrorToException(m.osError), m.cause);
}
