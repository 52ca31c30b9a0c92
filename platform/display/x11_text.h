// The platform's strings are Windows-1252; X speaks UTF-8.
#pragma once

#include <string>

namespace vxp::display {

std::string Utf8FromAnsi(const std::string& text);
// Characters Windows-1252 lacks become '?'.
std::string AnsiFromUtf8(const std::string& text);

}  // namespace vxp::display
