#include "frame/nc_label_array.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "archive_util.h"
#include "frame/nc_string.h"

namespace {

using vx::testing::ArchiveFailure;
using vx::testing::LoadFromBytes;
using vx::testing::StoreToBytes;

std::vector<std::string> Labels(const NCLabelArray& list) {
    std::vector<std::string> labels;
    for (int i = 0; i < int(list.GetSize()); ++i) labels.emplace_back(list.GetAt(i).GetString());
    return labels;
}

// A list holding the labels, built in place (lists are not copied).
struct LabelList : NCLabelArray {
    LabelList(std::initializer_list<const char*> labels) {
        for (const char* label : labels) Add(label);
    }
};

std::string Export(const NCLabelArray& list) {
    std::string text(size_t(list.GetTextLength()), '\0');
    const int written = list.ExportText(text.data(), int(text.size()));
    EXPECT_EQ(written, list.GetTextLength());
    return text;
}

TEST(NCString, TrimTrailingBlanks) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"Title   ", "Title"}, {"a\t\r\n", "a"}, {"   ", ""}, {"", ""}, {"caf\xE9", "caf\xE9"}, {" in side ", " in side"},
    };
    for (const auto& c : cases) {
        const NCString text(c.in);
        EXPECT_STREQ(text.TrimTrailingBlanks().GetString(), c.out) << '"' << c.in << '"';
        EXPECT_STREQ(text.GetString(), c.in);
    }
}

TEST(NCLabelArray, GeneratedAndDefaultLabels) {
    LabelList points{"A", "B"};
    EXPECT_STREQ(points.GetLabel(3).GetString(), "4");
    EXPECT_STREQ(points.GetAt(3).GetString(), "");
    EXPECT_STREQ(points.GetLabel(-1).GetString(), "");
    EXPECT_STREQ(points.GetLabel(1).GetString(), "B");

    NCLabelArray subsets;
    subsets.m_strPrefix = "Subset ";
    // Each generated label is a value of its own.
    const CString fifth = subsets.GetLabel(4);
    const CString sixth = subsets.GetLabel(5);
    EXPECT_STREQ(fifth.GetString(), "Subset 5");
    EXPECT_STREQ(sixth.GetString(), "Subset 6");
    EXPECT_STREQ(subsets.GetLabel(2147483647).GetString(), "Subset 2147483648");
}

TEST(NCLabelArray, ExportCoversTheCountOverride) {
    NCLabelArray subsets;
    subsets.m_strPrefix = "Subset ";
    subsets.m_nCountOverride = 3;
    EXPECT_EQ(subsets.GetTextLength(), 27);
    EXPECT_EQ(Export(subsets), "Subset 1\tSubset 2\tSubset 3\t");
}

TEST(NCLabelArray, ExportsStayInsideTheDestination) {
    const LabelList list{"A", "B", "C"};
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(list.ExportRange(buffer, 3, 1, 2), 3);
    EXPECT_EQ(std::string(buffer, 5), "B\tC##");
    EXPECT_EQ(list.ExportRange(buffer, 8, 1, 2), 4);
    EXPECT_EQ(std::string(buffer, 4), "B\tC\t");
    EXPECT_EQ(list.ExportRange(buffer, 8, 0, 0), 0);
    EXPECT_EQ(list.ExportText(nullptr, 8), 0);
    EXPECT_EQ(list.ExportText(buffer, 2), 2);
}

TEST(NCLabelArray, ImportText) {
    const struct {
        const char* name;
        const char* text;
        int n;
        std::vector<std::string> expected;
    } cases[] = {
        {"extra_fields_ignored", "Jan\tFeb\tMar", 2, {"Jan", "Feb"}},
        {"empty_field_kept", "Jan\t\tFeb", 3, {"Jan", "", "Feb"}},
        {"short_text_cuts", "Jan\tFeb\t", 3, {"Jan", "Feb"}},
        {"empty_text", "", 3, {"", "", ""}},
        {"tabs_only", "\t", 3, {"", "", ""}},
        {"null_text", nullptr, 2, {"", ""}},
        {"leading_empty", "\tB", 2, {"", "B"}},
        {"zero_count", "Jan", 0, {}},
        {"negative_count_keeps", "Jan", -1, {"old"}},
    };
    for (const auto& c : cases) {
        LabelList list{"old"};
        list.ImportText(c.text, c.n);
        EXPECT_EQ(Labels(list), c.expected) << c.name;
    }
}

TEST(NCLabelArray, ExportThenImportKeepsEmptyLabels) {
    const LabelList source{"A", "", "C", ""};
    NCLabelArray copy;
    copy.ImportText(Export(source).c_str(), 4);
    EXPECT_EQ(Labels(copy), Labels(source));
}

