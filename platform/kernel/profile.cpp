// GetProfileString and GetProfileInt over the sources of profile.h.
#include "profile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "ini_file.h"
#include "locale_profile.h"

namespace vxp {
namespace {

struct InjectedValue {
    std::string section, key, value;
};

// Holds the injected values and the settings file name behind one mutex, and answers lookups from
// them. The file itself is not cached.
class ProfileSources {
public:
    static ProfileSources& Instance() {
        // Never destroyed: static destructors elsewhere (a framework application
        // object, a chart left at exit) may still call in.
        static ProfileSources& sources = *new ProfileSources;
        return sources;
    }

    // Replaces the value when section and key match under SameName, so a pair occurs at most once
    // in injected_.
    void Inject(const std::string& section, const std::string& key, const std::string& value) {
        std::lock_guard lock(mutex_);
        auto it = std::find_if(injected_.begin(), injected_.end(), [&](const InjectedValue& v) {
            return SameName(v.section, section) && SameName(v.key, key);
        });
        if (it != injected_.end())
            it->value = value;
        else
            injected_.push_back({section, key, value});
    }

    void Clear() {
        std::lock_guard lock(mutex_);
        injected_.clear();
    }

    void Clear(const std::string& section, const std::string& key) {
        std::lock_guard lock(mutex_);
        std::erase_if(injected_,
                      [&](const InjectedValue& v) { return SameName(v.section, section) && SameName(v.key, key); });
    }

    // nullopt hands the choice back to the environment variable, whereas an empty string overrides
    // it with no file.
    void SetFile(std::optional<std::string> path) {
        std::lock_guard lock(mutex_);
        settingsFile_ = path;
    }

    std::optional<std::string> Value(const std::string& section, const std::string& key) {
        std::lock_guard lock(mutex_);
        for (const InjectedValue& v : injected_)
            if (SameName(v.section, section) && SameName(v.key, key)) return v.value;
        // A named file ends the search: a key missing from it gives nullopt, and the locale is not
        // asked.
        if (std::optional<std::string> file = FileName()) {
            IniFile ini = IniFile::Read(*file);
            const std::string* value = ini.Value(section, key);
            // Copied, because the pointer leads into ini, which ends with this block.
            return value ? std::optional(*value) : std::nullopt;
        }
        return LocaleProfileValue(section, key);
    }

    // Keys of a section, or sections when `section` is null.
    std::vector<std::string> Names(const char* section) {
        std::lock_guard lock(mutex_);
        std::vector<std::string> names;
        std::set<std::string> seen;
        // Names that fold alike are listed once, in the spelling met first. Injected values are
        // added before those of the file and so decide both spelling and order.
        auto add = [&](const std::string& name) {
            if (seen.insert(FoldedName(name)).second) names.push_back(name);
        };
        for (const InjectedValue& v : injected_)
            if (!section || SameName(v.section, section)) add(section ? v.key : v.section);
        if (std::optional<std::string> file = FileName()) {
            IniFile ini = IniFile::Read(*file);
            for (const std::string& name : section ? ini.Keys(section) : ini.Sections()) add(name);
        }
        return names;
    }

private:
    // Reads settingsFile_, so the caller must hold mutex_. The environment is read at each call.
    std::optional<std::string> FileName() const {
        const char* fromEnvironment = std::getenv("VX_SETTINGS_FILE");
        std::string name = settingsFile_ ? *settingsFile_ : fromEnvironment ? fromEnvironment : "";
        return name.empty() ? std::nullopt : std::optional(name);
    }

    std::mutex mutex_;
    std::vector<InjectedValue> injected_;
    std::optional<std::string> settingsFile_;
};

// Copies as much as fits, terminated; the count copied.
DWORD CopyCut(const std::string& text, LPSTR buffer, DWORD size) {
    // Needs a size of at least 1, which GetProfileStringA checks; with 0 the subtraction would
    // wrap.
    size_t copied = std::min<size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), copied);
    buffer[copied] = '\0';
    return static_cast<DWORD>(copied);
}

// Names one after the other, each terminated, and a final terminator; when
// they do not fit, the list is cut and still ends in two terminators, and
// the result is size - 2.
DWORD CopyList(const std::vector<std::string>& names, LPSTR buffer, DWORD size) {
    std::string list;
    for (const std::string& name : names) list.append(name).push_back('\0');
    // Two terminators do not fit here, and size - 2 below would wrap.
    if (size < 2) {
        if (size == 1) buffer[0] = '\0';
        return 0;
    }
    // The names "a" and "bc" make 5 characters with their terminators, so a size of 6 holds them
    // and the result is 5. With a size of 5 the cut branch copies "a", its terminator and "b",
    // adds two terminators and returns 3.
    if (list.size() + 1 <= size) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        // An empty list has no name to supply the first of the two terminators, so it is written
        // here.
        if (list.empty()) buffer[1] = '\0';
        return static_cast<DWORD>(list.size());
    }
    std::memcpy(buffer, list.data(), size - 2);
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return size - 2;
}

// A null text becomes an empty string. Only spaces are dropped, not tabs.
std::string TrimTrailingBlanks(const char* text) {
    std::string s = text ? text : "";
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

void SetProfileValue(const std::string& section, const std::string& key, const std::string& value) {
    ProfileSources::Instance().Inject(section, key, value);
}
void ClearProfileValues() { ProfileSources::Instance().Clear(); }
void ClearProfileValue(const std::string& section, const std::string& key) {
    ProfileSources::Instance().Clear(section, key);
}
void SetSettingsFile(const std::string& path) { ProfileSources::Instance().SetFile(path); }
void ResetSettingsFile() { ProfileSources::Instance().SetFile(std::nullopt); }

}  // namespace vxp

DWORD GetProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString, DWORD nSize) {
    if (lpReturnedString == nullptr || nSize == 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    auto& sources = vxp::ProfileSources::Instance();
    // A null section lists the sections, even when a key is given; a null key alone lists the keys
    // of that section.
    if (lpAppName == nullptr || lpKeyName == nullptr)
        return vxp::CopyList(sources.Names(lpAppName), lpReturnedString, nSize);
    // A value that is present but empty is returned as such; the default serves only when no
    // source has the key.
    std::optional<std::string> value = sources.Value(lpAppName, lpKeyName);
    // The system drops trailing blanks of the default, not of a value.
    return vxp::CopyCut(value ? *value : vxp::TrimTrailingBlanks(lpDefault), lpReturnedString, nSize);
}

UINT GetProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault) {
    if (lpAppName == nullptr || lpKeyName == nullptr) return static_cast<UINT>(nDefault);
    std::optional<std::string> value = vxp::ProfileSources::Instance().Value(lpAppName, lpKeyName);
    if (!value) return static_cast<UINT>(nDefault);
    // Takes the leading decimal number: "12abc" gives 12. Text without one gives 0, not the
    // default, and a negative number wraps into UINT.
    return static_cast<UINT>(std::strtol(value->c_str(), nullptr, 10));
}
