// Reading INI text: "[section]" lines, "key=value" lines, ';' comments.
// Section and key names compare without regard to case; blanks around names
// and values are dropped, and a value in double quotes loses them.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace vxp {

class IniFile {
public:
    static IniFile Parse(const std::string& text);
    // Missing, unreadable, special (a device, a pipe) and oversized files
    // hold nothing.
    static IniFile Read(const std::string& path);

    const std::string* Value(const std::string& section, const std::string& key) const;
    // Names in the order of the text, as written there.
    std::vector<std::string> Sections() const;
    std::vector<std::string> Keys(const std::string& section) const;

private:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    const Section* Find(const std::string& section) const;

    std::vector<Section> sections_;
};

// Case-insensitive equality of names, as the profile compares them.
bool SameName(const std::string& a, const std::string& b);
// The one spelling of a name that SameName takes as equal to it, for
// look-up tables.
std::string FoldedName(std::string name);

}  // namespace vxp
