/*
 * Converts strings between Windows-1252 and UTF-8 through iconv, going on after each character it
 * cannot convert.
 */
#include "platform/display/x11_text.h"

#include <iconv.h>

#include <vector>

namespace vxp::display {
namespace {

// A character that cannot be converted becomes '?': one byte of it, and in
// UTF-8 the continuation bytes that follow.
std::string Convert(const std::string& text, const char* to, const char* from, bool fromUtf8) {
    iconv_t converter = iconv_open(to, from);
    // Without a converter the result is empty, just as for an empty text.
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::string();
    std::string out;
    // Room for the whole result at once: a Windows-1252 byte takes at most three bytes in UTF-8.
    std::vector<char> buffer(4 * text.size() + 16);
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    while (inLeft > 0) {
        char* next = buffer.data();
        size_t outLeft = buffer.size();
        size_t done = iconv(converter, &in, &inLeft, &next, &outLeft);
        out.append(buffer.data(), size_t(next - buffer.data()));
        // iconv stops at the start of the bad character, with what came before it already written.
        // An "a", a Chinese character of three bytes and a "b" become "a?b".
        if (done == size_t(-1) && inLeft > 0) {
            out.push_back('?');
            ++in;
            --inLeft;
            while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80 && fromUtf8) {
                ++in;
                --inLeft;
            }
        }
    }
    iconv_close(converter);
    return out;
}

}  // namespace

std::string Utf8FromAnsi(const std::string& text) { return Convert(text, "UTF-8", "WINDOWS-1252", false); }
std::string AnsiFromUtf8(const std::string& text) { return Convert(text, "WINDOWS-1252", "UTF-8", true); }

}  // namespace vxp::display