TEST(NCLabelArray, ImportRange) {
    const struct {
        const char* name;
        const char* text;
        int start;
        int count;
        std::vector<std::string> expected;
    } cases[] = {
        {"grows_to_cover", "x\ty", 2, 2, {"a", "b", "x", "y"}},
        // A short text leaves the rest of the list alone.
        {"short_text_keeps_rest", "x", 0, 3, {"x", "b", "c"}},
        {"empty_field_blanks_label", "x\t\tz", 0, 3, {"x", "", "z"}},
        {"no_text_only_grows", nullptr, 3, 2, {"a", "b", "c", "", ""}},
        {"zero_count_only_grows", "x", 4, 0, {"a", "b", "c", ""}},
        {"negative_start_refused", "x", -1, 1, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        LabelList list{"a", "b", "c"};
        list.ImportRange(c.text, c.start, c.count);
        EXPECT_EQ(Labels(list), c.expected) << c.name;
    }
}

TEST(NCLabelArray, ScrollAppend) {
    const struct {
        const char* name;
        const char* text;
        int n;
        bool towardsStart;
        std::vector<std::string> expected;
    } cases[] = {
        {"oldest_out", "N", 1, true, {"B", "C", "N"}},
        {"newest_out", "N", 1, false, {"N", "A", "B"}},
        {"two", "N\tM", 2, true, {"C", "N", "M"}},
        {"all_refused", "N\tM\tO", 3, true, {"A", "B", "C"}},
        {"zero_refused", "N", 0, true, {"A", "B", "C"}},
        {"no_text", nullptr, 1, true, {"B", "C", ""}},
        {"short_text", "N", 2, false, {"N", "", "A"}},
    };
    for (const auto& c : cases) {
        LabelList list{"A", "B", "C"};
        list.ScrollAppend(c.text, c.n, c.towardsStart);
        EXPECT_EQ(Labels(list), c.expected) << c.name;
    }
}

TEST(NCLabelArray, StoredFormRoundTrip) {
    LabelList list{"One", "", "Three"};
    list.m_nCountOverride = 5;
    list.m_strPrefix = "Subset ";
    list.m_strDefault = "unused";
    const auto bytes = StoreToBytes([&](CArchive& ar) { list.Serialize(ar); });
    EXPECT_EQ(bytes, (vx::testing::Bytes{3, 0, 3, 'O', 'n', 'e', 0, 5, 'T', 'h', 'r', 'e', 'e', 5, 0, 0, 0,
                                         7, 'S', 'u', 'b', 's', 'e', 't', ' '}));
    NCLabelArray loaded;
    LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(Labels(loaded), Labels(list));
    EXPECT_EQ(loaded.m_nCountOverride, 5);
    EXPECT_STREQ(loaded.m_strPrefix.GetString(), "Subset ");
    EXPECT_STREQ(loaded.m_strDefault.GetString(), "");
}

TEST(NCLabelArray, MoreThan65535LabelsSurviveAStore) {
    NCLabelArray list;
    list.SetSize(70000);
    list.SetAt(69999, "last");
    const auto bytes = StoreToBytes([&](CArchive& ar) { list.Serialize(ar); });
    NCLabelArray loaded;
    LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetSize(), 70000);
    EXPECT_STREQ(loaded.GetAt(69999).GetString(), "last");
}

// What a list holds: its stored count and the labels that are not empty.
struct Holding {
    int size = 0;
    std::map<int, std::string> texts;
    std::string At(int i) const {
        const auto found = texts.find(i);
        return found == texts.end() ? std::string() : found->second;
    }
};

// The stored form of those labels as the framework's string array gives
// it, which the list always used: the array's form, the override, the prefix.
vx::testing::Bytes StoredFormOf(const Holding& holding, int countOverride, const CString& prefix) {
    CStringArray plain;
    plain.SetSize(holding.size);
    for (const auto& [i, text] : holding.texts) plain.SetAt(i, text.c_str());
    return StoreToBytes([&](CArchive& ar) {
        plain.Serialize(ar);
        ar << LONG(countOverride) << prefix;
    });
}

// Every label read every way, the text export and the stored form, as a
// list of stored strings answered them.
void ExpectHolds(NCLabelArray& list, const Holding& expected, const std::string& name) {
    SCOPED_TRACE(name);
    ASSERT_EQ(list.GetSize(), expected.size);
    // A range from before the last block's start to past the stored labels.
    const int rangeStart = std::max(expected.size - 300, 0);
    std::string scratch, exported, range;
    for (int i = -1; i <= expected.size + 1; ++i) {
        const bool stored = i >= 0 && i < expected.size;
        const std::string label = stored ? expected.At(i) : i < 0 ? "" : "P " + std::to_string(i + 1);
        ASSERT_EQ(list.GetAt(i).GetString(), stored ? label : "") << i;
        ASSERT_EQ(list.GetLabel(i).GetString(), label) << i;
        ASSERT_EQ(list.LabelText(i, scratch), label) << i;
        if (stored) exported += label + '\t';
        if (i >= rangeStart) range += label + '\t';
    }
    EXPECT_EQ(Export(list), exported);
    const int rangeCount = expected.size + 2 - rangeStart;
    EXPECT_EQ(list.TextLength(rangeStart, rangeCount), int(range.size()));
    std::string written(range.size(), '\0');
    EXPECT_EQ(list.ExportRange(written.data(), int(written.size()), rangeStart, rangeCount), int(range.size()));
    EXPECT_EQ(written, range);
    const auto bytes = StoreToBytes([&](CArchive& ar) { list.Serialize(ar); });
    EXPECT_EQ(bytes, StoredFormOf(expected, list.m_nCountOverride, list.m_strPrefix));
    NCLabelArray loaded;
    LoadFromBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    ASSERT_EQ(loaded.GetSize(), expected.size);
    for (int i = 0; i < expected.size; ++i) ASSERT_EQ(loaded.GetAt(i).GetString(), expected.At(i)) << "loaded " << i;
}

