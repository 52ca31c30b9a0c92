// Where GetProfileString and GetProfileInt find their values: injected
// values first (tests), then the settings file when one is named, else the
// process locale.
#pragma once

#include <string>

#include "vxplatform.h"

namespace vxp {

// For tests: a value that wins over every other source, until cleared.
VXPLATFORM_API void SetProfileValue(const std::string& section, const std::string& key, const std::string& value);
VXPLATFORM_API void ClearProfileValues();
// Drops one injected value, so the other sources answer again.
VXPLATFORM_API void ClearProfileValue(const std::string& section, const std::string& key);

// Names the settings file (an INI file: "[section]" lines, "key=value"
// lines, ';' comments), read at each call so that edits show.  Until this
// is called the name comes from VX_SETTINGS_FILE; an empty name means none,
// and the locale answers.  A named file that is missing holds no keys.
VXPLATFORM_API void SetSettingsFile(const std::string& path);
// Back to VX_SETTINGS_FILE.
VXPLATFORM_API void ResetSettingsFile();

}  // namespace vxp
