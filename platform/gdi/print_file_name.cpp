#include "platform/gdi/print_file_name.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>

#include "platform/gdi/font_charset.h"

namespace vxp::print {
namespace {

constexpr int kMaxNumber = 9999;
constexpr std::string_view kRefused = "/\\:*?\"<>|";

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(char(code));
    } else if (code < 0x800) {
        out.push_back(char(0xC0 | (code >> 6)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(char(0xE0 | (code >> 12)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (code >> 18)));
        out.push_back(char(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    }
}

bool Allowed(char32_t code) {
    if (code < 0x20 || code == 0x7F || (code >= 0x80 && code < 0xA0) || code == 0xFFFD) return false;
    return code >= 0x80 || kRefused.find(char(code)) == std::string_view::npos;
}

}  // namespace

std::string SafeFileStem(const char* documentName) {
    std::u32string kept;
    if (documentName) {
        for (const gdi::font::DecodedChar& c : gdi::font::DecodeText(documentName, std::strlen(documentName), 0)) {
            char32_t code = Allowed(c.code) ? c.code : U'_';
            // A run of dots becomes one: no "..".
            if (code == U'.' && !kept.empty() && kept.back() == U'.') continue;
            kept.push_back(code);
            if (kept.size() > kMaxFileStem * 2) break;
        }
    }
    auto edge = [](char32_t c) { return c == U'.' || c == U' '; };
    while (!kept.empty() && edge(kept.front())) kept.erase(kept.begin());
    if (kept.size() > kMaxFileStem) kept.resize(kMaxFileStem);
    while (!kept.empty() && edge(kept.back())) kept.pop_back();
    if (kept.empty()) return "Document";
    std::string stem;
    for (char32_t c : kept) AppendUtf8(stem, c);
    return stem;
}

std::optional<std::string> CreateNumberedFile(const std::string& folder, const std::string& stem) {
    std::string base = folder.empty() ? std::string(".") : folder;
    if (base.back() != '/') base.push_back('/');
    for (int number = 1; number <= kMaxNumber; ++number) {
        std::string path = base + stem + (number == 1 ? "" : " (" + std::to_string(number) + ")") + ".pdf";
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        if (errno != EEXIST) return std::nullopt;
    }
    errno = EEXIST;
    return std::nullopt;
}

}  // namespace vxp::print
