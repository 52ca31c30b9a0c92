#include "platform/gdi/font_charset.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <map>
#include <memory>
#include <mutex>

namespace vxp::gdi::font {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// iconv names of the character sets; DEFAULT_CHARSET and unknown sets read
// as Windows-1252, the system's ANSI code page here.
const char* IconvName(int charSet) {
    switch (charSet) {
    case SHIFTJIS_CHARSET: return "CP932";
    case HANGUL_CHARSET: return "CP949";
    case JOHAB_CHARSET: return "JOHAB";
    case GB2312_CHARSET: return "CP936";
    case CHINESEBIG5_CHARSET: return "CP950";
    case GREEK_CHARSET: return "CP1253";
    case TURKISH_CHARSET: return "CP1254";
    case VIETNAMESE_CHARSET: return "CP1258";
    case HEBREW_CHARSET: return "CP1255";
    case ARABIC_CHARSET: return "CP1256";
    case BALTIC_CHARSET: return "CP1257";
    case RUSSIAN_CHARSET: return "CP1251";
    case THAI_CHARSET: return "CP874";
    case EASTEUROPE_CHARSET: return "CP1250";
    case OEM_CHARSET: return "CP437";
    case MAC_CHARSET: return "MACINTOSH";
    default: return "CP1252";
    }
}

bool IsDoubleByteSet(int charSet) {
    return charSet == SHIFTJIS_CHARSET || charSet == HANGUL_CHARSET || charSet == JOHAB_CHARSET ||
           charSet == GB2312_CHARSET || charSet == CHINESEBIG5_CHARSET;
}

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

// One converter per character set, kept for the process; iconv state is
// reset before each character, so sharing it under the lock is safe.
class Converter {
public:
    explicit Converter(int charSet) {
        iconv_t cd = iconv_open("UTF-32LE", IconvName(charSet));
        if (cd != reinterpret_cast<iconv_t>(-1)) handle_.reset(cd);
    }

    // Decodes one character of `length` bytes; false when it is incomplete
    // (errno EINVAL) or invalid.
    bool DecodeOne(const char* bytes, size_t length, char32_t* code, bool* incomplete) {
        *incomplete = false;
        if (!handle_) return false;
        iconv_t cd = static_cast<iconv_t>(handle_.get());
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(bytes);
        size_t inLeft = length;
        std::array<unsigned char, 8> out{};
        char* outPtr = reinterpret_cast<char*>(out.data());
        size_t outLeft = out.size();
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
            *incomplete = errno == EINVAL;
            return false;
        }
        // Code pages with combining marks (1255, 1258) hold a base letter
        // back until they see what follows; flush it out.
        iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
        if (out.size() - outLeft < 4) return false;
        *code = static_cast<char32_t>(out[0] | (out[1] << 8) | (out[2] << 16) | (out[3] << 24));
        return true;
    }

private:
    IconvHandle handle_;
};

std::mutex& ConverterLock() {
    static std::mutex lock;
    return lock;
}

Converter& ConverterFor(int charSet) {
    static std::map<int, std::unique_ptr<Converter>> converters;
    auto& slot = converters[charSet];
    if (!slot) slot = std::make_unique<Converter>(charSet);
    return *slot;
}

// Single-byte sets decode through a table built once per set.
using ByteTable = std::array<char32_t, 256>;

const ByteTable& ByteTableFor(int charSet) {
    static std::map<int, ByteTable> tables;
    auto it = tables.find(charSet);
    if (it != tables.end()) return it->second;
    ByteTable table{};
    Converter& converter = ConverterFor(charSet);
    for (int b = 0; b < 256; ++b) {
        char byte = static_cast<char>(b);
        bool incomplete = false;
        if (!converter.DecodeOne(&byte, 1, &table[b], &incomplete)) table[b] = b < 0x80 ? b : kReplacement;
    }
    return tables.emplace(charSet, table).first->second;
}

DecodedChar DecodeDoubleByte(Converter& converter, const char* text, size_t left) {
    char32_t code = kReplacement;
    bool incomplete = false;
    if (converter.DecodeOne(text, 1, &code, &incomplete)) return {code, 1};
    if (!incomplete || left < 2) return {kReplacement, 1};
    if (converter.DecodeOne(text, 2, &code, &incomplete)) return {code, 2};
    // An unassigned pair still takes both bytes; a control or ASCII byte
    // after a lead byte starts a character of its own.
    return {kReplacement, static_cast<unsigned char>(text[1]) >= 0x40 ? 2 : 1};
}

}  // namespace

std::vector<DecodedChar> DecodeText(const char* text, size_t count, int charSet) {
    std::vector<DecodedChar> chars;
    DecodeText(text, count, charSet, chars);
    return chars;
}

void DecodeText(const char* text, size_t count, int charSet, std::vector<DecodedChar>& chars) {
    chars.clear();
    if (!text || count == 0) return;
    chars.reserve(count);
    if (charSet == SYMBOL_CHARSET) {
        for (size_t i = 0; i < count; ++i)
            chars.push_back({kSymbolBase + static_cast<unsigned char>(text[i]), 1});
        return;
    }
    std::lock_guard<std::mutex> guard(ConverterLock());
    if (!IsDoubleByteSet(charSet)) {
        const ByteTable& table = ByteTableFor(charSet);
        for (size_t i = 0; i < count; ++i) chars.push_back({table[static_cast<unsigned char>(text[i])], 1});
        return;
    }
    Converter& converter = ConverterFor(charSet);
    for (size_t i = 0; i < count;) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            chars.push_back({static_cast<char32_t>(text[i]), 1});
            ++i;
            continue;
        }
        DecodedChar c = DecodeDoubleByte(converter, text + i, count - i);
        chars.push_back(c);
        i += c.bytes;
    }
}

char32_t DecodeCharCode(UINT code, int charSet) {
    char bytes[2];
    size_t length = 0;
    if (code > 0xFF && IsDoubleByteSet(charSet)) bytes[length++] = static_cast<char>((code >> 8) & 0xFF);
    bytes[length++] = static_cast<char>(code & 0xFF);
    std::vector<DecodedChar> chars = DecodeText(bytes, length, charSet);
    return chars.size() == 1 ? chars[0].code : kReplacement;
}

}  // namespace vxp::gdi::font