// A presized list (a Graph's point labels for many points) of labels never
// written, written here and there across the blocks the list keeps apart.
TEST(NCLabelArray, LabelsNeverWrittenReadAsStoredEmptyOnes) {
    using Steps = std::function<void(NCLabelArray&)>;
    const struct {
        const char* name;
        Steps steps;
        Holding expected;
    } cases[] = {
        {"presized", [](NCLabelArray& l) { l.SetSize(1000); }, {1000, {}}},
        {"written_in_the_middle_and_at_the_end",
         [](NCLabelArray& l) {
             l.SetSize(1000);
             l.SetAt(500, "mid");
             l.SetAt(999, "end");
             l.SetAt(256, "gone");
             l.SetAt(256, "");
             l.SetAt(1000, "outside");
             l.SetAt(-1, "outside");
         },
         {1000, {{500, "mid"}, {999, "end"}}}},
        {"cut_then_grown_again_reads_empty",
         [](NCLabelArray& l) {
             l.SetSize(1000);
             l.SetAt(299, "kept");
             l.SetAt(300, "cut");
             l.SetAt(700, "cut");
             l.SetSize(300);
             l.SetSize(-5);
             l.SetSize(1000);
         },
         {1000, {{299, "kept"}}}},
        {"grown_by_a_cell", [](NCLabelArray& l) { l.SetAtGrow(600, "g"); }, {601, {{600, "g"}}}},
        {"scrolled_towards_the_start",
         [](NCLabelArray& l) {
             l.SetSize(1000);
             l.SetAt(0, "first");
             l.SetAt(256, "b");
             l.SetAt(999, "last");
             l.ScrollAppend("N", 1, true);
         },
         {1000, {{255, "b"}, {998, "last"}, {999, "N"}}}},
        {"scrolled_towards_the_end_without_text",
         [](NCLabelArray& l) {
             l.SetSize(1000);
             l.SetAt(0, "first");
             l.SetAt(700, "out");
             l.SetAt(999, "out");
             l.ScrollAppend(nullptr, 300, false);
         },
         {1000, {{300, "first"}}}},
        {"scrolled_by_a_block_with_an_empty_field",
         [](NCLabelArray& l) {
             l.SetSize(1000);
             l.SetAt(511, "x");
             l.ScrollAppend("\tM", 256, true);
         },
         {1000, {{255, "x"}, {745, "M"}}}},
        {"range_in_the_middle",
         [](NCLabelArray& l) {
             l.SetSize(1000);
             l.ImportRange("x\ty", 700, 2);
         },
         {1000, {{700, "x"}, {701, "y"}}}},
        {"range_beyond", [](NCLabelArray& l) {
             l.SetSize(1000);
             l.ImportRange("x", 1200, 1);
         },
         {1201, {{1200, "x"}}}},
        {"text_replaces",
         [](NCLabelArray& l) {
             l.SetSize(1000);
             l.SetAt(5, "old");
             l.ImportText("a\t\tc", 500);
         },
         {3, {{0, "a"}, {2, "c"}}}},
        {"emptied_then_added",
         [](NCLabelArray& l) {
             l.SetSize(1000);
             l.SetAt(3, "x");
             l.RemoveAll();
             l.Add("y");
         },
         {1, {{0, "y"}}}},
        {"swapped_with_a_fresh_list",
         [](NCLabelArray& l) {
             l.SetSize(1000);
             NCLabelArray fresh;
             fresh.SetAtGrow(2, "z");
             l.SwapLabels(fresh);
         },
         {3, {{2, "z"}}}},
        {"past_the_16_bit_count",
         [](NCLabelArray& l) {
             l.SetSize(70000);
             l.SetAt(65535, "w");
         },
         {70000, {{65535, "w"}}}},
    };
    for (const auto& c : cases) {
        NCLabelArray list;
        list.m_strPrefix = "P ";
        c.steps(list);
        ExpectHolds(list, c.expected, c.name);
    }
}

// A load that fails leaves the labels as they were.
TEST(NCLabelArray, AFailedLoadKeepsTheLabels) {
    NCLabelArray source;
    source.SetAtGrow(3, "d");
    auto bytes = StoreToBytes([&](CArchive& ar) { source.Serialize(ar); });
    bytes.resize(4);
    NCLabelArray list;
    list.SetAtGrow(1, "b");
    EXPECT_EQ(ArchiveFailure([&] { LoadFromBytes(bytes, [&](CArchive& ar) { list.Serialize(ar); }); }),
              CArchiveException::endOfFile);
    EXPECT_EQ(Labels(list), (std::vector<std::string>{"", "b"}));
}

}  // namespace
