#include "resources/string_table.h"

#include <algorithm>
#include <iterator>

namespace vx {
namespace {

struct StringEntry {
    unsigned id;
    const char* text;
};

// Kept sorted by id: lookups are a binary search.
constexpr StringEntry kBuiltInStrings[] = {
    {0, ""},
};

static_assert(std::is_sorted(std::begin(kBuiltInStrings), std::end(kBuiltInStrings),
                             [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; }));

}  // namespace

std::string LoadResourceText(unsigned id) {
    auto it = std::lower_bound(std::begin(kBuiltInStrings), std::end(kBuiltInStrings), id,
                               [](const StringEntry& e, unsigned key) { return e.id < key; });
    if (it == std::end(kBuiltInStrings) || it->id != id) return {};
    return it->text;
}

}  // namespace vx
