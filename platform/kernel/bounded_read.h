// Reading a whole file that comes from outside the program, with a ceiling:
// a special file (a device, a pipe) or one far larger than expected would
// otherwise read for ever or without limit.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace vxp {

// The bytes of a regular file of at most `limit` bytes; nothing for a
// missing, special, unreadable or larger file.
std::optional<std::string> ReadRegularFile(const std::string& path, size_t limit);

}  // namespace vxp
