// The library's string resources: every user-facing and diagnostic text, by
// id, so that a resource library can replace them.
#pragma once

#include <string>

namespace vx {

// The text of string resource `id`: from the loaded resource library when it
// has one, else from the built-in table; empty when neither has it.
std::string LoadResourceText(unsigned id);

}  // namespace vx
