// File names for printed documents: a document name is outside text, so it
// becomes a name only once made safe, and an earlier file is never
// overwritten.
#pragma once

#include <optional>
#include <string>

namespace vxp::print {

// At most this many characters of the document name are kept.
inline constexpr size_t kMaxFileStem = 64;

// The document name (Windows-1252) as a UTF-8 file name stem: no path
// separators, no characters file systems refuse or shells misread, no
// control characters, no ".." and no leading or trailing dot or blank,
// at most kMaxFileStem characters; "Document" when nothing is left.
std::string SafeFileStem(const char* documentName);

// Creates "stem.pdf" in the folder, else "stem (2).pdf", "stem (3).pdf" ...,
// empty and exclusively, so that nothing is overwritten; its path, or none
// with errno set.
std::optional<std::string> CreateNumberedFile(const std::string& folder, const std::string& stem);

}  // namespace vxp::print
