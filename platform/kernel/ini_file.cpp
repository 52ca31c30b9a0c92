/*
 * Turns INI text into sections of key and value pairs held in text order, then answers look-ups
 * from them by linear search. Parse does the cleaning and drops repeats, so Value, Sections and
 * Keys need no checks of their own. Read feeds it a file of bounded size. Parsing finds repeats
 * through FoldedName and look-up compares with SameName, so the two must fold letters alike.
 */
#include "ini_file.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <unordered_map>

#include "bounded_read.h"

namespace vxp {
namespace {

// Text of blanks only makes first the end and last the beginning, hence the comparison. Trimming
// also removes the '\r' that getline leaves from CRLF text.
std::string Trim(const std::string& text) {
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(text.begin(), text.end(), blank);
    auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

// Settings files are a few lines; anything larger is not one.
constexpr size_t kMaxSettingsFile = 1u << 20;

// Drops one outer pair only; a single '"' is too short and stays.
std::string Unquote(const std::string& value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

std::string FoldedName(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

bool SameName(const std::string& a, const std::string& b) {
    // The sizes must match first, since std::equal reads as far into b as a is long.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

IniFile IniFile::Parse(const std::string& text) {
    IniFile ini;
    std::istringstream in(text);
    std::string line;
    // Indexes by folded name, so that a file of many names parses in
    // n log n rather than n squared.
    std::unordered_map<std::string, size_t> sectionIndex;
    // Runs parallel to sections_: both grow together, and current indexes both.
    std::vector<std::set<std::string>> keysSeen;
    size_t current = 0;
    bool inSection = false;
    while (std::getline(in, line)) {
        std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == ';') continue;
        if (trimmed[0] == '[') {
            size_t close = trimmed.find(']');
            // Without a closing ']' the name is the rest of the line.
            std::string name = Trim(trimmed.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            // A section name met again leads back to the first one, so its later keys join that
            // section.
            auto [it, added] = sectionIndex.try_emplace(FoldedName(name), ini.sections_.size());
            if (added) {
                ini.sections_.push_back(Section{name, {}});
                keysSeen.emplace_back();
            }
            current = it->second;
            inSection = true;
            continue;
        }
        size_t equals = trimmed.find('=');
        if (!inSection || equals == std::string::npos) continue;
        std::string key = Trim(trimmed.substr(0, equals));
        // The first occurrence of a key wins, as the system reads it.
        if (!keysSeen[current].insert(FoldedName(key)).second) continue;
        // The value starts after the first '=', so "a=b=c" gives "b=c". Trimming comes before
        // unquoting, which keeps blanks inside the quotes.
        ini.sections_[current].entries.emplace_back(key, Unquote(Trim(trimmed.substr(equals + 1))));
    }
    return ini;
}

IniFile IniFile::Read(const std::string& path) {
    std::optional<std::string> text = ReadRegularFile(path, kMaxSettingsFile);
    return text ? Parse(*text) : IniFile();
}

const IniFile::Section* IniFile::Find(const std::string& section) const {
    auto it = std::find_if(sections_.begin(), sections_.end(),
                           [&](const Section& s) { return SameName(s.name, section); });
    return it == sections_.end() ? nullptr : &*it;
}

// The pointer leads into this object and must not outlive it. Null means no such key; a key with
// nothing after '=' gives an empty string.
const std::string* IniFile::Value(const std::string& section, const std::string& key) const {
    const Section* s = Find(section);
    if (!s) return nullptr;
    auto it = std::find_if(s->entries.begin(), s->entries.end(),
                           [&](const auto& entry) { return SameName(entry.first, key); });
    return it == s->entries.end() ? nullptr : &it->second;
}

std::vector<std::string> IniFile::Sections() const {
    std::vector<std::string> names;
    for (const Section& s : sections_) names.push_back(s.name);
    return names;
}

std::vector<std::string> IniFile::Keys(const std::string& section) const {
    std::vector<std::string> names;
    if (const Section* s = Find(section))
        for (const auto& entry : s->entries) names.push_back(entry.first);
    return names;
}

}  // namespace vxp
