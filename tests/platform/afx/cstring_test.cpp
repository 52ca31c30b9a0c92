/*
 * Pins down the observable contract of CString through small, independent cases. Most build a
 * string, call one operation and compare the result as a C string, which relies on the implicit
 * conversion to a character pointer. Out-of-range and null arguments are tested beside the
 * ordinary ones, since they must give a defined result instead of an error. The resource case
 * alone changes shared state, the current resource module, and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/afx/afx.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/resources.h"

TEST(CString, Construction)
{
    EXPECT_STREQ(CString(), "");
    // The cast selects the pointer constructor, as a bare nullptr names no particular overload.
    EXPECT_STREQ(CString(static_cast<LPCTSTR>(nullptr)), "");
    EXPECT_STREQ(CString('x', 3), "xxx");
    EXPECT_STREQ(CString('x', -2), "");
    EXPECT_STREQ(CString("abcdef", 3), "abc");
    // The explicit length counts the embedded zero, so the string is not measured up to its first
    // terminator.
    CString withZero("a\0b", 3);
    EXPECT_EQ(withZero.GetLength(), 3);

    CString original("value");
    CString copy(original);
    // Writing to the copy must leave the original alone, even if an implementation lets the two
    // share a buffer until then.
    copy.SetAt(0, 'V');
    EXPECT_STREQ(original, "value");
    EXPECT_STREQ(copy, "Value");
}

TEST(CString, Extraction)
{
    const CString s("Hello, World");
    // Counts are clamped: negative gives an empty string, too large gives what is there. Mid(-4,
    // 5) starts at 0 and still returns five characters. SpanIncluding("leH") treats its argument
    // as a set and stops at the first 'o', hence "Hell".
    struct Case {
        CString got;
        const char* expected;
    } cases[] = {
        {s.Left(5), "Hello"},     {s.Left(-1), ""},           {s.Left(99), "Hello, World"},
        {s.Right(5), "World"},    {s.Right(99), "Hello, World"}, {s.Right(-3), ""},
        {s.Mid(7), "World"},      {s.Mid(7, 2), "Wo"},        {s.Mid(-4, 5), "Hello"},
        {s.Mid(20), ""},          {s.Mid(3, -1), ""},         {s.Mid(10, 99), "ld"},
        {s.SpanIncluding("leH"), "Hell"}, {s.SpanExcluding(",W"), "Hello"},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.got, c.expected);
}

TEST(CString, Search)
{
    const CString s("abcabc");
    EXPECT_EQ(s.Find('b'), 1);
    // The search starts at index 2, past the 'b' at 1, and the result still counts from the start
    // of the string.
    EXPECT_EQ(s.Find('b', 2), 4);
    EXPECT_EQ(s.Find('z'), -1);
    EXPECT_EQ(s.Find('a', 6), -1);
    EXPECT_EQ(s.Find('a', -1), -1);
    EXPECT_EQ(s.Find("ca"), 2);
    EXPECT_EQ(s.Find("bc", 2), 4);
    EXPECT_EQ(s.Find("bc", 7), -1);
    EXPECT_EQ(s.Find(static_cast<LPCTSTR>(nullptr)), -1);
    EXPECT_EQ(s.ReverseFind('a'), 3);
    EXPECT_EQ(s.ReverseFind('z'), -1);
    EXPECT_EQ(s.FindOneOf("xc"), 2);
}

TEST(CString, ElementAccessOutsideIsHarmless)
{
    CString s("ab");
    EXPECT_EQ(s[1], 'b');
    EXPECT_EQ(s[size_t{0}], 'a');
    EXPECT_EQ(s.GetAt(5), '\0');
    EXPECT_EQ(s.GetAt(-1), '\0');
    s.SetAt(2, 'x');
    s.SetAt(-1, 'x');
    EXPECT_STREQ(s, "ab");
}

TEST(CString, ComparisonAndConcatenation)
{
    CString a("apple");
    EXPECT_TRUE(a == "apple");
    EXPECT_TRUE("apple" == a);
    EXPECT_TRUE(a != CString("Apple"));
    EXPECT_TRUE(a < "banana");
    EXPECT_TRUE(CString("B") < a);  // byte order: upper case first
    EXPECT_LT(a.Compare("apples"), 0);
    EXPECT_EQ(a.CompareNoCase("APPLE"), 0);
    EXPECT_GT(a.CompareNoCase("APP"), 0);
    EXPECT_GT(a.Compare(nullptr), 0);

    CString joined = a + ", " + CString("pear") + '!';
    EXPECT_STREQ(joined, "apple, pear!");
    joined += nullptr;
    joined += 'x';
    EXPECT_STREQ(joined, "apple, pear!x");
    EXPECT_STREQ('<' + a, "<apple");
}

TEST(CString, CaseAndTrimming)
{
    CString s(" \tMixed Case \n");
    s.TrimRight();
    EXPECT_STREQ(s, " \tMixed Case");
    s.TrimLeft();
    EXPECT_STREQ(s, "Mixed Case");
    s.MakeUpper();
    EXPECT_STREQ(s, "MIXED CASE");
    s.MakeLower();
    EXPECT_STREQ(s, "mixed case");
    s.MakeReverse();
    EXPECT_STREQ(s, "esac dexim");

    CString t("xxabcxy");
    // The argument is a set of characters, not a suffix: 'y' and then 'x' go, and 'c' stops the
    // trimming.
    t.TrimRight("xy");
    t.TrimLeft('x');
    EXPECT_STREQ(t, "abc");
    CString blanks("   ");
    blanks.TrimRight();
    EXPECT_TRUE(blanks.IsEmpty());
}

TEST(CString, FormatHasNoLengthLimit)
{
    CString s;
    s.Format("%d-%s-%.2f", 42, "x", 1.5);
    EXPECT_STREQ(s, "42-x-1.50");
    std::string longText(5000, 'q');
    s.Format("[%s]", longText.c_str());
    // 5000 characters plus the two brackets.
    EXPECT_EQ(s.GetLength(), 5002);
    EXPECT_EQ(s[5001], ']');
    CString arg("abc");
    s.Format("%s", static_cast<LPCTSTR>(arg));
    EXPECT_STREQ(s, "abc");
}

TEST(CString, BufferAccess)
{
    CString s("abc");
    char* buffer = s.GetBuffer(10);
    std::strcpy(buffer, "longer text");
    s.ReleaseBuffer();
    EXPECT_STREQ(s, "longer text");

    buffer = s.GetBuffer(0);
    // The new terminator at index 2 matters because ReleaseBuffer without an argument measures the
    // text again.
    buffer[2] = '\0';
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 2);

    buffer = s.GetBufferSetLength(4);
    std::memcpy(buffer, "wxyz", 4);
    s.ReleaseBuffer(3);
    EXPECT_STREQ(s, "wxy");
}

TEST(CString, LoadsFromTheResourceModule)
{
    HINSTANCE module = vxp::RegisterModule("afxstrings.dll");
    std::string longText(700, 'L');
    const vxp::StringResource strings[] = {{101, "Hello resource"}, {102, longText.c_str()}, {103, "%d items"}};
    ASSERT_TRUE(vxp::RegisterStrings(module, strings));
    HINSTANCE previous = AfxGetResourceHandle();
    AfxSetResourceHandle(module);

    CString s;
    EXPECT_TRUE(s.LoadString(101));
    EXPECT_STREQ(s, "Hello resource");
    EXPECT_TRUE(s.LoadString(102));
    EXPECT_EQ(s.GetLength(), 700);
    // A failed load must empty the string, not leave the 700 characters of the previous one.
    EXPECT_FALSE(s.LoadString(999));
    EXPECT_TRUE(s.IsEmpty());
    // A small number in place of a pointer is taken as a resource ID, so this constructor loads
    // the string.
    EXPECT_STREQ(CString(MAKEINTRESOURCE(101)), "Hello resource");
    s.Format(103u, 5);
    EXPECT_STREQ(s, "5 items");

    AfxSetResourceHandle(previous);
}
