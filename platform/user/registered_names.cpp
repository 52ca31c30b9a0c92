/*
 * Numbers names by their position in one growing table: the first gets 0xC000, the second 0xC001.
 * Entries are never removed or reordered, so a number keeps its name.
 */
#include "platform/user/registered_names.h"

#include <strings.h>

#include <vector>

namespace vxp::user {
namespace {
constexpr UINT kFirstRegistered = 0xC000;
constexpr UINT kLastRegistered = 0xFFFF;

std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
}
}  // namespace

UINT RegisterName(LPCSTR name) {
    if (name == nullptr || name[0] == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    auto& names = Names();
    for (size_t i = 0; i < names.size(); ++i)
        if (strcasecmp(names[i].c_str(), name) == 0) return kFirstRegistered + static_cast<UINT>(i);
    // The range holds 0x4000 names; known names are still found when it is full.
    if (kFirstRegistered + names.size() > kLastRegistered) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    names.emplace_back(name);
    return kFirstRegistered + static_cast<UINT>(names.size() - 1);
}

const std::string* RegisteredName(UINT number) {
    if (number < kFirstRegistered || number - kFirstRegistered >= Names().size()) return nullptr;
    // Registering another name may move the table, so callers should not keep this pointer.
    return &Names()[number - kFirstRegistered];
}

}  // namespace vxp::user

UINT RegisterWindowMessage(LPCSTR name) { return vxp::user::RegisterName(name); }
