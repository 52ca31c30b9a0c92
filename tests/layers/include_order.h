// The include order of the code's layers, read from its sources: a file
// includes headers of its own folder and of the layers below it only.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vx::testing {

// Bottom to top; the folders of one layer sit side by side.
using Layers = std::vector<std::vector<std::string>>;

// "a b,c d": layers apart by spaces, the folders of one layer by commas.
Layers ParseLayers(std::string_view text);

// An include that runs against the order: where it is, what it names, and
// the folders of the two files ("to" empty for a folder of no layer).
struct IncludeFault {
    std::string file;
    int line;
    std::string included;
    std::string from;
    std::string to;
};

// "frame/a.cpp:5: includes output/b.h, but frame is below output".
std::string Describe(const IncludeFault& fault);

// Every quoted include of the files under the layers' folders in root that
// runs against the order.  A subfolder that is no layer of its own belongs
// to the folder above it.  Names are looked for as the build does: beside
// the including file, in root/include (the public headers), in root.
std::vector<IncludeFault> FindIncludeFaults(const std::filesystem::path& root, const Layers& layers);

}  // namespace vx::testing
