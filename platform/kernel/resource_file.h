// The file format of resource libraries ("vx932b.dll" and the like).  All
// numbers little-endian:
//
//   header   "VXRS" (4 bytes), version u16 = 1, reserved u16 = 0, count u32
//   entry    type key, name key, size u32, size bytes of data
//   key      form u8: 0 = number (u16 follows), 1 = text (u16 length and
//            that many bytes follow, no terminator)
//
// String table entries are type RT_STRING (6) keyed by the string's own id
// (not by blocks of 16 as the system's images are), their data the text
// without terminator, in the library's character set.  A file that ends
// early, runs on past its last entry or holds a bad key form is refused
// whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "vxplatform.h"

namespace vxp {

// A resource type or name: a number or a text.
using ResourceKey = std::variant<WORD, std::string>;

// MAKEINTRESOURCE values become numbers, "#123" texts too; other texts
// compare without regard to case, as the system's names do, so they are
// kept in upper case.
ResourceKey MakeResourceKey(LPCSTR typeOrName);
// The same for a text, as a resource library spells it.
ResourceKey TextResourceKey(std::string text);

struct ResourceEntry {
    ResourceKey type;
    ResourceKey name;
    std::vector<uint8_t> data;
};

// Byte form of a resource library holding `entries`.
VXPLATFORM_API std::vector<uint8_t> EncodeResourceFile(const std::vector<ResourceEntry>& entries);
// The entries of a resource library's bytes; nothing for a malformed file.
VXPLATFORM_API std::optional<std::vector<ResourceEntry>> DecodeResourceFile(const std::vector<uint8_t>& bytes);

// Writes a resource library file (tests and tools make them this way).
VXPLATFORM_API bool WriteResourceFile(const std::string& path, const std::vector<ResourceEntry>& entries);

// A string table entry in that form.
VXPLATFORM_API ResourceEntry StringEntry(UINT id, const std::string& text);

}  // namespace vxp
