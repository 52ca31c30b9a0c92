/*
 * Holds the real source tree to its layer order, and tries the checker itself on small trees
 * written for the purpose. The real run takes the root from the environment and the layers from a
 * build macro, and reports one failure for a fault found. The fixture owns a temporary folder,
 * fills it through Write and compares the fault descriptions as text, so file, line and folders
 * are checked together.
 */
#include "layers/include_order.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using vx::testing::Describe;
using vx::testing::FindIncludeFaults;
using vx::testing::IncludeFault;
using vx::testing::ParseLayers;

std::vector<std::string> Descriptions(const std::vector<IncludeFault>& faults) {
    std::vector<std::string> texts;
    for (const IncludeFault& fault : faults) texts.push_back(Describe(fault));
    return texts;
}

TEST(IncludeOrder, TheSourcesIncludeOnlyTheirOwnLayerAndThoseBelow) {
    const char* source = std::getenv("VX_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const vx::testing::Layers layers = ParseLayers(VX_LAYERS);
    // Folders that do not exist are skipped by the checker, so a wrong root would find no faults
    // and pass; a known file rules that out.
    ASSERT_TRUE(fs::is_regular_file(fs::path(source) / "frame/rbase_ent.h"));
    for (const std::string& text : Descriptions(FindIncludeFaults(source, layers))) ADD_FAILURE() << text;
}

// A small tree of the same shape as the real one, one file per case.
class IncludeOrderTree : public ::testing::Test {
protected:
    IncludeOrderTree() {
        // The test's name and the process id keep runs at the same time apart; clearing the folder
        // removes what an earlier process with the same id may have left.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                (std::string("vxlayers-") + info->name() + "-" + std::to_string(::getpid()));
        fs::remove_all(root_);
    }
    ~IncludeOrderTree() override { fs::remove_all(root_); }

    void Write(const std::string& file, const std::string& text) {
        fs::create_directories((root_ / file).parent_path());
        std::ofstream(root_ / file) << "// a file\n" << text << "\n";
    }

    std::vector<std::string> FaultsOf(const std::string& file, const std::string& text) {
        // Only these headers exist beside the tested file, so names such as "base/b.h" are judged
        // by their spelling alone.
        Write("include/public.h", "");
        Write("include/public/detail.h", "");
        Write("mid/sibling.h", "");
        Write(file, text);
        return Descriptions(FindIncludeFaults(root_, layers_));
    }

    // Nested folders are listed apart from their parents, below them or above them, and left and
    // right share one layer.
    const vx::testing::Layers layers_ =
        ParseLayers("include base base/deep mid left,right top/kinds,top/other top");
    fs::path root_;
};

TEST_F(IncludeOrderTree, AnIncludeAgainstTheOrderIsNamedWithItsLineAndFolders) {
    struct Case {
        const char* file;
        const char* text;
        const char* fault;  // empty: allowed
    };
    const Case cases[] = {
        {"mid/a.cpp", "#include \"base/b.h\"", ""},
        {"mid/a.cpp", "#include \"mid/b.h\"", ""},
        {"mid/a.cpp", "#include \"public.h\"", ""},
        {"mid/a.cpp", "#include \"public/detail.h\"", ""},
        {"mid/a.cpp", "#include \"sibling.h\"", ""},
        {"left/a.cpp", "#include \"../mid/sibling.h\"", ""},
        {"mid/a.cpp", "#include \"../top/b.h\"", "mid/a.cpp:2: includes ../top/b.h, but its folder is in no layer"},
        {"mid/a.cpp", "// #include \"top/b.h\"", ""},
        {"top/a.cpp", "#include \"top/kinds/b.h\"", ""},
        {"base/deep/a.h", "#include \"base/b.h\"", ""},
        {"mid/a.cpp", "#include \"left/b.h\"", "mid/a.cpp:2: includes left/b.h, but mid is not above left"},
        {"mid/a.cpp", "  #  include \"top/b.h\"", "mid/a.cpp:2: includes top/b.h, but mid is not above top"},
        {"left/a.cpp", "#include \"right/b.h\"", "left/a.cpp:2: includes right/b.h, but left is not above right"},
        {"top/kinds/a.h", "#include \"top/b.h\"",
         "top/kinds/a.h:2: includes top/b.h, but top/kinds is not above top"},
        // A subfolder of no layer of its own is its folder's.
        {"base/extra/a.cpp", "#include \"base/deep/b.h\"",
         "base/extra/a.cpp:2: includes base/deep/b.h, but base is not above base/deep"},
        {"mid/a.cpp", "#include \"tools/b.h\"", "mid/a.cpp:2: includes tools/b.h, but its folder is in no layer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.text);
        // The file of the case before would otherwise be read again and add its fault to this one.
        fs::remove_all(root_);
        const std::vector<std::string> faults = FaultsOf(c.file, c.text);
        if (*c.fault) {
            EXPECT_EQ(faults, std::vector<std::string>{c.fault});
        } else {
            EXPECT_TRUE(faults.empty()) << faults.front();
        }
    }
}

TEST_F(IncludeOrderTree, FilesOutsideTheLayersAndOtherFilesAreNotRead) {
    // The first file lies in a folder of no layer, the second has an extension that is not a
    // source's; both hold an include that would be a fault in base.
    EXPECT_TRUE(FaultsOf("tools/a.cpp", "#include \"top/b.h\"").empty());
    EXPECT_TRUE(FaultsOf("base/notes.txt", "#include \"top/b.h\"").empty());
}

}  // namespace
