/*
 * Checks quoted includes against an ordered list of folder layers. The layer text is parsed into
 * lists of folders, and LayerOrder turns these into ranks, with 0 at the bottom. FindIncludeFaults
 * walks the listed folders that exist, gives a source file to its deepest listed folder, and
 * ReadIncludes resolves the names it quotes and records those the order forbids. Paths are kept
 * relative to the root with forward slashes, because folder names are compared as plain text.
 */
#include "layers/include_order.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

namespace vx::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPublicHeaders = "include";

bool IsSource(const fs::path& path) {
    static const std::vector<std::string> kExtensions = {".h", ".hpp", ".inc", ".c", ".cpp"};
    return std::find(kExtensions.begin(), kExtensions.end(), path.extension().string()) != kExtensions.end();
}

class LayerOrder {
public:
    // Folders of one layer share a rank; a folder listed twice keeps the later one.
    explicit LayerOrder(const Layers& layers) {
        for (size_t rank = 0; rank < layers.size(); ++rank) {
            for (const std::string& folder : layers[rank]) rank_[folder] = int(rank);
        }
    }

    // The deepest listed folder holding `folder` (generic form, relative).
    std::optional<std::string> LayerOf(std::string folder) const {
        // Cuts one folder off the end at a time: "base/extra" is not listed, so "base" answers. A
        // file at the top of the tree has an empty folder and so no layer.
        while (!folder.empty()) {
            if (rank_.count(folder)) return folder;
            const size_t slash = folder.rfind('/');
            folder = slash == std::string::npos ? std::string() : folder.substr(0, slash);
        }
        return std::nullopt;
    }

    bool MayInclude(const std::string& from, const std::string& to) const {
        // The rank must be strictly lower, so folders side by side in a layer may not include each
        // other. Both names must be listed ones, since at() throws for others.
        return from == to || rank_.at(to) < rank_.at(from);
    }

    std::vector<std::string> Folders() const {
        std::vector<std::string> folders;
        for (const auto& entry : rank_) folders.push_back(entry.first);
        return folders;
    }

private:
    std::map<std::string, int> rank_;
};

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// As the compiler finds it: beside the including file, else in the public
// headers' folder, else from the top of the tree.
std::string Resolve(const fs::path& root, const std::string& file, const std::string& included) {
    for (const fs::path& folder : {fs::path(FolderOf(file)), fs::path(kPublicHeaders)}) {
        if (fs::exists(root / folder / included)) return (folder / included).lexically_normal().generic_string();
    }
    // A name found nowhere is judged by its spelling and is not normalized, so "../top/b.h" stays
    // in a folder of no layer.
    return included;
}

void ReadIncludes(const fs::path& root, const std::string& file, const std::string& from, const LayerOrder& order,
                  std::vector<IncludeFault>& faults) {
    // Anchoring at the line's start passes over includes behind "//"; names in angle brackets
    // never match.
    static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::ifstream in(root / file);
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        std::smatch match;
        if (!std::regex_search(text, match, kInclude)) continue;
        const std::string included = match[1];
        const std::optional<std::string> to = order.LayerOf(FolderOf(Resolve(root, file, included)));
        if (!to || !order.MayInclude(from, *to)) faults.push_back({file, line, included, from, to.value_or("")});
    }
}

}  // namespace

Layers ParseLayers(std::string_view text) {
    Layers layers;
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        std::vector<std::string>& layer = layers.emplace_back();
        std::istringstream folders(word);
        for (std::string folder; std::getline(folders, folder, ',');) {
            // Empty names from doubled commas are dropped, but a word of commas alone still makes
            // a layer and takes a rank.
            if (!folder.empty()) layer.push_back(folder);
        }
    }
    return layers;
}

std::string Describe(const IncludeFault& fault) {
    std::string text = fault.file + ":" + std::to_string(fault.line) + ": includes " + fault.included + ", but ";
    if (fault.to.empty()) return text + "its folder is in no layer";
    return text + fault.from + " is not above " + fault.to;
}

std::vector<IncludeFault> FindIncludeFaults(const fs::path& root, const Layers& layers) {
    const LayerOrder order(layers);
    std::vector<IncludeFault> faults;
    for (const std::string& folder : order.Folders()) {
        // A layer may be listed before its folder exists.
        if (!fs::is_directory(root / folder)) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
            const std::string file = entry.path().lexically_relative(root).generic_string();
            // A file of a nested layer is read with that layer.
            if (order.LayerOf(FolderOf(file)) != folder) continue;
            ReadIncludes(root, file, folder, order, faults);
        }
    }
    return faults;
}

}  // namespace vx::testing
