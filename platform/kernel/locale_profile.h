// The "intl" profile keys that the process locale answers: number
// punctuation from LC_NUMERIC, time and date forms from LC_TIME.  The "C"
// and "POSIX" locales answer nothing, so callers keep their own (US)
// defaults there.
#pragma once

#include <optional>
#include <string>

namespace vxp {

std::optional<std::string> LocaleProfileValue(const std::string& section, const std::string& key);

// The same for given LC_TIME forms, for tests independent of installed
// locales: `dateFormat` and `timeFormat` as nl_langinfo(D_FMT) and
// nl_langinfo(T_FMT) give them.
std::optional<std::string> TimeProfileValue(const std::string& key, const std::string& dateFormat,
                                            const std::string& timeFormat);

}  // namespace vxp
